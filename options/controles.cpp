#include "options/controles.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <qdrawutil.h>
#include <algorithm>

Tgroupe_radio::Tgroupe_radio(const QString& titre, const QStringList& items, QWidget* parent)
    : QGroupBox(titre, parent), boutons_(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i) boutons_->addButton(new QRadioButton(items[i], this), i);
    // One place decides: a user's click and the program's choice both pass
    // through the button that becomes checked.
    connect(boutons_, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (!coche || id == index_) return;
        index_ = id;
        emit clic();
    });
    disposer_items();
}

int Tgroupe_radio::item_index() const
{
    return index_;
}

int Tgroupe_radio::nb_items() const
{
    return static_cast<int>(boutons_->buttons().size());
}

void Tgroupe_radio::definir_item_index(int index)
{
    index = std::clamp(index, -1, nb_items() - 1);
    if (index == index_) return;
    if (index >= 0) {
        boutons_->button(index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    boutons_->setExclusive(false);
    boutons_->button(index_)->setChecked(false);
    boutons_->setExclusive(true);
    index_ = -1;
    emit clic();
}

void Tgroupe_radio::resizeEvent(QResizeEvent* evenement)
{
    QGroupBox::resizeEvent(evenement);
    disposer_items();
}

void Tgroupe_radio::changeEvent(QEvent* evenement)
{
    QGroupBox::changeEvent(evenement);
    // The rows follow the height of the title's font.
    if (evenement->type() == QEvent::FontChange) disposer_items();
}

QRect Tgroupe_radio::boite_titre() const
{
    return {QPoint(8, 0), QFontMetrics(font()).size(Qt::TextSingleLine, title())};
}

QRect Tgroupe_radio::interieur() const
{
    // Inside the two-pixel etched frame, under its top line.
    const int haut = fontMetrics().height() / 2 + 2;
    return {2, haut, std::max(0, width() - 4), std::max(0, height() - haut - 2)};
}

void Tgroupe_radio::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QRect titre = boite_titre();
    // An etched frame whose top line runs through the middle of the title
    // (the styles' own group frames start under the title).
    qDrawShadeRect(&peintre, rect().adjusted(0, fontMetrics().height() / 2, 0, 0), palette(), true, 1, 0);
    // The title interrupts the line, on the panel's face.
    peintre.fillRect(titre, palette().window());
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(titre, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

// The items share the height under the title evenly, one per row, as the
// panel was drawn: the edits beside Rdg1 line up with its rows.
void Tgroupe_radio::disposer_items()
{
    const QList<QAbstractButton*> items = boutons_->buttons();
    if (items.isEmpty()) return;
    const int n = static_cast<int>(items.size());
    const int titre = fontMetrics().height();
    const int place = std::max(0, height() - titre - 5);
    const int rangee = place / n;
    const int marge = titre + 1 + (place % n) / 2;
    for (int i = 0; i < n; ++i) items[i]->setGeometry(8, marge + i * rangee, std::max(0, width() - 10), rangee);
}

Tetiquette_bornee::Tetiquette_bornee(const QString& legende, QWidget* parent) : QLabel(legende, parent)
{
    setTextFormat(Qt::PlainText);
}

QString Tetiquette_bornee::legende_montree() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void Tetiquette_bornee::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    peintre.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, legende_montree());
}

Tpanneau_bouton::Tpanneau_bouton(const QString& legende, QWidget* parent) : QLabel(legende, parent)
{
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void Tpanneau_bouton::mousePressEvent(QMouseEvent* evenement)
{
    // Taken, so that the release comes back here.
    if (evenement->button() == Qt::LeftButton) evenement->accept();
    else QLabel::mousePressEvent(evenement);
}

void Tpanneau_bouton::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A press dragged off the panel before release is no click.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        evenement->accept();
        emit clic();
        return;
    }
    QLabel::mouseReleaseEvent(evenement);
}

Tliste_cochee::Tliste_cochee(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void Tliste_cochee::ajouter(const QString& texte, bool coche)
{
    auto* ligne = new QListWidgetItem(texte, this);
    ligne->setFlags(ligne->flags() | Qt::ItemIsUserCheckable);
    ligne->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

bool Tliste_cochee::coche(int i) const
{
    const QListWidgetItem* ligne = item(i);
    return ligne && ligne->checkState() == Qt::Checked;
}

void Tliste_cochee::definir_coche(int i, bool coche)
{
    if (QListWidgetItem* ligne = item(i)) ligne->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

QString Tliste_cochee::texte(int i) const
{
    const QListWidgetItem* ligne = item(i);
    return ligne ? ligne->text() : QString();
}
