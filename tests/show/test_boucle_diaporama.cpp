// The show as a user sees it, on a virtual clock: which images follow one
// another, where they go on the screen, and what the keys do while it runs.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

#include <fcntl.h>
#include <unistd.h>

#include "commun/banc_diapo.h"
#include "commun/tube.h"
#include "options/controles.h"
#include "options/panneau_options.h"
#include "platform/application.h"
#include "platform/dossier_donnees.h"
#include "show/vue_image.h"

namespace {

// Settings lines; the history holds one entry so that no first-start invitation shows.
void preparer(Tbanc& b, const std::string& reglages, const std::string& photo_historique)
{
    b.donnees.fichier("lumenrepose.rep", b.donnees / "photos" + "\r\n");
    b.donnees.fichier("lumenrepose_var.prm", reglages);
    b.donnees.fichier("img_affichees.lst", b.donnees / photo_historique + "\r\n");
}

// The position in the index of each image shown.
std::vector<int> positions(const Tbanc& b)
{
    std::map<std::string, int> position;
    const Tdiapo& d = *b.diapo;
    for (int k = 0; k < d.moteur.index.toutes_img.nb_img(); ++k) position[d.moteur.index.chemin_image(k)] = k;
    std::vector<int> r;
    for (const auto& m : b.montrees) r.push_back(position.count(m) ? position[m] : -1);
    return r;
}

// The widths Image2 takes, one entry per change.
struct Tlargeurs : QObject {
    std::vector<int> largeurs;
    std::function<void(int)> a_chaque;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            const int l = static_cast<QWidget*>(o)->width();
            largeurs.push_back(l);
            if (a_chaque) a_chaque(l);
        }
        return false;
    }
};

}  // namespace

class Tboucle_diaporama_test : public QObject {
    Q_OBJECT

private slots:
    void en_sequence_la_suite_reprend_apres_la_derniere_montree()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 1\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n",
                 "photos/p0.jpg");
        Tdiapo& d = b.demarrer(4500);  // five images of a second
        QCOMPARE(positions(b), (std::vector<int>{2, 0, 1, 2, 0}));
        QCOMPARE(d.panneau->Edit_indice_non_aleatoire->text(), QStringLiteral("0"));
        d.quitter();
        QVERIFY(b.fichier("lumenrepose_var.prm").find("indice_non_aleatoire = 0\r\n") != std::string::npos);
        // The history holds them too, newest last, the window's list alike.
        QCOMPARE(d.moteur.historique().entrees().size(), std::size_t(6));
        QCOMPARE(d.moteur.historique().idx(), 5);
        QCOMPARE(d.ListBox_passee->count(), 6);
        QCOMPARE(d.panneau->Label5->text(), QStringLiteral("5"));
        QCOMPARE(d.panneau->Label13->text(), QStringLiteral("3 images"));
    }

    void au_hasard_une_recherche_va_de_l_avant_a_ecarts_distincts()
    {
        Tbanc b;
        for (int k = 0; k < 30; ++k) b.photo("photos/p" + std::to_string(k) + ".jpg", Qt::green);
        preparer(b, "nb_fouille = 3\r\nrayon_rnd = 5\r\nRdg1.ItemIndex = 0\r\ndt0_a = 100\r\n", "photos/p0.jpg");
        b.demarrer(6000 - 50);
        const std::vector<int> p = positions(b);
        QCOMPARE(p.size(), std::size_t(60));
        for (std::size_t s = 0; s + 2 < p.size(); s += 3) {
            const int c = p[s], a = p[s + 1] - c, e = p[s + 2] - c;
            const bool coupe = p[s + 1] == 29 || p[s + 2] == 29;
            QVERIFY2(a >= (coupe ? 0 : 1) && a <= 5 && e >= (coupe ? 0 : 1) && e <= 5, qPrintable(QString::number(s)));
            if (!coupe) QVERIFY(a != e);
        }
    }

    void la_liste_en_attente_passe_avant_l_index()
    {
        Tbanc b;
        b.photo("photos/x.jpg", Qt::white);
        for (const char* n : {"attente/a.jpg", "attente/b.jpg", "attente/c.jpg"}) b.photo(n, Qt::red);
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/x.jpg");
        b.donnees.fichier("image_rep_crt.txt", b.donnees / "attente" + "\r\na.jpg\r\nb.jpg\r\nc.jpg\r\n");
        b.demarrer(4500);
        const std::string x = b.donnees / "photos/x.jpg";
        QCOMPARE(b.montrees, (std::vector<std::string>{b.donnees / "attente/a.jpg", b.donnees / "attente/b.jpg",
                                                       b.donnees / "attente/c.jpg", x, x}));
        QVERIFY(!b.existe("image_rep_crt.txt"));
    }

    void bitmap_et_icone_se_montrent_une_video_ne_montre_rien()
    {
        Tbanc b;
        b.photo("photos/x.jpg", Qt::white);
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/x.jpg");
        QImage image(QSize(50, 20), QImage::Format_RGB32);
        image.fill(Qt::cyan);
        b.donnees.fichier("attente/b.bmp", "");
        image.save(QString::fromStdString(b.donnees / "attente/b.bmp"), "BMP");
        b.donnees.fichier("attente/film.mp4", "pas une image");
        b.donnees.fichier("attente/i.ico", "");
        image.scaled(32, 32).save(QString::fromStdString(b.donnees / "attente/i.ico"), "ICO");
        b.donnees.fichier("image_rep_crt.txt", b.donnees / "attente" + "\r\nb.bmp\r\nfilm.mp4\r\ni.ico\r\n");
        Tdiapo& d = b.creer();
        b.pause_dans(1500);
        d.demarrer();
        b.jusqu_a_la_pause();
        // The video is not shown and waits nothing: the icon follows at once.
        QCOMPARE(b.montrees, (std::vector<std::string>{b.donnees / "attente/b.bmp", b.donnees / "attente/i.ico"}));
        QCOMPARE(d.moteur.image()->largeur, 32);
        QCOMPARE(d.moteur.historique().entree(2), b.donnees / "attente/film.mp4");
    }

    void un_bitmap_abime_arrete_la_boucle_avec_un_message()
    {
        Tbanc b;
        b.photo("photos/x.jpg", Qt::white);
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/x.jpg");
        b.donnees.fichier("attente/abime.bmp", "BM pas un bitmap");
        b.donnees.fichier("image_rep_crt.txt", b.donnees / "attente" + "\r\nabime.bmp\r\n");
        b.demarrer();
        QVERIFY(b.montrees.empty());
        QVERIFY(!b.boites.messages.empty());
        QVERIFY(b.boites.messages.back().find("Impossible de lire l'image " + b.donnees / "attente/abime.bmp") == 0);
        QVERIFY(!b.code_sortie);
    }

    void une_image_disparue_fait_reinitialiser()
    {
        Tbanc b;
        b.une_photo(true);
        b.demarrer();
        QVERIFY(b.existe("effacez_moi_pour_reinitialiser.___"));
        std::filesystem::remove(b.donnees / "photos/a.jpg");
        b.demarrer();
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        QVERIFY(!b.existe("effacez_moi_pour_reinitialiser.___"));
    }

    void un_nom_coupe_a_80_caracteres_retrouve_son_fichier()
    {
        Tbanc b;
        const std::string nom = std::string(81, 'n') + ".jpg";
        b.photo("photos/" + nom, Qt::yellow);
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/" + nom);
        Tdiapo& d = b.demarrer();
        QCOMPARE(d.moteur.index.toutes_img.nom_fic(0).size(), std::size_t(80));
        QCOMPARE(b.montrees, std::vector<std::string>{b.donnees / "photos/" + nom});
        QVERIFY(!b.code_sortie);
    }

    void un_tube_nomme_comme_une_image_n_est_jamais_attendu()
    {
        Tbanc b;
        b.une_photo(true);
        b.demarrer();  // the index is stored: the next start handles no event before its first picture
        // A pipe named like a picture: a plain opening would wait for a writer that never comes.
        b.donnees.fichier("attente/a.jpg", "");
        // On Windows a pipe, whose one folder is \\.\pipe.
        const Ttube_sans_ecrivain fifo(b.donnees / "attente", "x.jpg");
        const std::string& tube = fifo.chemin();
        QVERIFY(!tube.empty());
        const std::size_t coupure = tube.rfind(separateur);
        b.donnees.fichier("image_rep_crt.txt", tube.substr(0, coupure) + "\r\n" + tube.substr(coupure + 1) + "\r\n");
        Tdiapo& d = b.creer();
        b.touche_dans(0, 27);
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(d.moteur.image_courante(), tube);
        QCOMPARE(b.code_sortie, std::optional<int>(1));
#ifdef _WIN32
        // Windows sees no file at a pipe's name: a picture gone, the show starts afresh.
        QVERIFY(!b.existe("effacez_moi_pour_reinitialiser.___"));
#else
        // Shown as a picture that cannot be decoded.
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::red));
#endif
#ifdef _WIN32
        // Never opened: its one instance is still free for a client.
        const HANDLE client = ::CreateFileW(std::wstring(tube.begin(), tube.end()).c_str(), GENERIC_WRITE, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
        QVERIFY(client != INVALID_HANDLE_VALUE);
        ::CloseHandle(client);
#else
        // No read is left waiting on it: a writer finds no reader.
        const int ecrivain = ::open(tube.c_str(), O_WRONLY | O_NONBLOCK);
        const int code = errno;
        if (ecrivain >= 0) ::close(ecrivain);
        QVERIFY(ecrivain < 0);
        QCOMPARE(code, ENXIO);
#endif
    }

    void une_image_illisible_rend_la_fenetre_rouge_deux_secondes()
    {
        Tbanc b;
        b.donnees.fichier("photos/abimee.jpg", "pas une image");
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/abimee.jpg");
        Tdiapo& d = b.demarrer();
        QCOMPARE(b.montrees.size(), std::size_t(1));
        QCOMPARE(b.temps.maintenant_ms(), int64_t(2000));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::red));
    }

    void cadres_des_effets_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("effet");
        QTest::addColumn<int>("haut");
        QTest::addColumn<QRect>("cadre");
        QTest::newRow("paysage, 1") << QSize(400, 300) << 0 << 100 << QRect(240, 0, 1440, 1080);
        QTest::newRow("portrait, 1") << QSize(300, 400) << 0 << 100 << QRect(555, 0, 810, 1080);
        QTest::newRow("paysage, SBN, 100") << QSize(400, 300) << 1 << 100 << QRect(0, 0, 1920, 1440);
        QTest::newRow("paysage, SBN, 40") << QSize(400, 300) << 1 << 40 << QRect(0, -108, 1920, 1440);
        QTest::newRow("paysage, SBN, 0") << QSize(400, 300) << 1 << 0 << QRect(0, -180, 1920, 1440);
        QTest::newRow("paysage, 1 puis SBN") << QSize(400, 300) << 2 << 0 << QRect(0, -180, 1920, 1440);
    }

    void cadres_des_effets()
    {
        QFETCH(QSize, photo);
        QFETCH(int, effet);
        QFETCH(int, haut);
        QFETCH(QRect, cadre);
        Tbanc b;
        b.photo("photos/a.jpg", Qt::gray, photo);
        preparer(b, "Rdg1.ItemIndex = " + std::to_string(effet) + "\r\n_haut = " + std::to_string(haut) +
                        "\r\ndt0_a = 1000\r\ndt1_a = 1000\r\ndt2_a = 1000\r\ndt2_b = 1000\r\n",
                 "photos/a.jpg");
        Tdiapo& d = b.demarrer(effet == 2 ? 1500 : 500);
        QCOMPARE(d.Image2->geometry(), cadre);
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(d.moteur.image()->largeur, photo.width());
    }

    void avec_le_panneau_ouvert_l_historique_garde_ses_proportions()
    {
        Tbanc b;
        b.photo("photos/paysage.jpg", Qt::gray, QSize(400, 300));
        b.photo("autres/portrait.jpg", Qt::gray, QSize(300, 400));
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "autres/portrait.jpg");
        Tdiapo& d = b.demarrer(500);
        QCOMPARE(d.Image2->geometry(), QRect(240, 0, 1440, 1080));
        b.touche(32);
        b.touche(37);  // back to the portrait, shown without effect in the landscape's frame
        QCOMPARE(d.moteur.image_courante(), b.donnees / "autres/portrait.jpg");
        QCOMPARE(d.Image2->geometry(), QRect(555, 0, 810, 1080));
        b.touche(39);
        QCOMPARE(d.Image2->geometry(), QRect(240, 0, 1440, 1080));
    }

    void le_zoom_lent_puis_une_touche_pendant_le_zoom()
    {
        Tbanc b;
        b.photo("photos/a.jpg", Qt::gray, QSize(300, 400));
        preparer(b, "Rdg1.ItemIndex = 3\r\nzoom_max10 = 16\r\ninc_dx = 5\r\n_haut = 100\r\ndt3_a = 1000\r\ndt3_b = 1000\r\n",
                 "photos/a.jpg");
        Tdiapo& d = b.creer();
        Tlargeurs suivi;
        d.Image2->installEventFilter(&suivi);
        // The first zoom is stopped by a key at its third width; the
        // zoom clears the request, so the show goes on.
        bool frappee = false;
        suivi.a_chaque = [&](int l) {
            if (l == 1715 && !frappee) {
                frappee = true;
                d.FormKeyUp(Tbanc::pause);
            }
        };
        b.pause_dans(3500);  // in the last wait of the second image
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(b.montrees.size(), std::size_t(2));
        // Its design width as the window shows, then the fit and the zoom's steps.
        QCOMPARE(suivi.largeurs, (std::vector<int>{241, 810, 1262, 1715, 810, 1262, 1715, 2167, 2620}));
        QCOMPARE(d.Image2->geometry(), QRect((1920 - 2620) / 2, 0, 2620, (2620 * 400 + 1) / 300));
        QCOMPARE(b.temps.maintenant_ms(), int64_t(4000));
    }

    void sans_pas_de_zoom_pas_de_zoom()
    {
        Tbanc b;
        b.photo("photos/a.jpg", Qt::gray, QSize(300, 400));
        preparer(b, "Rdg1.ItemIndex = 4\r\ninc_dx = 0\r\ndt4_a = 1000\r\ndt4_b = 1000\r\n", "photos/a.jpg");
        Tdiapo& d = b.creer();
        Tlargeurs suivi;
        d.Image2->installEventFilter(&suivi);
        b.pause_dans(1500);
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(suivi.largeurs, (std::vector<int>{241, 810}));
        QCOMPARE(b.temps.maintenant_ms(), int64_t(2000));  // both waits pass
    }

    void espace_les_fleches_puis_espace_rejoue_et_reprend()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 2\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n",
                 "photos/p2.jpg");
        Tdiapo& d = b.creer();
        bool gras_apres_la_fleche = false, panneau_ouvert = false;
        QString label21, case1;
        b.touche_dans(2500, 32);  // during the third image
        b.temps.planifier(2550, [&] { panneau_ouvert = d.panneau->Panel1->isVisible() && d.moteur.mode() == Tmode_tirage::historique; });
        b.touche_dans(2600, 37);
        b.temps.planifier(2650, [&] {
            gras_apres_la_fleche = d.panneau->Button_avance->font().bold();
            label21 = d.panneau->Label21->text();
            case1 = d.panneau->CheckBox1->text();
        });
        b.touche_dans(2700, 37);
        b.touche_dans(2800, 32);  // replays the entries from the one on screen on
        b.pause_dans(6500);       // during the next new image
        d.demarrer();
        b.jusqu_a_la_pause();
        QVERIFY(panneau_ouvert);
        QVERIFY(gras_apres_la_fleche);
        QCOMPARE(label21, QStringLiteral("3 : 2"));
        QCOMPARE(case1, QString::fromUtf8("voir la liste filtrée des 1 répertoires (3 images)"));
        QCOMPARE(positions(b), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
        QVERIFY(b.tonalites.empty());
        QVERIFY(!d.panneau->Panel1->isVisible());
        QCOMPARE(d.moteur.mode(), Tmode_tirage::tirage);
        QVERIFY(!d.moteur.rejeu_historique());
        // The replay's captions are the full paths, dots as commas.
        QCOMPARE(d.moteur.historique().entrees().size(), std::size_t(5));
    }

    void fermer_sur_la_plus_recente_laisse_le_rejeu_et_la_fleche_sonne()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/p0.jpg");
        Tdiapo& d = b.demarrer(1500);
        b.touche(32);  // open
        b.touche(32);  // close at the newest: nothing to replay
        QVERIFY(d.moteur.rejeu_historique());
        const std::size_t vues = b.montrees.size();
        b.touche(32);  // open again
        b.touche(37);
        QCOMPARE(b.tonalites, (std::vector<std::array<int, 3>>{{640, 20, 30}}));
        QCOMPARE(d.moteur.derniere_touche(), Tbanc::pause);
        QCOMPARE(d.moteur.historique().idx(), static_cast<int32_t>(d.moteur.historique().entrees().size()) - 2);
        QCOMPARE(b.montrees.size(), vues);  // reached with an arrow: no effect
        // Past the oldest entry it stays there, and sounds again.
        for (std::size_t k = 0; k < d.moteur.historique().entrees().size(); ++k) b.touche(37);
        QCOMPARE(d.moteur.historique().idx(), 0);
        QCOMPARE(b.tonalites.size(), d.moteur.historique().entrees().size() + 1);
    }

    void des_touches_d_un_meme_tour_gardent_chacune_leur_course()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg", "photos/p3.jpg", "photos/p4.jpg"})
            b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 4\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n",
                 "photos/p0.jpg");
        Tdiapo& d = b.creer();
        // Three arrows handled in one event round, during the first image's wait:
        // each draws its image, as when they come one by one.
        b.temps.planifier(500, [&] {
            for (int k = 0; k < 3; ++k) d.FormKeyUp(39);
        });
        b.pause_dans(700);
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(d.moteur.historique().entrees().size(), std::size_t(5));
        QCOMPARE(d.moteur.historique().idx(), 4);
        QCOMPARE(d.panneau->Edit_indice_non_aleatoire->text(), QStringLiteral("3"));
        QCOMPARE(positions(b).back(), 3);
        // Browsing: a Left, then two more in one round, step back three entries.
        b.touche(32);
        b.temps.planifier(b.temps.maintenant_ms() + 10, [&] {
            d.FormKeyUp(37);
            d.FormKeyUp(37);
        });
        b.touche(37, 500);
        QCOMPARE(d.moteur.historique().idx(), 1);
    }

    // A key that draws an image, and another in the same event round: the
    // new picture is placed in its own frame before the second is taken.
    void une_fleche_et_une_autre_touche_d_un_meme_tour()
    {
        Tbanc b;
        b.photo("photos/p0.jpg", Qt::gray, QSize(400, 300));
        b.photo("photos/p1.jpg", Qt::gray, QSize(300, 400));
        preparer(b, "CheckBox_rnd.Checked = false\r\nindice_non_aleatoire = 1\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n",
                 "photos/p0.jpg");
        Tdiapo& d = b.creer();
        b.temps.planifier(500, [&] {
            d.FormKeyUp(39);
            d.FormKeyUp(Tbanc::pause);
        });
        d.demarrer();
        b.jusqu_a_la_pause();
        // One landscape, one portrait, whatever order the folder lists them in.
        QCOMPARE(b.montrees.size(), std::size_t(2));
        QVERIFY(b.montrees[0] != b.montrees[1]);
        QCOMPARE(d.moteur.image_courante(), b.montrees[1]);
        const bool portrait = b.montrees[1] == b.donnees / "photos/p1.jpg";
        QCOMPARE(d.moteur.image()->largeur, portrait ? 300 : 400);
        QCOMPARE(d.Image2->geometry(), portrait ? QRect(555, 0, 810, 1080) : QRect(240, 0, 1440, 1080));
        // Its wait ran to its end, then the pause.
        QCOMPARE(b.temps.maintenant_ms(), int64_t(1500));
        QCOMPARE(d.moteur.historique().nb(), 3);
    }

    // Space closing the panel, and another key in the same round: the show
    // draws, then pauses with the panel closed; one Space opens it.
    void espace_ferme_le_panneau_et_une_autre_touche_du_meme_tour()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/p0.jpg");
        Tdiapo& d = b.creer();
        b.touche_dans(500, 32);
        b.temps.planifier(700, [&] {
            d.FormKeyUp(32);
            d.FormKeyUp(Tbanc::pause);
        });
        std::optional<bool> panneau_pendant;
        std::size_t montrees_pendant = 0;
        b.temps.planifier(2900, [&] {
            panneau_pendant = d.panneau->Panel1->isVisible();
            montrees_pendant = b.montrees.size();
        });
        b.touche_dans(3000, 32);
        b.pause_dans(3100);
        d.demarrer();
        b.jusqu_a_la_pause();
        // Paused: the window's own event loop takes what follows.
        while (b.temps.nb_en_attente() > 0) b.temps.attendre_messages();
        QCOMPARE(panneau_pendant, std::optional<bool>(false));
        QCOMPARE(montrees_pendant, std::size_t(2));  // a new image after the panel closed
        QVERIFY(d.panneau->Panel1->isVisible());
        QCOMPARE(b.montrees.size(), std::size_t(2));
    }

    // An error box's own event loop brings the show's timer and keys while
    // it is open: the engine is not entered from there; the keys are served
    // once the box is closed, by the run the error left going.
    void une_boite_d_erreur_ouverte_ne_rentre_pas_dans_le_diaporama()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/p0.jpg");
        b.donnees.fichier("attente/abime.bmp", "BM pas un bitmap");
        Tdiapo& d = b.creer();
        b.temps.planifier(1400, [&] { b.donnees.fichier("image_rep_crt.txt", b.donnees / "attente" + "\r\nabime.bmp\r\n"); });
        b.touche_dans(1500, 39);
        std::size_t montrees_avant = 0, montrees_pendant = 0;
        bool ouverte = false;
        b.boites.pendant_la_boite = [&] {
            if (std::exchange(ouverte, true)) return;
            montrees_avant = b.montrees.size();
            // Three seconds of the box: the timer's calls, an arrow, a pause key.
            b.temps.avancer_ms(100);
            b.temps.traiter_messages();
            d.FormKeyUp(39);
            d.FormKeyUp(Tbanc::pause);
            b.temps.avancer_ms(2900);
            b.temps.traiter_messages();
            montrees_pendant = b.montrees.size();
        };
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(b.boites.messages.size(), std::size_t(1));
        QCOMPARE(montrees_avant, std::size_t(2));
        QCOMPARE(montrees_pendant, montrees_avant);
        // After the box: the interrupted run (p1's wait) reads the arrow at
        // its next slice, which draws p2, and the pause at p2's first.
        QCOMPARE(b.montrees.size(), std::size_t(3));
        QCOMPARE(b.montrees.back(), b.donnees / "photos/p2.jpg");
        QVERIFY(!d.moteur.actif());
    }

    // An error in the run a key started (a damaged bitmap from the pending
    // list): shown, and the run the key interrupted goes on.
    void une_erreur_dans_une_course_lancee_par_une_touche()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/p0.jpg");
        b.donnees.fichier("attente/abime.bmp", "BM pas un bitmap");
        Tdiapo& d = b.creer();
        b.temps.planifier(1400, [&] { b.donnees.fichier("image_rep_crt.txt", b.donnees / "attente" + "\r\nabime.bmp\r\n"); });
        b.touche_dans(1500, 39);
        b.pause_dans(2500);
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(b.boites.messages.size(), std::size_t(1));
        QVERIFY(b.boites.messages.back().find("Impossible de lire l'image") == 0);
        // The second image's wait ran to its end, and a third image followed.
        QCOMPARE(b.montrees.size(), std::size_t(3));
        QCOMPARE(b.temps.maintenant_ms(), int64_t(3000));
        QVERIFY(!b.code_sortie);
    }

    void une_touche_accentuee_met_en_pause()
    {
        Tbanc b;
        b.une_photo(true);
        b.donnees.fichier("lumenrepose_var.prm", "Rdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n");
        Tdiapo& d = b.creer();
        // é, typed without Shift on a French keyboard, during the second image.
        b.temps.planifier(1500, [&] { QTest::keyRelease(&d, Qt::Key_Eacute); });
        b.pause_dans(5000);  // only if the key were lost
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(b.temps.maintenant_ms(), int64_t(2000));
        QCOMPARE(d.moteur.derniere_touche(), 50);
    }

    void une_touche_laissee_aux_parents_ne_compte_qu_une_fois()
    {
        Tbanc b;
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "CheckBox_rnd.Checked = false\r\nRdg1.ItemIndex = 0\r\ndt0_a = 1000\r\n", "photos/p0.jpg");
        Tdiapo& d = b.demarrer(2500);
        b.touche(32);
        const int32_t avant = d.moteur.historique().idx();
        // Released on a list of the panel, which leaves the key to its parents.
        b.pause_dans(1);
        QTest::keyRelease(d.panneau->CheckListBox_rep, Qt::Key_Left);
        QCOMPARE(d.moteur.historique().idx(), avant - 1);
        QVERIFY(d.panneau->Panel1->isVisible());
    }

    // The engine's own check takes a hundred thousand keys; here a short
    // storm goes through the window end to end.
    void une_tempete_de_touches_sans_que_la_pile_grandisse()
    {
        Tbanc b;
        b.ecran = QSize(64, 48);  // what is measured is the keys, not the painting
        for (const char* n : {"photos/p0.jpg", "photos/p1.jpg", "photos/p2.jpg"}) b.photo(n, Qt::blue);
        preparer(b, "Rdg1.ItemIndex = 3\r\ndt3_a = 1000\r\ndt3_b = 1000\r\ninc_dx = 5\r\n", "photos/p0.jpg");
        Tdiapo& d = b.creer();
        // Open, browse back and forth, close (a replay), then arrows with the
        // panel closed: each key lands in the middle of a wait, a zoom or a replay.
        const int cycle[] = {32, 37, 37, 39, 32, 39, 37, 32, 39, 32};
        constexpr int nb_touches = 3000;
        std::vector<std::uintptr_t> piles;
        piles.reserve(nb_touches);
        for (int k = 0; k < nb_touches; ++k) {
            b.temps.planifier(150 + int64_t{k} * 130, [&, code = cycle[k % std::size(cycle)]] {
                volatile char marque = 0;
                piles.push_back(reinterpret_cast<std::uintptr_t>(&marque));
                d.FormKeyUp(code);
            });
        }
        b.temps.planifier(150 + int64_t{nb_touches} * 130, [&] { d.FormKeyUp(27); });
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(piles.size(), std::size_t(nb_touches));
        // The keys did their work: images shown with effects, entries reached with arrows.
        QVERIFY(b.montrees.size() > nb_touches / 5);
        QVERIFY(b.tonalites.size() > nb_touches / 5);
        // Nested runs took some 5 KB a key; the spread is a few frames at most.
        const auto [bas, haut] = std::minmax_element(piles.begin(), piles.end());
        QVERIFY2(*haut - *bas < 16 * 1024, qPrintable(QString::number(*haut - *bas)));
        // And the program still ends in order, its history saved.
        QCOMPARE(b.code_sortie, std::optional<int>(1));
        const std::string historique = b.fichier("img_affichees.lst");
        QCOMPARE(std::count(historique.begin(), historique.end(), '\n'), std::ptrdiff_t(300));
    }

    void les_legendes_du_modele_ne_paraissent_pas_pendant_la_premiere_image()
    {
        Tbanc b;
        b.une_photo(true);
        Tdiapo& d = b.creer();
        QString mois = QStringLiteral("?"), options = QStringLiteral("?");
        b.temps.planifier(500, [&] {
            mois = d.Label_mois->text();
            options = d.Label_options->text();
        });
        b.pause_dans(600);
        d.demarrer();
        b.jusqu_a_la_pause();
        QCOMPARE(mois, QString());
        QCOMPARE(options, QString());
    }

    void la_legende_de_la_date_et_le_resume_des_filtres()
    {
        Tbanc b;
        b.photo("photos/070815 plage/a.jpg", Qt::gray);
        // A title shown (the folder's): the folder's name decides.
        preparer(b, "CheckBox_af_an.Checked = true\r\nRadioGroup_titre_ecran.ItemIndex = 1\r\nRdg1.ItemIndex = 0\r\n"
                    "dt0_a = 1000\r\n",
                 "photos/070815 plage/a.jpg");
        Tdiapo& d = b.demarrer(500);
        QCOMPARE(d.Label_an->text(), QStringLiteral("2007-08"));
        QVERIFY(d.Label_mois->isHidden());
        QVERIFY(d.Label_options->isHidden());
        d.panneau->RadioGroup_filtre_date->definir_item_index(1);
        d.panneau->CheckBox_contient->setChecked(true);
        d.panneau->Edit_contient->setText(QStringLiteral("mer,montagne"));
        b.touche(39, 500);  // the next image: its caption
        QCOMPARE(d.Label_an->text(), QStringLiteral("2007-08"));
        QCOMPARE(d.Label_options->text(), QString::fromUtf8("dates filtrées\noui => mer\nmontagne"));
        QVERIFY(d.Label_options->isVisible());
        QCOMPARE(d.Label_options->x() + d.Label_options->width(), 1920);
        d.panneau->RadioGroup_filtre_date->definir_item_index(0);
        d.panneau->CheckBox_contient->setChecked(false);
        b.touche(39, 500);
        QVERIFY(d.Label_options->isHidden());
    }
};

int main(int argc, char** argv)
{
    Tapplication application(argc, argv);
    Tboucle_diaporama_test test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_boucle_diaporama.moc"
