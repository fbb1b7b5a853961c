/*
 * Checks the strings that the gains texts build for money, experience and normal status values.
 * One format holding all the codes goes through each getter, so the result tells which codes that
 * text replaces and which it leaves to be broken up by shorter ones. The hero, currency and status
 * value get fixed names in the setup, which keeps the expected strings exact. A last case hides
 * the status value and expects empty texts.
 */
#include "framework/battle/end/gains_texts.h"

#include "framework/battle/end/loot_test.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/items/definitions/currency.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {
namespace {

class GainsTextsTest : public LootTest {
protected:
    void SetUp() override {
        StartLoot();
        Qarn::Currencies()->Get(0)->SetLanguageName("Gold");
        Qarn::StatusValues()->Get(kStrength)->SetLanguageName("STR");
        hero = Hero();
        hero->SetRenameableName("Ann");
    }

    Ref<Combatant> hero;
};

// Every code at once shows which ones a text fills in, and in what order: the codes a text does not offer are
// left for the later ones to take apart.
constexpr const char* kAllCodes = "%cn|%csn|%n|%sn|%oldb>%newb|%old>%new|%";

TEST_F(GainsTextsTest, EachTextFillsInTheCodesItOffers) {
    auto battle = Make<BattleGainsText>();
    battle->moneyText = battle->experienceText = battle->normalSVText = PerLanguage(kAllCodes);
    auto combatant = Make<CombatantGainsText>();
    combatant->experienceText = combatant->normalSVText = PerLanguage(kAllCodes);
    auto level = Make<LevelUpText>();
    level->statusValueText = PerLanguage(kAllCodes);

    // Money offers no old or new values, so shorter codes eat into them: in "%oldb" the bare "%"
    // becomes the amount 7, giving "7oldb", and in "%newb" the "%n" becomes Gold, giving
    // "Goldewb".
    EXPECT_EQ(battle->GetMoneyText(hero, 0, 7), "Ann|Default|Gold|Gold|7oldb>Goldewb|7old>Goldew|7");
    EXPECT_EQ(battle->GetExperienceText(hero, kStrength, 2, 10, 12), "Ann|Default|STR|STR|10b>12b|10>12|2");
    // The last pair, 8 and 10, fills "%oldb>%newb", while 10 and 12 fill "%old>%new". The
    // experience text above takes just one pair and uses it for both.
    EXPECT_EQ(battle->GetNormalStatusValueText(hero, kStrength, 2, 10, 12, 8, 10), "Ann|Default|STR|STR|8>10|10>12|2");
    // The combatant's own text does not offer "%csn" or "%sn", so their "%" turns into the amount:
    // "2csn" and "2sn".
    EXPECT_EQ(combatant->GetExperienceText(hero, kStrength, 2, 10, 12), "Ann|2csn|STR|2sn|10b>12b|10>12|2");
    EXPECT_EQ(combatant->GetNormalStatusValueText(hero, kStrength, 2, 10, 12, 8, 10), "Ann|2csn|STR|2sn|8>10|10>12|2");
    EXPECT_EQ(level->GetStatusValueText(hero, kStrength, 2, 10, 12, 8, 10), "Ann|2csn|STR|2sn|8>10|10>12|2");
    // Without a combatant both name codes become empty, and the rest is filled in as before.
    EXPECT_EQ(battle->GetMoneyText({}, 0, 7), "||Gold|Gold|7oldb>Goldewb|7old>Goldew|7");
}

TEST_F(GainsTextsTest, AHiddenStatusValueHasNoText) {
    Qarn::StatusValues()->Get(kStrength)->hidden = true;
    auto battle = Make<BattleGainsText>();
    auto level = Make<LevelUpText>();
    EXPECT_EQ(battle->GetExperienceText(hero, kStrength, 2, 10, 12), "");
    EXPECT_EQ(level->GetStatusValueText(hero, kStrength, 2, 10, 12, 8, 10), "");
}

}  // namespace
}  // namespace QarnFramework
