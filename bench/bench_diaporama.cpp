// The show on a real display, timed from inside: the gap between the end of
// an image's last wait and the first frame of the next, and the cost of each
// step of the slow zoom. Run it under an X server of 1920 x 1080.
//
//   bench_diaporama DOSSIER_PHOTOS EFFET NB_IMAGES
//
// EFFET is the Rdg1 item: 0 fits each photo (one wait of 1 s), 4 fits then
// zooms to 1.6 x the screen width in 100 steps. The photos are shown in
// sequence; at the end the figures go to standard output and the program
// ends as after Escape.
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/diaporama.h"
#include "platform/application.h"
#include "platform/temps_qt.h"
#include "show/vue_image.h"

namespace {

using horloge = std::chrono::steady_clock;

double ms_depuis(horloge::time_point a, horloge::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The real clock, noting when each wait ends and when each zoom step sleeps.
struct Ttemps_note : Ttemps_qt {
    int sommeils_par_image = 10;
    int sommeils = 0;
    bool attend_premiere_image = false;
    horloge::time_point fin_attente;
    std::vector<horloge::time_point> pas_zoom;
    void dormir_ms(int ms) override
    {
        Ttemps_qt::dormir_ms(ms);
        if (ms == 0) pas_zoom.push_back(horloge::now());
        if (ms == 100 && ++sommeils % sommeils_par_image == 0) {
            fin_attente = horloge::now();
            attend_premiere_image = true;
        }
    }
};

struct Tapplication_notee : Tapplication {
    using Tapplication::Tapplication;
    QWidget* image2 = nullptr;
    Ttemps_note* temps = nullptr;
    std::vector<double> ecarts;
    bool notify(QObject* o, QEvent* e) override
    {
        const bool r = Tapplication::notify(o, e);
        if (o == image2 && e->type() == QEvent::Paint && temps->attend_premiere_image) {
            temps->attend_premiere_image = false;
            ecarts.push_back(ms_depuis(temps->fin_attente, horloge::now()));
        }
        return r;
    }
};

void resumer(const char* quoi, std::vector<double> v)
{
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%s : %zu mesures, médiane %.1f ms, min %.1f, max %.1f\n", quoi, v.size(), v[v.size() / 2], v.front(),
                v.back());
}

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

    Tapplication_notee application(argc, argv);
    Ttemps_note temps;
    temps.sommeils_par_image = effet == 4 ? 20 : 10;  // a zoom has two waits
    application.temps = &temps;
    int montrees = 0;
    std::vector<double> pas;
    Tdependances_diapo d;
    d.temps = &temps;
    d.tonalite = [](int32_t, int32_t, uint8_t) {};
    std::unique_ptr<Tdiapo> diapo;
    d.montree = [&](const std::string&) {
        if (++montrees > nb_images) diapo->FormKeyUp(27);
    };
    d.terminer = [&](int) {
        resumer("  fin d'attente -> première image suivante", application.ecarts);
        for (std::size_t k = 1; k < temps.pas_zoom.size(); ++k) {
            const double ecart = ms_depuis(temps.pas_zoom[k - 1], temps.pas_zoom[k]);
            if (ecart < 500) pas.push_back(ecart);  // the waits between two zooms are not steps
        }
        resumer("  pas du zoom", pas);
        std::fflush(stdout);
        std::filesystem::remove_all(donnees);
        std::_Exit(1);
    };
    diapo = std::make_unique<Tdiapo>("s", std::move(d));
    application.image2 = diapo->Image2;
    diapo->demarrer();
    return 0;
}
