#pragma once
// A short pure tone built as an 8-bit mono RIFF/WAVE sound in memory.
#include <cstdint>
#include <functional>
#include <vector>

inline constexpr int32_t taux_echantillonnage = 11025;
inline constexpr int16_t nb_canaux = 1;

// The whole sound: 46 header bytes, then duree × 11025 ÷ 1000 samples.
std::vector<uint8_t> construire_tonalite(int32_t frequence, int32_t duree, uint8_t volume);

using Tlecteur_son = std::function<void(const std::vector<uint8_t>&)>;
// Plays the tone and returns when it has ended; refuses, with a message,
// frequencies the sample rate cannot carry.
void jouer_tonalite(int32_t frequence, int32_t duree, uint8_t volume);
void jouer_tonalite(int32_t frequence, int32_t duree, uint8_t volume, const Tlecteur_son& lecteur);
