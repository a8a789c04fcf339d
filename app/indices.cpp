#include "app/indices.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>
#include <climits>

namespace {

class Tstyle_indices : public QProxyStyle {
public:
    explicit Tstyle_indices(int pause_ms) : pause_ms_(pause_ms) {}
    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* controle,
                  QStyleHintReturn* retour) const override
    {
        if (indice == SH_ToolTip_WakeUpDelay) return pause_ms_;
        return QProxyStyle::styleHint(indice, option, controle, retour);
    }

private:
    int pause_ms_;
};

}  // namespace

void regler_pause_indices(int pause_ms)
{
    QApplication::setStyle(new Tstyle_indices(pause_ms));
}

bool montrer_indice_durable(QObject* objet, QEvent* evenement)
{
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle) return false;
    // A control whose hints are off keeps its text but never shows it.
    if (controle->property("indice_masque").toBool()) return true;
    if (controle->toolTip().isEmpty()) return false;
    auto* aide = static_cast<QHelpEvent*>(evenement);
    // Kept as long as the pointer is inside the control's rectangle.
    QToolTip::showText(aide->globalPos(), controle->toolTip(), controle, controle->rect(), INT_MAX);
    return true;
}
