#pragma once
// A hostile exclusion file of 1 MB, for the test that reads it whole and the
// benchmark that times that read: long lines of bytes the UTF-8 repair looks
// at (C3 28, a lead byte never followed by a row), a UTF-8 text whose LF-only
// line ends make one line of it, and many numbered runs, up to the bound of
// items.
#include <string>

struct Texclusion_hostile {
    std::string c3_28;    // one of its long lines
    std::string contenu;  // the file
};

inline Texclusion_hostile exclusion_hostile()
{
    Texclusion_hostile h;
    for (int k = 0; k < 16 * 1024; ++k) h.c3_28 += "\xC3\x28";
    std::string utf8;
    while (utf8.size() < 27 * 1024) utf8 += "Caf\xC3\xA9 ch\xC3\xA2teau \xC3\x83\xC2\xA9t\xC3\xA9\n";
    std::string series;
    for (int k = 0; k < 300; ++k) series += "+*D" + std::to_string(k) + "\r\nIMG_1.JPG...IMG_100000.JPG\r\n-\r\n";
    while (h.contenu.size() < (1u << 20)) h.contenu += "**" + h.c3_28 + "\r\n**" + utf8 + "\r\n" + series;
    return h;
}
