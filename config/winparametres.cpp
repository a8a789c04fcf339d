#include "config/winparametres.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "config/ini.h"
#include "platform/application.h"
#include "platform/dossier_donnees.h"
#include "platform/fichiers.h"
#include "platform/texte_qt.h"

namespace {

constexpr std::string_view section = "Parametres";
constexpr std::string_view cle_texte = "Texte";
constexpr std::string_view cle_couleur = "Couleur";
constexpr std::string_view texte_par_defaut = "Orvand je vais t'hypnotiser !";
constexpr std::string_view couleur_par_defaut = "Rouge";

template <typename Tcontrole>
Tcontrole* controle(QWidget* parent, const char* nom, const QRect& boite)
{
    auto* c = new Tcontrole(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(boite);
    return c;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& legende, int gauche, int haut)
{
    auto* l = new QLabel(legende, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->move(gauche, haut);
    l->adjustSize();  // the designer's labels size themselves to their caption
    return l;
}

// An item of the list is selected as such; any other text is shown as typed.
void montrer_texte(QComboBox* combo, const QString& texte)
{
    combo->setCurrentIndex(combo->findText(texte));
    combo->setEditText(texte);
}

// The configuration folder may not exist yet on a fresh account. A folder
// that cannot be made is reported by the write that follows.
void creer_dossier_de(const std::string& chemin)
{
    const std::size_t fin = chemin.rfind(separateur);
    if (fin == std::string::npos || fin == 0) return;
    (void)creer_repertoires(chemin.substr(0, fin));  // the write that follows reports it
}

}  // namespace

std::string chemin_lumen_repose_ini()
{
    return joindre(dossier_configuration(), "Lumen_repose.ini");
}

std::unique_ptr<Tprofil_ini> ini_lumen_repose()
{
    if (auto systeme = profil_ini_du_systeme("Lumen_repose.ini")) return systeme;
    return std::make_unique<Tfichier_ini>(chemin_lumen_repose_ini());
}

Twinparam::Twinparam(QWidget* parent) : Twinparam(ini_lumen_repose(), parent) {}

Twinparam::Twinparam(std::string chemin_ini, QWidget* parent)
    : Twinparam(std::make_unique<Tfichier_ini>(std::move(chemin_ini)), parent)
{
}

Twinparam::Twinparam(std::unique_ptr<Tprofil_ini> ini, QWidget* parent) : QWidget(parent), ini_(std::move(ini))
{
    creer_controles();
    FormCreate(this);
}

void Twinparam::creer_controles()
{
    setObjectName(QStringLiteral("winparam"));
    setWindowTitle(QStringLiteral("Paramètres"));
    // Where that font is missing (wine without Windows' fonts), the system's
    // own dialog font rather than whatever family comes first.
    QFont police(QStringLiteral("MS Sans Serif"), 8);
    police.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    setFont(police);
    // The window's own palette is the button-face colour already.
    move(552, 265);
    resize(381, 155);

    GroupBox1 = controle<QGroupBox>(this, "GroupBox1", {8, 8, 225, 97});
    GroupBox1->setTitle(QStringLiteral("Options"));
    Label1 = etiquette(GroupBox1, "Label1", QStringLiteral("Texte :"), 16, 24);
    Edit1 = controle<QLineEdit>(GroupBox1, "Edit1", {80, 24, 121, 21});
    Label2 = etiquette(GroupBox1, "Label2", QStringLiteral("Couleur :"), 16, 64);
    ComboBox1 = controle<QComboBox>(GroupBox1, "ComboBox1", {80, 60, 121, 21});
    ComboBox1->setEditable(true);
    // Any typed text is kept exactly as typed: no completion, no new items.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("Blanc"), QStringLiteral("Bleu"), QStringLiteral("Jaune"),
                         QStringLiteral("Noir"), QStringLiteral("Rouge"), QStringLiteral("Vert")});
    montrer_texte(ComboBox1, QStringLiteral("Rouge"));

    Button1 = controle<QPushButton>(this, "Button1", {240, 16, 75, 25});
    Button1->setText(QStringLiteral("OK"));
    Button2 = controle<QPushButton>(this, "Button2", {240, 48, 75, 25});
    Button2->setText(QStringLiteral("Annuler"));
    // An error ends the click there: shown in the error box, the dialog stays open.
    connect(Button1, &QPushButton::clicked, this, [this] { a_l_abri([&] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { a_l_abri([&] { Button2Click(Button2); }); });
}

void Twinparam::FormCreate(QObject*)
{
    Edit1->setText(qt_depuis_cp1252(ini_->lire_texte(section, cle_texte, texte_par_defaut)));
    montrer_texte(ComboBox1, qt_depuis_cp1252(ini_->lire_texte(section, cle_couleur, couleur_par_defaut)));
}

void Twinparam::Button1Click(QObject*)
{
    // The system's profile functions keep their own folder.
    if (dynamic_cast<const Tfichier_ini*>(ini_.get())) creer_dossier_de(ini_->chemin());
    ini_->ecrire_texte(section, cle_texte, cp1252_depuis_qt(Edit1->text()));
    ini_->ecrire_texte(section, cle_couleur, cp1252_depuis_qt(ComboBox1->currentText()));
    close();
}

void Twinparam::Button2Click(QObject*)
{
    close();
}
