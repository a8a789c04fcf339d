// What the show engine shows: the window's side of it.
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/diaporama.h"
#include "app/eveil_diapo.h"
#include "app/legendes.h"
#include "options/panneau_options.h"
#include "platform/texte_qt.h"
#include "show/vue_image.h"

void Tdiapo::ecrire(Tlegende_diapo quoi, const std::string& texte)
{
    switch (quoi) {
    case Tlegende_diapo::Label1: legende(Label1, texte); break;
    case Tlegende_diapo::Label5: legende(panneau->Label5, texte); break;
    case Tlegende_diapo::Label13: legende(panneau->Label13, texte); break;
    case Tlegende_diapo::Label21: legende(panneau->Label21, texte); break;
    case Tlegende_diapo::CheckBox1: panneau->CheckBox1->setText(qt_depuis_cp1252(texte)); break;
    case Tlegende_diapo::Label_repertoire: legende(panneau->Label_repertoire, texte); break;
    case Tlegende_diapo::Label_nom_img: legende(panneau->Label_nom_img, texte); break;
    // Its change handler runs, as for a user's edit.
    case Tlegende_diapo::Edit_indice_non_aleatoire:
        panneau->Edit_indice_non_aleatoire->setText(qt_depuis_cp1252(texte));
        break;
    }
}

void Tdiapo::ecrire_annee_mois(const std::string& annee_mois, const std::string& resume)
{
    Label_mois->hide();
    legende(Label_an, annee_mois);
    Label_an->move(largeur_ecran_ - Label_an->width(), Label_an->y());
    if (resume.empty()) {
        Label_options->hide();
        return;
    }
    legende(Label_options, resume);
    Label_options->move(largeur_ecran_ - Label_options->width(), Label_options->y());
    Label_options->show();
}

void Tdiapo::noter_passee(int32_t position, const std::string& chemin)
{
    const QString texte = qt_depuis_cp1252(chemin);
    if (position < ListBox_passee->count())
        ListBox_passee->item(position)->setText(texte);
    else
        ListBox_passee->addItem(texte);
}

void Tdiapo::avance_en_gras(bool gras)
{
    QFont police = panneau->Button_avance->font();
    police.setBold(gras);
    panneau->Button_avance->setFont(police);
}

bool Tdiapo::panneau_ouvert() const
{
    return panneau->Panel1->isVisible();
}

void Tdiapo::montrer_panneau()
{
    panneau->Panel1->show();
}

void Tdiapo::panneau_hors_de_vue(bool hors_de_vue)
{
    QWidget* p1 = panneau->Panel1;
    if (hors_de_vue) {
        haut_panneau_avant_rejeu_ = p1->y();
        p1->move(p1->x(), hauteur_ecran_);  // the window covers the screen
    } else {
        p1->move(p1->x(), haut_panneau_avant_rejeu_);
    }
}

void Tdiapo::cacher_message()
{
    Label6->hide();
}

void Tdiapo::curseur_visible(bool visible)
{
    if (visible)
        unsetCursor();  // the cursor in force when the window was made
    else
        setCursor(Qt::BlankCursor);
}

void Tdiapo::couleur(Tcouleur_fenetre c)
{
    couleur_fenetre(c == Tcouleur_fenetre::rouge ? QColor(Qt::red) : QColor(Qt::black));
}

void Tdiapo::definir_image(std::shared_ptr<const Timage_preparee> image)
{
    Image2->definir_image(std::move(image));
}

void Tdiapo::placer_image(const Tcadre& cadre)
{
    Image2->setGeometry(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
}

Tcadre Tdiapo::cadre_image() const
{
    const QRect g = Image2->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void Tdiapo::peindre()
{
    repaint();
}

void Tdiapo::image_montree(const std::string& chemin)
{
    if (eveil_) eveil_->image_montree();
    if (dependances_.montree) dependances_.montree(chemin);
}

void Tdiapo::tonalite(int32_t frequence, int32_t duree_ms, uint8_t volume)
{
    dependances_.tonalite(frequence, duree_ms, volume);
}
