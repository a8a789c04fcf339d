/*
 * Connects each text, radio and check box row of the settings table to a handler that copies the
 * control's value into the settings when it changes. A control not found is passed over here
 * without an error.
 */
#include "options/liaison_reglages.h"

#include <QCheckBox>
#include <QLineEdit>

#include "options/controles.h"
#include "options/controles_reglages_qt.h"
#include "settings/reglages.h"

void lier_reglages(QWidget* racine, Treglages& reglages)
{
    for (const Tligne_reglage& ligne : table_reglages()) {
        const QString nom = QString::fromLatin1(ligne.controle.data(), static_cast<qsizetype>(ligne.controle.size()));
        // The row is copied because the handler outlives the loop. The settings are held by
        // reference and must outlive the controls.
        const auto prendre = [racine, &reglages, ligne] {
            prendre_valeur(ligne, Tcontroles_reglages_qt(racine), reglages);
        };
        switch (ligne.genre) {
        case Tgenre_reglage::texte:
            // The control is also the connection's context, so the handler goes with it.
            if (auto* e = racine->findChild<QLineEdit*>(nom)) QObject::connect(e, &QLineEdit::textChanged, e, prendre);
            break;
        case Tgenre_reglage::radio:
            if (auto* g = racine->findChild<Tgroupe_radio*>(nom)) QObject::connect(g, &Tgroupe_radio::clic, g, prendre);
            break;
        case Tgenre_reglage::booleen:
            if (auto* c = racine->findChild<QCheckBox*>(nom)) QObject::connect(c, &QCheckBox::toggled, c, prendre);
            break;
        case Tgenre_reglage::entier:
        case Tgenre_reglage::legende: break;
        }
    }
}
