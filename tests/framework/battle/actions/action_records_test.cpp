/*
 * Checks the small records that battle actions work with: result tallies, bar costs, predicted
 * results, damage types and combos. The tallies and costs are filled in by hand and asked for
 * their answer. A combo is a state machine: CheckStageIncrease() moves it on or resets it, Tick()
 * runs its time down, and GetReplacementAction() may swap the chosen action for another. The combo
 * tests share one two-stage combo that the fixture stores as settings before the project starts,
 * so each can build its own ActionCombo from ID 0.
 */
#include "framework/battle/actions/action_combo.h"
#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {
namespace {

TEST(ActionResultsTest, TheMostFrequentResultWinsAndTiesGoToCriticalMissBlockHit) {
    struct Case {
        int hit, critical, miss, block;
        BattleActionResult result;
    };
    // One hit and one critical tie, and Critical wins; two misses and two blocks beat one
    // critical, and the tie goes to Miss. With nothing counted every number ties at 0, yet the
    // answer is Hit and not Critical, so the empty tally is a case of its own.
    for (auto [hit, critical, miss, block, result] :
         {Case{1, 1, 0, 0, BattleActionResult::Critical}, Case{2, 0, 1, 0, BattleActionResult::Hit},
          Case{0, 0, 0, 0, BattleActionResult::Hit}, Case{0, 1, 2, 2, BattleActionResult::Miss},
          Case{1, 0, 0, 1, BattleActionResult::Block}}) {
        auto results = Make<ActionResults>();
        results->hit = hit;
        results->critical = critical;
        results->miss = miss;
        results->block = block;
        EXPECT_EQ(results->GetResult(), result) << hit << critical << miss << block;
    }
}

// With 3 of 10 bar points used, a cost that asks for the rest of the bar takes at least the 7 that remain.
TEST_F(ActionsTest, ACostThatUsesTheRestOfTheBarTakesAtLeastWhatRemains) {
    struct Case {
        bool useRemaining;
        float cost, expected;
    };
    auto part = heroes[0]->Battle();
    part->SetActionBar(10);
    part->SetUsedActionBar(3);
    // The larger of the cost and the rest counts: 2 is raised to 10 - 3 = 7, while 9 stays 9
    // although only 7 remain. Without the flag the bar is not looked at and 2 stays 2.
    for (auto [useRemaining, cost, expected] : {Case{true, 2, 7}, Case{true, 9, 9}, Case{false, 2, 2}}) {
        auto actionCost = Make<ActionCost>();
        actionCost->useRemaining = useRemaining;
        actionCost->cost = Make<FloatValue>(cost);
        EXPECT_EQ(actionCost->GetCost(heroes[0]), expected) << useRemaining << " " << cost;
    }
}

TEST_F(ActionsTest, PredictedResultsMoveACombatantsCountWhenItsResultChanges) {
    auto predicted = Make<ActionResultsPredetermined>();
    predicted->Add(wolves[0], CombatantBattleActionResult::Hit);
    // A second result for the same combatant replaces the first and takes its count back: hit goes
    // from 1 to 0 and miss from 0 to 1. The tally thus counts combatants, not calls.
    predicted->Add(wolves[0], CombatantBattleActionResult::Miss);
    predicted->Add(wolves[1], CombatantBattleActionResult::Critical);
    EXPECT_EQ(predicted->hit, 0);
    EXPECT_EQ(predicted->miss, 1);
    EXPECT_EQ(predicted->GetResult(wolves[0]), CombatantBattleActionResult::Miss);
    EXPECT_EQ(predicted->GetResult(heroes[0]), CombatantBattleActionResult::None);
    EXPECT_EQ(predicted->GetResult(List<Ref<Combatant>>{}), CombatantBattleActionResult::None);
    EXPECT_EQ(predicted->GetResult(List<Ref<Combatant>>{heroes[0]}), CombatantBattleActionResult::None);
    // One miss and one critical tie here, and the tie goes to Critical, as it does for the whole
    // tally below.
    EXPECT_EQ(predicted->GetResult(List<Ref<Combatant>>{wolves[0], wolves[1]}), CombatantBattleActionResult::Critical);
    EXPECT_EQ(predicted->GetResult(), BattleActionResult::Critical);
    predicted->Clear();
    EXPECT_FALSE(predicted->HasResult(wolves[0]));
    EXPECT_EQ(predicted->miss + predicted->critical, 0);

    auto results = Make<ActionResults>();
    results->AddCounter(wolves[0]);
    results->AddCounter(wolves[0]);
    // GetCounter() adds to the caller's list and keeps what is in it. Neither the double
    // AddCounter() nor the second GetCounter() enters wolves[0] twice.
    List<Ref<Combatant>> counter = {wolves[1]};
    results->GetCounter(counter);
    results->GetCounter(counter);
    EXPECT_EQ(counter, (List<Ref<Combatant>>{wolves[1], wolves[0]}));
}

TEST_F(ActionsTest, ANewProjectHasOneDamageTypeThatAnswersForEveryIndex) {
    auto types = Qarn::DamageTypes();
    ASSERT_EQ(types->Count(), 1);
    auto first = types->Get(0);
    EXPECT_EQ(first->name, "Default");
    EXPECT_EQ(first->damageAnimationTypeID, 7);
    EXPECT_EQ(first->criticalDamageAnimationTypeID, 7);
    EXPECT_EQ(first->evadeAnimationTypeID, 8);
    EXPECT_FALSE(first->useBlock);
    // The two lookups treat an unknown index differently: Get() falls back to the first type,
    // while GetName() reports that the index was not found.
    EXPECT_EQ(types->Get(-1), first);
    EXPECT_EQ(types->GetName(3), "DamageType(3) not found");
}

// Combos: a defence, then within two seconds an escape, which a quick attack replaces.
class ActionComboTest : public ActionsTest {
protected:
    // The combo is stored before ActionsTest::SetUp() runs, so the project that it starts already
    // holds it at index 0.
    void SetUp() override {
        auto first = Make<ActionComboStageSettings>();
        // A new stage already has one requirement, which is edited in place.
        first->requirementAction[0]->type = ActionSelectType::Defend;
        auto second = Make<ActionComboStageSettings>();
        // The time belongs to the stage being waited for: it starts to run once the first stage is
        // done.
        second->availableTime = 2;
        second->requirementAction[0]->type = ActionSelectType::Escape;
        second->useReplacementAction = true;
        second->replacementAction = Make<ActionSelection>();
        second->replacementAction->type = ActionSelectType::None;
        auto combo = Make<ActionComboSettings>("Dodge");
        combo->action = {first, second};
        auto combos = Make<ActionCombosSettings>();
        combos->data = {combo};
        SetData(SettingsKind::ActionCombosSettings, combos);
        ActionsTest::SetUp();
    }

    // Setting the kind is enough to match a requirement, because ProbeAction answers IsType() from
    // that field.
    Ref<ProbeAction> Act(ActionType kind) {
        auto action = Probe(heroes[0]);
        action->kind = kind;
        return action;
    }
};

TEST_F(ActionComboTest, AMatchingActionAdvancesTheComboAndAnyOtherBreaksIt) {
    auto combo = Make<ActionCombo>(0);
    combo->CheckStageIncrease(Act(ActionType::Defend));
    EXPECT_EQ(combo->Stage(), 1);
    EXPECT_EQ(combo->AvailableTime(), 2);
    // The wrong action resets the combo and is not tried again as a first stage: the stage is 0
    // and not 1, although a defence would open the combo.
    combo->CheckStageIncrease(Act(ActionType::Defend));
    EXPECT_EQ(combo->Stage(), 0) << "a defence does not advance the second stage";
    EXPECT_EQ(combo->AvailableTime(), 0);

    combo->CheckStageIncrease(Act(ActionType::Defend));
    combo->CheckStageIncrease(Act(ActionType::Escape));
    EXPECT_EQ(combo->Stage(), 0) << "completed after its last stage";
    EXPECT_EQ(combo->AvailableTime(), 0);
}

TEST_F(ActionComboTest, TheStageTimeRunsInRealTimeAndItsEndResetsTheCombo) {
    auto combo = Make<ActionCombo>(0);
    combo->CheckStageIncrease(Act(ActionType::Defend));
    // The first tick leaves 2 - 1.5 = 0.5. The second would pass zero, so the stage is reset and
    // the time reads 0 rather than -1.
    Qarn::Core()->SetGUITimeDelta(1.5f);
    combo->Tick(heroes[0]);
    EXPECT_EQ(combo->Stage(), 1);
    EXPECT_FLOAT_EQ(combo->AvailableTime(), 0.5f);
    combo->Tick(heroes[0]);
    EXPECT_EQ(combo->Stage(), 0);
    EXPECT_EQ(combo->AvailableTime(), 0);
}

TEST_F(ActionComboTest, AMatchingChoiceIsReplacedOnceAndTheReplacementAdvancesTheCombo) {
    auto combo = Make<ActionCombo>(0);
    EXPECT_TRUE(combo->GetReplacementAction(Act(ActionType::Defend)).IsNull()) << "the first stage keeps the choice";
    combo->CheckStageIncrease(Act(ActionType::Defend));
    auto chosen = Act(ActionType::Escape);
    auto replacement = combo->GetReplacementAction(chosen);
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(replacement->IsType(ActionType::None));
    EXPECT_EQ(replacement->User(), heroes[0]);
    EXPECT_TRUE(combo->GetReplacementAction(chosen).IsNull()) << "one replacement at a time";
    // 5 is more than the stage's 2, so a running clock would have reset the combo here.
    Qarn::Core()->SetGUITimeDelta(5.0f);
    combo->Tick(heroes[0]);
    EXPECT_EQ(combo->Stage(), 1) << "the clock stands while the replacement is pending";
    // The replacement is a None action while the stage asks for an Escape. It is accepted because
    // it is the pending replacement, not because its type matches.
    combo->CheckStageIncrease(replacement);
    EXPECT_EQ(combo->Stage(), 0) << "the replacement completed the combo";
}

TEST_F(ActionComboTest, AReplacementThatCannotBeMadeResetsTheCombo) {
    auto combos = Qarn::ActionCombos();
    // The second stage's replacement is changed in the live settings, before the combo that uses
    // them is made.
    combos->Get(0)->action[1]->replacementAction->type = ActionSelectType::ChangeMember;  // nobody in reserve
    auto combo = Make<ActionCombo>(0);
    combo->CheckStageIncrease(Act(ActionType::Defend));
    EXPECT_TRUE(combo->GetReplacementAction(Act(ActionType::Escape)).IsNull());
    // A replacement that fails costs the player the combo: the stage falls from 1 to 0 instead of
    // waiting for another try.
    EXPECT_EQ(combo->Stage(), 0);
}

TEST_F(ActionComboTest, ACombosStageAndTimeAreSavedAndLoaded) {
    auto combo = Make<ActionCombo>(0);
    combo->CheckStageIncrease(Act(ActionType::Defend));
    auto data = combo->SaveGame();
    // Built from the saved data alone, with no ID passed in, so the ID has to be part of what is
    // saved.
    auto loaded = Make<ActionCombo>(data);
    EXPECT_EQ(loaded->ID(), 0);
    EXPECT_EQ(loaded->Stage(), 1);
    EXPECT_EQ(loaded->AvailableTime(), 2);
    loaded->CheckStageIncrease(Act(ActionType::Escape));
    EXPECT_EQ(loaded->Stage(), 0) << "the loaded combo knows its stages";
}

}  // namespace
}  // namespace QarnFramework
