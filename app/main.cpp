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
#include "platform/ecran_de_veille.h"
#include "platform/fenetre_hote.h"
#include "platform/fichiers.h"
#include "platform/messagerie.h"
#include "show/premiere_image.h"
#include "show/preparation_image.h"

int main(int argc, char** argv)
{
    ouvrir_les_sorties_standard_fermees();
    // Answered before Qt is made, so that they need no display.
    switch (demande_texte(argc, argv)) {
    case Tdemande_texte::aide: std::fputs(texte_aide().c_str(), stdout); return 0;
    case Tdemande_texte::version: std::fputs(texte_version().c_str(), stdout); return 0;
    case Tdemande_texte::aucune: break;
    }
    // Read before Qt takes its own options out of the command line.
    const std::string caractere = caractere_mode(argc, argv);
    // Windows' settings give their preview's window after /p and their own after /c.
    const Tcommutateurs commutateurs = commutateurs_du_systeme();
    const std::optional<uint64_t> apercu = fenetre_du_commutateur(argc, argv, 'p', commutateurs);
    const std::optional<uint64_t> proprietaire = fenetre_du_commutateur(argc, argv, 'c', commutateurs);
    const std::optional<uint64_t> hote =
        apercu ? apercu : fenetre_hote(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    const Tmode_lancement mode = mode_avec_hote(choisir_mode(caractere), hote);

    // The show's first picture is foreseen from the files while Qt and the
    // window are made; its decode starts as soon as the screen's size is known.
    // Inside a screen-saver framework's window, that window's size is the screen's.
    const uint64_t graine = graine_horloge();
    std::unique_ptr<Tprechargeur> prechargeur;
    std::optional<Tprevision_premiere_image> prevision;
    std::optional<Ttaille_fenetre> taille;
    if (mode != Tmode_lancement::configuration) {
        preparer_x11_pour_plusieurs_fils();
        if (hote) taille = taille_fenetre_hote(*hote);
        // A preview whose window is already gone (the settings moved on to
        // another screen saver): nothing to draw into, and nobody asked for
        // a full-screen show.
        if (apercu && !taille) return 0;
        prechargeur = std::make_unique<Tprechargeur>(preparer_image);
        Tecran_systeme ecran_systeme = taille_ecran_systeme;
        if (taille)
            ecran_systeme = [t = *taille] { return std::pair<int32_t, int32_t>{t.largeur, t.hauteur}; };
        prevision.emplace(*prechargeur, graine, std::move(ecran_systeme));
    }

    Tapplication application(argc, argv);
    std::unique_ptr<QWidget> fenetre;
    if (mode == Tmode_lancement::configuration) {
        fenetre = std::make_unique<Twinparam>();
        if (proprietaire) confier_a_la_fenetre(*fenetre, *proprietaire);
        fenetre->show();
    } else {
        if (titre_application(mode)) QCoreApplication::setApplicationName(QStringLiteral("Lumenrepose"));
        if (hote && !taille) messagerie().informer(texte_hote_absent(*hote));
        const QSize ecran = taille ? QSize(taille->largeur, taille->hauteur) : taille_ecran_principal();
        prevision->ecran(ecran.width(), ecran.height());
        prevision.reset();
        Tdependances_diapo dependances;
        dependances.prechargeur = std::move(prechargeur);
        dependances.ecran = ecran;
        if (taille) dependances.hote = hote;
        auto diapo = std::make_unique<Tdiapo>(caractere, std::move(dependances));
        diapo->moteur.semer_premiere_course(graine);
        // SIGTERM (the framework ending its hack, or kill), or on Windows a
        // close asked of the window or the session's end, ends in order too.
        surveiller_demande_de_fin(diapo.get(), [d = diapo.get()] { d->fin_demandee(); });
        diapo->demarrer();
        fenetre = std::move(diapo);
    }
    // The show ends the process itself; a loop that returns was closed.
    application.exec();
    return 0;
}
