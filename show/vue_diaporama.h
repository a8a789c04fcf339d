#pragma once
// What the show engine shows through the window: the window maps each of
// these to its own controls. Texts are Windows-1252.
#include <cstdint>
#include <memory>
#include <string>

#include "show/geometrie_effets.h"
#include "show/image_preparee.h"

enum class Tcouleur_fenetre { noir, rouge };

class Tvue_diaporama {
public:
    virtual ~Tvue_diaporama() = default;

    // The large caption over the picture.
    virtual void titre(const std::string& texte) = 0;
    // The entry of the history shown and the index's image count.
    virtual void position(int32_t idx_passee, int32_t nb_img) = 0;
    // While browsing: the entry shown, the index's folders and images, and
    // whether newer entries exist (closing the panel will replay them).
    virtual void etat_navigation(int32_t idx_passee, int32_t nb_img, int32_t nb_repertoires, bool plus_recentes) = 0;
    // The folder and the file name of the image now shown.
    virtual void image_affichee(const std::string& repertoire, const std::string& nom) = 0;
    // The position of the image shown in sequence (saved with the settings).
    virtual void position_en_sequence(int32_t indice) = 0;
    // The year-month caption in the top right corner and the filters
    // summary under it, hidden when empty.
    virtual void annee_mois(const std::string& annee_mois, const std::string& resume_options) = 0;
    // Entry position of the history now holds chemin (appended when it is new).
    virtual void passee(int32_t position, const std::string& chemin) = 0;

    // The options panel shown or hidden as it is (the start-up, an empty index).
    virtual void montrer_panneau(bool ouvert) = 0;
    // Space opened or closed it: the reinitialise alert ends, the panel sits
    // above the bottom edge, and once closed its advanced parts fold away.
    virtual void panneau_par_espace(bool ouvert) = 0;
    // Out of sight and back while the history is replayed.
    virtual void panneau_hors_de_vue(bool hors_de_vue) = 0;
    // The message of the start-up.
    virtual void cacher_message() = 0;
    virtual void curseur_visible(bool visible) = 0;

    virtual void couleur(Tcouleur_fenetre couleur) = 0;
    // The picture and where it goes: always given together, so that a
    // picture never shows in another one's frame (nullptr: none). Painted at
    // the next event round, or at once by peindre.
    virtual void image(const std::shared_ptr<const Timage_preparee>& image, const Tcadre& cadre) = 0;
    virtual void peindre() = 0;
    // An image begins to be shown with its effect.
    virtual void image_montree(const std::string& chemin) = 0;

    virtual void tonalite(int32_t frequence, int32_t duree_ms, uint8_t volume) = 0;
    // The reinitialise action: saves, marks the index for a rebuild, ends the program.
    virtual void reinitialiser_et_quitter() = 0;
    // F3: the outside viewer's slideshow of the image's folder, then Space.
    // True while the viewer runs: the window holds the show until it ends
    // (the keys given meanwhile wait, the Space that follows comes after them).
    virtual bool diaporama_du_repertoire() = 0;
};
