#pragma once
// The kinds of control the panels are made of, beyond Qt's own: each tells of
// a change of its value, whether the user or the program made it.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

class QButtonGroup;

// A radio group: a titled box of exclusive items, with an item index. Drawn
// as the form designer drew it, the title on the frame's top line, so that
// the items have the whole height under the title.
class Tgroupe_radio : public QGroupBox {
    Q_OBJECT
public:
    Tgroupe_radio(const QString& titre, const QStringList& items, QWidget* parent = nullptr);
    // -1 when no item is chosen.
    int item_index() const;
    // Brought into -1 … last item; clic() is emitted when the index changes.
    void definir_item_index(int index);
    int nb_items() const;
    // Where the title is drawn, and the room inside the frame.
    QRect boite_titre() const;
    QRect interieur() const;

signals:
    void clic();

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void disposer_items();
    QButtonGroup* boutons_;
    int index_ = -1;
};

// A label sized to its caption up to the room beside it (its maximum
// width); past it the middle of the caption is elided, so that it never runs
// over its neighbour. Its text stays the whole caption: the settings read it.
class Tetiquette_bornee : public QLabel {
    Q_OBJECT
public:
    explicit Tetiquette_bornee(const QString& legende, QWidget* parent = nullptr);
    // What is drawn: the caption, elided when it is wider than the label.
    QString legende_montree() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// A panel used as a button: a framed caption that reacts to a click.
class Tpanneau_bouton : public QLabel {
    Q_OBJECT
public:
    explicit Tpanneau_bouton(const QString& legende, QWidget* parent = nullptr);

signals:
    void clic();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};

// A list with a check mark on every line.
class Tliste_cochee : public QListWidget {
    Q_OBJECT
public:
    explicit Tliste_cochee(QWidget* parent = nullptr);
    void ajouter(const QString& texte, bool coche);
    bool coche(int i) const;
    void definir_coche(int i, bool coche);
    QString texte(int i) const;
};
