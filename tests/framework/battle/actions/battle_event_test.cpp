/*
 * Tests how an action's event runs, stops, calculates and finds its actors. Most tests follow one
 * pattern: a Hold step keeps the event open, the test changes something meanwhile (a death, the
 * targets, a stop request), then sets the hold done and calls Step so the event can go on. The
 * probe action records the factor of each calculation and how often it finished, and counting
 * steps record whether they ran. Without a Hold an event can run to its end inside PerformAction.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/events/steps/camera/camera_steps.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Events::Steps::ProbeCountStep;

// With onStop set the step still runs after its event was stopped; otherwise it is passed over.
// Its runs counter tells the two apart.
Ref<ProbeCountStep> CountStep(int next, bool onStop) {
    auto step = Make<ProbeCountStep>();
    step->next = next;
    step->onStop = onStop;
    return step;
}

// Sets the final state directly, without passing through Dying.
void Kill(Ref<Combatant> combatant) {
    combatant->Status()->SetDeathState(CombatantDeathState::Dead);
}

TEST_F(ActionsTest, AnEventThatMustCalculateAndHasNoStepForItCalculatesOnceAtItsEnd) {
    // The only step just counts, so the single factor of 1 recorded below can only come from the
    // event's end.
    auto event = EventOf({CountStep(-1, false)});
    event->calcNeeded = true;
    auto action = Probe(heroes[0], {event});
    action->target = {wolves[0]};
    action->PerformAction();
    EXPECT_EQ(action->factors, List<float>{1.0f});
    EXPECT_EQ(action->finished, 1);
    EXPECT_TRUE(event->Action().IsNull()) << "an ended event lets go of its action";
}

// The end calculates unless the targets that remain are all ruled out; an empty list rules nothing out (a death
// without attackers still calculates, which plays its animation).
TEST_F(ActionsTest, AnEventThatMustCalculateSkipsItOnlyWhenEveryRemainingTargetIsRuledOut) {
    struct Case {
        bool hasTarget, targetDead;
        List<float> factors;
    };
    // With no target the end calculates, with a living one too; with wolves[0] dead each remaining
    // target is ruled out and no factor is recorded.
    for (auto [hasTarget, targetDead, factors] :
         {Case{false, false, {1.0f}}, Case{true, false, {1.0f}}, Case{true, true, {}}}) {
        // The rounds share this wolf, so each one starts with it alive whatever was done to it
        // before.
        wolves[0]->Status()->SetDeathState(CombatantDeathState::Alive);
        auto hold = Hold();
        auto event = EventOf({hold});
        event->calcNeeded = true;
        auto action = Probe(heroes[0], {event});
        action->PerformAction();
        // The targets change while the event is held, after the action began, so the end has to
        // judge the list as it is then and not as it was at the start.
        action->target = hasTarget ? List<Ref<Combatant>>{wolves[0]} : List<Ref<Combatant>>{};
        if (targetDead) {
            Kill(wolves[0]);
        }
        hold->done = true;
        Step();
        Step();
        EXPECT_EQ(action->factors, factors) << hasTarget << targetDead;
        // Skipping the calculation must not keep the action from finishing.
        EXPECT_EQ(action->finished, 1);
    }
}

// When the user dies during its action, only the steps that run on stop still run, and nothing is calculated.
TEST_F(ActionsTest, AUserWhoDiesDuringItsEventStopsIt) {
    auto hold = Hold();
    hold->next = 1;
    // The steps are chained 0 to 1 to 2. The middle one is passed over once the user is dead, yet
    // its next is still followed, or cleanUp would never be reached.
    auto skipped = CountStep(2, /*onStop=*/false);
    auto cleanUp = CountStep(-1, /*onStop=*/true);
    auto event = EventOf({hold, skipped, cleanUp});
    // With a living target this would calculate at the end, so the empty factors below show that
    // the stop prevents it.
    event->calcNeeded = true;
    auto action = Probe(heroes[0], {event});
    action->target = {wolves[0]};
    action->PerformAction();
    Kill(heroes[0]);
    hold->done = true;
    Step();
    Step();
    EXPECT_EQ(skipped->runs, 0);
    EXPECT_EQ(cleanUp->runs, 1);
    EXPECT_EQ(action->factors, List<float>{});
    EXPECT_EQ(action->finished, 1);
}

// A death plays out whole: its event ignores the user's death and any request to stop.
TEST_F(ActionsTest, ADeathActionsEventRunsEveryStepWhateverHappens) {
    auto hold = Hold();
    hold->next = 1;
    auto step = CountStep(-1, /*onStop=*/false);
    auto dying = Probe(heroes[0], {EventOf({hold, step})});
    // The kind has to be set before the action is performed; it is what exempts the event from the
    // user's death and from StopAction.
    dying->kind = ActionType::Death;
    Kill(heroes[0]);
    dying->PerformAction();
    // The request comes while the event is held, with step 1 still ahead, so that it would have
    // something to cut short.
    dying->StopAction();
    hold->done = true;
    Step();
    Step();
    EXPECT_EQ(step->runs, 1);
    EXPECT_EQ(dying->finished, 1);

    // An ordinary action stops.
    auto stopHold = Hold();
    stopHold->next = 1;
    auto stopped = CountStep(-1, /*onStop=*/false);
    // The user is the other hero, since the first is dead by now and that alone would stop an
    // ordinary action.
    auto action = Probe(heroes[1], {EventOf({stopHold, stopped}), EventOf({CountStep(-1, false)})});
    action->PerformAction();
    action->StopAction();
    stopHold->done = true;
    Step();
    Step();
    EXPECT_EQ(stopped->runs, 0);
    EXPECT_EQ(action->finished, 1) << "the queued event was dropped";
}

TEST_F(ActionsTest, AGroundTargetIsAnObjectOfItsOwnThatTheActionRemovesAtItsEnd) {
    auto hold = Hold();
    auto event = EventOf({hold});
    auto action = Probe(heroes[0], {event});
    // The first wolf is listed twice to show that duplicates give one object: three targets and
    // the point make three objects, not four.
    action->target = {wolves[0], wolves[0], wolves[1]};
    action->rayTargetSet = true;
    action->rayPoint = Vector3(3, 0, 4);
    action->PerformAction();
    auto objects = event->GetActorObject(1);
    ASSERT_EQ(objects.Count(), 3) << "the point, then each target once";
    EXPECT_EQ(objects[0]->Name(), "_TargetPosition");
    EXPECT_EQ(objects[0]->GetTransform()->Position(), Vector3(3, 0, 4));
    EXPECT_EQ(objects[1], wolves[0]->WorldObject());
    EXPECT_EQ(objects[2], wolves[1]->WorldObject());
    // This reference is kept beyond the action's end; it tests false once its object is destroyed,
    // which is what the last check reads.
    auto point = objects[0];
    hold->done = true;
    Step();
    Step();
    Step();
    EXPECT_FALSE(point) << "destroyed with the action";
}

TEST_F(ActionsTest, ABattleCameraThatBlocksEventCamerasKeepsTheEventFromMovingIt) {
    Qarn::BattleCamera()->type = BattleCameraType::BlockEvents;
    for (bool ignoreBlock : {false, true}) {
        auto hold = Hold();
        auto event = EventOf({hold});
        event->ignoreCamBlock = ignoreBlock;
        event->noBlockChance = 100;
        auto action = Probe(heroes[0], {event});
        action->PerformAction();
        // Asked while the hold keeps the event running: the camera block wins unless the event
        // itself ignores it.
        EXPECT_EQ(event->PerformCamera(), ignoreBlock);
        hold->done = true;
        Step();
        Step();
    }
}

// A camera step of an action's event that the battle camera holds back says why in the trace.
TEST_F(ActionsTest, TheTraceSaysThatTheBattleCameraHoldsAnEventsCameraStepBack) {
    Qarn::BattleCamera()->type = BattleCameraType::BlockEvents;
    auto shake = Make<Events::Steps::ShakeCameraStep>();
    shake->next = 1;
    // The Hold is never set done here; only what the trace says about step 0 matters.
    auto event = EventOf({shake, Hold()});
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Probe(heroes[0], {event})->PerformAction();
    PlayTrace::Set(false, false);
    List<std::string> traced;
    // The trace has other lines about this event, so only those with the remark are kept, and
    // exactly one is expected.
    for (const auto& line : TestLog::TakeInfos()) {
        if (line.find("moves no camera") != std::string::npos) {
            traced.Add(line);
        }
    }
    EXPECT_EQ(traced, List<std::string>{"trace event " + event->Describe() +
                                        ": step 0 (ShakeCameraStep) moves no camera, since the battle camera blocks "
                                        "the events' cameras, and ignoreCamBlock is off"});
}

TEST_F(ActionsTest, TheEventsActorsComeFromTheActionAndTheBattle) {
    StartFight(BattleSystemType::TurnBased);
    // One wolf is dead before the event starts, so the actors below also show whether the fallen
    // are counted.
    Kill(wolves[1]);
    auto hold = Hold();
    auto event = EventOf({hold});
    auto action = Probe(heroes[0], {event});
    action->target = {wolves[0]};
    action->PerformAction();
    EXPECT_EQ(event->GetActorCombatant(0), List<Ref<Combatant>>{heroes[0]});
    EXPECT_EQ(event->GetActorCombatant(1), List<Ref<Combatant>>{wolves[0]});
    // Only wolves[0] is a target, but the actor spans its whole group, the dead wolf included.
    EXPECT_EQ(event->GetActorCombatant(4), wolves) << "the targets' groups";
    EXPECT_TRUE(event->GetActorCombatant(6).Contains(wolves[1])) << "the fallen still count as enemies";
    EXPECT_FALSE(event->GetActorCombatant(5).Contains(wolves[0]));
    // Two heroes and two wolves, again with the dead one among them.
    EXPECT_EQ(event->GetActorCombatant(7).Count(), 4);
    EXPECT_EQ(event->GetActorName(1), wolves[0]->GetName());
    // Numbers end at 7; one beyond gives an empty list and no failure.
    EXPECT_TRUE(event->GetActorCombatant(8).IsEmpty());
    hold->done = true;
    Step();
}

}  // namespace
}  // namespace QarnFramework
