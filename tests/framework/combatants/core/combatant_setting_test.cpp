/*
 * Checks how a combatant's settings are read, above all how data with older keys is turned into
 * the present fields. Those tests fill a DataObject with just the keys they are about and pass it
 * through SetData, so a key left out shows its default. The last two build a setting and a level
 * rule directly, the latter with random draws chosen by the test.
 */
#include "framework/combatants/core/combatant_setting.h"

#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/scene/auto_animation_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class CombatantSettingTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }

    // Each call fills a new setting, so reading the same data again after a change carries nothing
    // over from the earlier read.
    static Ref<CombatantSetting> Read(Ref<DataObject> data) {
        auto setting = Make<CombatantSetting>();
        setting->SetData(data);
        return setting;
    }
};

TEST_F(CombatantSettingTest, OlderLootAndShortcutKeysAreConverted) {
    struct Case {
        std::optional<bool> lootInventory;
        CombatantLootOrigin expected;
    };
    // A missing key counts like true: only an explicit false gives Loot.
    for (auto [lootInventory, expected] :
         {Case{false, CombatantLootOrigin::Loot}, Case{true, CombatantLootOrigin::StartInventory},
          Case{std::nullopt, CombatantLootOrigin::StartInventory}}) {
        auto data = Make<DataObject>();
        if (lootInventory) {
            data->Set("lootInventory", *lootInventory);
        }
        EXPECT_EQ(Read(data)->lootOrigin, expected);
    }

    auto counted = Make<DataObject>();
    counted->Set("shortcutListCount", 2);
    EXPECT_TRUE(Read(counted)->ownShortcutListCount);
    // The count of 2 is still in the data, so this shows that the explicit flag wins over what the
    // count alone implies.
    counted->Set("ownShortcutListCount", false);
    EXPECT_FALSE(Read(counted)->ownShortcutListCount);
}

TEST_F(CombatantSettingTest, OlderValuesWithoutTheOwnCounterKeyBecomeTheCombatantsOwn) {
    auto older = Make<DataObject>();
    for (const auto& [key, value] :
         {std::pair{"counterChance", 5.0f}, {"blockChance", 7.0f}, {"experienceFactor", 2.0f}}) {
        // Each of these values is stored as an object of its own with a "value" entry, not as a
        // plain number.
        auto stored = Make<DataObject>();
        stored->Set("value", value);
        older->Set(key, stored);
    }
    // Data without "ownCounterChance" is taken as older, and each value present in it switches on
    // its own flag. Escape chance and action time aren't in the data, so theirs stay off.
    const auto upgraded = Read(older);
    EXPECT_TRUE(upgraded->ownCounterChance);
    EXPECT_TRUE(upgraded->ownBlockChance);
    ASSERT_TRUE(upgraded->ownExperienceFactor);
    EXPECT_EQ(upgraded->experienceFactor->value, 2.0f);
    EXPECT_FALSE(upgraded->ownEscapeChance);
    EXPECT_FALSE(upgraded->ownActionTime);

    auto current = Make<DataObject>();
    current->Set("ownCounterChance", false);
    EXPECT_FALSE(Read(current)->ownBlockChance);
}

TEST_F(CombatantSettingTest, DataThatLeavesOutTheDefaultsKeepsTheBattleSettingsChancesAndExperienceFactor) {
    // Empty data lacks "ownCounterChance" too, so the missing key alone must not switch the flags
    // on; a stored value is needed as well.
    const auto tidy = Read(Make<DataObject>());
    EXPECT_FALSE(tidy->ownCounterChance);
    EXPECT_FALSE(tidy->ownBlockChance);
    EXPECT_FALSE(tidy->ownExperienceFactor);
}

TEST_F(CombatantSettingTest, AnOlderAutomaticMoveAnimationTakesItsFiveSpeeds) {
    auto data = Make<DataObject>();
    data->Set("autoMoveAnimation", true);
    data->Set("amaMinFallTime", 0.5F);
    data->Set("amaMinRunSpeed", 4.0F);
    data->Set("amaRunSpeedThreshold", 0.25F);
    data->Set("amaMinSprintSpeed", 8.0F);
    data->Set("amaSprintSpeedThreshold", 0.75F);
    const auto setting = Read(data);
    ASSERT_TRUE(setting->ownAutoAnimation);
    const auto animation = setting->autoAnimation;
    EXPECT_TRUE(animation->enabled);
    // The five speeds differ, so two swapped fields would show, and each is exact in binary, so
    // they can be compared without a tolerance.
    EXPECT_EQ(List<float>({animation->minFallTime, animation->minRunSpeed, animation->runSpeedThreshold,
                           animation->minSprintSpeed, animation->sprintSpeedThreshold}),
              List<float>({0.5F, 4.0F, 0.25F, 8.0F, 0.75F}));
}

TEST_F(CombatantSettingTest, OlderBlockFlagsMoveToTheFlyingTextFlags) {
    auto data = Make<DataObject>();
    data->Set("blockNotificationsAttributeImmunity", true);
    data->Set("blockNotificationsMiss", true);
    data->Set("blockNotificationsStatusValue", true);
    const auto setting = Read(data);
    EXPECT_TRUE(setting->blockFlyingTextsAttributeImmunity);
    EXPECT_TRUE(setting->blockFlyingTextsMiss);
    // The status value flag keeps its place among the notifications, while the other two move to
    // the flying texts.
    EXPECT_TRUE(setting->blockNotificationsStatusValue);
    EXPECT_FALSE(setting->blockFlyingTextsBlocking);
}

TEST_F(CombatantSettingTest, IconCodesDefenceAttributesAndMoneyFollowTheProject) {
    // Without a currency both money lists would be empty and the comparison below would hold for
    // nothing.
    ASSERT_GT(Qarn::Currencies()->Count(), 0);
    const auto setting = Make<CombatantSetting>();
    setting->SetRealID(3);
    EXPECT_EQ(setting->GetIconTextCode(), "#combatant.icon3#");
    EXPECT_EQ(setting->defenceAttributeID, List<int>::Filled(Qarn::DefenceAttributes()->Count(), 0));
    EXPECT_EQ(setting->money, List<int>::Filled(Qarn::Currencies()->Count(), 0)) << "one amount per currency";
}

TEST_F(CombatantSettingTest, ALevelRuleGivesAtLeastOne) {
    auto rule = Make<LevelInitSettings>();
    // By default the rule hands back the level it is given, raised to 1 where it is lower.
    EXPECT_EQ(rule->GetLevel(0), 1);
    EXPECT_EQ(rule->GetLevel(6), 6);
    rule->type = CombatantLevelInitType::Random;
    // With both bounds at 7 the result is 7 whatever is drawn, and the level passed in plays no
    // part.
    rule->minRandom = rule->maxRandom = 7;
    EXPECT_EQ(rule->GetLevel(1), 7);
    rule->minRandom = 1;
    rule->maxRandom = 99;
    // The two calls below take these draws in order: 0.0 gives the lower bound 1 and 0.999 the
    // upper bound 99, so both ends of the range can come up.
    Draws({0.0F, 0.999F});
    EXPECT_EQ(rule->GetLevel(1), 1);
    EXPECT_EQ(rule->GetClassLevel(1), 99);
}

}  // namespace
}  // namespace QarnFramework
