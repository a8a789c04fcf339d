#pragma once
// Reads a picture file for the show: JPEG at the scale its effect needs,
// bitmaps and icons through Qt's readers. Runs on the worker thread.
#include <memory>

#include "show/annulation.h"
#include "show/image_preparee.h"

// nullptr when the file's kind loads nothing (".mp4", metafiles here); an
// empty picture when a JPEG cannot be decoded, or when the file is no regular
// file (a FIFO, a device: never waited on). A damaged bitmap or icon
// raises erreur_lumen. Called off through annulation (a JPEG between bands of
// rows, the others between their steps), nullptr: nothing to show.
[[nodiscard]] std::shared_ptr<const Timage_preparee> preparer_image(const Tdemande_image& demande, const Tannulation& annulation);
