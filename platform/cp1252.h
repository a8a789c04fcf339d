#pragma once
// Windows-1252, the program's only text encoding, and its conversion to and
// from Unicode at the boundaries (file names on disk, Qt strings).
//
// The five bytes the code page leaves undefined (81 8D 8F 90 9D) map to the C1
// controls of the same value, as Windows does, so every byte round-trips.
#include <optional>
#include <string>
#include <string_view>

char32_t cp1252_vers_unicode(unsigned char octet);
// The byte for c, or nothing when c is outside the code page.
std::optional<unsigned char> unicode_vers_cp1252(char32_t c);

std::string cp1252_vers_utf8(std::string_view texte);
// Nothing when the text is not valid UTF-8 or holds a character outside the
// code page: such a name cannot be represented in the program.
std::optional<std::string> utf8_vers_cp1252(std::string_view texte);
// For texts typed by the user: characters outside the code page become '?'.
std::string utf8_vers_cp1252_approche(std::string_view texte);

// The program's texts are written in UTF-8 in the sources and used in
// Windows-1252: "entière"_cp is the Windows-1252 form of the literal.
inline std::string operator""_cp(const char* texte, std::size_t n)
{
    return utf8_vers_cp1252_approche(std::string_view(texte, n));
}
