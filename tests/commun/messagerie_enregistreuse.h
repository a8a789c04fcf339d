#pragma once
// A messagerie that records what routines would have shown, installed for the
// lifetime of the object.
#include <functional>
#include <string>
#include <vector>

#include "platform/messagerie.h"

class Tmessagerie_enregistreuse : public Tmessagerie {
public:
    Tmessagerie_enregistreuse() { precedente_ = definir_messagerie(this); }
    ~Tmessagerie_enregistreuse() override { definir_messagerie(precedente_); }
    void informer(const std::string& texte) override
    {
        messages.push_back(texte);
        // What the box's own event loop would do while it is open.
        if (pendant_la_boite) pendant_la_boite();
    }
    bool confirmer(const std::string& texte) override
    {
        questions.push_back(texte);
        return reponse;
    }
    void bip() override { ++bips; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool reponse = false;
    int bips = 0;
    std::function<void()> pendant_la_boite;

private:
    Tmessagerie* precedente_ = nullptr;
};
