// The rules of the root folder list: its questions, the presence test and the
// names it cannot keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/dossier_temporaire.h"
#include "options/liste_repertoires.h"

using Tresultat = Trepertoire_choisi::Tresultat;

TEST(liste_repertoires, textes_des_questions)
{
    // The expected text is in single bytes, \xE9 standing for one accented letter. A hex escape
    // takes in all the hex digits that follow it, and the c of "cedente" is one, so the literal is
    // cut after \xE9; the two pieces still join into one string.
    EXPECT_EQ(texte_confirmation_ajout("/photos/2014"),
              "Rajouter le r\xE9pertoire suivant \xE0 la liste ?\n\n/photos/2014\n\n(attention, dans la fen\xEAtre "
              "pr\xE9" "cedente, il fallait double-cliquer pour valider le choix d'un nouveau r\xE9pertoire) \n\n");
    EXPECT_EQ(texte_confirmation_suppression("/photos/2014"), "Effacer de la liste le r\xE9pertoire : /photos/2014");
}

TEST(liste_repertoires, repertoire_present)
{
    // One line ends with a separator and the others do not, so the table can ask for a folder with
    // and without it and show that the two are different entries.
    const std::vector<std::string> lignes = {"/photos/Vacances", "/photos/\xE9t\xE9", "/mnt/disque/"};
    struct {
        const char* chemin;
        bool present;
    } const cas[] = {
        {"/photos/Vacances", true},
        {"/photos/\xE9t\xE9", true},
        {"/mnt/disque/", true},
        // Linux tells the letter cases apart, as its file systems do; Windows does not.
        {"/photos/vacances", casse_ignoree},
        {"/PHOTOS/VACANCES", casse_ignoree},
        {"/photos/\xC9T\xC9", casse_ignoree},
        // Whole lines: no prefix, no normalisation.
        {"/photos", false},
        {"/mnt/disque", false},
        {"/photos/Vacances/", false},
        {"", false},
    };
    for (const auto& c : cas) EXPECT_EQ(repertoire_present(lignes, c.chemin), c.present) << c.chemin;
    EXPECT_FALSE(repertoire_present({}, "/photos"));
}

TEST(liste_repertoires, noms_qui_ne_peuvent_etre_gardes)
{
    struct {
        const char* nom;
        Trepertoire_choisi choix;
        bool refuse;
    } const cas[] = {
        {"ordinaire", {Tresultat::choisi, "/photos/2014-10-12 avignon"}, false},
        {"accents", {Tresultat::choisi, "/photos/No\xEBl \xE0 la mer"}, false},
        {"hors du jeu", {Tresultat::non_representable, "/photos/??"}, true},
        {"saut de ligne", {Tresultat::choisi, "/photos/deux\nlignes"}, true},
        {"retour chariot", {Tresultat::choisi, "/photos/deux\rlignes"}, true},
    };
    const std::string debut = "Ce nom de r\xE9pertoire ne peut pas \xEAtre enregistr\xE9 : ";
    for (const auto& c : cas) {
        const auto refus = refus_enregistrement(c.choix);
        // A wrong verdict ends the whole test here, so the text below is compared only for a case
        // whose refusal was expected.
        ASSERT_EQ(refus.has_value(), c.refuse) << c.nom;
        if (refus) {
            EXPECT_EQ(refus->rfind(debut + c.choix.chemin + "\n\n", 0), 0u) << c.nom;
        }
    }
}
