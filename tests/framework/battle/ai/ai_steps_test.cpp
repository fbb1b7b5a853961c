/*
 * Executes single battle AI steps and checks what each leaves behind: the exit written into
 * `current`, and the call's found targets or the returned action. A typical test starts a battle
 * with four allied fighters, builds one step, fills a call with allies and found targets, and runs
 * the step on that call. Where both exits matter they are set to 1 for success and 2 for failure,
 * so a `current` still at 0 would show that the step chose neither. Further tests look at how
 * steps number and name their exits and at how data stored under older keys reaches today's
 * fields.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/ai/steps/action_steps.h"
#include "framework/battle/ai/steps/flow_steps.h"
#include "framework/battle/ai/steps/status_steps.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

/// A game's own dice, which rolls far past any list.
class AIStepsDice : public Managed {
    QARN_DECLARE(AIStepsDice);

public:
    // Ignores both bounds, so a caller that used the result as an index into a short list would
    // reach past its end.
    static int Roll(int /*min*/, int /*max*/) { return 42; }
};

// Registered outside the unnamed namespace, under the name the engine wrapper's settings give as a
// string, "QarnFramework.AIStepsDice"; `Roll` has to be listed here to be found by its name too.
QARN_CLASS(AIStepsDice, Managed) {
    QARN_STATICS(Roll);
}

namespace {

using namespace AI::Steps;

class AIStepsTest : public BattleAITest {
protected:
    // After StartFour, `user` and `strong` are unharmed, `weak` has lost 40 health and `weaker`
    // 70. Calls list them in this order, which decides ties: `user` comes before `strong`, and
    // `weak` before `weaker`.
    Ref<Combatant> user, strong, weak, weaker;

    void StartFour() {
        StartAI();
        user = Fighter();
        strong = Fighter();
        weak = Fighter();
        weaker = Fighter();
        Add(weak, kHealth, -40);
        Add(weaker, kHealth, -70);
    }

    // Makes a call in which the four fighters are the user's side and the enemy list is empty. The
    // found targets are assigned through the reference the call hands out, so a step starts from
    // exactly `found`.
    Ref<BattleAICall> CallOf(const List<Ref<Combatant>>& found) {
        auto call = Call(user, {user, strong, weak, weaker}, {});
        call->FoundTargets() = found;
        return call;
    }

    // Brings a fresh fighter to a turn count by starting that many turns; with `turn` 0 the loop
    // does not run and the fighter has had no turn. The turns are started without letting it
    // perform, as only the count matters here.
    static Ref<Combatant> AtTurn(int turn) {
        auto fighter = Fighter();
        for (int i = 0; i < turn; ++i) {
            fighter->Battle()->InitNewTurn(/*canPerform=*/false);
        }
        return fighter;
    }

    /// Passes whoever has less health than the user.
    static Ref<CompareStatusValueStep> Weaker(FoundTargets mode) {
        // The value to compare with is left at its default, which makes the user's own health the
        // measure. The user is therefore not less than itself and fails, as does the equally
        // healthy `strong`, while `weak` and `weaker` pass.
        auto step = Make<CompareStatusValueStep>();
        step->statusID = kHealth;
        step->checkType = ValueCheckType::IsLess;
        step->foundType = mode;
        step->next = 1;
        step->nextFail = 2;
        return step;
    }
};

// Each case gives the mode, the step's own target list, whether passing targets are left out,
// whether the failed exit is on, the found targets before and after, and the exit taken. Two lists
// are in play: the found targets that were there already and the step's own list from
// `targetType`. The mode decides what happens to the first, and the expected order puts what is
// kept of it ahead of what is added.
TEST_F(AIStepsTest, CheckStepsTreatTheFoundTargetsByTheirMode) {
    StartFour();
    struct Case {
        FoundTargets mode;
        BattleAITargetType targets;
        bool dontAdd;
        bool failedExit;
        List<Ref<Combatant>> found, expected;
        int exit;
    };
    const auto cases = List<Case>{
        // Keep tests only its own list; CheckKeep tests the found targets in place too.
        {FoundTargets::Keep, BattleAITargetType::None, false, true, {weak, strong}, {weak, strong}, 2},
        {FoundTargets::CheckKeep, BattleAITargetType::None, false, true, {weak, strong}, {weak, strong}, 1},
        {FoundTargets::Check, BattleAITargetType::Ally, false, false, {strong}, {weak, weaker}, 1},
        {FoundTargets::Check, BattleAITargetType::None, true, true, {weak}, {}, 1},
        {FoundTargets::Clear, BattleAITargetType::Self, false, true, {weak}, {user}, 2},
        // With a failed exit and nobody passing in a non-empty list, Check keeps the found targets that fail.
        {FoundTargets::Check, BattleAITargetType::Self, false, true, {weak, strong}, {strong, user}, 2},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        const auto& [mode, targets, dontAdd, failedExit, found, expected, exit] = cases[i];
        auto step = Weaker(mode);
        step->targetType = targets;
        step->dontAddTargets = dontAdd;
        step->useFailedNext = failedExit;
        auto call = CallOf(found);
        // Starts at 0, which is neither of the step's exits, so the comparison below shows that
        // the step wrote one.
        int current = 0;
        step->Execute(current, call);
        EXPECT_EQ(current, exit) << i;
        EXPECT_EQ(call->FoundTargets(), expected) << i;
    }
}

TEST_F(AIStepsTest, PicksKeepTheFirstOfEqualValuesOrEveryOneWithAllMatching) {
    StartFour();
    // Adds to the 40 lost in StartFour: 40 + 30 = 70, the same loss as `weaker`, which makes the
    // lowest value a tie.
    Add(weak, kHealth, -30);  // as weak as the weaker one now
    for (bool allMatching : {false, true}) {
        auto step = Make<GetStatusValueStep>();
        step->statusID = kHealth;
        step->allMatching = allMatching;
        auto call = CallOf({});
        int current = 0;
        step->Execute(current, call);
        EXPECT_EQ(call->FoundTargets(),
                  (allMatching ? List<Ref<Combatant>>{weak, weaker} : List<Ref<Combatant>>{weak}));
    }
    // Check picks once in each list. Among the found targets `weak` and `weaker` tie, so the
    // first, `weak`, is kept; among the allies `user` and `strong` tie for the highest, so `user`
    // is added after it.
    auto highest = Make<GetStatusValueStep>();
    highest->statusID = kHealth;
    highest->getHighest = true;
    highest->foundType = FoundTargets::Check;
    auto call = CallOf({weak, weaker});
    int current = 0;
    highest->Execute(current, call);
    EXPECT_EQ(call->FoundTargets(), (List<Ref<Combatant>>{weak, user})) << "one from the found targets, one more";
}

// With `everyTurn` the step passes on multiples of `turn`: for 2, turn 4 passes and turn 3 does
// not. A `turn` of 0 is an edge case of its own, passing at turn 0 but not at turn 2. Without
// `everyTurn` the step's `check` decides, here left at its default, which passes at turn 1 and not
// at turn 2.
TEST_F(AIStepsTest, ATurnCheckPassesEveryNthTurnOrByItsCheckAndReadsOlderChecksWhereTheyAreUsed) {
    StartFour();
    struct Case {
        bool everyTurn;
        int turn;
        int current;
        bool passes;
    };
    for (auto [everyTurn, turn, current, passes] :
         {Case{true, 2, 4, true}, Case{true, 2, 3, false}, Case{true, 1, 3, true}, Case{true, 0, 0, true},
          Case{true, 0, 2, false}, Case{false, 1, 1, true}, Case{false, 1, 2, false}}) {
        // The fighter is made anew for each case because turns only add up; one that had reached
        // turn 4 could not serve for turn 3.
        auto fighter = AtTurn(current);
        auto step = Make<CheckTurnStep>();
        step->everyTurn = everyTurn;
        step->turn = turn;
        step->targetType = BattleAITargetType::Self;
        step->next = 1;
        step->nextFail = 2;
        int exit = 0;
        step->Execute(exit, Call(fighter, {fighter}, {}));
        EXPECT_EQ(exit, passes ? 1 : 2) << everyTurn << " " << turn << " at " << current;
    }

    // Older data: the type under "check" (2 is greater than) and the value under "turn".
    auto data = Make<DataObject>();
    data->Set("check", 2);
    data->Set("turn", 2);
    auto older = Make<CheckTurnStep>();
    older->SetData(data);
    // Set after SetData, so that nothing read from the data can replace these fields.
    older->targetType = BattleAITargetType::Self;
    older->nextFail = 2;
    older->next = 1;
    auto third = AtTurn(3);
    int exit = 0;
    older->Execute(exit, Call(third, {third}, {}));
    EXPECT_EQ(exit, 1) << "turn 3 is greater than 2";

    // Older every-turn data fills the check as well, though only the turn count is used then.
    data->Set("everyTurn", true);
    // The same data object is used again and still holds "check" and "turn", so this step reads
    // all three keys together.
    auto everyTurn = Make<CheckTurnStep>();
    everyTurn->SetData(data);
    EXPECT_EQ(everyTurn->check->type, ValueCheckType::IsGreater);
    EXPECT_EQ(everyTurn->check->value->value, 2.0f);
}

TEST_F(AIStepsTest, AnActionStepOnlyTestingRoutesByWhetherTheActionCouldBeMade) {
    StartFour();
    // False has to come first: the user is shared by both rounds and keeps the ability once it has
    // learned it.
    for (bool knows : {false, true}) {
        auto step = Make<AbilityStep>();
        step->ability = kFire;
        step->canUseCheckOnly = true;
        step->next = 1;
        step->nextFail = 2;
        if (knows) {
            user->Abilities()->Learn(kFire, 1, /*showNotification=*/false, /*showConsole=*/false);
        }
        int exit = 0;
        // The step returns no action in either round, even when the ability could be used; the
        // exit alone carries the answer.
        EXPECT_FALSE(step->Execute(exit, CallOf({strong})));
        EXPECT_EQ(exit, knows ? 1 : 2);
    }
}

// A designer whose foe stands still in a battle of any kind sees why each action step gave nothing, as a grid move
// says it; without the trace nothing is noted.
TEST_F(AIStepsTest, TheTraceSaysWhyAnActionStepGaveNoAction) {
    // Changed on the effect's shared data, so it holds for whichever fighter is poisoned later;
    // the `poison` case relies on it to block attacks.
    effects->data[kPoison]->blockAttack = true;
    StartFour();
    const auto attack = [] { return Make<AttackStep>(); };
    const auto fire = [](bool needTargets) {
        auto step = Make<AbilityStep>();
        step->ability = kFire;
        step->needTargets = needTargets;
        return step;
    };
    // These lambdas look up the fixture's `user` when they run, not when they are defined, so they
    // act on the fighter the loop has just made for the case.
    const auto learn = [&] { user->Abilities()->Learn(kFire, 1, /*showNotification=*/false, /*showConsole=*/false); };
    const auto delay = [&] { user->Battle()->SetDelayTime(2); };
    const auto poison = [&] { user->Status()->Effects()->Add(kPoison, user, {}, true, false, {}, {}, {}); };
    struct Case {
        // Steps are held as functions, so each is built inside the loop, after `before` has
        // prepared the fighter.
        std::function<Ref<AI::Steps::BaseAIStep>()> step;
        std::function<void()> before;
        std::string why;
    };
    const List<Case> cases{
        {[] {
             auto step = Make<ItemStep>();
             step->inInventory = true;
             return step;
         },
         [] {}, "the combatant's inventory does not hold the item"},
        {[&] { return fire(false); }, [] {}, "the combatant does not have the ability"},
        {[&] { return fire(false); }, [&] { learn(), delay(); },
         "the combatant cannot use it now: the combatant waits out its delay time"},
        {[&] { return fire(true); }, learn, "the action found no target of the kind it aims at in its use range"},
        {attack, poison, "a status effect blocks the combatant's attacks"},
        {[] { return Make<ChangeMemberStep>(); }, [] {}, "the combatant's group has no one in its battle reserve"},
        {[] {
             auto step = Make<CheckGameVariablesStep>();
             auto alarm = Make<CheckGameVariable>();
             alarm->key = Make<StringValue>("alarm");
             alarm->variable->type = GameVariableType::Bool;
             step->condition->gameVariable = {alarm};
             return step;
         },
         [] {},
         "its condition fails: gameVariable 0 asks that the bool \"alarm\" is true, and the bool \"alarm\" is not set"},
    };
    for (const auto& [step, before, why] : cases) {
        // A new fighter for each case keeps abilities, delay and poison of one case from changing
        // the reason given in the next.
        user = Fighter();
        before();
        // The step runs twice on separate calls: directly with the trace off, where the note has
        // to stay empty, then through its graph with the AI trace on, where the reason is logged.
        auto ai = Graph({step()});
        auto call = Call(user, {user}, {});
        int current = 0;
        EXPECT_FALSE(ai->step[0]->Execute(current, call)) << why;
        EXPECT_EQ(call->TraceNote(), "") << "nothing is noted while the trace is off: " << why;

        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
        EXPECT_FALSE(ai->GetAction(Call(user, {user}, {})));
        // The trace is a global switch, so it is turned off at once; otherwise the next case would
        // no longer start untraced.
        PlayTrace::Set(false, false);
        const std::string who = "trace ai \"Graph\" for \"" + user->GetName() + "\": ";
        // Exactly two lines are expected: one for the step and one for the decision. The step's
        // exit was left unset, hence "step -1", which ends the walk.
        EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{who + "step 0 (" + ai->step[0]->GetClassInfo().SimpleName() +
                                                               ") gives no action (" + why + ") and goes on to step -1",
                                                           who + "the decision ends without an action"}));
    }
}

TEST_F(AIStepsTest, SelectedDataGivesTheFirstShortcutThatMakesAnAction) {
    StartFour();
    user->Abilities()->Learn(kFire, 1, /*showNotification=*/false, /*showConsole=*/false);
    auto fire = user->Abilities()->Get(kFire);
    struct Case {
        List<Ref<Managed>> held;
        bool defends;
    };
    // The held list is tried from the front. In the first case the defend shortcut comes before
    // the ability and wins; in the second an empty reference is passed over and the ability, next
    // in line, gives the action.
    for (const auto& [held, defends] : List<Case>{
             {{Make<DefendShortcut>(), fire}, true},
             {{Ref<Managed>(), fire, Make<DefendShortcut>()}, false},
         }) {
        auto call = CallOf({});
        call->SelectedData()->Change("held", held, ListChangeType::Set);
        auto step = Make<SelectedDataActionStep>();
        step->selectedData->selectedKey = Make<AIString>("held");
        int current = 0;
        auto action = step->Execute(current, call);
        // An assertion that stops the test, as the checks after it are about the action's type and
        // need an action.
        ASSERT_TRUE(action) << defends;
        EXPECT_EQ(Is<DefendAction>(action), defends);
        EXPECT_EQ(Is<AbilityAction>(action), !defends);
    }
}

TEST_F(AIStepsTest, ARandomPickFromSelectedDataRollsTheEnginesDiceNotTheGames) {
    StartFour();
    auto wrapper = Qarn::GameSettings()->engineWrapper;
    wrapper->useCustomRandomNumber = true;
    wrapper->randomNumberClassName = "QarnFramework.AIStepsDice";
    wrapper->randomNumberIntFunctionName = "Roll";
    // Proves that the game's dice is really in use: without this the test could pass merely
    // because the settings had not taken effect.
    ASSERT_EQ(EngineWrapper::Range(0, 2), 42);

    auto call = CallOf({});
    // Two entries make 0 and 1 the valid positions; a pick with the game's dice would ask for
    // position 42. Which of the two is taken is left to chance, so either action is accepted
    // below.
    call->SelectedData()->Change("held", List<Ref<Managed>>{Make<DefendShortcut>(), Make<EscapeShortcut>()},
                                 ListChangeType::Set);
    auto step = Make<SelectedDataActionStep>();
    step->selectedData->selectedKey = Make<AIString>("held");
    step->useRandom = true;
    int current = 0;
    auto action = step->Execute(current, call);
    EXPECT_TRUE(Is<DefendAction>(action) || Is<EscapeAction>(action));
}

// A fork's exit 0 is its own, "Failed"; exit i is the exit of its entry i - 1, named by that entry's number from 0.
TEST_F(AIStepsTest, AForksExitsAreItsOwnThenEachEntrysByNumber) {
    auto chance = Make<ChanceForkStep>();
    // Each fork starts with one entry, and this second one brings it to three exits: 0 for
    // "Failed", 1 for entry 0 and 2 for entry 1.
    chance->range.Add(Make<ChanceAINextNode>());
    auto variables = Make<GameVariableForkStep>();
    variables->condition.Add(Make<CheckVariableAINextNode>());
    for (const Ref<BaseAIStep>& fork : {Ref<BaseAIStep>(chance), Ref<BaseAIStep>(variables)}) {
        SCOPED_TRACE(fork == chance ? "chance fork" : "game variable fork");
        fork->SetNext(0, 3);
        fork->SetNext(2, 7);
        // One past the last exit, so nothing may be stored; GetNext(3) below still answers -1.
        // Exit 1 is valid but was not set, and gives -1 as well.
        fork->SetNext(3, 9);
        EXPECT_EQ(fork->GetNextCount(), 3);
        EXPECT_EQ(fork->GetNext(0), 3);
        EXPECT_EQ(fork->GetNext(1), -1);
        EXPECT_EQ(fork->GetNext(2), 7);
        EXPECT_EQ(fork->GetNext(3), -1);
        EXPECT_EQ(fork->GetNext(-1), -1);
        EXPECT_EQ(fork->GetNextName(0), "Failed");
        EXPECT_TRUE(fork->GetNextName(2).starts_with("1: ")) << fork->GetNextName(2);
        EXPECT_EQ(fork->GetNextName(3), "");
        EXPECT_EQ(fork->GetNextName(-1), "");
    }
}

// A check's exit 0 is "Success", its `next`, and exit 1 "Failed", its `nextFail`; a status comparison has them only
// with its failed exit on.
TEST_F(AIStepsTest, ACheckHasASuccessAndAFailedExit) {
    auto chance = Make<CheckChanceStep>();
    auto compare = Make<CompareStatusValueStep>();
    // Without this the comparison has a single exit, as the last two checks of the test show, and
    // could not share the loop with the chance check.
    compare->useFailedNext = true;
    for (const Ref<BaseAIStep>& check : {Ref<BaseAIStep>(chance), Ref<BaseAIStep>(compare)}) {
        SCOPED_TRACE(check == chance ? "chance check" : "status comparison");
        check->SetNext(0, 3);
        check->SetNext(1, 4);
        check->SetNext(2, 9);
        EXPECT_EQ(check->GetNextCount(), 2);
        EXPECT_EQ(check->GetNext(0), 3);
        EXPECT_EQ(check->GetNext(1), 4);
        EXPECT_EQ(check->GetNext(2), -1);
        EXPECT_EQ(check->GetNextName(0), "Success");
        EXPECT_EQ(check->GetNextName(1), "Failed");
        EXPECT_EQ(check->GetNextName(2), "");
    }
    // The number of exits follows the flag at the time of asking: the same step drops from two
    // exits to one, and exit 0 is then called "Next" instead of "Success".
    compare->useFailedNext = false;
    EXPECT_EQ(compare->GetNextCount(), 1);
    EXPECT_EQ(compare->GetNextName(0), "Next");
}

TEST_F(AIStepsTest, OlderKeysAreReadIntoTodaysFields) {
    StartFour();
    // Fills a record from a data object holding just the given integer keys and hands the same
    // record back, typed as its base; that is why callers cast it to the step they passed in.
    const auto read = [](Ref<BaseData> record, std::initializer_list<std::pair<const char*, int>> ints) {
        auto data = Make<DataObject>();
        for (auto [key, value] : ints) {
            data->Set(key, value);
        }
        record->SetData(data);
        return record;
    };
    EXPECT_EQ(As<AbilityStep>(read(Make<AbilityStep>(), {{"id", 3}}))->ability, 3);
    EXPECT_EQ(As<ItemStep>(read(Make<ItemStep>(), {{"id", 2}}))->item, 2);
    EXPECT_EQ(As<CompareStatusValueStep>(read(Make<CompareStatusValueStep>(), {{"check", 1}}))->checkType,
              ValueCheckType::IsLess);
    // Two flat integers end up in a nested object: "attributeID" becomes the index of
    // `attackAttribute` and "subID" its sub-index.
    auto attribute =
        As<GetAttackAttributeStep>(read(Make<GetAttackAttributeStep>(), {{"attributeID", 1}, {"subID", 2}}));
    EXPECT_EQ(attribute->attackAttribute->index, 1);
    EXPECT_EQ(attribute->attackAttribute->subIndex, 2);
    auto number = As<AIFloat>(read(Make<AIFloat>(), {{"origin", static_cast<int>(VariableOrigin::Local)}}));
    EXPECT_EQ(number->variableOrigin->origin, VariableOrigin::Local) << "the origin's fields on the number itself";
}

}  // namespace
}  // namespace QarnFramework
