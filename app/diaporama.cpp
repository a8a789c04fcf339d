#include "app/diaporama.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWindow>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/caches_ecrans.h"
#include "app/eveil_diapo.h"
#include "app/indices.h"
#include "app/legendes.h"
#include "app/mode_lancement.h"
#include "options/controles.h"
#include "options/liaison_reglages.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/ecran_de_veille.h"
#include "platform/fenetre_hote.h"
#include "platform/messagerie.h"
#include "platform/maintien_eveil_systeme.h"
#include "platform/temps_qt.h"
#include "platform/texte_qt.h"
#include "platform/touches.h"
#include "settings/fichiers_reglages.h"
#include "show/preparation_image.h"
#include "show/vue_image.h"
#include "util/tonalite.h"

namespace {

QLabel* etiquette(QWidget* parent, const char* nom, const QString& legende, int x, int y, const char* police,
                  int hauteur_px)
{
    auto* l = new QLabel(legende, parent);
    l->setObjectName(QString::fromLatin1(nom));
    QFont f(QString::fromLatin1(police));
    f.setPixelSize(hauteur_px);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::yellow);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QListWidget* liste(QWidget* parent, const char* nom, const QString& element, QRect boite)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->addItem(element);
    l->setGeometry(boite);
    return l;
}

// The world's defaults for what a test does not give.
Tdependances_diapo avec_defauts(Tdependances_diapo d)
{
    if (!d.position_souris) d.position_souris = [] { return QCursor::pos(); };
    if (!d.placer_souris) d.placer_souris = [](QPoint p) { QCursor::setPos(p); };
    if (!d.graine) d.graine = graine_horloge;
    if (!d.tonalite) d.tonalite = [](int32_t f, int32_t duree, uint8_t v) { jouer_tonalite(f, duree, v); };
    if (!d.terminer)
        d.terminer = [](int code) {
            // Nothing is left to tear down once the files are written.
            std::fflush(nullptr);
            std::_Exit(code);
        };
    if (!d.maintien_eveil)
        d.maintien_eveil = [] {
            return maintien_eveil_du_systeme(QStringLiteral("Lumenrepose"), QStringLiteral("diaporama en cours"));
        };
    return d;
}

QSize taille_ecran(const Tdependances_diapo& d)
{
    return d.ecran.isEmpty() ? taille_ecran_principal() : d.ecran;
}

}  // namespace

QSize taille_ecran_principal()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

uint64_t graine_horloge()
{
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

Tdiapo::Tdiapo(const std::string& caractere, Tdependances_diapo dependances, QWidget* parent)
    : QWidget(parent),
      largeur_ecran_(taille_ecran(dependances).width()),
      hauteur_ecran_(taille_ecran(dependances).height()),
      dependances_(avec_defauts(std::move(dependances))),
      temps_propre_(dependances_.temps ? nullptr : std::make_unique<Ttemps_qt>()),
      temps_(dependances_.temps ? *dependances_.temps : *temps_propre_),
      moteur(*this, temps_, preparer_image, dependances_.graine, largeur_ecran_, hauteur_ecran_,
             chemin_fichier_rep_crt(), std::move(dependances_.prechargeur)),
      caractere_(caractere)
{
    setObjectName(QStringLiteral("diapo"));
    setWindowTitle(QStringLiteral("diaporama"));
    setFocusPolicy(Qt::StrongFocus);
    creer_controles();
    lier_reglages(this, moteur.reglages);

    // Hints show after 200 ms and stay while the pointer is on the control.
    regler_pause_indices(200);
    setAutoFillBackground(true);
    couleur_fenetre(Qt::black);
    resize(largeur_ecran_, hauteur_ecran_);
    // The caption labels are anchored to the top right corner of the form as
    // designed (1733 wide): they keep their distance to its right edge.
    for (QLabel* l : {Label_an, Label_options, Label_mois}) l->move(l->x() + largeur_ecran_ - 1733, l->y());
    // Empty lists; the run mode shown on the advanced panel.
    moteur.index.vider();
    ListBox_rep->clear();
    ListBox_passee->clear();
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label3")))
        legende(l, "param\xE8tre ligne de commande = <" + caractere_ + ">");
    // Centred on the primary screen, borderless; every key is seen by the
    // window first (eventFilter).
    const QPoint origine = QGuiApplication::primaryScreen()->geometry().topLeft();
    move(origine.x() + (largeur_ecran_ - width()) / 2, origine.y() + (hauteur_ecran_ - height()) / 2);
    setWindowFlag(Qt::FramelessWindowHint);
    qApp->installEventFilter(this);
    // (The show begins with no key taken, drawing, its history empty.)
    // The screen saver as the system has it.
    const Tetat_ecran_de_veille veille = lire_ecran_de_veille();
    panneau->Label_etat->setText(veille.actif ? QStringLiteral("actif") : QStringLiteral("inactif"));
    panneau->Label_etat->adjustSize();
    panneau->Label_delai->setText(QString::number(veille.delai_secondes) + QStringLiteral(" s"));
    panneau->Label_delai->adjustSize();
    panneau->Edit1->setText(QString::number(veille.delai_secondes));
    // Nothing to save yet; the mouse watch starts from here.
    param_modifies = reinit_a_la_sortie = false;
    souris.nb_tops = 0;
    souris.t_prec = temps_.maintenant_ms();
    nb_entrees_vues = 0;
    // Everything but the black window is hidden, the cursor too.
    panneau->Panel1->hide();
    // (The panel frames CheckListBox_rep with Bevel1 and copies the four hints
    // of the number fields from their labels as it builds them.)
    ListBox_passee->hide();
    ListBox_rep->hide();
    curseur_visible(false);
    Label4->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &Tdiapo::Timer1Timer);
    Timer1->start();

    if (dependances_.hote) incruster(*dependances_.hote);
    const Tegards_ecrans egards = egards_ecrans(choisir_mode(caractere_), dependances_.hote.has_value());
    if (egards.couvrir_les_autres)
        caches_ecrans_ = std::make_unique<Tcaches_ecrans>(*this, [this](int touche) { FormKeyUp(touche); });
    if (egards.garder_eveille)
        eveil_ = std::make_unique<Teveil_diapo>(*this, *panneau->Panel1, dependances_.maintien_eveil());
}

Tdiapo::~Tdiapo()
{
    qApp->removeEventFilter(this);
}

void Tdiapo::creer_controles()
{
    Image2 = new Tvue_image(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(624, 8, 241, 129);
    Label1 = etiquette(this, "Label1", QStringLiteral("lecture Base de donn\u00e9es image"), 24, 8, "Script", 35);
    Label4 = etiquette(this, "Label4", QStringLiteral("Label4"), 23, 53, "Script", 24);
    Label6 = etiquette(this, "Label6", QStringLiteral("Label6"), 23, 117, "Arial", 24);
    Label_an = etiquette(this, "Label_an", QStringLiteral("ann\u00e9e"), 1546, 0, "Arial", 61);
    Label_options = etiquette(this, "Label_options", QStringLiteral("options"), 1645, 63, "Arial", 20);
    Label_mois = etiquette(this, "Label_mois", QStringLiteral("mois"), 1597, 113, "Arial", 53);
    for (QLabel* l : {Label_an, Label_options, Label_mois}) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ListBox_passee = liste(this, "ListBox_passee", QStringLiteral("images affich\u00e9es"), {8, 144, 657, 225});
    ListBox_rep = liste(this, "ListBox_rep", QStringLiteral("R\u00e9pertoires"), {8, 376, 657, 249});
    ListBox_rep_exclu = liste(this, "ListBox_rep_exclu", QStringLiteral("rep entier exclus"), {696, 64, 353, 121});
    ListBox_rep_nom_fic_exclu =
        liste(this, "ListBox_rep_nom_fic_exclu", QStringLiteral("rep + nf exclus"), {536, 192, 537, 209});
    ListBox_fic_rep_crt = liste(this, "ListBox_fic_rep_crt",
                                QStringLiteral("fichiers du rep courant \u00e0 afficher lin\u00e9airement"),
                                {208, 64, 241, 265});
    // Hidden lists: the program keeps their content itself.
    for (QListWidget* l : {ListBox_rep_exclu, ListBox_rep_nom_fic_exclu, ListBox_fic_rep_crt}) l->hide();
    panneau = std::make_unique<Tpanneau_options>(this, *this, ListBox_passee, ListBox_rep, Label_an);

    // The panel's buttons that stand for keys or end the run.
    // Each catches its own errors.
    connect(panneau->Panel_continuer, &Tpanneau_bouton::clic, this, &Tdiapo::Panel_continuer_clik);
    connect(panneau->Button_close_param, &QPushButton::clicked, this, &Tdiapo::Panel_continuer_clik);
    connect(panneau->Button_retour, &QPushButton::clicked, this, [this] { FormKeyUp(touche::gauche); });
    connect(panneau->Button_avance, &QPushButton::clicked, this, [this] { FormKeyUp(touche::droite); });
    connect(panneau->Button_quit, &QPushButton::clicked, this, &Tdiapo::Button_quitClick);
}

void Tdiapo::couleur_fenetre(const QColor& couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

void Tdiapo::FormActivate()
{
    if (deja_active_) return;
    deja_active_ = true;
    panneau->Label11->setText(panneau->Label11->text() + QStringLiteral(" 3.9"));
    panneau->Label11->adjustSize();
    ListBox_rep_exclu->clear();
    ListBox_rep_nom_fic_exclu->clear();
    panneau->fin_alerte_reinit();
    charger_fichier_prm(liste_prm, chemin_fichier_prm());
    panneau->CheckBox_grand_menu->setChecked(lire_booleen(liste_prm, "CheckBox_grand_menu.Checked", "false"));
    panneau->afficher_petit_menu();
    panneau->RadioGroup_filtre_dateClick();
    // (The hints of the two word fields are set as the panel builds them.)
}

void Tdiapo::demarrer()
{
    // Made visible, which activates it. A paint before the window server has
    // exposed the window is lost: the first picture (or the red of a damaged
    // one, which waits without handling events) would not be seen. A second
    // at most, for a server that never tells.
    if (incrustee())
        show();
    else
        showFullScreen();
    QElapsedTimer attente;
    attente.start();
    while (windowHandle() && !windowHandle()->isExposed() && attente.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Inside another program's window the keyboard stays that program's (the
    // framework's, the settings dialog around a preview).
    if (!incrustee()) {
        activateWindow();
        // Keys go to the window, not to the first field of the hidden panel.
        setFocus();
    }
    FormActivate();
    // The start-up, then the first run of the show, its first steps done
    // here and the rest from the event loop. The caption labels are emptied and put flush right (growing
    // leftwards) before that run: their design captions ("options", "mois")
    // are not for the screen.
    bool termine = false;
    en_demarrage_ = true;
    arret_parcours_ = false;
    a_l_abri([&] {
        sequence_demarrage();
        termine = true;
    });
    en_demarrage_ = false;
    if (!termine) return;
    const std::pair<QLabel*, int> legendes[] = {{Label_an, 0}, {Label_options, 30}, {Label_mois, 65}};
    for (auto [l, haut] : legendes) {
        l->setText(QString());
        l->adjustSize();
        l->move(largeur_ecran_ - l->width(), haut);
    }
    moteur.lancer();
    moteur.fin_de_creation();
    servir_moteur();
}

void Tdiapo::incruster(uint64_t hote)
{
    incruster_dans_la_fenetre(*this, hote);
    setGeometry(0, 0, largeur_ecran_, hauteur_ecran_);
    // That window may go before the show is asked to end (Windows' preview):
    // the show goes with it.
    surveiller_fenetre_hote(this, hote, [this] { fin_demandee(); });
}

void Tdiapo::fin_demandee()
{
    Tmessagerie* boites = definir_messagerie(nullptr);
    a_l_abri([&] { quitter(); });
    definir_messagerie(boites);
    // Reached where the save stopped the exit, or where terminer returns (tests).
    terminer(1);
}

void Tdiapo::terminer(int code)
{
    // Where the process goes on (tests), every run winds down.
    moteur.terminer();
    if (eveil_) eveil_->fin();
    dependances_.terminer(code);
}
