/*
 * Replaces the %ft codes in strings with the texts of a faction and checks which malformed codes
 * are tolerated, left standing or warned about. The number in a code is the position of the text
 * in the faction's list.
 */
#include "framework/journal/factions/faction_setting.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class FactionTextTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }

    // The order of the arguments gives the numbers: the first text answers to %ft0%, the second to
    // %ft1%.
    static Ref<FactionSetting> FactionWith(std::initializer_list<std::string> texts) {
        auto faction = Make<FactionSetting>("Wolves");
        for (const auto& text : texts) {
            auto entry = Make<FactionText>();
            entry->text = PerLanguage(text);
            faction->factionText.Add(entry);
        }
        return faction;
    }
};

TEST_F(FactionTextTest, EveryCodeIsReplacedAndAMissingTextIsEmpty) {
    const auto faction = FactionWith({"first", "second"});
    EXPECT_EQ(faction->ReplaceFactionTexts("%ft1% and %ft1%"), "second and second");
    EXPECT_EQ(faction->ReplaceFactionTexts("[%ft3%]"), "[]");
    EXPECT_EQ(faction->ReplaceFactionTexts("no codes"), "no codes");
    EXPECT_EQ(FactionSetting::ReplaceFactionTextsEmpty("a%ft0%b"), "ab");
}

// Inserted text is not searched for codes again; otherwise a text that names itself would grow
// without end.
TEST_F(FactionTextTest, ATextThatHoldsItsOwnCodeIsReplacedOnce) {
    const auto faction = FactionWith({"again %ft0%"});
    EXPECT_EQ(faction->ReplaceFactionTexts("<%ft0%>"), "<again %ft0%>");
}

// Codes are first read from left to right, and each one read is then replaced in the whole string.
// In the first case 0 is read before the wrong code, so the later %ft0% changes too; in the
// second, 1 comes after the stop and stays. -1 is a valid number without a text, a space before
// the number is accepted, and a code that is not closed is left alone without a warning.
TEST_F(FactionTextTest, AWrongCodeStopsTheReadingButCodesReadBeforeAreReplacedEverywhere) {
    const auto faction = FactionWith({"x", "y"});
    const struct {
        const char* text;
        const char* replaced;
        bool warned;
    } cases[] = {
        {"%ft0% %ftz% %ft0%", "x %ftz% x", true},
        {"%ft0% %ftz% %ft1%", "x %ftz% %ft1%", true},
        {"%ft-1%|%ft1%", "|y", false},
        {"%ft 1%+%ft1%", "y+y", false},
        {"%ft1", "%ft1", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(faction->ReplaceFactionTexts(each.text), each.replaced) << each.text;
        EXPECT_EQ(TestLog::TakeWarning("Wrong use of text code: %ft"), each.warned) << each.text;
    }
}

}  // namespace
}  // namespace QarnFramework
