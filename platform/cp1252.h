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

// UTF-16, the form of Windows' file names. Every Windows-1252 byte is one
// UTF-16 unit, so a path keeps its length.
std::u16string cp1252_vers_utf16(std::string_view texte);
// Nothing when the text holds a character outside the code page (or a lone
// surrogate): such a name cannot be represented in the program.
std::optional<std::string> utf16_vers_cp1252(std::u16string_view texte);
// Between UTF-16 and UTF-8 losing nothing: a lone surrogate, which Windows
// allows in a name, is written as its own three bytes and read back so.
std::string utf16_vers_utf8(std::u16string_view texte);
// A malformed byte becomes U+FFFD.
std::u16string utf8_vers_utf16(std::string_view texte);

// The program's texts are written in UTF-8 in the sources and used in
// Windows-1252: "entière"_cp is the Windows-1252 form of the literal.
inline std::string operator""_cp(const char* texte, std::size_t n)
{
    return utf8_vers_cp1252_approche(std::string_view(texte, n));
}
