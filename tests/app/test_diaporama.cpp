// The show window from its creation to its exit, on a virtual clock, with a
// data folder of its own and message boxes recorded instead of shown.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <optional>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/diaporama.h"
#include "commun/banc_diapo.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/erreurs.h"
#include "platform/temps.h"

namespace {

// The rectangle is relative to the widget's parent, so for a child panel the expected numbers are
// offsets inside that parent, not positions on the screen.
QRect geometrie(QWidget* w)
{
    return w->geometry();
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table of rows for
// the slot it is named after. Every test builds its own Tbanc, so files, recorded boxes, clock and
// exit code start afresh. The usual path is to write the data folder, call demarrer(), act on the
// window, then check boxes, files and code_sortie. A failed check returns from the test at once.
class Tdiaporama_test : public QObject {
    Q_OBJECT

private slots:
    // Nothing is written to the data folder before the start, so there are no roots, no settings
    // and no index. The second half leaves with a key and looks at what the exit writes in that
    // folder.
    void premier_demarrage_sur_un_dossier_vide()
    {
        Tbanc b;
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 0);
        // The text must match to the space, padding included, but it is looked for anywhere in the
        // list, so other boxes at this start would not fail the test.
        QVERIFY(std::find(b.boites.messages.begin(), b.boites.messages.end(),
                          "    aucune image retenue, dans les Options, changer les filtres          ") !=
                b.boites.messages.end());
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(d.panneau->Button_avec_sans_option->text(), QString::fromUtf8("moins d'options"));
        QVERIFY(d.Label6->isVisible());
        QVERIFY(d.Label6->text().startsWith(QString::fromUtf8("Il faut choisir un répertoire")));
        QVERIFY(d.param_modifies);  // the defaults 3 and 4 differ from their fields' design values
        // A start that retains no image leaves no marker. Compare
        // le_demarrage_suivant_recharge_l_index_stocke, where a walk that finds three images does
        // leave one.
        QVERIFY(!b.existe("effacez_moi_pour_reinitialiser.___"));
        QCOMPARE(d.panneau->Label11->text(), QStringLiteral("Lumenrepose 3.9"));

        // The key code is handed straight to the handler, so the result does not depend on
        // keyboard focus. 27 is Escape.
        d.FormKeyUp(27);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        const std::string prm = b.fichier("lumenrepose_var.prm");
        // Each line feed counts as one row, so adding or dropping a stored setting changes this
        // number.
        QCOMPARE(std::count(prm.begin(), prm.end(), '\n'), 38);
        // The line end is part of the text looked for, so that a row reading "nb_fouille = 30"
        // could not pass for 3.
        QVERIFY(prm.find("nb_fouille = 3\r\n") != std::string::npos);
        QVERIFY(prm.find("indice_non_aleatoire = 4\r\n") != std::string::npos);
        QVERIFY(prm.find("CheckBox_rnd.Checked = true\r\n") != std::string::npos);
        QVERIFY(b.existe("img_affichees.lst"));
        QVERIFY(b.existe("lumenrepose.rep"));
    }

    // Both levels of the path are missing, "absent" and the folder under it, so the start has to
    // create the parent as well.
    void sans_dossier_de_donnees_le_premier_demarrage_le_cree()
    {
        Tbanc b;
        // The variable has to change after the bench is built and before demarrer(), which is when
        // the start looks for its folder.
        qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(b.donnees / "absent/Lumenrepose"));
        Tdiapo& d = b.demarrer();
        // No error: the folder is made, and the newcomer is invited to choose photos.
        QVERIFY(std::filesystem::is_directory(b.donnees / "absent/Lumenrepose"));
        // The whole list is compared, so one extra box, such as an error about the missing folder,
        // fails the test.
        QCOMPARE(b.boites.messages,
                 std::vector<std::string>{"    aucune image retenue, dans les Options, changer les filtres          "});
        QVERIFY(d.panneau->Panel1->isVisible());
        QVERIFY(d.Label6->text().startsWith(QString::fromUtf8("Il faut choisir un répertoire")));
        d.FormKeyUp(81);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }

    // A home whose name Windows-1252 cannot hold: the data folder is the
    // system's own, not a "?ukasz" beside it.
    void un_dossier_personnel_au_nom_hors_cp1252()
    {
#ifdef _WIN32
        // QSKIP returns from the test, so on Windows nothing below it runs and HOME is left alone.
        QSKIP("the data folder is C:\\Lumenrepose on Windows, not one under the home folder");
#endif
        Tbanc b;
        const QByteArray home_avant = qgetenv("HOME");
        const std::string maison = b.donnees / "\xC5\x81ukasz";  // "Łukasz" in UTF-8
        std::filesystem::create_directories(maison + "/Lumenrepose");
        b.photo("photos/a.jpg", Qt::gray);
        // The slash binds tighter than the plus: the path is built first and the line end is then
        // added to it. The roots file holds one folder per line, each ended by CR LF.
        b.donnees.fichier("\xC5\x81ukasz/Lumenrepose/lumenrepose.rep", b.donnees / "photos" + "\r\n");
        // With LUMENREPOSE_DIR out of the way the data folder has to come from HOME. Both
        // variables must be set before the start.
        qunsetenv("LUMENREPOSE_DIR");
        qputenv("HOME", QByteArray::fromStdString(maison));
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 1);
        QVERIFY(std::filesystem::exists(maison + "/Lumenrepose/toutes_img._nf"));
        QVERIFY(std::filesystem::exists(maison + "/Lumenrepose/effacez_moi_pour_reinitialiser.___"));
        // A name converted to Windows-1252 and back would have its first letter replaced by a
        // question mark, and the program would then write in this other folder.
        QVERIFY(!std::filesystem::exists(b.donnees / "?ukasz"));
        // The field now differs from the stored settings, which gives the exit something to save.
        // The value is looked for in the file below and again after the second start.
        d.panneau->Edit_vmax->setText("120");
        b.touche(27);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QVERIFY(b.boites.messages.empty());
        QVERIFY(b.donnees.lire("\xC5\x81ukasz/Lumenrepose/lumenrepose_var.prm").find("vmax = 120\r\n") !=
                std::string::npos);
        // Read back at the next start: the stored index, the saved setting.
        b.donnees.fichier("photos/b.jpg");
        Tdiapo& d2 = b.demarrer();
        // Two photos are now on the disk, yet the count stays at 1: the index was read from its
        // file and the folder was not walked again.
        QCOMPARE(d2.moteur.index.toutes_img.nb_img(), 1);
        QCOMPARE(d2.moteur.reglages.vmax, 120);
        qputenv("HOME", home_avant);
    }

    // A save killed midway left its temporary files: the next start clears
    // them, and only them.
    void les_temporaires_d_une_sauvegarde_tuee_sont_effaces_au_demarrage()
    {
        Tbanc b;
        b.une_photo(true);
        b.donnees.fichier("lumenrepose_var.prm.k3Zq9a", "moitie");
        b.donnees.fichier("toutes_img._nf.AAAAAA", "moitie");
        // Same suffix as the first temporary file, but on a name that is not one of the program's.
        // A clean-up that looked at the suffix alone would delete it.
        b.donnees.fichier("mes_notes.txt.k3Zq9a", "a moi");
        b.demarrer();
        QVERIFY(!b.existe("lumenrepose_var.prm.k3Zq9a"));
        QVERIFY(!b.existe("toutes_img._nf.AAAAAA"));
        QVERIFY(b.existe("mes_notes.txt.k3Zq9a"));
        QVERIFY(b.boites.messages.empty());
    }

    // A folder in the marker's place: the start says what is wrong, not a number.
    void un_marqueur_qui_est_un_dossier_est_nomme()
    {
        Tbanc b;
        b.une_photo(true);
        std::filesystem::create_directories(b.donnees / "effacez_moi_pour_reinitialiser.___");
        b.demarrer();
        QVERIFY(!b.boites.messages.empty());
        // The box texts are compared as Windows-1252 bytes, where \xE9 is e acute. front()
        // requires this message to come before any other box of the start.
        QCOMPARE(b.boites.messages.front(),
                 "Le marqueur " + b.donnees / "effacez_moi_pour_reinitialiser.___" +
                     " est un r\xE9pertoire, pas un fichier : il faut l'effacer pour r\xE9initialiser");
    }

    // The start stops with a single box, but the window stays up and still answers the keys, so
    // the user can leave.
    void un_dossier_de_donnees_impossible_a_creer_arrete_le_demarrage()
    {
        Tbanc b;
        // A plain file stands where the path needs a folder, so the creation fails whatever the
        // rights of the account running the test.
        b.donnees.fichier("fichier");
        const std::string dossier = b.donnees / "fichier/Lumenrepose";
        qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(dossier));
        Tdiapo& d = b.demarrer();
        // The literal is cut in two after \xE9 because a hexadecimal escape takes in every hex
        // digit that follows: written in one piece, the "e" of "er" would become part of the
        // escape.
        QCOMPARE(b.boites.messages, std::vector<std::string>{"Impossible de cr\xE9" "er " + dossier});
        QVERIFY(d.Label6->isVisible());
        // Keys still work.
        d.FormKeyUp(81);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }

    // A key released during the walk that does not end the program stops
    // it, and the show starts on the images found: the walk stops after the
    // first root (the window's events are handled after each).
    void une_touche_pendant_le_parcours_l_arrete_et_le_diaporama_commence_data()
    {
        QTest::addColumn<int>("touche");  // 0: a click on "continuer [Espace]"
        QTest::newRow("Espace") << 32;
        QTest::newRow("continuer [Espace]") << 0;
        QTest::newRow("fleche droite") << 39;
        QTest::newRow("fleche gauche") << 37;
        QTest::newRow("F3") << 114;
        QTest::newRow("une autre touche") << 65;
    }
    void une_touche_pendant_le_parcours_l_arrete_et_le_diaporama_commence()
    {
        QFETCH(int, touche);
        Tbanc b;
        // One image in the first root and three in the second, so the count tells where the walk
        // stopped: 1 after r1, 4 if it had gone through both.
        b.photo("r1/a.jpg", Qt::gray);
        for (const char* n : {"r2/b.jpg", "r2/c.jpg", "r2/d.jpg"}) b.photo(n, Qt::gray);
        b.donnees.fichier("lumenrepose.rep", b.donnees / "r1" + "\r\n" + b.donnees / "r2" + "\r\n");
        b.donnees.fichier("lumenrepose_var.prm", "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n");
        // creer() makes the window without starting it, which leaves room to plan the key and the
        // pause before demarrer() is called further down.
        Tdiapo& d = b.creer();
        // Empty until the planned action runs, so an action that never came is told apart from a
        // panel that was hidden.
        std::optional<bool> panneau_pendant;
        // The action is due at once on the virtual clock, and so falls in the walk, when the
        // window's events are handled after the first root. It captures by reference, so the
        // variables it uses must outlive it.
        b.temps.planifier(0, [&] {
            panneau_pendant = d.panneau->Panel1->isVisible();
            if (touche == 0)
                d.Panel_continuer_clik();
            else
                d.FormKeyUp(touche);
        });
        b.pause_dans(500);
        d.demarrer();
        b.jusqu_a_la_pause();
        // The options panel is open during the walk. The checks below find it closed once the show
        // has begun.
        QCOMPARE(panneau_pendant, std::optional<bool>(true));
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 1);
        QCOMPARE(b.montrees, std::vector<std::string>{b.donnees / "r1/a.jpg"});
        QVERIFY(!d.panneau->Panel1->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::tirage);
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(!d.Label6->isVisible());
        QVERIFY(b.existe("effacez_moi_pour_reinitialiser.___"));
        QVERIFY(!b.code_sortie);
    }

    void le_demarrage_suivant_recharge_l_index_stocke()
    {
        Tbanc b;
        // Four files, three images: the upper-case extension of b.JPG is accepted and notes.txt is
        // left out.
        b.donnees.arbre({"photos/2014-05-12 Avignon/a.jpg", "photos/2014-05-12 Avignon/b.JPG", "photos/scan.bmp",
                         "photos/notes.txt"});
        b.donnees.fichier("lumenrepose.rep", b.donnees / "photos" + "\r\n");
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 3);
        QVERIFY(b.existe("effacez_moi_pour_reinitialiser.___"));
        // The index file is made of fixed records of 88 bytes, one per image, so three images give
        // 264 bytes.
        QCOMPARE(b.fichier("toutes_img._nf").size(), std::size_t(3 * 88));
        QVERIFY(!d.panneau->Panel1->isVisible());

        // A new photo is not seen: the stored index is used.
        b.donnees.fichier("photos/c.jpg");
        Tdiapo& d2 = b.demarrer();
        QCOMPARE(d2.moteur.index.toutes_img.nb_img(), 3);
        // The two folders are the root, which holds scan.bmp, and the Avignon folder under it.
        QCOMPARE(d2.moteur.index.repertoires.nb(), 2);
    }

    void une_racine_disparue_est_annoncee_et_gardee_pour_son_retour()
    {
        Tbanc b;
        b.donnees.arbre({"photos/a.jpg"});
        b.donnees.fichier("lumenrepose.rep",
                          b.donnees / "perdu1" + "\r\n" + b.donnees / "perdu2" + "\r\n" + b.donnees / "photos" + "\r\n");
        // Four flags for three roots. The surplus one is ignored and is gone from the file written
        // at the exit, where three lines remain.
        b.donnees.fichier("lumenrepose.repflag", "true\r\nfalse\r\ntrue\r\nfalse\r\n");
        Tdiapo& d = b.demarrer();
        // The missing roots are announced in list order, and the second is announced although it
        // is not ticked.
        QCOMPARE(b.boites.messages[0], "0  " + b.donnees / "perdu1" + "  n'existe pas...");
        QCOMPARE(b.boites.messages[1], "0  " + b.donnees / "perdu2" + "  n'existe pas...");
        // Left out of the walk, kept in the list with its tick.
        QCOMPARE(d.panneau->CheckListBox_rep->count(), 3);
        QVERIFY(d.panneau->CheckListBox_rep->coche(0));
        QVERIFY(!d.panneau->CheckListBox_rep->coche(1));
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 1);
        d.FormKeyUp(27);
        // The missing roots are written back in their places. Dropping them would shift the flags,
        // which are matched to the roots by line number.
        QCOMPARE(b.fichier("lumenrepose.rep"),
                 b.donnees / "perdu1" + "\r\n" + b.donnees / "perdu2" + "\r\n" + b.donnees / "photos" + "\r\n");
        QCOMPARE(b.fichier("lumenrepose.repflag"), std::string("true\r\nfalse\r\ntrue\r\n"));
        // The drive back: the stored index is out of date, its photos are walked again.
        b.donnees.arbre({"perdu1/b.jpg"});
        // The marker is still there, so the new walk checked next comes from the return of the
        // root and not from a reinitialisation.
        QVERIFY(b.existe("effacez_moi_pour_reinitialiser.___"));
        // Two images now: photos/a.jpg as before, and perdu1/b.jpg from the root that has come
        // back.
        QCOMPARE(b.demarrer().moteur.index.toutes_img.nb_img(), 2);
    }

    void un_disque_debranche_puis_rebranche()
    {
        Tbanc b;
        b.donnees.arbre({"r1/a.jpg", "r2/b.jpg"});
        b.donnees.fichier("lumenrepose.rep", b.donnees / "r1" + "\r\n" + b.donnees / "r2" + "\r\n");
        // The entry points into r1, the root that stays plugged in, so it is still a valid photo
        // when r2 goes away.
        b.donnees.fichier("img_affichees.lst", b.donnees / "r1/a.jpg" + "\r\n");
        QCOMPARE(b.demarrer().moteur.index.toutes_img.nb_img(), 2);
        // The window was used above without keeping a reference to it, so it is reached through
        // the bench. The exit has to happen before the folder is moved.
        b.diapo->FormKeyUp(27);
        // Unplugged: walked again without it, instead of a stored index whose
        // photos are gone (the first of them would end the show).
        std::filesystem::rename(b.donnees / "r2", b.donnees / "ailleurs");
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 1);
        QVERIFY(!b.code_sortie);
        QVERIFY(!d.moteur.historique().vide());  // the history is kept
        d.FormKeyUp(27);
        // Back: walked again with it.
        std::filesystem::rename(b.donnees / "ailleurs", b.donnees / "r2");
        QCOMPARE(b.demarrer().moteur.index.toutes_img.nb_img(), 2);
        // Once no root is missing the list of absent roots is gone too, so it cannot make a later
        // start walk the folders again.
        QVERIFY(!b.existe("racines_absentes.lst"));
    }

    void les_noms_laisses_hors_de_l_index_sont_annonces()
    {
        Tbanc b;
        // A name the index cannot keep (outside Windows-1252), and one with a
        // line break where the file system allows one.
        b.donnees.arbre({"photos/\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg"});
        if (noms_quelconques_possibles) b.donnees.arbre({"photos/deux\nlignes.jpg"});
        // The expected count follows the platform: two names where the file system accepts a line
        // break in a name, otherwise the one outside Windows-1252.
        const int64_t ignores = noms_quelconques_possibles ? 2 : 1;
        const QString annonce = QString::number(ignores) + QString::fromUtf8(" noms de fichiers non lisibles ignorés");
        b.donnees.fichier("lumenrepose.rep", b.donnees / "photos" + "\r\n");
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 0);
        QCOMPARE(d.nb_noms_ignores, ignores);
        QCOMPARE(d.Label1->text(), annonce);
        // Said again in the full panel, which stays after the title line changes.
        QVERIFY(!d.panneau->Label_noms_ignores->isHidden());
        QCOMPARE(d.panneau->Label_noms_ignores->text(), annonce);
    }

    // What the start-up writes into the panel's labels, each label sized to it.
    void les_legendes_du_panneau_tiennent_apres_le_demarrage()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        // Exact class comparison keeps plain QLabel objects and passes over classes derived from
        // it. Wrapped labels are left out because their size hint is not a width the text needs.
        // The message names the label that is too narrow.
        for (const QWidget* panneau : {d.panneau->Panel1, d.panneau->Panel2, d.panneau->Panel3})
            for (const QLabel* l : panneau->findChildren<QLabel*>())
                if (l->metaObject() == &QLabel::staticMetaObject && !l->wordWrap())
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName() + ": " + l->text()));
    }

    void un_entier_stocke_illisible_arrete_le_demarrage()
    {
        Tbanc b;
        b.une_photo(false);
        // The first row is readable and the second is not, so the reading fails partway through
        // the file.
        b.donnees.fichier("lumenrepose_var.prm", "dt0_a = 1000\r\ndt1_a = deux\r\n");
        Tdiapo& d = b.demarrer();
        QCOMPARE(b.boites.messages.back(), std::string("'deux' n'est pas une valeur enti\xE8re correcte"));
        QCOMPARE(d.moteur.index.toutes_img.nb_img(), 0);  // the start-up ended before the index
        QVERIFY(!b.existe("toutes_img._nf"));
        // Sent as a real key event to the window, to show that Escape still ends the program after
        // a start that was cut short.
        QTest::keyRelease(&d, Qt::Key_Escape);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }

    void un_chargement_arrete_ne_fait_rien_perdre_a_la_sortie()
    {
        Tbanc b;
        b.une_photo(false);
        // The unreadable row comes first, so the two after it are never reached by the reading.
        // They are the ones the exit could lose by writing the fields' untouched values over them.
        const std::string prm = "rayon_rnd = abc\r\nfiltre_contient = divers avignon\r\nannee_de = 2014\r\n";
        const std::string historique = "/a.jpg\r\n/b.jpg\r\n/c.jpg\r\n";
        b.donnees.fichier("lumenrepose_var.prm", prm);
        b.donnees.fichier("img_affichees.lst", historique);
        Tdiapo& d = b.demarrer();
        QCOMPARE(b.boites.messages.back(), std::string("'abc' n'est pas une valeur enti\xE8re correcte"));
        // The settings count as modified, so the exit below does write the file. Without this the
        // rows would survive just because nothing was saved.
        QVERIFY(d.param_modifies);
        d.FormKeyUp(27);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        // The history never loaded is not written; the rows never read keep their words.
        QCOMPARE(b.fichier("img_affichees.lst"), historique);
        const std::string ecrit = b.fichier("lumenrepose_var.prm");
        for (const char* ligne : {"rayon_rnd = abc\r\n", "filtre_contient = divers avignon\r\n", "annee_de = 2014\r\n"})
            QVERIFY2(ecrit.find(ligne) != std::string::npos, ligne);
    }

    void apres_un_chargement_arrete_le_champ_corrige_est_enregistre()
    {
        Tbanc b;
        b.une_photo(false);
        b.donnees.fichier("lumenrepose_var.prm", "rayon_rnd = abc\r\nannee_de = 2014\r\n");
        Tdiapo& d = b.demarrer();
        // Three cases in one save: a row that stopped the loading and is now corrected, a setting
        // with no row in the file, and annee_de, never read nor touched, which keeps its stored
        // value.
        d.panneau->Edit_rayon_rnd->setText(QStringLiteral("7"));
        d.panneau->Edit_nb_fouille->setText(QStringLiteral("2"));
        QTest::mouseClick(d.panneau->Button2, Qt::LeftButton);
        const std::string ecrit = b.fichier("lumenrepose_var.prm");
        for (const char* ligne : {"rayon_rnd = 7\r\n", "nb_fouille = 2\r\n", "annee_de = 2014\r\n"})
            QVERIFY2(ecrit.find(ligne) != std::string::npos, ligne);
    }

    void l_action_reinitialiser()
    {
        Tbanc b;
        b.donnees.arbre({"photos/a.jpg", "photos/b.jpg"});
        b.donnees.fichier("lumenrepose.rep", b.donnees / "photos" + "\r\n");
        b.donnees.fichier("img_affichees.lst", "ancienne\r\n");
        Tdiapo& d = b.demarrer();
        // Written again after the start so that the exit has a file it could overwrite. The same
        // text found afterwards proves that the show's history was not saved.
        b.donnees.fichier("img_affichees.lst", "ancienne\r\n");  // the start after a walk removes it
        b.donnees.fichier("image_rep_crt.txt", "x\r\n");
        QVERIFY(!d.moteur.historique().vide());  // the show's own entries, not written
        QTest::mouseClick(d.panneau->aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        // Removing the marker is what makes the next start walk the folders. The settings, on the
        // other hand, are saved on the way out.
        QVERIFY(!b.existe("effacez_moi_pour_reinitialiser.___"));
        QVERIFY(!b.existe("image_rep_crt.txt"));
        QCOMPARE(b.fichier("img_affichees.lst"), std::string("ancienne\r\n"));
        QVERIFY(b.existe("lumenrepose_var.prm"));
    }

    // The positions are tied to this screen size. The compact panel ends at 1029 + 39 = 1068 and
    // the full one at 814 + 254 = 1068, so both keep the same bottom edge, 12 pixels above that of
    // the screen. The full one also has equal margins: 110 on the left, 1920 - 110 - 1700 = 110 on
    // the right.
    void dispositions_du_panneau_sur_1920_par_1080()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        QVERIFY(!d.panneau->Panel1->isVisible());
        // Space opens the panel and moves the show to its history. The second press further down
        // undoes both.
        b.touche(32);
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::historique);
        QCOMPARE(geometrie(d.panneau->Panel1), QRect(459, 1029, 1001, 39));
        d.panneau->Button_avec_sans_option->click();
        QCOMPARE(geometrie(d.panneau->Panel1), QRect(110, 814, 1700, 254));
        d.panneau->Button_param_avancer->click();
        QCOMPARE(d.panneau->Panel3->pos(), QPoint(1273, 267));
        QCOMPARE(d.panneau->Panel2->pos(), QPoint(1019, 267));
        // Space again: everything folds away, compact layout.
        b.touche(32);
        QVERIFY(!d.panneau->Panel1->isVisible());
        QVERIFY(!d.panneau->Panel3->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::tirage);
        QCOMPARE(d.panneau->Button_avec_sans_option->text(), QStringLiteral("options"));
    }

    void la_surveillance_de_la_souris_data()
    {
        QTest::addColumn<QPoint>("deplacement");
        QTest::addColumn<int>("intervalle_ms");
        QTest::addColumn<bool>("panneau_ouvert");
        QTest::addColumn<bool>("boite_ouverte");
        QTest::addColumn<bool>("fin");
        QTest::addColumn<int>("vmax");
        // With vmax at 100, 300 pixels in 200 ms, or 1.5 pixels per ms, ends the run, while 200
        // pixels, exactly 1 per ms, does not.
        QTest::newRow("300 px en 200 ms") << QPoint(300, 0) << 200 << false << false << true << 100;
        QTest::newRow("200 px en 200 ms") << QPoint(200, 0) << 200 << false << false << false << 100;
        // However large, a vertical movement does not count: the horizontal distance alone is
        // measured.
        QTest::newRow("vertical") << QPoint(0, 5000) << 200 << false << false << false << 100;
        QTest::newRow("panneau ouvert") << QPoint(3000, 0) << 200 << true << false << false << 100;
        // Two ticks at the same instant give no elapsed time to work a speed from, so the run goes
        // on even after a large jump.
        QTest::newRow("meme instant") << QPoint(3000, 0) << 0 << false << false << false << 100;
        // The pointer on its way to a message box's button.
        QTest::newRow("boite ouverte") << QPoint(3000, 0) << 200 << false << true << false << 100;
        // A limit below 1 would end the run at the least movement: the default's is used.
        QTest::newRow("vmax 0: 200 px") << QPoint(200, 0) << 200 << false << false << false << 0;
        // Same movement and same result as the row with vmax at 100, which shows the default
        // replacing the bad limit. The 300 pixel row after it checks that the watch still works
        // then.
        QTest::newRow("vmax -5: 200 px") << QPoint(200, 0) << 200 << false << false << false << -5;
        QTest::newRow("vmax 0: 300 px") << QPoint(300, 0) << 200 << false << false << true << 0;
        // The smallest limit accepted as it stands: 20 pixels in 200 ms, 0.1 per ms, is enough to
        // end the run.
        QTest::newRow("vmax 1: 20 px") << QPoint(20, 0) << 200 << false << false << true << 1;
    }

    // Two ticks are needed to get a speed. The first records a position and a time, then the clock
    // and the pointer are moved by the row's values and the second tick decides.
    void la_surveillance_de_la_souris()
    {
        QFETCH(QPoint, deplacement);
        QFETCH(int, intervalle_ms);
        QFETCH(bool, panneau_ouvert);
        QFETCH(bool, boite_ouverte);
        QFETCH(bool, fin);
        QFETCH(int, vmax);
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        d.moteur.reglages.vmax = vmax;
        d.Timer1->stop();  // ticks are driven by the test
        if (panneau_ouvert) b.touche(32);
        QCOMPARE(d.panneau->Panel1->isVisible(), panneau_ouvert);
        // The box is built for every row but opened for one. open() returns at once, where exec()
        // would wait for an answer and block the test.
        QMessageBox boite(QMessageBox::Information, QStringLiteral("Lumenrepose"), QStringLiteral("..."));
        if (boite_ouverte) boite.open();

        // The first tick never ends the run, whatever the pointer did.
        b.souris = QPoint(5000, 0);
        d.Timer1Timer();
        QVERIFY(!b.code_sortie);
        b.temps.avancer_ms(intervalle_ms);
        b.souris += deplacement;
        d.Timer1Timer();
        QCOMPARE(b.code_sortie.has_value(), fin);
    }

    void une_touche_dans_un_champ_ne_fait_rien()
    {
        Tbanc b;
        b.une_photo(false);
        Tdiapo& d = b.demarrer();
        // Qt gives the keyboard focus to a widget in the active window, so the window is activated
        // before setFocus().
        QApplication::setActiveWindow(&d);
        d.panneau->Edit_contient->setFocus();
        QTest::keyRelease(d.panneau->Edit_contient, Qt::Key_Escape);
        QVERIFY(!b.code_sortie);
        // With the focus off the field, the same key ends the program: what held it back was the
        // field being edited.
        d.panneau->Edit_contient->clearFocus();
        d.panneau->Panel1->setFocus();
        QTest::keyRelease(&d, Qt::Key_Escape);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }

    void une_sauvegarde_qui_echoue_s_arrete_et_le_programme_continue()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        // Replaced once the start has read it, so that any write to the settings file would show
        // as a change of this text.
        b.donnees.fichier("lumenrepose_var.prm", "ancien\r\n");
        d.panneau->Edit_vmax->setText("rapide");
        QVERIFY(d.param_modifies);
        // Raised from a click: shown at the click, the program goes on.
        b.touche(32);
        QTest::mouseClick(d.panneau->Button2, Qt::LeftButton);
        QCOMPARE(b.boites.messages.back(), std::string("'rapide' n'est pas une valeur enti\xE8re correcte"));
        // The roots and their flags are saved before the settings, so they are on the disk
        // although the save stopped at the bad field. The settings file keeps its old contents
        // whole.
        QVERIFY(b.existe("lumenrepose.rep"));
        QVERIFY(b.existe("lumenrepose.repflag"));
        QCOMPARE(b.fichier("lumenrepose_var.prm"), std::string("ancien\r\n"));
        // Leaving asks for the same save: it fails, the program stays.
        QVERIFY_THROWS_EXCEPTION(erreur_conversion, d.quitter());
        // Called directly, quitter() lets the conversion error out to its caller, and it does so
        // before any exit code is set.
        QVERIFY(!b.code_sortie);
        d.panneau->Edit_vmax->setText("100");
        d.quitter();
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QVERIFY(b.fichier("lumenrepose_var.prm").find("vmax = 100\r\n") != std::string::npos);
    }

    // SIGTERM (the screen-saver framework ending the show, or kill): the
    // orderly exit, which ends the run even where a field stops its save;
    // no box waits for an answer nobody will give.
    void la_fin_demandee_par_le_systeme_data()
    {
        QTest::addColumn<QString>("vmax");
        QTest::addColumn<bool>("enregistre");
        QTest::newRow("sauvegarde en ordre") << "120" << true;
        QTest::newRow("un champ arrete la sauvegarde") << "rapide" << false;
    }
    void la_fin_demandee_par_le_systeme()
    {
        QFETCH(QString, vmax);
        QFETCH(bool, enregistre);
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        // Both files get a known text after the start, so the checks below can tell whether the
        // exit wrote them.
        b.donnees.fichier("lumenrepose_var.prm", "ancien\r\n");
        b.donnees.fichier("img_affichees.lst", "ancien\r\n");
        d.panneau->Edit_vmax->setText(vmax);
        // The start may have shown boxes of its own. The count taken here is compared after the
        // exit to show that none was added.
        const std::size_t boites = b.boites.messages.size();
        d.fin_demandee();
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QCOMPARE(b.boites.messages.size(), boites);
        // One comparison serves both rows: vmax = 120 must be in the file when the save succeeds
        // and must be missing when "rapide" stops it.
        QCOMPARE(b.fichier("lumenrepose_var.prm").find("vmax = 120\r\n") != std::string::npos, enregistre);
        // The history follows the settings: when the field stops the save, img_affichees.lst is
        // not written either.
        QCOMPARE(b.fichier("img_affichees.lst") != "ancien\r\n", enregistre);
        // The boxes are back for whatever follows.
        messagerie().informer("apr\xE8s");
        QCOMPARE(b.boites.messages.back(), std::string("apr\xE8s"));
    }

    // A disk that refuses the save of the exit: shown, and the show ends all
    // the same, the old files whole.
    void une_sauvegarde_refusee_par_le_disque_montre_l_erreur_et_termine_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("dossier en lecture seule") << "lecture_seule";
        QTest::newRow("fichier cible remplace par un dossier") << "dossier_a_la_place";
        QTest::newRow("dossier de donnees disparu et impossible a recreer") << "dossier_impossible";
    }
    // Each cause is set up after a normal start, so the failure meets the save and not the
    // loading. Unlike a field that cannot be converted, which keeps the program open, a disk error
    // is shown and the exit still takes place.
    void une_sauvegarde_refusee_par_le_disque_montre_l_erreur_et_termine()
    {
        QFETCH(QString, cause);
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        b.donnees.fichier("lumenrepose_var.prm", "ancien\r\n");
        d.panneau->Edit_vmax->setText("120");
        QVERIFY(d.param_modifies);
        std::string attendu;
        if (cause == "lecture_seule") {
#ifdef _WIN32
            QSKIP("a folder closed by its mode bits has no Windows form (its read-only attribute closes nothing)");
#else
            // Without write permission on the folder no new file can be created in it, so the save
            // fails before it can touch the existing ones.
            QVERIFY(::chmod(b.donnees.chemin().c_str(), 0555) == 0);
            // root writes anyway: the test would show nothing.
            if (::access(b.donnees.chemin().c_str(), W_OK) == 0) {
                ::chmod(b.donnees.chemin().c_str(), 0755);
                QSKIP("le superutilisateur ecrit dans un dossier en lecture seule");
            }
            // 13 is EACCES, permission denied. The box gives the system's error number.
            attendu = "Erreur E/S 13";
#endif
        } else if (cause == "dossier_a_la_place") {
            // The rename over it fails with EISDIR, even for root.
            QVERIFY(std::filesystem::remove(b.donnees.fs("lumenrepose.rep")));
            QVERIFY(std::filesystem::create_directory(b.donnees.fs("lumenrepose.rep")));
            // The folder is given a file so that it is not empty and cannot be replaced or removed
            // as an empty one could.
            b.donnees.fichier("lumenrepose.rep/garde", "x");
            attendu = "Erreur E/S 21";
        } else {
            b.donnees.fichier("fichier");
            const std::string dossier = b.donnees / "fichier/Lumenrepose";
            // Changed after the start: the save looks up the data folder again and tries to create
            // it, which fails because "fichier" is a plain file.
            qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(dossier));
            attendu = "Impossible de cr\xE9" "er " + dossier;
        }
        b.touche(27);
#ifndef _WIN32
        ::chmod(b.donnees.chemin().c_str(), 0755);
#endif
        // Points the variable back at the bench's own folder, after the case that diverted it.
        qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(b.donnees.chemin()));
        QVERIFY(!b.boites.messages.empty());
        QCOMPARE(b.boites.messages.back(), attendu);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        // The new vmax of 120 is lost but the old file is intact. When lumenrepose.rep is what
        // fails, the save stops there, before reaching the settings.
        QCOMPARE(b.fichier("lumenrepose_var.prm"), std::string("ancien\r\n"));
        // Nothing half written is left behind.
        for (const auto& nom : QDir(QString::fromStdString(b.donnees.chemin())).entryList(QDir::Files))
            QVERIFY2(!nom.contains(QLatin1String(".prm.")) && !nom.contains(QLatin1String(".rep.")), qPrintable(nom));
    }

    // The reinitialise action (also the show's, when a file has gone) ends
    // the run on such a disk too, with one box.
    void l_action_reinitialiser_sur_un_disque_qui_refuse_termine()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.demarrer();
        QVERIFY(std::filesystem::remove(b.donnees.fs("lumenrepose.rep")));
        QVERIFY(std::filesystem::create_directory(b.donnees.fs("lumenrepose.rep")));
        b.donnees.fichier("lumenrepose.rep/garde", "x");
        QTest::mouseClick(d.panneau->aPanel_sauve_param_et_BD0_et_quitter, Qt::LeftButton);
        // The start showed no box, so this is the complete list: the failed save is reported once,
        // not a second time by the exit.
        QCOMPARE(b.boites.messages, std::vector<std::string>{"Erreur E/S 21"});
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        // The marker is removed in spite of the failed save, so the next start still walks the
        // folders again.
        QVERIFY(!b.existe("effacez_moi_pour_reinitialiser.___"));
    }

    void le_dossier_de_donnees_impossible_a_creer()
    {
        Tbanc b;
        Tdiapo& d = b.demarrer();
        // The start needs a usable folder, so the obstacle is put in place after it, just before
        // the save asked for by the button.
        b.donnees.fichier("fichier");
        const std::string dossier = b.donnees / "fichier/Lumenrepose";
        qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(dossier));
        QTest::mouseClick(d.panneau->Button2, Qt::LeftButton);
        QCOMPARE(b.boites.messages.back(), "Impossible de cr\xE9" "er " + dossier);
    }

    void les_indices_restent_et_celui_de_l_album_b_ne_s_affiche_pas()
    {
        Tbanc b;
        Tdiapo& d = b.demarrer();
        // Sends the widget the event that a resting pointer would cause, so the test need not move
        // the pointer or wait for the tooltip delay.
        auto demander = [](QWidget* w) {
            QHelpEvent aide(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &aide);
        };
        // The tooltip is shared by the whole application, so one left from before would spoil the
        // check that none is visible.
        QToolTip::hideText();
        demander(d.panneau->Button_album_B);
        QVERIFY(!QToolTip::isVisible());
        demander(d.panneau->Panel_continuer);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromUtf8("----------> pour reprendre le diaporama où il s'était arrêté "));
        QToolTip::hideText();
    }

    void quitter_par_le_bouton_demande_confirmation()
    {
        Tbanc b;
        Tdiapo& d = b.demarrer();
        // The bench answers the question in the user's place: no the first time, which must leave
        // the program running, then yes.
        b.boites.reponse = false;
        d.panneau->Button_quit->click();
        QCOMPARE(b.boites.questions.back(), std::string("\n     Quitter ?"));
        QVERIFY(!b.code_sortie);
        // The pointer has been brought to the middle of a 1920 by 1080 screen: 1920 / 2 = 960 and
        // 1080 / 2 = 540.
        QCOMPARE(b.souris, QPoint(960, 540));
        b.boites.reponse = true;
        d.panneau->Button_quit->click();
        QCOMPARE(b.code_sortie, std::optional<int>(1));
    }
};

// The application object must exist before any widget is made, and so before the tests run. The
// arguments also go to Qt Test, which lets a single test be named on the command line, and its
// result becomes the exit code: 0 when nothing failed.
int main(int argc, char** argv)
{
    Tapplication application(argc, argv);
    Tdiaporama_test test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_diaporama.moc"
