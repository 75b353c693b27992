#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "polinom/platform/CodePage1251.h"
#include "tests/support/RowName.h"

namespace polinom {
namespace {

using namespace std::string_literals;

TEST(CodePage1251, EveryByteSurvivesRoundTripThroughUtf8) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        SCOPED_TRACE(byte);
        EXPECT_EQ(Cp1251FromUtf8(Utf8FromCp1251(one)), one);
    }
}

TEST(CodePage1251, AllBytesTogetherSurviveRoundTrip) {
    std::string all;
    for (int byte = 0; byte <= 0xFF; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = Utf8FromCp1251(all);
    EXPECT_GT(utf8.size(), all.size());
    EXPECT_EQ(Cp1251FromUtf8(utf8), all);
}

// The conversions look at plain runs a block at a time. A byte of the upper half at every offset
// of a long run, in both directions, must convert as a byte-by-byte conversion does.
TEST(CodePage1251, BlockScanFindsAnUpperHalfByteAtEveryOffset) {
    const auto byte_by_byte_utf8 = [](std::string_view cp1251) {
        std::string utf8;
        for (const char c : cp1251) utf8 += Utf8FromCp1251(std::string(1, c));
        return utf8;
    };
    constexpr std::size_t kRun = 200;  // several blocks, and a short tail after the last
    for (std::size_t offset = 0; offset < kRun; ++offset) {
        for (const char upper : {'\x80', '\xC0', '\xFF'}) {
            std::string cp1251(kRun, '7');
            cp1251[offset] = upper;
            SCOPED_TRACE(::testing::Message() << "offset " << offset << ", byte " << (static_cast<int>(upper) & 0xFF));
            const std::string utf8 = byte_by_byte_utf8(cp1251);
            EXPECT_EQ(Utf8FromCp1251(cp1251), utf8);
            EXPECT_EQ(Cp1251FromUtf8(utf8), cp1251);
            AnsiString appended = "x";
            AppendCp1251FromUtf8(appended, utf8);
            EXPECT_EQ(appended, "x" + cp1251);
        }
    }
}

// Every byte is one UTF-16 unit, the character the conversion to UTF-8 gives.
TEST(CodePage1251, EveryByteIsOneUtf16UnitOfItsCharacter) {
    std::string every_byte(256, '\0');
    for (std::size_t byte = 0; byte < every_byte.size(); ++byte) every_byte[byte] = static_cast<char>(byte);
    const std::u16string utf16 = Utf16FromCp1251(every_byte);
    ASSERT_EQ(utf16.size(), 256U);
    for (std::size_t byte = 0; byte < every_byte.size(); ++byte) {
        SCOPED_TRACE(byte);
        const std::string utf8 = Utf8FromCp1251(every_byte.substr(byte, 1));
        // Decoded by hand from UTF-8: one to three bytes, all within the Basic Multilingual Plane.
        char32_t code = static_cast<unsigned char>(utf8[0]);
        if (utf8.size() == 2) code = ((code & 0x1FU) << 6) | (static_cast<unsigned char>(utf8[1]) & 0x3FU);
        if (utf8.size() == 3) {
            code = ((code & 0x0FU) << 12) | ((static_cast<unsigned char>(utf8[1]) & 0x3FU) << 6) |
                   (static_cast<unsigned char>(utf8[2]) & 0x3FU);
        }
        EXPECT_EQ(static_cast<char32_t>(utf16[byte]), code);
    }
}

struct MappedCharacter {
    const char* name;
    std::string cp1251;
    std::string utf8;
};

void PrintTo(const MappedCharacter& row, std::ostream* os) { *os << ::testing::PrintToString(row.cp1251); }

class CodePage1251Maps : public ::testing::TestWithParam<MappedCharacter> {};

TEST_P(CodePage1251Maps, BothWays) {
    const MappedCharacter& row = GetParam();
    EXPECT_EQ(Utf8FromCp1251(row.cp1251), row.utf8);
    EXPECT_EQ(Cp1251FromUtf8(row.utf8), row.cp1251);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CodePage1251Maps,
    ::testing::Values(MappedCharacter{"AsciiUnchanged", "Input polinoms here", "Input polinoms here"},
                      MappedCharacter{"NulAndControlsUnchanged", "a\0\r\n\tb"s, "a\0\r\n\tb"s},
                      MappedCharacter{"EuroSign", "\x88", "€"}, MappedCharacter{"CapitalA", "\xC0", "А"},
                      MappedCharacter{"CapitalYa", "\xDF", "Я"}, MappedCharacter{"SmallA", "\xE0", "а"},
                      MappedCharacter{"SmallYa", "\xFF", "я"}, MappedCharacter{"CapitalYo", "\xA8", "Ё"},
                      MappedCharacter{"SmallYo", "\xB8", "ё"}, MappedCharacter{"NumeroSign", "\xB9", "№"},
                      MappedCharacter{"NoBreakSpace", "\xA0", "\u00A0"},
                      MappedCharacter{"FirstCaption", "\xCF\xEE\xEB\xE8\xED\xEE\xEC 1:", "Полином 1:"},
                      MappedCharacter{"SecondCaption", "\xCF\xEE\xEB\xE8\xED\xEE\xEC 2:", "Полином 2:"},
                      MappedCharacter{"ResultCaption", "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2: ", "Результат: "}),
    test_support::RowName());

struct ReplacedText {
    const char* name;
    std::string utf8;
    std::string cp1251;
};

void PrintTo(const ReplacedText& row, std::ostream* os) { *os << ::testing::PrintToString(row.utf8); }

class Cp1251FromUtf8Replaces : public ::testing::TestWithParam<ReplacedText> {};

TEST_P(Cp1251FromUtf8Replaces, WithQuestionMarks) {
    const ReplacedText& row = GetParam();
    EXPECT_EQ(Cp1251FromUtf8(row.utf8), row.cp1251);
}

INSTANTIATE_TEST_SUITE_P(Unmappable, Cp1251FromUtf8Replaces,
                         ::testing::Values(ReplacedText{"ChineseCharacterIsOneQuestionMark", "中", "?"},
                                           ReplacedText{"EmojiIsOneQuestionMark", "a😀b", "a?b"},
                                           ReplacedText{"LatinSmallEWithAcute", "é", "?"},
                                           ReplacedText{"C1ControlWithoutCodePageForm", "\xC2\x81", "?"}),
                         test_support::RowName());

INSTANTIATE_TEST_SUITE_P(MalformedUtf8, Cp1251FromUtf8Replaces,
                         ::testing::Values(ReplacedText{"LoneContinuationByte", "\x80", "?"},
                                           ReplacedText{"ContinuationBetweenLetters", "a\xBFz", "a?z"},
                                           ReplacedText{"TruncatedTwoByteAtEnd", "a\xD0", "a?"},
                                           ReplacedText{"TruncatedThreeByteBeforeAscii", "\xE4\xB8z", "??z"},
                                           ReplacedText{"TruncatedFourByteAtEnd", "\xF0\x9F\x98", "???"},
                                           ReplacedText{"TruncatedThenWellFormed", "\xD0\xD0\x9F", "?\xCF"},
                                           ReplacedText{"OverlongSolidus", "\xC0\xAF", "??"},
                                           ReplacedText{"OverlongThreeByteSolidus", "\xE0\x80\xAF", "???"},
                                           ReplacedText{"Surrogate", "\xED\xA0\x80", "???"},
                                           ReplacedText{"PastLastCodePoint", "\xF4\x90\x80\x80", "????"},
                                           ReplacedText{"BytesNeverInUtf8", "\xF5\xFE\xFF", "???"}),
                         test_support::RowName());

}  // namespace
}  // namespace polinom
