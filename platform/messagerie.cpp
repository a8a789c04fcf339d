/*
 * Keeps one process-wide pointer to the installed messagerie and, while it is null, falls back on
 * a console one that writes UTF-8 to stderr.
 */
#include "platform/messagerie.h"

#include <cstdio>

#include "platform/cp1252.h"

namespace {

class Tmessagerie_console : public Tmessagerie {
public:
    void informer(const std::string& texte) override
    {
        std::fprintf(stderr, "%s\n", cp1252_vers_utf8(texte).c_str());
    }
    bool confirmer(const std::string& texte) override
    {
        informer(texte);
        return false;
    }
};

Tmessagerie_console console;
Tmessagerie* courante = nullptr;

}  // namespace

Tmessagerie& messagerie()
{
    return courante ? *courante : console;
}

Tmessagerie* definir_messagerie(Tmessagerie* m)
{
    // Handed back so that a caller can install its own for a while, then restore this one; null
    // stands for the console.
    Tmessagerie* precedente = courante;
    courante = m;
    return precedente;
}
