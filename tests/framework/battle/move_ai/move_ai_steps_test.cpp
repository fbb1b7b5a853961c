/*
 * Runs move AI event steps inside a small event and checks what state they leave behind, or which
 * way a check went. Run() is the shared path: it starts the event, hands it the combatants under
 * the keys that Found() selections look up, and lets it go on for a frame. The two counting steps
 * at the event's end tell a pass from a failure. A test calls StartField() before it creates
 * combatants, as each monster takes its move AI by its place in that list.
 */
#include "framework/events/steps/movement/move_ai_steps.h"

#include "framework/battle/move_ai/move_ai_test.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/event_probes.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Runs event steps on combatants that the event has found under "users" and "targets".
class MoveAIStepsTest : public MoveAITest {
protected:
    /// Runs the step, then goes on to `passed` or, where it fails, to `failed`. Plain objects are found as "points".
    void Run(Ref<BaseEventStep> step, const List<Ref<Combatant>>& users, const List<Ref<Combatant>>& targets = {},
             const List<Ref<WorldObject>>& points = {}) {
        // The counters outlive a single call, so without this reset a second passing check in the
        // same test would count 2 where 1 is expected.
        passed->runs = 0;
        failed->runs = 0;
        // The polling step holds the event at index 0 until `done` is set below, so the lists are
        // in place before the tested step looks them up. The numbers are places in `event->step`:
        // 1 is the tested step, 2 is `passed` and 3 is `failed`.
        auto found = Make<ProbePollStep>();
        found->next = 1;
        step->next = 2;
        // Only a check has a second way out; for other steps `next` is the only one set here.
        if (auto check = As<BaseEventCheckStep>(step)) {
            check->nextFail = 3;
        }
        auto event = Make<GameEvent>();
        event->step = {found, step, passed, failed};
        event->startIndex = 0;
        event->StartEvent(nullptr, nullptr);
        Qarn::GameEventTicker()->Adopt(event);
        event->ChangeFoundObjects("users", ObjectsOf(users), ListChangeType::Set);
        event->ChangeFoundObjects("targets", ObjectsOf(targets), ListChangeType::Set);
        event->ChangeFoundObjects("points", points, ListChangeType::Set);
        found->done = true;
        // One frame lets the poll end and the tested step run, so a test can look at the result
        // right after Run() returns.
        Step();
    }

    // Selects whatever Run() has stored in the event under the key. The lookup happens in the
    // running event, so one step object can serve several runs with different combatants.
    static Ref<EventObjectSetting> Found(const std::string& key) {
        auto selection = Make<EventObjectSetting>();
        selection->type = EventObjectType::FoundObjects;
        selection->objectKey = Make<EventString>(key);
        return selection;
    }

    // Builds a check that asks whether the users react to the targets; `needed` decides whether
    // one user is enough or all must.
    template <class Check>
    static Ref<Check> Asking(Needed needed) {
        auto check = Make<Check>();
        check->needed = needed;
        check->userObject = Found("users");
        check->targetObject = Found("targets");
        return check;
    }

    // The event's lists hold world objects, so combatants are handed over by the objects that
    // stand for them.
    static List<Ref<WorldObject>> ObjectsOf(const List<Ref<Combatant>>& combatants) {
        List<Ref<WorldObject>> objects;
        for (auto combatant : combatants) {
            objects.Add(combatant->WorldObject());
        }
        return objects;
    }

    Ref<ProbeCountStep> passed = Make<ProbeCountStep>();
    Ref<ProbeCountStep> failed = Make<ProbeCountStep>();
};

TEST_F(MoveAIStepsTest, AnEventSetsATargetAsksAboutItAndTakesItAway) {
    StartField({Walker()});
    auto hero = Hero({0, 0, 8});
    auto monster = Monster({0, 0, 0});
    Step();
    auto set = Make<SetMoveAITargetStep>();
    set->movingObject = Found("users");
    set->targetObject = Found("targets");
    Run(set, {monster}, {hero});
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Hunt);
    EXPECT_EQ(MoveAI(monster)->TargetCombatant(), hero);
    // At 5 units a second the monster covers at most 2.5 of the 8 units to the hero, so it is
    // clearly under way but has not arrived.
    StepSeconds(0.5f);
    EXPECT_GT(PositionOf(monster).z, 1) << "it goes after the hero";

    auto asks = Make<CheckMoveAITargetStep>();
    asks->userObject = Found("users");
    asks->targetObject = Found("targets");
    Run(asks, {monster}, {hero});
    EXPECT_EQ(passed->runs, 1);

    auto reset = Make<ResetMoveAITargetStep>();
    reset->movingObject = Found("users");
    Run(reset, {monster});
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Idle);
    // The same check with the same combatants passed before the reset, so the failure now comes
    // from the target that was taken away.
    Run(asks, {monster}, {hero});
    EXPECT_EQ(failed->runs, 1);
}

TEST_F(MoveAIStepsTest, ReactionChecksFollowTheirOwnNeededRule) {
    auto hunter = Walker("Hunter");
    hunter->hunting->enabled = true;
    StartField({hunter, Walker("Idler")});
    auto hero = Hero({0, 0, 8});
    auto first = Monster({0, 0, 0});
    // The 1 picks the second move AI of the field, "Idler", whose hunting this test does not
    // enable.
    auto idler = Monster({2, 0, 0}, 1);
    Step();
    struct Case {
        Needed needed;
        List<Ref<Combatant>> users;
        bool passes;
    };
    // An empty list of users passes under All, since nobody fails it, but not under One, since
    // nobody meets it. With {idler, first}, One has to look past the idler to the hunter behind
    // it; with {first, idler}, All must not stop at the first success.
    for (const auto& [needed, users, passes] : {
             Case{Needed::All, {}, true},
             Case{Needed::One, {}, false},
             Case{Needed::One, {first}, true},
             Case{Needed::One, {idler, first}, true},
             Case{Needed::All, {first, idler}, false},
         }) {
        Run(Asking<CheckMoveAIHuntingStep>(needed), users, {hero});
        EXPECT_EQ(passed->runs, passes ? 1 : 0) << int(needed) << " over " << users.Count();
        EXPECT_EQ(failed->runs, passes ? 0 : 1);
    }
    // This user passed alone under One in the cases above; only its aggressiveness has changed.
    first->SetIsAggressive(false);
    Run(Asking<CheckMoveAIHuntingStep>(Needed::One), {first}, {hero});
    EXPECT_EQ(failed->runs, 1) << "only an aggressive combatant hunts";
}

TEST_F(MoveAIStepsTest, BlockingCountsGloballyOrHoldsTheSelectedOnes) {
    StartField({Walker()});
    Hero({0, 0, 8});
    auto monster = Monster({0, 0, 0});
    Step();
    auto unblock = Make<BlockMoveAIStep>();
    // Lifting comes first on purpose: had the count gone to -1 here, the single block that follows
    // would only bring it back to 0 and nothing would be blocked.
    Run(unblock, {});
    EXPECT_FALSE(Qarn::Control()->MoveAIBlocked()) << "the count does not go below nothing";
    auto block = Make<BlockMoveAIStep>();
    block->block = true;
    Run(block, {});
    EXPECT_TRUE(Qarn::Control()->MoveAIBlocked());
    Run(unblock, {});
    EXPECT_FALSE(Qarn::Control()->MoveAIBlocked());

    // From here the same step acts on the selected objects: the monster's own block is raised
    // while the global one stays down.
    block->useObject = true;
    block->onObject = Found("users");
    Run(block, {monster});
    EXPECT_TRUE(MoveAI(monster)->Blocked());
    EXPECT_FALSE(Qarn::Control()->MoveAIBlocked());
    EXPECT_TRUE(block->ExecuteOnStop()) << "a stopped event can still lift what it raised";
}

TEST_F(MoveAIStepsTest, MoveAIUseModeAndHomeChangeAndComeBack) {
    auto cautious = Walker("Cautious");
    cautious->useMode = MoveAIUseMode::Caution;
    StartField({cautious, Walker("Other")});
    Hero({0, 0, 30});
    auto monster = Monster({0, 0, 0});
    Step();
    auto moveAI = MoveAI(monster);

    auto change = Make<ChangeMoveAIStep>();
    change->usedObject = Found("users");
    // An index into the field's list, where 0 is "Cautious" and 1 is "Other".
    change->moveID = 1;
    Run(change, {monster});
    EXPECT_EQ(moveAI->Settings()->name, "Other");
    // `moveID` is still 1, so the return to "Cautious" shows that restoring goes before the chosen
    // index.
    change->restore = true;
    Run(change, {monster});
    EXPECT_EQ(moveAI->Settings()->name, "Cautious");

    auto mode = Make<ChangeMoveAIModeStep>();
    mode->usedObject = Found("users");
    mode->useMode = MoveAIUseMode::Hunt;
    Run(mode, {monster});
    EXPECT_EQ(moveAI->UseMode(), MoveAIUseMode::Hunt);
    mode->restore = true;
    Run(mode, {monster});
    EXPECT_EQ(moveAI->UseMode(), MoveAIUseMode::Caution);

    auto home = Make<MoveAIStartPositionModeStep>();
    home->usedObject = Found("users");
    home->useCurrentPosition = false;
    home->position = Make<EventVector3>(Vector3(3, 0, 4));
    Run(home, {monster});
    EXPECT_EQ(moveAI->StartPosition(), Vector3(3, 0, 4));
    // Moves the monster away from the fixed home set before, so that its current position and the
    // old home cannot be mistaken for each other.
    MoveTo(monster, {-2, 0, 1});
    home->useCurrentPosition = true;
    Run(home, {monster});
    EXPECT_EQ(moveAI->StartPosition(), Vector3(-2, 0, 1));
}

TEST_F(MoveAIStepsTest, WaypointsAndAPointOfInterestComeFromTheEvent) {
    StartField({Walker()});
    Hero({0, 0, -30});
    auto monster = Monster({0, 0, 0});
    Step();
    auto moveAI = MoveAI(monster);
    auto waypoints = Make<SetMoveAIWaypointsStep>();
    waypoints->movingObject = Found("users");
    waypoints->waypoint = {Found("targets")};
    // The waypoint is looked up under "targets", which Run() fills from combatants, so a second
    // hero serves as the marker.
    auto marker = Hero({6, 0, 0});
    Run(waypoints, {monster}, {marker});
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Waypoint);
    // The way is 6 units and 1.5 seconds at 5 units a second allow 7.5, which leaves some time to
    // spare.
    StepSeconds(1.5f);
    EXPECT_LT(Distance(monster, {6, 0, 0}), 1.5f) << "it walks to the waypoint";

    auto pointObject = NewObject("Shrine", {0, 0, 6});
    auto point = pointObject->AddComponent<PointOfInterest>();
    auto visit = Make<MoveAIPOIModeStep>();
    visit->usedObject = Found("users");
    visit->pointOfInterest = Found("points");
    Run(visit, {monster}, {}, {pointObject});
    EXPECT_EQ(moveAI->PointOfInterest(), point);
    EXPECT_EQ(moveAI->TargetObject(), pointObject);
    // Clearing needs no point: "points" is empty in this run, and both the point of interest and
    // the target object it brought must go.
    visit->clear = true;
    Run(visit, {monster});
    EXPECT_FALSE(moveAI->PointOfInterest());
    EXPECT_FALSE(moveAI->TargetObject());
}

}  // namespace
}  // namespace QarnFramework
