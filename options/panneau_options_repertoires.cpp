// The root folder list and the album folders: adding, removing, the album
// folders chosen, the album copies, and Panel1 dragged off the window.
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <vector>

#include "index/scan.h"
#include "options/album.h"
#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/liste_repertoires.h"
#include "options/panneau_flottant.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/dialogue_repertoire.h"
#include "platform/messagerie.h"
#include "platform/texte_qt.h"

namespace {

// A label that acts on a click: pressed and released on it with the left button.
class Tclic_etiquette : public QObject {
public:
    Tclic_etiquette(QLabel* etiquette, std::function<void()> action)
        : QObject(etiquette), etiquette_(etiquette), action_(std::move(action))
    {
        etiquette->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type genre = evenement->type();
        if (objet != etiquette_ || (genre != QEvent::MouseButtonPress && genre != QEvent::MouseButtonRelease))
            return false;
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() != Qt::LeftButton) return false;
        if (genre == QEvent::MouseButtonRelease && etiquette_->rect().contains(souris->position().toPoint())) action_();
        return true;
    }

private:
    QLabel* etiquette_;
    std::function<void()> action_;
};

// The folder chosen, when the program can keep it; the refusal is told.
std::optional<std::string> repertoire_a_garder(const Trepertoire_choisi& choix)
{
    if (choix.resultat == Trepertoire_choisi::Tresultat::annule) return std::nullopt;
    if (auto refus = refus_enregistrement(choix)) {
        messagerie().erreur(*refus);
        return std::nullopt;
    }
    return choix.chemin;
}

}  // namespace

void Tpanneau_options::relier_repertoires_et_albums()
{
    connect(Panel_ajout_rep, &Tpanneau_bouton::clic, this, a_l_abri_de(this, &Tpanneau_options::Panel_ajout_repClick));
    connect(Panel_sup_rep, &Tpanneau_bouton::clic, this, a_l_abri_de(this, &Tpanneau_options::Panel_sup_repClick));
    connect(SpeedButton_album_A, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::SpeedButton_album_AClick));
    connect(SpeedButton_album_B, &QToolButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::SpeedButton_album_BClick));
    connect(Button_album_a, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button_album_aClick));
    connect(Button_album_B, &QPushButton::clicked, this, a_l_abri_de(this, &Tpanneau_options::Button_album_BClick));
    // The label of the viewer's row copies to album A too.
    new Tclic_etiquette(Label12, a_l_abri_de(this, &Tpanneau_options::Button_album_aClick));
    flottaison_ = new Tpanneau_flottant(Panel1, fenetre_, this);
}

void Tpanneau_options::Panel_ajout_repClick()
{
    // A refused folder counts as a cancel; a folder that cannot be created raises and stops here.
    if (auto chemin = repertoire_a_garder(dialogue_repertoire().choisir_repertoire())) {
        if (messagerie().confirmer(texte_confirmation_ajout(*chemin))) {
            std::vector<std::string> lignes;
            for (int i = 0; i < CheckListBox_rep->count(); ++i) lignes.push_back(cp1252_depuis_qt(CheckListBox_rep->texte(i)));
            if (repertoire_present(lignes, *chemin)) messagerie().bip();
            else CheckListBox_rep->ajouter(qt_depuis_cp1252(*chemin), true);
        }
    }
    // Whatever came of it, the index is to be rebuilt: the red button says so.
    hote_.marquer_reinit_a_la_sortie();
    alerte_reinit();
}

void Tpanneau_options::Panel_sup_repClick()
{
    const QList<QListWidgetItem*> choisies = CheckListBox_rep->selectedItems();
    if (choisies.isEmpty()) return;
    QListWidgetItem* ligne = choisies.first();
    if (messagerie().confirmer(texte_confirmation_suppression(cp1252_depuis_qt(ligne->text())))) {
        delete ligne;
        hote_.marquer_reinit_a_la_sortie();
    }
    alerte_reinit();
}

void Tpanneau_options::choisir_album(QLabel* album)
{
    const auto chemin = repertoire_a_garder(dialogue_repertoire().choisir_repertoire());
    if (!chemin) return;
    album->setText(qt_depuis_cp1252(*chemin));
    ajuster_a_la_legende(album);
    hote_.marquer_param_modifies();
}

void Tpanneau_options::SpeedButton_album_AClick()
{
    choisir_album(rep_album_A);
}

void Tpanneau_options::SpeedButton_album_BClick()
{
    choisir_album(rep_album_B);
}

void Tpanneau_options::copier_vers_album(const QLabel* album, char lettre)
{
    const std::string image = hote_.image_courante();
    if (image.empty()) return;  // nothing shown yet
    const std::string cible = nom_copie_album(cp1252_depuis_qt(album->text()), image);
    hote_.centrer_souris();
    if (copier_fichier(image, cible)) messagerie().informer(texte_copie_effectuee(cible, lettre));
}

void Tpanneau_options::Button_album_aClick()
{
    copier_vers_album(rep_album_A, 'A');
}

void Tpanneau_options::Button_album_BClick()
{
    copier_vers_album(rep_album_B, 'B');
}

void Tpanneau_options::afficher_noms_ignores(int64_t nb)
{
    Label_noms_ignores->setText(qt_depuis_cp1252(texte_noms_ignores(nb)));
    ajuster_a_la_legende(Label_noms_ignores);
    Label_noms_ignores->setVisible(nb > 0);
}
