// Entry point: the screen-saver switch chooses the one window of the run.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/diaporama.h"
#include "app/mode_lancement.h"
#include "config/winparametres.h"
#include "platform/application.h"
#include "platform/demande_de_fin.h"
#include "platform/fenetre_hote.h"
#include "platform/messagerie.h"

int main(int argc, char** argv)
{
    // Answered before Qt is made, so that they need no display.
    switch (demande_texte(argc, argv)) {
    case Tdemande_texte::aide: std::fputs(texte_aide().c_str(), stdout); return 0;
    case Tdemande_texte::version: std::fputs(texte_version().c_str(), stdout); return 0;
    case Tdemande_texte::aucune: break;
    }
    // Read before Qt takes its own options out of the command line.
    const std::string caractere = caractere_mode(argc, argv);
    const std::optional<uint64_t> hote = fenetre_hote(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    const Tmode_lancement mode = mode_avec_hote(choisir_mode(caractere), hote);

    Tapplication application(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (mode == Tmode_lancement::configuration) {
        fenetre = std::make_unique<Twinparam>();
        fenetre->show();
    } else {
        if (titre_application(mode)) QCoreApplication::setApplicationName(QStringLiteral("Lumenrepose"));
        // A screen-saver framework's window to draw into: its size is the screen's.
        Tdependances_diapo dependances;
        const std::optional<Ttaille_fenetre> taille = hote ? taille_fenetre_hote(*hote) : std::nullopt;
        if (hote && !taille) messagerie().informer(texte_hote_absent(*hote));
        if (taille) {
            dependances.ecran = QSize(taille->largeur, taille->hauteur);
            dependances.hote = hote;
        }
        auto diapo = std::make_unique<Tdiapo>(caractere, std::move(dependances));
        // SIGTERM (the framework ending its hack, or kill) ends in order too.
        surveiller_demande_de_fin(diapo.get(), [d = diapo.get()] { d->fin_demandee(); });
        diapo->demarrer();
        fenetre = std::move(diapo);
    }
    // The show ends the process itself; a loop that returns was closed.
    application.exec();
    return 0;
}
