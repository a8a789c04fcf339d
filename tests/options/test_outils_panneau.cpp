// The panel's tools that reach outside programs, on a plain window: the
// viewer (a stand-in script that records its arguments), its choice in the
// file dialog, the help document, the exclusion file, and the test pictures.
#include <QCheckBox>
#include <QColor>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <vector>

#include "commun/dossier_temporaire.h"
#include "commun/programme_factice.h"
#include "commun/messagerie_enregistreuse.h"
#include "options/controles.h"
#include "options/hote_options.h"
#include "options/images_test.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/programmes.h"
#include "platform/temps.h"
#include "platform/touches.h"
#include "commun/hote_factice.h"

namespace {

// The panel on a plain window, its data folder a temporary one.
struct Tbanc {
    // Builds the surroundings first and the panel last. The three widgets handed to the panel are
    // children of the window, which deletes them.
    Tbanc()
    {
        // Set before the panel exists, so that nothing it looks up in its data folder can reach
        // the user's own. The variable belongs to the whole process; the next bench replaces it
        // with its own folder.
        qputenv("LUMENREPOSE_DIR", QByteArray::fromStdString(donnees.chemin()));
        fenetre.resize(1920, 1080);
        auto* passee = new QListWidget(&fenetre);
        auto* rep = new QListWidget(&fenetre);
        auto* an = new QLabel(&fenetre);
        p = std::make_unique<Tpanneau_options>(&fenetre, hote, passee, rep, an);
        p->Label_repertoire->setText(QStringLiteral("/photos/2014-10-12 avignon"));
        p->rep_album_A->setText(QStringLiteral("/albums/A"));
        p->rep_album_B->setText(QStringLiteral("/albums/B"));
        // The picture lies in the folder shown by the caption above, so a test can tell "the
        // folder" from "the folder and the name" by the last part alone.
        hote.image = "/photos/2014-10-12 avignon" + std::string(1, separateur) + "IMG_0042.jpg";
    }
    // The stand-in viewer as the viewer's caption.
    void visionneuse(bool attendre_fin = false)
    {
        script(outils, "visionneuse", attendre_fin);
        p->xnview_alternative_Label->setText(QString::fromStdString(outils / "visionneuse"));
    }
    // Once the viewer started has ended: its end is looked at from the
    // window's event loop (here the virtual clock's).
    std::optional<arguments> vus()
    {
        // The wait comes first, since a script still running may not have written its arguments
        // yet. The result is empty when no viewer was started, which is how a refused slide show
        // is checked.
        attendre_visionneuse();
        return arguments_de(outils, "visionneuse");
    }
    // Turns the virtual clock's loop until the panel has noticed the end of the process. It
    // returns at once when no viewer is running, and has no time limit of its own.
    void attendre_visionneuse()
    {
        while (p->visionneuse_en_cours()) hote.horloge.attendre_messages();
    }

    // Members are destroyed in reverse order: the panel goes first, while the window, the host and
    // the folders it was working with still exist.
    Tdossier_temporaire donnees;
    Tdossier_temporaire outils;
    Tmessagerie_enregistreuse boites;
    Thote_factice hote;
    QWidget fenetre;
    std::unique_ptr<Tpanneau_options> p;
};

// A PATH of only the given folder for the test's lifetime.
struct Tchemins {
    // The old value is read in the initialiser list, before the body replaces it. Declared in a
    // test after the bench, the object puts PATH back before the bench goes, even when a failed
    // check returns early.
    explicit Tchemins(const std::string& dossier) : avant(qgetenv("PATH")) { qputenv("PATH", dossier.c_str()); }
    ~Tchemins() { qputenv("PATH", avant); }
    QByteArray avant;
};

// Data rows are built before any bench exists, so they cannot hold a widget's address. They hold
// one of these values, which appelant() turns into the widget of the bench at hand.
enum class Tappel { rep_img, album_A, album_B, tout_le_rep, fenetre };

QObject* appelant(Tbanc& b, Tappel a)
{
    switch (a) {
    case Tappel::rep_img: return b.p->Panel_ouvrir_rep_img;
    case Tappel::album_A: return b.p->Panel_ouvrir_repA;
    case Tappel::album_B: return b.p->Panel_ouvrir_repB;
    case Tappel::tout_le_rep: return b.p->Button_tout_le_rep;
    // Leaves the switch for the final return, so the window is also the answer for a value outside
    // the list.
    case Tappel::fenetre: break;
    }
    return &b.fenetre;
}

}  // namespace

// Lets the test tables store a Tappel in a QVariant, which addColumn and QFETCH rely on. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Tappel)

class Toutils_panneau_test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the one of the same name without "_data", then runs that one
    // once for each row. The column names and types must match its QFETCH lines.
    void cible_de_la_visionneuse_data()
    {
        QTest::addColumn<Tappel>("appel");
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("rep_et_nom");
        QTest::addColumn<QStringList>("attendus");
        const QString rep = QStringLiteral("/photos/2014-10-12 avignon");
        // The image's name joined to its folder the system's way; the root is the system's.
        const QString image = rep + QChar::fromLatin1(separateur) + QStringLiteral("IMG_0042.jpg");
        // This row and the next differ by the checkbox alone: unchecked gives the folder, checked
        // gives the full path of the picture.
        QTest::newRow("repertoire de l'image") << Tappel::rep_img << 0 << false << QStringList{rep};
        QTest::newRow("repertoire et nom") << Tappel::rep_img << 0 << true << QStringList{image};
        QTest::newRow("album A") << Tappel::album_A << 0 << false << QStringList{"/albums/A"};
        // The checkbox adds the picture's name for the picture's folder alone; an album is still
        // opened as a folder.
        QTest::newRow("album B, case cochee") << Tappel::album_B << 0 << true << QStringList{"/albums/B"};
        QTest::newRow("autre appelant") << Tappel::fenetre << 0 << false
                                        << QStringList{QString::fromStdString(racine_systeme())};
        // The slide show takes the picture's folder and not the picture. The F3 rows below expect
        // the same two arguments whatever the caller, so the key outweighs both the album panel
        // and the checkbox.
        QTest::newRow("bouton diaporama") << Tappel::tout_le_rep << 0 << false << QStringList{"-slide", rep};
        QTest::newRow("F3 sur album A") << Tappel::album_A << int(touche::f3) << false << QStringList{"-slide", rep};
        QTest::newRow("F3 depuis la fenetre, case cochee")
            << Tappel::fenetre << int(touche::f3) << true << QStringList{"-slide", rep};
        QTest::newRow("apres Espace, forme normale") << Tappel::rep_img << int(touche::espace) << false
                                                     << QStringList{rep};
    }

    void cible_de_la_visionneuse()
    {
        QFETCH(Tappel, appel);
        QFETCH(int, touche);
        QFETCH(bool, rep_et_nom);
        QFETCH(QStringList, attendus);
        Tbanc b;
        b.visionneuse();
        // Key and checkbox are set before the handler is called, because they are what it chooses
        // the arguments from.
        b.hote.touche = touche;
        b.p->CheckBox_xnview_rep_et_nom->setChecked(rep_et_nom);
        // Called directly with a chosen sender rather than through a click, since the window, one
        // of the callers tried, is no button of the panel.
        b.p->Panel_ouvrir_rep_imgClick(appelant(b, appel));
        arguments a;
        for (const QString& s : attendus) a.push_back(s.toStdString());
        QCOMPARE(b.vus(), std::optional<arguments>(a));
        // The viewer stood in for the show: the program ends after it, without its orderly exit.
        QCOMPARE(b.hote.fins, rep_et_nom ? std::vector<int>{1} : std::vector<int>{});
        QVERIFY(b.boites.messages.empty() && b.boites.questions.empty());
    }

    void noms_qu_aucun_shell_ne_lit()
    {
        Tbanc b;
        b.visionneuse();
        // Spaces, a variable, backquotes, both kinds of quotes, a semicolon and a leading dash: a
        // shell would split or expand this. It must arrive as one argument, unchanged.
        const QString drole = QStringLiteral("-n $HOME `id` \"a b\" 'c'; d");
        b.p->Label_repertoire->setText(drole);
        b.p->Panel_ouvrir_rep_img->clic();
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{drole.toStdString()}));
        // The viewer's path itself may hold a space.
        Tdossier_temporaire espace;
#ifdef _WIN32
        // The stand-in program writes beside itself, under its own name.
        script(espace, "mon visionneur/v");
        b.p->xnview_alternative_Label->setText(QString::fromStdString(espace / "mon visionneur/v"));
        b.p->Label_repertoire->setText(QStringLiteral("/p"));
        b.p->Panel_ouvrir_rep_img->clic();
        b.attendre_visionneuse();
        QCOMPARE(arguments_de(espace, "mon visionneur/v"), std::optional<arguments>(arguments{"/p"}));
#else
        std::filesystem::create_directories(espace / "mon visionneur");
        std::filesystem::copy_file(b.outils / "visionneuse", espace / "mon visionneur/v");
        b.p->xnview_alternative_Label->setText(QString::fromStdString(espace / "mon visionneur/v"));
        // The copied script still records under the first one's name in outils. The earlier record
        // is removed so that the comparison below cannot be satisfied by the first run.
        std::filesystem::remove(b.outils / "visionneuse.args");
        b.p->Label_repertoire->setText(QStringLiteral("/p"));
        b.p->Panel_ouvrir_rep_img->clic();
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"/p"}));
#endif
    }

    void la_fenetre_repond_pendant_la_visionneuse()
    {
        Tbanc b;
        b.visionneuse(true);
        b.p->CheckBox_xnview_rep_et_nom->setChecked(true);
        // An event of the window's while the viewer runs; only then does the viewer end.
        bool vu_pendant = false;
        // Planned before the click, at 400 ms of virtual time. The event runs only if the window's
        // loop keeps turning while the viewer is open, and its "fin" file is what lets the viewer
        // end; a blocking wait would never get there.
        b.hote.horloge.planifier(400, [&] {
            // With the checkbox ticked the program must end, but after the viewer: no end may have
            // been asked for yet at this moment.
            vu_pendant = b.hote.fins.empty();
            b.outils.fichier("fin", "");
        });
        b.p->Panel_ouvrir_repA->clic();
        b.attendre_visionneuse();
        QVERIFY(vu_pendant);
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"/albums/A"}));
        // Polled every 200 ms of the window's clock until it ended.
        QVERIFY(b.hote.horloge.maintenant_ms() >= 400);
        // The script ends in real time while the clock is virtual, so the number of polls is not
        // fixed: 400, 600 or 800 all pass, 500 would not.
        QCOMPARE(b.hote.horloge.maintenant_ms() % 200, 0);
        QCOMPARE(b.hote.fins, std::vector<int>{1});
    }

    void visionneuse_introuvable()
    {
        Tbanc b;
        // A path in an existing folder where no such file was made, so the start itself fails.
        b.p->xnview_alternative_Label->setText(QString::fromStdString(b.outils / "absente"));
        b.p->Panel_ouvrir_rep_img->clic();
        QVERIFY(b.hote.fins.empty());
        QVERIFY(b.boites.messages.empty());
        // Even when it could not start, the checked box ends the program.
        b.p->CheckBox_xnview_rep_et_nom->setChecked(true);
        b.p->Panel_ouvrir_rep_img->clic();
        // The single entry comes from the second click, the first having left the list empty. The
        // failed start is silent both times.
        QCOMPARE(b.hote.fins, std::vector<int>{1});
        QVERIFY(b.boites.messages.empty());
    }

    void diaporama_du_repertoire_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("par_f3");
        QTest::newRow("bouton, Oui") << true << false;
        QTest::newRow("bouton, Non") << false << false;
        QTest::newRow("F3, Oui") << true << true;
        QTest::newRow("F3, Non") << false << true;
    }

    void diaporama_du_repertoire()
    {
        QFETCH(bool, oui);
        QFETCH(bool, par_f3);
        Tbanc b;
        b.visionneuse();
        // Starts from the large layout, so that the compact geometry checked at the end is a real
        // change and not the initial state.
        b.p->afficher_grand_menu();
        // The answer is prepared before the click, because the question is put and answered inside
        // the handler.
        b.boites.reponse = oui;
        if (par_f3) {
            // The key path enters through the same handler as the button, with the window as
            // sender and F3 held by the host.
            b.hote.touche = touche::f3;
            b.p->Button_tout_le_repClick(&b.fenetre);
        } else {
            b.p->Button_tout_le_rep->click();
        }
        QCOMPARE(b.boites.questions,
                 std::vector<std::string>{"\n\n     Diaporama de ?\n\n/photos/2014-10-12 avignon\n\n"});
        // Yes gives the two slide show arguments; No must leave no record at all, hence the empty
        // optional and not an empty list.
        QCOMPARE(b.vus(), oui ? std::optional<arguments>(arguments{"-slide", "/photos/2014-10-12 avignon"})
                              : std::nullopt);
        // Whatever the answer: the compact layout, then Space.
        QCOMPARE(b.p->Panel1->geometry(), QRect(459, 1029, 1001, 39));
        QCOMPARE(b.hote.touches, std::vector<int>{touche::espace});
        QVERIFY(b.hote.fins.empty());
    }

    void diaporama_avec_la_case_cochee()
    {
        Tbanc b;
        b.visionneuse();
        b.p->CheckBox_xnview_rep_et_nom->setChecked(true);
        b.boites.reponse = true;
        // Two effects meet here: the question is answered Yes, so the show starts, and the
        // checkbox then ends the program once the viewer is over.
        b.p->Button_tout_le_rep->click();
        QCOMPARE(b.vus(), std::optional<arguments>(arguments{"-slide", "/photos/2014-10-12 avignon"}));
        QCOMPARE(b.hote.fins, std::vector<int>{1});
    }

    void choix_de_la_visionneuse_data()
    {
        QTest::addColumn<bool>("choisi");
        QTest::addColumn<bool>("oui");
        // There is no row for a cancelled dialog with Yes, since no question is asked in that
        // case.
        QTest::newRow("choisi, Oui") << true << true;
        QTest::newRow("choisi, Non") << true << false;
        QTest::newRow("annule") << false << false;
    }

    void choix_de_la_visionneuse()
    {
        QFETCH(bool, choisi);
        QFETCH(bool, oui);
        Tbanc b;
        script(b.outils, "autre visionneuse");
        const QString chemin = QString::fromStdString(b.outils / fichier_programme("autre visionneuse"));
        const QString avant = b.p->xnview_alternative_Label->text();
        b.boites.reponse = oui;
        QString titre;
        QStringList filtres;
        // The click below does not return until the dialog closes, so what happens inside it must
        // be queued first. The timer fires in the dialog's own event loop, and the references it
        // captures outlive it.
        QTimer::singleShot(0, [&] {
            QFileDialog* d = b.p->OpenDialog1;
            QVERIFY(d && d->isVisible());
            titre = d->windowTitle();
            filtres = d->nameFilters();
            // Title and filters are read before this, so the cancelled case checks them too.
            if (!choisi) return d->reject();
            d->setDirectory(QString::fromStdString(b.outils.chemin()));
            d->selectFile(chemin);
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and being virtual it still runs the file dialog's version, which takes in
            // the selected file.
            static_cast<QDialog*>(d)->accept();
        });
        b.p->SpeedButton_xnview->click();
        QCOMPARE(titre, QStringLiteral("Choix du programme exécutable"));
        QStringList attendus;
        for (const std::string& f : filtres_choix_programme()) attendus << QString::fromStdString(f);
        QCOMPARE(filtres, attendus);
        if (choisi)
            QCOMPARE(b.boites.questions, std::vector<std::string>{chemin.toStdString() + "\r\r => Valider"});
        else
            QVERIFY(b.boites.questions.empty());
        // Both the choice and the Yes are needed to change the caption; either one missing leaves
        // the former text.
        QCOMPARE(b.p->xnview_alternative_Label->text(), choisi && oui ? chemin : avant);
        QVERIFY(!b.hote.param_modifies);
        if (!(choisi && oui)) return;
        // The viewer uses it at once.
        b.p->Panel_ouvrir_repB->clic();
        b.attendre_visionneuse();
        QCOMPARE(arguments_de(b.outils, "autre visionneuse"), std::optional<arguments>(arguments{"/albums/B"}));
    }

    void programmes_d_abord_dans_le_choix()
    {
        Tbanc b;
        script(b.outils, "programme");
        b.outils.fichier("texte.txt", "x");
        QStringList vus_programmes, vus_tous;
        QTimer::singleShot(0, [&] {
            QFileDialog* d = b.p->OpenDialog1;
            d->setDirectory(QString::fromStdString(b.outils.chemin()));
            // Lists the folder from disk, then keeps the files whose index in the dialog's model
            // still maps to a valid one through the proxy. The result is what the dialog would
            // show under the current filter.
            auto noms = [&b, d] {
                auto* proxy = static_cast<QSortFilterProxyModel*>(d->proxyModel());
                auto* fichiers = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
                QStringList n;
                for (const QFileInfo& info : QDir(QString::fromStdString(b.outils.chemin())).entryInfoList(QDir::Files))
                    if (proxy->mapFromSource(fichiers->index(info.filePath())).isValid()) n << info.fileName();
                n.sort();
                return n;
            };
            // The file system model fills itself in the background, so the list may be empty at
            // first; the check is repeated while events are processed.
            QTRY_VERIFY(!noms().isEmpty());
            vus_programmes = noms();
            // The second filter is taken by position. The list grows from one file to two when it
            // applies, which is what the next line waits for.
            d->selectNameFilter(d->nameFilters().value(1));
            QTRY_COMPARE(noms().size(), 2);
            vus_tous = noms();
            // Closes the dialog without a choice; until then the click below stays in its modal
            // loop.
            d->reject();
        });
        b.p->SpeedButton_xnview->click();
        const QString programme = QString::fromStdString(fichier_programme("programme"));
        QCOMPARE(vus_programmes, QStringList({programme}));
        QCOMPARE(vus_tous, QStringList({programme, "texte.txt"}));
    }

    void aide_absente()
    {
        Tbanc b;
        b.p->Button_aide->click();
        // The message is the full path followed by " introuvable". Joining the folder with the
        // name and that word in one go gives the same text.
        QCOMPARE(b.boites.messages, std::vector<std::string>{b.donnees / "Lumenrepose_Manuel.pdf introuvable"});
    }

    void aide_data()
    {
        QTest::addColumn<bool>("lecteur");
        QTest::addColumn<bool>("navigateur");
        // The first row has both programs, so that it can show which is preferred, the later check
        // being that the browser was left alone.
        QTest::newRow("lecteur") << true << true;
        QTest::newRow("navigateur seul") << false << true;
        QTest::newRow("ni l'un ni l'autre") << false << false;
    }

    void aide()
    {
        QFETCH(bool, lecteur);
        QFETCH(bool, navigateur);
#ifdef _WIN32
        // Windows' PDF viewer is a fixed path, which no stand-in takes; the
        // browser is looked for on the PATH as on Linux.
        if (lecteur) QSKIP("Windows' PDF viewer is C:\\LOGICIELS\\PDFX_Vwr_Port\\PDFXCview.exe, no stand-in on a PATH");
#endif
        Tbanc b;
        b.donnees.fichier("Lumenrepose_Manuel.pdf", "%PDF");
        if (lecteur) script(b.outils, "xdg-open");
        if (navigateur) script(b.outils, "firefox");
        const Tchemins chemins(b.outils.chemin());
        b.p->Button_aide->click();
        const std::string document = b.donnees / "Lumenrepose_Manuel.pdf";
        if (lecteur) {
            // The click does not wait for the program it starts, so its record is polled for. The
            // same holds for the browser below.
            QTRY_VERIFY(arguments_de(b.outils, "xdg-open").has_value());
            QCOMPARE(arguments_de(b.outils, "xdg-open"), std::optional<arguments>(arguments{document}));
            // The script also notes its working directory, which must be the data folder.
            QCOMPARE(b.outils.lire("xdg-open.pwd"), b.donnees.chemin());
        } else if (navigateur) {
            QTRY_VERIFY(arguments_de(b.outils, "firefox").has_value());
            // "file://" and the path, which begins with "/" on Linux, with a drive on Windows.
            QCOMPARE(arguments_de(b.outils, "firefox"), std::optional<arguments>(commande_navigateur(document).arguments));
            QCOMPARE(arguments_de(b.outils, "firefox"),
                     std::optional<arguments>(arguments{(separateur == '/' ? "file://" : "file:///") + document}));
        }
        QCOMPARE(b.boites.messages,
                 navigateur ? std::vector<std::string>{} : std::vector<std::string>{"Firefox et Acrobat introuvables"});
        if (lecteur) QVERIFY(!arguments_de(b.outils, "firefox"));
    }

    // Without a copy in the data folder, the manual installed beside the
    // program's folder (here the test's own) is opened; a copy there wins.
    void aide_installee_data()
    {
        QTest::addColumn<bool>("copie_donnees");
        QTest::newRow("installee seule") << false;
        QTest::newRow("copie des donnees d'abord") << true;
    }

    void aide_installee()
    {
        QFETCH(bool, copie_donnees);
        Tbanc b;
        // The relative path may climb with "..", which is folded away: "/b/bin" with "../doc"
        // gives "/b/doc". The same text is later compared with the argument received.
        const std::filesystem::path doc =
            (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / LUMEN_DOC_RELATIF)
                .lexically_normal();
        std::filesystem::create_directories(doc);
        const std::string installe = (doc / "Lumenrepose_Manuel.pdf").string();
        // Only what this test made goes: the file, then its folders while they are empty.
        struct Tmenage {
            std::filesystem::path fichier;
            ~Tmenage()
            {
                // The error code form of remove does not throw on a file system error, which
                // matters in a destructor that may run after a failed check.
                std::error_code e;
                std::filesystem::remove(fichier, e);
                auto d = fichier.parent_path();
                // Takes one folder away for each named part of the relative path, from the deepest
                // upwards; a ".." part created nothing and is skipped.
                for (const auto& partie : std::filesystem::path(LUMEN_DOC_RELATIF)) {
                    if (partie == "..") continue;
                    // remove() refuses a folder that still has something in it, so the climb stops
                    // at the first one shared with other files.
                    if (!std::filesystem::remove(d, e)) break;
                    d = d.parent_path();
                }
            }
        } menage{installe};
        { std::ofstream(installe) << "%PDF"; }
        if (copie_donnees) b.donnees.fichier("Lumenrepose_Manuel.pdf", "%PDF");
#ifdef _WIN32
        // Past Windows' PDF viewer, a fixed path that is not there, the browser opens it.
        const std::string ouvreur = "firefox";
#else
        const std::string ouvreur = "xdg-open";
#endif
        script(b.outils, ouvreur);
        const Tchemins chemins(b.outils.chemin());
        b.p->Button_aide->click();
        QTRY_VERIFY(arguments_de(b.outils, ouvreur).has_value());
        const std::string attendu = copie_donnees ? std::string(b.donnees / "Lumenrepose_Manuel.pdf") : installe;
        // The browser receives the address made from the path, while xdg-open receives the path
        // itself as its single argument.
        const arguments recus = ouvreur == "firefox" ? commande_navigateur(attendu).arguments : arguments{attendu};
        QCOMPARE(arguments_de(b.outils, ouvreur), std::optional<arguments>(recus));
        QCOMPARE(b.boites.messages, std::vector<std::string>{});
    }

    void fichier_d_exclusion_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("absent, cree vide") << false;
        QTest::newRow("present, garde") << true;
    }

    void fichier_d_exclusion()
    {
#ifdef _WIN32
        QSKIP("Windows' editor is notepad.exe, which the shell finds in the system's folder before any stand-in on a PATH");
#endif
        QFETCH(bool, present);
        Tbanc b;
        // The line ending is written as two bytes so that the later comparison would notice a file
        // rewritten or converted on opening.
        if (present) b.donnees.fichier("Lumenrepose_exclusion.txt", "/photos/vieux\r\n");
        script(b.outils, "xdg-open");
        const Tchemins chemins(b.outils.chemin());
        b.p->SpeedButton1->click();
        const std::string fichier = b.donnees / "Lumenrepose_exclusion.txt";
        QTRY_VERIFY(arguments_de(b.outils, "xdg-open").has_value());
        QCOMPARE(arguments_de(b.outils, "xdg-open"), std::optional<arguments>(arguments{fichier}));
        QCOMPARE(b.outils.lire("xdg-open.pwd"), b.donnees.chemin());
        // An existing list keeps its bytes, and a missing one now exists with nothing in it, so
        // the editor has a file to open.
        QCOMPARE(b.donnees.lire("Lumenrepose_exclusion.txt"), present ? std::string("/photos/vieux\r\n") : std::string());
        QVERIFY(b.boites.messages.empty());
    }

    void editeur_introuvable()
    {
#ifdef _WIN32
        QSKIP("Windows' editor is notepad.exe, which the system always has");
#endif
        Tbanc b;
        // The folder is empty, so no program can be found through the PATH.
        const Tchemins chemins(b.outils.chemin());
        b.p->SpeedButton1->click();
        QVERIFY(b.boites.messages.empty());
        // The missing file is created even though nothing could open it, and the failure shows no
        // message.
        QVERIFY(QFileInfo::exists(QString::fromStdString(b.donnees / "Lumenrepose_exclusion.txt")));
    }

    void images_numerotees()
    {
        Tbanc b;
        // The folder must be there beforehand, as the run does not create it; images_sans_dossier
        // shows the other case.
        const std::string dossier = b.donnees / "___nb(1-341)jpg";
        std::filesystem::create_directories(dossier);
        // A second run replaces what is there.
        b.donnees.fichier("___nb(1-341)jpg/image_001.bmp", "vieux");
        // The button is hidden from the user, yet click() works on a hidden button as long as it
        // is enabled.
        QVERIFY(b.p->Button1->isHidden());
        b.p->Button1->click();
        QCOMPARE(b.boites.messages, std::vector<std::string>{"G\xE9n\xE9ration des images termin\xE9" "e !"});
        QStringList noms = QDir(QString::fromStdString(dossier)).entryList(QDir::Files, QDir::Name);
        // The count is 320 whatever the folder's name suggests. Numbers padded to three digits
        // make the order by name the order by number, hence the first and last names below.
        QCOMPARE(noms.size(), 320);
        QCOMPARE(noms.first(), QStringLiteral("image_001.bmp"));
        QCOMPARE(noms.last(), QStringLiteral("image_320.bmp"));
        QVERIFY(QImage(QString::fromStdString(dossier + "/image_001.bmp")).size() == QSize(200, 200));

        const QImage sept(QString::fromStdString(dossier + "/image_007.bmp"), "BMP");
        QCOMPARE(sept.size(), QSize(200, 200));
        // The four corners and a point near the left edge at mid-height must be pure white, so the
        // background is filled right up to the borders.
        for (QPoint coin : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199), QPoint(20, 100)})
            QCOMPARE(sept.pixelColor(coin), QColor(Qt::white));
        // The 7 is in the middle: some dark pixels near the centre, none near the edges.
        int sombres_au_centre = 0, sombres_au_bord = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool sombre = qGray(sept.pixel(x, y)) < 96;
                // The centre is the square from 61 to 139 in both directions, since the distance
                // to 100 must stay below 40. A dark pixel at (60, 100) would count as being at the
                // edge.
                const bool centre = std::abs(x - 100) < 40 && std::abs(y - 100) < 40;
                if (sombre) ++(centre ? sombres_au_centre : sombres_au_bord);
            }
        // A loose minimum, because the exact number of dark pixels depends on the font the system
        // provides.
        QVERIFY(sombres_au_centre > 50);
        QCOMPARE(sombres_au_bord, 0);
    }

    void images_sans_dossier()
    {
        Tbanc b;
        // The folder is not created: the error ends the run at the first image.
        b.p->Button1->click();
        const std::string dossier = b.donnees / "___nb(1-341)jpg";
        // This is the complete list of messages: one error naming the first file, with no further
        // error for the others and no announcement of the end.
        QCOMPARE(b.boites.messages,
                 std::vector<std::string>{"Impossible de cr\xE9" "er le fichier " + joindre(dossier, "image_001.bmp")});
        QVERIFY(!QFileInfo::exists(QString::fromStdString(dossier)));
    }

    void images_arretees_a_la_premiere_erreur()
    {
        Tdossier_temporaire d;
        // image_003.bmp cannot be written: a folder holds its name.
        std::filesystem::create_directories(d / "image_003.bmp");
        // Called without the panel, so the exception itself is seen. Of the five images asked for,
        // the third fails.
        QVERIFY_THROWS_EXCEPTION(erreur_lumen, ecrire_images_numerotees(d.chemin(), 5));
        // What was written before the error stays on disk, and the fourth image is never begun.
        QVERIFY(QFileInfo::exists(QString::fromStdString(d / "image_002.bmp")));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(d / "image_004.bmp")));
    }
};

QTEST_MAIN(Toutils_panneau_test)
#include "test_outils_panneau.moc"
