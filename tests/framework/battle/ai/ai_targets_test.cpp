/*
 * Checks the AI steps that gather, order, select and store targets, along with the value check
 * steps use. Each test places a few fighters, makes a call holding the user's side and its
 * enemies, and runs a step on it for its effect on that call. Found targets and selected data both
 * live in the call, so steps run one after another on the same call see what the earlier ones
 * left. The exits are not looked at here.
 */
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/ai/steps/selection_steps.h"
#include "framework/battle/ai/steps/target_steps.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

using namespace AI::Steps;

class AITargetsTest : public BattleAITest {
protected:
    // Throws the exit and any action away; tests read the outcome from the call they passed in.
    static void Run(Ref<BaseAIStep> step, Ref<BattleAICall> call) {
        int current = 0;
        step->Execute(current, call);
    }
};

TEST_F(AITargetsTest, AWeightedGroupChainsCombatantsThatStandCloseToOneAnother) {
    StartAI();
    auto user = Fighter({}, Vector3{-20, 0, 0});
    List<Ref<Combatant>> foes;
    // Neighbours up to 2 apart belong together. 0, 1.5 and 3 form one chain, although its ends are
    // 3 apart, because each link is 1.5; the gap of 7 up to 10 starts a second group with 11.
    for (float x : {0.0f, 1.5f, 3.0f, 10.0f, 11.0f}) {
        foes.Add(Foe(Vector3{x, 0, 0}));
    }
    struct Case {
        WeightedGroupType size;
        QarnFramework::DistanceType distance;
        List<int> expected;
    };
    for (const auto& [size, distance, expected] : List<Case>{
             {WeightedGroupType::Largest, QarnFramework::DistanceType::Nearest, {0, 1, 2}},
             {WeightedGroupType::Smallest, QarnFramework::DistanceType::Nearest, {3, 4}},
             {WeightedGroupType::Smallest, QarnFramework::DistanceType::Farthest, {3, 4}},
         }) {
        auto step = Make<GetWeightedGroupStep>();
        step->targetType = BattleAITargetType::Enemy;
        step->groupType = size;
        step->distanceType = distance;
        step->distance = Make<AIFloat>(2.0f);
        step->ignComRad = true;
        auto call = Call(user, {user}, foes);
        Run(step, call);
        EXPECT_EQ(call->FoundTargets(), expected.Map([&](int index) { return foes[index]; }))
            << EnumName(size) << " " << EnumName(distance);
    }
}

TEST_F(AITargetsTest, TheNearestIsTakenAtItsPlaceInDistanceOrder) {
    StartAI();
    auto user = Fighter({}, Vector3{0, 0, 0});
    auto far = Foe(Vector3{9, 0, 0});
    auto near = Foe(Vector3{2, 0, 0});
    struct Case {
        int offset;
        bool inverse;
        List<Ref<Combatant>> expected;
    };
    // In distance order `near` (2 away) has place 0 and `far` (9 away) place 1; the inverse order
    // swaps them. Places 2 and -1 lie outside the two foes and give nobody, without falling back
    // to the closest one.
    for (const auto& [offset, inverse, expected] :
         List<Case>{{0, false, {near}}, {1, false, {far}}, {0, true, {far}}, {2, false, {}}, {-1, false, {}}}) {
        auto step = Make<GetNearestStep>();
        step->targetType = BattleAITargetType::Enemy;
        step->nearestOffsetIndex = offset;
        step->inverseOrder = inverse;
        // The foes are listed with the far one first, so taking them in list order would give the
        // wrong answer.
        auto call = Call(user, {user}, {far, near});
        Run(step, call);
        EXPECT_EQ(call->FoundTargets(), expected) << offset << inverse;
    }
    auto sortInPlace = Make<GetNearestStep>();
    // With no list of its own the step has just the found targets to work on, and CheckKeep keeps
    // both of them.
    sortInPlace->targetType = BattleAITargetType::None;
    sortInPlace->foundType = FoundTargets::CheckKeep;
    auto call = Call(user, {user}, {});
    call->FoundTargets() = {far, near};
    Run(sortInPlace, call);
    EXPECT_EQ(call->FoundTargets(), (List<Ref<Combatant>>{near, far})) << "the found targets are reordered";
}

TEST_F(AITargetsTest, HistoryFromTheFoundTargetsReadsOnlyThoseFoundWhenTheStepStarts) {
    StartAI();
    auto user = Fighter();
    auto first = Fighter();
    auto second = Fighter();
    auto third = Fighter();
    // A chain of history: `first` leads to `second`, and `second` to `third`. If the step went on
    // through targets it had just added, `third` would be found as well.
    first->Battle()->SetLastTargets({second});
    second->Battle()->SetLastTargets({third});
    auto step = Make<UseLastTargetsStep>();
    step->targetOrigin = BattleAITargetOrigin::FoundTargets;
    auto call = Call(user, {user}, {});
    call->FoundTargets() = {first};
    Run(step, call);
    EXPECT_EQ(call->FoundTargets(), (List<Ref<Combatant>>{first, second}));
}

TEST_F(AITargetsTest, AValueCheckComparesWholeNumbersInItsIntForm) {
    StartAI();
    auto user = Fighter();
    auto call = Call(user, {user}, {});
    // The argument's type picks the form of the check. For the int 2 the value 2.9 is cut to 2 and
    // matches; for the float 2.0 it stays 2.9 and does not.
    auto check = Make<AIValueCheck>(2.9f);
    EXPECT_TRUE(check->Check(2, call, user, user));
    EXPECT_FALSE(check->Check(2.0f, call, user, user));
    check->type = ValueCheckType::RangeInclusive;
    // With the end taken as 0 the range runs from -3 to 0, so -1 lies inside and 1 outside.
    check->value = Make<AIFloat>(-3.0f);
    EXPECT_TRUE(check->Check(-1, call, user, user)) << "without a second value the range ends at 0";
    EXPECT_FALSE(check->Check(1, call, user, user));
}

TEST_F(AITargetsTest, OneSelectedCombatantIsStoredAloneAndClearingGathersNothing) {
    StartAI();
    auto user = Fighter();
    auto ally = Fighter();
    auto step = Make<SelectCombatantStep>();
    step->selectedData->selectedKey = Make<AIString>("picked");
    step->targetType = BattleAITargetType::Ally;
    auto call = Call(user, {user, ally}, {});
    Run(step, call);
    EXPECT_EQ(call->SelectedData()->GetCount("picked"), 1) << "the first listed combatant";
    // The same key is written again and ends with two combatants, not three: the earlier pick is
    // not counted twice.
    step->allCombatants = true;
    Run(step, call);
    EXPECT_EQ(call->SelectedData()->GetCount("picked"), 2);
    // `allCombatants` is still on, so two combatants could be gathered, but the change is Clear
    // and the key ends empty.
    step->changeType = ListChangeType::Clear;
    Run(step, call);
    EXPECT_EQ(call->SelectedData()->GetCount("picked"), 0);
}

TEST_F(AITargetsTest, StoredTargetsOutliveTheFoundTargetsAndLoadByTheirChange) {
    StartAI();
    auto user = Fighter();
    auto strong = Fighter();
    auto weak = Fighter();
    auto weaker = Fighter();
    const auto CallOf = [&](const List<Ref<Combatant>>& found) {
        auto call = Call(user, {user, strong, weak, weaker}, {});
        call->FoundTargets() = found;
        return call;
    };
    const auto run = [&](Ref<BaseAIStep> step, Ref<BattleAICall> call) {
        int current = 0;
        step->Execute(current, call);
    };
    auto store = Make<StoreTargetsStep>();
    store->targetKey = Make<AIString>("marked");
    auto load = Make<LoadTargetsStep>();
    load->targetKey = Make<AIString>("marked");
    auto call = CallOf({weak, weaker});
    run(store, call);
    // Clearing the found targets must leave the stored list as it is; if both were one list, the
    // load below would bring back nothing.
    run(Make<ClearFoundTargetsStep>(), call);
    EXPECT_TRUE(call->FoundTargets().IsEmpty());
    call->FoundTargets().Add(strong);
    run(load, call);
    EXPECT_EQ(call->FoundTargets(), (List<Ref<Combatant>>{weak, weaker})) << "Set replaces";
    // Takes the stored combatants out of the found targets, which hold just those two at this
    // point.
    load->changeType = ListChangeType::Remove;
    run(load, call);
    EXPECT_TRUE(call->FoundTargets().IsEmpty());
    load->changeType = ListChangeType::Set;
    load->targetKey = Make<AIString>("nothing");
    // Something has to be in the list first, or an empty result would not show that loading an
    // unknown key replaces it.
    call->FoundTargets().Add(strong);
    run(load, call);
    EXPECT_TRUE(call->FoundTargets().IsEmpty()) << "a key without a list leaves nothing";
}

}  // namespace
}  // namespace QarnFramework
