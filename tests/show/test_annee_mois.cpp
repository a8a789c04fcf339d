#include "show/annee_mois.h"

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>

#include <ctime>
#include <string>
#include <vector>

#include "platform/dossier_donnees.h"
#include "commun/dossier_temporaire.h"
#include "util/champs.h"

namespace {

const std::string date_du_fichier = "1998-01";

// Paths are written with "/" and turned into the platform's own.
std::string natif(std::string chemin)
{
    remplacer_car('/', separateur, chemin);
    return chemin;
}

struct Tcas {
    const char* nom;
    const char* img_crt;
    bool titre_vide;
    std::string attendu;
};

const std::vector<Tcas> cas_annee_mois = {
    {"six_chiffres", "/photos/070815 plage/img.jpg", false, "2007-08"},
    // 1999-12 holds no "20": the rule's answer is dropped.
    {"siecle_19_vers_date_fichier", "/photos/991231/img.jpg", false, date_du_fichier},
    {"siecle_19_vers_serie_14_du_chemin", "/photos/20070815123456/991231/img.jpg", false, "2007-08"},
    {"yy_mm_dd", "/photos/vacances 07-08-15/img.jpg", false, "2007-08"},
    {"huit_chiffres", "/photos/20070815/img.jpg", false, "2007-08"},
    {"yyyy_mm_dd_lu_par_yy_mm_dd", "/photos/2007_08_15/img.jpg", false, "2007-08"},
    // Read from the 07, not the 1907: the yy mm dd rule comes first.
    {"yy_mm_dd_avant_yyyy_mm_dd", "/photos/1907_08_15/img.jpg", false, "2007-08"},
    {"yyyy_mm_dd", "/photos/2007-08-150/img.jpg", false, "2007-08"},
    {"six_chiffres_avant_huit", "/photos/070815 20091231/img.jpg", false, "2007-08"},
    {"champs", "/photos/2007-08 mariage/img.jpg", false, "2007-08"},
    // The fields rule reads the start: "mari-08" loses its letters, no "20" is left.
    {"champs_date_en_fin", "/photos/mariage 2007-08/img.jpg", false, date_du_fichier},
    // 0xEB is above the letters' codes and survives: "\xEB-".
    {"lettres_seules", "/photos/No\xEBl/img.jpg", false, date_du_fichier},
    {"titre_vide", "/photos/070815 plage/img.jpg", true, date_du_fichier},
    {"racine", "/img.jpg", false, date_du_fichier},
    {"seul_le_dernier_dossier", "/photos/070815 plage/sous/img.jpg", false, date_du_fichier},
    {"serie_14_dans_le_nom_du_fichier", "/photos/No\xEBl/IMG_20070815123456.jpg", false, "2007-08"},
    {"serie_13_ne_compte_pas", "/photos/No\xEBl/IMG_2007081512345.jpg", false, date_du_fichier},
    {"regle_avant_serie_14", "/photos/20101231123456/070815/img.jpg", false, "2007-08"},
    {"siecle_00", "/photos/000101/img.jpg", false, "2000-01"},
    {"siecle_40", "/photos/400315/img.jpg", false, "2040-03"},
    // 41 is last century; a "20" in the month's place keeps the rule's text.
    {"siecle_41", "/photos/412001/img.jpg", false, "1941-20"},
    {"siecle_41_yy_mm_dd", "/photos/f\xEAte 41.20.01/img.jpg", false, "1941-20"},
};

class annee_mois_cas : public testing::TestWithParam<Tcas> {};

TEST_P(annee_mois_cas, nom_du_dossier_puis_chemin_puis_fichier)
{
    const Tcas& c = GetParam();
    const std::string img = natif(c.img_crt);
    std::vector<std::string> lus;
    const auto date_de_fichier = [&](const std::string& chemin) {
        lus.push_back(chemin);
        return date_du_fichier;
    };
    EXPECT_EQ(annee_mois(img, c.titre_vide, date_de_fichier), c.attendu);
    // The file is asked only when nothing else decided, and about the image itself.
    if (c.attendu == date_du_fichier)
        EXPECT_EQ(lus, std::vector<std::string>{img});
    else
        EXPECT_TRUE(lus.empty());
}

INSTANTIATE_TEST_SUITE_P(regles, annee_mois_cas, testing::ValuesIn(cas_annee_mois),
                         [](const auto& i) { return std::string(i.param.nom); });

// Noon on the 15th, local time: far enough from a month's edge for any zone.
std::time_t midi_local(int annee, int mois)
{
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = 15;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

void dater(const std::filesystem::path& chemin, std::time_t date)
{
    std::error_code code;
    std::filesystem::last_write_time(
        chemin, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(date)), code);
    ASSERT_FALSE(code) << code.message();
}

TEST(date_fichier, mois_de_modification_en_heure_locale)
{
    const Tdossier_temporaire d;
    struct Tdate {
        int annee, mois;
        std::string attendu;
    };
    for (const Tdate& t : std::vector<Tdate>{{2007, 8, "2007-08"}, {1999, 12, "1999-12"}, {2024, 1, "2024-01"}}) {
        d.fichier("img.jpg");
        dater(d.fs("img.jpg"), midi_local(t.annee, t.mois));
        EXPECT_EQ(date_fichier(d / "img.jpg"), t.attendu);
    }
}

TEST(date_fichier, chemin_en_windows_1252)
{
    const Tdossier_temporaire d;
    d.fichier("No\xC3\xABl.jpg");  // the UTF-8 name on disk
    dater(d.fs("No\xC3\xABl.jpg"), midi_local(2007, 8));
    EXPECT_EQ(date_fichier(d / "No\xEBl.jpg"), "2007-08");
}

TEST(date_fichier, fichier_absent)
{
    const Tdossier_temporaire d;
    EXPECT_EQ(date_fichier(d / "absent.jpg"), "?");
}

TEST(resume_options, une_ligne_par_filtre_et_par_mot)
{
    struct Tcas_resume {
        int filtre_date;
        bool contient;
        const char* texte_contient;
        bool ne_contient_pas;
        const char* texte_ne_contient_pas;
        std::string attendu;
    };
    const std::vector<Tcas_resume> cas = {
        {0, false, "mer", false, "ville", ""},  // unchecked boxes ignore their texts
        {-1, false, "", false, "", ""},
        {1, false, "", false, "", "dates filtr\xE9" "es"},
        {2, true, "mer,montagne", false, "", "dates filtr\xE9" "es\noui => mer\nmontagne"},
        // Without the date filter the first line is empty, as the label always showed it.
        {0, true, "mer", false, "", "\noui => mer"},
        {0, false, "", true, "ville,bruit", "\nnon => ville\nbruit"},
        {1, true, "a", true, "b,,c", "dates filtr\xE9" "es\noui => a\nnon => b\n\nc"},
    };
    for (const Tcas_resume& c : cas)
        EXPECT_EQ(resume_options(c.filtre_date, c.contient, c.texte_contient, c.ne_contient_pas,
                                 c.texte_ne_contient_pas),
                  c.attendu)
            << c.filtre_date << " " << c.texte_contient << " " << c.texte_ne_contient_pas;
}

}  // namespace
