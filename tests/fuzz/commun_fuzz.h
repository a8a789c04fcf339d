#pragma once
// What the fuzz targets share: the routines' message boxes kept quiet, a
// folder of their own for the targets that read files, and a check that
// stops the run with a report when a property fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/fichiers.h"
#include "platform/messagerie.h"

class Tmessagerie_muette : public Tmessagerie {
public:
    void informer(const std::string&) override {}
    bool confirmer(const std::string&) override { return false; }
};

// Called once per process: the messages go nowhere.
inline void taire_messages()
{
    static Tmessagerie_muette muette;
    definir_messagerie(&muette);
}

// A folder made once per process, under TMPDIR or /tmp, gone with the
// machine's temporary files (libFuzzer's run ends by exit, not by return).
inline const std::string& dossier_fuzz()
{
    static const std::string dossier = [] {
        const char* base = std::getenv("TMPDIR");
        std::string modele = std::string(base && *base ? base : "/tmp") + "/lumen-fuzz-XXXXXX";
        if (!::mkdtemp(modele.data())) std::abort();
        return modele;
    }();
    return dossier;
}

// A property that must hold: a failure is a finding, reported and kept by libFuzzer.
#define VERIFIER(condition)                                                                   \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "propriete fausse : %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

inline std::string_view octets(const uint8_t* donnees, std::size_t taille)
{
    return {reinterpret_cast<const char*>(donnees), taille};
}
