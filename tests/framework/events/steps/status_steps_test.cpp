/*
 * Checks the steps that change, compare and branch on the status values and status effects of
 * combatants. The tests create heroes in the active group after `StartGame`, select them by actor
 * index and let `Run` carry the event through its steps. Heroes begin with a strength of 10, so
 * the threshold of 15 used by the requirements separates an untouched hero from one raised to 20.
 * Changes are read back from the combatant, while checks and forks are judged by which counting
 * step ran. The number given as an exit is the position of a step in the list passed to `Run`.
 */
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/steps/status/combatant_status_steps.h"
#include "framework/events/steps/status/status_check_steps.h"
#include "framework/events/steps/status/status_effect_steps.h"
#include "framework/events/steps/status/status_value_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StatusStepsTest = StepTest;

/// A requirement of strength at least 15, or below it.
template <class Requirement>
Ref<Requirement> StatusStepsStrength(ValueCheckType check) {
    auto strength = Make<Requirements::StatusValueRequirementType>();
    strength->statusValueID = StepTest::kStrength;
    strength->check = Make<ValueCheck>(15.0F);
    // The type is replaced after the check is built with its value. `IsGreaterEqual` and `IsLess`
    // split the values at 15 without a gap or an overlap, so a fork with both has one matching
    // branch for a given strength.
    strength->check->type = check;
    auto requirement = Make<Requirement>();
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    requirement->status->settings = strength;
    return requirement;
}

TEST_F(StatusStepsTest, AStatusValueChangeAddsSubtractsSetsOrInitialisesWithinItsBounds) {
    struct Case {
        SimpleOperator op;
        ValueSetter setIn;
        int amount;
        bool init;
        int health;
    };
    StartGame();
    auto hero = Hero();
    // Each case starts from 75. Subtracting 30 leaves 45, and 75 - 7.5 = 67.5 is expected as 68.
    // Changes of 500 stop at 0 and at 75, the hero's own maximum, although the setting of the
    // value allows 9999. With `init` the amount itself becomes the value, whatever the operator
    // says.
    for (auto [op, setIn, amount, init, health] : {
             Case{SimpleOperator::Sub, ValueSetter::Value, 30, false, 45},
             Case{SimpleOperator::Sub, ValueSetter::Percent, 10, false, 68},  // 7.5 of the maximum of 75
             Case{SimpleOperator::Sub, ValueSetter::Value, 500, false, 0},
             Case{SimpleOperator::Set, ValueSetter::Value, 20, false, 20},
             Case{SimpleOperator::Add, ValueSetter::Value, 500, false, 75},
             Case{SimpleOperator::Sub, ValueSetter::Percent, 10, true, 10},  // the percent setting has no say
         }) {
        // The hero is shared by all cases, so its health is put back before each one; otherwise a
        // case would start from the result of the one before.
        hero->Status()->Get(kHealth)->InitValue(75);
        auto change = Next<ChangeStatusValueStep>(-1);
        change->usedObject = Actor(0);
        change->statusValueID = kHealth;
        change->op = op;
        change->setIn = setIn;
        change->init = init;
        change->value = Make<EventInteger>(amount);
        Run({change});
        EXPECT_EQ(Value(hero, kHealth), health) << static_cast<int>(op) << " " << amount;
    }
    // The value reached its minimum, yet the combatant dies only at its next tick.
    EXPECT_FALSE(hero->Status()->IsDead());
}

TEST_F(StatusStepsTest, TwoSelectedMembersMakeTheirWholeGroupTakeAChangeTwice) {
    StartGame();
    auto first = Hero();
    auto second = Hero();
    // Either step selects a single member, yet `wholeGroup` widens that to both heroes. Each hero
    // thus receives 5 from the first step and 5 from the second: 10 + 5 + 5 = 20.
    auto change = Next<ChangeStatusValueStep>(-1);
    change->usedObject = Actor(0);
    change->wholeGroup = true;
    change->statusValueID = kStrength;
    change->value = Make<EventInteger>(5);
    auto both = Make<ChangeStatusValueStep>();
    both->usedObject = Actor(1);
    both->wholeGroup = true;
    both->statusValueID = kStrength;
    both->value = Make<EventInteger>(5);
    change->next = 1;
    Run({change, both});
    EXPECT_EQ(Value(first, kStrength), 20);
    EXPECT_EQ(Value(second, kStrength), 20);
}

TEST_F(StatusStepsTest, ACheckWithoutCombatantsFailsAndAForkWithoutThemTakesItsFirstExit) {
    StartGame();
    auto check = Make<CheckStatusStep>();
    check->next = 1;
    check->nextFail = 2;
    auto passed = Next<ProbeCountStep>(-1);
    auto failed = Next<ProbeCountStep>(3);
    // The path is check (0), its fail exit to `failed` (2), then the fork (3) and its own `next`
    // to `unmatched` (4). The fork's one requirement points to `passed` (1), so zero runs there
    // show both that the check did not pass and that the fork did not take the branch.
    auto fork = Next<StatusForkStep>(4);
    fork->req[0]->next = 1;
    auto unmatched = Next<ProbeCountStep>(-1);
    Run({check, passed, failed, fork, unmatched});
    EXPECT_EQ(passed->runs, 0);
    EXPECT_EQ(failed->runs, 1);
    EXPECT_EQ(unmatched->runs, 1);
    EXPECT_TRUE(check->ExecuteOnStop());
}

TEST_F(StatusStepsTest, AStatusCheckOfAWholeGroupNeedsEveryMemberAndAForkTakesTheFirstCombatantsBranch) {
    struct Case {
        int actor;
        bool wholeGroup;
        bool success;
    };
    StartGame();
    // The first hero is raised to 20 and the second stays at 10. Member 0 alone meets the
    // threshold, member 1 alone does not, and the group selected through member 0 fails because of
    // the second hero.
    Hero()->Status()->Get(kStrength)->InitValue(20);
    Hero();
    for (auto [actor, wholeGroup, success] : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        auto check = Make<CheckStatusStep>();
        check->usedObject = Actor(actor);
        check->wholeGroup = wholeGroup;
        check->req = {StatusStepsStrength<StatusRequirement>(ValueCheckType::IsGreaterEqual)};
        check->next = 1;
        check->nextFail = 2;
        auto passed = Next<ProbeCountStep>(-1);
        auto failed = Next<ProbeCountStep>(-1);
        Run({check, passed, failed});
        EXPECT_EQ(passed->runs, success ? 1 : 0) << actor << " " << wholeGroup;
        EXPECT_EQ(failed->runs, success ? 0 : 1) << actor << " " << wholeGroup;
    }
    auto fork = Next<StatusForkStep>(-1);
    fork->usedObject = Actor(1);
    // Actor 1 has a strength of 10, so the first requirement fails and the second one matches. The
    // event leaves through exit 2, which is `weak`.
    fork->req = {StatusStepsStrength<StatusRequirementNextNode>(ValueCheckType::IsGreaterEqual),
                 StatusStepsStrength<StatusRequirementNextNode>(ValueCheckType::IsLess)};
    fork->req[0]->next = 1;
    fork->req[1]->next = 2;
    auto strong = Next<ProbeCountStep>(-1);
    auto weak = Next<ProbeCountStep>(-1);
    Run({fork, strong, weak});
    EXPECT_EQ(strong->runs, 0);
    EXPECT_EQ(weak->runs, 1);
}

TEST_F(StatusStepsTest, EffectsWhoseDurationRunsOutEndAfterTheScanAndOthersKeepTheirTime) {
    StartGame();
    auto hero = Hero();
    auto cast = Next<ChangeStatusEffectStep>(-1);
    cast->effect = {Make<StatusEffectCast>(), Make<StatusEffectCast>()};
    // The loop variable is a copied reference to the same cast object, so setting `effectCast`
    // through it changes the entries of the step.
    for (auto poison : cast->effect) {
        poison->effectCast = EffectCast::Add;
    }
    Run({cast});
    auto effects = hero->Status()->Effects();
    // An assertion stops the test here if the two stacks are missing, since `At(0)` further down
    // needs an applied effect.
    ASSERT_EQ(effects->GetStackedCount(0), 2);

    auto shorten = Next<ChangeEffectDurationStep>(-1);
    shorten->floatOperator = FormulaOperator::Sub;
    shorten->value = Make<EventFloat>(1.0F);
    // The effect lasts 3 seconds, so taking away 1 leaves 2 and both stacks stay.
    Run({shorten});
    EXPECT_EQ(effects->GetStackedCount(0), 2);
    EXPECT_FLOAT_EQ(effects->At(0)->RemainingTime(), 2.0F);

    // The same step runs again in a new event with a larger amount: 2 - 2 = 0. Both stacks run out
    // in one pass, so `IsApplied` turns false only if ending one of them does not make the step
    // miss the other.
    shorten->value = Make<EventFloat>(2.0F);
    Run({shorten});
    EXPECT_FALSE(effects->IsApplied(0));
}

TEST_F(StatusStepsTest, AStatusValueIsWrittenToAVariableByItsOperator) {
    StartGame();
    Hero();
    Qarn::Game()->Variables()->Set("strength", 1.0F);
    auto read = Next<StatusValueToVariableStep>(-1);
    read->statusValueID = kStrength;
    read->key = Make<EventString>("strength");
    // The variable holds 1 beforehand and the strength is 10, so adding gives 11. Overwriting
    // would give 10.
    read->floatOperator = FormulaOperator::Add;
    Run({read});
    EXPECT_EQ(Global("strength"), 11);
}

TEST_F(StatusStepsTest, AComparisonOfStatusValuesPassesPairByPairAsNeeded) {
    struct Case {
        Needed needed;
        int userActor;
        int targetActor;
        bool success;
    };
    StartGame();
    auto strong = Hero();
    Hero();
    strong->Status()->Get(kStrength)->InitValue(20);
    // The strengths are 20 for actor 0 and 10 for actor 1. The comparison is left at its default,
    // under which a hero compared with itself passes and 20 against 10 does not. A target that
    // does not exist leaves no pair, and that fails even under `All`.
    for (auto [needed, userActor, targetActor, success] : {
             Case{Needed::All, 0, 0, true}, Case{Needed::All, 0, 1, false}, Case{Needed::One, 1, 1, true},
             Case{Needed::All, 0, 5, false},  // the event has no such actor
         }) {
        auto compare = Make<CompareStatusValueStep>();
        compare->userObject = Actor(userActor);
        compare->targetObject = Actor(targetActor);
        compare->statusID = kStrength;
        compare->needed = needed;
        compare->next = 1;
        compare->nextFail = 2;
        auto passed = Next<ProbeCountStep>(-1);
        auto failed = Next<ProbeCountStep>(-1);
        Run({compare, passed, failed});
        EXPECT_EQ(passed->runs, success ? 1 : 0) << userActor << " " << targetActor;
        EXPECT_EQ(failed->runs, success ? 0 : 1) << userActor << " " << targetActor;
    }
}

TEST_F(StatusStepsTest, RegeneratingRefillsHealthThroughTheAccessHandler) {
    StartGame();
    auto hero = Hero();
    // Health is lowered to 10 first, so that the refill to the maximum of 75 shows as a change.
    hero->Status()->Get(kHealth)->InitValue(10);
    auto regenerate = Next<RegenerateStep>(-1);
    Run({regenerate});
    EXPECT_EQ(Value(hero, kHealth), 75);
}

}  // namespace
}  // namespace QarnFramework
