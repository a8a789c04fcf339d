#pragma once
// Message boxes asked for by routines that know nothing of windows. The window
// layer installs boxes; tests install a recorder.
#include <string>

class Tmessagerie {
public:
    virtual ~Tmessagerie() = default;
    // An information box with an OK button; texts are Windows-1252.
    virtual void informer(const std::string& texte) = 0;
    // A question box with Oui / Non; true only for Oui.
    virtual bool confirmer(const std::string& texte) = 0;
    // The text of an error that ended an operation.
    virtual void erreur(const std::string& texte) { informer(texte); }
    // The system beep: a refusal that needs no words.
    virtual void bip() {}
};

// The messagerie in force: the one installed, else one that writes to stderr
// and answers Non.
Tmessagerie& messagerie();
// Installs m (not owned); nullptr restores the default. Returns the previous one.
Tmessagerie* definir_messagerie(Tmessagerie* m);
