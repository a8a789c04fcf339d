#include "platform/son.h"

#include <windows.h>
#include <mmsystem.h>

void jouer_son_wav(const std::vector<uint8_t>& wav)
{
    if (wav.empty()) return;
    // SND_SYNC: the tone ends before the caller goes on, as on Linux. Without a
    // sound device PlaySound returns FALSE and nothing is heard.
    static_cast<void>(::PlaySoundW(reinterpret_cast<LPCWSTR>(wav.data()), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT));
}
