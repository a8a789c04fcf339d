#pragma once
// French message boxes, and the messagerie that routes routines' messages to them.
#include <string>

#include "platform/messagerie.h"

class QWidget;

// An information box with "OK"; texte is Windows-1252.
void boite_message(const std::string& texte, QWidget* parent = nullptr);
// An error box with "OK".
void boite_erreur(const std::string& texte, QWidget* parent = nullptr);
// A question box with "Oui" and "Non"; true only for "Oui".
bool boite_question(const std::string& texte, QWidget* parent = nullptr);

class Tmessagerie_boites : public Tmessagerie {
public:
    void informer(const std::string& texte) override { boite_message(texte); }
    bool confirmer(const std::string& texte) override { return boite_question(texte); }
    void erreur(const std::string& texte) override { boite_erreur(texte); }
    void bip() override;
};
