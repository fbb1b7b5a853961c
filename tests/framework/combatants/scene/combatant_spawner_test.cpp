/*
 * Plays whole scene visits and checks what spawners and placed combatants leave in play. The tests
 * define their scenes, start the framework with a model, load a scene and step some frames before
 * they count. Scenes are built by callbacks, so a spawner or a placed combatant is made anew when
 * its scene is loaded, and only the spawnerID links it to what an earlier visit remembered. Random
 * choices are fixed beforehand through Draws, and log lines are taken from TestLog to compare them
 * word for word.
 */
#include "framework/combatants/scene/combatant_spawner.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/combatants/core/combatant_group.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/scene/add_combatant.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/scene/spawn_zones.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

class CombatantSpawnerTest : public CombatantSceneTest {
protected:
    /// A field whose spawner keeps two single combatants at its own place and remembers them.
    void StartInField() {
        // The callback captures nothing and Wolves() is static, so the scene can build its spawner
        // without the test object. "Town" has no content and serves as the place to leave for.
        Scenes::Define("Field", [] { Wolves(); });
        Scenes::Define("Town");
        StartWithModel();
        Scenes::LoadNow("Field");
    }

    // Tests change single fields on the returned spawner and keep the rest. quantity, respawn and
    // respawnTime are lists that run beside the combatant list, one value for each entry, so a
    // second entry needs its own value in them too.
    static Ref<CombatantSpawner> Wolves() {
        auto spawner = NewObject("Wolves", {2, 0, 3})->AddComponent<CombatantSpawner>();
        spawner->startType = EventStartType::Autostart;
        spawner->spawnAtPosition = true;
        spawner->combatant[0]->useGroup = false;
        spawner->combatant[0]->factionID = 1;
        spawner->quantity = {2};
        spawner->respawn = {true};
        spawner->respawnTime = {1};
        spawner->rememberCombatants = true;
        spawner->spawnerID = "wolves";
        return spawner;
    }

    static List<Ref<Combatant>> InPlay(bool alive) {
        List<Ref<Combatant>> found;
        for (auto combatant : Qarn::Game()->Combatants()->GetAll()) {
            // The comparison serves both questions: with alive true it keeps a combatant whose
            // IsDead() is false, with alive false one whose IsDead() is true.
            if (combatant->Status()->IsDead() != alive) {
                found.Add(combatant);
            }
        }
        return found;
    }
};

TEST_F(CombatantSpawnerTest, ASpawnedGroupDiesRespawnsAndIsFoundAgainAfterLeavingTheScene) {
    StartInField();
    Step(2);
    auto wolves = InPlay(/*alive=*/true);
    ASSERT_EQ(wolves.Count(), 2);
    for (auto wolf : wolves) {
        EXPECT_EQ(PositionOf(wolf), Vector3(2, 0, 3));
        ASSERT_TRUE(wolf->Group()->SpawnOrigin());
        EXPECT_TRUE(wolf->Group()->SpawnOrigin()->Respawn());
    }

    // Only one of the two dies. A step later the other is still alone, because respawnTime is 1
    // second; the 1.2 seconds after that carry the spawner past it.
    wolves[0]->Status()->HasDied();
    Step();
    EXPECT_EQ(InPlay(true).Count(), 1) << "the respawn waits its time";
    StepSeconds(1.2f);
    EXPECT_EQ(InPlay(true).Count(), 2);

    // The survivors walk off; the spawner remembers where they stood.
    List<std::string> guids;
    for (auto wolf : InPlay(true)) {
        guids.Add(wolf->GUID());
        // The GUID is added first, so Count() is 1 for the first wolf and 2 for the second. They
        // move from x = 2 to x = 3 and x = 4 and keep z = 3, which lets the checks after the
        // return tell a remembered place from the spawner's own.
        wolf->WorldObject()->GetTransform()->SetPosition(PositionOf(wolf) + Vector3(float(guids.Count()), 0, 0));
    }
    Scenes::LoadNow("Town");
    Step();
    EXPECT_TRUE(InPlay(true).IsEmpty());
    Scenes::LoadNow("Field");
    Step(2);
    auto back = InPlay(true);
    ASSERT_EQ(back.Count(), 2) << "the remembered groups come back instead of new ones";
    for (int i = 0; i < back.Count(); ++i) {
        // The number alone would also be 2 if the spawner had made new combatants; the GUIDs show
        // that the same ones are back.
        EXPECT_TRUE(guids.Contains(back[i]->GUID()));
        EXPECT_EQ(PositionOf(back[i]).z, 3);
        EXPECT_NE(PositionOf(back[i]).x, 2) << "where it stood, not at the spawner";
    }
}

TEST_F(CombatantSpawnerTest, AChanceOnABoundaryGoesToTheEarlierEntryAndOneAboveTheSumToNone) {
    Scenes::Define("Field");
    Scenes::Define("Town");
    StartWithModel();
    Scenes::LoadNow("Field");
    auto spawner = NewObject("Mixed")->AddComponent<CombatantSpawner>();
    spawner->combatant = {Make<BattleCombatant>(), Make<BattleCombatant>()};
    // On the scale of 0 to 100 the first entry covers draws up to 25 and the second those up to
    // 75, the sum of both weights. A draw of 0.25 is 25 and goes to entry 0, 0.75 is 75 and goes
    // to entry 1, and 0.875 is 87.5, past the sum, which gives -1. These fractions are exact in
    // binary, so the boundary cases really meet the boundary.
    spawner->combatantChance = {25, 50};
    spawner->useChanceSelection = true;
    struct Case {
        float draw;
        int entry;
    };
    // The draws are shares of the random scale, 0 to 100.
    for (auto [draw, entry] : {Case{0.0f, 0}, Case{0.25f, 0}, Case{0.5f, 1}, Case{0.75f, 1}, Case{0.875f, -1}}) {
        // One value is queued for each call, since the selection is asked for its index directly
        // and no combatant is spawned.
        Draws({draw});
        EXPECT_EQ(spawner->GetRandomSpawnIndex(), entry) << draw;
    }
    Scenes::LoadNow("Town");
}

TEST_F(CombatantSpawnerTest, AnAreaSpawnLandsOnTheGroundAndNeverInABlockingZone) {
    Scenes::Define("Field");
    Scenes::Define("Town");
    StartWithModel();
    Scenes::LoadNow("Field");
    // The box is 1 high around y = -0.5, so its upper face lies at y = 0, the height that the
    // wolves are expected at.
    auto ground = Spawn<BoxCollider>({0, -0.5f, 0});
    ground->size = {20, 1, 20};
    auto blocked = NewObject("Blocked", {-2.5f, 0, 0})->AddComponent<BlockCombatantSpawn>();
    // Centred on x = -2.5 and 5 wide, the zone covers x from -5 to 0, which is the whole left half
    // of the spawn area set up below.
    blocked->Object()->AddComponent<BoxCollider>()->size = {5, 2, 10};
    // It gets no collider on purpose. The reference turns false once the component has removed
    // itself.
    auto lonely = NewObject("Lonely")->AddComponent<BlockCombatantSpawn>();
    auto spawner = Wolves();
    spawner->spawnAtPosition = false;
    spawner->rememberCombatants = false;
    spawner->quantity = {6};
    spawner->Object()->GetTransform()->SetPosition({0, 2, 0});
    // Around (0, 2, 0) the area reaches from -5 to 5 in x and z and up to y = 5, above the ground.
    // With the left half blocked, places with x from 0 to 5 are left.
    spawner->Object()->AddComponent<BoxCollider>()->size = {10, 6, 10};
    Step(3);
    EXPECT_FALSE(lonely) << "a blocking zone without a collider removes itself";
    const auto wolves = InPlay(/*alive=*/true);
    ASSERT_EQ(wolves.Count(), 6);
    for (auto wolf : wolves) {
        const Vector3 position = PositionOf(wolf);
        EXPECT_NEAR(position.y, 0, 0.01f) << "on the ground";
        EXPECT_GE(position.x, 0) << "outside the blocking zone";
        EXPECT_LE(std::abs(position.z), 5);
    }
    Scenes::LoadNow("Town");
}

// The two dead wolves still fill the quantity of 2. Two seconds are twice the respawnTime, so a
// spawner that forgot its dead would have filled the gap by then.
TEST_F(CombatantSpawnerTest, ASpawnerWithoutRespawnKeepsItsDeadGroupCounted) {
    Scenes::Define("Field", [] { Wolves()->respawn = {false}; });
    StartWithModel();
    Scenes::LoadNow("Field");
    Step(2);
    // InPlay returns a list of its own, so the deaths inside the loop don't change what is being
    // iterated.
    for (auto wolf : InPlay(true)) {
        wolf->Status()->HasDied();
    }
    StepSeconds(2);
    EXPECT_TRUE(InPlay(true).IsEmpty());
}

TEST_F(CombatantSpawnerTest, ARememberedPlacedCombatantBelongsToItsNewGroup) {
    Scenes::Define("Field", [] {
        auto placed = NewObject("Guard", {5, 0, 5})->AddComponent<AddCombatant>();
        placed->rememberCombatant = true;
        placed->spawnerID = "guard";
        placed->factionID = 1;
    });
    Scenes::Define("Town");
    StartWithModel();
    // The first visit adds the guard and the second brings back the one remembered as "guard".
    // Both must end with a group that lists the guard as its member and leader and has the faction
    // of the placed component.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::LoadNow("Field");
        Step(2);
        const auto guards = InPlay(true);
        ASSERT_EQ(guards.Count(), 1) << visit;
        const auto guard = guards[0];
        EXPECT_TRUE(guard->Group()->IsMember(guard)) << visit;
        EXPECT_EQ(guard->Group()->Leader(), guard) << visit;
        EXPECT_EQ(guard->Group()->FactionID(), 1);
        Scenes::LoadNow("Town");
        Step();
    }
}

TEST_F(CombatantSpawnerTest, APlacedCombatantOfAnUnknownKindIsNotAddedAndWarnsOnce) {
    Scenes::Define("Field", [] {
        NewObject("Guard", {5, 0, 5})->AddComponent<AddCombatant>();
        NewObject("Ghost", {6, 0, 5})->AddComponent<AddCombatant>()->combatantSetting->id = -1;
        auto remembered = NewObject("Phantom", {7, 0, 5})->AddComponent<AddCombatant>();
        // Count() is the first index past the end, here 1, while "Ghost" uses -1, so both sides of
        // the valid range are tried. "Phantom" also remembers its combatant, which shows that this
        // setting doesn't let a bad index through.
        remembered->combatantSetting->id = Qarn::Combatants()->Count();
        remembered->rememberCombatant = true;
        remembered->spawnerID = "phantom";
    });
    StartWithModel();
    Scenes::LoadNow("Field");
    Step(2);
    const auto added = InPlay(true);
    ASSERT_EQ(added.Count(), 1);
    EXPECT_EQ(PositionOf(added[0]), Vector3(5, 0, 5));
    const auto warnings = TestLog::TakeWarnings();
    // Two steps have passed, yet each bad placement has warned once. The message looks at
    // warnings[0] only when the list has an entry.
    ASSERT_EQ(warnings.Count(), 2) << (warnings.IsEmpty() ? "" : warnings[0]);
    EXPECT_EQ(warnings[0], "\"Ghost\" adds no combatant: combatant -1 is out of range (1 combatant)");
    EXPECT_EQ(warnings[1], "\"Phantom\" adds no combatant: combatant 1 is out of range (1 combatant)");
}

TEST_F(CombatantSpawnerTest, SpawnedGroupsThatAreLeftBehindAreCollected) {
    // Remembering is turned off because this test expects the combatants to be gone after the
    // scene is left.
    Scenes::Define("Field", [] { Wolves()->rememberCombatants = false; });
    Scenes::Define("Town");
    StartWithModel();
    Scenes::LoadNow("Town");
    Step();
    // The counts are taken after the start and a step in "Town", so what the framework itself
    // keeps alive is part of the baseline and only the two wolves make a difference.
    const int combatants = LiveCount<Combatant>();
    const int groups = LiveCount<Group>();
    Scenes::LoadNow("Field");
    Step(2);
    EXPECT_EQ(LiveCount<Combatant>(), combatants + 2);
    Scenes::LoadNow("Town");
    Step(2);
    EXPECT_EQ(LiveCount<Combatant>(), combatants);
    EXPECT_EQ(LiveCount<Group>(), groups);
}

// Each case changes the spawner while its scene is being built, then compares the traced lines and
// the number of living wolves. The list of lines is empty where both wolves appear as planned, but
// a case may also spawn two and still tell of an entry that gave nothing.
TEST_F(CombatantSpawnerTest, TheTraceTellsWhyASpawnerSpawnsNothing) {
    Scenes::Define("Town");
    StartWithModel();
    // The test sets no game variable "open", so this check fails wherever it is put, and the trace
    // is expected to name the unset bool as the reason.
    const auto unsetBool = [] {
        auto check = Make<CheckGameVariable>();
        check->key = Make<StringValue>("open");
        check->variable->type = GameVariableType::Bool;
        check->variable->isValid = true;
        return check;
    };
    const std::string of = "trace interaction \"Wolves\" (CombatantSpawner): ";
    const std::string unset = "gameVariable 0 asks that the bool \"open\" is true, and the bool \"open\" is not set";
    struct Case {
        const char* name;
        std::function<void(Ref<CombatantSpawner>)> change;
        int spawns;
        List<std::string> told;
    };
    // A spawner that picks its one entry by its weight, with the draw given.
    const auto drawn = [](float weight, float draw) {
        // The weight and the draw are captured by value, since the returned function is called
        // long after drawn() has ended.
        return [weight, draw](Ref<CombatantSpawner> spawner) {
            spawner->spawnRandom = true;
            spawner->useChanceSelection = true;
            spawner->combatantChance = {weight};
            Draws({draw});
        };
    };
    const List<Case> cases = {
        {"spawns", [](auto) {}, 2, {}},
        {"quantity 0",
         [](auto spawner) { spawner->quantity = {0}; },
         0,
         {of + "entry 0 (\"Default\") spawns nothing, since its quantity is 0"}},
        {"a second entry past the quantity list",
         [](auto spawner) {
             // quantity still holds one value, {2}. The first entry spawns its two wolves and the
             // added one gets 0.
             spawner->combatant.Add(Make<BattleCombatant>());
             spawner->combatant[1]->useGroup = false;
         },
         2,
         {of +
          "entry 1 (\"Default\") spawns nothing, since its quantity list has 1 value, so it gets a quantity of 0"}},
        {"a requirement that fails",
         [&](auto spawner) { spawner->combatant[0]->requirement->variableCondition->gameVariable = {unsetBool()}; },
         0,
         {of +
          "entry 0 (\"Default\") spawns nothing, since its requirement fails: its variableCondition fails: " + unset}},
        {"a chance draw past the weights",
         drawn(25, 0.9f),
         0,
         {of + "spawns nothing, since the draw fell past its combatantChance weights, which come to 25, where the draw "
               "runs from 0 to 100"}},
        {"a chance draw past the weights of a game whose draws run to 1",
         [&drawn](auto spawner) {
             // The scale now ends at 1, so the draw of 0.9 stays 0.9 and passes the weight of
             // 0.25.
             Qarn::GameSettings()->maxRandomRange = 1;
             drawn(0.25f, 0.9f)(spawner);
         },
         0,
         {of + "spawns nothing, since the draw fell past its combatantChance weights, which come to 0.25, where the "
               "draw runs from 0 to 1"}},
        {"a chance draw within the weights", drawn(25, 0.2f), 2, {}},
        {"an appearing chance that misses",
         [](auto spawner) {
             spawner->useAppearingChance = true;
             spawner->appearingChance = 50;
             // On the scale of 100 the draw is 90, above the chance of 50. The next case draws 10
             // and stays below it.
             Draws({0.9f});
         },
         0,
         {of + "removes its object, since its appearingChance 50 missed"}},
        {"an appearing chance that holds",
         [](auto spawner) {
             spawner->useAppearingChance = true;
             spawner->appearingChance = 50;
             Draws({0.1f});
         },
         2,
         {}},
        {"a battle fought here already",
         [](auto spawner) { Qarn::Game()->Scene()->BattleFinished("Field", spawner->sceneID, true); },
         0,
         {of + "removes its object, since its battle has been fought in this scene already"}},
        {"conditions that fail an automatic start",
         [&](auto spawner) {
             // With autoDestroy off, the expected line speaks of a start that was refused and not
             // of a removed object.
             spawner->autoDestroy = false;
             spawner->variableCondition->gameVariable = {unsetBool()};
         },
         0,
         {of + "not started by Autostart, since its variableCondition fails: " + unset}},
        {"an area over no ground",
         [](auto spawner) {
             spawner->spawnAtPosition = false;
             spawner->rememberCombatants = false;
             // The parameter is auto, which makes this call depend on a template type; without the
             // word template the compiler would read the angle bracket as a comparison.
             spawner->Object()->template AddComponent<BoxCollider>()->size = {4, 2, 4};
         },
         0,
         {of + "entry 0 (\"Default\") has spawned nothing in 11 tries and keeps trying, since a ray down from the "
               "top of its collider found no ground of its layerMask 11 times"}},
    };
    for (const auto& [name, change, spawns, told] : cases) {
        using Change = std::function<void(Ref<CombatantSpawner>)>;
        Scenes::Define(
            "Field", [](const Change& made) { made(Wolves()); }, change);
        // Going to "Town" first takes the wolves of the previous case out of play before "Field"
        // is built with the new change.
        Scenes::LoadNow("Town");
        Step();
        // Each case meets the field anew: nothing remembered, no battle fought.
        Qarn::Game()->Scene()->ClearScene("Field", true, true, true, true, true);
        // Whatever was logged up to here is thrown away, and tracing is on only for the load and
        // the three steps, so the comparison meets the lines of this case alone.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        Scenes::LoadNow("Field");
        Step(3);
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(), told) << name;
        EXPECT_EQ(InPlay(/*alive=*/true).Count(), spawns) << name;
        // One case lowers the range to 1. Left that way, the later draw of 0.9 would fall below an
        // appearing chance of 50 and the expected miss would not happen.
        Qarn::GameSettings()->maxRandomRange = 100;
    }
    Scenes::LoadNow("Town");
}

}  // namespace
}  // namespace QarnFramework
