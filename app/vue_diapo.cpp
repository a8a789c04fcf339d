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

// Turns each order of the show engine into changes on the window's widgets: captions and counters,
// the options panel, the cursor, the window colour and the picture. The methods are independent of
// one another and mostly act at once; what they share is the screen size, used to place things at
// its edges, and the panel height saved for one later call.
void Tdiapo::titre(const std::string& texte)
{
    legende(Label1, texte);
}

void Tdiapo::position(int32_t idx_passee, int32_t nb_img)
{
    legende(panneau->Label5, std::to_string(idx_passee));
    legende(panneau->Label13, std::to_string(nb_img) + " images");
}

void Tdiapo::etat_navigation(int32_t idx_passee, int32_t nb_img, int32_t nb_repertoires, bool plus_recentes)
{
    // Bold while newer entries exist: closing the panel will replay them.
    QFont police = panneau->Button_avance->font();
    // The button's font is copied, altered and set back, so that only its weight changes.
    police.setBold(plus_recentes);
    panneau->Button_avance->setFont(police);
    legende(panneau->Label21, std::to_string(nb_img) + " : " + std::to_string(idx_passee));
    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows, and
    // the next letter, e, is one. The later \xE9 is followed by p and needs no cut.
    panneau->CheckBox1->setText(qt_depuis_cp1252("voir la liste filtr\xE9" "e des " + std::to_string(nb_repertoires) +
                                                 " r\xE9pertoires (" + std::to_string(nb_img) + " images)"));
}

void Tdiapo::image_affichee(const std::string& repertoire, const std::string& nom)
{
    legende(panneau->Label_repertoire, repertoire);
    legende(panneau->Label_nom_img, nom);
}

void Tdiapo::position_en_sequence(int32_t indice)
{
    // Its change handler runs, as for a user's edit.
    panneau->Edit_indice_non_aleatoire->setText(QString::number(indice));
}

void Tdiapo::annee_mois(const std::string& annee_mois, const std::string& resume)
{
    Label_mois->hide();
    legende(Label_an, annee_mois);
    // Read after the new text is set, the width puts the label's right edge on the screen's: 200
    // wide on a screen of 1920 gives x = 1720.
    Label_an->move(largeur_ecran_ - Label_an->width(), Label_an->y());
    if (resume.empty()) {
        Label_options->hide();
        return;
    }
    legende(Label_options, resume);
    Label_options->move(largeur_ecran_ - Label_options->width(), Label_options->y());
    Label_options->show();
}

void Tdiapo::passee(int32_t position, const std::string& chemin)
{
    const QString texte = qt_depuis_cp1252(chemin);
    // With 3 rows, position 1 rewrites the second; position 3, or any beyond, appends a fourth.
    if (position < ListBox_passee->count())
        ListBox_passee->item(position)->setText(texte);
    else
        ListBox_passee->addItem(texte);
}

void Tdiapo::montrer_panneau(bool ouvert)
{
    panneau->Panel1->setVisible(ouvert);
}

void Tdiapo::panneau_hors_de_vue(bool hors_de_vue)
{
    QWidget* p1 = panneau->Panel1;
    if (hors_de_vue) {
        // Calls go in pairs: a second true before the false would save the off-screen height.
        // Moving the panel leaves its shown or hidden state alone.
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

void Tdiapo::image(const std::shared_ptr<const Timage_preparee>& image, const Tcadre& cadre)
{
    Image2->definir_image(image);
    Image2->setGeometry(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
}

void Tdiapo::peindre()
{
    // Unlike update(), this paints before it returns, without waiting for the event loop.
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
