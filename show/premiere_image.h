#pragma once
// The first picture of the show, foreseen so that its decode starts while the
// window is being made, or while a walk still runs. Only a guess: the show
// asks for its own picture all the same, and one prepared for another demand
// is dropped, never shown (Tprechargeur).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "index/toutes_img.h"
#include "settings/table_reglages.h"
#include "show/image_preparee.h"

class Tprechargeur;

// The position the first draw of a run seeded with graine takes in an index
// of nb_img images (nb_img > 0): in sequence, the one after indice_non_aleatoire.
int32_t premiere_position(int32_t nb_img, const Treglages& reglages, uint64_t graine);
// What a drawing pass shows for the image drawn: the pending one-folder
// list (the file fichier_rep_crt) next image when there is one, else that image.
std::string chemin_de_la_passe(const std::string& chemin_tire, const std::string& fichier_rep_crt);
// The image the first drawing pass of a run seeded with graine shows on this
// index; empty for an empty index.
std::string chemin_premier_tirage(const Tindex_images& index, const Treglages& reglages, uint64_t graine,
                                  const std::string& fichier_rep_crt);

// The same from the data folder's files alone, as the start-up will find
// them when it reloads the stored index; none when it will walk the roots
// instead, or a file cannot be read. Deletes and writes nothing. The demand's
// screen size is left to the caller.
std::optional<Tdemande_image> demande_premiere_image(uint64_t graine);

// demande_premiere_image on a thread of its own from creation on; the picture
// is asked of prechargeur at the size ecran_systeme gives (the window
// system's own, read on that thread; {0, 0}: none), and again when the size
// the window will have, given later, differs. JPEG only: the other kinds go
// through Qt's readers, which may not be made yet.
using Tecran_systeme = std::function<std::pair<int32_t, int32_t>()>;
class Tprevision_premiere_image {
public:
    Tprevision_premiere_image(Tprechargeur& prechargeur, uint64_t graine, Tecran_systeme ecran_systeme = {});
    // Waits for the thread, a short while at most: prechargeur is then the
    // caller's alone (a thread held in a read that does not return is left
    // to end on its own, and asks nothing any more).
    ~Tprevision_premiere_image();
    Tprevision_premiere_image(const Tprevision_premiere_image&) = delete;
    Tprevision_premiere_image& operator=(const Tprevision_premiere_image&) = delete;

    void ecran(int32_t largeur, int32_t hauteur);

private:
    struct Tetat;
    std::shared_ptr<Tetat> etat_;
    std::thread fil_;
};
