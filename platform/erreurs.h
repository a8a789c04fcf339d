#pragma once
// Errors that end the operation that raised them. Their text is Windows-1252,
// ready for the message box of the one error handler.
#include <stdexcept>
#include <string>

class erreur_lumen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not an integer ("'%s' n'est pas une valeur entière correcte").
class erreur_conversion : public erreur_lumen {
public:
    using erreur_lumen::erreur_lumen;
};

// An input/output failure carrying the system error number.
class erreur_es : public erreur_lumen {
public:
    erreur_es(int code, const std::string& texte) : erreur_lumen(texte), code_(code) {}
    explicit erreur_es(int code);  // "Erreur E/S %d"
    int code() const { return code_; }

private:
    int code_;
};
