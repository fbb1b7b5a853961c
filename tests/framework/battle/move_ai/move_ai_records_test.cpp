/*
 * Checks move AI records at two levels: some tests fill a setting, condition or detection and ask
 * it directly, others put combatants on a field and step time until the mode shows the outcome. On
 * the field, StartField first takes the list of settings, and the combatants made afterwards refer
 * to them by position, with 0 used when none is given. The tests then read the result through the
 * combatant's move AI: its mode, target, settings and use mode.
 */
#include "framework/battle/move_ai/move_ai_change.h"
#include "framework/battle/move_ai/move_ai_test.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {
namespace {

using MoveAIRecordsTest = MoveAITest;

TEST_F(MoveAIRecordsTest, OlderProjectsKeepTheirHuntingFleeingAndRayKeys) {
    auto data = Make<DataObject>();
    data->Set("useHunting", true);
    data->Set("useHuntingRange", true);
    data->Set("useFlee", true);
    // The data holds flat keys, while the setting keeps nested objects. This false has to reach
    // the target position check without touching the hunting range, whose own flag is expected to
    // be true below.
    data->Set("tcIgnYDist", false);
    data->Set("huntingLostInterval", 3.0f);
    auto condition = Make<DataObject>();
    condition->Set("type", static_cast<int>(MoveConditionType::GroupSize));
    // The same object is listed twice on purpose: each entry yields a condition of its own place
    // in the list, so the count is 2 and duplicates are not merged.
    data->Set("huntingCondition", List<Ref<DataObject>>{condition, condition});
    auto setting = Make<MoveAISetting>();
    setting->SetData(data);
    EXPECT_TRUE(setting->hunting->enabled);
    // These two are ASSERTs because the range is dereferenced right after; a null range would
    // crash the test instead of failing it.
    ASSERT_TRUE(setting->hunting->useRange);
    ASSERT_TRUE(setting->hunting->range) << "a range is made though the data has none";
    EXPECT_TRUE(setting->hunting->range->ignoreHeightDistance);
    EXPECT_EQ(setting->hunting->condition.Count(), 2);
    EXPECT_EQ(setting->hunting->condition[0]->type, MoveConditionType::GroupSize);
    EXPECT_TRUE(setting->flee->enabled);
    EXPECT_FALSE(setting->targetPositionCheck->ignoreHeightDistance);
    EXPECT_EQ(setting->targetPositionCheck->targetLostInterval, 3);

    auto ray = Make<DataObject>();
    ray->Set("useRaycast", true);
    ray->Set("rayChildName", "Eyes");
    auto detection = Make<MoveDetection>();
    detection->SetData(ray);
    EXPECT_TRUE(detection->raycastLOS->useRaycast);
    EXPECT_EQ(detection->raycastLOS->childNameUser, "Eyes");
    // The data names no layers, so this pins the default mask.
    EXPECT_EQ(detection->raycastLOS->layerMask, LayerMask::All());
    EXPECT_TRUE(detection->additionalRangeCheck) << "older entries tested their range";
}

TEST_F(MoveAIRecordsTest, TheTargetIsReAimedMoreRarelyTheFartherItIs) {
    StartField({Walker()});
    auto check = Make<MoveAITargetPositionCheck>();
    check->targetCheck = {Make<MoveTargetCheck>(0.5f, 10), Make<MoveTargetCheck>(2, 30)};
    auto origin = NewObject("Origin", {0, 0, 0});
    auto target = NewObject("Target");
    // Each check pairs an interval with the distance it starts from. At 35 both 10 and 30 are
    // passed and the farther one wins, giving 2; at 20 only the first applies, giving 0.5; at 5
    // none does, giving 0.
    for (auto [distance, interval] : {std::pair{35.0f, 2.0f}, {20.0f, 0.5f}, {5.0f, 0.0f}}) {
        target->GetTransform()->SetPosition({0, 0, distance});
        EXPECT_EQ(check->GetTargetCheckInterval(origin, target, HorizontalPlaneType::XZ), interval) << distance;
    }
}

TEST_F(MoveAIRecordsTest, IdleBehavioursComeInTurnAndAFailedChanceStillMovesOn) {
    auto setting = Walker();
    setting->useIdle = true;
    for (int i = 0; i < 3; ++i) {
        auto behaviour = Make<IdleBehaviour>();
        behaviour->eventAsset->Set(Make<QarnMoveEvent>());
        setting->idleBehaviour.Add(behaviour);
    }
    StartField({setting});
    // GetIdleEvent advances this index itself, so -1 makes the first call land on 0, and the
    // fourth wraps from 2 back to 0.
    int index = -1;
    List<int> picked;
    for (int call = 0; call < 4; ++call) {
        EXPECT_TRUE(setting->GetIdleEvent(index));
        picked.Add(index);
    }
    EXPECT_EQ(picked, (List<int>{0, 1, 2, 0}));
    // The index stands at 0 here, so the next call tries behaviour 1. It fails on its chance but
    // still leaves the index at 1, which lets the call after it reach 2 rather than retry.
    setting->idleBehaviour[1]->chance = 0;
    EXPECT_FALSE(setting->GetIdleEvent(index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(setting->GetIdleEvent(index));
    EXPECT_EQ(index, 2);
}

TEST_F(MoveAIRecordsTest, ALevelConditionIsOffsetByTheCombatantsOwnLevel) {
    StartField({Walker()});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 5});
    monster->Status()->SetLevel(10);
    auto condition = Make<MoveCondition>();
    condition->valueCheck->type = ValueCheckType::IsGreater;
    condition->valueCheck->value = Make<FloatValue>(2.0f);
    // The monster's level 10 is taken off the hero's before the comparison: 13 gives 3, which is
    // greater than 2, while 12 gives exactly 2 and fails.
    for (auto [level, passes] : {std::pair{13, true}, {12, false}}) {
        hero->Status()->SetLevel(level);
        EXPECT_EQ(condition->IsValid(monster, hero), passes) << level;
    }
    // The same condition is reused, so type, comparison and value must all be replaced. Monster
    // and hero each stand alone, hence a group size of 1.
    condition->type = MoveConditionType::GroupSize;
    condition->groupSizeOnlyBattle = false;
    condition->valueCheck->type = ValueCheckType::IsEqual;
    condition->valueCheck->value = Make<FloatValue>(1.0f);
    EXPECT_TRUE(condition->IsValid(monster, hero));
}

TEST_F(MoveAIRecordsTest, AChangeSwitchesTheMoveAIAndItsUseMode) {
    StartField({Walker("First"), Walker("Second")});
    Hero({0, 0, 30});
    auto monster = Monster({0, 0, 0});
    auto change = Make<MoveAIChange>();
    EXPECT_FALSE(change->Change(monster)) << "nothing to change";
    change->changeMoveAI = true;
    // An index into the list given to StartField, so 1 selects "Second".
    change->moveID = 1;
    change->changeUseMode = true;
    change->useMode = MoveAIUseMode::Flee;
    EXPECT_TRUE(change->Change(monster));
    EXPECT_EQ(MoveAI(monster)->Settings()->name, "Second");
    EXPECT_EQ(MoveAI(monster)->UseMode(), MoveAIUseMode::Flee);
    // The change replaces the settings in use but leaves the original ID, so the two may differ
    // from here on.
    EXPECT_EQ(MoveAI(monster)->OriginalMoveID(), 0);
    EXPECT_FALSE(change->Change(Hero({0, 0, 20}))) << "the hero has no move AI";
}

TEST_F(MoveAIRecordsTest, AFollowerCatchesUpWithItsLeaderAndStopsNearIt) {
    auto leader = Walker("Leader");
    auto follower = Walker("Follower");
    follower->followLeader = true;
    StartField({leader, follower});
    Hero({0, 0, -40});
    auto group = Make<Group>(1);
    // The first monster to join becomes the group's leader, which the ASSERT below confirms; the
    // order of these two lines therefore matters.
    auto first = Monster({0, 0, 0}, 0, group);
    auto second = Monster({1, 0, 0}, 1, group);
    ASSERT_EQ(group->Leader(), first);
    Step();
    EXPECT_EQ(MoveAI(second)->Mode(), MoveAIMode::Idle) << "within its range it stays";
    // This leaves the follower, at x = 1, about 11 units behind. The short wait catches it on its
    // way, the longer one after it has arrived.
    MoveTo(first, {12, 0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(MoveAI(second)->Mode(), MoveAIMode::Follow);
    StepSeconds(3);
    EXPECT_EQ(MoveAI(second)->Mode(), MoveAIMode::Idle);
    const float distance = Distance(second, PositionOf(first));
    EXPECT_LT(distance, 6.5f) << "it has caught up";
    EXPECT_GT(distance, 4) << "and stops at its distance";
}

TEST_F(MoveAIRecordsTest, AfterABattleActionTheNearestEnemyTargetIsTakenByTheUseMode) {
    auto hunter = Walker();
    hunter->flee->enabled = true;
    StartField({hunter});
    auto hero = Hero({0, 0, 8});
    auto monster = Monster({0, 0, 0});
    auto ally = Monster({3, 0, 0}, std::nullopt, monster->Group());
    Step();
    auto moveAI = MoveAI(monster);
    // A null target is refused, and with no action target set the move AI reports it as reached.
    EXPECT_FALSE(moveAI->SetActionTarget(nullptr));
    EXPECT_TRUE(moveAI->ReachedActionTarget());
    struct Case {
        MoveAIUseMode useMode;
        List<Ref<Combatant>> targets;
        MoveAIMode mode;
    };
    // The ally is nearer, at 3 units against the hero's 8, and comes first in the list, yet Hunt
    // must pick the hero; given the ally alone, it ends up idle without a target. Auto gives Flee
    // here, with fleeing enabled on the setting.
    for (const auto& [useMode, targets, mode] : {
             Case{MoveAIUseMode::Hunt, {ally, hero}, MoveAIMode::Hunt},
             Case{MoveAIUseMode::Auto, {hero}, MoveAIMode::Flee},
             Case{MoveAIUseMode::Caution, {hero}, MoveAIMode::CautionHunt},
             Case{MoveAIUseMode::Protect, {hero}, MoveAIMode::Hunt},
             Case{MoveAIUseMode::Idle, {hero}, MoveAIMode::Idle},
             Case{MoveAIUseMode::Hunt, {ally}, MoveAIMode::Idle},
         }) {
        moveAI->SetUseMode(useMode);
        moveAI->ActionFinished(targets);
        EXPECT_EQ(moveAI->Mode(), mode) << int(useMode) << " over " << targets.Count();
        EXPECT_EQ(moveAI->TargetCombatant(), mode == MoveAIMode::Idle ? Ref<Combatant>() : hero);
        // One move AI serves all the cases, so the target is dropped to keep it from carrying over
        // into the next.
        moveAI->ClearTarget(/*remember=*/false);
    }
}

}  // namespace
}  // namespace QarnFramework
