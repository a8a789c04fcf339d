#pragma once
// Small makers for the controls of the panels: each gives the control its
// object name (the settings find their controls by it), its design box, its
// caption, its hint and its look in one call. Captions and hints are UTF-8
// literals of the sources.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <initializer_list>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;
class Tgroupe_radio;
class Tliste_cochee;
class Tpanneau_bouton;

// The named colours the panel was drawn with.
inline const QColor couleur_marron{0x80, 0x00, 0x00};
inline const QColor couleur_fuchsia{0xFF, 0x00, 0xFF};
inline const QColor couleur_bleu{0x00, 0x00, 0xFF};
inline const QColor couleur_vert{0x00, 0x80, 0x00};
inline const QColor couleur_jaune{0xFF, 0xFF, 0x00};
inline const QColor couleur_rouge{0xFF, 0x00, 0x00};
inline const QColor couleur_blanc{0xFF, 0xFF, 0xFF};

// Text colour and font; an invalid colour and a size of 0 keep the parent's.
struct Tstyle {
    QColor couleur;
    double taille = 0;  // points
    bool gras = false;
    bool souligne = false;
};

// The size of the captions that would not fit their box at 8 points.
inline constexpr double taille_serree = 7.5;

inline const Tstyle style_gras{.couleur = QColor(), .gras = true};
inline const Tstyle style_serre{.couleur = QColor(), .taille = taille_serree};
inline const Tstyle style_dix_points{.couleur = QColor(), .taille = 10};

// Items of a radio group from UTF-8 literals.
QStringList textes(std::initializer_list<const char*> liste);

// The system's button face, the background of every panel.
QColor couleur_face_bouton();
void appliquer_style(QWidget* controle, const Tstyle& style);
void colorer_texte(QWidget* controle, const QColor& couleur);
void colorer_fond(QWidget* controle, const QColor& couleur);

// A panel of the show window or inside a panel: button face, raised edge.
QFrame* creer_panneau(QWidget* parent, const char* nom, const QRect& boite);
// A label sized to its caption.
QLabel* creer_etiquette(QWidget* parent, const char* nom, QPoint position, const char* legende, const Tstyle& style = {},
                        const char* indice = nullptr);
// A label whose caption may outgrow the room beside it: it grows up to
// largeur_max, past which the middle of the caption is elided.
QLabel* creer_etiquette_bornee(QWidget* parent, const char* nom, QPoint position, const char* legende, int largeur_max,
                               const Tstyle& style = {}, const char* indice = nullptr);
// A label sized to its caption again after a new caption. A right-aligned
// label keeps its right edge and grows leftwards, as the designer's labels do.
void ajuster_a_la_legende(QLabel* etiquette);
QPushButton* creer_bouton(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                          const Tstyle& style = {}, const char* indice = nullptr);
Tpanneau_bouton* creer_panneau_bouton(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                                      const Tstyle& style, const char* indice, int biseau = 1);
// A flat button; an image when no caption is given.
QToolButton* creer_bouton_plat(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                               const Tstyle& style, const char* indice,
                               QStyle::StandardPixmap image = QStyle::SP_CustomBase);
QLineEdit* creer_champ(QWidget* parent, const char* nom, const QRect& boite, const char* texte, bool bordure,
                       const Tstyle& style = {}, const char* indice = nullptr);
QCheckBox* creer_case(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                      const Tstyle& style = {}, const char* indice = nullptr, bool cochee = false);
Tgroupe_radio* creer_groupe_radio(QWidget* parent, const char* nom, const QRect& boite, const char* titre,
                                  const QStringList& items, int index, const Tstyle& style = {});
// A frame drawn around other controls; clicks go through it.
QFrame* creer_biseau(QWidget* parent, const char* nom, const QRect& boite);
// A list used as a work list, never shown.
QListWidget* creer_liste_invisible(QWidget* parent, const char* nom, QPoint position);
