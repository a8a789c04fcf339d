// The configuration dialog: what it shows, what OK and Annuler do to the INI
// file, and a write the system refuses.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "commun/dossier_temporaire.h"
#include "commun/messagerie_enregistreuse.h"
#include "config/winparametres.h"
#include "platform/boites.h"

namespace {

// Drives the settings dialog with simulated clicks and key presses, then compares the INI file
// byte for byte with what is expected. A typical test makes a temporary folder, opens the dialog
// through ouvrir, edits with taper or setText, clicks OK or Annuler, and reads the result with
// contenu. Message handler, environment variables and the quit-on-last-window setting are shared
// by the whole process, so a test that changes one puts it back. Tests of the default location
// depend on the platform and skip themselves elsewhere.
const QString texte_par_defaut = QStringLiteral("Orvand je vais t'hypnotiser !");
// Bytes are Windows-1252, where \xE9 is é. The literal is split because the c of "crire" is a
// hexadecimal digit and would otherwise be taken into the escape. Tests append the path to get the
// whole message.
const std::string refus = "Impossible d'\xE9" "crire dans ";

// An environment variable set (or removed) for the lifetime of the object.
class Tvariable {
public:
    // The old value is read in the initialiser list, before the body changes the variable. Reading
    // it later would save the test's own value.
    Tvariable(const char* nom, std::optional<std::string> valeur)
        : nom_(nom), ancienne_(qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt)
    {
        // An empty string still counts as a value here; only nullopt removes the variable. The
        // sans_xdg test relies on that difference.
        if (valeur) qputenv(nom, QByteArray::fromStdString(*valeur));
        else qunsetenv(nom);
    }
    // Runs also when a failed QCOMPARE returns early from a test, so later tests see the original
    // environment.
    ~Tvariable()
    {
        if (ancienne_) qputenv(nom_, *ancienne_);
        else qunsetenv(nom_);
    }
    // A copy would restore the variable a second time, possibly after another object had changed
    // it.
    Tvariable(const Tvariable&) = delete;
    Tvariable& operator=(const Tvariable&) = delete;

private:
    // Only the pointer is kept, and the destructor uses it again, so the string must outlive the
    // object; callers pass literals.
    const char* nom_;
    // Empty when the variable did not exist, which the destructor restores by removing it.
    std::optional<QByteArray> ancienne_;
};

// Without a path the default constructor runs, which is how the place_par_defaut tests reach the
// dialog's own choice of file. The window is shown so that a later check that it is hidden proves
// a button closed it.
std::unique_ptr<Twinparam> ouvrir(const std::optional<std::string>& chemin = std::nullopt)
{
    auto w = chemin ? std::make_unique<Twinparam>(*chemin) : std::make_unique<Twinparam>();
    w->show();
    // Only a warning: QVERIFY expands to a bare return and cannot be used in a function that
    // returns a value.
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("dialog not exposed");
    return w;
}

// The event is delivered synchronously, so the button's handler has finished when this returns and
// callers can check window and file at once.
void cliquer(QPushButton* bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// Key presses carrying each character (QTest::keyClicks knows ASCII only).
void taper(QWidget* champ, const QString& texte)
{
    // The key code comes from the upper-case form while the text carries the character itself: é
    // (U+00E9) is sent as key 0xC9 with text "é". It works by UTF-16 unit, so a character outside
    // the basic plane would go as two events.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Replaces the combo's text the way a user types it.
void taper_couleur(Twinparam& w, const QString& texte)
{
    // With everything selected, the first key press replaces the old text; without it the new
    // characters would be inserted into the current colour. An empty texte sends no key and leaves
    // the old text in place.
    w.ComboBox1->lineEdit()->selectAll();
    taper(w.ComboBox1->lineEdit(), texte);
}

// Opened without text mode, so CR and LF arrive untouched. The marker for a file that cannot be
// opened keeps it distinct from an empty one. The path is read as UTF-8.
std::string contenu(const std::string& chemin)
{
    QFile f(QString::fromStdString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return "<absent>";
    return f.readAll().toStdString();
}

bool present(const std::string& chemin)
{
    return QFileInfo::exists(QString::fromStdString(chemin));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. A failed check returns from the slot at once, so cleanup must sit in
// destructors or come before the checks.
class Twinparametres_test : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. fermer_finit_la_boucle turns the setting on around its own
    // event loop and off again.
    void initTestCase()
    {
        // Only the test of the message loop wants a closed dialog to end it.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Checks the layout as constructed; the dialog is never shown here.
    void formulaire_du_dessin()
    {
        Tdossier_temporaire d;
        Twinparam w(d / "Lumen_repose.ini");
        QCOMPARE(w.windowTitle(), QStringLiteral("Paramètres"));
        QCOMPARE(w.objectName(), QStringLiteral("winparam"));
        QCOMPARE(w.size(), QSize(381, 155));

        struct Controle {
            const char* nom;
            QWidget* parent;
            QRect boite;  // an empty size: a label, sized by its caption
            QString legende;
        };
        // Looked up first because the table names it as a parent. Positions are relative to the
        // parent: Edit1 at (80, 24) in the group stands at (88, 32) in the dialog.
        auto* groupe = w.findChild<QGroupBox*>("GroupBox1");
        QVERIFY(groupe);
        const Controle controles[] = {
            {"GroupBox1", &w, {8, 8, 225, 97}, "Options"},
            {"Label1", groupe, {16, 24, 0, 0}, "Texte :"},
            {"Edit1", groupe, {80, 24, 121, 21}, ""},
            {"Label2", groupe, {16, 64, 0, 0}, "Couleur :"},
            {"ComboBox1", groupe, {80, 60, 121, 21}, ""},
            {"Button1", &w, {240, 16, 75, 25}, "OK"},
            {"Button2", &w, {240, 48, 75, 25}, "Annuler"},
        };
        for (const auto& c : controles) {
            auto* widget = w.findChild<QWidget*>(c.nom);
            QVERIFY2(widget, c.nom);
            QCOMPARE(widget->parentWidget(), c.parent);
            // Labels have width 0 in the table, so only their position is compared; their size
            // depends on the font.
            if (c.boite.width() > 0) QCOMPARE(widget->geometry(), c.boite);
            else QCOMPARE(widget->pos(), c.boite.topLeft());
            // Captions are compared just for the classes that have one. Edit1 and ComboBox1 match
            // none of the three casts, so their empty legend is not checked.
            if (auto* l = qobject_cast<QLabel*>(widget)) QCOMPARE(l->text(), c.legende);
            if (auto* b = qobject_cast<QPushButton*>(widget)) QCOMPARE(b->text(), c.legende);
            if (auto* g = qobject_cast<QGroupBox*>(widget)) QCOMPARE(g->title(), c.legende);
        }
        // The public members used by the other tests must be the same objects as those found by
        // name.
        QCOMPARE(w.findChild<QLineEdit*>("Edit1"), w.Edit1);
        QCOMPARE(w.findChild<QComboBox*>("ComboBox1"), w.ComboBox1);

        QVERIFY(w.ComboBox1->isEditable());
        QStringList items;
        for (int i = 0; i < w.ComboBox1->count(); ++i) items << w.ComboBox1->itemText(i);
        // Order matters as well as content: other tests expect Bleu at index 1, Rouge at 4 and
        // Vert at 5.
        QCOMPARE(items, QStringList({"Blanc", "Bleu", "Jaune", "Noir", "Rouge", "Vert"}));
    }

    void premiere_utilisation()
    {
        Tdossier_temporaire d;
        const std::string chemin = d / "Lumen_repose.ini";
        Tmessagerie_enregistreuse messages;
        auto w = ouvrir(chemin);
        QCOMPARE(w->Edit1->text(), texte_par_defaut);
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Rouge"));
        QCOMPARE(w->ComboBox1->currentIndex(), 4);
        QVERIFY(!present(chemin));  // opening writes nothing

        cliquer(w->Button1);
        // OK writes both keys even though nothing was edited, creating the section and ending
        // lines with CR LF.
        QCOMPARE(contenu(chemin), std::string("[Parametres]\r\nTexte=Orvand je vais t'hypnotiser !\r\nCouleur=Rouge\r\n"));
        QVERIFY(!w->isVisible());
        QVERIFY(messages.messages.empty());
    }

    // An index of -1 means the colour text matches no item of the list. Rows without a given key
    // expect its default, Rouge at index 4 for the colour.
    void valeurs_du_fichier_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("couleur");
        QTest::addColumn<int>("index");
        QTest::newRow("deux cles") << QByteArray("[Parametres]\r\nTexte=Bonjour\r\nCouleur=Bleu\r\n") << "Bonjour"
                                   << "Bleu" << 1;
        // Section and key names match in any case, and blanks around name and value are dropped.
        QTest::newRow("casse et blancs") << QByteArray("[parametres]\r\n  TEXTE =  Salut  \r\ncouleur= Vert \r\n")
                                         << "Salut" << "Vert" << 5;
        QTest::newRow("Windows-1252") << QByteArray("[Parametres]\r\nTexte=Caf\xE9 \x80 \x9C" "uvre\r\n")
                                      << QString::fromUtf8("Café € œuvre") << "Rouge" << 4;
        // Quotes are removed but protect the blanks inside them.
        QTest::newRow("guillemets") << QByteArray("[Parametres]\r\nTexte=\"  entre  \"\r\n") << "  entre  "
                                    << "Rouge" << 4;
        QTest::newRow("couleur tapee a la main") << QByteArray("[Parametres]\r\nCouleur=Violet p\xE2le\r\n")
                                                 << texte_par_defaut << QString::fromUtf8("Violet pâle") << -1;
        // Unlike key names, items are matched with case: "rouge" stays as text and does not select
        // Rouge.
        QTest::newRow("casse d'un item non reconnue") << QByteArray("[Parametres]\r\nCouleur=rouge\r\n")
                                                      << texte_par_defaut << "rouge" << -1;
        // A key present with no value gives an empty text; the default serves only for a missing
        // key.
        QTest::newRow("valeurs vides") << QByteArray("[Parametres]\r\nTexte=\r\nCouleur=\r\n") << "" << "" << -1;
        QTest::newRow("autre section") << QByteArray("[Autre]\r\nTexte=x\r\nCouleur=Noir\r\n") << texte_par_defaut
                                       << "Rouge" << 4;
        QTest::newRow("fins CR seules") << QByteArray("[Parametres]\rTexte=cr\rCouleur=Jaune\r") << "cr" << "Jaune"
                                        << 2;
        // The unclosed section, the line with no key name, the comment and the key without an
        // equals sign are all passed over. Of the two valid Texte lines, the first wins.
        QTest::newRow("lignes cassees") << QByteArray("[Parametres\r\n=\r\n;Texte=non\r\n[Parametres]\r\nTexte\r\n"
                                                      "Texte=oui\r\nTexte=second\r\n")
                                        << "oui" << "Rouge" << 4;
        // A value is cut at 2047 characters, so 3000 in the file give 2047 in the field.
        QTest::newRow("valeur de 3000 caracteres")
            << ("[Parametres]\r\nTexte=" + QByteArray(3000, 'x') + "\r\n") << QString(2047, 'x') << "Rouge" << 4;
    }

    void valeurs_du_fichier()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, texte);
        QFETCH(QString, couleur);
        QFETCH(int, index);
        Tdossier_temporaire d;
        // Must precede the construction of the dialog, whose fields are checked without any
        // further call.
        d.fichier("Lumen_repose.ini", std::string_view(fichier.constData(), static_cast<std::size_t>(fichier.size())));
        Twinparam w(d / "Lumen_repose.ini");
        QCOMPARE(w.Edit1->text(), texte);
        QCOMPARE(w.ComboBox1->currentText(), couleur);
        QCOMPARE(w.ComboBox1->currentIndex(), index);
    }

    void ok_ecrit_les_deux_cles_en_cp1252()
    {
        Tdossier_temporaire d;
        const std::string chemin = d / "Lumen_repose.ini";
        auto w = ouvrir(chemin);
        w->Edit1->selectAll();
        taper(w->Edit1, QString::fromUtf8("Café € œ 日"));  // 日 is outside the code page
        QCOMPARE(w->Edit1->text(), QString::fromUtf8("Café € œ 日"));
        taper_couleur(*w, QStringLiteral("Bleu nuit"));
        cliquer(w->Button1);
        // The character outside the code page becomes a question mark in the file, though the
        // field showed it as typed.
        QCOMPARE(contenu(chemin), std::string("[Parametres]\r\nTexte=Caf\xE9 \x80 \x9C ?\r\nCouleur=Bleu nuit\r\n"));
        QVERIFY(!w->isVisible());
    }

    void ok_garde_les_autres_lignes()
    {
        Tdossier_temporaire d;
        d.fichier("Lumen_repose.ini", "; r\xE9glages\r\n[Autre]\r\nTexte=autre\r\n\r\n[parametres]\r\ntexte = vieux\r\n"
                                      "Taille=3\n[Fin]\r\nx");
        auto w = ouvrir(d / "Lumen_repose.ini");
        QCOMPARE(w->Edit1->text(), QStringLiteral("vieux"));
        w->Edit1->setText(QStringLiteral("neuf"));
        cliquer(w->Button1);
        // Only the value changes on the existing line, so its lower-case key and spacing survive.
        // The missing Couleur is added at the end of its own section, before [Fin]. Texte in
        // [Autre], the lone LF after Taille=3 and the unterminated last line stay as they were.
        QCOMPARE(d.lire("Lumen_repose.ini"),
                 std::string("; r\xE9glages\r\n[Autre]\r\nTexte=autre\r\n\r\n[parametres]\r\ntexte = neuf\r\n"
                             "Taille=3\nCouleur=Rouge\r\n[Fin]\r\nx"));
    }

    void couleur_tapee_relue_telle_quelle()
    {
        Tdossier_temporaire d;
        const std::string chemin = d / "Lumen_repose.ini";
        {
            auto w = ouvrir(chemin);
            // Typed one letter short, so that the Return comes in mid-word; the last letter must
            // then still land at the end of the text.
            taper_couleur(*w, QStringLiteral("rouge orang"));
            QTest::keyClick(w->ComboBox1->lineEdit(), Qt::Key_Return);  // no new item, no completion
            taper(w->ComboBox1->lineEdit(), QStringLiteral("e"));
            QCOMPARE(w->ComboBox1->count(), 6);
            QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("rouge orange"));
            cliquer(w->Button1);
        }
        // Searching with both line ends makes the whole line match, not just a prefix of a longer
        // colour.
        QVERIFY(contenu(chemin).find("\r\nCouleur=rouge orange\r\n") != std::string::npos);
        Twinparam relu(chemin);
        QCOMPARE(relu.ComboBox1->currentText(), QStringLiteral("rouge orange"));
        QCOMPARE(relu.ComboBox1->currentIndex(), -1);
    }

    // The start of an item's name is no cue to complete it.
    void debut_d_un_item_non_complete()
    {
        Tdossier_temporaire d;
        auto w = ouvrir(d / "Lumen_repose.ini");
        // Gives the combo real keyboard focus, as for a user, so that any completion would have
        // its chance to act.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->ComboBox1->setFocus();
        taper_couleur(*w, QStringLiteral("Bl"));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Bl"));
        taper(w->ComboBox1->lineEdit(), QStringLiteral("eu"));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Bleu"));
        w->ComboBox1->lineEdit()->selectAll();
        // Qt's default completer for an editable combo ignores case, so a lone "r" would turn into
        // Rouge if it were active.
        taper(w->ComboBox1->lineEdit(), QStringLiteral("r"));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("r"));
    }

    void annuler_laisse_le_fichier_intact()
    {
        Tdossier_temporaire d;
        // Mixes LF, CR LF and CR, quotes, trailing blanks and a last line without an end, so that
        // even a rewrite with the same values would show.
        const std::string avant = "[Parametres]\nTexte = \"garde\"  \r\n; note\rCouleur=Noir";
        d.fichier("Lumen_repose.ini", avant);
        Tmessagerie_enregistreuse messages;
        auto w = ouvrir(d / "Lumen_repose.ini");
        QCOMPARE(w->Edit1->text(), QStringLiteral("garde"));
        w->Edit1->setText(QStringLiteral("change"));
        taper_couleur(*w, QStringLiteral("Blanc"));
        cliquer(w->Button2);
        QVERIFY(!w->isVisible());
        QCOMPARE(d.lire("Lumen_repose.ini"), avant);
        QVERIFY(messages.messages.empty());
    }

    void annuler_a_la_premiere_utilisation()
    {
        Tdossier_temporaire d;
        auto w = ouvrir(d / "Lumen_repose.ini");
        cliquer(w->Button2);
        QVERIFY(!w->isVisible());
        QVERIFY(!present(d / "Lumen_repose.ini"));
    }

    void ecriture_refusee()
    {
        Tdossier_temporaire d;
        d.fichier("plat", "rien");  // a regular file where a folder should be
        // A path that passes through a regular file cannot be created whatever the user's rights,
        // so the refusal also happens when the tests run as root.
        const std::string chemin = d / "plat/Lumen_repose.ini";
        Tmessagerie_enregistreuse messages;
        auto w = ouvrir(chemin);
        // Failing to read is silent and gives the defaults; the exact message list below shows
        // that opening added nothing to it.
        QCOMPARE(w->Edit1->text(), texte_par_defaut);
        cliquer(w->Button1);
        // One message: the first write failed and the second was not made.
        QCOMPARE(messages.messages, std::vector<std::string>{refus + chemin});
        QVERIFY(w->isVisible());
        QCOMPARE(d.lire("plat"), std::string("rien"));

        cliquer(w->Button1);  // the dialog still answers
        QCOMPARE(messages.messages.size(), std::size_t(2));
        QVERIFY(w->isVisible());
        cliquer(w->Button2);
        QVERIFY(!w->isVisible());
    }

    void ecriture_refusee_dans_la_boite_d_erreur()
    {
        Tdossier_temporaire d;
        d.fichier("plat");
        const std::string chemin = d / "plat/Lumen_repose.ini";
        Tmessagerie_boites boites;  // what the application installs
        // Installs the real message boxes in place of the current handler and keeps the old one
        // for later.
        Tmessagerie* precedente = definir_messagerie(&boites);
        auto w = ouvrir(chemin);

        QString texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        // Queued before the click because the error box is modal and blocks inside it; the timer
        // fires in the box's own event loop. It also has to come after ouvrir, which processes
        // events while waiting and would use it up too early.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box open, texte stays empty and the comparison below fails.
            if (!boite) return;
            texte = boite->text();
            icone = boite->icon();
            // Closing the box is what lets the blocked click on OK return.
            boite->buttons().first()->click();
        });
        cliquer(w->Button1);
        // Done before the checks: an early return from a failed one would leave the program
        // holding a pointer to the destroyed local boites.
        definir_messagerie(precedente);
        QCOMPARE(texte, QString::fromUtf8("Impossible d'écrire dans ") + QString::fromStdString(chemin));
        QCOMPARE(icone, QMessageBox::Critical);
        QVERIFY(w->isVisible());
    }

    // Windows: the profile functions, on the bare name, in the Windows
    // directory. Where the user may not write there, the refusal is shown
    // and the dialog stays open.
    void place_par_defaut_windows()
    {
#ifndef _WIN32
        QSKIP("the system's profile functions are Windows'; elsewhere the file is the dialog's own (below)");
#else
        const QString fichier = QDir(qEnvironmentVariable("SystemRoot")).filePath(QStringLiteral("Lumen_repose.ini"));
        // What the system held there before goes back after the test.
        std::optional<QByteArray> avant;
        if (QFile f(fichier); f.open(QIODevice::ReadOnly)) avant = f.readAll();
        QFile::remove(fichier);
        // Puts back the earlier content, or leaves no file if there was none.
        const auto remettre = [&] {
            QFile::remove(fichier);
            if (QFile f(fichier); avant && f.open(QIODevice::WriteOnly)) f.write(*avant);
        };
        Tmessagerie_enregistreuse messages;
        {
            auto w = ouvrir();
            QCOMPARE(w->chemin_ini(), std::string("Lumen_repose.ini"));
            QCOMPARE(w->Edit1->text(), texte_par_defaut);
            QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Rouge"));
            w->Edit1->setText(QString::fromUtf8("ici é"));
            cliquer(w->Button1);
            // Both outcomes are accepted, since the right to write in the Windows directory
            // depends on the account. A refusal must show exactly one message and keep the dialog
            // open.
            if (!messages.messages.empty()) {
                QCOMPARE(messages.messages, std::vector<std::string>{refus + "Lumen_repose.ini"});
                QVERIFY(w->isVisible());
                remettre();
                return;
            }
            QVERIFY(!w->isVisible());
        }
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ecrit = f.readAll();
        f.close();
        Twinparam relu;
        const QString texte_relu = relu.Edit1->text();
        // File and dialog have both been read by now, so restoring before the last two comparisons
        // keeps the system file right even if one fails.
        remettre();
        QCOMPARE(ecrit, QByteArray("[Parametres]\r\nTexte=ici \xE9\r\nCouleur=Rouge\r\n"));
        QCOMPARE(texte_relu, QString::fromUtf8("ici é"));
#endif
    }

    void place_par_defaut_xdg()
    {
#ifdef _WIN32
        QSKIP("Windows keeps the file in its own directory, through its profile functions (above)");
#endif
        Tdossier_temporaire d;
        // Missing, made at the first write; its name is UTF-8 on disk and
        // Windows-1252 in the program.
        const std::string dossier = d / "conf/Réglages";
        Tvariable xdg("XDG_CONFIG_HOME", dossier);
        // The same folder in two encodings: é is two UTF-8 bytes in the variable and the single
        // byte \xE9 in the path the program returns.
        QCOMPARE(chemin_lumen_repose_ini(), d / "conf/R\xE9glages/Lumen_repose.ini");
        {
            auto w = ouvrir();
            QCOMPARE(w->chemin_ini(), chemin_lumen_repose_ini());
            QCOMPARE(w->Edit1->text(), texte_par_defaut);
            w->Edit1->setText(QStringLiteral("ici"));
            cliquer(w->Button1);
            QVERIFY(!w->isVisible());
        }
        // Reads through the UTF-8 name, which shows that the missing folders were created under
        // that name and not under the Windows-1252 bytes.
        QCOMPARE(contenu(dossier + "/Lumen_repose.ini"), std::string("[Parametres]\r\nTexte=ici\r\nCouleur=Rouge\r\n"));
        Twinparam relu;
        QCOMPARE(relu.Edit1->text(), QStringLiteral("ici"));
    }

    void place_par_defaut_sans_xdg_data()
    {
        QTest::addColumn<bool>("vide");
        QTest::newRow("XDG_CONFIG_HOME absent") << false;
        QTest::newRow("XDG_CONFIG_HOME vide") << true;
    }

    void place_par_defaut_sans_xdg()
    {
#ifdef _WIN32
        QSKIP("Windows keeps the file in its own directory, through its profile functions");
#endif
        QFETCH(bool, vide);
        Tdossier_temporaire d;
        // Points the home folder at the temporary one, so the user's own settings are neither read
        // nor overwritten.
        Tvariable home("HOME", d.chemin());
        // An empty variable must act like a missing one: both rows expect the file in .config
        // under HOME.
        Tvariable xdg("XDG_CONFIG_HOME", vide ? std::optional<std::string>("") : std::nullopt);
        const std::string chemin = d / ".config/Lumen_repose.ini";
        auto w = ouvrir();
        QCOMPARE(w->chemin_ini(), chemin);
        cliquer(w->Button1);
        QVERIFY(!w->isVisible());
        QCOMPARE(contenu(chemin), std::string("[Parametres]\r\nTexte=Orvand je vais t'hypnotiser !\r\nCouleur=Rouge\r\n"));
    }

    void place_par_defaut_refusee()
    {
#ifdef _WIN32
        QSKIP("Windows keeps the file in its own directory, through its profile functions");
#endif
        Tdossier_temporaire d;
        d.fichier("plat", "rien");
        Tvariable xdg("XDG_CONFIG_HOME", d / "plat");
        Tmessagerie_enregistreuse messages;
        auto w = ouvrir();
        QCOMPARE(w->Edit1->text(), texte_par_defaut);
        cliquer(w->Button1);
        // The slash binds tighter than the plus, so the full path is built first and then appended
        // to the message.
        QCOMPARE(messages.messages, std::vector<std::string>{refus + d / "plat/Lumen_repose.ini"});
        QVERIFY(w->isVisible());
        QCOMPARE(d.lire("plat"), std::string("rien"));
    }

    void fermer_finit_la_boucle_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::newRow("OK") << "Button1";
        QTest::newRow("Annuler") << "Button2";
    }

    void fermer_finit_la_boucle()
    {
        QFETCH(QString, bouton);
        Tdossier_temporaire d;
        auto w = ouvrir(d / "Lumen_repose.ini");
        QApplication::setQuitOnLastWindowClosed(true);
        // Queued before the loop starts and run once it turns. The captured references stay valid
        // because exec returns within this same function.
        QTimer::singleShot(0, w.get(), [&] { w->findChild<QPushButton*>(bouton)->click(); });
        // Returns only because closing the last window quits the application; a dialog left open
        // would keep the test waiting here.
        const int code = QApplication::exec();  // the dialog is the program's only window
        // Reset before the checks, so that a failure does not leave the setting on for later
        // tests.
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(code, 0);
        QVERIFY(!w->isVisible());
        // Tells the two rows apart: OK must have created the file, Annuler must not.
        QCOMPARE(present(d / "Lumen_repose.ini"), bouton == "Button1");
    }
};

// Supplies main with an application object and runs the slots. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(Twinparametres_test)
#include "test_winparametres.moc"
