// The show engine without any window: a view that records, pictures made up
// by their file's name, the virtual clock, and keys given at set times as
// the window gives them. Scenario tables: settings, history, timed keys, and
// the pictures, frames, captions and tones expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include "commun/dossier_temporaire.h"
#include "platform/temps.h"
#include "show/moteur_diaporama.h"
#include "util/champs.h"

namespace {

constexpr int touche_pause = 65;  // a key that starts nothing
constexpr int espace = 32, gauche = 37, droite = 39, f3 = 114;
constexpr int echap = 27;  // the window's exit: here, the program's end

// Pictures by name: "pK" is 400 x 300 for an even K and 300 x 400 for an odd
// one, so that a picture in another one's frame shows; "abime" cannot be read,
// "vide" is read with no size.
std::pair<int32_t, int32_t> taille_inventee(const std::string& chemin)
{
    const std::string nom = nom_de(chemin);
    if (nom.find("vide") != std::string::npos) return {0, 0};
    const bool impair = nom.size() > 1 && nom[0] == 'p' && (nom[nom.size() - 5] - '0') % 2 == 1;
    return impair ? std::pair{300, 400} : std::pair{400, 300};
}

class Tvue_notee : public Tvue_diaporama {
public:
    void titre(const std::string& t) override { titres.push_back(t); }
    void position(int32_t idx, int32_t) override { positions.push_back(idx); }
    void etat_navigation(int32_t, int32_t, int32_t, bool plus) override { plus_recentes = plus; }
    void image_affichee(const std::string&, const std::string& nom) override { affichees.push_back(nom); }
    void position_en_sequence(int32_t) override {}
    void annee_mois(const std::string&, const std::string&) override {}
    void passee(int32_t, const std::string&) override {}
    void montrer_panneau(bool ouvert) override { panneau = ouvert; }
    void panneau_par_espace(bool ouvert) override { panneau = ouvert; }
    void panneau_hors_de_vue(bool h) override { hors_de_vue = h; }
    void cacher_message() override {}
    void curseur_visible(bool v) override { curseur = v; }
    void couleur(Tcouleur_fenetre) override {}
    void image(const std::shared_ptr<const Timage_preparee>& image, const Tcadre& c) override
    {
        if (!image || image->vide()) return;
        const std::string chemin = noms ? (*noms)(image.get()) : std::string();
        if (sur_ecran.empty() || sur_ecran.back() != chemin) sur_ecran.push_back(chemin);
        cadres.push_back(c);
        // In its own proportions, to the rounding of the integer geometry.
        const int64_t w = image->largeur, h = image->hauteur;
        if (std::abs(int64_t{c.largeur} * h - int64_t{c.hauteur} * w) > std::max(w, h)) ++cadres_etrangers;
    }
    void peindre() override {}
    void image_montree(const std::string& chemin) override
    {
        montrees.push_back(nom_de(chemin));
        if (horloge) instants.push_back(horloge());
    }
    void tonalite(int32_t, int32_t, uint8_t) override { ++tonalites; }
    void reinitialiser_et_quitter() override
    {
        ++reinitialisations;
        if (quitter) quitter();
    }
    bool diaporama_du_repertoire() override
    {
        ++diaporamas;
        if (apres_diaporama) apres_diaporama();
        return false;
    }

    bool panneau = false;
    bool hors_de_vue = false;
    bool curseur = false;
    bool plus_recentes = false;
    std::vector<std::string> montrees;   // names shown with their effect
    std::vector<int64_t> instants;       // when, when horloge is given
    std::function<int64_t()> horloge;
    std::vector<std::string> sur_ecran;  // paths given to the screen, each once in a row
    std::vector<std::string> titres;
    std::vector<std::string> affichees;
    std::vector<int32_t> positions;
    std::vector<Tcadre> cadres;
    int cadres_etrangers = 0;
    int tonalites = 0;
    int reinitialisations = 0;
    int diaporamas = 0;
    std::function<void()> quitter;  // what the window's reinitialise action ends with
    std::function<void()> apres_diaporama;
    const std::function<std::string(const Timage_preparee*)>* noms = nullptr;
};

// The virtual clock, which counts what the engine would ask of an event loop
// from inside a step: it must ask nothing (it reads the time only).
class Ttemps_banc : public Ttemps_virtuel {
public:
    void dormir_ms(int ms) override
    {
        noter();
        Ttemps_virtuel::dormir_ms(ms);
    }
    void traiter_messages() override
    {
        noter();
        Ttemps_virtuel::traiter_messages();
    }
    void attendre_messages() override
    {
        noter();
        Ttemps_virtuel::attendre_messages();
    }
    void planifier(int64_t a_ms, std::function<void()> action) override
    {
        noter();
        Ttemps_virtuel::planifier(a_ms, std::move(action));
    }
    bool dans_le_moteur = false;
    int imbriques = 0;  // calls made from inside avancer

private:
    void noter()
    {
        if (dans_le_moteur) ++imbriques;
    }
};

struct Tbanc_moteur {
    Tdossier_temporaire dossier;
    Ttemps_banc temps;
    Tvue_notee vue;
    std::mutex verrou;
    std::vector<std::string> preparees;  // on the worker, in order
    std::map<const Timage_preparee*, std::string> chemins;
    std::function<std::string(const Timage_preparee*)> nom_de_l_image = [this](const Timage_preparee* i) {
        std::lock_guard<std::mutex> l(verrou);
        return chemins[i];
    };
    uint64_t graines_lues = 0;
    int erreurs = 0;
    Tmoteur_diaporama moteur{vue,
                             temps,
                             [this](const Tdemande_image& d, const Tannulation&) {
                                 std::lock_guard<std::mutex> l(verrou);
                                 preparees.push_back(d.chemin);
                                 if (d.chemin.find("abime") != std::string::npos) throw std::runtime_error("abime");
                                 auto image = std::make_shared<Timage_preparee>();
                                 std::tie(image->largeur, image->hauteur) = taille_inventee(d.chemin);
                                 Timage_decodee pixels;
                                 pixels.largeur = pixels.hauteur = 1;
                                 pixels.pixels.resize(1);
                                 image->niveaux.push_back(std::move(pixels));
                                 chemins[image.get()] = d.chemin;
                                 return std::shared_ptr<const Timage_preparee>(image);
                             },
                             // Each read of the seed gives another, even on a clock that stands still.
                             [this] { return uint64_t(temps.maintenant_ms()) + graines_lues++; },
                             1920,
                             1080,
                             dossier / "image_rep_crt.txt"};

    // Images p0 .. p(n-1) in one folder, shown in sequence from p0, a second each.
    explicit Tbanc_moteur(int n)
    {
        vue.noms = &nom_de_l_image;
        for (int k = 0; k < n; ++k) ajouter("p" + std::to_string(k) + ".jpg");
        moteur.reglages.CheckBox_rnd = false;
        moteur.reglages.indice_non_aleatoire = -1;
        moteur.reglages.Rdg1 = 0;
        moteur.reglages.dt0_a = 1000;
    }
    void ajouter(const std::string& nom)
    {
        const int32_t rep = moteur.index.repertoires.position(dossier / "photos");
        dossier.fichier("photos/" + nom);
        moteur.index.toutes_img.ajouter(rep, nom);
    }
    std::string p(int k) const { return dossier / ("photos/p" + std::to_string(k) + ".jpg"); }
    std::vector<std::string> lues()
    {
        std::lock_guard<std::mutex> l(verrou);
        return preparees;
    }
    // What the window does: the steps that are due, an error shown
    // (counted) and the interrupted run going on, then the next call planned
    // on the clock, the one planned before called off.
    std::optional<int64_t> echeance;  // of the call planned last
    uint64_t appel = 0;
    // Each call's time and how long after it the next one was asked for
    // (-1: none, until a key).
    std::vector<std::pair<int64_t, int64_t>> delais;
    void servir()
    {
        std::optional<int64_t> e;
        for (bool fini = false; !fini;) {
            try {
                temps.dans_le_moteur = true;
                e = moteur.avancer();
                temps.dans_le_moteur = false;
                fini = true;
            } catch (const std::runtime_error&) {
                temps.dans_le_moteur = false;
                ++erreurs;
            }
        }
        delais.emplace_back(temps.maintenant_ms(), e ? *e - temps.maintenant_ms() : -1);
        echeance = e;
        const uint64_t numero = ++appel;
        if (e) temps.planifier(*e, [this, numero] {
            if (numero == appel) servir();
        });
    }
    // A key released at a_ms, as the window gives it.
    void touche_a(int64_t a_ms, int code)
    {
        temps.planifier(a_ms, [this, code] {
            if (code == echap) {
                moteur.terminer();
                return;
            }
            moteur.touche(code);
            servir();
        });
    }
    // The start-up's end, then the event loop until nothing more is planned.
    void jouer(bool lancer = true)
    {
        if (lancer) moteur.lancer();
        servir();
        while (temps.nb_en_attente() > 0) temps.attendre_messages();
    }
};

std::vector<std::string> noms(std::initializer_list<int> k)
{
    std::vector<std::string> r;
    for (int i : k) r.push_back("p" + std::to_string(i) + ".jpg");
    return r;
}

// One row: the show's settings and history, keys at set times, and what
// must follow.
struct Tscenario {
    const char* nom;
    int nb_images = 4;
    int effet = 0;
    std::vector<int> historique;                // entries pK, oldest first
    bool panneau_ouvert = false;                // opened by the start-up (an empty index then)
    std::vector<std::pair<int64_t, int>> touches;  // in order; alike times: one event round
    std::vector<std::string> montrees;          // shown with their effect
    int64_t fin_ms = -1;                        // the clock once the show paused
    Tmode_tirage mode = Tmode_tirage::tirage;
    bool panneau = false;
    int tonalites = 0;
    int32_t nb_passees = -1;
    int32_t idx = -2;
    int erreurs = 0;
    // What else the row checks: captions, frames.
    std::function<void(const Tbanc_moteur&)> verifier;
};

// A replayed entry's caption: its full path, dots turned into commas.
std::string titre_rejoue(const std::string& chemin)
{
    std::string t = chemin;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

std::vector<int32_t> largeurs(const std::vector<Tcadre>& cadres)
{
    std::vector<int32_t> l;
    for (const Tcadre& c : cadres) l.push_back(c.largeur);
    return l;
}

void jouer_scenario(const Tscenario& s)
{
    SCOPED_TRACE(s.nom);
    Tbanc_moteur b(s.nb_images);
    b.moteur.reglages.Rdg1 = s.effet;
    b.moteur.reglages.dt3_a = b.moteur.reglages.dt3_b = 1000;
    b.moteur.reglages.inc_dx = 5;
    b.moteur.reglages.zoom_max10 = 16;
    b.moteur.reglages.RadioGroup_titre_ecran = 2;
    std::vector<std::string> entrees;
    for (int k : s.historique) entrees.push_back(b.p(k));
    b.moteur.charger_historique(entrees);
    // F3 ends with Space, as the panel's slideshow button does.
    b.vue.apres_diaporama = [&] { b.moteur.touche(espace); };
    b.vue.horloge = [&] { return b.temps.maintenant_ms(); };
    for (auto [a, code] : s.touches) b.touche_a(a, code);
    if (s.panneau_ouvert) b.moteur.ouvrir_panneau();
    b.jouer(!s.panneau_ouvert);
    EXPECT_EQ(b.vue.montrees, s.montrees);
    if (s.fin_ms >= 0) {
        EXPECT_EQ(b.temps.maintenant_ms(), s.fin_ms);
    }
    EXPECT_EQ(b.moteur.mode(), s.mode);
    EXPECT_EQ(b.moteur.panneau_ouvert(), s.panneau);
    EXPECT_EQ(b.vue.panneau, s.panneau);
    EXPECT_EQ(b.vue.tonalites, s.tonalites);
    EXPECT_EQ(b.erreurs, s.erreurs);
    if (s.nb_passees >= 0) {
        EXPECT_EQ(b.moteur.historique().nb(), s.nb_passees);
    }
    if (s.idx > -2) {
        EXPECT_EQ(b.moteur.historique().idx(), s.idx);
    }
    // Never a picture in another one's frame, and every image the history
    // gained was on screen.
    EXPECT_EQ(b.vue.cadres_etrangers, 0);
    const auto& h = b.moteur.historique().entrees();
    for (std::size_t k = s.historique.size(); k < h.size(); ++k) {
        if (nom_de(h[k]).find("abime") != std::string::npos) continue;
        EXPECT_NE(std::find(b.vue.sur_ecran.begin(), b.vue.sur_ecran.end(), h[k]), b.vue.sur_ecran.end()) << h[k];
    }
    // The panel is always back in its place once the show pauses.
    if (!b.moteur.termine()) {
        EXPECT_FALSE(b.vue.hors_de_vue);
    }
    // Nothing in the show sleeps, handles events or plans a call itself.
    EXPECT_EQ(b.temps.imbriques, 0);
    if (s.verifier) s.verifier(b);
}

}  // namespace

// The keys of the show in each of its states, and the faults a queue of
// runs left: keys faster than a picture takes to prepare.
// (A row names only what it sets: the others keep their defaults.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
TEST(moteur_diaporama, scenarios)
{
    const std::vector<Tscenario> scenarios = {
        // Running: a key that starts nothing pauses at the end of the wait.
        {.nom = "pause pendant une attente", .touches = {{1500, touche_pause}}, .montrees = noms({0, 1}), .fin_ms = 2000},
        // Paused: a key is served the moment it is given, its run drawn then.
        {.nom = "une fleche pendant la pause est servie a l'instant",
         .touches = {{500, touche_pause}, {3050, droite}, {3500, touche_pause}},
         .montrees = noms({0, 1}),
         .fin_ms = 4050,
         .nb_passees = 2,
         .verifier = [](const Tbanc_moteur& b) { EXPECT_EQ(b.vue.instants, (std::vector<int64_t>{0, 3050})); }},
        {.nom = "espace pendant la pause ouvre le panneau a l'instant",
         .touches = {{500, touche_pause}, {3050, espace}, {3100, touche_pause}},
         .montrees = noms({0}),
         .mode = Tmode_tirage::historique,
         .panneau = true,
         .verifier =
             [](const Tbanc_moteur& b) {
                 // The browsing pass finds p0 on screen: nothing more is due until a key.
                 ASSERT_GE(b.delais.size(), 3u);
                 EXPECT_EQ(b.delais[b.delais.size() - 2], (std::pair<int64_t, int64_t>{3050, -1}));
             }},
        // A key given inside a 100 ms slice is served at the slice's end, as
        // the program reads keys.
        {.nom = "une touche au milieu d'une tranche attend sa fin",
         .touches = {{1550, droite}, {2050, touche_pause}},
         .montrees = noms({0, 1, 2}),
         .fin_ms = 2600,
         .verifier = [](const Tbanc_moteur& b) { EXPECT_EQ(b.vue.instants, (std::vector<int64_t>{0, 1000, 1600})); }},
        // A run asked in the middle of a wait: that wait is dropped, the next image comes at once.
        {.nom = "fleche droite pendant une attente",
         .touches = {{1500, droite}, {2200, touche_pause}},
         .montrees = noms({0, 1, 2}),
         .fin_ms = 2500,
         .nb_passees = 3},
        {.nom = "fleche gauche, panneau ferme: une image nouvelle",
         .touches = {{500, gauche}, {700, touche_pause}},
         .montrees = noms({0, 1}),
         .fin_ms = 1500,
         .nb_passees = 2},
        // Three in one event round: each draws its image, placed before the next key.
        {.nom = "trois fleches dans un meme tour",
         .touches = {{500, droite}, {500, droite}, {500, droite}, {700, touche_pause}},
         .montrees = noms({0, 1, 2, 3}),
         .fin_ms = 1700,
         .nb_passees = 4,
         .idx = 3},
        {.nom = "fleche puis pause dans un meme tour",
         .touches = {{500, droite}, {500, touche_pause}},
         .montrees = noms({0, 1}),
         .fin_ms = 1500,
         .nb_passees = 2},
        // The zoom clears the request: a key during it only skips to the next image.
        {.nom = "une touche pendant le zoom",
         .effet = 3,
         .touches = {{500, touche_pause}, {3500, touche_pause}},
         .montrees = noms({0, 1}),
         .fin_ms = 4000,
         // p0 fitted, its zoom skipped; p1 fitted, then its zoom's widths.
         .verifier =
             [](const Tbanc_moteur& b) {
                 EXPECT_EQ(largeurs(b.vue.cadres),
                           (std::vector<int32_t>{1440, 810, 810, 810, 1262, 1715, 2167, 2620}));
             }},
        // Panel open: the history, the arrows, the ends.
        {.nom = "espace ouvre, les fleches parcourent sans effet",
         .nb_images = 3,
         .touches = {{2500, espace}, {2600, gauche}, {2700, gauche}, {2800, gauche}, {2900, droite}, {3000, touche_pause}},
         .montrees = noms({0, 1, 2}),
         .mode = Tmode_tirage::historique,
         .panneau = true,
         .nb_passees = 3,
         .idx = 1},
        {.nom = "espace, fleches, espace: le rejeu puis le tirage",
         .nb_images = 3,
         .touches = {{2500, espace}, {2600, gauche}, {2700, gauche}, {2800, espace}, {6500, touche_pause}},
         .montrees = noms({0, 1, 2, 0, 1, 2, 0}),
         .fin_ms = 6800,
         .nb_passees = 4,
         // Drawn, browsed, replayed, drawn again.
         .verifier =
             [](const Tbanc_moteur& b) {
                 const auto& t = b.vue.titres;
                 ASSERT_EQ(t.size(), 10u);
                 EXPECT_EQ(t[0], "(0/3)  photos \\ p0 jpg");
                 EXPECT_EQ(t[4].substr(0, 6), " [1]  ");
                 EXPECT_EQ(t[5].substr(0, 6), " [0]  ");
                 EXPECT_EQ(std::vector<std::string>(t.begin() + 6, t.end()),
                           (std::vector<std::string>{titre_rejoue(b.p(0)), titre_rejoue(b.p(1)), titre_rejoue(b.p(2)),
                                                     "(0/3)  photos \\ p0 jpg"}));
             }},
        // (p2's display was cut by Space: it is new to the browsing, and with
        // the replay flag left set it is shown with its effect.)
        {.nom = "fermer sur la plus recente: rien a rejouer, la fleche sonne",
         .nb_images = 3,
         .touches = {{1500, espace}, {1600, espace}, {2000, espace}, {2100, gauche}, {2200, gauche}, {2300, touche_pause}},
         .montrees = noms({0, 1, 2, 2}),
         .mode = Tmode_tirage::historique,
         .panneau = true,
         .tonalites = 2,
         .nb_passees = 3,
         .idx = 0},
        // Space closing the panel, another key in the same round: the show
        // draws, or pauses with the panel closed, and one Space opens it.
        {.nom = "espace ferme puis pause dans le meme tour",
         .nb_images = 3,
         .touches = {{500, espace}, {700, espace}, {700, touche_pause}, {3000, espace}, {3100, touche_pause}},
         .montrees = noms({0, 1}),
         .mode = Tmode_tirage::historique,
         .panneau = true},
        {.nom = "espace ferme puis fleche dans le meme tour: le rejeu cede au tirage",
         .nb_images = 3,
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {1700, droite}, {2000, touche_pause}},
         .montrees = noms({0, 1, 0, 2}),
         .fin_ms = 2800,
         .nb_passees = 3},
        {.nom = "fleche pendant un rejeu: une image nouvelle, le panneau ferme",
         .nb_images = 4,
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {2300, droite}, {2500, touche_pause}},
         .montrees = noms({0, 1, 0, 2}),
         .fin_ms = 3300,
         .nb_passees = 3},
        {.nom = "pause pendant un rejeu: le rejeu finit, le tirage suit",
         .nb_images = 4,
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {2300, touche_pause}, {4000, touche_pause}},
         .montrees = noms({0, 1, 0, 1, 2}),
         .fin_ms = 4700,
         .nb_passees = 3},
        {.nom = "espace pendant un rejeu: le panneau s'ouvre",
         .nb_images = 4,
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {2300, espace}, {2400, touche_pause}},
         .montrees = noms({0, 1, 0}),
         .mode = Tmode_tirage::historique,
         .panneau = true,
         .idx = 0},
        {.nom = "le rejeu de l'historique charge, puis les images nouvelles",
         .historique = {3, 2, 1},
         .panneau_ouvert = true,
         .touches = {{0, gauche}, {100, espace}, {2600, touche_pause}},
         .montrees = noms({2, 1, 0}),
         .fin_ms = 3100,
         .nb_passees = 4},
        // F3: the viewer's slideshow, then Space.
        {.nom = "F3 pendant le diaporama ouvre le panneau",
         .touches = {{500, f3}, {600, touche_pause}},
         .montrees = noms({0}),
         .mode = Tmode_tirage::historique,
         .panneau = true},
        {.nom = "F3 en parcourant l'historique ferme le panneau, le tirage reprend",
         .nb_images = 3,
         .touches = {{1500, espace}, {1600, f3}, {1700, touche_pause}},
         .montrees = noms({0, 1, 2}),
         .fin_ms = 2600},
        {.nom = "F3 pendant un rejeu ouvre le panneau",
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {1800, f3}, {1900, touche_pause}},
         .montrees = noms({0, 1, 0}),
         .mode = Tmode_tirage::historique,
         .panneau = true,
         .idx = 0},
        // Escape and Q end the program at once, in every state.
        // (The replay is not over: the show is still on the history, the panel closed.)
        {.nom = "Echap pendant un rejeu",
         .touches = {{1500, espace}, {1600, gauche}, {1700, espace}, {1800, echap}},
         .montrees = noms({0, 1, 0}),
         .fin_ms = 1800,
         .mode = Tmode_tirage::historique},
        {.nom = "Echap en parcourant l'historique",
         .touches = {{1500, espace}, {1600, echap}},
         .montrees = noms({0, 1}),
         .fin_ms = 1600,
         .mode = Tmode_tirage::historique,
         .panneau = true},
        {.nom = "Echap pendant le zoom", .effet = 3, .touches = {{1000, echap}}, .montrees = noms({0}), .fin_ms = 1000},
    };
    for (const Tscenario& s : scenarios) jouer_scenario(s);
}
#pragma GCC diagnostic pop

// What avancer asks for after each kind of step: when the window's timer must
// call it again, as a delay from the call (-1: not before a key).
TEST(moteur_diaporama, l_echeance_apres_chaque_genre_de_pas)
{
    using Tdelais = std::vector<std::pair<int64_t, int64_t>>;
    struct Tcas {
        const char* nom;
        std::vector<std::string> images;
        int effet;
        std::vector<std::pair<int64_t, int>> touches;
        bool panneau_ouvert;
        std::size_t premiers;  // how many of the calls are checked
        Tdelais attendus;
    };
    const std::vector<Tcas> cas = {
        // The fit, then its wait: ten slices of 100 ms, the end of the pass
        // at once, and the next image's first slice.
        {"une attente en tranches de 100 ms", {"p0.jpg", "p1.jpg"}, 0, {{1500, touche_pause}}, false, 13,
         {{0, 100}, {100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}, {600, 100}, {700, 100}, {800, 100},
          {900, 100}, {1000, 0}, {1000, 100}, {1100, 100}}},
        // A key inside a slice leaves the deadline where it was.
        {"une touche ne deplace pas l'echeance", {"p0.jpg", "p1.jpg"}, 0, {{250, touche_pause}}, false, 4,
         {{0, 100}, {100, 100}, {200, 100}, {250, 50}}},
        // The slow zoom: after the fit's second, one step per call, due at once.
        {"les pas du zoom sont dus a l'instant", {"p0.jpg", "p1.jpg"}, 3, {{1500, touche_pause}}, false, 13,
         {{0, 100}, {100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}, {600, 100}, {700, 100}, {800, 100},
          {900, 100}, {1000, 0}, {1000, 0}, {1000, 0}}},
        // A picture with no size: red for two seconds in one deadline.
        {"le rouge d'une image sans taille", {"vide.jpg", "p1.jpg"}, 0, {{2500, touche_pause}}, false, 3,
         {{0, 2000}, {2000, 0}, {2000, 100}}},
        // Paused (at the top of the pass after the end of the wait): nothing
        // is due until a key.
        {"en pause, rien", {"p0.jpg", "p1.jpg"}, 0, {{50, touche_pause}}, false, 13,
         {{0, 100}, {50, 50}, {100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}, {600, 100}, {700, 100},
          {800, 100}, {900, 100}, {1000, 0}, {1000, -1}}},
        // The panel open on an empty history: nothing to show until a key.
        {"le parcours sans rien a montrer attend une touche", {"p0.jpg"}, 0, {{300, touche_pause}}, true, 2,
         {{0, -1}, {300, -1}}},
    };
    for (const Tcas& c : cas) {
        SCOPED_TRACE(c.nom);
        Tbanc_moteur b(0);
        for (const std::string& n : c.images) b.ajouter(n);
        b.moteur.reglages.Rdg1 = c.effet;
        b.moteur.reglages.dt3_a = b.moteur.reglages.dt3_b = 1000;
        b.moteur.reglages.inc_dx = 5;
        b.moteur.reglages.zoom_max10 = 16;
        for (auto [a, code] : c.touches) b.touche_a(a, code);
        if (c.panneau_ouvert) b.moteur.ouvrir_panneau();
        b.jouer(!c.panneau_ouvert);
        ASSERT_GE(b.delais.size(), c.premiers);
        EXPECT_EQ(Tdelais(b.delais.begin(), b.delais.begin() + static_cast<std::ptrdiff_t>(c.premiers)), c.attendus);
        EXPECT_EQ(b.temps.imbriques, 0);
    }
}

// A view's callback that calls the engine back from inside a step (a box
// with its own event handling would): nothing is done there, and the key it
// gave is served once the step is over.
TEST(moteur_diaporama, rappele_pendant_un_pas_il_ne_fait_rien)
{
    Tbanc_moteur b(3);
    std::vector<std::optional<int64_t>> rappels;
    std::size_t montrees_pendant = 0;
    b.vue.apres_diaporama = [&] {
        b.moteur.touche(espace);
        montrees_pendant = b.vue.montrees.size();
        rappels.push_back(b.moteur.avancer());
        rappels.push_back(b.moteur.avancer());
    };
    b.touche_a(1500, f3);
    b.touche_a(1600, touche_pause);
    b.jouer();
    EXPECT_EQ(rappels, (std::vector<std::optional<int64_t>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(montrees_pendant, 2u);
    EXPECT_EQ(b.vue.montrees.size(), 2u);
    // The Space given there was served after F3: the panel open.
    EXPECT_TRUE(b.moteur.panneau_ouvert());
    EXPECT_EQ(b.moteur.mode(), Tmode_tirage::historique);
}

TEST(moteur_diaporama, une_erreur_dans_une_course_lancee_par_une_touche_laisse_continuer_l_interrompue)
{
    // p2 cannot be read: drawn by the Right arrow, its run ends at the error.
    Tbanc_moteur b(0);
    for (const char* n : {"p0.jpg", "p1.jpg", "abime.jpg", "p3.jpg"}) b.ajouter(n);
    b.touche_a(1500, droite);
    b.touche_a(2500, touche_pause);
    b.jouer();
    EXPECT_EQ(b.erreurs, 1);
    // p1's wait goes on to its end, then the sequence after the damaged one.
    EXPECT_EQ(b.vue.montrees, noms({0, 1, 3}));
    EXPECT_EQ(b.temps.maintenant_ms(), 3000);
}

TEST(moteur_diaporama, une_erreur_sans_course_interrompue_met_en_pause)
{
    Tbanc_moteur b(0);
    b.ajouter("abime.jpg");
    b.ajouter("p1.jpg");
    b.jouer();
    EXPECT_EQ(b.erreurs, 1);
    EXPECT_TRUE(b.vue.montrees.empty());
    EXPECT_FALSE(b.moteur.actif());
    // The next key draws the next image.
    b.touche_a(b.temps.maintenant_ms() + 10, droite);
    b.touche_a(b.temps.maintenant_ms() + 500, touche_pause);
    while (b.temps.nb_en_attente() > 0) b.temps.attendre_messages();
    EXPECT_EQ(b.vue.montrees, noms({1}));
}

// A wait of d ms is d / 100 sleeps of 100 ms: the time between two images.
TEST(moteur_diaporama, les_attentes_sont_des_sommes_de_100_ms)
{
    for (auto [duree, attendu] : {std::pair{50, 0}, {99, 0}, {100, 100}, {250, 200}, {1999, 1900}}) {
        Tbanc_moteur b(3);
        b.moteur.reglages.dt0_a = duree;
        b.vue.horloge = [&] { return b.temps.maintenant_ms(); };
        // With no wait at all the show never reads keys: it ends with the program.
        b.temps.planifier(0, [&] {
            if (b.vue.montrees.size() >= 2) b.moteur.terminer();
        });
        b.vue.apres_diaporama = {};
        b.touche_a(attendu + 50, touche_pause);
        if (attendu == 0) b.vue.quitter = {};
        if (attendu == 0) {
            // Shown one after the other in the same instant: stopped from the view.
            b.vue.horloge = [&] {
                if (b.vue.montrees.size() >= 3) b.moteur.terminer();
                return b.temps.maintenant_ms();
            };
        }
        b.jouer();
        ASSERT_GE(b.vue.instants.size(), 2u) << duree;
        EXPECT_EQ(b.vue.instants[1] - b.vue.instants[0], attendu) << duree;
    }
}

TEST(moteur_diaporama, la_fin_du_programme_arrete_tout_et_plus_rien_ne_demarre)
{
    Tbanc_moteur b(3);
    b.temps.planifier(1500, [&] { b.moteur.terminer(); });
    b.jouer();
    EXPECT_EQ(b.vue.montrees.size(), 2u);
    EXPECT_EQ(b.temps.maintenant_ms(), 1500);
    b.moteur.touche(droite);
    EXPECT_EQ(b.moteur.avancer(), std::nullopt);
    EXPECT_EQ(b.vue.montrees.size(), 2u);
}

TEST(moteur_diaporama, un_fichier_disparu_fait_reinitialiser)
{
    Tbanc_moteur b(2);
    std::filesystem::remove(b.p(0));
    b.vue.quitter = [&] { b.moteur.terminer(); };
    b.jouer();
    EXPECT_EQ(b.vue.reinitialisations, 1);
}

TEST(moteur_diaporama, un_index_vide_ouvre_le_panneau)
{
    Tbanc_moteur b(0);
    b.jouer();
    EXPECT_TRUE(b.vue.panneau);
    EXPECT_TRUE(b.vue.curseur);
    EXPECT_FALSE(b.moteur.actif());
}

// The list of one folder, given in the engine's own data folder.
TEST(moteur_diaporama, la_liste_en_attente_passe_avant_l_index)
{
    Tbanc_moteur b(2);
    b.dossier.fichier("attente/a.jpg");
    b.dossier.fichier("attente/b.jpg");
    b.dossier.fichier("image_rep_crt.txt", b.dossier / "attente" + "\r\na.jpg\r\nb.jpg\r\n");
    b.touche_a(3500, touche_pause);
    b.jouer();
    EXPECT_EQ(b.vue.montrees, (std::vector<std::string>{"a.jpg", "b.jpg", "p0.jpg", "p1.jpg"}));
    EXPECT_FALSE(std::filesystem::exists(b.dossier / "image_rep_crt.txt"));
}

TEST(moteur_diaporama, la_premiere_image_prevue_est_preparee_une_fois_et_la_suite_ne_change_pas)
{
    for (bool aleatoire : {false, true}) {
        // The same show, its first picture foreseen or not.
        Tbanc_moteur prevue(40), tel_quel(40);
        for (Tbanc_moteur* b : {&prevue, &tel_quel}) {
            b->moteur.reglages.CheckBox_rnd = aleatoire;
            b->moteur.reglages.indice_non_aleatoire = 10;
            b->touche_a(3500, touche_pause);
        }
        prevue.moteur.prevoir_premiere_image(true);
        for (Tbanc_moteur* b : {&prevue, &tel_quel}) b->jouer();
        ASSERT_EQ(prevue.vue.montrees.size(), 4u) << aleatoire;
        EXPECT_EQ(prevue.vue.montrees, tel_quel.vue.montrees) << aleatoire;
        // Prepared first, and not again for its pass (a random show may draw it again later).
        const auto faites = prevue.lues();
        ASSERT_GE(faites.size(), 2u) << aleatoire;
        EXPECT_EQ(nom_de(faites[0]), prevue.vue.montrees[0]) << aleatoire;
        EXPECT_EQ(nom_de(faites[1]), prevue.vue.montrees[1]) << aleatoire;
    }
}

TEST(moteur_diaporama, pendant_un_parcours_seule_une_suite_est_prevue_et_elle_suit_l_index)
{
    for (bool aleatoire : {false, true}) {
        Tbanc_moteur b(2);
        b.moteur.reglages.CheckBox_rnd = aleatoire;
        b.moteur.reglages.indice_non_aleatoire = 2;
        // Two images: the one after position 2 is position 0.
        b.moteur.prevoir_premiere_image(false);
        for (int k = 2; k < 5; ++k) b.ajouter("p" + std::to_string(k) + ".jpg");
        // Five: position 3 now, for good.
        b.moteur.prevoir_premiere_image(false);
        b.touche_a(500, touche_pause);
        b.jouer();
        ASSERT_EQ(b.vue.montrees.size(), 1u);
        const auto faites = b.lues();
        if (aleatoire) {
            // Nothing foreseen: the first picture asked is the one shown.
            EXPECT_EQ(nom_de(faites.front()), b.vue.montrees[0]);
        } else {
            EXPECT_EQ(b.vue.montrees[0], "p3.jpg");
            EXPECT_EQ(std::count(faites.begin(), faites.end(), b.p(3)), 1);
            // The guess of the smaller index may or may not have begun before it was called off.
            EXPECT_TRUE(faites.front() == b.p(0) || faites.front() == b.p(3)) << faites.front();
        }
    }
}

// A hundred thousand keys, each in the middle of a wait, a zoom or a replay:
// the stack stays flat, and the keys did their work.
TEST(moteur_diaporama, cent_mille_touches_sans_que_la_pile_grandisse)
{
    Tbanc_moteur b(3);
    b.moteur.reglages.Rdg1 = 3;
    b.moteur.reglages.dt3_a = b.moteur.reglages.dt3_b = 1000;
    b.moteur.reglages.inc_dx = 5;
    b.moteur.reglages.zoom_max10 = 16;
    const int cycle[] = {espace, gauche, gauche, droite, espace, droite, gauche, espace, droite, espace};
    constexpr int nb_touches = 100000;
    std::vector<std::uintptr_t> piles;
    piles.reserve(nb_touches);
    for (int k = 0; k < nb_touches; ++k) {
        b.temps.planifier(150 + int64_t{k} * 130, [&, code = cycle[k % std::size(cycle)]] {
            volatile char marque = 0;
            piles.push_back(reinterpret_cast<std::uintptr_t>(&marque));
            b.moteur.touche(code);
            b.servir();
        });
    }
    b.temps.planifier(150 + int64_t{nb_touches} * 130, [&] { b.moteur.terminer(); });
    b.jouer();
    ASSERT_EQ(piles.size(), std::size_t(nb_touches));
    EXPECT_GT(b.vue.montrees.size(), std::size_t(nb_touches / 5));
    EXPECT_GT(b.vue.tonalites, nb_touches / 5);
    EXPECT_EQ(b.vue.cadres_etrangers, 0);
    EXPECT_EQ(b.temps.imbriques, 0);
    const auto [bas, haut] = std::minmax_element(piles.begin(), piles.end());
    EXPECT_LT(*haut - *bas, std::uintptr_t(1024)) << *haut - *bas;
}
