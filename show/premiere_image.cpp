#include "show/premiere_image.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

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

std::string chemin_de_la_passe(const std::string& chemin_tire, const std::string& fichier_rep_crt)
{
    if (auto en_attente = apercu_image_rep_crt(fichier_rep_crt)) return *en_attente;
    return resoudre_nom_tronque(chemin_tire);
}

std::string chemin_premier_tirage(const Tindex_images& index, const Treglages& reglages, uint64_t graine,
                                  const std::string& fichier_rep_crt)
{
    const int32_t nb_img = index.toutes_img.nb_img();
    if (nb_img == 0) return {};
    return chemin_de_la_passe(index.chemin_image(premiere_position(nb_img, reglages, graine)), fichier_rep_crt);
}

std::optional<Tdemande_image> demande_premiere_image(uint64_t graine)
{
    // The start-up's own choice between the stored index and a walk.
    const std::string dossier = dossier_donnees();
    if (!index_a_recharger(dossier, lire_repertoires_racine())) return std::nullopt;
    Tliste_prm liste;
    charger_fichier_prm(liste, chemin_fichier_prm());
    const Treglages reglages = reglages_du_fichier(liste);
    // One record and the folder list, not the whole index.
    const int32_t nb_img = nb_img_enregistrees(dossier);
    if (nb_img == 0) return std::nullopt;
    std::string chemin =
        chemin_de_la_passe(chemin_image_enregistree(dossier, premiere_position(nb_img, reglages, graine)),
                           chemin_fichier_rep_crt());
    if (chemin.empty()) return std::nullopt;
    return Tdemande_image{std::move(chemin), reglages.Rdg1, reglages.zoom_max10, 0, 0};
}

namespace {

// How long the window's making waits at most for a foresight held in a read
// that does not return (a root on a dead network mount): then it goes on alone.
constexpr auto attente_fin = std::chrono::milliseconds(200);

}  // namespace

// Shared with the thread, which keeps it alive when it is left behind.
struct Tprevision_premiere_image::Tetat {
    std::mutex verrou;
    std::condition_variable signal;
    Tprechargeur* prechargeur;  // none once the thread is left behind
    std::optional<std::pair<int32_t, int32_t>> ecran;
    bool fin = false;
    bool sorti = false;

    void prevoir(uint64_t graine, const Tecran_systeme& ecran_systeme);
    // Under verrou: a thread left behind asks nothing.
    void demander(const Tdemande_image& demande)
    {
        if (prechargeur) prechargeur->precharger(demande);
    }
};

Tprevision_premiere_image::Tprevision_premiere_image(Tprechargeur& prechargeur, uint64_t graine,
                                                     Tecran_systeme ecran_systeme)
    : etat_(std::make_shared<Tetat>())
{
    etat_->prechargeur = &prechargeur;
    fil_ = std::thread([etat = etat_, graine, ecran_systeme = std::move(ecran_systeme)] {
        etat->prevoir(graine, ecran_systeme);
        std::lock_guard<std::mutex> l(etat->verrou);
        etat->sorti = true;
        etat->signal.notify_all();
    });
}

Tprevision_premiere_image::~Tprevision_premiere_image()
{
    Tetat& e = *etat_;
    std::unique_lock<std::mutex> l(e.verrou);
    e.fin = true;
    e.signal.notify_all();
    const bool sorti = e.signal.wait_for(l, attente_fin, [&] { return e.sorti; });
    e.prechargeur = nullptr;
    l.unlock();
    if (sorti)
        fil_.join();
    else
        fil_.detach();
}

void Tprevision_premiere_image::ecran(int32_t largeur, int32_t hauteur)
{
    {
        std::lock_guard<std::mutex> l(etat_->verrou);
        etat_->ecran = {largeur, hauteur};
    }
    etat_->signal.notify_all();
}

void Tprevision_premiere_image::Tetat::prevoir(uint64_t graine, const Tecran_systeme& ecran_systeme)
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
    const auto a_la_taille = [&](std::pair<int32_t, int32_t> taille_ecran) {
        demande->largeur_ecran = taille_ecran.first;
        demande->hauteur_ecran = taille_ecran.second;
        return *demande;
    };
    std::unique_lock<std::mutex> l(verrou);
    const bool demandee = systeme.first > 0 && systeme.second > 0;
    if (demandee) demander(a_la_taille(systeme));
    signal.wait(l, [&] { return fin || ecran.has_value(); });
    if (ecran && !(demandee && *ecran == systeme)) demander(a_la_taille(*ecran));
}
