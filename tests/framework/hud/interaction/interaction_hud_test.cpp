/*
 * Follows an interaction HUD from an object coming into the player's reach to the box that shows
 * its name. StartWith registers the scene objects and the HUD, then builds a running game with a
 * leader, a player that carries a trigger sphere, and a camera. Tests place objects with
 * Interaction, call Settle so that the reach notices them, and read the result through Instance
 * and Shown. The first test differs: it needs no running game and only checks how stored data of
 * an older form is read into a setting.
 */
#include "framework/hud/interaction/interaction_hud.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/interaction/hud_interaction.h"
#include "framework/hud/interaction/interaction_hud_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/per_language.h"
#include "support/framework_test.h"

namespace QarnFramework::InteractionHUDTests {

/// Counts its starts.
class TalkInteraction : public BaseInteraction {
    QARN_DECLARE(TalkInteraction);

public:
    // Read by the press test to tell whether a click reached the interaction.
    int started = 0;

    InteractionType Type() override { return InteractionType::Custom; }
    void StartEvent(Ref<WorldObject> /*startingObject*/) override { started++; }
};

QARN_CLASS(TalkInteraction, BaseInteraction) {}

namespace {

/// A player at (0, 0, 5) whose controller reaches 4.6 units, in a running game whose only HUD is an interaction HUD.
class InteractionHUDTest : public FrameworkTest {
protected:
    void StartWith(Ref<UI::InteractionHUDSetting> setting) {
        auto types = Make<SceneObjectTypesSettings>();
        // The only type there is. Neither object below names one, yet both are expected to show
        // "Container" for %tn.
        types->data = {Make<SceneObjectType>("Container")};
        auto objects = Make<SceneObjectsSettings>();
        // The position in this list is the objectID that Interaction takes: 0 for the chest, 1 for
        // the door.
        objects->data = {Make<SceneObject>("Chest"), Make<SceneObject>("Door")};
        SetData(SettingsKind::SceneObjectTypesSettings, types);
        SetData(SettingsKind::SceneObjectsSettings, objects);
        auto hud = Make<HUDSetting>("Interaction");
        // Names the kind of HUD and has to agree with the class of the settings assigned next.
        hud->type = HUDType::Interaction;
        hud->settings = setting;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        // Kept if the game already has a handler; Create below needs one.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        player = NewObject("Player", {0, 0, 5});
        auto reach = player->AddComponent<SphereCollider>();
        // With the player at z = 5 the sphere covers z from 0.4 to 9.6, so the objects the tests
        // place at 2 and 3 lie within it.
        reach->radius = 4.6f;
        reach->isTrigger = true;
        player->AddComponent<InteractionController>();
        // Ties the leader to the object that carries the controller, which makes it the player's
        // own combatant in the scene.
        leader->Object()->SetWorldObjectSimple(player);
        // A box at an object is drawn only while the camera sees the object.
        NewObject("Camera", {0, 0, -10})->AddComponent<Camera>()->Object()->SetTag("MainCamera");
        // Takes the warnings logged during the setup out of the log before the test begins.
        TestLog::TakeWarnings();
        Step(3);
    }

    static Ref<UI::InteractionHUDSetting> NewKind(const std::string& text) {
        auto setting = Make<UI::InteractionHUDSetting>();
        auto element = Make<HUDInteraction>();
        element->text = PerLanguage(text);
        setting->element = {element};
        return setting;
    }

    /// An interaction on an object that the project knows as scene object `objectID`.
    static Ref<TalkInteraction> Interaction(Vector3 position, int objectID) {
        auto object = NewObject("Interaction", position);
        // The collider is what the player's trigger sphere can meet; without one the object would
        // not come into reach.
        object->AddComponent<BoxCollider>()->isTrigger = true;
        auto content = object->AddComponent<SceneObjectComponent>();
        content->sceneObjectID = objectID;
        content->autoDestroy = false;
        auto interaction = object->AddComponent<TalkInteraction>();
        // Makes the interaction wait for the player to interact instead of starting in some other
        // way.
        interaction->startType = EventStartType::Interact;
        return interaction;
    }

    /// Moves the player a little, so that its reach notices what is around it.
    void Settle() {
        // These frames let objects that were just created or destroyed take effect before the
        // move. Call this after each such change and before looking at the HUD.
        Step(3);
        // The shifts add up over several calls, but at 0.01 each they do not change what is in
        // reach.
        player->GetTransform()->SetPosition(player->GetTransform()->Position() + Vector3(0, 0, 0.01f));
        Step(3);
        TestLog::TakeWarnings();
    }

    // Takes the first instance without a check for an empty list, so StartWith has to come first.
    static Ref<InteractionHUDInstance> Instance() { return As<InteractionHUDInstance>(Qarn::GUI()->HUDInstances()[0]); }

    static std::string Shown() {
        std::string shown;
        auto box = Instance()->Box();
        // A HUD without a box and a box without text both give an empty string, so tests check
        // Displaying before they compare texts.
        if (!box) {
            return shown;
        }
        for (auto laid : As<InteractionHUDContent>(box->Content())->LaidOut()) {
            for (auto label : laid->label) {
                if (auto text = As<TextLabel>(label)) {
                    shown += text->text;
                }
            }
        }
        return shown;
    }

    Ref<WorldObject> player;
};

TEST_F(InteractionHUDTest, OlderSwitchesPlaceTheBoxAndOlderElementsReplaceTheList) {
    struct Case {
        // An empty optional means that the key is not written at all, which is not the same as
        // writing false.
        std::optional<bool> useLayout;
        std::optional<bool> atPosition;
        InteractionHUDPlacement placement;
    };
    const List<Case> cases{
        {true, true, InteractionHUDPlacement::GUILayout}, {false, true, InteractionHUDPlacement::Interaction},
        {{}, true, InteractionHUDPlacement::Interaction}, {false, false, InteractionHUDPlacement::Player},
        {{}, {}, InteractionHUDPlacement::Player},
    };
    auto older = Make<HUDInteraction>();
    // An unusual value that marks this element, so it can be recognised after reading.
    older->lineSpacing = 3;
    for (const auto& [useLayout, atPosition, placement] : cases) {
        auto stored = Make<UI::InteractionHUDSetting>();
        stored->placement = InteractionHUDPlacement::Player;
        // Two elements under the current key, so that a count of one below proves the older list
        // took their place and was not appended.
        stored->element = {Make<HUDInteraction>(), Make<HUDInteraction>()};
        auto data = stored->GetData();
        if (useLayout) {
            data->Set("useLayout", *useLayout);
        }
        if (atPosition) {
            data->Set("interactionAtPosition", *atPosition);
        }
        data->Set("interactionElement", List<Ref<DataObject>>{older->GetData()});
        auto read = Make<UI::InteractionHUDSetting>();
        read->SetData(data);
        EXPECT_EQ(read->placement, placement) << useLayout.value_or(false) << " " << atPosition.value_or(false);
        ASSERT_EQ(read->element.Count(), 1);
        EXPECT_EQ(read->element[0]->lineSpacing, 3);
    }
}

TEST_F(InteractionHUDTest, TheBoxFollowsTheInteractionInReachAndClosesWhileControlIsBlocked) {
    auto setting = NewKind("Open %n (%tn)");
    setting->placement = InteractionHUDPlacement::Interaction;
    setting->interactionChildName = "Lid";
    StartWith(setting);
    EXPECT_FALSE(Instance()->Displaying()) << "nothing in reach";

    auto chest = Interaction({0, 0, 2}, 0);
    // Added before Settle, so the child exists by the time the box looks for it by name.
    auto lid = NewChild(chest->Object(), "Lid");
    Settle();
    ASSERT_TRUE(Instance()->Displaying());
    EXPECT_EQ(Instance()->Interaction(), chest);
    EXPECT_EQ(Instance()->Box()->AtObject(), lid) << "placed at the named child";
    EXPECT_EQ(Shown(), "Open Chest (Container)");

    Engine::Destroy(chest->Object());
    // Created before the next Settle and without a "Lid", so the HUD passes from chest to door and
    // has to fall back to the object.
    auto door = Interaction({0, 0, 3}, 1);
    Settle();
    EXPECT_EQ(Instance()->Interaction(), door);
    EXPECT_EQ(Instance()->Box()->AtObject(), door->Object()) << "a child that is not there means the object itself";
    EXPECT_EQ(Shown(), "Open Door (Container)") << "rebuilt for the new interaction";

    Qarn::Control()->SetBlockControl(1, /*notify=*/true);
    Step(2);
    EXPECT_FALSE(Instance()->Displaying()) << "blocked control closes it although the door is in reach";
    // Takes back the one block added above. The door never left the reach, so no Settle is needed
    // for the HUD to return.
    Qarn::Control()->SetBlockControl(-1, /*notify=*/true);
    Step(2);
    EXPECT_TRUE(Instance()->Displaying());
}

TEST_F(InteractionHUDTest, CodesOfAnObjectWithoutContentAreRemoved) {
    StartWith(NewKind("%n (%tn)"));
    auto object = NewObject("Bare", {0, 0, 2});
    object->AddComponent<BoxCollider>()->isTrigger = true;
    // There is no SceneObjectComponent here, so neither a name nor a type can be found.
    object->AddComponent<TalkInteraction>()->startType = EventStartType::Interact;
    Settle();
    ASSERT_TRUE(Instance()->Displaying());
    // Only the codes vanish: "%n (%tn)" keeps its space and its brackets.
    EXPECT_EQ(Shown(), " ()");
}

TEST_F(InteractionHUDTest, AnEmptyHUDStaysHiddenWhileItCountsAsDisplaying) {
    auto setting = NewKind("");
    // Drops the element that NewKind made, since the HUD should have no elements at all and not
    // one with an empty text.
    setting->element = {};
    setting->hideEmptyHUD = true;
    StartWith(setting);
    Interaction({0, 0, 2}, 0);
    Settle();
    EXPECT_TRUE(Instance()->Displaying());
    // Displaying follows the interaction in reach, while Hidden follows the content, so the two
    // can both be true.
    EXPECT_TRUE(Instance()->Box()->Hidden());
}

TEST_F(InteractionHUDTest, APressOnTheBoxMakesThePlayerInteract) {
    auto setting = NewKind("%n");
    setting->interactClick = true;
    StartWith(setting);
    auto chest = Interaction({0, 0, 2}, 0);
    Settle();
    ASSERT_TRUE(Instance()->Displaying());
    auto content = Instance()->Box()->Content();
    // The content learns of a press through the question of what is dragged from that point. It
    // starts the interaction and still answers with nothing.
    EXPECT_FALSE(content->GetDragOnPosition(Vector2(1, 1))) << "nothing is dragged";
    EXPECT_EQ(chest->started, 1);
    // Changed on the setting in use, without a restart: the second press reads the new value, and
    // the count stays at 1.
    setting->interactClick = false;
    content->GetDragOnPosition(Vector2(1, 1));
    EXPECT_EQ(chest->started, 1);
}

}  // namespace
}  // namespace QarnFramework::InteractionHUDTests
