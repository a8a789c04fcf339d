#pragma once
// Plays a RIFF/WAVE buffer of PCM samples from memory and returns when it has
// ended. Without a sound device nothing is heard and nothing is reported.
#include <cstdint>
#include <vector>

void jouer_son_wav(const std::vector<uint8_t>& wav);
