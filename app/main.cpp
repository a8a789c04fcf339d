// Entry point: the screen-saver switch chooses the one window of the run.
#include <cstdio>
#include <memory>
#include <optional>

#include "app/diaporama.h"
#include "app/mode_lancement.h"
#include "config/winparametres.h"
#include "platform/application.h"
#include "platform/ecran_de_veille.h"
#include "show/premiere_image.h"
#include "show/preparation_image.h"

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
    const Tmode_lancement mode = choisir_mode(caractere);

    // The show's first picture is foreseen from the files while Qt and the
    // window are made; its decode starts as soon as the screen's size is known.
    const uint64_t graine = graine_horloge();
    std::unique_ptr<Tprechargeur> prechargeur;
    std::optional<Tprevision_premiere_image> prevision;
    if (mode != Tmode_lancement::configuration) {
        prechargeur = std::make_unique<Tprechargeur>(preparer_image);
        prevision.emplace(*prechargeur, graine, taille_ecran_systeme);
    }

    Tapplication application(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (mode == Tmode_lancement::configuration) {
        fenetre = std::make_unique<Twinparam>();
        fenetre->show();
    } else {
        if (titre_application(mode)) QCoreApplication::setApplicationName(QStringLiteral("Lumenrepose"));
        const QSize ecran = taille_ecran_principal();
        prevision->ecran(ecran.width(), ecran.height());
        prevision.reset();
        Tdependances_diapo dependances;
        dependances.prechargeur = std::move(prechargeur);
        auto diapo = std::make_unique<Tdiapo>(caractere, std::move(dependances));
        diapo->moteur.semer_premiere_course(graine);
        diapo->demarrer();
        fenetre = std::move(diapo);
    }
    // The show ends the process itself; a loop that returns was closed.
    application.exec();
    return 0;
}
