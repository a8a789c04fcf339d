#include "show/premiere_image.h"

#include <future>

#include "index/fichiers_index.h"
#include "platform/dossier_donnees.h"
#include "settings/fichier_prm.h"
#include "settings/fichiers_reglages.h"
#include "settings/reglages.h"
#include "show/fichier_rep_crt.h"
#include "show/format_image.h"
#include "show/nom_tronque.h"
#include "show/prechargeur.h"
#include "show/selection.h"

int32_t premiere_position(int32_t nb_img, const Treglages& reglages, uint64_t graine)
{
    // A run begins a new search: its first draw depends on its seed alone.
    Ttirage tirage([graine] { return graine; });
    Tetat_tirage etat;
    int32_t indice = reglages.indice_non_aleatoire;
    return tirage.choisir_indice(etat, {reglages.CheckBox_rnd, nb_img, reglages.rayon_rnd, reglages.nb_fouille},
                                 indice);
}

std::string chemin_de_la_passe(const std::string& chemin_tire)
{
    if (auto en_attente = apercu_image_rep_crt(chemin_fichier_rep_crt())) return *en_attente;
    return resoudre_nom_tronque(chemin_tire);
}

std::string chemin_premier_tirage(const Tindex_images& index, const Treglages& reglages, uint64_t graine)
{
    const int32_t nb_img = index.toutes_img.nb_img();
    if (nb_img == 0) return {};
    return chemin_de_la_passe(index.chemin_image(premiere_position(nb_img, reglages, graine)));
}

std::optional<Tdemande_image> demande_premiere_image(uint64_t graine)
{
    // The start-up's own choice between the stored index and a walk.
    const std::string dossier = dossier_donnees();
    if (!index_enregistre_present(dossier) || racines_changees_depuis_la_derniere_lecture(lire_repertoires_racine()))
        return std::nullopt;
    Tliste_prm liste;
    charger_fichier_prm(liste, chemin_fichier_prm());
    const Treglages reglages = reglages_du_fichier(liste);
    // One record and the folder list, not the whole index.
    const int32_t nb_img = nb_img_enregistrees(dossier);
    if (nb_img == 0) return std::nullopt;
    std::string chemin =
        chemin_de_la_passe(chemin_image_enregistree(dossier, premiere_position(nb_img, reglages, graine)));
    if (chemin.empty()) return std::nullopt;
    return Tdemande_image{std::move(chemin), reglages.Rdg1, reglages.zoom_max10, 0, 0};
}

Tprevision_premiere_image::Tprevision_premiere_image(Tprechargeur& prechargeur, uint64_t graine,
                                                     Tecran_systeme ecran_systeme)
    : fil_([this, &prechargeur, graine, ecran_systeme = std::move(ecran_systeme)] {
          prevoir(prechargeur, graine, ecran_systeme);
      })
{
}

Tprevision_premiere_image::~Tprevision_premiere_image()
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        fin_ = true;
    }
    signal_.notify_all();
    fil_.join();
}

void Tprevision_premiere_image::ecran(int32_t largeur, int32_t hauteur)
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        ecran_ = {largeur, hauteur};
    }
    signal_.notify_all();
}

void Tprevision_premiere_image::prevoir(Tprechargeur& prechargeur, uint64_t graine,
                                        const Tecran_systeme& ecran_systeme)
{
    // The window system's size, rather than wait for Qt's; asked while the
    // files are read (a connection to the server takes a millisecond or two).
    std::future<std::pair<int32_t, int32_t>> taille;
    if (ecran_systeme) taille = std::async(std::launch::async, ecran_systeme);
    std::optional<Tdemande_image> demande;
    try {
        demande = demande_premiere_image(graine);
    } catch (...) {
        // A file the start-up cannot read either: it reports that itself.
        demande.reset();
    }
    const std::pair<int32_t, int32_t> systeme = taille.valid() ? taille.get() : std::pair<int32_t, int32_t>{};
    if (!demande || format_image(demande->chemin) != Tformat_image::jpeg) return;
    const auto demander = [&](std::pair<int32_t, int32_t> ecran) {
        demande->largeur_ecran = ecran.first;
        demande->hauteur_ecran = ecran.second;
        prechargeur.precharger(*demande);
    };
    const bool demandee = systeme.first > 0 && systeme.second > 0;
    if (demandee) demander(systeme);
    std::unique_lock<std::mutex> l(verrou_);
    signal_.wait(l, [&] { return fin_ || ecran_.has_value(); });
    if (!ecran_ || (demandee && *ecran_ == systeme)) return;
    const auto ecran = *ecran_;
    l.unlock();
    demander(ecran);
}
