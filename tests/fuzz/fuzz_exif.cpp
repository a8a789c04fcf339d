// The EXIF orientation reader on any APP1 content: a value it can hand to
// the rotation table, never a read past the segment.
#include <algorithm>
#include <memory>

#include "commun_fuzz.h"
#include "show/orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille)
{
    // A copy of exactly taille bytes, so that AddressSanitizer sees any read past it.
    std::unique_ptr<unsigned char[]> segment(new unsigned char[taille]);
    std::copy(donnees, donnees + taille, segment.get());
    const int orientation = orientation_exif(segment.get(), taille);
    VERIFIER(orientation >= 0 && orientation <= 255);
    const int rotation = rotation_de_l_orientation(orientation);
    VERIFIER(rotation >= 0 && rotation <= 7);
    return 0;
}
