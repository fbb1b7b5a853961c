/*
 * Checks the replacing of text codes, which run from a prefix to a closing mark, and the small
 * text helpers beside it. The replacers edit a string in place and hand the parsed arguments to a
 * callback, whose result takes the place of the code. A code that cannot be read stays in the
 * text, and some of these also leave a warning, which the tests take from TestLog.
 */
#include "framework/values/text/code_replacer.h"

#include "framework/values/text/text_helper.h"

namespace QarnFramework {
namespace {

// Takes the text by value, because ReplaceIndex changes the string it is given.
std::string Names(std::string text) {
    CodeReplacer::ReplaceIndex(text, "#item.name", [](int index) { return "item" + ToString(index); });
    return text;
}

TEST(CodeReplacerTest, ReplacesEachIndexAndLeavesMalformedCodesAsTyped) {
    struct Case {
        std::string text, expected;
    };
    // An index has to be written in its plain form: a leading zero, a space or a plus sign leaves
    // the code as typed. Of the negative numbers here, -1 is accepted and -2 is not.
    for (const auto& [text, expected] : {
             Case{"#item.name3# and #item.name3#", "item3 and item3"},
             Case{"#item.name1#, #item.name2#", "item1, item2"},
             Case{"#item.name03# #item.name3#", "#item.name03# item3"},
             Case{"#item.name 3# #item.name+3#", "#item.name 3# #item.name+3#"},
             Case{"#item.name-2# #item.name-1#", "#item.name-2# item-1"},
             Case{"#item.name3", "#item.name3"},
             Case{"no codes", "no codes"},
         }) {
        EXPECT_EQ(Names(text), expected) << text;
    }
}

TEST(CodeReplacerTest, WarnsOfAnIndexThatIsNoNumberAndGoesOn) {
    // The bad code does not end the scan, so the one behind it is still replaced.
    EXPECT_EQ(Names("#item.nameX# #item.name4#"), "#item.nameX# item4");
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #item.name"));
}

TEST(CodeReplacerTest, AValueThatHoldsItsOwnCodeIsExpandedOnce) {
    std::string text = "Hello #varstring name#!";
    // The result holds the same code twice. Scanning has to go on behind the inserted text, or
    // each pass would create new codes and never end.
    CodeReplacer::ReplaceArguments(text, "#varstring", 1, [](const List<std::string>&) {
        return std::optional<std::string>("#varstring name# #varstring name#");
    });
    EXPECT_EQ(text, "Hello #varstring name# #varstring name#!");
}

TEST(CodeReplacerTest, TwoIndexCodesNeedBothArguments) {
    std::string text = "#s1#2# #s1# #s3#x#";
    // The callback joins both numbers, so 1 and 2 give 1 * 10 + 2 = 12 and a swapped order would
    // show as 21.
    CodeReplacer::ReplaceIndex2(text, "#s", [](int a, int b) { return ToString(a * 10 + b); });
    EXPECT_EQ(text, "12 #s1# #s3#x#");
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code"));
}

TEST(CodeReplacerTest, ABadSecondIndexIsReportedWithTheFirst) {
    std::string text = "#s3#x# #s4#5#";
    CodeReplacer::ReplaceIndex2(text, "#s", [](int a, int b) { return ToString(a * 10 + b); });
    EXPECT_EQ(text, "#s3#x# 45");
    // The warning includes the first index, 3, which was read before the second one failed.
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #s3#"));
}

TEST(TextHelperTest, ScannersReadTheFirstArgument) {
    EXPECT_EQ(TextHelper::NextSpecial("a #text.color3# b", "#text.color", 0), 3);
    // Spaces around the number are allowed here, unlike in ReplaceIndex.
    EXPECT_EQ(TextHelper::NextSpecial("a #text.color 3 # b", "#text.color", 0), 3);
    // The search starts at position 4, behind the first code's opening mark at position 2, so it
    // finds the second code.
    EXPECT_EQ(TextHelper::NextSpecial("a #text.color3# #text.color5#", "#text.color", 4), 5);
    EXPECT_EQ(TextHelper::NextSpecial("#text.color3", "#text.color", 0), TextHelper::kNoCode);
    EXPECT_EQ(TextHelper::NextSpecial("#w12;", "#w", 0, ";"), 12);
    EXPECT_EQ(TextHelper::NextSpecialString("#date.utcyyyy#", "#date.utc", 0), "yyyy");
    EXPECT_EQ(TextHelper::GetEnclosedInt("x[42]", "[", "]"), 42);
    EXPECT_EQ(TextHelper::NextSpecial("#text.colorred#", "#text.color", 0), TextHelper::kNoCode);
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #text.color"));
}

TEST(TextHelperTest, LetterCountersUseTwentyFourLetters) {
    // Counts start at 0 and there is no letter for zero: 24 single letters cover 0 to 23, and the
    // 24 * 24 = 576 pairs cover 24 to 599, so 600 is the first with three.
    for (auto [count, counter] :
         {std::pair{0, "A"}, {23, "X"}, {24, "AA"}, {25, "AB"}, {47, "AX"}, {48, "BA"}, {599, "XX"}, {600, "AAA"}}) {
        EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::Letters, count), counter) << count;
    }
    EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::None, 3), "");
}

TEST(TextHelperTest, SmallTextUtilities) {
    // No second space is put before a capital that already has one.
    EXPECT_EQ(TextHelper::AddSpaceBeforeUpper("HealthPoints Max"), "Health Points Max");
    EXPECT_EQ(TextHelper::AddSpaceBeforeUpper(""), "");
    // The text runs to the last closing mark, not the first. Without an opening mark it starts at
    // the beginning, and a closing mark before the opening one gives an empty text.
    EXPECT_EQ(TextHelper::GetEnclosed("a(b)c)d", "(", ")"), "b)c");
    EXPECT_EQ(TextHelper::GetEnclosed("ab)c", "(", ")"), "ab");
    EXPECT_EQ(TextHelper::GetEnclosed(")a(b", "(", ")"), "");
    EXPECT_EQ(TextHelper::Enclose("x", "<", ">"), "<x>");
    EXPECT_EQ(TextHelper::GetFontStyleString(FontStyle::BoldItalic), "#text.bolditalic");
    EXPECT_EQ(TextHelper::GetVAlignmentString(static_cast<VerticalTextAlignment>(7)), "");
}

}  // namespace
}  // namespace QarnFramework
