/*
 * Checks the index of images on disk: a text list of folders, a file of 88-byte records that point
 * into that list by number, and an empty marker file whose presence says that the two can be used.
 * enregistrer_index writes them and charger_index reads them back into a Tindex_images, replacing
 * what it held. On damage charger_index throws, empties the index and removes the marker, whereas
 * lire_index throws and leaves the marker. The other tests cover reading one path without loading
 * the index, failed writes, and files changed after the load.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "commun/dossier_temporaire.h"
#include "index/fichiers_index.h"
#include "platform/dossier_donnees.h"
#include "platform/erreurs.h"
#include "platform/fichiers.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Builds one record as the program lays it out: 4 bytes of folder number, 1 byte of name length,
// 80 bytes of name and 3 zero bytes, 88 in all. Tests use it to write index files by hand,
// including ones whose folder number is not in the list.
std::string enregistrement(int32_t numero_rep, const std::string& nom)
{
    std::string r(taille_enregistrement, '\0');
    encoder_enregistrement(numero_rep, nom, reinterpret_cast<unsigned char*>(r.data()));
    return r;
}

// The letters change at 40 and 80, so a name cut at the 80 bytes a record can hold has no "c"
// left, and a cut at another place shows.
const std::string nom_95 = std::string(40, 'a') + std::string(40, 'b') + std::string(15, 'c');

// 2500 images over 300 folders, the eighth one with a name of 95 characters.
Tindex_images index_de_2500()
{
    Tindex_images index;
    for (int k = 0; k < 2500; ++k) {
        // position gives the number of a folder and adds it when it is new. The first 300 images
        // create folders 0 to 299 in order, so image k is in folder k % 300.
        const int32_t p = index.repertoires.position("/photos/" + std::to_string(k % 300));
        index.toutes_img.ajouter(p, k == 7 ? nom_95 : "IMG_" + std::to_string(k) + ".JPG");
    }
    return index;
}

std::string fois(const std::string& octets, int n)
{
    std::string r;
    // Some callers ask for 60000 records, over 5 MB; reserving first avoids repeated growth.
    r.reserve(octets.size() * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) r += octets;
    return r;
}

// Bytes written over part of a file, which keeps its size and its identity:
// what another program editing it in place does.
void reecrire_sur_place(const std::string& chemin, std::size_t position, const std::string& octets)
{
    // Opening for both reading and writing keeps the content; output alone would empty the file.
    // Binary mode keeps the bytes and offsets exact on Windows.
    std::fstream f(chemin, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(position));
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace

TEST(enregistrer_index, enregistrements_de_88_octets_et_rechargement)
{
    Tdossier_temporaire d;
    const Tindex_images index = index_de_2500();
    enregistrer_index(index, d.chemin());

    EXPECT_TRUE(marqueur_existe(d.chemin()));
    // The marker carries no data: only its existence counts.
    EXPECT_EQ(fs::file_size(chemin_marqueur(d.chemin())), 0u);
    const std::string octets = d.lire(nom_fichier_index);
    // 2500 records of 88 bytes, with no header.
    ASSERT_EQ(octets.size(), 220000u);
    // The s suffix keeps the zero bytes of the literal. The length byte 09 is that of IMG_0.JPG,
    // and 71 zeros fill its field up to 80.
    EXPECT_EQ(octets.substr(0, 88), "\0\0\0\0\x09IMG_0.JPG"s + std::string(71, '\0') + "\0\0\0"s);
    // numero_rep little-endian: folder 258 is 02 01 00 00.
    EXPECT_EQ(octets.substr(258 * 88, 88), "\x02\x01\0\0\x0BIMG_258.JPG"s + std::string(69, '\0') + "\0\0\0"s);
    // The name of 95 characters is stored as its first 80, with 50 in hexadecimal as its length.
    EXPECT_EQ(octets.substr(7 * 88, 88), "\x07\0\0\0\x50"s + nom_95.substr(0, 80) + "\0\0\0"s);
    // Image 2499 is in folder 2499 % 300 = 99.
    EXPECT_EQ(octets.substr(2499 * 88, 88), enregistrement(99, "IMG_2499.JPG"));

    std::string liste;
    // The line order of the list is the folder number, so the records depend on it.
    for (int p = 0; p < 300; ++p) liste += "/photos/" + std::to_string(p) + "\r\n";
    EXPECT_EQ(d.lire(nom_liste_repertoires), liste);

    // Reloaded over an index that held something else.
    Tindex_images relu;
    // This folder takes number 0 and the image below uses it; both must be gone after the load, or
    // the reloaded numbers would be shifted.
    relu.repertoires.position("/ailleurs");
    relu.toutes_img.ajouter(0, "autre.jpg");
    charger_index(relu, d.chemin());
    ASSERT_EQ(relu.toutes_img.nb_img(), 2500);
    // The room reserved is larger than the count: 3000 places for 2500 images.
    EXPECT_EQ(relu.toutes_img.capacite(), 3000);
    EXPECT_EQ(relu.repertoires.items(), index.repertoires.items());
    for (int32_t k = 0; k < 2500; ++k) {
        ASSERT_EQ(relu.toutes_img.numero_rep(k), index.toutes_img.numero_rep(k)) << k;
        ASSERT_EQ(relu.toutes_img.nom_fic(k), index.toutes_img.nom_fic(k)) << k;
    }
    // The loop above has found this name equal to the one in the source index, so the name was
    // already cut to 80 when it was added, not only when it was saved.
    EXPECT_EQ(relu.toutes_img.nom_fic(7), nom_95.substr(0, 80));

    // The reloaded index stands on its own: the files may be replaced, and it
    // may still grow (folder lookups included).
    fs::remove(chemin_fichier_index(d.chemin()));
    d.fichier(std::string(nom_fichier_index), std::string(88, 'x'));
    EXPECT_EQ(relu.repertoires.position("/photos/12"), 12);
    // A new folder takes the next number, 300, after the 300 reloaded ones. This needs the lookup
    // by name to have been rebuilt from the list.
    EXPECT_EQ(relu.repertoires.position("/neuf"), 300);
    relu.toutes_img.ajouter(300, "neuve.jpg");
    ASSERT_EQ(relu.toutes_img.nb_img(), 2501);
    EXPECT_EQ(relu.toutes_img.nom_fic(2499), "IMG_2499.JPG");
    EXPECT_EQ(relu.toutes_img.numero_rep(2500), 300);
    EXPECT_EQ(relu.toutes_img.nom_fic(2500), "neuve.jpg");
    EXPECT_EQ(relu.toutes_img.capacite(), 3000);
}

TEST(charger_index, fichier_vide_et_derniere_ligne_sans_fin)
{
    Tdossier_temporaire d;
    ecrire_fichier(chemin_liste_repertoires(d.chemin()), "/a\r\n");
    // An empty file of records is a valid index of no images, not a damaged one.
    ecrire_fichier(chemin_fichier_index(d.chemin()), "");
    ecrire_fichier(chemin_marqueur(d.chemin()), "");
    Tindex_images index;
    charger_index(index, d.chemin());
    EXPECT_EQ(index.toutes_img.nb_img(), 0);
    EXPECT_EQ(index.toutes_img.capacite(), 0);

    // The last folder has no line end and must still count, since record 0 points to it as number
    // 1.
    ecrire_fichier(chemin_liste_repertoires(d.chemin()), "/a\r\n/b");
    ecrire_fichier(chemin_fichier_index(d.chemin()), enregistrement(1, "x.jpg") + enregistrement(0, "y.jpg"));
    // The same index is loaded a second time and must hold the new content alone.
    charger_index(index, d.chemin());
    EXPECT_EQ(index.repertoires.items(), (std::vector<std::string>{"/a", "/b"}));
    ASSERT_EQ(index.toutes_img.nb_img(), 2);
    EXPECT_EQ(index.chemin_image(0), joindre("/b", "x.jpg"));
    EXPECT_EQ(index.chemin_image(1), joindre("/a", "y.jpg"));
    EXPECT_TRUE(marqueur_existe(d.chemin()));
}

// The folder list is split as any list the program reads.
TEST(charger_index, liste_des_dossiers_coupee_comme_toute_liste)
{
    std::string mille;
    // One line end in three is a lone LF, which does not split a list: "/photos/0" and "/photos/1"
    // end up in one item with the LF between them.
    for (int p = 0; p < 1000; ++p) mille += "/photos/" + std::to_string(p) + (p % 3 == 0 ? "\n" : "\r\n");
    const std::string contenus[] = {
        "", "/a", "/a\r\n", "/a\n/b", "/a\r/b\r\n/c", "/a\r\r\n/b", "\n\n", "\r\n\r\n/a", "/a\n\r/b", "/No\xEBl\r\n/\xE9t\xE9", mille,
    };
    for (const std::string& contenu : contenus) {
        Tdossier_temporaire d;
        ecrire_fichier(chemin_liste_repertoires(d.chemin()), contenu);
        // With no records there is no folder number to check, so a list of any length loads and
        // the splitting alone is tested.
        ecrire_fichier(chemin_fichier_index(d.chemin()), "");
        Tindex_images index;
        charger_index(index, d.chemin());
        EXPECT_EQ(index.repertoires.items(), decouper_lignes(contenu, fin_de_ligne::liste)) << contenu;
    }
}

TEST(charger_index, fichiers_abimes_erreur_marqueur_supprime_index_vide)
{
    struct Cas {
        const char* quoi;
        // No value means that the list file is not written at all, which differs from an empty
        // list.
        std::optional<std::string> liste;
        std::string enregistrements;
        std::string message;
    };
    const std::string bon = enregistrement(0, "a.jpg");
    std::string longueur_81 = bon;
    // Byte 4 of a record is the name length; 81 is the first value past the 80 bytes of the field.
    longueur_81[4] = 81;
    // Records are counted from 0 in the messages. The first damaged one is told whatever its kind:
    // with a bad folder at 29990 and a bad length at 59991, the message is about 29990. The
    // truncated case has 88 + 40 bytes, which is not a whole number of records.
    const Cas cas[] = {
        {"tronqué", "/a\r\n/b\r\n", bon + bon.substr(0, 40), "Lecture au-del\xE0 de la fin du fichier"},
        {"nom trop long", "/a\r\n/b\r\n", bon + longueur_81,
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 1 a un nom de 81 caract\xE8res"},
        {"dossier négatif", "/a\r\n/b\r\n", enregistrement(-1, "a.jpg"),
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 0 d\xE9signe le r\xE9pertoire -1, la liste en compte 2"},
        {"dossier hors liste", "/a\r\n/b\r\n", bon + enregistrement(2, "b.jpg"),
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 1 d\xE9signe le r\xE9pertoire 2, la liste en compte 2"},
        {"liste vide", "", bon,
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 0 d\xE9signe le r\xE9pertoire 0, la liste en compte 0"},
        {"liste absente", std::nullopt, bon, "Erreur E/S " + std::to_string(ENOENT)},
        {"dossier au plus loin", "/a\r\n/b\r\n", enregistrement(std::numeric_limits<int32_t>::max(), "a.jpg"),
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 0 d\xE9signe le r\xE9pertoire 2147483647, la liste en compte 2"},
        // A large file is read in pieces, some at once: the damage is found
        // wherever it lies, and the first damaged record is the one told.
        {"dossier hors liste loin dans le fichier", "/a\r\n/b\r\n", fois(bon, 60000) + enregistrement(2, "b.jpg") + bon,
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 60000 d\xE9signe le r\xE9pertoire 2, la liste en compte 2"},
        {"deux enregistrements abîmés loin l'un de l'autre", "/a\r\n/b\r\n",
         fois(bon, 100) + longueur_81 + fois(bon, 60000) + enregistrement(9, "b.jpg"),
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 100 a un nom de 81 caract\xE8res"},
        {"dossier hors liste puis nom trop long loin après", "/a\r\n/b\r\n",
         fois(bon, 29990) + enregistrement(3, "b.jpg") + fois(bon, 30000) + longueur_81,
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 29990 d\xE9signe le r\xE9pertoire 3, la liste en compte 2"},
        {"dossier hors liste puis nom trop long", "/a\r\n/b\r\n", enregistrement(3, "b.jpg") + longueur_81,
         "Fichier toutes_img._nf endommag\xE9 : l'enregistrement 0 d\xE9signe le r\xE9pertoire 3, la liste en compte 2"},
    };
    for (const Cas& c : cas) {
        Tdossier_temporaire d;
        if (c.liste) ecrire_fichier(chemin_liste_repertoires(d.chemin()), *c.liste);
        ecrire_fichier(chemin_fichier_index(d.chemin()), c.enregistrements);
        creer_marqueur(d.chemin());
        // The index starts full, so that the checks after the error prove it was emptied and not
        // merely left unfilled.
        Tindex_images index = index_de_2500();
        try {
            charger_index(index, d.chemin());
            ADD_FAILURE() << c.quoi << ": pas d'erreur";
        } catch (const erreur_es& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.quoi;
        }
        EXPECT_FALSE(marqueur_existe(d.chemin())) << c.quoi;
        EXPECT_EQ(index.toutes_img.nb_img(), 0) << c.quoi;
        EXPECT_EQ(index.toutes_img.capacite(), 0) << c.quoi;
        EXPECT_EQ(index.repertoires.nb(), 0) << c.quoi;
    }
}

// Another program damages the stored index while the show runs: in place,
// the file keeping its identity, or by putting another file in its place.
// The index keeps what it read at the reload.
TEST(charger_index, fichier_abime_apres_le_chargement_sans_effet_sur_l_index)
{
    struct Cas {
        const char* quoi;
        std::function<void(const std::string& chemin)> abimer;
    };
    // Offsets are record * 88, plus 4 for the length byte or 5 for the name. The folder numbers
    // are little-endian: FF FF FF 7F is 2147483647 and four FF are -1. These literals hold no zero
    // byte, which would end the string early.
    const Cas cas[] = {
        {"tronqué à rien", [](const std::string& c) { fs::resize_file(c, 0); }},
        {"tronqué au milieu d'un enregistrement", [](const std::string& c) { fs::resize_file(c, 1000 * 88 + 40); }},
        {"dossier réécrit hors liste", [](const std::string& c) { reecrire_sur_place(c, 258 * 88, "\xFF\xFF\xFF\x7F"); }},
        {"dossier réécrit négatif", [](const std::string& c) { reecrire_sur_place(c, 2499 * 88, "\xFF\xFF\xFF\xFF"); }},
        {"longueur réécrite", [](const std::string& c) { reecrire_sur_place(c, 7 * 88 + 4, "\xFF"); }},
        {"nom réécrit", [](const std::string& c) { reecrire_sur_place(c, 5, std::string(80, 'z')); }},
        {"remplacé", [](const std::string& c) {
             // Removing first makes the next line create another file; writing over the old one
             // would keep its identity.
             fs::remove(c);
             std::ofstream(c, std::ios::binary) << std::string(88, 'x');
         }},
    };
    const Tindex_images index = index_de_2500();
    std::vector<std::string> chemins;
    // The expected paths are taken from the index in memory, before any file is touched.
    for (int32_t k = 0; k < index.toutes_img.nb_img(); ++k) chemins.push_back(index.chemin_image(k));
    for (const Cas& c : cas) {
        Tdossier_temporaire d;
        enregistrer_index(index, d.chemin());
        Tindex_images relu;
        charger_index(relu, d.chemin());
        // The damage comes after the load, so a later read from the file would show up in the
        // paths compared below.
        c.abimer(chemin_fichier_index(d.chemin()));

        ASSERT_EQ(relu.toutes_img.nb_img(), 2500) << c.quoi;
        for (int32_t k = 0; k < 2500; ++k) ASSERT_EQ(relu.chemin_image(k), chemins[static_cast<std::size_t>(k)]) << c.quoi << " " << k;
        EXPECT_EQ(relu.toutes_img.nom_fic(7), nom_95.substr(0, 80)) << c.quoi;
    }
}

TEST(enregistrer_index, sans_image_supprime_le_marqueur_et_laisse_les_anciens_fichiers)
{
    Tdossier_temporaire d;
    ecrire_fichier(chemin_liste_repertoires(d.chemin()), "/ancien\r\n");
    ecrire_fichier(chemin_fichier_index(d.chemin()), enregistrement(0, "vieux.jpg"));
    creer_marqueur(d.chemin());

    // An index without images writes neither file. The old ones stay on disk, but without the
    // marker nothing vouches for them.
    enregistrer_index(Tindex_images{}, d.chemin());
    EXPECT_FALSE(marqueur_existe(d.chemin()));
    EXPECT_EQ(d.lire(nom_liste_repertoires), "/ancien\r\n");
    EXPECT_EQ(d.lire(nom_fichier_index), enregistrement(0, "vieux.jpg"));
}

TEST(enregistrer_index, ecriture_impossible_erreur_sans_marqueur)
{
    Tdossier_temporaire d;
    const Tindex_images index = index_de_2500();
    try {
        enregistrer_index(index, d / "absent");
        ADD_FAILURE() << "pas d'erreur";
    } catch (const erreur_es& e) {
        EXPECT_EQ(e.code(), ENOENT);
    }

    // The folder list written, the records not: the marker must not stay to vouch for them.
    creer_marqueur(d.chemin());
    // A folder in the place of the records file makes its opening fail while the folder list can
    // still be written.
    fs::create_directory(chemin_fichier_index(d.chemin()));
    EXPECT_THROW(enregistrer_index(index, d.chemin()), erreur_es);
    EXPECT_FALSE(marqueur_existe(d.chemin()));
    EXPECT_FALSE(index_enregistre_present(d.chemin()));
}

// A folder named like the marker stopped every start with "Erreur E/S 21".
TEST(supprimer_marqueur, un_repertoire_a_sa_place_est_nomme)
{
    Tdossier_temporaire d;
    // The final "/" asks arbre for a folder instead of a file.
    d.arbre({std::string(nom_marqueur_reinit) + "/"});
    try {
        supprimer_marqueur(d.chemin());
        FAIL() << "pas d'erreur";
    } catch (const erreur_es& e) {
        EXPECT_EQ(std::string(e.what()), "Le marqueur " + chemin_marqueur(d.chemin()) +
                                             " est un r\xE9pertoire, pas un fichier : il faut l'effacer pour "
                                             "r\xE9initialiser");
    }
}

TEST(chemin_image_enregistree, un_enregistrement_sans_lire_tout_l_index)
{
    Tdossier_temporaire d;
    const Tindex_images index = index_de_2500();
    enregistrer_index(index, d.chemin());
    EXPECT_EQ(nb_img_enregistrees(d.chemin()), 2500);
    // The picks cover the first record, the cut name, an image of folder 1 in the second round of
    // folders (301 % 300) and the last record.
    for (int32_t k : {0, 7, 301, 2499}) EXPECT_EQ(chemin_image_enregistree(d.chemin(), k), index.chemin_image(k)) << k;
    // Past either end, or a folder the list does not hold: no path.
    EXPECT_EQ(chemin_image_enregistree(d.chemin(), 2500), "");
    EXPECT_EQ(chemin_image_enregistree(d.chemin(), -1), "");
    // The list on disk still holds folders 0 to 299, so 300 is the first number past its end.
    ecrire_fichier(chemin_fichier_index(d.chemin()), enregistrement(0, "a.jpg") + enregistrement(300, "b.jpg"));
    EXPECT_EQ(chemin_image_enregistree(d.chemin(), 0), joindre("/photos/0", "a.jpg"));
    EXPECT_EQ(chemin_image_enregistree(d.chemin(), 1), "");
}

TEST(lire_index, un_index_abime_leve_l_erreur_et_garde_le_marqueur)
{
    // A look ahead leaves the start-up to find the damage and act on it.
    Tdossier_temporaire d;
    ecrire_fichier(chemin_liste_repertoires(d.chemin()), "/a\r\n");
    // Folder 3 does not exist in a list of one folder, so both readers must refuse this record.
    ecrire_fichier(chemin_fichier_index(d.chemin()), enregistrement(3, "a.jpg"));
    creer_marqueur(d.chemin());
    Tindex_images index;
    EXPECT_THROW(lire_index(index, d.chemin()), erreur_es);
    EXPECT_TRUE(marqueur_existe(d.chemin()));
    // The same damage read by charger_index does remove the marker, which is the difference
    // between the two calls.
    EXPECT_THROW(charger_index(index, d.chemin()), erreur_es);
    EXPECT_FALSE(marqueur_existe(d.chemin()));
}
