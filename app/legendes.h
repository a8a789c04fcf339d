#pragma once
// A label's caption, the label sized to it.
#include <QLabel>
#include <string>

#include "options/fabrique_controles.h"
#include "platform/texte_qt.h"

inline void legende(QLabel* l, const QString& texte)
{
    l->setText(texte);
    ajuster_a_la_legende(l);
}

inline void legende(QLabel* l, const std::string& texte_cp1252)
{
    legende(l, qt_depuis_cp1252(texte_cp1252));
}
