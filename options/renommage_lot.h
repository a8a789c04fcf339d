#pragma once
// The batch rename of dated folders: the direct subfolders of a folder whose
// names begin with a date written yymmdd, yy?mm?dd, yyyymmdd or yyyy?mm?dd
// (? any non-digit) take the form yyyy-mm-dd, the rest of the name kept.
// A count pass previews, a rename pass renames; both log two lines a folder.
// Names and paths are Windows-1252.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The new name of the folder nom, or nothing when it begins with none of the
// four forms. siecle goes in front of two-digit years as typed, whatever its
// length. The digits are not checked as a date.
std::optional<std::string> nouveau_nom_date(const std::string& nom, const std::string& siecle);

struct Trenommage {
    std::string ancien;
    std::string nouveau;
    friend bool operator==(const Trenommage&, const Trenommage&) = default;
};

// The candidates of repertoire in the order of its listing, read whole before
// anything is renamed, so that a folder renamed is never met again. Hidden
// entries, plain files and names outside the code page are left out. Nothing
// when the folder cannot be listed; an empty path names no folder.
std::optional<std::vector<Trenommage>> planifier_renommage(const std::string& repertoire, const std::string& siecle);

// What a pass leaves behind.
struct Tpasse_renommage {
    // False when the folder could not be listed: nothing was done.
    bool liste = false;
    // Counted candidates, or renames that succeeded; 16 bits, wrapping.
    uint16_t compteur = 0;
    std::vector<std::string> lignes;
};

// One candidate. Counting: the counter goes up and the two preview lines are
// added. Renaming: the folder is renamed unless something stands at its new
// name (a folder: the "problème avec" pair, else the "Erreur de" pair); the
// counter counts the successes.
void renommer_un_rep(const std::string& ancien, const std::string& nouveau, const std::string& repertoire,
                     bool mode_renommer, Tpasse_renommage& passe);

// A whole pass on the subfolders of repertoire (not their own subfolders).
Tpasse_renommage renommer_rep_dates(const std::string& repertoire, bool mode_renommer, const std::string& siecle);
