// The real show window on a display, with the moments that matter stamped on
// CLOCK_MONOTONIC, so that bench/diaporama.sh can set them against what
// sonde_ecran sees reach the screen. Run it under an X server of 1920 x 1080.
//
//   bench_diaporama DOSSIER_PHOTOS EFFET NB_IMAGES
//
// EFFET is the Rdg1 item: 0 fits each photo (one wait of 1 s), 4 fits then
// zooms to 1.6 x the screen width in 100 steps (a wait of 1 s after each).
// The photos are shown in sequence; when NB_IMAGES have been shown the next
// one is met with Escape and the program ends as after it. Only the clock
// and the window are watched: the show runs as it does in the program.
//
// At the end, on standard error, one line per moment, in the order they came
// (seconds of CLOCK_MONOTONIC, 6 decimals):
//   debut T          the show loop begins (the start-up is over): the first
//                    image is drawn, decoded and shown from here
//   image T M CHEMIN an image begins to be shown with its effect, decoded at
//                    the scale M/8
//   fin_attente T    a wait ends (its last slice and event round)
//   pas T1 T2        a zoom step: placed at T1, its event round over at T2
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/diaporama.h"
#include "horloge_monotone.h"
#include "platform/application.h"
#include "platform/temps_qt.h"

namespace {

// Kept in memory and printed at the end, so that stamping costs the show nothing.
struct Tjournal {
    struct Tmoment {
        const char* quoi;
        int64_t t1, t2;
        int echelle;
        std::string chemin;
    };
    std::vector<Tmoment> moments;
    void noter(const char* quoi, int64_t t1, int64_t t2 = 0) { moments.push_back({quoi, t1, t2, 0, {}}); }
    void noter_image(int64_t t, int echelle, std::string chemin)
    {
        moments.push_back({"image", t, 0, echelle, std::move(chemin)});
    }
    void imprimer() const
    {
        const auto s = [](int64_t ns) { return ns / 1e9; };
        for (const Tmoment& m : moments) {
            std::fprintf(stderr, "%s %.6f", m.quoi, s(m.t1));
            if (m.t2) std::fprintf(stderr, " %.6f", s(m.t2));
            if (!m.chemin.empty()) std::fprintf(stderr, " %d %s", m.echelle, m.chemin.c_str());
            std::fprintf(stderr, "\n");
        }
    }
};

// The real clock. The engine's waits are runs of 100 ms slices, each a call
// of the window's timer; a zoom step is placed, then called again at once,
// after the event round that paints it.
struct Ttemps_note : Ttemps_qt {
    Tjournal* journal = nullptr;
    int64_t fin_attente = 0;  // the end of the last slice of the wait going on
    int64_t pas_place = 0;    // a picture placed, not yet painted
    void planifier(int64_t a_ms, std::function<void()> action) override
    {
        const int64_t delai = a_ms - maintenant_ms();
        if (delai < 100) noter_fin_attente();
        const bool pas = delai <= 0 && pas_place != 0;
        const int64_t place = std::exchange(pas_place, 0);
        Ttemps_qt::planifier(a_ms, [this, delai, pas, place, action = std::move(action)] {
            if (pas) journal->noter("pas", place, maintenant_ns());
            if (delai >= 100) fin_attente = maintenant_ns();
            action();
        });
    }
    // Noted once the wait is known to be over: when something else begins.
    void noter_fin_attente()
    {
        if (fin_attente) journal->noter("fin_attente", fin_attente);
        fin_attente = 0;
    }
};

// The window, told when the show loop begins (its message is hidden then)
// and when a picture is placed.
struct Tdiapo_note : Tdiapo {
    using Tdiapo::Tdiapo;
    Tjournal* journal = nullptr;
    Ttemps_note* temps = nullptr;
    void cacher_message() override
    {
        journal->noter("debut", maintenant_ns());
        Tdiapo::cacher_message();
    }
    void image(const std::shared_ptr<const Timage_preparee>& image, const Tcadre& cadre) override
    {
        temps->pas_place = maintenant_ns();
        Tdiapo::image(image, cadre);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage : bench_diaporama DOSSIER_PHOTOS EFFET NB_IMAGES\n");
        return 2;
    }
    const std::string photos = std::filesystem::absolute(argv[1]).string();
    const int effet = std::atoi(argv[2]);
    const int nb_images = std::atoi(argv[3]);
    const auto donnees = std::filesystem::temp_directory_path() / ("bench-diaporama-" + std::to_string(getpid()));
    std::filesystem::create_directories(donnees);
    std::ofstream(donnees / "lumenrepose.rep") << photos << "\r\n";
    std::ofstream(donnees / "img_affichees.lst") << photos << "/x.jpg\r\n";
    std::ofstream(donnees / "lumenrepose_var.prm")
        << "CheckBox_rnd.Checked = false\r\nRdg1.ItemIndex = " << effet
        << "\r\ndt0_a = 1000\r\ndt4_a = 1000\r\ndt4_b = 1000\r\nzoom_max10 = 16\r\ninc_dx = 100\r\n"
           "RadioGroup_titre_ecran.ItemIndex = 1\r\n";
    setenv("LUMENREPOSE_DIR", donnees.c_str(), 1);

    Tapplication application(argc, argv);
    Tjournal journal;
    journal.moments.reserve(4096);
    Ttemps_note temps;
    temps.journal = &journal;
    int montrees = 0;
    Tdependances_diapo d;
    d.temps = &temps;
    d.tonalite = [](int32_t, int32_t, uint8_t) {};
    std::unique_ptr<Tdiapo_note> diapo;
    d.montree = [&](const std::string& chemin) {
        const int64_t t = maintenant_ns();
        temps.noter_fin_attente();
        // The picture is placed already: its largest copy gives the scale it was decoded at.
        const auto& image = diapo->moteur.image();
        journal.noter_image(t, image && !image->vide() ? 8 * image->niveaux[0].largeur / image->largeur : 0, chemin);
        if (++montrees > nb_images) diapo->FormKeyUp(27);
    };
    d.terminer = [&](int) {
        temps.noter_fin_attente();
        journal.imprimer();
        std::fflush(stderr);
        std::filesystem::remove_all(donnees);
        std::_Exit(1);
    };
    diapo = std::make_unique<Tdiapo_note>("s", std::move(d));
    diapo->journal = &journal;
    diapo->temps = &temps;
    diapo->demarrer();
    // The show runs from the event loop; it ends the process itself.
    application.exec();
    return 0;
}
