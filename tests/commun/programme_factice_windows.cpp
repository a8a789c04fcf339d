// The stand-in for an outside program on Windows, copied beside the test's
// files under the name the test gives it (visionneuse.exe, which Windows
// starts when asked for "visionneuse"): writes its arguments, as Windows
// handed them over (Windows-1252, each ended by a NUL), and its working
// folder into files named after itself; then, when a file "<name>.attendre"
// is beside it, waits for the file "fin" (20 s at most).
#include <string>

#include <windows.h>
#include <shellapi.h>

namespace {

std::string cp1252(const wchar_t* texte)
{
    const int n = ::WideCharToMultiByte(1252, 0, texte, -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
    ::WideCharToMultiByte(1252, 0, texte, -1, s.data(), n, nullptr, nullptr);
    s.resize(s.size() - 1);
    return s;
}

bool ecrire(const std::wstring& chemin, const std::string& contenu)
{
    HANDLE f = ::CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD ecrits = 0;
    const BOOL ok = ::WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    ::CloseHandle(f);
    return ok && ecrits == contenu.size();
}

bool existe(const std::wstring& chemin)
{
    return ::GetFileAttributesW(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

int main()
{
    wchar_t soi[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, soi, MAX_PATH);
    std::wstring base = soi;
    if (base.size() > 4 && _wcsicmp(base.c_str() + base.size() - 4, L".exe") == 0) base.resize(base.size() - 4);
    const std::wstring dossier = base.substr(0, base.find_last_of(L'\\') + 1);

    int n = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    std::string arguments;
    for (int i = 1; i < n; ++i) arguments += cp1252(argv[i]) + '\0';
    wchar_t courant[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, courant);
    std::wstring pwd = courant;
    // As the shell's pwd gives it: no final separator but at a drive's root.
    if (pwd.size() > 3 && pwd.back() == L'\\') pwd.pop_back();
    ecrire(base + L".pwd", cp1252(pwd.c_str()));
    // Written whole, then named, so that the test never reads half of it.
    if (ecrire(base + L".args.tmp", arguments))
        ::MoveFileExW((base + L".args.tmp").c_str(), (base + L".args").c_str(), MOVEFILE_REPLACE_EXISTING);
    if (existe(base + L".attendre"))
        for (int i = 0; i < 2000 && !existe(dossier + L"fin"); ++i) ::Sleep(10);
    return 0;
}
