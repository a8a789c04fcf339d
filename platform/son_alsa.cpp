#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstring>

#include "platform/son.h"

namespace {

uint32_t lire_32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t lire_16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct Tformat {
    unsigned canaux = 0;
    unsigned taux = 0;
    unsigned bits = 0;
    const uint8_t* echantillons = nullptr;
    std::size_t nb_octets = 0;
};

// Walks the RIFF chunks for "fmt " and "data"; false when the buffer is not
// PCM that the device can take.
bool analyser(const std::vector<uint8_t>& wav, Tformat& f)
{
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return false;
    std::size_t pos = 12;
    while (pos + 8 <= wav.size()) {
        const uint8_t* bloc = wav.data() + pos;
        const std::size_t taille = lire_32(bloc + 4);
        const std::size_t dispo = wav.size() - pos - 8;
        if (std::memcmp(bloc, "fmt ", 4) == 0 && taille >= 16 && dispo >= 16) {
            if (lire_16(bloc + 8) != 1) return false;  // PCM only
            f.canaux = lire_16(bloc + 10);
            f.taux = lire_32(bloc + 12);
            f.bits = lire_16(bloc + 22);
        } else if (std::memcmp(bloc, "data", 4) == 0) {
            f.echantillons = bloc + 8;
            f.nb_octets = taille < dispo ? taille : dispo;
            break;
        }
        pos += 8 + taille + (taille & 1);
    }
    return f.echantillons && f.canaux > 0 && f.taux > 0 && (f.bits == 8 || f.bits == 16);
}

// ALSA reports a missing device on stderr; a machine without sound is normal here.
void sans_bruit(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void jouer_son_wav(const std::vector<uint8_t>& wav)
{
    Tformat f;
    if (!analyser(wav, f) || f.nb_octets == 0) return;
    snd_lib_error_set_handler(sans_bruit);
    snd_pcm_t* pcm = nullptr;
    // Opened without blocking so that a device held by another program cannot
    // hang the show; writing then blocks until the samples are taken.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
    snd_pcm_nonblock(pcm, 0);
    const snd_pcm_format_t format = f.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, f.canaux, f.taux, 1, 100000) == 0) {
        const std::size_t par_trame = f.canaux * f.bits / 8;
        const uint8_t* p = f.echantillons;
        snd_pcm_uframes_t reste = f.nb_octets / par_trame;
        while (reste > 0) {
            const snd_pcm_sframes_t n = snd_pcm_writei(pcm, p, reste);
            if (n < 0) {
                if (snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) break;
                continue;
            }
            p += static_cast<std::size_t>(n) * par_trame;
            reste -= static_cast<snd_pcm_uframes_t>(n);
        }
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}
