#include "show/decodage_jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <tuple>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/fichiers.h"
#include "show/orientation.h"

namespace {

// What libjpeg may allocate for itself: a progressive file keeps all its
// coefficients (2 bytes per sample at full size), 24 MP in 4:2:0 about 72 MB.
// A forged header asking for more is an error, not gigabytes.
constexpr long limite_memoire_libjpeg = 512L << 20;
// A progressive file of thousands of tiny scans takes minutes to decode.
constexpr int nb_max_passes = 1000;
constexpr std::size_t taille_tampon_lecture = 64 * 1024;
constexpr JDIMENSION lignes_par_bande = 16;

struct Terreur {
    jpeg_error_mgr pub;
    std::jmp_buf retour;
};

[[noreturn]] void sortir_en_erreur(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<Terreur*>(cinfo->err)->retour, 1);
}

// Nothing on stderr: an unreadable file shows as an empty picture.
void taire(j_common_ptr) {}

// libjpeg's progress hook, with the request to stop that it looks at.
struct Tprogres {
    jpeg_progress_mgr pub;
    const Tannulation* annulation;
};

// Called as the file is read, a progressive file's scans included, which
// jpeg_start_decompress reads all at once.
void surveiller_passes(j_common_ptr cinfo)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > nb_max_passes) sortir_en_erreur(cinfo);
    const Tannulation* annulation = reinterpret_cast<Tprogres*>(cinfo->progress)->annulation;
    if (annulation && annulation->demandee()) sortir_en_erreur(cinfo);
}

// The file read in larger blocks than libjpeg's own source (4 KiB), from an
// unbuffered stream: each block is one read of the system.
struct Tsource {
    jpeg_source_mgr pub;
    std::FILE* fichier;
    JOCTET tampon[taille_tampon_lecture];
};

void debut_source(j_decompress_ptr) {}
void fin_source(j_decompress_ptr) {}

boolean remplir_tampon(j_decompress_ptr cinfo)
{
    auto* s = reinterpret_cast<Tsource*>(cinfo->src);
    std::size_t n = std::fread(s->tampon, 1, sizeof s->tampon, s->fichier);
    if (n == 0) {
        // A file cut short ends as if its end marker came here, as libjpeg's
        // own file source does: the missing part decodes grey, with a warning.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        s->tampon[0] = 0xFF;
        s->tampon[1] = JPEG_EOI;
        n = 2;
    }
    s->pub.next_input_byte = s->tampon;
    s->pub.bytes_in_buffer = n;
    return TRUE;
}

void sauter(j_decompress_ptr cinfo, long nb_octets)
{
    if (nb_octets <= 0) return;
    jpeg_source_mgr* src = cinfo->src;
    auto reste = static_cast<std::size_t>(nb_octets);
    while (reste > src->bytes_in_buffer) {
        reste -= src->bytes_in_buffer;
        remplir_tampon(cinfo);
    }
    src->next_input_byte += reste;
    src->bytes_in_buffer -= reste;
}

// One decoder and its file; released on every way out, the error's included.
struct Tdecompression {
    jpeg_decompress_struct cinfo{};
    Terreur erreur{};
    Tprogres progres{};
    Tsource source{};
    std::vector<uint32_t> bande;

    Tdecompression(std::FILE* fichier, const Tannulation* annulation)
    {
        source.fichier = fichier;
        cinfo.err = jpeg_std_error(&erreur.pub);
        erreur.pub.error_exit = sortir_en_erreur;
        erreur.pub.output_message = taire;
        progres.pub.progress_monitor = surveiller_passes;
        progres.annulation = annulation;
    }
    ~Tdecompression()
    {
        jpeg_destroy_decompress(&cinfo);  // harmless when never created
        std::fclose(source.fichier);
    }
    Tdecompression(const Tdecompression&) = delete;
    Tdecompression& operator=(const Tdecompression&) = delete;
};

// How the scale is chosen: a fixed one, or the smallest reaching a size.
struct Tconsigne {
    int echelle_fixe = 0;
    int32_t largeur_min = 0, hauteur_min = 0;
    const Tbesoin_jpeg* besoin = nullptr;  // when set, gives largeur_min and hauteur_min
    const Tannulation* annulation = nullptr;
};

bool annulee(const Tconsigne& consigne) { return consigne.annulation && consigne.annulation->demandee(); }

struct Tlu {
    Tjpeg_decode decode;
    int rotation = 0;
    bool cmjn = false, cmjn_inverse = false;
};

int orientation_des_marqueurs(j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1) continue;
        // The first APP1 that is EXIF (an XMP one may come before it).
        static constexpr unsigned char exif[6] = {'E', 'x', 'i', 'f', 0, 0};
        if (m->data_length >= sizeof exif && std::equal(exif, exif + sizeof exif, m->data))
            return orientation_exif(m->data, m->data_length);
    }
    return 0;
}

// The scale's output size, upright.
void dimensions_a(j_decompress_ptr cinfo, int echelle, bool echange, int32_t& largeur, int32_t& hauteur)
{
    cinfo->scale_num = static_cast<unsigned>(echelle);
    cinfo->scale_denom = 8;
    jpeg_calc_output_dimensions(cinfo);
    largeur = static_cast<int32_t>(echange ? cinfo->output_height : cinfo->output_width);
    hauteur = static_cast<int32_t>(echange ? cinfo->output_width : cinfo->output_height);
}

bool tient_en_memoire(int32_t largeur, int32_t hauteur)
{
    return int64_t{largeur} * hauteur * 4 <= limite_octets_image;
}

int choisir_echelle(j_decompress_ptr cinfo, const Tconsigne& consigne, bool echange)
{
    static constexpr int echelles[4] = {1, 2, 4, 8};
    int32_t l = 0, h = 0;
    int i = 3;
    if (consigne.echelle_fixe != 0) {
        while (i > 0 && echelles[i] != consigne.echelle_fixe) --i;
    } else {
        int32_t largeur_min = consigne.largeur_min, hauteur_min = consigne.hauteur_min;
        if (consigne.besoin) {
            dimensions_a(cinfo, 8, echange, l, h);
            std::tie(largeur_min, hauteur_min) = (*consigne.besoin)(l, h);
        }
        for (i = 0; i < 3; ++i) {
            dimensions_a(cinfo, echelles[i], echange, l, h);
            if (l >= largeur_min && h >= hauteur_min) break;
        }
    }
    for (; i >= 0; --i) {
        dimensions_a(cinfo, echelles[i], echange, l, h);
        if (tient_en_memoire(l, h)) return echelles[i];
    }
    return 0;
}

// libjpeg leaves Adobe's CMYK inverted (as Photoshop stores it); a rough
// conversion, without colour management, so that such a file still shows.
void cmjn_vers_rvb(Timage_decodee& image, bool inverse)
{
    for (uint32_t& p : image.pixels) {
        uint32_t c = p & 0xFF, m = (p >> 8) & 0xFF, j = (p >> 16) & 0xFF, n = p >> 24;
        if (!inverse) {
            c = 255 - c;
            m = 255 - m;
            j = 255 - j;
            n = 255 - n;
        }
        const uint32_t r = (c * n + 127) / 255, v = (m * n + 127) / 255, b = (j * n + 127) / 255;
        p = 0xFF000000u | (r << 16) | (v << 8) | b;
    }
}

// Everything between the decoder's creation and its last scanline. libjpeg
// leaves by longjmp on an error: this frame holds no object with a destructor,
// and all it fills lives in the caller's.
[[nodiscard]] bool lire(Tdecompression& d, const Tconsigne& consigne, Tlu& lu)
{
    j_decompress_ptr cinfo = &d.cinfo;
    if (setjmp(d.erreur.retour)) return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = limite_memoire_libjpeg;
    cinfo->progress = &d.progres.pub;
    d.source.pub.init_source = debut_source;
    d.source.pub.fill_input_buffer = remplir_tampon;
    d.source.pub.skip_input_data = sauter;
    d.source.pub.resync_to_restart = jpeg_resync_to_restart;
    d.source.pub.term_source = fin_source;
    cinfo->src = &d.source.pub;
    jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(cinfo, TRUE);

    lu.rotation = rotation_de_l_orientation(orientation_des_marqueurs(cinfo));
    const bool echange = rotation_echange_les_cotes(lu.rotation);
    const int echelle = choisir_echelle(cinfo, consigne, echange);
    if (echelle == 0) return false;
    cinfo->scale_num = static_cast<unsigned>(echelle);
    cinfo->scale_denom = 8;
    lu.cmjn = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    lu.cmjn_inverse = cinfo->saw_Adobe_marker;
    // Blue, green, red, then a byte libjpeg-turbo sets to FF: on a
    // little-endian machine the word 0xFFRRGGBB. CMYK has four bytes too.
    cinfo->out_color_space = lu.cmjn ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) return false;

    // Turned a quarter, the picture is decoded by bands of rows into a small
    // buffer and each band put in its place while it is in cache; otherwise
    // straight into the picture, and mirrored or turned half a turn in place after.
    Timage_decodee& image = lu.decode.image;
    const JDIMENSION largeur = cinfo->output_width, hauteur = cinfo->output_height;
    const auto l = static_cast<int32_t>(largeur), h = static_cast<int32_t>(hauteur);
    allouer_pixels(image, echange ? h : l, echange ? l : h);
    if (echange) d.bande.resize(static_cast<std::size_t>(largeur) * lignes_par_bande);
    while (cinfo->output_scanline < hauteur) {
        if (annulee(consigne)) return false;
        const JDIMENSION y0 = cinfo->output_scanline;
        const JDIMENSION n = std::min<JDIMENSION>(lignes_par_bande, hauteur - y0);
        uint32_t* bande = echange ? d.bande.data() : image.pixels.data() + static_cast<std::size_t>(y0) * largeur;
        for (JDIMENSION lues = 0; lues < n;) {
            JSAMPROW lignes[lignes_par_bande];
            for (JDIMENSION i = lues; i < n; ++i)
                lignes[i - lues] = reinterpret_cast<JSAMPROW>(bande + static_cast<std::size_t>(i) * largeur);
            const JDIMENSION k = jpeg_read_scanlines(cinfo, lignes, n - lues);
            if (k == 0) return false;
            lues += k;
        }
        if (echange)
            poser_lignes_tournees(bande, l, h, static_cast<int32_t>(y0), static_cast<int32_t>(n), lu.rotation, image);
    }
    if (echange) lu.rotation = 0;
    // The rest of the file (its end marker, anything after it) is not read:
    // the picture is whole.
    lu.decode.echelle_huitiemes = echelle;
    lu.decode.largeur_pleine = static_cast<int32_t>(echange ? cinfo->image_height : cinfo->image_width);
    lu.decode.hauteur_pleine = static_cast<int32_t>(echange ? cinfo->image_width : cinfo->image_height);
    return true;
}

[[nodiscard]] bool ouvrir_et_lire(const std::string& chemin, const Tconsigne& consigne, Tlu& lu)
{
    if (annulee(consigne)) return false;
    // Only a regular file: a FIFO or a device named .jpg must not block the worker.
    std::FILE* fichier = ouvrir_flux_ordinaire(chemin);
    if (!fichier) return false;
    std::setvbuf(fichier, nullptr, _IONBF, 0);
    Tdecompression d(fichier, consigne.annulation);
    try {
        return lire(d, consigne, lu);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

Tjpeg_decode decoder(const std::string& chemin, const Tconsigne& consigne)
{
    Tlu lu;
    if (!ouvrir_et_lire(chemin, consigne, lu) || annulee(consigne)) return {};
    if (lu.cmjn) cmjn_vers_rvb(lu.decode.image, lu.cmjn_inverse);
    try {
        lu.decode.image = appliquer_rotation(std::move(lu.decode.image), lu.rotation);
    } catch (const std::bad_alloc&) {
        return {};
    }
    return std::move(lu.decode);
}

}  // namespace

Tjpeg_decode decoder_jpeg(const std::string& chemin, const Tbesoin_jpeg& besoin, const Tannulation* annulation)
{
    Tconsigne consigne;
    consigne.annulation = annulation;
    consigne.besoin = &besoin;
    return decoder(chemin, consigne);
}

Tjpeg_decode decoder_jpeg_echelle(const std::string& chemin, int echelle_huitiemes)
{
    Tconsigne consigne;
    const int m = echelle_huitiemes;
    consigne.echelle_fixe = m == 1 || m == 2 || m == 4 ? m : 8;
    return decoder(chemin, consigne);
}
