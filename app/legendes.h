#pragma once
// A label's caption, the label sized to it.
#include <QLabel>
#include <string>

#include "platform/texte_qt.h"

inline void legende(QLabel* l, const QString& texte)
{
    l->setText(texte);
    l->adjustSize();
}

inline void legende(QLabel* l, const std::string& texte_cp1252)
{
    legende(l, qt_depuis_cp1252(texte_cp1252));
}
