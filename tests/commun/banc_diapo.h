#pragma once
// A show window with everything it takes from the world under the test's
// hand: its own data folder, a virtual clock, a fake pointer, message boxes
// recorded, the tone recorded, the exit recorded instead of made.
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/diaporama.h"
#include "commun/dossier_temporaire.h"
#include "commun/messagerie_enregistreuse.h"
#include "commun/photo_unie.h"
#include "platform/maintien_eveil.h"
#include "platform/temps.h"

struct Tbanc {
    Tdossier_temporaire donnees;
    Ttemps_virtuel temps;
    Tmessagerie_enregistreuse boites;
    QPoint souris{0, 0};
    QSize ecran{1920, 1080};
    std::optional<int> code_sortie;
    std::vector<std::array<int, 3>> tonalites;
    std::vector<std::string> montrees;  // each image shown with its effect, in order
    std::string caractere = "s";         // the run mode's character
    std::function<std::unique_ptr<Tmaintien_eveil>()> maintien_eveil;  // empty: the system's
    std::unique_ptr<Tdiapo> diapo;

    // A key that starts nothing: it pauses the show, which gives the test back its hand.
    static constexpr int pause = 65;

    Tbanc() { qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(donnees.chemin())); }

    Tdiapo& creer()
    {
        Tdependances_diapo d;
        d.temps = &temps;
        d.position_souris = [this] { return souris; };
        d.placer_souris = [this](QPoint p) { souris = p; };
        d.terminer = [this](int code) {
            if (!code_sortie) code_sortie = code;
        };
        d.ecran = ecran;
        d.graine = [this] { return static_cast<uint64_t>(temps.maintenant_ms()); };
        d.tonalite = [this](int32_t f, int32_t duree, uint8_t v) { tonalites.push_back({f, duree, v}); };
        d.montree = [this](const std::string& chemin) { montrees.push_back(chemin); };
        d.maintien_eveil = maintien_eveil;
        code_sortie.reset();
        diapo = std::make_unique<Tdiapo>(caractere, std::move(d));
        return *diapo;
    }
    // Starts the window; the show it starts is paused after apres_ms of its clock.
    Tdiapo& demarrer(int64_t apres_ms = 1)
    {
        pause_dans(apres_ms);
        creer().demarrer();
        jusqu_a_la_pause();
        return *diapo;
    }
    // The event loop, on the virtual clock, while the show runs: its timer's
    // calls and the keys planned, in time order.
    void jusqu_a_la_pause()
    {
        while (diapo && diapo->moteur.actif() && !diapo->moteur.termine() && temps.nb_en_attente() > 0)
            temps.attendre_messages();
    }
    void pause_dans(int64_t ms) { touche_dans(ms, pause); }
    void touche_dans(int64_t ms, int code)
    {
        temps.planifier(temps.maintenant_ms() + ms, [this, code] { diapo->FormKeyUp(code); });
    }
    // Releases a key; a pause follows after apres_ms so that a show it starts comes back.
    void touche(int code, int64_t apres_ms = 1)
    {
        pause_dans(apres_ms);
        diapo->FormKeyUp(code);
        jusqu_a_la_pause();
    }

    // A collection of one photo, already shown once when avec_historique.
    void une_photo(bool avec_historique) { collection_d_une_photo(donnees, avec_historique, Qt::gray); }
    // A small real JPEG of one colour.
    void photo(const std::string& relatif, QColor couleur, QSize taille = QSize(40, 30)) const
    {
        photo_unie(donnees, relatif, couleur, taille);
    }
    std::string fichier(const char* nom) const { return donnees.lire(nom); }
    bool existe(const char* nom) const { return QFileInfo::exists(QString::fromStdString(donnees / nom)); }
};
