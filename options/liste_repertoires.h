#pragma once
// The rules of the root folder list that the panel edits: the questions it
// asks, when a folder is already listed, and which names it cannot store.
// Texts are Windows-1252.
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogue_repertoire.h"

std::string texte_confirmation_ajout(const std::string& chemin);
std::string texte_confirmation_suppression(const std::string& ligne);

// Listed already: the same folder as a line, by the system's rule for paths
// (letter case counts on Linux, not on Windows).
bool repertoire_present(const std::vector<std::string>& lignes, const std::string& chemin);

// Nothing when the chosen folder can be kept; else the message that refuses
// it. The root list and the settings keep one path a line, in Windows-1252.
std::optional<std::string> refus_enregistrement(const Trepertoire_choisi& choix);
