#pragma once
// What the show engine shows through the window, and the little it asks of
// it. Texts are Windows-1252.
#include <cstdint>
#include <memory>
#include <string>

#include "show/geometrie_effets.h"
#include "show/image_preparee.h"

// The captions the show writes, by the control that shows them.
enum class Tlegende_diapo {
    Label1,                     // the title
    Label5,                     // idx_passee
    Label13,                    // "n images"
    Label21,                    // "nb_img : idx_passee"
    CheckBox1,                  // the filtered folder list's caption
    Label_repertoire,           // the folder of the image shown
    Label_nom_img,              // its file name
    Edit_indice_non_aleatoire,  // the position in sequence
};

enum class Tcouleur_fenetre { noir, rouge };

class Tvue_diaporama {
public:
    virtual ~Tvue_diaporama() = default;

    virtual void ecrire(Tlegende_diapo legende, const std::string& texte) = 0;
    // The year-month caption in the top right corner (the month label is
    // hidden), and the filters summary under it, hidden when empty.
    virtual void ecrire_annee_mois(const std::string& annee_mois, const std::string& resume_options) = 0;
    // Entry position of the history now holds chemin (appended when it is new).
    virtual void noter_passee(int32_t position, const std::string& chemin) = 0;
    // Button_avance in bold: newer history entries exist.
    virtual void avance_en_gras(bool gras) = 0;

    // The options panel: whether it is open; shown when the index is empty;
    // moved out of sight and back while the history is replayed.
    virtual bool panneau_ouvert() const = 0;
    virtual void montrer_panneau() = 0;
    virtual void panneau_hors_de_vue(bool hors_de_vue) = 0;
    // The message label of the start-up.
    virtual void cacher_message() = 0;
    virtual void curseur_visible(bool visible) = 0;

    virtual void couleur(Tcouleur_fenetre couleur) = 0;
    // The picture to paint from now on (nullptr: none).
    virtual void definir_image(std::shared_ptr<const Timage_preparee> image) = 0;
    // Where the picture goes; painted at the next event round, or at once by peindre.
    virtual void placer_image(const Tcadre& cadre) = 0;
    virtual Tcadre cadre_image() const = 0;
    virtual void peindre() = 0;
    // An image begins to be shown with its effect.
    virtual void image_montree(const std::string& chemin) = 0;

    virtual void tonalite(int32_t frequence, int32_t duree_ms, uint8_t volume) = 0;
    // The reinitialise action: saves, marks the index for a rebuild, ends the program.
    virtual void reinitialiser_et_quitter() = 0;
};
