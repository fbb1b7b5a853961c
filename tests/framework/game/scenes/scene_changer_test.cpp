/*
 * Drives scene changes through a running engine and checks the stages they announce, how long
 * control stays blocked, where objects are placed and what is remembered of the scenes. A typical
 * test builds a changer with a target, sets a starter if callbacks matter, starts it and steps
 * frames until the new scene is active or the block is lifted. The fixture records the announced
 * stages as text in a shared list, which tests clear between rounds. Spawn points, targets and
 * navigation markers are also called directly, without a change.
 */
#include "framework/game/scenes/scene_changer.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_connection_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/scenes/teleport.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework::SceneChangerTests {

/// Waits for a scene change, as an event does.
class WaitingStarter : public Managed, public virtual IEventStarter {
    QARN_DECLARE(WaitingStarter);

public:
    // Counters rather than flags, so a callback that comes twice for one change shows up as 2.
    int ended = 0;
    int sceneLoaded = 0;

    void EventEnded() override { ++ended; }
    void OnSceneLoaded() override { ++sceneLoaded; }
};

QARN_CLASS(WaitingStarter, Managed) {}

namespace {

class SceneChangerTest : public FrameworkTest {
protected:
    void StartInTown() {
        Scenes::Define("Town");
        Scenes::Define("Cave");
        Scenes::Define("Overlay");
        Start();
        Scenes::LoadNow("Town");
        // The listener is attached once Town is loaded, so the list holds only stages told after
        // that. An entry names the side, the moment and the number of the load type, as in "old
        // before" followed by that number.
        Qarn::Control()->SceneChangeInfo() += Bind(Qarn::Control(), [this](bool old, bool before, SceneLoadType type) {
            infos.Add(std::string(old ? "old" : "new") + (before ? " before" : " after") + " " +
                      std::to_string(static_cast<int>(type)));
        });
    }

    // A new changer already holds one target, which is filled in here instead of added; a test
    // that wants a choice of two adds the second itself. With a spawn ID of -1 the target moves
    // nobody.
    static Ref<SceneChanger> Door(const std::string& sceneName) {
        auto door = NewObject("Door")->AddComponent<SceneChanger>();
        door->target[0]->sceneName = sceneName;
        door->target[0]->spawnID = -1;
        return door;
    }

    // Returns at once if the scene is already active, so callers must aim at a different one than
    // they are in. The cap of 600 frames keeps a stuck change from hanging the run, and a failed
    // assertion ends only this helper, not the calling test.
    void StepUntilIn(const std::string& sceneName) {
        for (int frame = 0; frame < 600 && Scenes::Active().name != sceneName; ++frame) {
            Step();
        }
        ASSERT_EQ(Scenes::Active().name, sceneName);
    }

    static bool Blocked() { return Qarn::Control()->ChangingScene(); }

    List<std::string> infos;
};

const auto kChange = std::to_string(static_cast<int>(SceneLoadType::SceneChange));

TEST_F(SceneChangerTest, AChangeTellsItsFourStagesAndHoldsTheBlockUntilTheFadeInStartsOrEnds) {
    StartInTown();
    for (bool waitForFadeIn : {false, true}) {
        infos.Clear();
        // The first round goes from Town to Cave and the second back again, so both are real
        // changes of the active scene.
        const std::string next = waitForFadeIn ? "Town" : "Cave";
        auto door = Door(next);
        door->waitFaidIn = waitForFadeIn;
        auto starter = Make<WaitingStarter>();
        door->SetStarter(starter);
        door->StartEvent({});
        EXPECT_TRUE(Blocked());
        StepUntilIn(next);
        // Three frames after the arrival the fade-in is still running: the block is already gone
        // if the door does not wait for it, and still held if it does. The 0.6 seconds below let
        // the fade finish in both cases.
        Step(3);
        EXPECT_EQ(Blocked(), waitForFadeIn) << waitForFadeIn;
        StepSeconds(0.6f);
        EXPECT_FALSE(Blocked()) << waitForFadeIn;
        EXPECT_EQ(infos, List<std::string>({"old before " + kChange, "old after " + kChange, "new before " + kChange,
                                            "new after " + kChange}));
        EXPECT_EQ(starter->sceneLoaded, 1);
        EXPECT_EQ(starter->ended, 1);
        EXPECT_FALSE(door) << "the changer goes once it is done";
    }
}

TEST_F(SceneChangerTest, ASceneThatDoesNotExistEndsTheChangeAtOnceAndTellsTheStarter) {
    StartInTown();
    Qarn::Game()->Variables()->Set("next", std::string("Nowhere"));
    for (bool fromVariable : {false, true}) {
        // With isVar set, the scene name is taken as the key of a variable, so "next" resolves to
        // "Nowhere" and both rounds fail on the same name.
        auto door = Door(fromVariable ? "next" : "Nowhere");
        door->target[0]->isVar = fromVariable;
        auto starter = Make<WaitingStarter>();
        door->SetStarter(starter);
        // Unlike a completed change, a refused one leaves the changer alive and unblocked. The
        // second attempt proves it: the warning comes again and the starter's count goes from 1 to
        // 2.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            door->StartEvent({});
            EXPECT_TRUE(TestLog::TakeWarning("Nowhere")) << fromVariable;
            EXPECT_FALSE(Blocked());
            EXPECT_EQ(starter->ended, attempt) << "the changer can be used again";
        }
    }
    // Steps on for a while to show that nothing was merely delayed. The empty list means that not
    // even the first stage was announced.
    Step(60);
    EXPECT_EQ(Scenes::Active().name, "Town");
    EXPECT_TRUE(infos.IsEmpty());
}

TEST_F(SceneChangerTest, ALoadIntoASceneThatDoesNotExistStillCompletesTheLoad) {
    StartInTown();
    auto changer = NewObject("_LoadSceneChanger")->AddComponent<SceneChanger>();
    changer->LoadSaveGame("Nowhere", Make<DataObject>(), -1);
    changer->SetStarter(Make<WaitingStarter>());
    // Set to false first, so that finding the game running afterwards can only come from the load
    // having been completed inside StartEvent.
    Qarn::Game()->SetRunning(false);
    changer->StartEvent({});
    EXPECT_TRUE(TestLog::TakeWarning("Nowhere"));
    EXPECT_TRUE(Qarn::Game()->Running());
    EXPECT_FALSE(Blocked());
}

TEST_F(SceneChangerTest, AnAddedSceneGoesOnAFrameAfterItsLoadAndAnnouncesItself) {
    StartInTown();
    int announced = 0;
    Qarn::Core()->SceneLoaded() += Bind(Qarn::Core(), [&announced] { ++announced; });
    auto door = Door("Overlay");
    door->target[0]->loadSceneMode = SceneLoadMode::Additive;
    door->useFadeIn = false;
    door->SetStarter(Make<WaitingStarter>());
    door->StartEvent({});
    // An added scene does not become the active one, so waiting for the active scene's name would
    // not work here; a fixed time is stepped instead.
    StepSeconds(1.5f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Scenes::Active().name, "Town");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(infos.Count(), 4);
}

TEST_F(SceneChangerTest, SpawnPointsOfTheActiveSceneComeFirstAndAreGroundedOnce) {
    StartInTown();
    // The floor's top is at -0.5 + 0.5 = 0 and it reaches 15 to each side. Points at x = 0 and 2
    // stand above it, the one at x = 100 does not.
    auto floor = Spawn<BoxCollider>({0, -0.5f, 0});
    floor->size = {30, 1, 30};
    auto kept = NewObject("Kept", {0, 5, 0})->AddComponent<SpawnPoint>();
    // This point was made first and shares ID 3 with the local one, so the search below cannot
    // pass merely by taking the earliest point.
    kept->GetTransform()->Root()->Object()->KeepAcrossLoads();
    auto local = NewObject("Local", {2, 5, 0})->AddComponent<SpawnPoint>();
    auto floating = NewObject("Floating", {100, 5, 0})->AddComponent<SpawnPoint>();
    for (auto point : {kept, local, floating}) {
        point->sceneID = 3;
        point->offset = {0, 0.25f, 0};
    }
    floating->sceneID = 4;
    Step();

    EXPECT_EQ(SpawnPoint::GetSpawnPoint(3), local);
    // Grounding puts the point on the floor at 0 and then adds its offset of 0.25.
    EXPECT_FLOAT_EQ(local->GetTransform()->Position().y, 0.25f);
    EXPECT_EQ(SpawnPoint::GetSpawnPoint(4), floating);
    // With nothing below, the point still counts as grounded, so it is not tried again, and it
    // stays at 5 without the offset being added.
    EXPECT_TRUE(floating->IsOnGround());
    EXPECT_FLOAT_EQ(floating->GetTransform()->Position().y, 5);
    // An inactive point drops out of the search, which then falls back to the one kept across
    // loads.
    local->Object()->SetActive(false);
    EXPECT_EQ(SpawnPoint::GetSpawnPoint(3), kept);
    EXPECT_TRUE(SpawnPoint::GetSpawnPoint(5).IsNull());

    auto early = NewObject("Early", {0, 5, 0})->AddComponent<SpawnPoint>();
    early->sceneID = 6;
    early->offset = {1, 0, 0};
    // The point is asked for before any frame has run for it. The offset must be applied once in
    // all: x ends at 1, where grounding both on request and in the first frame would give 2.
    EXPECT_EQ(SpawnPoint::GetSpawnPoint(6), early) << "used before its first frame";
    Step();
    EXPECT_EQ(early->GetTransform()->Position(), Vector3(1, 0, 0));
}

TEST_F(SceneChangerTest, ATargetPlacesAnObjectBySpawnPointPositionRememberedPositionOrVariable) {
    StartInTown();
    auto point = NewObject("Point", {3, 0, 4})->AddComponent<SpawnPoint>();
    point->sceneID = 1;
    // There is no floor in this test, and the point is meant to serve exactly where it stands.
    point->onGround = false;
    point->GetTransform()->SetEulerAngles({0, 90, 0});
    auto remembered = Make<SceneTarget>();
    remembered->position = {7, 0, 1};
    remembered->yRot = 45;
    Qarn::Game()->Scene()->SetScenePosition("Town", remembered);
    Qarn::Game()->Variables()->Set("landing", Vector3(-2, 1, 0));
    Step();

    struct Case {
        SceneTargetType type;
        int spawnID;
        Vector3 position;
        float yRotation;
    };
    // The visitor starts at (5, 5, 5) with no turn about y. IDs 9 and -1 match no point and leave
    // it there, and a variable supplies a position only, so the turn stays 0 although the target
    // holds 30.
    for (auto [type, spawnID, position, yRotation] :
         {Case{SceneTargetType::SpawnID, 1, {3, 0, 4}, 90}, Case{SceneTargetType::SpawnID, 9, {5, 5, 5}, 0},
          Case{SceneTargetType::SpawnID, -1, {5, 5, 5}, 0}, Case{SceneTargetType::Position, 0, {1, 2, 3}, 30},
          Case{SceneTargetType::ScenePosition, 0, {7, 0, 1}, 45}, Case{SceneTargetType::Variable, 0, {-2, 1, 0}, 0}}) {
        auto object = NewObject("Visitor", {5, 5, 5});
        object->GetTransform()->SetEulerAngles({20, 0, 0});
        auto target = Make<SceneTarget>("Town", spawnID);
        target->type = type;
        target->position = {1, 2, 3};
        target->yRot = 30;
        target->variableKey = "landing";
        target->Spawn(object);
        const auto label = std::to_string(static_cast<int>(type)) + " " + std::to_string(spawnID);
        EXPECT_EQ(object->GetTransform()->Position(), position) << label;
        EXPECT_NEAR(object->GetTransform()->EulerAngles().y, yRotation, 0.01f) << label;
        // Placing replaces the turn about y alone; the tilt of 20 about x set beforehand has to
        // survive.
        EXPECT_NEAR(object->GetTransform()->EulerAngles().x, 20, 0.01f) << label;
    }
}

/// Traced, a target whose spawn ID no spawn point of the loaded scenes has says so, with the points there are.
TEST_F(SceneChangerTest, TheTraceTellsOfASpawnIDThatNoSpawnPointHas) {
    StartInTown();
    struct Case {
        int spawnID;
        bool withPoints;
        List<std::string> told;
    };
    const std::string at = "trace scene \"Town\": nobody is placed at spawn point ";
    const std::string since = ", since no spawn point of the loaded scenes has that ID (";
    // A spawn ID that is found tells nothing. One that is missing lists the points there are with
    // their IDs and object names, or says that there are none.
    const Case cases[] = {
        {1, true, {}},
        {9, true, {at + "9" + since + "its spawn points: 1 \"Gate\", 2 \"Well\")"}},
        {1, false, {at + "1" + since + "it has none)"}},
    };
    for (const auto& [spawnID, withPoints, told] : cases) {
        List<Ref<WorldObject>> points;
        if (withPoints) {
            for (auto [id, name] : {std::pair{1, "Gate"}, {2, "Well"}}) {
                points.Add(NewObject(name, {0, 0, 0}));
                auto point = points.Last()->AddComponent<SpawnPoint>();
                point->sceneID = id;
                point->onGround = false;
            }
        }
        // Empties the log first and traces only around the spawn, so the comparison sees no other
        // messages.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        Make<SceneTarget>("Town", spawnID)->Spawn(NewObject("Visitor", {5, 5, 5}));
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(), told) << spawnID;
        // The points have to be gone at once, since the next case may expect a scene without any.
        for (auto point : points) {
            DestroyNow(point);
        }
    }
}

TEST_F(SceneChangerTest, WhatAPlayerLeftInASceneIsThereOnTheWayBackAndInASave) {
    StartInTown();
    Qarn::Game()->SetRunning(true);
    auto scenes = Qarn::Game()->Scene();
    scenes->ItemCollected("Town", 5, true);
    scenes->BattleFinished("Town", 2, true);
    // The trip leads to Cave and back, with the records of Town checked at both stops.
    for (const std::string next : {"Cave", "Town"}) {
        auto door = Door(next);
        door->target[0]->spawnID = 1;
        door->SetStarter(Make<WaitingStarter>());
        door->StartEvent({});
        StepUntilIn(next);
        StepSeconds(0.6f);
        EXPECT_TRUE(scenes->IsItemCollected("Town", 5)) << next;
        EXPECT_TRUE(scenes->IsBattleFinished("Town", 2)) << next;
    }
    auto saved = Qarn::Game()->SaveGame();
    // Wiping the records first makes sure that what is found after loading came from the save.
    scenes->Clear();
    EXPECT_FALSE(scenes->IsItemCollected("Town", 5));
    Qarn::Game()->LoadGame(saved);
    // The handler is fetched again, so the check does not depend on the earlier one still being in
    // use after the load.
    EXPECT_TRUE(Qarn::Game()->Scene()->IsItemCollected("Town", 5));
    EXPECT_TRUE(Qarn::Game()->Scene()->IsBattleFinished("Town", 2));
    TestLog::TakeWarnings();
}

TEST_F(SceneChangerTest, AChangeClearsWhatWasRememberedOfTheSceneLeftTheSceneEnteredOrBoth) {
    StartInTown();
    Qarn::Game()->SetRunning(true);
    auto scenes = Qarn::Game()->Scene();
    // The item ID is the length of the scene's name, which is 4 for Town and Cave alike, so the
    // two records differ by scene only.
    const auto collectedIn = [&scenes](const std::string& sceneName) {
        return scenes->IsItemCollected(sceneName, static_cast<int>(sceneName.size()));
    };
    struct Case {
        SceneChangeClear clear;
        bool leftKept, enteredKept;
    };
    std::string left = "Town";
    for (auto [clear, leftKept, enteredKept] :
         {Case{SceneChangeClear::None, true, true}, Case{SceneChangeClear::Current, false, true},
          Case{SceneChangeClear::Next, true, false}, Case{SceneChangeClear::Both, false, false}}) {
        const std::string entered = left == "Town" ? "Cave" : "Town";
        // Both records are written anew in each round, since an earlier round may have cleared
        // them and the scenes swap roles every time.
        for (const auto& sceneName : {left, entered}) {
            scenes->ItemCollected(sceneName, static_cast<int>(sceneName.size()), true);
            scenes->SetScenePosition(sceneName, Make<SceneTarget>(sceneName, 0));
        }
        auto door = Door(entered);
        door->clear = clear;
        // Only the collected items are chosen for clearing, so the remembered positions must
        // outlast every setting of `clear`.
        door->clearCollects = true;
        door->StartEvent({});
        StepUntilIn(entered);
        StepSeconds(0.6f);
        EXPECT_EQ(collectedIn(left), leftKept) << static_cast<int>(clear);
        EXPECT_EQ(collectedIn(entered), enteredKept) << static_cast<int>(clear);
        EXPECT_TRUE(scenes->GetScenePosition(left) && scenes->GetScenePosition(entered)) << "only the collected items";
        left = entered;
    }
}

TEST_F(SceneChangerTest, AChangeForABattleEventIsABattleLoadAndOneOfTwoTargetsIsPickedAtRandom) {
    StartInTown();
    auto door = Door("Cave");
    door->target.Add(Make<SceneTarget>("Overlay", -1));
    // The kind of starter decides the load type: a battle event makes the announced stages carry
    // Battle instead of SceneChange.
    door->SetStarter(Make<BattleEndEvent>());
    door->StartEvent({});
    // Either target may be picked, Cave or Overlay, so the test waits for the block to lift and
    // not for a certain scene.
    for (int frame = 0; frame < 600 && Blocked(); ++frame) {
        Step();
    }
    StepSeconds(0.6f);
    TestLog::TakeWarnings();
    const auto battle = std::to_string(static_cast<int>(SceneLoadType::Battle));
    EXPECT_EQ(infos, List<std::string>({"old before " + battle, "old after " + battle, "new before " + battle,
                                        "new after " + battle}));

    OrderedMap<std::string, int> arrivals;
    // An even pick gives about 20 arrivals in each scene. Asking for at least 9 of each leaves
    // room for chance but fails if one target is hardly ever taken. The pick may also be the scene
    // already active, which counts as an arrival too.
    for (int change = 0; change < 40; ++change) {
        auto fork = Door("Town");
        fork->target.Add(Make<SceneTarget>("Cave", -1));
        fork->useFadeOut = fork->useFadeIn = false;
        fork->StartEvent({});
        for (int frame = 0; frame < 60 && Blocked(); ++frame) {
            Step();
        }
        arrivals[Scenes::Active().name]++;
    }
    EXPECT_GT(arrivals.GetOr("Town"), 8);
    EXPECT_GT(arrivals.GetOr("Cave"), 8);
}

TEST_F(SceneChangerTest, ATeleportChangesTheSceneWithItsOwnTargetsAndFades) {
    StartInTown();
    auto teleport = Make<Teleport>();
    teleport->target = {Make<SceneTarget>("Cave", -1)};
    teleport->useFadeOut = teleport->useFadeIn = false;
    teleport->Use();
    EXPECT_TRUE(Blocked());
    Step(3);
    EXPECT_EQ(Scenes::Active().name, "Cave") << "without a fade the load comes at once";
    Step(2);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(infos.Count(), 4);
}

TEST_F(SceneChangerTest, ATeleportsChangeGoesByTheTeleportsOwnListOfTargets) {
    StartInTown();
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    auto player = NewObject("Player");
    // The player must outlive the unloading of Town, since its position is read after Cave has
    // been entered.
    player->KeepAcrossLoads();
    leader->Object()->SetWorldObjectSimple(player);
    ASSERT_EQ(Qarn::Game()->GetPlayer(), player);
    const auto at = [](Vector3 position) {
        auto target = Make<SceneTarget>("Cave", 0);
        target->type = SceneTargetType::Position;
        target->position = position;
        return target;
    };
    auto teleport = Make<Teleport>();
    teleport->target = {at({1, 0, 0})};
    teleport->useFadeIn = false;
    teleport->Use();

    // The target is swapped while the fade-out runs. The player then lands at x = 5 and not at 1,
    // so the place is read from the teleport's list on arrival, not copied when the change starts.
    teleport->target[0] = at({5, 0, 0});
    StepUntilIn("Cave");
    Step(3);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(player->GetTransform()->Position(), Vector3(5, 0, 0)) << "the target that the teleport holds now";
    TestLog::TakeWarnings();
}

TEST_F(SceneChangerTest, ATeleportsChangeEndsWhateverItsOwnerDoesToItsTargetsDuringTheFade) {
    StartInTown();
    struct Case {
        const char* what;
        void (*change)(List<Ref<SceneTarget>>& targets);
    };
    const Case cases[] = {
        {"emptied", [](List<Ref<SceneTarget>>& targets) { targets.Clear(); }},
        {"another scene in its place",
         [](List<Ref<SceneTarget>>& targets) { targets[0] = Make<SceneTarget>("Overlay", -1); }},
    };
    for (const auto& each : cases) {
        Scenes::LoadNow("Town");
        infos.Clear();
        auto teleport = Make<Teleport>();
        teleport->target = {Make<SceneTarget>("Cave", -1)};
        teleport->useFadeIn = false;
        teleport->Use();
        ASSERT_TRUE(Blocked()) << each.what;

        // Alters the list while the change is under way. Cave is entered even if the list is empty
        // or names Overlay by then: the scene is settled at the start, and only the placement
        // looks at the list later.
        each.change(teleport->target);
        StepUntilIn("Cave");
        Step(3);
        EXPECT_FALSE(Blocked()) << each.what << ": the player has control again";
        EXPECT_EQ(infos.Count(), 4) << each.what << ": every stage of the change was told";
        EXPECT_EQ(Scenes::Active().name, "Cave") << each.what;
    }
}

TEST_F(SceneChangerTest, ADoorWaitsForItsSoundOnlyWhenItCouldPlayIt) {
    StartInTown();
    for (bool withSource : {true, false}) {
        const std::string next = withSource ? "Cave" : "Town";
        auto door = Door(next);
        // Without an audio source the clip cannot be played, so the door must not wait for it and
        // changes the scene well before 0.8 seconds.
        if (withSource) {
            door->Object()->AddComponent<AudioSource>();
        }
        // The clip lasts 48000 / kSampleRate seconds; the checks need that to fall between 0.8 and
        // 0.8 + 0.4 = 1.2 seconds.
        door->audioClip = Make<AudioClip>(std::vector<std::int16_t>(48000, 1000), 1, Engine::Audio::kSampleRate);
        door->waitForAudio = true;
        door->useFadeOut = false;
        door->StartEvent({});
        StepSeconds(0.8f);
        EXPECT_EQ(Scenes::Active().name == next, !withSource) << withSource;
        StepSeconds(0.4f);
        EXPECT_EQ(Scenes::Active().name, next) << withSource;
        // Lets the fade-in end, so the next door does not start during this change.
        StepSeconds(0.6f);
    }
}

// The x position doubles as the exit's label, by which the test below recognises the exits it gets
// back.
Ref<SceneConnectionSceneChanger> Exit(float x, const std::string& leadsTo) {
    auto exit = Make<SceneConnectionSceneChanger>();
    exit->position = {x, 0, 0};
    exit->target = {Make<SceneTarget>(leadsTo, 0)};
    return exit;
}

TEST_F(SceneChangerTest, MarkersInOtherScenesPointAtTheExitsThatLeadThere) {
    Start();
    auto connections = Qarn::SceneConnections();
    // A leads to B by exit 1 and to C by exit 2; B leads to C by exit 3 and to A by exit 4. The
    // scenes exist only as names here, none is defined or loaded.
    connections->connections = {
        Make<SceneConnection>("A", List<Ref<SceneConnectionSceneChanger>>{Exit(1, "B"), Exit(2, "C")}),
        Make<SceneConnection>("B", List<Ref<SceneConnectionSceneChanger>>{Exit(3, "C"), Exit(4, "A")}),
    };
    struct Case {
        SceneConnectionSearch search;
        std::string target;
        List<float> found;
    };
    // From A to C, All finds the direct exit 2 first and then exit 1, the way round through B,
    // whereas One and Multi stop at the direct exit. No exit leads to D, so nothing is found.
    for (const auto& c : {Case{SceneConnectionSearch::One, "C", {2}}, Case{SceneConnectionSearch::Multi, "C", {2}},
                          Case{SceneConnectionSearch::All, "C", {2, 1}}, Case{SceneConnectionSearch::One, "D", {}}}) {
        connections->connectionSearch = c.search;
        auto marker = Make<NavigationMarker>();
        marker->sceneName = c.target;
        marker->Check("A", true);
        List<float> found;
        for (int i = 0; i < marker->Count(); ++i) {
            found.Add(marker->Item(i).x);
        }
        EXPECT_EQ(found, c.found) << static_cast<int>(c.search) << " " << c.target;
    }

    // Takes away A's direct exit to C. The search is still One from the last case, and it now has
    // to give exit 1, the first step of the way through B.
    connections->connections[0]->sceneChanger.RemoveAt(1);
    auto marker = Make<NavigationMarker>();
    marker->sceneName = "C";
    marker->Check("A", true);
    ASSERT_EQ(marker->Count(), 1);
    EXPECT_EQ(marker->Item(0).x, 1) << "through B";

    // A has one entered exit left, at 1, and gains a scanned one at 5; the combined list holds
    // both in that order.
    connections->scannedConnections = {
        Make<SceneConnection>("A", List<Ref<SceneConnectionSceneChanger>>{Exit(5, "D")})};
    List<float> exitsOfA;
    for (auto exit : connections->CreateSceneList().Get("A")) {
        exitsOfA.Add(exit->position.x);
    }
    EXPECT_EQ(exitsOfA, List<float>({1, 5})) << "the scanned exits of a scene follow those entered";
}

}  // namespace
}  // namespace QarnFramework::SceneChangerTests
