/*
 * Builds a hidden panel that renames dated folders in batches, in two passes: a preview, then the
 * renaming itself. Choosing a folder runs the preview, which logs its lines in ListBox1 and leaves
 * its count in Label24; the rename button reads that count, asks for confirmation and runs the
 * pass again for real. Both passes go through the member renommer_rep_dates, which gives the free
 * function of the same name the folder, the mode and the century typed in Edit3. The folder dialog
 * and the program launcher are held as callable members, set before any control exists.
 */
#include "options/panneau_renommage.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "options/fabrique_controles.h"
#include "options/renommage_lot.h"
#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/messagerie.h"
#include "platform/programmes.h"
#include "platform/programmes_qt.h"
#include "platform/texte_qt.h"

Tpanneau_renommage::Tpanneau_renommage(QWidget* fenetre, QObject* parent) : QObject(parent)
{
    // Opens on the current folder, as the other folder choices do.
    choisir_repertoire = [fenetre]() -> std::optional<QString> {
        const QString choisi = QFileDialog::getExistingDirectory(fenetre);
        // Qt answers a cancelled dialog with an empty string; it becomes "no value", which
        // SpeedButton3Click tests before touching anything.
        if (choisi.isEmpty()) return std::nullopt;
        // Qt's dialogs answer with "/": the program's paths use the system's separator.
        return QDir::toNativeSeparators(choisi);
    };
    lancer = [](const std::string& programme, const std::vector<std::string>& arguments) {
        return lancer_detache(programme, arguments);
    };

    QFrame* p = Panel_renommage = creer_panneau(fenetre, "Panel_renommage", {376, 72, 577, 473});
    // SpeedButton2Click toggles on this flag, so its first call opens the panel.
    Panel_renommage->hide();
    Label22 = creer_etiquette(p, "Label22", {7, 5}, "renommage de lots de répertoires ", {.couleur = couleur_bleu});
    Label27 = creer_etiquette(p, "Label27", {224, 5}, "ex: /051231 avg ou /05-12-31 avg en /2005-15-21 avg");
    Label26 = creer_etiquette(p, "Label26", {243, 20}, "20050828 avg /2005 08 28 avg en /2005-05-28 avg");
    Button3 = creer_bouton(p, "Button3", {548, 7, 22, 21}, "X");
    SpeedButton3 = creer_bouton_plat(p, "SpeedButton3", {216, 41, 105, 22}, "Répertoire cible ", {}, nullptr);
    SpeedButton5 = creer_bouton_plat(p, "SpeedButton5", {328, 42, 129, 22}, "l'ouvrir dans l'explorateur", {}, nullptr);
    Edit2 = creer_champ(p, "Edit2", {8, 68, 561, 21}, "", true);
    Edit3 = creer_champ(p, "Edit3", {8, 95, 32, 21}, "20", true);
    Label23 = creer_etiquette(p, "Label23", {80, 98},
                              "nombre de fichiers 'aammjj ...' ou 'aa-mm-jj ...'  => '20aa-mm-jj ...'");
    // "---" means that no count is known. It differs from "0", so SpeedButton4Click goes on to its
    // question.
    Label24 = creer_etiquette(p, "Label24", {475, 94}, "---", {.couleur = QColor(), .taille = 12, .gras = true});
    ListBox1 = new QListWidget(p);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 124, 561, 305);
    SpeedButton4 = creer_bouton_plat(p, "SpeedButton4", {224, 436, 83, 22}, "renommer", {}, nullptr);

    // Connected last: the "20" put in Edit3 above does not run Edit3Change, and the labels that
    // handler rewrites already exist.
    relier_evenements();
}

void Tpanneau_renommage::relier_evenements()
{
    // Handlers that reach the file system or a dialog catch at their own edge.
    connect(Button3, &QPushButton::clicked, this, &Tpanneau_renommage::Button3Click);
    connect(SpeedButton3, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_renommage::SpeedButton3Click));
    connect(SpeedButton4, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_renommage::SpeedButton4Click));
    connect(SpeedButton5, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_renommage::SpeedButton5Click));
    connect(Edit3, &QLineEdit::textChanged, this, &Tpanneau_renommage::Edit3Change);
}

uint16_t Tpanneau_renommage::renommer_rep_dates(const QString& repertoire, bool mode_renommer)
{
    // The leading :: is needed, or the member would be looked up instead of the free function.
    // Edit3 is read at each pass, so a century changed after the preview applies to the renaming.
    const Tpasse_renommage passe =
        ::renommer_rep_dates(cp1252_depuis_qt(repertoire), mode_renommer, cp1252_depuis_qt(Edit3->text()));
    // A folder that could not be listed leaves the log as it was.
    if (passe.liste && mode_renommer) ListBox1->clear();
    // A preview only appends; clearing the log before it is left to SpeedButton3Click.
    for (const std::string& ligne : passe.lignes) ListBox1->addItem(qt_depuis_cp1252(ligne));
    return passe.compteur;
}

void Tpanneau_renommage::SpeedButton2Click()
{
    const bool ouvrir = Panel_renommage->isHidden();
    // Opening empties the log, but Edit2 and Label24 keep the last folder and count.
    if (ouvrir) ListBox1->clear();
    Panel_renommage->setVisible(ouvrir);
    if (ouvrir) Panel_renommage->raise();
}

void Tpanneau_renommage::Button3Click()
{
    Panel_renommage->hide();
}

void Tpanneau_renommage::SpeedButton3Click()
{
    const std::optional<QString> choisi = choisir_repertoire();
    if (!choisi) return;
    // The same folder again adds a second preview under the first.
    if (*choisi != Edit2->text()) ListBox1->clear();
    // Must follow the comparison above, which needs the previous folder.
    Edit2->setText(*choisi);
    Label24->setText(QString::number(renommer_rep_dates(*choisi, false)));
    ajuster_a_la_legende(Label24);
}

void Tpanneau_renommage::SpeedButton4Click()
{
    // The last count decides, whatever Edit2 holds now.
    if (Label24->text() == QStringLiteral("0")) {
        messagerie().informer("\n     Aucun fichier à renommer "_cp);
        return;
    }
    if (!messagerie().confirmer("\n     Renommer ?")) return;
    // The pass receives the folder, not the previewed lines, so it works on what the folder holds
    // now.
    const uint16_t renommes = renommer_rep_dates(Edit2->text(), true);
    messagerie().informer("\n     Renommage des " + std::to_string(renommes) + " fichiers effectués "_cp);
    // A preview of 12 leaves "12", and the renaming ends on "---", so the count just used up is
    // not taken for a current one.
    Label24->setText(QStringLiteral("---"));
    ajuster_a_la_legende(Label24);
}

void Tpanneau_renommage::SpeedButton5Click()
{
    // The file explorer's failures are not reported.
    const Tcommande c = commande_explorateur(cp1252_depuis_qt(Edit2->text()));
    (void)lancer(c.programme, c.arguments);
}

void Tpanneau_renommage::Edit3Change()
{
    // Typing 19 turns the ending into '19aa-mm-jj ...'. Only the labels follow: the count in
    // Label24 stays that of the last preview.
    const QString siecle = Edit3->text();
    Label23->setText(QStringLiteral("nombre de fichiers 'aammjj ...' ou 'aa-mm-jj ...'  => '") + siecle +
                     QStringLiteral("aa-mm-jj ...'"));
    Label27->setText(QStringLiteral("ex: /051231 avg ou /05-12-31 avg en /") + siecle + QStringLiteral("05-15-21 avg"));
    ajuster_a_la_legende(Label23);
    ajuster_a_la_legende(Label27);
}
