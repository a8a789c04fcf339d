/*
 * Builds the panels' controls, each a child of the given parent, which therefore owns and deletes
 * it. Most makers follow one path: construct, name and hint through nommer, apply the style, then
 * place. A style is put on by copying the control's palette or font, changing only what is asked
 * and setting it back, so that the rest goes on following the parent. Labels take their size from
 * their caption and font; the other visible controls take a fixed box.
 */
#include "options/fabrique_controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "options/controles.h"

namespace {

template <typename T>
T* nommer(T* controle, const char* nom, const char* indice)
{
    // The settings' lookup converts names from Latin-1 too; both sides must agree for a control to
    // be found.
    controle->setObjectName(QString::fromLatin1(nom));
    if (indice) controle->setToolTip(QString::fromUtf8(indice));
    return controle;
}

}  // namespace

QStringList textes(std::initializer_list<const char*> liste)
{
    QStringList l;
    for (const char* t : liste) l << QString::fromUtf8(t);
    return l;
}

QColor couleur_face_bouton()
{
    // Asked for anew on each call, but a panel already made keeps the colour it was given.
    return QApplication::palette().color(QPalette::Button);
}

void colorer_texte(QWidget* controle, const QColor& couleur)
{
    QPalette p = controle->palette();
    // Labels draw their caption with WindowText, push buttons with ButtonText and edit fields with
    // Text, so setting all three serves any of them. No colour group is named, so the disabled
    // state takes the colour too.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, couleur);
    controle->setPalette(p);
}

void colorer_fond(QWidget* controle, const QColor& couleur)
{
    QPalette p = controle->palette();
    // A child widget paints this colour only when its autoFillBackground is on. creer_panneau
    // turns it on; for other controls that is left to the caller.
    p.setColor(QPalette::Window, couleur);
    controle->setPalette(p);
}

void appliquer_style(QWidget* controle, const Tstyle& style)
{
    if (style.couleur.isValid()) colorer_texte(controle, style.couleur);
    // gras and souligne can only add: false does not remove a bold or an underline that comes from
    // the parent. With style_serre the colour is invalid and taille is 7.5, so the palette is
    // untouched and only the size changes.
    if (style.taille <= 0 && !style.gras && !style.souligne) return;
    QFont f = controle->font();
    if (style.taille > 0) f.setPointSizeF(style.taille);
    if (style.gras) f.setBold(true);
    if (style.souligne) f.setUnderline(true);
    controle->setFont(f);
}

QFrame* creer_panneau(QWidget* parent, const char* nom, const QRect& boite)
{
    auto* p = nommer(new QFrame(parent), nom, nullptr);
    // The show window is black with yellow captions: the panels take the
    // application's own colours back, on the button face.
    QPalette palette = QApplication::palette();
    // Every role set explicitly, or the window's would be inherited.
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing back the same colour is not idle: it marks the role as set in this palette,
            // and only marked roles resist inheritance.
            palette.setColor(groupe, r, palette.color(groupe, r));
        }
    palette.setColor(QPalette::Window, couleur_face_bouton());
    p->setPalette(palette);
    // Without this a child widget leaves its background unpainted and the window's black would
    // show through.
    p->setAutoFillBackground(true);
    // The boxes were laid out for MS Sans Serif 8 points. Arial's metrics
    // (Liberation Sans, made to match them, on Linux) at 8 points are the
    // nearest that every system has; its few captions a little too wide for
    // their box are drawn at taille_serree.
    QFont police = QApplication::font();
    // Tried in order; the application's own family comes last, for a system that has neither of
    // the others.
    police.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), police.family()});
    police.setPointSize(8);
    // The controls created inside inherit this font, so it has to be in place before their labels
    // measure themselves.
    p->setFont(police);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setGeometry(boite);
    return p;
}

namespace {

// Shared end of both label makers. The label arrives already built, with its maximum width set if
// it has one.
QLabel* preparer_etiquette(QLabel* l, const char* nom, QPoint position, const Tstyle& style, const char* indice)
{
    nommer(l, nom, indice);
    // Captions are shown as written: a "<s>" in a command line is no markup.
    l->setTextFormat(Qt::PlainText);
    appliquer_style(l, style);
    l->move(position);
    // Comes after the text format and the style, since both affect the measured size. The resize
    // respects the maximum width, so a bounded label stops at largeur_max however long its caption
    // is.
    l->adjustSize();
    return l;
}

}  // namespace

QLabel* creer_etiquette(QWidget* parent, const char* nom, QPoint position, const char* legende, const Tstyle& style,
                        const char* indice)
{
    return preparer_etiquette(new QLabel(QString::fromUtf8(legende), parent), nom, position, style, indice);
}

QLabel* creer_etiquette_bornee(QWidget* parent, const char* nom, QPoint position, const char* legende, int largeur_max,
                               const Tstyle& style, const char* indice)
{
    auto* l = new Tetiquette_bornee(QString::fromUtf8(legende), parent);
    l->setMaximumWidth(largeur_max);
    return preparer_etiquette(l, nom, position, style, indice);
}

void ajuster_a_la_legende(QLabel* etiquette)
{
    // The right edge has to be noted before the resize. A right-aligned label at x 100 and 50 wide
    // ends at 150; if the new caption needs 70, it moves to x 80 and still ends at 150. Other
    // alignments keep their left edge.
    const int droite = etiquette->x() + etiquette->width();
    etiquette->adjustSize();
    if (etiquette->alignment() & Qt::AlignRight) etiquette->move(droite - etiquette->width(), etiquette->y());
}

QPushButton* creer_bouton(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                          const Tstyle& style, const char* indice)
{
    auto* b = nommer(new QPushButton(QString::fromUtf8(legende), parent), nom, indice);
    appliquer_style(b, style);
    b->setGeometry(boite);
    return b;
}

Tpanneau_bouton* creer_panneau_bouton(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                                      const Tstyle& style, const char* indice, int biseau)
{
    auto* p = nommer(new Tpanneau_bouton(QString::fromUtf8(legende), parent), nom, indice);
    appliquer_style(p, style);
    p->setLineWidth(biseau);
    p->setGeometry(boite);
    return p;
}

QToolButton* creer_bouton_plat(QWidget* parent, const char* nom, const QRect& boite, const char* legende,
                               const Tstyle& style, const char* indice, QStyle::StandardPixmap image)
{
    auto* b = nommer(new QToolButton(parent), nom, indice);
    b->setAutoRaise(true);
    // The caption may be null, for a button that has only an image.
    if (legende) b->setText(QString::fromUtf8(legende));
    // SP_CustomBase, the default argument, stands for no image. By default a tool button shows its
    // icon alone and falls back on the text when it has none, so an image given together with a
    // caption hides the caption.
    if (image != QStyle::SP_CustomBase) b->setIcon(b->style()->standardIcon(image));
    appliquer_style(b, style);
    b->setGeometry(boite);
    return b;
}

QLineEdit* creer_champ(QWidget* parent, const char* nom, const QRect& boite, const char* texte, bool bordure,
                       const Tstyle& style, const char* indice)
{
    auto* e = nommer(new QLineEdit(QString::fromUtf8(texte), parent), nom, indice);
    e->setFrame(bordure);
    appliquer_style(e, style);
    e->setGeometry(boite);
    return e;
}

QCheckBox* creer_case(QWidget* parent, const char* nom, const QRect& boite, const char* legende, const Tstyle& style,
                      const char* indice, bool cochee)
{
    auto* c = nommer(new QCheckBox(QString::fromUtf8(legende), parent), nom, indice);
    // Set before the caller receives the pointer, so handlers connected later are not called for
    // this first state.
    c->setChecked(cochee);
    appliquer_style(c, style);
    c->setGeometry(boite);
    return c;
}

Tgroupe_radio* creer_groupe_radio(QWidget* parent, const char* nom, const QRect& boite, const char* titre,
                                  const QStringList& items, int index, const Tstyle& style)
{
    auto* g = nommer(new Tgroupe_radio(QString::fromUtf8(titre), items, parent), nom, nullptr);
    // Also done before anyone can connect to clic(), so choosing the first item triggers no
    // handler. An index out of range is brought back into it by the group.
    g->definir_item_index(index);
    appliquer_style(g, style);
    g->setGeometry(boite);
    return g;
}

QFrame* creer_biseau(QWidget* parent, const char* nom, const QRect& boite)
{
    auto* f = nommer(new QFrame(parent), nom, nullptr);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->setGeometry(boite);
    return f;
}

QListWidget* creer_liste_invisible(QWidget* parent, const char* nom, QPoint position)
{
    auto* l = nommer(new QListWidget(parent), nom, nullptr);
    l->move(position);
    // An explicit hide is needed: a child that was never hidden appears when its parent is first
    // shown.
    l->hide();
    return l;
}
