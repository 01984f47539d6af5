// The Windows-1252 codec: one UTF-16 unit per byte each way.
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace cp1252 = platform::cp1252;

TEST(Cp1252, BytesDecodeToTheirCharacters) {
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x00, 0x0000},
        {0x41, u'A'},
        {0x7F, 0x007F},
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x8A, 0x0160},
        {0x8C, 0x0152},
        {0x8E, 0x017D},
        {0x91, 0x2018},
        {0x93, 0x201C},
        {0x96, 0x2013},
        {0x97, 0x2014},
        {0x99, 0x2122},
        {0x9F, 0x0178},
        {0xA0, 0x00A0},
        {0xE9, 0x00E9},
        {0xFF, 0x00FF},
        // The five bytes the code page leaves undefined.
        {0x81, 0xFFFD},
        {0x8D, 0xFFFD},
        {0x8F, 0xFFFD},
        {0x90, 0xFFFD},
        {0x9D, 0xFFFD},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(cp1252::decode(std::string(1, char(c.byte))), std::u16string(1, c.character));
    }
}

TEST(Cp1252, EveryDefinedByteComesBackAndTheRestBecomeQuestionMarks) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    const std::u16string text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256u);  // positions agree with byte offsets
    std::string expected = all;
    for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) expected[undefined] = '?';
    EXPECT_EQ(cp1252::encode(text), expected);
}

TEST(Cp1252, CharactersOutsideTheCodePageAreOneQuestionMarkPerUnit) {
    // A Greek letter, a CJK character and one outside the BMP (two units).
    EXPECT_EQ(cp1252::encode(u"a\u03B1b\u4E2Dc\U0001F600d"), "a?b?c??d");
    EXPECT_EQ(cp1252::encode(u"\u20AC \u2122"), "\x80 \x99");
    EXPECT_EQ(cp1252::encode(u""), "");
}
