/*
 * Checks the tone built in memory as a WAV sound, byte by byte, and which frequencies are played
 * or refused. jouer_tonalite receives a function in place of the sound output, so its buffers can
 * be counted and measured. The last test calls the real output and passes if nothing crashes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "commun/messagerie_enregistreuse.h"
#include "platform/son.h"
#include "util/tonalite.h"

namespace {

uint32_t u32(const std::vector<uint8_t>& b, std::size_t i)
{
    // Reads four bytes, lowest first. The cast keeps a top byte of 128 or more from being shifted
    // into the sign bit of an int.
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
}

}  // namespace

TEST(tonalite, son_de_640_hz_octet_par_octet)
{
    const auto b = construire_tonalite(640, 20, 30);
    // 20 ms at 11025 samples per second is 220.5, cut to 220 one-byte samples, after a header of
    // 46 bytes.
    ASSERT_EQ(b.size(), 266u);
    const std::vector<uint8_t> entete = {
        'R', 'I', 'F', 'F', 2, 1, 0, 0,  'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        18,  0,   0,   0,   1, 0, 1, 0,  0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0,
        1,   0,   8,   0,   0, 0, 'd', 'a', 't', 'a', 220, 0, 0, 0,
    };
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 46), entete);
    // The RIFF size leaves out its own first 8 bytes: 266 - 8 = 258, written as 2, 1, 0, 0.
    EXPECT_EQ(u32(b, 4), 258u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 46, b.begin() + 51), (std::vector<uint8_t>{127, 137, 146, 153, 156}));
    const auto [bas, haut] = std::minmax_element(b.begin() + 46, b.end());
    // The sine part is cut toward zero before 127 is added. At volume 30 it stays between -29 and
    // 29, hence 98 and 156.
    EXPECT_EQ(*bas, 98);
    EXPECT_EQ(*haut, 156);
}

TEST(tonalite, duree_nulle_et_volume_qui_deborde)
{
    const auto vide = construire_tonalite(640, 0, 30);
    EXPECT_EQ(vide.size(), 46u);
    EXPECT_EQ(u32(vide, 4), 38u);
    EXPECT_EQ(u32(vide, 42), 0u);
    // Above 127 the low 8 bits of each sample are kept.
    const auto fort = construire_tonalite(2756, 1000, 200);
    EXPECT_EQ(fort.size(), 46u + 11025);
    // Byte 47 is the second sample. 127 + 199 = 326 does not fit in a byte and leaves 326 - 256 =
    // 70.
    EXPECT_EQ(fort[47], static_cast<uint8_t>(127 + 199));  // sin just below 1 at a quarter period
}

TEST(tonalite, frequences_refusees_et_jouees)
{
    struct Cas {
        int32_t frequence;
        bool jouee;
    };
    const Cas cas[] = {{640, true}, {6614, true}, {6615, false}, {7000, false}};
    for (const auto& c : cas) {
        Tmessagerie_enregistreuse boites;
        int jouees = 0;
        jouer_tonalite(c.frequence, 20, 30, [&](const std::vector<uint8_t>& son) {
            ++jouees;
            // The size follows from the duration, not from the frequency.
            EXPECT_EQ(son.size(), 266u);
        });
        EXPECT_EQ(jouees, c.jouee ? 1 : 0) << c.frequence;
        if (c.jouee) {
            EXPECT_TRUE(boites.messages.empty());
        } else {
            ASSERT_EQ(boites.messages.size(), 1u);
            // The literal is split after \xE9 because the "c" that follows is a hexadecimal digit.
            EXPECT_EQ(boites.messages[0], "Un taux d'\xE9" "chantillonage de 11025 est trop bas pour jouer une tonalit\xE9 de " +
                                              std::to_string(c.frequence) + "Hz");
        }
    }
}

TEST(son, sans_peripherique_ou_avec_un_tampon_abime_rien_ne_casse)
{
    // On a machine without sound this returns at once; with one, a 20 ms beep.
    jouer_son_wav(construire_tonalite(640, 20, 30));
    jouer_son_wav({});
    // Both size fields are damaged: the first claims far more than the buffer holds, the second
    // stops after two bytes. There is no format block either.
    jouer_son_wav({'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0xFF, 0xFF});
    auto tronque = construire_tonalite(640, 20, 30);
    // 60 bytes leave 14 samples after the header, while the header still announces 220.
    tronque.resize(60);  // a data size larger than what follows
    jouer_son_wav(tronque);
}
