/*
 * Checks who counts as present: the combatants inside a trigger, those that a despawner leaves in
 * the scene, and the points that a zone holds. SpawnedAt puts a combatant with its model at a
 * chosen place, and for the timed despawner it matters whether that happens before or after the
 * despawner appears. Despawners act as frames pass, so their results are read after stepping,
 * while the trigger test fills its list by hand and asks it directly.
 */
#include "engine/physics/collider.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_despawner.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/combatants/scene/spawn_zones.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {
namespace {

class CombatantPresenceTest : public CombatantSceneTest {
protected:
    // Returns the combatant with its model already in the scene. Both flags are false, so the
    // rotation of 0 and the scale passed along are not asked for.
    Ref<Combatant> SpawnedAt(Ref<Group> group, Vector3 position) {
        auto combatant = Member(group);
        combatant->Object()->Spawn(position, false, 0, false, Vector3(1, 1, 1));
        return combatant;
    }
};

TEST_F(CombatantPresenceTest, ATriggerKnowsWhoIsInsideForHowLongButNeverItsOwner) {
    StartWithModel();
    // Added to the body before the spawns, so that watcher and visitor each get a trigger of their
    // own with both tags.
    body->AddComponent<CombatantTriggerComponent>()->tags = {"sight", "near"};
    const auto watcher = SpawnedAt(Make<Group>(1), {});
    const auto visitor = SpawnedAt(Make<Group>(2), {1, 0, 0});
    const auto trigger = watcher->Object()->Triggers()[0];
    EXPECT_EQ(trigger->Owner(), watcher);

    // The owner is refused and the visitor's second entry is ignored, so three calls leave one
    // combatant in the list.
    trigger->AddCombatant(watcher);
    trigger->AddCombatant(visitor);
    trigger->AddCombatant(visitor);
    EXPECT_EQ(trigger->InTrigger(), List<Ref<Combatant>>({visitor}));
    Qarn::Game()->SetRunning(true);
    StepSeconds(0.5f);
    // The limit lies a little below the half second stepped, as the frames need not add up to it
    // exactly. Someone who is not inside gives -1, which cannot be mistaken for a time of 0.
    EXPECT_GT(trigger->GetTime(visitor), 0.4f);
    EXPECT_EQ(trigger->GetTime(watcher), -1);

    struct Case {
        List<std::string> tags;
        Needed needed;
        bool inside;
    };
    // The trigger carries sight and near. An empty list of tags passes; sight and far pass when
    // one match is enough, but fail when all are needed, because far is missing.
    for (const auto& [tags, needed, inside] :
         {Case{{}, Needed::All, true}, Case{{"sight", "far"}, Needed::One, true},
          Case{{"sight", "far"}, Needed::All, false}, Case{{"far"}, Needed::One, false}}) {
        auto check = Make<CombatantTriggerCheck>();
        check->tags = tags;
        check->needed = needed;
        EXPECT_EQ(check->Check(watcher, visitor), inside) << tags.Count();
        // GetCombatants has to agree with Check: it finds the visitor in just those cases in which
        // Check accepts it.
        List<Ref<Combatant>> found;
        check->GetCombatants(watcher, found);
        EXPECT_EQ(found.Count(), inside ? 1 : 0);
    }
    auto timed = Make<CombatantTriggerCheck>();
    timed->checkTime = true;
    timed->check->type = ValueCheckType::IsGreater;
    timed->check->value = Make<FloatValue>(1.0f);
    EXPECT_FALSE(timed->Check(watcher, visitor)) << "inside for half a second only";
    EXPECT_FALSE(timed->Check(visitor, watcher)) << "the visitor's own trigger does not hold the watcher";
}

TEST_F(CombatantPresenceTest, ADespawnerHidesFarCombatantsAndShowsThemWhenTheLeaderComesBack) {
    StartWithModel();
    const auto hero = SpawnedAt(Qarn::Game()->PlayerHandler()->ActiveGroup(), {});
    auto despawner = NewObject("Despawner")->AddComponent<CombatantDespawner>();
    despawner->settings->checkDistance = true;
    despawner->settings->respawn = true;
    // The range of 10 lies between the two distances from the hero, 30 and 3. Once the hero stands
    // at 28 they are 2 and 25, which turns the result around.
    despawner->settings->range = Make<Range>(10.0f);
    Step();
    const auto far = SpawnedAt(Make<Group>(1), {30, 0, 0});
    const auto near = SpawnedAt(Make<Group>(1), {3, 0, 0});
    Step(2);
    // The model is switched off and not destroyed, so WorldObject() can still be read and the same
    // model can be shown again.
    EXPECT_FALSE(far->WorldObject()->IsActiveSelf());
    EXPECT_TRUE(near->WorldObject()->IsActiveSelf());
    EXPECT_FALSE(Qarn::Game()->Combatants()->GetAll().Contains(far)) << "hidden, it is out of play";

    hero->WorldObject()->GetTransform()->SetPosition({28, 0, 0});
    Step(2);
    EXPECT_TRUE(far->WorldObject()->IsActiveSelf());
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetAll().Contains(far));
    EXPECT_FALSE(near->WorldObject()->IsActiveSelf()) << "now the other one is far";
    EXPECT_TRUE(hero->WorldObject()->IsActiveSelf()) << "the player's own are never watched";
}

TEST_F(CombatantPresenceTest, ADespawnerWithATimeRemovesWhatCameAfterItOnceTheTimeIsOver) {
    StartWithModel();
    const auto early = SpawnedAt(Make<Group>(1), {1, 0, 0});
    // This frame lets the first combatant register before the despawner exists, which is what
    // spares it later.
    Step();
    auto despawner = NewObject("Despawner")->AddComponent<CombatantDespawner>();
    despawner->settings->afterTime = true;
    despawner->settings->time = Make<FloatValue>(0.5f);
    Step();
    const auto late = SpawnedAt(Make<Group>(1), {2, 0, 0});
    // The framework's own time scale does not slow the despawner.
    Qarn::Game()->SetTimeScale(0.1f);
    // After 0.3 seconds the limit of 0.5 is not reached, after 0.3 + 0.4 = 0.7 it is. With the
    // time scale of 0.1 applied only 0.07 seconds would count, and the model would still be there.
    StepSeconds(0.3f);
    EXPECT_TRUE(late->WorldObject());
    StepSeconds(0.4f);
    EXPECT_FALSE(late->WorldObject());
    EXPECT_TRUE(early->WorldObject()) << "registered before the despawner";

    auto idle = NewObject("Idle")->AddComponent<CombatantDespawner>();
    Step();
    EXPECT_FALSE(idle->IsEnabled()) << "nothing to check: it switches itself off";
}

TEST_F(CombatantPresenceTest, AZoneHoldsAPointByItsHorizontalPlaceIfItIsTallEnoughForItsRay) {
    StartWithModel();
    struct Case {
        float height;
        Vector3 point;
        bool within;
    };
    // The collider is 4 wide and reaches 2 to each side, so x = 1 lies within and x = 3 does not.
    // A point 50 up still counts, while a collider only 0.5 tall does not even hold its own
    // centre.
    for (auto [height, point, within] : {Case{3, {1, 0, 1}, true}, Case{3, {1, 50, -1}, true},
                                         Case{3, {3, 0, 0}, false}, Case{0.5f, {0, 0, 0}, false}}) {
        auto zone = NewObject("Zone")->AddComponent<LevelZone>();
        zone->Object()->AddComponent<BoxCollider>()->size = {4, height, 4};
        Step();
        EXPECT_TRUE(zone->HasCollider());
        EXPECT_EQ(zone->IsWithin(point), within) << height << " " << point.x << " " << point.y;
        // The zones of all cases stand in the same place, so each is switched off before the next
        // one is tried.
        zone->Object()->SetActive(false);
    }
    auto zone = NewObject("Zone", {10, 0, 0})->AddComponent<BlockCombatantSpawn>();
    zone->Object()->AddComponent<BoxCollider>()->size = {2, 2, 2};
    Vector3 point(20, 0, 0);
    // The point is changed in place. The zone is centred on x = 10 and 2 wide, so 20 is drawn in
    // to 11.
    zone->ClosestPoint(point);
    EXPECT_NEAR(point.x, 11, 0.01f) << "on the surface that faces the point";
}

}  // namespace
}  // namespace QarnFramework
