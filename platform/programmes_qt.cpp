#include "platform/programmes_qt.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include "platform/fichiers.h"
#include "platform/texte_qt.h"

namespace {

QStringList arguments_qt(const std::vector<std::string>& arguments)
{
    QStringList args;
    for (const auto& a : arguments) args << qt_depuis_cp1252(a);
    return args;
}

}  // namespace

bool lancer_detache(const std::string& programme, const std::vector<std::string>& arguments,
                    const std::string& repertoire)
{
    // The folder by its system name: the data folder's may not fit Windows-1252.
    const QString dossier =
        repertoire.empty() ? QString() : qt_depuis_chemin_systeme(chemin_systeme(repertoire));
    return QProcess::startDetached(qt_depuis_cp1252(programme), arguments_qt(arguments), dossier);
}

struct Tprocessus::Tetat {
    QProcess processus;
};

Tprocessus::Tprocessus() : etat_(std::make_unique<Tetat>()) {}

// Waited for to its end by its owner, so never torn down running.
Tprocessus::~Tprocessus() = default;

bool Tprocessus::lancer(const Tcommande& commande)
{
    // Its output goes where ours goes: an unread pipe would stop it once full.
    QProcess& p = etat_->processus;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(qt_depuis_cp1252(commande.programme), arguments_qt(commande.arguments));
    return p.waitForStarted();
}

bool Tprocessus::termine()
{
    QProcess& p = etat_->processus;
    if (p.state() == QProcess::NotRunning) return true;
    // A look without waiting: the caller's own rounds set the pace.
    return p.waitForFinished(0) || p.state() == QProcess::NotRunning;
}
