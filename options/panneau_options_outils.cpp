// The panel's tools that reach outside programs: the image viewer and its
// choice, the help document, the exclusion file; and the test pictures.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/images_test.h"
#include "options/panneau_options.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/application.h"
#include "platform/messagerie.h"
#include "platform/programmes_qt.h"
#include "platform/temps.h"
#include "platform/texte_qt.h"
#include "platform/touches.h"
#include "util/champs.h"

namespace {

// The manual installed with the program, beside its bin folder, as the
// program names paths (the file functions make the system's form of it).
std::string manuel_installe()
{
    const QString chemin = QCoreApplication::applicationDirPath() + QString::fromUtf8("/" LUMEN_DOC_RELATIF "/Lumenrepose_Manuel.pdf");
    return cp1252_depuis_qt(QDir::toNativeSeparators(QDir::cleanPath(chemin)));
}

// The programs entry of the viewer's dialog: folders and executable files only
// (Linux names carry no ".exe" to filter on).
class Tfiltre_executables : public QSortFilterProxyModel {
public:
    explicit Tfiltre_executables(QFileDialog* dialogue) : QSortFilterProxyModel(dialogue), dialogue_(dialogue) {}

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override
    {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!fichiers || dialogue_->selectedNameFilter() != dialogue_->nameFilters().value(0)) return true;
        const QFileInfo info = fichiers->fileInfo(fichiers->index(ligne, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    QFileDialog* dialogue_;
};

std::string legende(const QLabel* l)
{
    return cp1252_depuis_qt(l->text());
}

}  // namespace

Tpanneau_options::~Tpanneau_options() = default;

void Tpanneau_options::Panel_ouvrir_rep_imgClick(QObject* appelant)
{
    ouvrir_visionneuse(appelant, {});
}

void Tpanneau_options::ouvrir_visionneuse(QObject* appelant, std::function<void()> apres)
{
    // One viewer at a time: another asked meanwhile is not started.
    if (visionneuse_) return;
    std::string cible = racine_systeme();
    if (appelant == Panel_ouvrir_rep_img) {
        cible = legende(Label_repertoire);
        if (CheckBox_xnview_rep_et_nom->isChecked()) cible = joindre(cible, nom_de(hote_.image_courante()));
    } else if (appelant == Panel_ouvrir_repA) {
        cible = legende(rep_album_A);
    } else if (appelant == Panel_ouvrir_repB) {
        cible = legende(rep_album_B);
    }
    Tforme_visionneuse forme = Tforme_visionneuse::normale;
    if (appelant == Button_tout_le_rep || hote_.derniere_touche() == touche::f3) {
        forme = Tforme_visionneuse::diaporama;
        cible = legende(Label_repertoire);
    }
    auto visionneuse = std::make_unique<Tprocessus>();
    // A viewer that does not start is not reported.
    if (!visionneuse->lancer(commande_visionneuse(legende(xnview_alternative_Label), cible, forme))) {
        fin_visionneuse(apres);
        return;
    }
    // The window goes on answering its keys, buttons and timer meanwhile:
    // its end is looked at from the event loop, at once and then every 200 ms.
    visionneuse_ = std::move(visionneuse);
    apres_visionneuse_ = std::move(apres);
    hote_.temps().planifier(hote_.temps().maintenant_ms(), [this, jeton = std::weak_ptr<int>(vivant_)] {
        if (!jeton.expired()) regarder_visionneuse();
    });
}

void Tpanneau_options::regarder_visionneuse()
{
    if (!visionneuse_) return;
    if (!visionneuse_->termine()) {
        hote_.temps().planifier(hote_.temps().maintenant_ms() + 200, [this, jeton = std::weak_ptr<int>(vivant_)] {
            if (!jeton.expired()) regarder_visionneuse();
        });
        return;
    }
    visionneuse_.reset();
    a_l_abri([&] { fin_visionneuse(std::exchange(apres_visionneuse_, {})); });
}

void Tpanneau_options::fin_visionneuse(const std::function<void()>& apres)
{
    // The viewer stood in for the show: its end is the program's.
    if (CheckBox_xnview_rep_et_nom->isChecked()) hote_.terminer(1);
    if (apres) apres();
}

void Tpanneau_options::Button_tout_le_repClick(QObject* appelant)
{
    const std::string repertoire = legende(Label_repertoire);
    // Then Space, once the viewer has ended.
    const auto apres = [this] {
        afficher_petit_menu();
        hote_.relacher_touche(touche::espace);
    };
    if (messagerie().confirmer("\n\n     Diaporama de ?\n\n" + repertoire + "\n\n"))
        ouvrir_visionneuse(appelant, apres);
    else
        apres();
}

void Tpanneau_options::SpeedButton_xnviewClick()
{
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(fenetre_);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        // Qt's own dialog: the only one that takes the programs filter.
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        auto* filtre = new Tfiltre_executables(OpenDialog1);
        OpenDialog1->setProxyModel(filtre);
        connect(OpenDialog1, &QFileDialog::filterSelected, filtre, &QSortFilterProxyModel::invalidate);
    }
    OpenDialog1->setWindowTitle(QString::fromUtf8("Choix du programme exécutable"));
    QStringList filtres;
    for (const std::string& f : filtres_choix_programme()) filtres << qt_depuis_cp1252(f);
    OpenDialog1->setNameFilters(filtres);
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) return;
    // Qt's dialogs answer with "/": the program's paths use the system's separator.
    const std::string chemin = cp1252_depuis_qt(QDir::toNativeSeparators(OpenDialog1->selectedFiles().first()));
    if (!messagerie().confirmer(chemin + "\r\r => Valider")) return;
    // The caption is what the viewer reads next, and what the next save stores.
    xnview_alternative_Label->setText(qt_depuis_cp1252(chemin));
    ajuster_a_la_legende(xnview_alternative_Label);
}

void Tpanneau_options::Button_aideClick()
{
    ouvrir_aide();
}

void Tpanneau_options::ouvrir_aide()
{
    // The data folder's copy first: a user's own manual overrides the installed one.
    std::string document = dans_donnees("Lumenrepose_Manuel.pdf");
    if (!fichier_existe(document)) {
        if (!fichier_existe(manuel_installe())) {
            messagerie().informer(document + " introuvable");
            return;
        }
        document = manuel_installe();
    }
    if (lancer_detache(commande_lecteur_pdf(document), dossier_donnees())) return;
    if (lancer_detache(commande_navigateur(document))) return;
    messagerie().informer("Firefox et Acrobat introuvables");
}

void Tpanneau_options::SpeedButton1Click()
{
    editer_fichier(dossier_donnees(), "Lumenrepose_exclusion.txt");
}

void Tpanneau_options::editer_fichier(const std::string& repertoire, const std::string& nom)
{
    const std::string fichier = joindre(repertoire, nom);
    // Something for the editor to open; a folder that refuses it leaves the editor to say so.
    (void)creer_fichier_vide_si_absent(fichier);
    // Not reported, as the editor's own launch never was.
    (void)lancer_detache(commande_editeur(fichier), repertoire);
}

void Tpanneau_options::Button1Click()
{
    ecrire_images_numerotees(dans_donnees("___nb(1-341)jpg"));
    messagerie().informer("G\xE9n\xE9ration des images termin\xE9" "e !");
}
