#include <gtest/gtest.h>

#include "platform/cp1252.h"

TEST(cp1252, chaque_octet_fait_l_aller_retour)
{
    // The 251 defined bytes and the five undefined ones (kept as C1 controls).
    for (int o = 0; o < 256; ++o) {
        const std::string octet(1, static_cast<char>(o));
        const std::string utf8 = cp1252_vers_utf8(octet);
        const auto retour = utf8_vers_cp1252(utf8);
        ASSERT_TRUE(retour.has_value()) << "octet " << o;
        EXPECT_EQ(*retour, octet) << "octet " << o;
    }
}

TEST(cp1252, correspondances_de_la_zone_80_9f)
{
    struct Cas {
        unsigned char octet;
        char32_t unicode;
    };
    const Cas cas[] = {
        {0x80, U'€'}, {0x82, U'‚'}, {0x8C, U'Œ'}, {0x92, U'’'}, {0x96, U'–'}, {0x9C, U'œ'}, {0x9F, U'Ÿ'},
        {0xE9, U'é'}, {0xA0, 0xA0}, {0x41, U'A'},
        // undefined in the code page: the C1 control of the same value
        {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(cp1252_vers_unicode(c.octet), c.unicode) << int(c.octet);
        EXPECT_EQ(unicode_vers_cp1252(c.unicode), c.octet) << int(c.octet);
    }
}

TEST(cp1252, caracteres_hors_de_la_page)
{
    struct Cas {
        const char* utf8;
        const char* approche;
    };
    const Cas cas[] = {
        {"日本.jpg", "??.jpg"},
        {"\xC2\x80", "?"},        // U+0080 is not in the code page (€ took its place)
        {"a\xFF" "b", "a?b"},      // not UTF-8 at all
        {"\xC3", "?"},            // cut in the middle of a character
        {"\xC0\xAF", "??"},       // overlong form of "/"
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"😀", "?"},
    };
    for (const auto& c : cas) {
        EXPECT_FALSE(utf8_vers_cp1252(c.utf8).has_value()) << c.utf8;
        EXPECT_EQ(utf8_vers_cp1252_approche(c.utf8), c.approche) << c.utf8;
    }
}

TEST(cp1252, litteral_du_programme)
{
    EXPECT_EQ("entière €"_cp, "enti\xE8re \x80");
    EXPECT_EQ(cp1252_vers_utf8("No\xEBl"), "Noël");
}

// Windows' names are UTF-16: every byte of the code page is one unit there
// and back, and what the code page cannot hold is no name of the program's.
TEST(cp1252, utf16_aller_retour_de_chaque_octet)
{
    for (int o = 0; o < 256; ++o) {
        const std::string octet(1, static_cast<char>(o));
        const std::u16string u = cp1252_vers_utf16(octet);
        ASSERT_EQ(u.size(), 1u) << "octet " << o;
        EXPECT_EQ(static_cast<char32_t>(u[0]), cp1252_vers_unicode(static_cast<unsigned char>(o))) << "octet " << o;
        EXPECT_EQ(utf16_vers_cp1252(u), octet) << "octet " << o;
    }
    EXPECT_EQ(cp1252_vers_utf16("No\xEBl \x80.jpg"), u"Noël €.jpg");
    EXPECT_EQ(utf16_vers_cp1252(u"Noël €.jpg"), "No\xEBl \x80.jpg");
}

TEST(cp1252, utf16_hors_de_la_page_non_representable)
{
    for (const std::u16string& nom : {std::u16string(u"Łódź.jpg"), std::u16string(u"日本.jpg"),
                                      std::u16string(u"😀"), std::u16string(1, char16_t(0xD800)),
                                      std::u16string(u"a\u0080b")})
        EXPECT_FALSE(utf16_vers_cp1252(nom).has_value());
    EXPECT_EQ(utf16_vers_cp1252(u""), "");
}

TEST(cp1252, utf16_et_utf8_sans_perte)
{
    struct Cas {
        std::u16string utf16;
        std::string utf8;
    };
    const Cas cas[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"Noël", "No\xC3\xABl"},
        {u"Łódź", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
        {u"日本", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {u"😀", "\xF0\x9F\x98\x80"},  // a surrogate pair, one character of four bytes
        // A lone surrogate, which a Windows name may hold, keeps its three bytes.
        {std::u16string(1, char16_t(0xDC80)), "\xED\xB2\x80"},
        {std::u16string(u"a") + char16_t(0xD83D) + u"b", "a\xED\xA0\xBD" "b"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(utf16_vers_utf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(utf8_vers_utf16(c.utf8), c.utf16) << c.utf8;
    }
    // Bytes that are no UTF-8 at all: U+FFFD each.
    EXPECT_EQ(utf8_vers_utf16("a\xFF" "b\xC3"), u"a\uFFFDb\uFFFD");
    // The UTF-8 of a Windows-1252 text, in UTF-16, is its UTF-16.
    for (int o = 0; o < 256; ++o) {
        const std::string octet(1, static_cast<char>(o));
        EXPECT_EQ(utf8_vers_utf16(cp1252_vers_utf8(octet)), cp1252_vers_utf16(octet)) << "octet " << o;
    }
}
