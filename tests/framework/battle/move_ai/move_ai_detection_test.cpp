/*
 * Places monsters with a move AI and a hero on a field and checks whom they detect, which mode
 * they take, where they go and what the play trace tells about it. A test builds its settings with
 * Walker and Watches, passes them to StartField, and then adds the combatants, who refer to a
 * setting by its index. Time passes through Step and StepSeconds, and MoveAI gives the state to
 * check. The trace tests empty the log before they switch the trace on, and reading lines takes
 * them out of the log, so each check sees just what came since the last.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/move_ai/move_ai_test.h"
#include "framework/battle/move_ai/move_ai_zones.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/control_handler.h"
#include "framework/values/variables/range.h"
#include "support/test_log.h"

namespace QarnFramework {

/// A mover of the game's own that goes nowhere and remembers where it was sent.
class CorneredMover : public Component {
    QARN_DECLARE(CorneredMover);

public:
    float speed = 0;
    Vector3 destination;
    int stops = 0;

    void Speed(float value) { speed = value; }
    // Stores the order and leaves the object where it is, so to the move AI the combatant looks
    // stuck however often it is sent.
    void Destination(Vector3 value) { destination = value; }
    void Halt() { ++stops; }
};

// The move AI finds the class and its methods by the names in compName, compSpeedMethod,
// compPositionMethod and compStopMethod. Those strings in the tests below have to change together
// with the names registered here.
QARN_CLASS(CorneredMover, Component) {
    QARN_METHODS(Speed, Destination, Halt);
}

namespace {

using MoveAIDetectionTest = MoveAITest;

TEST_F(MoveAIDetectionTest, ItSeesWhatIsInFrontAndHearsWhatMovesBehind) {
    auto guard = Walker("Guard");
    // A field of 90 degrees reaches 45 to either side. The call also adds a second entry for
    // hearing, and one fitting entry is enough in this test: a hero who stands still in front is
    // detected without being heard.
    Watches(guard, 90, /*hears=*/true);
    guard->hunting->enabled = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 6});
    auto body = hero->WorldObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    Step();
    struct Case {
        Vector3 position;
        float speed;
        bool detected;
    };
    // The cases lie in pairs close to each limit. At z 6 an x of 5.6 gives atan(5.6 / 6), about 43
    // degrees, and 6.4 gives about 47, on both sides of 45. The range ends between 19 and 21, and
    // the speed that can be heard lies between 0.5 and 2.
    for (auto [position, speed, detected] : {
             Case{{0, 0, 6}, 0, true},       // in front
             Case{{5.6f, 0, 6}, 0, true},    // 43 degrees to the side
             Case{{6.4f, 0, 6}, 0, false},   // 47 degrees
             Case{{0, 0, -6}, 0, false},     // behind, standing still
             Case{{0, 0, -6}, 2, true},      // behind, walking
             Case{{0, 0, -6}, 0.5f, false},  // creeping
             Case{{0, 0, 19}, 0, true},      // far in front
             Case{{0, 0, 21}, 0, false},     // out of the entry's range
         }) {
        // No step runs between these lines and Detect, so the velocity can be read while the hero
        // still stands exactly at the case's position.
        MoveTo(hero, position);
        body->SetVelocity({speed, 0, 0});
        EXPECT_EQ(guard->Detect(monster, hero), detected) << position.x << ", " << position.z << " at " << speed;
    }
}

TEST_F(MoveAIDetectionTest, EntriesCombineByWhatIsNeeded) {
    auto guard = Walker("Guard");
    Watches(guard, 360, /*hears=*/true);
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 6});
    Step();
    // The hero is within the full circle of sight but does not move, so one of the two entries
    // fits and the other does not.
    guard->detectionNeeded = Needed::All;
    EXPECT_FALSE(guard->Detect(monster, hero)) << "seen but not heard";
    guard->detection.Clear();
    // With an empty list the two rules part: no entry fails, which satisfies All, and no entry
    // fits, which One would need. Code that clears the entries must therefore mind which rule is
    // set.
    EXPECT_TRUE(guard->Detect(monster, hero)) << "no entries under All detect everything";
    guard->detectionNeeded = Needed::One;
    EXPECT_FALSE(guard->Detect(monster, hero)) << "and under One nothing";
    EXPECT_FALSE(guard->IsDetectionEnabled());
}

TEST_F(MoveAIDetectionTest, AFieldOfViewTurnedBehindCoversBothSidesOfTheBack) {
    auto guard = Walker("Guard");
    Watches(guard, 90);
    // The field is now centred on the back, where angles jump from 180 to -180. The hero at x 2 or
    // -2 and z -6 stands about 18 degrees off the back, at 162 on one side and -162 on the other.
    // Subtracting 180 from -162 gives -342, which has to be wrapped to 18 to count as inside the
    // 45.
    guard->detection[0]->angleOffset = 180;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 6});
    Step();
    EXPECT_FALSE(guard->Detect(monster, hero));
    for (float x : {-2.0f, 2.0f}) {
        MoveTo(hero, {x, 0, -6});
        EXPECT_TRUE(guard->Detect(monster, hero)) << "behind, at x " << x;
    }
}

TEST_F(MoveAIDetectionTest, AHunterChasesWhatItSeesAndGivesUpASecondAfterLosingIt) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->hunting->enabled = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 10});
    StepSeconds(0.5f);
    auto moveAI = MoveAI(monster);
    ASSERT_TRUE(moveAI);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt);
    EXPECT_EQ(moveAI->TargetCombatant(), hero);
    StepSeconds(0.5f);
    EXPECT_GT(PositionOf(monster).z, 1) << "it walks towards the hero";

    // At 40 the hero is out of the entry's range. The checks at 0.8 and at 0.8 + 0.4 = 1.2 seconds
    // lie on both sides of the second for which a lost target is still followed.
    MoveTo(hero, {0, 0, 40});
    StepSeconds(0.8f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt) << "a lost target is followed for a second";
    StepSeconds(0.4f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Idle);
    EXPECT_FALSE(moveAI->TargetCombatant());
}

TEST_F(MoveAIDetectionTest, AHunterThatLeavesItsRangeTurnsBackHome) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->hunting->enabled = true;
    guard->hunting->useRange = true;
    guard->hunting->range = Make<RangeValue>(6.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/true, 0.5f);
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    Hero({0, 0, 15});
    auto moveAI = MoveAI(monster);
    bool turnedBack = false;
    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Latched over all the frames, since the way home may be short: the hero at 15 stays in
        // sight and can draw the monster out again before the loop ends.
        turnedBack = turnedBack || moveAI->Mode() == MoveAIMode::Waypoint;
        farthest = std::max(farthest, PositionOf(monster).z);
    }
    EXPECT_TRUE(turnedBack);
    EXPECT_GT(farthest, 5.5f);
    EXPECT_LT(farthest, 6.8f) << "it does not go far past the edge of its range";
}

TEST_F(MoveAIDetectionTest, ACautiousCombatantKeepsItsDistanceAndBacksAwayFromACloseTarget) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->caution->enabled = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 12});
    StepSeconds(3);
    auto moveAI = MoveAI(monster);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::CautionHunt);
    // The stop distance of 5 is measured between the edges of the two bodies, so both radii come
    // off as well. With a radius of 0.5, for example, the monster would wait at 12 - 5 - 1 = 6.
    EXPECT_NEAR(PositionOf(monster).z, 12 - 5 - 2 * monster->Object()->BoxRadius(), 0.5f)
        << "it waits at its stop distance";

    // Placed relative to where the monster stands now, so the gap is 2, well under the stop
    // distance of 5, however far it has walked.
    MoveTo(hero, PositionOf(monster) + Vector3(0, 0, 2));
    StepSeconds(0.2f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::CautionFlee);
    const float backed = PositionOf(monster).z;
    StepSeconds(0.5f);
    EXPECT_LT(PositionOf(monster).z, backed) << "it backs away";

    MoveTo(hero, PositionOf(monster) + Vector3(0, 0, 10));
    StepSeconds(0.3f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::CautionHunt) << "beyond the stop range it comes closer again";
}

TEST_F(MoveAIDetectionTest, AFlightLastsItsTimeAfterTheThreatWasLastSeen) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->flee->enabled = true;
    // With no time allowed for a lost target, the flight's own duration is the sole delay that the
    // checks at the end measure.
    guard->targetPositionCheck->targetLostInterval = 0;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 5});
    StepSeconds(0.5f);
    auto moveAI = MoveAI(monster);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Flee);
    StepSeconds(1);
    EXPECT_LT(PositionOf(monster).z, -2) << "it runs away from the hero";
    // This brings the flight to 3 seconds, longer than the two it lasts without a sight of the
    // hero, so seeing him must have renewed it.
    StepSeconds(1.5f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Flee) << "the hero is still in sight";

    MoveTo(hero, {0, 0, 60});
    // The two checks fall 1.6 and 2.2 seconds after the hero has gone, on both sides of the
    // two-second end.
    StepSeconds(1.6f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Flee);
    StepSeconds(0.6f);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Idle) << "two seconds after the hero was last seen";
}

TEST_F(MoveAIDetectionTest, UseModeIdleStartsNoReactionButDamageStillStartsAHunt) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->hunting->enabled = true;
    guard->detectOnDamage = true;
    guard->useMode = MoveAIUseMode::Idle;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 8});
    StepSeconds(0.5f);
    auto moveAI = MoveAI(monster);
    EXPECT_EQ(moveAI->UseMode(), MoveAIUseMode::Idle);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Idle);
    // The idle use mode holds back the reaction and not the detection itself, so the hero is
    // listed although the mode stays Idle.
    EXPECT_TRUE(moveAI->DetectedTargets().Contains(hero));
    // Stands in for a hit. The mode is checked without a step in between, so the hunt has to start
    // within this call.
    moveAI->DamagedBy(hero);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt);
    EXPECT_EQ(moveAI->TargetCombatant(), hero);
}

TEST_F(MoveAIDetectionTest, AFleeingCombatantThatMakesNoHeadwayTurnsFartherAndFartherAside) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->flee->enabled = true;
    guard->flee->preventCornered = true;
    guard->compType = MoveComponentType::Custom;
    guard->compName = "QarnFramework.CorneredMover";
    guard->compSpeedMethod = "Speed";
    guard->compPositionMethod = "Destination";
    guard->compStopMethod = "Halt";
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    Hero({0, 0, 2});
    StepSeconds(0.5f);
    auto mover = monster->WorldObject()->GetComponent<CorneredMover>();
    ASSERT_TRUE(mover) << "the custom mover is added by its name";
    EXPECT_EQ(mover->speed, 5);
    // Measures how far the ordered way turns from straight away from the hero, who stands at
    // positive z. A way along negative z gives atan2(0, d) = 0 degrees and one along x gives 90.
    // The absolute value lets the monster turn to either side.
    const auto aside = [&] {
        const Vector3 way = mover->destination - PositionOf(monster);
        return std::abs(std::atan2(way.x, -way.z)) * 180 / 3.14159265f;
    };
    EXPECT_NEAR(aside(), 0, 0.5f) << "straight away from the hero at first";
    ASSERT_TRUE(StepUntil([&] { return aside() > 45; }, 1.5f)) << "a second into the flight it turns aside";
    EXPECT_NEAR(aside(), 90, 0.5f);
    // After the jump to 90 the way turns by 5 degrees each 0.2 seconds. The first wait of 0.1 puts
    // the samples midway between two turns: 90 at 0.1, 95 at 0.3 and 100 at 0.5 seconds, so a
    // frame more or less does not change the result.
    for (auto [seconds, angle] : {std::pair{0.1f, 90.0f}, {0.2f, 95.0f}, {0.2f, 100.0f}}) {
        StepSeconds(seconds);
        EXPECT_NEAR(aside(), angle, 0.5f) << "every fifth of a second that it stays stuck";
    }
}

TEST_F(MoveAIDetectionTest, AProtectorStepsBetweenTheThreatAndTheMemberItGuards) {
    auto protector = Walker("Protector");
    Watches(protector, 360);
    protector->protection->enabled = true;
    // Ward becomes setting 0 and Protector 1, the numbers passed to Monster below. Both monsters
    // also need the same group, since the protector guards a member of its own.
    StartField({Walker("Ward"), protector});
    auto group = Make<Group>(1);
    auto ward = Monster({0, 0, 0}, 0, group);
    auto guard = Monster({3, 0, 0}, 1, group);
    Hero({0, 0, 10});
    StepSeconds(0.5f);
    auto moveAI = MoveAI(guard);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Protect);
    EXPECT_EQ(moveAI->ProtectedCombatant(), ward);
    StepSeconds(2);
    // The hero stands at z 10 and the ward at 0, so three units from the hero on the line between
    // them is 10 - 3 = 7.
    EXPECT_LT(Distance(guard, {0, 0, 7}), 0.6f) << "three units from the hero, towards the ward";
}

TEST_F(MoveAIDetectionTest, TheFirstDetectionRunsAtOnceAndOnlyTheNextWaitsARandomTime) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    // Long enough that a second detection is very unlikely within the two frames below, so what is
    // found there comes from the first one.
    guard->detectionTimeout = 100;
    guard->hunting->enabled = true;
    StartField({guard});
    // The hero comes first and gets a frame of his own, so that he is already there when the
    // monster's first detection runs. Made after the monster, he could be overlooked until the
    // next one.
    auto hero = Hero({0, 0, 6});
    Step();
    auto monster = Monster({0, 0, 0});
    Step(2);
    auto moveAI = MoveAI(monster);
    EXPECT_EQ(moveAI->DetectedTargets(), List<Ref<Combatant>>{hero});
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt);
}

TEST_F(MoveAIDetectionTest, TheAlwaysOnCriticalCheckBelongsToDetection) {
    auto guard = Walker("Guard");
    guard->useDetection = true;
    guard->detectOnDamage = true;
    guard->caution->enabled = true;
    guard->caution->criticalAlwaysCheck = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 2});
    Step();
    auto moveAI = MoveAI(monster);
    moveAI->DamagedBy(hero);
    Step(3);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt) << "without detection entries nothing is checked every frame";

    // Adds an entry to the settings of the running move AI, with the hero still 2 units away. The
    // entry is the one thing that changes, so the switch from Hunt to CautionFlee is owed to it.
    Watches(moveAI->Settings(), 360);
    Step(3);
    EXPECT_EQ(moveAI->Mode(), MoveAIMode::CautionFlee) << "with them a close target makes it back away in any mode";
}

// A combatant whose move AI goes for nobody says why in the play trace, once for each cause until it changes: nobody
// near, the nearest beyond its detection's range or outside its angle, and one it detects that it does not hunt.
TEST_F(MoveAIDetectionTest, TheTraceSaysOnceForEachCauseWhyItGoesForNobody) {
    auto guard = Walker("Guard");
    Watches(guard, 90);
    guard->hunting->enabled = true;
    // This outer range of 50 lies beyond that of the detection entry, which ends near 20, so the
    // trace can tell the two apart: at 80 nobody is within the outer range, while at 25 the hero
    // is inside it and still beyond the entry's.
    guard->detectionRange = Make<RangeValue>(50.0f, /*ignoreHeightDistance=*/true, /*ignoreRadius=*/false, 0.5f);
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 80});
    StepSeconds(0.5f);
    TestLog::TakeInfos();
    const auto lines = [] {
        List<std::string> traced = TestLog::TakeInfosStartingWith("trace move ai");
        return traced;
    };
    // The cause of this silent half second is the same as in the first case below. A cause met
    // while the trace was off must therefore still be told once it is on.
    EXPECT_EQ(lines(), List<std::string>{}) << "the trace is off unless asked";

    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    const std::string of = "trace move ai \"Guard\" for \"" + monster->GetName() + "\": ";
    const std::string nearest = "detects nobody, since \"" + hero->GetName() + "\", the nearest it may detect, ";
    struct Case {
        Vector3 position;
        bool aggressive;
        std::string says;
    };
    // The order matters, as a cause is told again just when it has changed: each case has another
    // cause than the one before. The last leaves the hero in view, so that restoring the
    // aggression is enough to start the hunt.
    for (const Case& c : {
             Case{{0, 0, 80}, true, "detects nobody, since no living enemy of it is within its detectionRange"},
             Case{{0, 0, 25}, true, nearest + "is beyond its detection's range"},
             Case{{0, 0, -6}, true, nearest + "is outside its detection's angle"},
             Case{{0, 0, 6},
                  false,
                  "detects \"" + hero->GetName() +
                      "\" and does not go for it, since the combatant is not aggressive, and only an aggressive one "
                      "hunts"},
         }) {
        SCOPED_TRACE(c.says);
        MoveTo(hero, c.position);
        monster->SetIsAggressive(c.aggressive);
        StepSeconds(1);
        EXPECT_EQ(lines(), List<std::string>{of + c.says});
        EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Idle);
    }
    monster->SetIsAggressive(true);
    StepSeconds(0.5f);
    PlayTrace::Set(false, false);
    EXPECT_EQ(MoveAI(monster)->Mode(), MoveAIMode::Hunt);
    EXPECT_EQ(lines(), List<std::string>{}) << "a hunt says nothing";
}

// A detection by movement alone tells of a target that it cannot hear, or that moves too slowly.
TEST_F(MoveAIDetectionTest, TheTraceSaysWhyAListenerHearsNobody) {
    auto guard = Walker("Guard");
    Watches(guard, 360, /*hears=*/true);
    // Entry 0 is the sight that Watches adds first; what stays is the entry that goes by movement.
    guard->detection.RemoveAt(0);
    guard->hunting->enabled = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 6});
    Step();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    StepSeconds(0.5f);
    // The first half second ran without a body, so no movement could be read. Now there is one,
    // but its speed of 0.5 is under the entry's minimum, which changes the cause and brings the
    // second line.
    auto body = hero->WorldObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({0.5f, 0, 0});
    StepSeconds(0.5f);
    PlayTrace::Set(false, false);
    const std::string of = "trace move ai \"Guard\" for \"" + monster->GetName() + "\": detects nobody, since \"" +
                           hero->GetName() + "\", the nearest it may detect, ";
    List<std::string> traced = TestLog::TakeInfosStartingWith("trace move ai");
    EXPECT_EQ(traced,
              (List<std::string>{of + "has no character controller or rigid body by which its movement is heard",
                                 of + "moves slower than its detection's minSpeed"}));
}

// A move AI that may not act at all says why, once for each cause until it acts again: an event holds it, the move AIs
// are blocked, a battle system that lets none act blocks them, it is beyond the battle settings' move AI range from the
// player, or its combatant is dead.
TEST_F(MoveAIDetectionTest, TheTraceSaysWhyAMoveAIDoesNotActAtAll) {
    auto guard = Walker("Guard");
    Watches(guard, 360);
    guard->hunting->enabled = true;
    StartField({guard});
    auto monster = Monster({0, 0, 0});
    auto hero = Hero({0, 0, 6});
    auto moveAI = MoveAI(monster);
    auto settings = Qarn::BattleSettings();
    // The monster has to be hunting before anything holds it, or the Idle mode checked in each
    // case would prove nothing.
    StepSeconds(0.5f);
    ASSERT_EQ(moveAI->Mode(), MoveAIMode::Hunt);
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    const std::string of = "trace move ai \"Guard\" for \"" + monster->GetName() + "\": does not act, since ";
    struct Case {
        const char* what;
        // Called with true to bring the hindrance about and with false to remove it completely.
        // The cases share one field, so whatever one of them leaves behind would hold the monster
        // in the next.
        std::function<void(bool)> hold;
        std::string says;
    };
    const List<Case> cases{
        {"held by an event", [&](bool on) { moveAI->SetBlocked(on); },
         "an event holds its combatant (blockActorMoveAI, a step that blocks its move AI, or a shop it keeps)"},
        {"all move AIs blocked", [](bool on) { Qarn::Control()->SetBlockMoveAI(on ? 1 : -1); },
         "the move AIs are blocked (an event's or a notification's blockMoveAI, a step, a shop, or a battle system "
         "that lets none act)"},
        {"held by the battle system",
         [](bool on) {
             auto battle = Qarn::Battle();
             if (on) {
                 battle->SetType(BattleSystemType::RealTime);
             } else {
                 // Lifts the block on move AIs that came with the real-time system, before the
                 // battle is cleared.
                 battle->DoMoveAIBlock(-1);
                 battle->ClearBattle();
             }
         },
         "the running battle system lets no move AI act (allowMoveAI is off)"},
        {"beyond the field's move AI range",
         [&](bool on) {
             settings->useMoveAIRange = on;
             settings->moveAIRange = Make<Range>(3.0f);
             // Runs on release too. A distance of 8 is beyond the move AI range of 3 but well
             // inside the detection, so the hunt resumes as soon as that range is no longer used.
             MoveTo(hero, PositionOf(monster) + Vector3(0, 0, 8));
         },
         "the combatant is beyond the battle settings' moveAIRange from the player's leader"},
        {"dead",
         [&](bool on) {
             monster->Status()->SetDeathState(on ? CombatantDeathState::Dead : CombatantDeathState::Alive);
         },
         "the combatant is dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(true);
        StepSeconds(0.5f);
        EXPECT_EQ(moveAI->Mode(), MoveAIMode::Idle);
        c.hold(false);
        StepSeconds(0.5f);
        EXPECT_EQ(moveAI->Mode(), MoveAIMode::Hunt) << "it acts again";
        // Read after the release, so a line written when the move AI acts again would be caught as
        // well.
        List<std::string> traced = TestLog::TakeInfosStartingWith("trace move ai");
        EXPECT_EQ(traced, List<std::string>{of + c.says}) << "told once, and nothing once it acts";
    }
    PlayTrace::Set(false, false);
    moveAI->SetBlocked(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(TestLog::TakeInfos().IsEmpty()) << "the trace is off";
}

// A move AI told to move that nothing carries, whose speed is 0, or that an area keeps where it stands says why, once
// until it moves again; one that walks says nothing.
TEST_F(MoveAIDetectionTest, TheTraceSaysWhyAnOrderToMoveTakesItNowhere) {
    struct Case {
        std::string name;
        std::function<void(MoveAISetting&)> make;
        std::string says;
    };
    const List<Case> cases{
        {"Walks", [](MoveAISetting&) {}, ""},
        {"Unmoved", [](MoveAISetting& s) { s.compAdd = false; }, "its object has no SimpleMove, and compAdd is off"},
        {"Ungrounded", [](MoveAISetting& s) { s.compType = MoveComponentType::NavMeshAgent; },
         "its NavMeshAgent stands on no ground that it could walk on"},
        {"Unknown",
         [](MoveAISetting& s) {
             s.compType = MoveComponentType::Custom;
             s.compName = "QarnFramework.NoSuchMover";
         },
         "its compName \"QarnFramework.NoSuchMover\" names no class of component"},
        {"Unled",
         [](MoveAISetting& s) {
             s.compType = MoveComponentType::Custom;
             s.compName = "QarnFramework.CorneredMover";
             s.compPositionMethod = "GoTo";
         },
         "its component \"QarnFramework.CorneredMover\" has no method \"GoTo\" that takes a position "
         "(compPositionMethod)"},
        {"Slow", [](MoveAISetting& s) { s.huntingSpeed->speed = 0; }, "its speed for the way it goes now comes to 0"},
    };
    List<Ref<MoveAISetting>> settings;
    for (const Case& c : cases) {
        auto setting = Walker(c.name);
        Watches(setting, 360);
        setting->hunting->enabled = true;
        // Applied last, so that a case can overwrite what the common setup has put into the
        // setting.
        c.make(*setting);
        settings.Add(setting);
    }
    StartField(settings);
    Hero({0, 0, 0});
    List<Ref<Combatant>> monsters;
    for (int i = 0; i < cases.Count(); ++i) {
        // Spreads the six monsters evenly around the hero, 60 degrees apart and each 6 units away;
        // number 1, for instance, stands at about (5.2, 0, 3). With equal distances, coming nearer
        // than 5 marks the one that walks.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(cases.Count());
        monsters.Add(Monster({6 * std::sin(angle), 0, 6 * std::cos(angle)}, i));
    }
    Step();
    TestLog::TakeInfos();
    const auto lines = [] {
        List<std::string> traced = TestLog::TakeInfosStartingWith("trace move ai");
        // Sorted, as the expected lines are, so that the order in which the monsters get their
        // turns does not matter.
        traced.Sort();
        return traced;
    };
    const auto of = [&](int i) {
        return "trace move ai \"" + cases[i].name + "\" for \"" + monsters[i]->GetName() +
               "\": is to move and stays where it stands, since ";
    };
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    StepSeconds(1);
    List<std::string> expected;
    for (int i = 0; i < cases.Count(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // All six hunt, the five that stand still included: the order to move is given, and what
        // fails is carrying it out.
        EXPECT_EQ(MoveAI(monsters[i])->Mode(), MoveAIMode::Hunt);
        EXPECT_EQ(Distance(monsters[i], {0, 0, 0}) < 5, cases[i].says.empty()) << "only the walker comes nearer";
        if (!cases[i].says.empty()) {
            expected.Add(of(i) + cases[i].says);
        }
    }
    expected.Sort();
    EXPECT_EQ(lines(), expected) << "each told once in a second of orders, and the walker not at all";

    // An area that keeps move AIs in holds a walker that comes later at its edge nearest the hero, till it goes.
    Engine::Destroy(monsters[0]->WorldObject());
    auto pen = NewObject("Pen", {0, 0, 8});
    // Centred on z 8 and 4 deep, the area reaches from z 6 to 10. Its edge nearest the hero at the
    // origin is therefore z 6, where the late monster is expected to wait.
    pen->AddComponent<BoxCollider>()->size = {4, 2, 4};
    pen->AddComponent<MoveAIArea>()->allowMoveAI = true;
    Step();
    auto late = Monster({0, 0, 8}, 0);
    StepSeconds(2);
    EXPECT_NEAR(Distance(late, {0, 0, 6}), 0, 0.3f) << "it walks to the edge";
    const std::string kept = "trace move ai \"Walks\" for \"" + late->GetName() +
                             "\": is to move and stays where it stands, since a MoveAIArea keeps it where it stands, "
                             "short of the point it heads for (which lies in an area that keeps move AIs out, or "
                             "outside those that keep them in)";
    EXPECT_EQ(lines(), List<std::string>{kept}) << "told once while it waits at the edge";
    Engine::Destroy(pen);
    StepSeconds(1);
    EXPECT_LT(Distance(late, {0, 0, 0}), 3) << "it walks on once the area is gone";
    EXPECT_EQ(lines(), List<std::string>{}) << "moving says nothing";
    PlayTrace::Set(false, false);
}

// A custom mover with no speed method is handed no speed: a speed of 0 holds it no more than another, and is told only
// where the mover takes it.
TEST_F(MoveAIDetectionTest, ASpeedOf0IsToldOnlyOfAMoverThatTakesTheSpeed) {
    struct Case {
        std::string name;
        std::string speedMethod;
        bool told;
    };
    const List<Case> cases{{"Paced", "Speed", true}, {"SelfPaced", "", false}};
    List<Ref<MoveAISetting>> settings;
    for (const Case& c : cases) {
        auto setting = Walker(c.name);
        Watches(setting, 360);
        setting->hunting->enabled = true;
        setting->huntingSpeed->speed = 0;
        setting->compType = MoveComponentType::Custom;
        setting->compName = "QarnFramework.CorneredMover";
        setting->compSpeedMethod = c.speedMethod;
        setting->compPositionMethod = "Destination";
        settings.Add(setting);
    }
    StartField(settings);
    Hero({3, 0, 0});
    List<Ref<Combatant>> monsters{Monster({0, 0, 6}, 0), Monster({0, 0, -6}, 1)};
    Step();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    StepSeconds(1);
    // Taken once before the loop, because taking the lines empties the log and the second case
    // would otherwise find nothing.
    const auto infos = TestLog::TakeInfos();
    for (int i = 0; i < cases.Count(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto mover = monsters[i]->WorldObject()->GetComponent<CorneredMover>();
        ASSERT_TRUE(mover);
        // A mover that got no order would still hold the origin, 3 units from the hero, so being
        // within 1.5 shows that the position arrived. It has to arrive in both cases, or the
        // absence of the trace line for the second would prove little.
        EXPECT_LT(Vector3::Distance(mover->destination, {3, 0, 0}), 1.5f) << "the order reaches the mover";
        const std::string line = "trace move ai \"" + cases[i].name + "\" for \"" + monsters[i]->GetName() +
                                 "\": is to move and stays where it stands, since its speed for the way it goes now "
                                 "comes to 0";
        EXPECT_EQ(infos.Contains(line), cases[i].told);
    }
    PlayTrace::Set(false, false);
}

}  // namespace
}  // namespace QarnFramework
