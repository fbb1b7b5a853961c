/*
 * Checks the arithmetic of spending points on a status value through an input, with the fixture
 * playing the part of the menu. The points object gives the budget, the line builds the input, and
 * each change of the input is followed by Spend, which books the points and passes the remaining
 * budget back as new limits. The combatant keeps its old value until SetNewValue writes the input
 * to it.
 */
#include "framework/combatants/status/status_value_distribution.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {
namespace {

constexpr int kStrength = 0;

/// Points spent on strength, two strength a point, as the distribution menu spends them; a sword of two levels.
class StatusValueDistributionTest : public StatusCombatantTest {
protected:
    // The registries are filled before Start, and the hero is spawned after it, as its status is
    // built from them.
    StatusValueDistributionTest() {
        auto values = Make<StatusValuesSettings>();
        auto strength = Make<StatusValueSetting>("Strength");
        strength->maxValue = 99;
        values->data = {strength};
        SetData(SettingsKind::StatusValuesSettings, values);
        auto sword = Make<Weapon>();
        sword->level = {Make<EquipmentLevel>(), Make<EquipmentLevel>()};
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        Start();
        hero = Spawn();
        // The starting strength from which the expected values below are counted.
        hero->Status()->Get(kStrength)->Set(10, 10);
        points->type = StatusValueDistributionPointsType::Value;
        points->value = Make<FloatValue>(3.0f);
        line->statusID = kStrength;
        line->changeValue = Make<FloatValue>(2.0f);
    }

    /// What the menu does after every change: counts the points spent and renews the limits.
    void Spend() {
        // The count is signed: a step up takes a point from the budget and a step down puts one
        // back.
        left -= input->GetChangeInPoints();
        // At 0 points left, increasing is switched off, and the renewed limits let the next call
        // count from the present value.
        line->UpdateValueInput(input, hero, /*canDecrease=*/true, /*canIncrease=*/left > 0, left, true, true);
    }

    // The hero is set in the constructor; the input stays null until a test asks the line for one,
    // so Spend must not be called before that.
    Ref<Combatant> hero;
    Ref<StatusValueDistributionPoints> points = Make<StatusValueDistributionPoints>();
    Ref<StatusValueDistributionInput> line = Make<StatusValueDistributionInput>();
    Ref<IntValueInput> input;
    int left = 0;
};

TEST_F(StatusValueDistributionTest, PointsAreSpentOnAStatusValueAndGivingBackReturnsThem) {
    left = points->GetAvailablePoints(hero);
    ASSERT_EQ(left, 3);
    input = As<IntValueInput>(line->GetValueInput(hero, /*enableTooltip=*/true, /*canDecrease=*/true,
                                                  /*canIncrease=*/true, left, true, true));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->fieldName, "Strength");
    EXPECT_EQ(input->value, 10);
    // The limit is what the budget can pay for: 10 + 3 points * 2 = 16, well below the value's
    // maximum of 99.
    EXPECT_EQ(input->realMaximum, 16);
    EXPECT_EQ(input->tooltipContent, Ref<IContentSimple>(hero->Status()->Get(kStrength)->Setting()));

    struct Step {
        int add;
        bool taken;
        int value;
        int pointsLeft;
    };
    // Three steps lead from 10 to 16 and use up the budget, so the fourth is refused. Going back
    // stops at 10, since no more can be returned than was spent. Spend also runs after a refused
    // step and must then book nothing.
    for (auto [add, taken, value, pointsLeft] :
         {Step{1, true, 12, 2}, Step{1, true, 14, 1}, Step{1, true, 16, 0}, Step{1, false, 16, 0},
          Step{-1, true, 14, 1}, Step{-1, true, 12, 2}, Step{-1, true, 10, 3}, Step{-1, false, 10, 3}}) {
        EXPECT_EQ(input->HorizontalChange(add), taken) << value;
        Spend();
        EXPECT_EQ(input->value, value);
        EXPECT_EQ(left, pointsLeft) << value;
    }
    EXPECT_EQ(hero->Status()->Get(kStrength)->GetBaseValue(), 10) << "nothing is written before the menu accepts";

    // The steps above ended at 10 with 3 points, so one more step gives 12 with 2 left.
    input->HorizontalChange(1);
    Spend();
    line->SetNewValue(input, hero);
    EXPECT_EQ(hero->Status()->Get(kStrength)->GetBaseValue(), 12);
    EXPECT_EQ(left, 2);
}

// The change of a point is truncated, and never below 1: a step of 0 would let no point be spent, nor count how many
// a change took.
TEST_F(StatusValueDistributionTest, AStepIsTheChangeOfAPointTruncatedAndAtLeastOne) {
    struct Case {
        float changeValue;
        int change;
        int realMaximum;  // 10 and three points' worth
    };
    // 2.9 is cut to 2, so the limit is 10 + 3 * 2 = 16. Both 0.5 and 0 are cut to 0 and raised to
    // 1, which gives 10 + 3 * 1 = 13.
    for (const auto& [changeValue, change, realMaximum] : {Case{2.9f, 2, 16}, Case{0.5f, 1, 13}, Case{0.0f, 1, 13}}) {
        line->changeValue = Make<FloatValue>(changeValue);
        // Spend lowered the budget in the previous round, so it is filled up again. The hero still
        // has 10, as no round writes its input back.
        left = 3;
        input = As<IntValueInput>(line->GetValueInput(hero, false, true, true, left, true, true));
        ASSERT_TRUE(input);
        EXPECT_EQ(input->change, change) << changeValue;
        EXPECT_EQ(input->realMaximum, realMaximum) << changeValue;
        EXPECT_TRUE(input->HorizontalChange(1)) << changeValue;
        Spend();
        EXPECT_EQ(input->value, 10 + change) << changeValue;
        EXPECT_EQ(left, 2) << changeValue << ": one step is one point";
    }
}

TEST_F(StatusValueDistributionTest, WeaponPointsAreTheWeaponsOfTheGivenLevel) {
    // The last two arguments are level and quantity: two swords of level 1 here, three of level 2
    // below.
    hero->Inventory()->Add(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 2), false, false, false);
    hero->Inventory()->Add(Make<EquipShortcut>(EquipSet::Weapon, 0, 2, 3), false, false, false);
    points->type = StatusValueDistributionPointsType::Item;
    points->itemType = ItemDropType::Weapon;
    // The budget is the number carried at exactly the asked level, not the total of five.
    for (int level : {1, 2}) {
        points->itemLevel = level;
        EXPECT_EQ(points->GetAvailablePoints(hero), level == 1 ? 2 : 3) << level;
    }
}

TEST_F(StatusValueDistributionTest, TheButtonsFollowWhatTheMenuAllows) {
    line->type = StatusValueInputType::Accept;
    // The accept button belongs to no status value, so its %n is replaced by nothing and the space
    // before it remains.
    line->name = {"Done %n"};
    auto accept = As<ButtonValueInput>(line->GetValueInput(hero, false, true, true, 2, /*canAccept=*/false, true));
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->fieldName, "Done ");
    EXPECT_FALSE(accept->isActive);
    // The button follows canAccept alone: it becomes active although no points are left.
    line->UpdateValueInput(accept, hero, true, true, 0, /*canAccept=*/true, true);
    EXPECT_TRUE(accept->isActive);
    // Writing back a button leaves the status value untouched.
    line->SetNewValue(accept, hero);
    EXPECT_EQ(hero->Status()->Get(kStrength)->GetBaseValue(), 10);
}

}  // namespace
}  // namespace QarnFramework
