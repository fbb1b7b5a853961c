/*
 * Checks the smaller parts that battle systems are built from, mostly by calling them directly on
 * one or two fighters. The tests read stored data with older keys, hand out action points and
 * action time, ask whether a combatant may choose, compare sorters, and follow changes to bonuses
 * and group marks. Many run a table of cases over one reused fighter, so each pass sets again the
 * state that its check reads. StartProject comes first in each test, because fighters and the
 * running settings depend on it.
 */
#include "framework/battle/actions/action_cost.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/battle/systems/system_records.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

class BattleSystemRecordsTest : public BattleSystemTest {};

TEST_F(BattleSystemRecordsTest, OlderKeysAreReadIntoTheirNewPlaces) {
    StartProject();
    // Both activeCommand and useMultiTurns are set here, and the mode must come out as MultiTurns,
    // so the second outranks the first. The flat gains keys move into collectGains, and the cost
    // moves down into actionsPerTurn.
    auto older = Make<DataObject>();
    older->Set("activeCommand", true);
    older->Set("useMultiTurns", true);
    older->Set("gainsStack", false);
    older->Set("gainsCollectImmediately", true);
    older->Set("gainsShowText", true);
    older->Set("gainsAutoCloseTime", 7.0f);
    auto cost = Make<FloatValue>(3.0f)->GetData();
    older->Set("defaultActionCost", cost);
    auto turnBased = Make<TurnBasedBattle>();
    turnBased->SetData(older);
    EXPECT_EQ(turnBased->mode, TurnBasedMode::MultiTurns);
    EXPECT_FALSE(turnBased->gainsUseInventoryAddType);
    // Stops the test here if the old keys made no collectGains, since the next lines read through
    // it.
    ASSERT_TRUE(turnBased->collectGains);
    EXPECT_TRUE(turnBased->collectGains->display);
    EXPECT_FLOAT_EQ(turnBased->collectGains->closeTime, 7.0f);
    EXPECT_FLOAT_EQ(turnBased->actionsPerTurn->defaultActionCostSetting->GetCost({}), 3.0f);

    // The same object is read a second time with activeCommand alone, so its mode has to go from
    // MultiTurns back to Active instead of keeping the earlier result.
    auto flat = Make<DataObject>();
    flat->Set("activeCommand", true);
    flat->Set("addActionsPerTurn", true);
    turnBased->SetData(flat);
    EXPECT_EQ(turnBased->mode, TurnBasedMode::Active);
    EXPECT_TRUE(turnBased->actionsPerTurn->addActionsPerTurn);

    // A single old number becomes two things: the switch changeOrder turns on, and the whole
    // number -2 is wrapped as a value that gives -2.0.
    auto change = Make<DataObject>();
    change->Set("orderChange", -2);
    auto changes = Make<TurnBasedOrderChanges>();
    changes->SetData(change);
    EXPECT_TRUE(changes->changeOrder);
    EXPECT_FLOAT_EQ(changes->changeValue->GetValue({}), -2.0f);

    auto highlights = Make<BattleGridHighlightSettings>();
    highlights->availableTargetTooltip = true;
    auto settings = Make<DataObject>();
    // The stored key is gridSettings while the field that receives it is gridHighlights; the
    // tooltip flag shows that the nested data arrived.
    settings->Set("gridSettings", highlights->GetData());
    auto systemSettings = Make<BattleSystemSettings>();
    systemSettings->SetData(settings);
    EXPECT_TRUE(systemSettings->gridHighlights->availableTargetTooltip);
}

TEST_F(BattleSystemRecordsTest, ActionPointsReplaceTheBarOrAddToIt) {
    StartProject();
    auto hero = Fighter("A", 0);
    auto points = Make<ActionsPerTurnSettings>();
    points->actionsPerTurn = Make<FloatValue>(2.0f);
    // With a bar of 1.5 and 2 points, adding gives 3.5 and replacing gives 2. The maximum follows
    // the same sum, the used part goes back to 0 and the flag for receiving points is cleared. All
    // three inputs are set again in each pass because the call overwrites them.
    for (bool add : {true, false}) {
        hero->Battle()->SetActionBar(1.5f);
        hero->Battle()->SetUsedActionBar(1.0f);
        hero->Battle()->SetReceiveActionsPerTurn(true);
        points->addActionsPerTurn = add;
        points->SetActionsPerTurn(hero);
        const float expected = add ? 3.5f : 2.0f;
        EXPECT_FLOAT_EQ(hero->Battle()->ActionBar(), expected) << add;
        EXPECT_FLOAT_EQ(hero->Battle()->MaxActionBar(), expected) << add;
        EXPECT_FLOAT_EQ(hero->Battle()->UsedActionBar(), 0.0f) << add;
        EXPECT_FALSE(hero->Battle()->ReceiveActionsPerTurn()) << add;
    }
}

TEST_F(BattleSystemRecordsTest, AnActionTimeStartsFromItsSourceAndRunsDownWhereItsKindAllows) {
    StartProject();
    auto hero = Fighter("A", 0);
    auto battle = hero->Battle();
    auto limit = Make<ActionTimeSettings>();
    limit->actionTime = Make<FloatValue>(4.0f);
    limit->SetActionTime(hero);
    EXPECT_EQ(battle->ActionTime(), 0.0f) << "no time limit where it is not used";
    limit->useActionTime = true;
    limit->SetActionTime(hero);
    EXPECT_EQ(battle->ActionTime(), 4.0f);
    // The 4 left from the call before is added to the new 4, which makes 8.
    limit->keepUnusedTime = true;
    limit->SetActionTime(hero);
    EXPECT_EQ(battle->ActionTime(), 8.0f) << "the unused time is kept";
    // Keeping is switched off first, so the combatant's own 6 stands alone instead of being added
    // to the 8 that is left.
    limit->keepUnusedTime = false;
    hero->Setting()->ownActionTime = true;
    hero->Setting()->actionTime = Make<FloatValue>(6.0f);
    limit->SetActionTime(hero);
    EXPECT_EQ(battle->ActionTime(), 6.0f) << "the combatant's own time";
    hero->Setting()->ownActionTime = false;
    // An empty combatant must be tolerated by both calls: the first does nothing that fails, the
    // second answers false.
    limit->SetActionTime({});
    EXPECT_FALSE(limit->CanDecrease({}));

    struct Case {
        ActionTimeDecreaseType type;
        bool running;
        float time;
        bool choosing;
        bool inAction;
        bool expected;
    };
    // A stopped clock or a time of 0 blocks even Always. The other two kinds are each tried in
    // their own state and in the opposite one, so a mix-up between choosing and acting would show.
    const Case cases[] = {
        {ActionTimeDecreaseType::Always, true, 1, false, false, true},
        {ActionTimeDecreaseType::Always, false, 1, false, false, false},
        {ActionTimeDecreaseType::Always, true, 0, false, false, false},
        {ActionTimeDecreaseType::WhileChoosing, true, 1, true, false, true},
        {ActionTimeDecreaseType::WhileChoosing, true, 1, false, true, false},
        {ActionTimeDecreaseType::WhileInAction, true, 1, false, true, true},
        {ActionTimeDecreaseType::WhileInAction, true, 1, true, false, false},
    };
    for (const auto& c : cases) {
        limit->decreaseType = c.type;
        // The time is replaced, not added to, so that what a row before left over cannot turn a
        // time of 0 into a positive one.
        battle->InitActionTime(c.time, /*keepUnusedTime=*/false);
        battle->SetActionTimeRunning(c.running);
        hero->Actions()->SetIsChoosing(c.choosing);
        hero->Actions()->SetActionState(c.inAction ? CombatantActionState::InAction : CombatantActionState::Available);
        EXPECT_EQ(limit->CanDecrease(hero), c.expected)
            << static_cast<int>(c.type) << " " << c.running << " " << c.time << " " << c.choosing;
    }
    hero->Actions()->SetIsChoosing(false);
    hero->Actions()->SetActionState(CombatantActionState::Available);
}

TEST_F(BattleSystemRecordsTest, AnActiveTimeCombatantMayChooseWhileItsTurnHasRoom) {
    StartProject();
    auto hero = Fighter("A", 0);
    auto system = systems->activeTime;
    struct Case {
        bool waiting;
        bool multiChoice;
        bool finishQueue;
        float used;
        bool useActionTime;
        float time;
        bool expected;
    };
    // The bar holds 1000, so 999 used still leaves room and 1000 does not. Waiting blocks a choice
    // unless multiChoice is on, and finishing the queue blocks it too. A time of 0 counts only
    // with useActionTime, which is why the first row passes with no time at all.
    const Case cases[] = {
        {false, false, false, 999, false, 0, true},
        {false, false, false, 1000, false, 0, false},  // the turn's costs fill the bar
        {true, false, false, 0, false, 0, false},
        {true, true, false, 0, false, 0, true},
        {false, false, true, 0, false, 0, false},
        {false, false, false, 0, true, 0, false},  // its time is up
        {false, false, false, 0, true, 0.5f, true},
    };
    for (const auto& c : cases) {
        hero->Actions()->SetIsWaiting(c.waiting);
        system->multiChoice = c.multiChoice;
        hero->Actions()->SetFinishAttackQueue(c.finishQueue);
        hero->Battle()->SetUsedActionBar(c.used);
        system->actionTime->useActionTime = c.useActionTime;
        hero->Battle()->InitActionTime(c.time, /*keepUnusedTime=*/false);
        EXPECT_EQ(system->CanChoose(hero), c.expected)
            << c.waiting << c.multiChoice << c.finishQueue << " " << c.used << " " << c.useActionTime << c.time;
    }
}

TEST_F(BattleSystemRecordsTest, TheSystemCheckMatchesTheRunningKindAndTheGridRule) {
    StartProject();
    Fighter("A", 0);
    Fighter("X", 2, Enemies());
    auto check = Make<BattleSystemCheck>();
    EXPECT_FALSE(check->Check()) << "no battle";
    StartBattle(BattleSystemType::Phase);
    EXPECT_TRUE(check->Check());
    // This battle has no grid, so Yes, which asks for one, fails, and No, which asks for none,
    // passes.
    check->gridBattles = Consider::Yes;
    EXPECT_FALSE(check->Check()) << "no grid";
    check->gridBattles = Consider::No;
    EXPECT_TRUE(check->Check());
    EXPECT_FALSE(Make<BattleSystemCheck>(false)->Check());
    // The grid rule is still No and has just passed, so this failure comes from the kind of system
    // alone.
    check->phase = false;
    EXPECT_FALSE(check->Check());
}

TEST_F(BattleSystemRecordsTest, SortersPutTheHigherValueTheLeaderAndTheBetterTieFirst) {
    StartProject();
    auto leader = Fighter("A", 0);
    auto member = Fighter("B", 1);
    // The leader gets the lower value on purpose: at 1 against 5 it can come first only through
    // leadersFirst. A negative result means that the first argument goes ahead.
    leader->Battle()->SetTurnValue(1);
    member->Battle()->SetTurnValue(5);
    EXPECT_LT(TurnSorter{}.Compare(member, leader), 0);
    EXPECT_GT(TurnSorter{.inverse = true}.Compare(member, leader), 0);
    EXPECT_LT(TurnSorter{.leadersFirst = true}.Compare(leader, member), 0);
    // Inverted, leaders come last too.
    EXPECT_GT((TurnSorter{.inverse = true, .leadersFirst = true}.Compare(leader, member)), 0);
    // Both values are now 1, so the checks that follow rest on the secondary formula; without one,
    // the tie stays a 0.
    member->Battle()->SetTurnValue(1);
    EXPECT_EQ(TurnSorter{}.Compare(member, leader), 0);
    // The speed formula breaks the tie: A is faster.
    EXPECT_LT(TurnSorter{.secondaryFormulaID = 0}.Compare(leader, member), 0);
    // The secondary formula starts from the sorter's initial value: speed times 1 puts A (30) before B (11), times -1
    // puts B first, times 0 ties them; inverted, each the other way round.
    struct Tie {
        float initialValue;
        int sign;
    };
    for (const auto& [initialValue, sign] : {Tie{1.0f, -1}, Tie{-1.0f, 1}, Tie{0.0f, 0}}) {
        const int compared =
            TurnSorter{.secondaryFormulaID = 4, .secondaryInitialValue = initialValue}.Compare(leader, member);
        // Reduces the result to -1, 0 or 1, so the check depends on its sign and not on its size.
        EXPECT_EQ((compared > 0) - (compared < 0), sign) << initialValue;
        const int inverted =
            TurnSorter{.inverse = true, .secondaryFormulaID = 4, .secondaryInitialValue = initialValue}.Compare(leader,
                                                                                                                member);
        EXPECT_EQ((inverted > 0) - (inverted < 0), -sign) << initialValue;
    }
    // The turn values are still tied at 1, so B goes ahead here by its scratch value.
    member->Battle()->SetTurnValueDummy(9);
    EXPECT_LT(DummyTurnSorter{}.Compare(member, leader), 0);
    EXPECT_LT(GroupLeaderSorter{}.Compare(leader, member), 0);
    // Comparing a member with itself has to give 0, as a consistent sort order requires.
    EXPECT_EQ(GroupLeaderSorter{}.Compare(member, member), 0);
    // The second number of each pair decides, the higher first: 9 goes before 5. With 5 against 5
    // the result is a tie, although the first numbers differ.
    EXPECT_LT(PhaseSorter{}.Compare({1, 9.0f}, {0, 5.0f}), 0);
    EXPECT_EQ(PhaseSorter{}.Compare({1, 5.0f}, {0, 5.0f}), 0);
}

TEST_F(BattleSystemRecordsTest, ASettingOfAValueThatIsNoLongerConsumableLeavesTheBonuses) {
    StartProject();
    auto settings = Qarn::Battle()->SystemSettings();
    auto setter = [](int statusID) {
        auto made = Make<StatusValueSetter>();
        made->statusID = statusID;
        return made;
    };
    // The explicit Ref<BaseBattle> gives both elements one type, which the braced list needs in
    // order to be looped over.
    for (Ref<BaseBattle> system : {Ref<BaseBattle>(settings->turnBased), Ref<BaseBattle>(settings->phase)}) {
        // Status 1 stands on both sides of 2, so removal has to find every match and not stop at
        // the first one.
        system->bonuses->turnSetter = {setter(1), setter(2), setter(1)};
    }
    // Status 1 is Health and still consumable after this call, so all three setters stay. The
    // change to Normal below removes the two for status 1 in both systems.
    settings->SetStatusValueType(1, StatusValueType::Consumable);
    EXPECT_EQ(settings->turnBased->bonuses->turnSetter.Count(), 3);
    settings->SetStatusValueType(1, StatusValueType::Normal);
    for (Ref<BaseBattle> system : {Ref<BaseBattle>(settings->turnBased), Ref<BaseBattle>(settings->phase)}) {
        ASSERT_EQ(system->bonuses->turnSetter.Count(), 1);
        EXPECT_EQ(system->bonuses->turnSetter[0]->statusID, 2);
    }
}

TEST_F(BattleSystemRecordsTest, AWholeGroupChoosesAutomaticallyOnceEach) {
    StartProject();
    auto a = Fighter("A", 0);
    auto b = Fighter("B", 1);
    auto c = Fighter("C", 2);
    StartBattle(BattleSystemType::TurnBased);
    auto system = Qarn::Battle()->System();
    // Marks the rest of A's group, not A itself. Asking IsGroupAuto uses the mark up, so B gets
    // true once and false after that.
    system->SetGroupAuto(a);
    EXPECT_TRUE(system->IsGroupAuto(b));
    EXPECT_FALSE(system->IsGroupAuto(b));
    EXPECT_FALSE(system->IsGroupAuto(a));
    // C has not asked yet, so its false comes from leaving the group and not from a mark already
    // used.
    system->CombatantLeftBattleGroup(c);
    EXPECT_FALSE(system->IsGroupAuto(c));
}

}  // namespace
}  // namespace QarnFramework
