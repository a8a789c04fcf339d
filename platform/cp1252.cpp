/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, passing through one Unicode code point at
 * a time. Small helpers read or append a single character, and the public functions loop over
 * them. Only bytes 80 to 9F need a table, the others being equal to their code point. The strict
 * conversions give nothing as soon as one character has no byte, while the approximate one writes
 * a question mark and goes on.
 */
#include "platform/cp1252.h"

#include <array>

namespace {

// Bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> zone_80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The first byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC. Surrogates are not refused here, and utf16_vers_utf8 relies on that to write a lone
// one.
void ajouter_utf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void ajouter_utf16(std::u16string& sortie, char32_t c)
{
    if (c < 0x10000) {
        sortie += static_cast<char16_t>(c);
    } else {
        // Twenty bits remain, ten for each half: U+1F600 leaves F600, which gives D83D then DE00.
        c -= 0x10000;
        sortie += static_cast<char16_t>(0xD800 | (c >> 10));
        sortie += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

// One character of UTF-16 at texte[i], advancing i; a lone surrogate comes
// back as itself.
char32_t lire_utf16(std::u16string_view texte, std::size_t& i)
{
    const char32_t u = texte[i++];
    // A high surrogate is joined only to a low one right after it: D83D DE00 gives 10000 + F400 +
    // 200 = 1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i < texte.size() && texte[i] >= 0xDC00 && texte[i] <= 0xDFFF)
        return 0x10000 + ((u - 0xD800) << 10) + (texte[i++] - 0xDC00);
    return u;
}

// Decodes one UTF-8 character at texte[i], advancing i; nothing when the
// sequence is malformed, overlong, a surrogate (unless allowed: the
// UTF-8 form of a Windows name) or beyond U+10FFFF.
std::optional<char32_t> lire_utf8(std::string_view texte, std::size_t& i, bool substituts_permis = false)
{
    const auto o0 = static_cast<unsigned char>(texte[i]);
    if (o0 < 0x80) {
        ++i;
        return o0;
    }
    int suite;
    char32_t c;
    // The least code point that needs this length: a smaller result is an overlong form, such as
    // C0 80 for zero.
    char32_t minimum;
    if ((o0 & 0xE0) == 0xC0) {
        suite = 1, c = o0 & 0x1F, minimum = 0x80;
    } else if ((o0 & 0xF0) == 0xE0) {
        suite = 2, c = o0 & 0x0F, minimum = 0x800;
    } else if ((o0 & 0xF8) == 0xF0) {
        suite = 3, c = o0 & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // The last continuation byte stands at i + suite, so a sequence cut short by the end of the
    // text is refused before it is read.
    if (i + static_cast<std::size_t>(suite) >= texte.size()) return std::nullopt;
    for (int k = 1; k <= suite; ++k) {
        const auto o = static_cast<unsigned char>(texte[i + k]);
        if ((o & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (o & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (!substituts_permis && c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    // Reached only on success: after a refusal i has not moved, and the caller must step over the
    // bad byte itself.
    i += suite + 1;
    return c;
}

// The loop behind both conversions from UTF-8. Where a character cannot be represented, remplacer
// may append a substitute and return true to go on, or return false to abandon the whole text.
template <typename Remplacer>
std::optional<std::string> depuis_utf8(std::string_view texte, Remplacer remplacer)
{
    std::string sortie;
    sortie.reserve(texte.size());
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto o = static_cast<unsigned char>(texte[i]);
        if (o < 0x80) {  // the common case of file names
            sortie += static_cast<char>(o);
            ++i;
            continue;
        }
        const std::size_t debut = i;
        auto c = lire_utf8(texte, i);
        if (!c) {
            // Only one byte is skipped, so a bad sequence can be replaced several times: E2 82 at
            // the end of the text gives two question marks, where a valid character outside the
            // page gives one.
            i = debut + 1;
            if (!remplacer(sortie)) return std::nullopt;
            continue;
        }
        auto octet = unicode_vers_cp1252(*c);
        if (!octet) {
            if (!remplacer(sortie)) return std::nullopt;
            continue;
        }
        sortie += static_cast<char>(*octet);
    }
    return sortie;
}

}  // namespace

char32_t cp1252_vers_unicode(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F) return zone_80[octet - 0x80];
    return octet;
}

std::optional<unsigned char> unicode_vers_cp1252(char32_t c)
{
    // Code points 80 to 9F are left to the table, where only the five undefined bytes stand for
    // themselves: U+0081 gives 81, but U+0080 gives nothing.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t k = 0; k < zone_80.size(); ++k) {
        if (zone_80[k] == c) return static_cast<unsigned char>(0x80 + k);
    }
    return std::nullopt;
}

std::string cp1252_vers_utf8(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 8);
    for (char octet : texte) ajouter_utf8(sortie, cp1252_vers_unicode(static_cast<unsigned char>(octet)));
    return sortie;
}

std::optional<std::string> utf8_vers_cp1252(std::string_view texte)
{
    return depuis_utf8(texte, [](std::string&) { return false; });
}

std::string utf8_vers_cp1252_approche(std::string_view texte)
{
    // The result can be dereferenced because this remplacer always returns true, and its false is
    // the only way to get nothing.
    return *depuis_utf8(texte, [](std::string& sortie) {
        sortie += '?';
        return true;
    });
}

std::u16string cp1252_vers_utf16(std::string_view texte)
{
    std::u16string sortie;
    sortie.reserve(texte.size());
    // The cast loses nothing, as every code point of the page is below 10000.
    for (char octet : texte) sortie += static_cast<char16_t>(cp1252_vers_unicode(static_cast<unsigned char>(octet)));
    return sortie;
}

std::optional<std::string> utf16_vers_cp1252(std::u16string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    for (const char16_t u : texte) {
        // A surrogate, paired or not, is outside the code page.
        const auto octet = unicode_vers_cp1252(u >= 0xD800 && u <= 0xDFFF ? 0xFFFF : u);
        if (!octet) return std::nullopt;
        sortie += static_cast<char>(*octet);
    }
    return sortie;
}

std::string utf16_vers_utf8(std::u16string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 4);
    std::size_t i = 0;
    while (i < texte.size()) ajouter_utf8(sortie, lire_utf16(texte, i));
    return sortie;
}

std::u16string utf8_vers_utf16(std::string_view texte)
{
    std::u16string sortie;
    sortie.reserve(texte.size());
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t debut = i;
        // Surrogates are allowed so that the three bytes written for a lone one come back as the
        // same unit.
        if (const auto c = lire_utf8(texte, i, true)) {
            ajouter_utf16(sortie, *c);
        } else {
            i = debut + 1;
            sortie += u'\uFFFD';
        }
    }
    return sortie;
}
