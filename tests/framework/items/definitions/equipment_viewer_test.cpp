/*
 * Puts a viewer on a hero's hand and checks two visible results while a sword is worn, levelled,
 * unequipped, hidden or blocked: the model spawned as a child of the hand, and the shared material
 * on the hand's renderer. The constructor prepares the sword's data, StartWithSword registers it,
 * starts the project and builds hero, hand and viewer, and Wear equips it. Most tests hand the
 * hero to the viewer before wearing anything, so that the model appears through the equip itself.
 * A change that needs a frame to take effect is followed by Step before the result is read.
 */
#include "framework/items/definitions/equipment_viewer.h"

#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

/// A sword for one hand that shows a blade model and a steel material; while the game variable "rusty" is set, a
/// rusty blade instead. The viewer sits on the hero's hand, which has a renderer of its own.
class EquipmentViewerTest : public AbilitiesTest {
protected:
    Ref<Weapon> sword = Make<Weapon>();
    Ref<WorldObject> blade = WorldObject::CreateModel("Blade");
    Ref<WorldObject> rustyBlade = WorldObject::CreateModel("Rusty blade");
    Ref<Material> skin = Make<Material>();
    Ref<Material> steel = Make<Material>();
    Ref<Combatant> hero;
    Ref<WorldObject> hand;
    Ref<ShapeRenderer> handRenderer;
    Ref<EquipmentViewer> viewer;

    // Touches nothing but the sword's own data, since no project is running yet; StartWithSword
    // registers the finished sword later.
    EquipmentViewerTest() {
        auto onHand = Make<EquipableOn>();
        onHand->equipPart = {true};
        onHand->blockPart = {false};
        onHand->blockViewer = {false};
        sword->partSet = {onHand};
        // Two entries, so that a worn piece can be raised from level 1 to level 2.
        sword->level = {Make<EquipmentLevel>(), Make<EquipmentLevel>()};
        auto models = sword->modelSettings;
        models->model->viewerModel->Set(blade);
        models->model->viewerMaterial->Set(steel);
        auto rusty = Make<EquipmentConditionalModel>();
        auto check = Make<CheckGameVariable>();
        check->key = Make<StringValue>("rusty");
        check->variable->type = GameVariableType::Bool;
        check->variable->isValid = true;
        rusty->condition->gameVariable = {check};
        rusty->model->viewerModel->Set(rustyBlade);
        models->conditionalModel = {rusty};
    }

    // The order matters: both settings have to be in place before StartProject, and the class can
    // be fetched only after it.
    void StartWithSword() {
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>()};
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        StartProject();
        auto available = Qarn::Classes()->Get(0)->equipment;
        // One entry each opens equipment part 0 and weapon 0, the pair that Wear uses. The hero's
        // available parts are then checked again, so that the equip finds part 0 open.
        available->equipPart = {true};
        available->weapon = {true};
        hero = Hero();
        hero->Equipment()->CheckAvailableParts(/*reset=*/false);
        hand = Make<WorldObject>("Hand");
        handRenderer = hand->AddComponent<ShapeRenderer>();
        // The skin goes on before the viewer is added, which makes it the base material that the
        // tests expect back.
        handRenderer->SetMaterial(skin);
        viewer = hand->AddComponent<EquipmentViewer>();
    }

    // Returns what part 0 holds after the equip, not the shortcut passed in. A failed equip is
    // reported without stopping, so the return still reads part 0.
    Ref<EquipShortcut> Wear(int level = 1) {
        EXPECT_TRUE(hero->Equipment()->Equip(0, Make<EquipShortcut>(EquipSet::Weapon, 0, level, 1), {}, {},
                                             /*reset=*/true));
        return hero->Equipment()->Item(0)->Equipment();
    }

    /// The model that the viewer spawned, if any.
    Ref<WorldObject> Shown() {
        // Reads the first child, so it relies on the hand having no children besides the viewer's.
        auto children = hand->GetTransform()->Children();
        return children.IsEmpty() ? Ref<WorldObject>() : children[0]->Object();
    }
};

TEST_F(EquipmentViewerTest, AWornPieceIsShownOnThePartAndTakenOffWithIt) {
    StartWithSword();
    viewer->SetCombatant(hero);
    EXPECT_FALSE(Shown()) << "nothing is worn yet";

    auto piece = Wear();
    auto shown = Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "Blade");
    EXPECT_EQ(piece->ViewerModelInstance(), shown);
    EXPECT_EQ(handRenderer->SharedMaterial(), steel);

    viewer->CheckEquipment();
    EXPECT_EQ(Shown(), shown) << "the same piece at the same level is not spawned again";
    piece->SetLevel(2);
    viewer->CheckEquipment();
    // Shown reads the first child, so the step gives the outgoing model time to leave the hand
    // before the new one is looked up.
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_NE(Shown(), shown) << "a level-up spawns the model again";

    hero->Equipment()->Unequip(0, {}, /*reset=*/true, /*force=*/true);
    Step();
    EXPECT_FALSE(Shown());
    // The piece keeps its own link to the model, which has to be empty as well once the sword is
    // off.
    EXPECT_FALSE(piece->ViewerModelInstance());
    EXPECT_EQ(handRenderer->SharedMaterial(), skin);
}

TEST_F(EquipmentViewerTest, AVariableThatChoosesAnotherModelSpawnsItForTheSamePiece) {
    StartWithSword();
    viewer->SetCombatant(hero);
    Wear();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Name(), "Blade");
    Qarn::Game()->Variables()->Set("rusty", true);
    // Setting the variable and one step are enough; unlike a level change above, CheckEquipment is
    // not called here.
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Name(), "Rusty blade");
    EXPECT_EQ(handRenderer->SharedMaterial(), skin) << "the rusty model has no material of its own";
}

TEST_F(EquipmentViewerTest, HidingByGameStateOrABlockedViewerPutsTheBaseMaterialBack) {
    StartWithSword();
    viewer->gameState->inPause = Consider::Yes;
    viewer->SetCombatant(hero);
    Wear();
    Step();
    // Hiding deactivates the model but leaves it on the hand, so Shown still finds it while the
    // renderer is back on the skin.
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Shown()->IsActiveSelf()) << "shown only while the game is paused";
    EXPECT_EQ(handRenderer->SharedMaterial(), skin);

    Qarn::Game()->PauseGame(/*pause=*/true, /*setPauseTime=*/false, /*setFreezePause=*/false);
    Step();
    EXPECT_TRUE(Shown()->IsActiveSelf());
    EXPECT_EQ(handRenderer->SharedMaterial(), steel);

    // The game is still paused, so the state requirement holds and the block alone takes effect.
    // Unlike hiding, it removes the model altogether.
    hero->Equipment()->AddBlockedViewer(0);
    viewer->CheckEquipment();
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(handRenderer->SharedMaterial(), skin);
}

TEST_F(EquipmentViewerTest, AnOlderModelReadsItsDirectAssetsIntoItsSources) {
    StartWithSword();
    auto data = Make<DataObject>();
    // The older layout is flat: "viewerModel" and "viewerMaterial" go to the viewer's sources,
    // while "model" and "spawnOffset" move into the nested itemModel.
    data->Set("viewerModel", blade);
    data->Set("model", rustyBlade);
    data->Set("spawnOffset", Vector3{0, 1, 0});
    data->Set("viewerMaterial", steel);
    auto model = Make<EquipmentModel>();
    model->SetData(data);
    EXPECT_EQ(AssetOf(model->viewerModel), blade);
    EXPECT_EQ(AssetOf(model->itemModel->model), rustyBlade);
    EXPECT_EQ(model->itemModel->spawnOffset, (Vector3{0, 1, 0}));
    EXPECT_EQ(model->GetViewerMaterial(/*inModelView=*/true), steel) << "a model view falls back on the viewer's";
}

TEST_F(EquipmentViewerTest, AViewerOnAnObjectWithoutCombatantRemovesItself) {
    StartWithSword();
    // SetCombatant is not called and the hand carries no combatant, so the viewer is gone after
    // two steps. The fixture still holds the reference, which then reads as false.
    Step(2);
    EXPECT_FALSE(viewer);
}

}  // namespace
}  // namespace QarnFramework
