#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_development.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"

namespace QarnFramework {
namespace {

/// Leaves that cost experience points; the one kind of combatant starts with 15 of them.
class DevelopmentTest : public AbilitiesTest {
protected:
    DevelopmentTest() { startValues[kExperience] = 15; }

    static Ref<LearnCost> Points(int amount) {
        auto cost = Make<LearnCost>();
        cost->statusID = kExperience;
        cost->costValue = Make<FloatValue>(static_cast<float>(amount));
        return cost;
    }

    static Ref<AbilityLeaf> SpellLeaf(int level, const List<Ref<LearnCost>>& costs) {
        auto leaf = Make<AbilityLeaf>();
        leaf->ability->abilityID = kSpell;
        leaf->ability->level = level;
        leaf->showNotification = false;
        leaf->showConsole = false;
        leaf->learnCost = costs;
        return leaf;
    }
};

TEST_F(DevelopmentTest, APointCostIsAffordableDownToTheValuesMinimum) {
    StartProject();
    auto hero = Hero();
    EXPECT_TRUE(Points(10)->CheckCosts(hero));
    EXPECT_FALSE(Points(16)->CheckCosts(hero));
    Qarn::StatusValues()->Get(kExperience)->minValue = 6;
    EXPECT_FALSE(Points(10)->CheckCosts(hero));

    // Without a combatant the costs hold and the requirements do not.
    auto leaf = SpellLeaf(1, {Points(99)});
    EXPECT_TRUE(leaf->CheckCosts({}));
    EXPECT_FALSE(leaf->CanLearn({}));
}

TEST_F(DevelopmentTest, WithOneCostNeededOnlyTheFirstAffordableIsPaid) {
    StartProject();
    auto hero = Hero();
    auto leaf = SpellLeaf(1, {Points(40), Points(10), Points(1)});
    leaf->costsNeeded = Needed::One;
    ASSERT_TRUE(leaf->CanLearn(hero));
    leaf->Learn(hero);
    EXPECT_EQ(Value(hero, kExperience), 5);
    EXPECT_TRUE(hero->Abilities()->HasLearned(kSpell, 1));
    hero->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Value(hero, kExperience), 5);  // paid from the base, so a recalculation keeps it

    // A learned ability stands in the tree's list for its leaf; a higher level is a leaf of its own.
    auto tree = Make<AbilityTree>();
    tree->ability = {SpellLeaf(1, {}), SpellLeaf(2, {Points(99)})};
    auto listed = tree->GetAbilities(hero, /*onePerAbility=*/false, /*addLearned=*/true, /*addLevelUp=*/true,
                                     /*addLearnable=*/true, /*addNotLearnable=*/true);
    ASSERT_EQ(listed.Count(), 2);
    EXPECT_TRUE(Is<AbilityShortcut>(listed[0]));
    EXPECT_TRUE(Is<AbilityLeafShortcut>(listed[1]));
    auto one = tree->GetAbilities(hero, /*onePerAbility=*/true, true, true, true, true);
    ASSERT_EQ(one.Count(), 1);
    EXPECT_TRUE(Is<AbilityLeafShortcut>(one[0]));  // the leaf to go on replaces what is learned
}

// With one entry per ability, a later leaf takes a kept leaf's place by what can be learned and by level.
TEST_F(DevelopmentTest, OneEntryPerAbilityKeepsTheLeafThatTheRulesPrefer) {
    struct Leaf {
        int level;
        bool learnable;
    };
    struct Case {
        Leaf first, second;
        int keptLevel;
    };
    StartProject();
    auto hero = Hero();
    for (auto [first, second, keptLevel] : {
             Case{{1, true}, {2, true}, 2},    // a higher learnable leaf goes on from a learnable one
             Case{{2, true}, {1, true}, 2},    // a lower one does not
             Case{{1, true}, {2, false}, 1},   // nothing that cannot be learned replaces what can
             Case{{2, false}, {1, true}, 1},   // what can be learned replaces what cannot
             Case{{2, false}, {1, false}, 1},  // of two that cannot, the lower level stays
             Case{{1, false}, {2, false}, 1},
         }) {
        auto tree = Make<AbilityTree>();
        for (auto [level, learnable] : {first, second}) {
            tree->ability.Add(SpellLeaf(level, {Points(learnable ? 1 : 99)}));
        }
        auto listed = tree->GetAbilities(hero, /*onePerAbility=*/true, /*addLearned=*/true, /*addLevelUp=*/true,
                                         /*addLearnable=*/true, /*addNotLearnable=*/true);
        ASSERT_EQ(listed.Count(), 1);
        auto kept = As<AbilityLeafShortcut>(listed[0]);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Setting()->ability->level, keptLevel)
            << first.level << first.learnable << " then " << second.level << second.learnable;
    }
}

TEST_F(DevelopmentTest, AStatusValueLeafRaisesTheValueForGood) {
    StartProject();
    auto hero = Hero();
    auto leaf = Make<StatusValueLeaf>();
    leaf->statusID = kExperience;
    leaf->change = 5;
    leaf->showFlyingText = false;
    leaf->showConsole = false;
    leaf->Learn(hero);
    hero->Status()->ResetStatus(/*checkDeath=*/false);
    EXPECT_EQ(Value(hero, kExperience), 20);

    auto development = Make<StatusDevelopment>();
    development->upgrade = {leaf};
    auto offered = development->GetUpgrade(kExperience, hero, /*hideMaxed=*/false);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->Setting(), leaf);
    Qarn::StatusValues()->Get(kExperience)->maxValue = 20;
    hero->Status()->ResetStatus(/*checkDeath=*/false);
    auto maxed = development->GetUpgrade(kExperience, hero, /*hideMaxed=*/true);
    ASSERT_TRUE(maxed);
    EXPECT_FALSE(maxed->Setting());
}

TEST_F(DevelopmentTest, AGroupSaveSkipsAbilitiesThatAreGoneAndKeepsItsMarks) {
    StartProject();
    auto hero = Hero();
    auto group = hero->Group()->Abilities();
    group->Learn(kSpell, 2, false, false);
    group->Learn(kFire, 1, false, false);
    auto saved = group->SaveGame();
    List<Ref<DataObject>> entries = saved->GetFileArray("learned");
    entries[1] = Make<AbilityShortcut>(42, 1, AbilityState::Group)->SaveGame();
    auto edited = Make<DataObject>();
    edited->Set("lastTimestamp", group->LastTimestamp());
    edited->Set("learned", entries);
    saved = edited;

    auto other = Hero();
    auto loaded = other->Group()->Abilities();
    loaded->LoadGame(saved);
    ASSERT_EQ(loaded->GetAbilities().Count(), 1);
    EXPECT_EQ(loaded->GetLearned(kSpell)->Level(), 2);
    EXPECT_EQ(loaded->GetLearned(kSpell)->State(), AbilityState::Group);
    EXPECT_FLOAT_EQ(loaded->LastTimestamp(), group->LastTimestamp());

    auto marksOnly = Make<DataObject>();
    marksOnly->Set("addedAbilities", List<int>{kFire});
    loaded->LoadGame(marksOnly);
    EXPECT_TRUE(loaded->GetAbilities().IsEmpty());
    EXPECT_EQ(loaded->SaveGame()->GetOr("addedAbilities", List<int>{}), (List<int>{kFire}));
}

}  // namespace
}  // namespace QarnFramework
