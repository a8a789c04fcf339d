// Every caption of the panels against its box, with the font the control
// really draws with, and no two shown controls on top of each other: in both
// layouts of Panel1, with the advanced, screen-saver and rename panels open.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <set>
#include <utility>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "options/hote_options.h"
#include "options/panneau_options.h"
#include "options/panneau_renommage.h"
#include "platform/temps.h"
#include "commun/hote_factice.h"

namespace {

// Controls the design lays over one another on purpose.
const std::set<std::pair<QString, QString>> superpositions_voulues = {
    // A frame drawn one pixel around the borderless list.
    {"Bevel1", "CheckListBox_rep"},
    // A frame around the date edits and their two labels.
    {"Bevel2", "Label29"},
    {"Bevel2", "Label30"},
    {"Bevel2", "Edit_annee_de"},
    {"Bevel2", "Edit_mois_de"},
    {"Bevel2", "Edit_annee_a"},
    {"Bevel2", "Edit_mois_a"},
    // The row of the full layout sets them one pixel over each other.
    {"Button_tout_le_rep", "Button_avec_sans_option"},
};

bool dans(const std::set<std::pair<QString, QString>>& paires, const QWidget* a, const QWidget* b)
{
    return paires.count({a->objectName(), b->objectName()}) || paires.count({b->objectName(), a->objectName()});
}

// Boxes the design lets run under a neighbour, where what they draw must not:
// the check box's box reaches 7 pixels under the button "l'éditer".
const std::set<std::pair<QString, QString>> boites_sous_voisin = {
    {"CheckBox_fic_exclusion", "SpeedButton1"},
};

// The room a control leaves its caption, and what the caption needs, both
// with the control's own font and its style's margins.
struct Tplace {
    QString legende;
    QSize besoin;
    QRect place;
};

std::optional<Tplace> place_de_la_legende(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    QStyleOptionButton bouton;
    bouton.initFrom(w);
    bouton.rect = w->rect();
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        bouton.text = c->text();
        return Tplace{c->text(), fm.size(Qt::TextShowMnemonic, c->text()),
                      w->style()->subElementRect(QStyle::SE_CheckBoxContents, &bouton, w)};
    }
    if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        bouton.text = r->text();
        return Tplace{r->text(), fm.size(Qt::TextShowMnemonic, r->text()),
                      w->style()->subElementRect(QStyle::SE_RadioButtonContents, &bouton, w)};
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        bouton.text = b->text();
        return Tplace{b->text(), fm.size(Qt::TextShowMnemonic, b->text()),
                      w->style()->subElementRect(QStyle::SE_PushButtonContents, &bouton, w)};
    }
    if (auto* t = qobject_cast<const QToolButton*>(w)) {
        if (t->text().isEmpty()) return std::nullopt;  // a picture only
        QStyleOptionToolButton outil;
        outil.initFrom(w);
        outil.rect = w->rect();
        const int cadre = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &outil, w);
        return Tplace{t->text(), fm.size(Qt::TextShowMnemonic, t->text()),
                      w->rect().adjusted(cadre, cadre, -cadre, -cadre)};
    }
    if (auto* g = qobject_cast<const Tgroupe_radio*>(w))
        return Tplace{g->title(), fm.size(Qt::TextSingleLine, g->title()), g->boite_titre()};
    if (auto* l = qobject_cast<const Tetiquette_bornee*>(w))
        return Tplace{l->legende_montree(), fm.size(Qt::TextSingleLine, l->legende_montree()), l->contentsRect()};
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QRect interieur = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap())
            return Tplace{l->text(), fm.boundingRect(interieur, Qt::TextWordWrap | l->alignment(), l->text()).size(),
                          interieur};
        return Tplace{l->text(), fm.size(Qt::TextSingleLine, l->text()), interieur};
    }
    return std::nullopt;
}

// What a control draws in its parent: a check box its mark and caption only,
// every other control its whole box.
QRect zone_dessinee(const QWidget* w)
{
    const auto p = place_de_la_legende(w);
    if (!qobject_cast<const QCheckBox*>(w) || !p) return w->geometry();
    return {w->pos(), QSize(p->place.left() + p->besoin.width(), w->height())};
}

// The controls a panel shows: not hidden, and not wholly out of the room
// inside its frame (the compact layout hides most of Panel1 by cutting it down).
QList<QWidget*> montres(const QWidget* panneau)
{
    QList<QWidget*> l;
    for (QWidget* w : panneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w->geometry().intersects(panneau->contentsRect())) l << w;
    return l;
}

QString taille(QSize t)
{
    return QStringLiteral("%1 x %2").arg(t.width()).arg(t.height());
}

QString decrire(const QWidget* w)
{
    const QRect r = w->geometry();
    const QFontInfo f(w->font());
    // The items of a radio group have no name of their own.
    const auto item = qobject_cast<const QRadioButton*>(w);
    return QStringLiteral("%1 (%2, %3, %4; %5 %6 px)")
        .arg(item ? QStringLiteral("item \"%1\"").arg(item->text()) : w->objectName(), QString::number(r.x()),
             QString::number(r.y()), taille(r.size()), f.family(), QString::number(f.pixelSize()));
}

// Every fault of one panel and the groups in it.
QStringList defauts(const QWidget* panneau)
{
    QStringList fautes;
    const QList<QWidget*> controles = montres(panneau);
    for (int i = 0; i < controles.size(); ++i) {
        const QWidget* w = controles[i];
        if (!panneau->rect().contains(w->geometry()))
            fautes << QStringLiteral("%1 is cut by the edge of %2").arg(decrire(w), panneau->objectName());
        if (const auto p = place_de_la_legende(w)) {
            if (p->besoin.width() > p->place.width() || p->besoin.height() > p->place.height() ||
                !w->rect().contains(p->place))
                fautes << QStringLiteral("%1: \"%2\" needs %3, has %4")
                              .arg(decrire(w), p->legende, taille(p->besoin), taille(p->place.size()));
        }
        for (int j = i + 1; j < controles.size(); ++j) {
            const QWidget* v = controles[j];
            const bool se_touchent = dans(boites_sous_voisin, w, v)
                                         ? zone_dessinee(w).intersects(zone_dessinee(v))
                                         : w->geometry().intersects(v->geometry());
            if (se_touchent && !dans(superpositions_voulues, w, v))
                fautes << QStringLiteral("%1 overlaps %2").arg(decrire(w), decrire(v));
        }
    }
    for (const Tgroupe_radio* g : panneau->findChildren<Tgroupe_radio*>(Qt::FindDirectChildrenOnly)) {
        if (g->isHidden()) continue;
        fautes << defauts(g);
        // The items stay under the title, inside the frame.
        for (const QWidget* item : g->findChildren<QRadioButton*>())
            if (item->geometry().intersects(g->boite_titre()) || !g->interieur().contains(item->geometry()))
                fautes << QStringLiteral("%1 in %2 leaves its frame or covers the title").arg(decrire(item),
                                                                                              g->objectName());
    }
    return fautes;
}

struct Tbanc {
    Tbanc()
    {
        fenetre.resize(1920, 1080);
        auto* ListBox_passee = new QListWidget(&fenetre);
        ListBox_passee->setGeometry(8, 144, 657, 225);
        ListBox_passee->hide();
        auto* ListBox_rep = new QListWidget(&fenetre);
        ListBox_rep->setGeometry(8, 376, 657, 249);
        ListBox_rep->hide();
        auto* Label_an = new QLabel(QStringLiteral("année"), &fenetre);
        Label_an->hide();
        p = std::make_unique<Tpanneau_options>(&fenetre, hote, ListBox_passee, ListBox_rep, Label_an);
        fenetre.show();
        p->Panel1->show();
    }
    // Every panel open, as the user opens them: the full layout, its
    // advanced button, the rename button of the advanced panel; and the date
    // mode that shows both rows of date edits.
    void tout_ouvrir()
    {
        p->RadioGroup_filtre_date->definir_item_index(3);
        p->afficher_grand_menu();
        p->Button_param_avancer->click();
        p->SpeedButton2->click();
    }
    QList<const QWidget*> panneaux() const
    {
        return {p->Panel1, p->Panel2, p->Panel3, p->Panel4, p->renommage->Panel_renommage};
    }
    QStringList defauts() const
    {
        QStringList l;
        for (const QWidget* panneau : panneaux()) l << ::defauts(panneau);
        // The panels themselves, side by side on the window.
        const QList<QWidget*> sur_fenetre = montres(&fenetre);
        for (int i = 0; i < sur_fenetre.size(); ++i)
            for (int j = i + 1; j < sur_fenetre.size(); ++j)
                if (sur_fenetre[i]->geometry().intersects(sur_fenetre[j]->geometry()))
                    l << QStringLiteral("%1 overlaps %2").arg(decrire(sur_fenetre[i]), decrire(sur_fenetre[j]));
        return l;
    }

    Thote_factice hote;
    QWidget fenetre;
    std::unique_ptr<Tpanneau_options> p;
};

// A caption the program writes at run time, as it writes it.
void ecrire(QLabel* l, const char* texte)
{
    l->setText(QString::fromUtf8(texte));
    ajuster_a_la_legende(l);
}

// The longest captions the show gives the panel in ordinary use.
void legendes_du_diaporama(Tpanneau_options& p)
{
    ecrire(p.Label11, "Lumenrepose 3.9");
    ecrire(p.Label21, "12345 : 300");
    ecrire(p.Label_etat, "inactif");
    ecrire(p.Label_delai, "3600 s");
    ecrire(p.Label13, "123456 images");
    ecrire(p.Label5, "300");
    ecrire(p.Label3, "paramètre ligne de commande = <s>");
    ecrire(p.Label_nom_img, "2014-10-12 avignon.jpg");
    ecrire(p.Label_repertoire, "/home/moi/Photos/2014/2014-10-12 avignon");
    ecrire(p.xnview_alternative_Label, "/usr/local/bin/un visualisateur d'images au nom bien long");
    ecrire(p.rep_album_A, "/home/utilisateur/Lumenrepose/A");
    ecrire(p.rep_album_B, "/home/utilisateur/Images/albums/les meilleures de l'année");
    ecrire(p.Label20, "/home/utilisateur/Images");
    p.CheckBox1->setText(QString::fromUtf8("voir la liste filtrée des 1234 répertoires (123456 images)"));
    p.afficher_noms_ignores(12345);
}

}  // namespace

class Tlegendes_panneau_test : public QObject {
    Q_OBJECT

private slots:
    void tout_tient_data()
    {
        QTest::addColumn<bool>("compacte");
        QTest::addColumn<bool>("legendes_du_diaporama");
        QTest::newRow("complete, legendes du dessin") << false << false;
        QTest::newRow("compacte, legendes du dessin") << true << false;
        QTest::newRow("complete, legendes du diaporama") << false << true;
        QTest::newRow("compacte, legendes du diaporama") << true << true;
    }

    void tout_tient()
    {
        QFETCH(bool, compacte);
        QFETCH(bool, legendes_du_diaporama);
        Tbanc b;
        b.tout_ouvrir();
        if (legendes_du_diaporama) ::legendes_du_diaporama(*b.p);
        // Panel3 and Panel2 stay open where the full layout put them.
        if (compacte) b.p->afficher_petit_menu();
        for (const QWidget* panneau : b.panneaux()) QVERIFY2(panneau->isVisible(), qPrintable(panneau->objectName()));
        QVERIFY(!b.p->Edit_annee_de->isHidden() && !b.p->Edit_mois_a->isHidden());
        QCOMPARE(b.p->Panel1->height(), compacte ? 39 : b.p->Label20->y() + b.p->Label20->height() + 8);
        const QStringList fautes = b.defauts();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }

    // The test sees a cut caption and an overlap: a longer caption in a
    // button, a label moved onto its neighbour.
    void les_defauts_se_voient()
    {
        Tbanc b;
        b.tout_ouvrir();
        b.p->Button_quit->setText(QStringLiteral(" quitter (Esc) et ne plus revenir"));
        b.p->Label8->move(b.p->aPanel_sauve_param_et_BD0_et_quitter->pos());
        const QStringList fautes = b.defauts();
        QCOMPARE(fautes.filter(QStringLiteral("Button_quit")).size(), 1);
        QCOMPARE(fautes.filter(QRegularExpression(QStringLiteral("^Label8 .* overlaps aPanel_sauve|"
                                                                 "^aPanel_sauve.* overlaps Label8")))
                     .size(),
                 1);
        QCOMPARE(fautes.size(), 2);
    }

    void le_repertoire_grandit_vers_la_gauche_data()
    {
        QTest::addColumn<QString>("repertoire");
        QTest::newRow("court") << QStringLiteral("/p");
        QTest::newRow("long") << QStringLiteral("/home/moi/Photos/2014/2014-10-12 avignon et les environs");
    }

    void le_repertoire_grandit_vers_la_gauche()
    {
        QFETCH(QString, repertoire);
        Tbanc b;
        QLabel* l = b.p->Label_repertoire;
        QCOMPARE(l->pos(), QPoint(844, 39));
        const int droite = l->geometry().right();
        l->setText(repertoire);
        ajuster_a_la_legende(l);
        QCOMPARE(l->geometry().right(), droite);
        QCOMPARE(l->width(), l->sizeHint().width());
        QCOMPARE(l->text(), repertoire);
        QCOMPARE(l->y(), 39);
        // Right of it, the date filter stays clear.
        QVERIFY(droite < b.p->RadioGroup_filtre_date->x());
    }

    // Left-aligned labels keep their left edge and grow up to their
    // neighbour; past it the middle of the caption gives way, not its text.
    void une_etiquette_grandit_jusqu_a_son_voisin_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("voisin");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<bool>("elidee");
        auto ligne = [](const char* nom, const char* voisin, const char* legende, bool elidee) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(nom).arg(elidee)))
                << QString(nom) << QString(voisin) << QString::fromUtf8(legende) << elidee;
        };
        ligne("rep_album_A", "RadioGroup_filtre_date", "/A", false);
        ligne("rep_album_A", "RadioGroup_filtre_date", "/home/utilisateur/Images/albums/A", true);
        ligne("rep_album_B", "CheckBox_rnd", "/home/moi/B", false);
        ligne("rep_album_B", "CheckBox_rnd", "/home/utilisateur/Images/albums/les meilleures de l'année", true);
        ligne("Label_nom_img", "RadioGroup_filtre_date", "a.jpg", false);
        ligne("Label_nom_img", "RadioGroup_filtre_date", "2014-10-12 avignon, le pont et les remparts.jpg", true);
        ligne("xnview_alternative_Label", "", "/usr/local/bin/un visualisateur d'images au nom bien long", true);
    }

    void une_etiquette_grandit_jusqu_a_son_voisin()
    {
        QFETCH(QString, nom);
        QFETCH(QString, voisin);
        QFETCH(QString, legende);
        QFETCH(bool, elidee);
        Tbanc b;
        b.tout_ouvrir();
        auto* l = b.fenetre.findChild<Tetiquette_bornee*>(nom);
        QVERIFY(l);
        const QPoint place = l->pos();
        l->setText(legende);
        ajuster_a_la_legende(l);
        QCOMPARE(l->pos(), place);
        QCOMPARE(l->text(), legende);
        QCOMPARE(l->legende_montree() != legende, elidee);
        if (!elidee) QCOMPARE(l->size(), l->sizeHint());
        const QWidget* v = voisin.isEmpty() ? nullptr : b.fenetre.findChild<QWidget*>(voisin);
        if (v) QVERIFY(l->geometry().right() < v->x());
        else QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
    }

    // Items share the group's height evenly, row after row, under the title.
    void items_repartis_data()
    {
        QTest::addColumn<QString>("groupe");
        for (const char* g :
             {"RadioGroup_filtre_date", "RadioGroup_titre_ecran", "RadioGroup_sous_rep_recursif", "RadioGroup_exclusion", "Rdg1"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }

    void items_repartis()
    {
        QFETCH(QString, groupe);
        Tbanc b;
        b.tout_ouvrir();
        const auto* g = b.fenetre.findChild<Tgroupe_radio*>(groupe);
        QVERIFY(g);
        const QList<QRadioButton*> items = g->findChildren<QRadioButton*>();
        const int n = static_cast<int>(items.size());
        const int titre = QFontMetrics(g->font()).height();
        const int rangee = (g->height() - titre - 5) / n;
        for (int i = 0; i < n; ++i)
            QCOMPARE(items[i]->geometry(),
                     QRect(8, titre + 1 + ((g->height() - titre - 5) % n) / 2 + i * rangee, g->width() - 10, rangee));
    }

    void noms_ignores_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("montre");
        QTest::addColumn<QString>("texte");
        QTest::newRow("aucun") << 0 << false << QString();
        QTest::newRow("un") << 1 << true << QString::fromUtf8("1 noms de fichiers non lisibles ignorés");
        QTest::newRow("beaucoup") << 1234567 << true << QString::fromUtf8("1234567 noms de fichiers non lisibles ignorés");
    }

    void noms_ignores()
    {
        QFETCH(int, nb);
        QFETCH(bool, montre);
        QFETCH(QString, texte);
        Tbanc b;
        b.tout_ouvrir();
        QLabel* l = b.p->Label_noms_ignores;
        QVERIFY(l);
        QCOMPARE(l->objectName(), QStringLiteral("Label_noms_ignores"));
        QCOMPARE(l->parentWidget(), b.p->Panel1);
        QVERIFY(l->isHidden());
        b.p->afficher_noms_ignores(nb);
        QCOMPARE(!l->isHidden(), montre);
        const QStringList fautes = b.defauts();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        if (montre) {
            QCOMPARE(l->text(), texte);
            QCOMPARE(l->palette().color(QPalette::WindowText), couleur_rouge);
            QCOMPARE(l->size(), l->sizeHint());
            // Under the list of root folders, in the full layout only.
            QVERIFY(l->y() > b.p->CheckListBox_rep->geometry().bottom());
            QVERIFY(b.p->Panel1->rect().contains(l->geometry()));
            b.p->afficher_petit_menu();
            QVERIFY(!b.p->Panel1->rect().intersects(l->geometry()));
        }
        // A later walk without such names takes the line away.
        b.p->afficher_noms_ignores(0);
        QVERIFY(l->isHidden());
    }

    // What the font resolved to, for whoever reads the log.
    void police()
    {
        Tbanc b;
        const QFontInfo f(b.p->Label8->font());
        qInfo("%s %d px (%g pt)", qPrintable(f.family()), f.pixelSize(), f.pointSizeF());
        QVERIFY(f.pixelSize() > 0);
    }
};

QTEST_MAIN(Tlegendes_panneau_test)
#include "test_legendes_panneau.moc"
