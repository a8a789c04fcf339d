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
        repertoire.empty() ? QString() : QFile::decodeName(QByteArray::fromStdString(chemin_systeme(repertoire)));
    return QProcess::startDetached(qt_depuis_cp1252(programme), arguments_qt(arguments), dossier);
}

Tprocessus::Tprocessus() : processus_(std::make_unique<QProcess>()) {}

// Waited for to its end by its owner, so never torn down running.
Tprocessus::~Tprocessus() = default;

bool Tprocessus::lancer(const Tcommande& commande)
{
    // Its output goes where ours goes: an unread pipe would stop it once full.
    processus_->setProcessChannelMode(QProcess::ForwardedChannels);
    processus_->setStandardInputFile(QProcess::nullDevice());
    processus_->start(qt_depuis_cp1252(commande.programme), arguments_qt(commande.arguments));
    return processus_->waitForStarted();
}

bool Tprocessus::termine()
{
    if (processus_->state() == QProcess::NotRunning) return true;
    // A look without waiting: the caller's own rounds set the pace.
    return processus_->waitForFinished(0) || processus_->state() == QProcess::NotRunning;
}
