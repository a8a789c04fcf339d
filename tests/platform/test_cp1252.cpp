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
