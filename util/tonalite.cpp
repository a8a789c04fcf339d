/*
 * Synthesises a sine tone as a complete WAV image in memory and hands it to a player. The short
 * jouer_tonalite supplies jouer_son_wav to the long one, which checks the frequency first: a
 * refused one ends in a message, and nothing is built or played. No state is kept between calls.
 */
#include "util/tonalite.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/cp1252.h"
#include "platform/messagerie.h"
#include "platform/son.h"

namespace {

void ajouter(std::vector<uint8_t>& b, const char (&quatre)[5])
{
    // The fifth char is the literal's terminating zero, which must stay out of the sound.
    b.insert(b.end(), quatre, quatre + 4);
}

void ajouter_16(std::vector<uint8_t>& b, uint16_t v)
{
    // Low byte first, as RIFF requires, whatever the machine's own byte order.
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void ajouter_32(std::vector<uint8_t>& b, uint32_t v)
{
    ajouter_16(b, static_cast<uint16_t>(v));
    ajouter_16(b, static_cast<uint16_t>(v >> 16));
}

constexpr uint16_t bits_par_echantillon = 8;

}  // namespace

std::vector<uint8_t> construire_tonalite(int32_t frequence, int32_t duree, uint8_t volume)
{
    // The product is taken in 64 bits before dividing: 200 ms gives 2205 samples. A zero or
    // negative duree leaves the header alone.
    const int32_t nb = static_cast<int32_t>(static_cast<int64_t>(duree) * taux_echantillonnage / 1000);
    const uint32_t nb_echantillons = nb > 0 ? static_cast<uint32_t>(nb) : 0;
    const uint16_t alignement = nb_canaux * bits_par_echantillon / 8;

    std::vector<uint8_t> b;
    b.reserve(46 + nb_echantillons);
    ajouter(b, "RIFF");
    // The RIFF size leaves out its own tag and size field: 46 - 8 = 38.
    ajouter_32(b, 38 + nb_echantillons);
    ajouter(b, "WAVE");
    ajouter(b, "fmt ");
    ajouter_32(b, 18);  // the extended format block, with its extra-size field
    ajouter_16(b, 1);   // PCM
    ajouter_16(b, nb_canaux);
    ajouter_32(b, taux_echantillonnage);
    ajouter_32(b, alignement * taux_echantillonnage);
    ajouter_16(b, alignement);
    ajouter_16(b, bits_par_echantillon);
    ajouter_16(b, 0);
    ajouter(b, "data");
    ajouter_32(b, nb_echantillons);

    const double omega = frequence * 2 * std::numbers::pi;
    for (uint32_t i = 0; i < nb_echantillons; ++i) {
        // Silence is 127; the low 8 bits are kept whatever the volume.
        const auto echantillon = static_cast<int32_t>(std::trunc(std::sin(i * omega / taux_echantillonnage) * volume)) + 127;
        // A volume of 127 spans at most 0 to 254.
        b.push_back(static_cast<uint8_t>(echantillon));
    }
    return b;
}

void jouer_tonalite(int32_t frequence, int32_t duree, uint8_t volume, const Tlecteur_son& lecteur)
{
    // The limit is 0.6 × the rate; 0.6 is held just below its value, so a
    // frequency equal to the product is refused: compare exactly in integers.
    if (static_cast<int64_t>(frequence) * 5 >= static_cast<int64_t>(taux_echantillonnage) * 3) {
        messagerie().informer("Un taux d'échantillonage de "_cp + std::to_string(taux_echantillonnage) +
                              " est trop bas pour jouer une tonalité de "_cp + std::to_string(frequence) + "Hz");
        return;
    }
    lecteur(construire_tonalite(frequence, duree, volume));
}

void jouer_tonalite(int32_t frequence, int32_t duree, uint8_t volume)
{
    jouer_tonalite(frequence, duree, volume, jouer_son_wav);
}
