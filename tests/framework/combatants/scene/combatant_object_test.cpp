/*
 * Exercises the link between a combatant and its model: spawning, saving and restoring a place,
 * conditional models, battle spots, measured speed and removal from the combatant handler. Each
 * test calls StartWithModel before it takes a combatant from Member and acts on it through
 * Object(). Step then lets frames pass, because registration with the handler and the loss of a
 * destroyed model are read only after a frame. The handler's lists, the player's group and the
 * flow of time are shared game state reached through Qarn. The last two tests compare running
 * times at growing sizes.
 */
#include "framework/combatants/scene/combatant_object.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn_core.h"
#include "framework/core/save_data.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/growth.h"

namespace QarnFramework::CombatantObjectTests {

/// A game's own component that keeps a counter in the combatant's save.
class CounterComponent : public Component, public virtual IComponentSaveData {
    QARN_DECLARE(CounterComponent);

public:
    int count = 0;

    // The saved data lies under this word inside componentData, where a test below looks it up.
    std::string GetSaveKey() override { return "counter"; }
    Ref<DataObject> SaveGame() override {
        auto data = Make<DataObject>();
        data->Set("count", count);
        return data;
    }
    // Reads the key that SaveGame writes, so the two have to change together.
    void LoadGame(Ref<DataObject> data) override { data->Get("count", count); }
};

QARN_CLASS(CounterComponent, Component) {
    QARN_STORED(count);
}

namespace {

using CombatantObjectTest = CombatantSceneTest;

// Looks in the handler's list, so it tells whether a combatant is in play, not whether it has a
// model.
bool Registered(Ref<Combatant> combatant) {
    return Qarn::Game()->Combatants()->GetAll().Contains(combatant);
}

TEST_F(CombatantObjectTest, ThePlayerStandsAtTheSceneSpawnPointAndComesBackWhereItWasSaved) {
    StartWithModel();
    // The offset lifts the model by half a unit, so a spawn point at (4, 0, -2) puts it at (4,
    // 0.5, -2).
    Kind()->model->spawnOffset = {0, 0.5f, 0};
    auto point = NewObject("Gate", {4, 0, -2})->AddComponent<SpawnPoint>();
    point->sceneID = 2;
    point->onGround = false;
    point->GetTransform()->SetEulerAngles({0, 90, 0});
    const auto players = Qarn::Game()->PlayerHandler();
    const auto hero = Member(players->ActiveGroup());
    Step();

    // The 2 matches the point's sceneID, so both the position and the turn of 90 degrees come from
    // the gate.
    players->SpawnPlayer(2);
    ASSERT_TRUE(hero->WorldObject());
    EXPECT_EQ(PositionOf(hero), Vector3(4, 0.5f, -2));
    EXPECT_NEAR(hero->WorldObject()->GetTransform()->EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(Qarn::Control()->ControlledPlayer(), hero->WorldObject());
    EXPECT_TRUE(hero->Object()->Component());
    Step();
    EXPECT_TRUE(Registered(hero)) << "the model's component registers its combatant";

    hero->WorldObject()->GetTransform()->SetPosition({10, 0.5f, 3});
    // Saved while the model stands at (10, 0.5, 3), a place that already contains the offset of
    // 0.5. Adding the offset again on loading would give a height of 1.
    const auto saved = hero->SaveGame();
    hero->Object()->DestroyModel();
    Step();
    EXPECT_FALSE(Registered(hero)) << "losing the model takes the combatant out of play";

    const auto loaded = Make<Combatant>(saved, /*loadPosition=*/true, players->ActiveGroup());
    ASSERT_TRUE(loaded->WorldObject());
    EXPECT_EQ(PositionOf(loaded), Vector3(10, 0.5f, 3)) << "the offset is not added a second time";
    // Repeating the respawn makes an error that adds up visible: an offset added each time would
    // end at 0.5 + 3 * 0.5 = 2.
    for (int respawn = 0; respawn < 3; ++respawn) {
        loaded->Object()->SpawnAtLastPosition();
    }
    EXPECT_EQ(PositionOf(loaded), Vector3(10, 0.5f, 3)) << "a respawn in place stays in place";
}

TEST_F(CombatantObjectTest, TheModelsComponentDataAndARememberedPositionOutlastTheModel) {
    StartWithModel();
    // The counter goes onto the body before the spawn, so that the models made from it carry one
    // too.
    body->AddComponent<CounterComponent>();
    const auto stranger = Member(Make<Group>(1));
    stranger->Object()->Spawn({1, 0, 2}, false, 0, false, Vector3(1, 1, 1));
    // Set on the spawned model and not on the body, whose count stays 0. A 7 seen later can
    // therefore come only from data kept when this model went.
    stranger->WorldObject()->GetComponent<CounterComponent>()->count = 7;
    Step();
    stranger->Object()->DestroyModel();
    Step();

    struct Case {
        bool remember;
        bool hasPosition;
    };
    // The position is stored only while remembering is on, the component data in both cases.
    // StoreData runs twice on the same combatant, so the first call must not use up what was kept
    // from the model.
    for (auto [remember, hasPosition] : {Case{false, false}, Case{true, true}}) {
        stranger->Object()->SetRememberPosition(remember);
        auto data = Make<DataObject>();
        stranger->Object()->StoreData(data);
        EXPECT_EQ(data->ContainsArray<float>("pos"), hasPosition) << remember;
        Ref<DataObject> components;
        ASSERT_TRUE(data->Get("componentData", components)) << "kept from the destroyed model";
        Ref<DataObject> counter;
        ASSERT_TRUE(components->Get("counter", counter));
        EXPECT_EQ(counter->GetOr("count", 0), 7);
    }
    // There is no model at this point, so the place (1, 0, 2) has to come from what the combatant
    // kept when the old one was destroyed.
    stranger->Object()->SpawnAtLastPosition();
    EXPECT_EQ(PositionOf(stranger), Vector3(1, 0, 2));
    EXPECT_EQ(stranger->WorldObject()->GetComponent<CounterComponent>()->count, 7) << "the new model takes the data";
}

TEST_F(CombatantObjectTest, SpawningAtTheLastPositionBeforeAnythingWasStoredKeepsTheModelsScale) {
    StartWithModel();
    const auto stranger = Member(Make<Group>(1));
    // No Spawn has run, so there is neither a place nor a scale to return to. A scale of zero
    // taken for a stored one would shrink the model to nothing; expected are the model's own scale
    // and the origin.
    stranger->Object()->SpawnAtLastPosition();
    ASSERT_TRUE(stranger->WorldObject());
    EXPECT_EQ(stranger->WorldObject()->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(PositionOf(stranger), Vector3());
}

TEST_F(CombatantObjectTest, AConditionalModelTakesOverWhileItsConditionHoldsAndTheDefaultReturns) {
    StartWithModel();
    const auto disguise = WorldObject::CreateModel("Disguise");
    auto conditional = Make<CombatantConditionalModel>();
    conditional->model->model->Set(disguise);
    // Without requirements and variable checks the disguise applies whenever conditional models are not blocked.
    Kind()->conditionalModel = {conditional};
    const auto stranger = Member(Make<Group>(1));
    // Blocked before the spawn, so the default model comes first although the condition already
    // holds.
    stranger->Object()->SetBlockConditionalModels(true);
    stranger->Object()->Spawn({1, 0, 1}, /*setRotation=*/true, 30, /*setScale=*/false, Vector3(1, 1, 1));
    EXPECT_EQ(stranger->WorldObject()->Name(), "Body");

    // Lifting the block swaps the model within the call, with no Step in between. The new model
    // has to take over the position and the turn of 30 degrees from the old one.
    stranger->Object()->SetBlockConditionalModels(false);
    EXPECT_EQ(stranger->WorldObject()->Name(), "Disguise");
    EXPECT_EQ(PositionOf(stranger), Vector3(1, 0, 1));
    EXPECT_NEAR(stranger->WorldObject()->GetTransform()->EulerAngles().y, 30, 0.01f);

    stranger->Object()->SetBlockConditionalModels(true);
    EXPECT_EQ(stranger->WorldObject()->Name(), "Body");
}

TEST_F(CombatantObjectTest, AnEffectPutsOnAConditionalModelAndItsEndTakesItOff) {
    auto effects = Make<StatusEffectsSettings>();
    // The list has one entry, so the effect has the index 0, which the requirement and the calls
    // to Add and Remove use as its ID.
    effects->data = {Make<StatusEffectSetting>("Curse")};
    SetData(SettingsKind::StatusEffectsSettings, effects);
    StartWithModel();
    auto cursed = Make<Requirements::StatusEffectRequirementType>();
    cursed->statusEffectID = 0;
    cursed->applied = true;
    auto requirement = Make<StatusRequirement>();
    requirement->status = Make<Requirements::StatusRequirementSelection>();
    requirement->status->settings = cursed;
    auto conditional = Make<CombatantConditionalModel>();
    conditional->model->model->Set(WorldObject::CreateModel("Toad"));
    conditional->req = {requirement};
    Kind()->conditionalModel = {conditional};
    const auto prince = Member(Make<Group>(1));
    prince->Object()->Spawn({2, 0, 2}, false, 0, false, Vector3(1, 1, 1));
    ASSERT_EQ(prince->WorldObject()->Name(), "Body");

    // Nothing here asks for another model. The change of effects has to bring the swap about by
    // itself, and it is read after one frame, both when the effect comes and when it goes.
    prince->Status()->Effects()->Add(0, prince, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
    Step();
    EXPECT_EQ(prince->WorldObject()->Name(), "Toad");
    EXPECT_EQ(PositionOf(prince), Vector3(2, 0, 2));
    prince->Status()->Effects()->Remove(0, /*force=*/true, /*single=*/false, {});
    Step();
    EXPECT_EQ(prince->WorldObject()->Name(), "Body");
}

TEST_F(CombatantObjectTest, TheBattleSpotIsTheModelWhileNoOtherIsSetOrAfterItWasDestroyed) {
    StartWithModel();
    const auto stranger = Member(Make<Group>(1));
    // With neither a spot nor a model there is nothing to return.
    EXPECT_FALSE(stranger->Object()->BattleSpot());
    stranger->Object()->Spawn({1, 0, 1}, false, 0, false, Vector3(1, 1, 1));
    EXPECT_EQ(stranger->Object()->BattleSpot(), stranger->WorldObject());
    const auto spot = NewObject("Spot", {9, 0, 9});
    stranger->Object()->SetBattleSpot(spot);
    EXPECT_EQ(stranger->Object()->BattleSpot(), spot);
    // The test does not reset the spot with SetBattleSpot, so BattleSpot has to notice that the
    // object is gone and fall back to the model.
    Engine::Destroy(spot);
    Step();
    EXPECT_EQ(stranger->Object()->BattleSpot(), stranger->WorldObject());
}

TEST_F(CombatantObjectTest, AFrameThatTookNoTimeMeasuresNoSpeed) {
    StartWithModel();
    const auto stranger = Member(Make<Group>(1));
    stranger->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
    Step();
    const auto component = stranger->Object()->Component();
    // The engine stands still: its frames take no time.
    Qarn::Game()->FreezeTime(true);
    Step();
    // The model moves 5 units while the frame lasts no time. Distance divided by time has no
    // usable result here, so both speeds must be exactly 0.
    stranger->WorldObject()->GetTransform()->SetPosition({3, 0, 4});
    Step();
    EXPECT_EQ(component->HorizontalSpeed(), 0);
    EXPECT_EQ(component->VerticalSpeed(), 0);
    Qarn::Game()->FreezeTime(false);
    // One frame of normal time passes before the next move, so that the measured way starts at (3,
    // 0, 4).
    Step();
    // From (3, 0, 4) to (6, 1, 8) the model goes 3 and 4 along the ground, which makes 5, and 1
    // upwards. Divided by the length of the frame, these are the speeds expected below.
    stranger->WorldObject()->GetTransform()->SetPosition({6, 1, 8});
    Step();
    EXPECT_NEAR(component->HorizontalSpeed(), 5 / Engine::Time::Delta(), 0.01f);
    EXPECT_NEAR(component->VerticalSpeed(), 1 / Engine::Time::Delta(), 0.01f);
}

TEST_F(CombatantObjectTest, DroppedCombatantsAndTheirModelsAreCollected) {
    StartWithModel();
    // Counted after StartWithModel, so that whatever the fixture keeps does not enter the
    // difference.
    const int before = LiveCount<Combatant>();
    const int groupsBefore = LiveCount<Group>();
    for (int i = 0; i < 5; ++i) {
        // The test holds neither group nor combatant beyond its round of the loop. All five must
        // still live afterwards, because their models are in the scene.
        const auto group = Make<Group>(1);
        Member(group)->Object()->Spawn({float(i), 0, 0}, false, 0, false, Vector3(1, 1, 1));
    }
    Step(2);
    EXPECT_EQ(LiveCount<Combatant>(), before + 5);
    for (auto combatant : Qarn::Game()->Combatants()->GetAll()) {
        combatant->Object()->DestroyModel();
    }
    Step(2);
    // Both counts must return to where they began. A reference left in a list, or in a cycle of
    // combatant, group and model, would keep them higher.
    EXPECT_EQ(LiveCount<Combatant>(), before);
    EXPECT_EQ(LiveCount<Group>(), groupsBefore);
}

// Those that a closing scene takes along leave in its order and are heard as they would be one by one, whatever reads
// the lists or wakes a combatant while they go; those locked stay.
TEST_F(CombatantObjectTest, TheCombatantsOfObjectsGoingTogetherLeaveAsTheyWouldOneByOne) {
    Scenes::Define("Field");
    Scenes::Define("Town");
    StartWithModel();
    auto handler = Qarn::Game()->Combatants();
    // Chooses between the two ways of leaving; play sets it before each run, and the listener
    // below reads it.
    bool oneByOne = false;
    List<Ref<Combatant>> spawned;
    List<std::string> heard;
    // Listening after the game, this gives up the gathering as soon as it starts.
    Qarn::Core()->ObjectsLeaving() += Bind(handler, [&](bool starting) {
        if (starting && oneByOne) {
            handler->GatherRemovals(false);
        }
    });
    // Notes more than who left: whether the handler still finds the combatant and its group, how
    // long its list is and whether number 4 is awake. Equal logs mean that a listener sees the
    // same state in both ways of leaving.
    handler->Removed() += Bind(handler, [&](Ref<Combatant> gone) {
        const int count = heard.Count();
        std::string line = std::to_string(spawned.IndexOf(gone)) + (handler->Get(gone->GUID()) ? " kept" : " gone") +
                           (handler->GetGroup(gone->Group()->GUID()) ? " with its group" : "");
        // With ten departures this reads the list at counts 1, 5 and 9, so some removals follow a
        // read of the list and others do not.
        if (count % 4 == 1) {
            line += " of " + std::to_string(handler->GetAll().Count());
        }
        // At counts 0 and 5 the locked number 4, which stays in the handler, is woken in the
        // middle of the removals.
        if (count % 5 == 0) {
            line += spawned[4]->IsTicked() ? " beside one awake" : " beside one asleep";
            handler->Wake(spawned[4]);
            line += spawned[4]->IsTicked() ? ", woken" : ", left asleep";
        }
        heard.Add(line);
    });
    const auto play = [&](bool together, bool withTheScene) {
        oneByOne = !together;
        // Also takes out the two locked combatants that an earlier run left behind.
        handler->Clear(/*clearLocked=*/true);
        Scenes::LoadNow("Field");
        // Emptied only after Clear and LoadNow, since departures that these cause still reach the
        // listener, which reads spawned[4].
        spawned.Clear();
        heard.Clear();
        const auto shared = Make<Group>(1);
        for (int i = 0; i < 12; ++i) {
            // Numbers 0, 3, 6 and 9 share a group and the other eight have one each, so the log
            // covers groups that lose their only member and one that lives on.
            spawned.Add(Member(i % 3 == 0 ? shared : Make<Group>(1)));
            spawned.Last()->Object()->Spawn({float(i), 0, 0}, false, 0, false, Vector3(1, 1, 1));
        }
        // One locked combatant is alone in its group, the other belongs to the shared one.
        handler->Lock(spawned[4]);
        handler->Lock(spawned[9]);
        Step(2);
        if (withTheScene) {
            Scenes::LoadNow("Town");
        } else {
            // Their models are all due to go in the same frame.
            for (const auto& combatant : spawned) {
                combatant->Object()->DestroyModel();
            }
            Step();
        }
        // Those that stay are added in the order of the handler's list, so the comparison covers
        // that order as well.
        for (auto combatant : handler->GetAll()) {
            heard.Add("after " + std::to_string(spawned.IndexOf(combatant)));
        }
        return heard;
    };
    for (const bool withTheScene : {true, false}) {
        const auto gathered = play(true, withTheScene);
        EXPECT_EQ(gathered, play(false, withTheScene)) << (withTheScene ? "with the scene" : "their models destroyed");
        // The exact count also keeps two empty logs from passing as equal.
        EXPECT_EQ(gathered.Count(), 10 + 2) << "ten heard leaving, two kept";
    }
}

TEST_F(CombatantObjectTest, ASceneOfManyCombatantsClosesInTimeInProportionToThem) {
    Scenes::Define("Field");
    Scenes::Define("Town");
    StartWithModel();
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            Scenes::LoadNow("Field");
            for (int i = 0; i < size; ++i) {
                // The division is one of whole numbers, so the combatants stand in rows of 100:
                // number 250 is at (50, 0, 2).
                Member(Make<Group>(1))
                    ->Object()
                    ->Spawn({float(i % 100), 0, float(i / 100)}, false, 0, false, Vector3(1, 1, 1));
            }
            Step();
        },
        [&] { Scenes::LoadNow("Town"); });
    // Work in proportion to the size grows about 8 times, quadratic work about 64 times. The limit
    // of 24 leaves room for uneven timing and still tells the two apart.
    EXPECT_LT(growth, 24) << "8 times the combatants";
    // A close that is quick only because it leaves combatants registered fails here.
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetAll().IsEmpty());
}

TEST_F(CombatantObjectTest, ManyCombatantModelsDestroyedInOneFrameLeaveInTimeInProportionToThem) {
    Scenes::Define("Field");
    StartWithModel();
    List<Ref<Combatant>> spawned;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            Scenes::LoadNow("Field");
            // Lets go of the combatants of an earlier call, so that DestroyModel below meets only
            // new ones.
            spawned.Clear();
            for (int i = 0; i < size; ++i) {
                spawned.Add(Member(Make<Group>(1)));
                spawned.Last()->Object()->Spawn({float(i % 100), 0, float(i / 100)}, false, 0, false, Vector3(1, 1, 1));
            }
            Step();
            // Asking for the destruction is part of the preparation. The combatants leave in the
            // Step that is passed separately below.
            for (const auto& combatant : spawned) {
                combatant->Object()->DestroyModel();
            }
        },
        [&] { Step(); });
    EXPECT_LT(growth, 24) << "8 times the combatants";
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetAll().IsEmpty());
}

}  // namespace
}  // namespace QarnFramework::CombatantObjectTests
