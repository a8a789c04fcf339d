#include "platform/programmes_qt.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/fichiers.h"
#include "platform/texte_qt.h"

#include <windows.h>
#include <shellapi.h>

namespace {

std::wstring large(const std::string& texte_cp1252)
{
    return qt_depuis_cp1252(texte_cp1252).toStdWString();
}

// A folder by its system name: the data folder's may not fit Windows-1252.
std::wstring dossier_large(const std::string& repertoire)
{
    return qt_depuis_chemin_systeme(chemin_systeme(repertoire)).toStdWString();
}

}  // namespace

bool lancer_detache(const std::string& programme, const std::vector<std::string>& arguments,
                    const std::string& repertoire)
{
    const std::optional<std::string> parametres = parametres_windows({programme, arguments});
    if (!parametres) return false;
    const std::wstring fichier = large(programme), params = large(*parametres);
    const std::wstring dossier = repertoire.empty() ? std::wstring() : dossier_large(repertoire);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // The program's own messages are the only ones: the shell shows none of its own.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = fichier.c_str();
    info.lpParameters = params.empty() ? nullptr : params.c_str();
    info.lpDirectory = dossier.empty() ? nullptr : dossier.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info) != FALSE;
}

struct Tprocessus::Tetat {
    HANDLE processus = nullptr;
    ~Tetat()
    {
        if (processus) ::CloseHandle(processus);
    }
};

Tprocessus::Tprocessus() : etat_(std::make_unique<Tetat>()) {}

// Waited for to its end by its owner, so never torn down running.
Tprocessus::~Tprocessus() = default;

bool Tprocessus::lancer(const Tcommande& commande)
{
    const std::optional<std::string> ligne = ligne_de_commande_windows(commande);
    if (!ligne) return false;
    // CreateProcessW may write into the line it is given.
    std::wstring ligne_large = large(*ligne);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION infos{};
    if (!::CreateProcessW(nullptr, ligne_large.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &demarrage,
                          &infos))
        return false;
    ::CloseHandle(infos.hThread);
    if (etat_->processus) ::CloseHandle(etat_->processus);
    etat_->processus = infos.hProcess;
    return true;
}

bool Tprocessus::termine()
{
    if (!etat_->processus) return true;
    // A look without waiting: the caller's own rounds set the pace.
    return ::WaitForSingleObject(etat_->processus, 0) != WAIT_TIMEOUT;
}
