/*
 * Reads and writes INI values through the system's profile functions, which take UTF-16 where the
 * callers use Windows-1252. Texts are widened on the way in and narrowed on the way out, and each
 * call names the file again, so nothing read is kept between calls. Written texts are first cut to
 * one line, and a refused write becomes an exception.
 */
#include "platform/profil_ini.h"

#include <vector>

#include "platform/cp1252.h"

#include <windows.h>

namespace {

// Every Windows-1252 character is one UTF-16 unit, and back.
std::wstring large(std::string_view texte)
{
    std::wstring w;
    w.reserve(texte.size());
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended: 0xE9 passes as
    // 233, not -23.
    for (const char c : texte) w += static_cast<wchar_t>(cp1252_vers_unicode(static_cast<unsigned char>(c)));
    return w;
}

std::string etroit(std::wstring_view texte)
{
    std::string s;
    s.reserve(texte.size());
    for (const wchar_t c : texte) {
        const auto octet = unicode_vers_cp1252(static_cast<char32_t>(c));
        // A character with no Windows-1252 byte comes back as a question mark.
        s += octet ? static_cast<char>(*octet) : '?';
    }
    return s;
}

std::string_view une_ligne(std::string_view t)
{
    // The length 3 makes the NUL one of the characters sought; when none is found, substr takes
    // npos and keeps the whole text.
    return t.substr(0, t.find_first_of(std::string_view("\r\n\0", 3)));
}

class Tprofil_windows : public Tprofil_ini {
public:
    explicit Tprofil_windows(std::string nom) : nom_(std::move(nom)), fichier_(large(nom_)) {}

    const std::string& chemin() const override { return nom_; }

    std::string lire_texte(std::string_view section, std::string_view cle, std::string_view defaut) const override
    {
        std::vector<wchar_t> tampon(taille_tampon_ini, L'\0');
        // n leaves out the ending NUL; a value too long for the buffer comes back cut, without an
        // error.
        const DWORD n = ::GetPrivateProfileStringW(large(section).c_str(), large(cle).c_str(), large(defaut).c_str(),
                                                   tampon.data(), static_cast<DWORD>(tampon.size()), fichier_.c_str());
        return etroit(std::wstring_view(tampon.data(), n));
    }

    void ecrire_texte(std::string_view section, std::string_view cle, std::string_view valeur) const override
    {
        if (::WritePrivateProfileStringW(large(une_ligne(section)).c_str(), large(une_ligne(cle)).c_str(),
                                         large(une_ligne(valeur)).c_str(), fichier_.c_str()))
            return;
        const DWORD erreur = ::GetLastError();
        // Should the system leave no code, a write fault is reported, so that the exception does
        // not carry 0.
        throw erreur_ecriture_ini(erreur ? static_cast<int>(erreur) : ERROR_WRITE_FAULT, nom_);
    }

private:
    // Declared before fichier_, which is built from it: members are initialised in this order.
    std::string nom_;
    std::wstring fichier_;
};

}  // namespace

std::unique_ptr<Tprofil_ini> profil_ini_du_systeme(std::string nom)
{
    return std::make_unique<Tprofil_windows>(std::move(nom));
}
