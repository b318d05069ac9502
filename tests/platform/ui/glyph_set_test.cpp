// The font atlas bakes the base set (Latin, Greek, Cyrillic) plus exactly the characters of the
// registered and typed texts: nothing of the CJK block beyond them, and nothing of them left out.
#include "platform/ui/glyph_set.h"

#include <gtest/gtest.h>

#include <set>

namespace qb {
namespace {

// Independent of ImGui's decoder: enough UTF-8 for the Basic Multilingual Plane.
std::set<unsigned> CodePointsAbove0xFF(std::u8string_view text) {
    std::set<unsigned> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned b = static_cast<unsigned char>(text[i]);
        unsigned c = b;
        size_t n = 1;
        if (b >= 0xE0) {
            c = ((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            n = 3;
        } else if (b >= 0xC0) {
            c = ((b & 0x1F) << 6) | (text[i + 1] & 0x3F);
            n = 2;
        }
        if (c > 0xFF) out.insert(c);
        i += n;
    }
    return out;
}

std::set<unsigned> Expand(const ImWchar* ranges) {
    std::set<unsigned> out;
    for (; ranges[0] != 0; ranges += 2)
        for (unsigned c = ranges[0]; c <= ranges[1]; ++c) out.insert(c);
    return out;
}

TEST(GlyphSet, TextsGiveExactlyTheirCharactersBeyondTheBaseSet) {
    // Questions like the game's: CJK, full-width punctuation, Latin and spaces mixed.
    constexpr std::u8string_view kTexts[] = {
        u8"您确定要清除世界吗？",
        u8"您确定要重置所有被击败的 Boss 的统计数据吗？",
        u8"此操作无法撤消",
        u8" 保存成功      ",
    };
    GlyphSet glyphs;
    std::set<unsigned> expected;
    for (std::u8string_view text : kTexts) {
        glyphs.AddText(text);
        expected.merge(CodePointsAbove0xFF(text));
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Expand(glyphs.ExtraRanges().data()), expected);
    EXPECT_TRUE(expected.count(0x786E));  // 确
    EXPECT_TRUE(expected.count(0xFF1F));  // full-width question mark

    // Latin with its extensions, Greek and Cyrillic are always baked: typing them adds nothing.
    std::set<unsigned> base = Expand(GlyphSet::LatinRanges());
    base.merge(Expand(GlyphSet::MoreBaseRanges()));
    for (unsigned c : {u'A', u'é', u'ő', u'Ω', u'λ', u'Я', u'ж', u'ѣ'}) {
        EXPECT_TRUE(base.count(c)) << c;
        EXPECT_TRUE(GlyphSet::IsInBase(c)) << c;
    }
    for (unsigned c : {0x1Fu, 0x2026u, 0x4E00u, 0xFF1Fu}) EXPECT_FALSE(base.count(c)) << c;
    EXPECT_FALSE(glyphs.AddText(std::u8string_view(u8"Ωμέγα Привет Łódź")));
}

TEST(GlyphSet, RangesMergeNeighboursAndSkipWhatTheFontCannotHold) {
    GlyphSet glyphs;
    // U+4E00 U+4E01 U+4E03, Latin é, an emoji beyond 16 bits, and a broken byte.
    EXPECT_TRUE(glyphs.AddText(
        std::string_view("\xE4\xB8\x80\xE4\xB8\x81\xE4\xB8\x83 \xC3\xA9 \xF0\x9F\x98\x80 \xFF")));
    EXPECT_EQ(glyphs.ExtraRanges(), (std::vector<ImWchar>{0x4E00, 0x4E01, 0x4E03, 0x4E03, 0}));
    EXPECT_FALSE(
        glyphs.AddText(std::string_view("\xE4\xB8\x80 plain")));  // nothing new: no rebuild
    EXPECT_EQ(GlyphSet().ExtraRanges(), std::vector<ImWchar>{0});
}

}  // namespace
}  // namespace qb
