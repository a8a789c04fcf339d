/*
 * Reads and writes the settings' values directly in the widgets under one root, found by object
 * name on each call, so that no pointer to a control is kept from one call to the next. Texts
 * change between Windows-1252 and Qt's strings here. The radio groups and check boxes go straight
 * through trouver, while a text may live in an edit field or in a label.
 */
#include "options/controles_reglages_qt.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "options/controles.h"
#include "options/fabrique_controles.h"
#include "platform/erreurs.h"
#include "platform/texte_qt.h"

namespace {

QString nom_qt(std::string_view controle)
{
    // The view need not end in a zero, so its length goes along.
    return QString::fromLatin1(controle.data(), static_cast<qsizetype>(controle.size()));
}

}  // namespace

template <typename T>
T* Tcontroles_reglages_qt::trouver(std::string_view controle) const
{
    // Name and type must both match: a control of the right name but another class counts as
    // absent and raises.
    T* c = racine_->findChild<T*>(nom_qt(controle));
    // The table names every control; a missing one is a fault of the program.
    if (!c) throw erreur_lumen("Contr\xF4le absent : " + std::string(controle));
    return c;
}

std::string Tcontroles_reglages_qt::texte(std::string_view controle) const
{
    // Not finding a field is normal here, as the name may be a label's; only the second search
    // raises.
    if (auto* e = racine_->findChild<QLineEdit*>(nom_qt(controle))) return cp1252_depuis_qt(e->text());
    return cp1252_depuis_qt(trouver<QLabel>(controle)->text());
}

void Tcontroles_reglages_qt::definir_texte(std::string_view controle, const std::string& texte)
{
    const QString t = qt_depuis_cp1252(texte);
    if (auto* e = racine_->findChild<QLineEdit*>(nom_qt(controle))) {
        e->setText(t);  // fires the change handler only when the text differs
        return;
    }
    QLabel* l = trouver<QLabel>(controle);
    l->setText(t);
    // Setting the text alone would leave the label at its old size.
    ajuster_a_la_legende(l);
}

int Tcontroles_reglages_qt::index_radio(std::string_view controle) const
{
    return trouver<Tgroupe_radio>(controle)->item_index();
}

void Tcontroles_reglages_qt::definir_index_radio(std::string_view controle, int index)
{
    trouver<Tgroupe_radio>(controle)->definir_item_index(index);
}

bool Tcontroles_reglages_qt::coche(std::string_view controle) const
{
    return trouver<QCheckBox>(controle)->isChecked();
}

void Tcontroles_reglages_qt::definir_coche(std::string_view controle, bool coche)
{
    trouver<QCheckBox>(controle)->setChecked(coche);
}
