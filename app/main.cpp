// Entry point: the screen-saver switch chooses the one window of the run.
#include <cstdio>
#include <memory>

#include "app/diaporama.h"
#include "app/mode_lancement.h"
#include "config/winparametres.h"
#include "platform/application.h"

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

    Tapplication application(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (mode == Tmode_lancement::configuration) {
        fenetre = std::make_unique<Twinparam>();
        fenetre->show();
    } else {
        if (titre_application(mode)) QCoreApplication::setApplicationName(QStringLiteral("Lumenrepose"));
        auto diapo = std::make_unique<Tdiapo>(caractere);
        diapo->demarrer();
        fenetre = std::move(diapo);
    }
    // The show ends the process itself; a loop that returns was closed.
    application.exec();
    return 0;
}
