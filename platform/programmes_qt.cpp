#include "platform/programmes_qt.h"

#include <QProcess>
#include <QStringList>

#include "platform/texte_qt.h"

bool lancer_detache(const std::string& programme, const std::vector<std::string>& arguments,
                    const std::string& repertoire)
{
    QStringList args;
    for (const auto& a : arguments) args << qt_depuis_cp1252(a);
    return QProcess::startDetached(qt_depuis_cp1252(programme), args,
                                   repertoire.empty() ? QString() : qt_depuis_cp1252(repertoire));
}
