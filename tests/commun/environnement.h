#pragma once
// The environment variables a test sets for the program and puts back, in
// UTF-8 (the system's bytes on Linux; on Windows set in UTF-16, which the
// program reads).
#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#endif

inline void definir_variable(const char* nom, const std::string& valeur)
{
#ifdef _WIN32
    const std::filesystem::path n(std::u8string(nom, nom + std::char_traits<char>::length(nom)));
    const std::filesystem::path v(std::u8string(valeur.begin(), valeur.end()));
    // The C runtime's copy first: it sets the system's own from its bytes
    // in the ANSI code page, which the wide form then puts right.
    ::_putenv_s(nom, valeur.c_str());
    ::SetEnvironmentVariableW(n.c_str(), v.c_str());
#else
    ::setenv(nom, valeur.c_str(), 1);
#endif
}

inline void retirer_variable(const char* nom)
{
#ifdef _WIN32
    const std::filesystem::path n(std::u8string(nom, nom + std::char_traits<char>::length(nom)));
    ::_putenv_s(nom, "");
    ::SetEnvironmentVariableW(n.c_str(), nullptr);
#else
    ::unsetenv(nom);
#endif
}

// Sets a variable (or removes it, given nothing) for the life of the object.
class Tvariable_temporaire {
public:
    Tvariable_temporaire(const char* nom, const std::optional<std::string>& valeur) : nom_(nom)
    {
        if (const char* v = std::getenv(nom)) avant_ = v;
        if (valeur)
            definir_variable(nom, *valeur);
        else
            retirer_variable(nom);
    }
    ~Tvariable_temporaire()
    {
        if (avant_)
            definir_variable(nom_, *avant_);
        else
            retirer_variable(nom_);
    }
    Tvariable_temporaire(const Tvariable_temporaire&) = delete;
    Tvariable_temporaire& operator=(const Tvariable_temporaire&) = delete;

private:
    const char* nom_;
    std::optional<std::string> avant_;
};
