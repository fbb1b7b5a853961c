/*
 * Draws five kinds of HUD at once and proves that each one with a fixed area leaves something on
 * the screen. SetUp gives every HUD a box of its own by matching positions in two lists, then
 * builds a small scene with a player, a lever in reach and a chest that carries the object HUD.
 * The test takes one picture with the HUDs on, switches them all off, takes another and counts the
 * sampled points that differ in each area. Both interfaces run through the same steps.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/hud/console/console_hud.h"
#include "framework/hud/control/control_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/interaction/hud_interaction.h"
#include "framework/hud/interaction/interaction_hud_setting.h"
#include "framework/hud/navigation/navigation_hud_setting.h"
#include "framework/hud/object/object_hud_component.h"
#include "framework/hud/object/object_hud_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/text/per_language.h"
#include "support/picture_test.h"

namespace QarnFramework::HUDKindPictures {

class Lever : public BaseInteraction {
    QARN_DECLARE(Lever);

public:
    InteractionType Type() override { return InteractionType::Custom; }
};

QARN_CLASS(Lever, BaseInteraction) {}

namespace {

/// Interaction, console, compass, touch control and object HUDs, each in a box of its own, drawn for real, off screen,
/// on either interface. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class HUDKindsPictureTest : public PictureTest<>, public testing::WithParamInterface<GUISystemType> {
protected:
    /// The boxes of the HUDs, in the order of the registry.
    const List<Rect> areas{Rect(60, 60, 600, 120), Rect(60, 760, 700, 260), Rect(660, 60, 600, 120),
                           Rect(1420, 700, 440, 320)};

    void SetUp() override {
        // Chosen before Start, so the framework comes up on the interface under test.
        DrawOn(GetParam());
        auto boxes = Make<GUIBoxesSettings>();
        // Boxes 0 to 3 take these areas, and the one added after the loop becomes box 4.
        for (Rect area : areas) {
            auto box = Make<GUIBoxSetting>();
            box->boxBounds = area;
            boxes->data.Add(box);
        }
        // The object's box stands at the chest.
        auto atObject = Make<GUIBoxSetting>();
        atObject->boxBounds = Rect(0, 0, 400, 100);
        boxes->data.Add(atObject);
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        auto objects = Make<SceneObjectsSettings>();
        // Chest is entry 1, which is the sceneObjectID given to the chest below.
        objects->data = {Make<SceneObject>("Lever"), Make<SceneObject>("Chest")};
        SetData(SettingsKind::SceneObjectsSettings, objects);
        auto console = Make<ConsoleSettings>();
        console->useConsole = true;
        SetData(SettingsKind::ConsoleSettings, console);
        auto huds = Make<HUDsSettings>();
        // The order counts in several places: it matches the boxes, the names in the test, and the
        // hudID of 4 that the chest uses for the last entry.
        huds->data = {Interaction(), Console(), Compass(), Controls(), Object()};
        for (int i = 0; i < huds->data.Count(); i++) {
            huds->data[i]->guiBoxID = i;
        }
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        OpenWindow("HUD kinds");
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        NewObject("Camera", {0, 1, -10})->AddComponent<Camera>()->Object()->SetTag("MainCamera");
        auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        auto player = NewObject("Player", {0, 0, 0});
        auto reach = player->AddComponent<SphereCollider>();
        // The lever is about 3.0 units from the player and so within reach; the chest, at about
        // 6.7, is not.
        reach->radius = 4;
        reach->isTrigger = true;
        player->AddComponent<InteractionController>();
        leader->Object()->SetWorldObjectSimple(player);
        // As seen along the z axis this lies about 30 degrees to the right, well inside the
        // compass range of 180.
        auto lever = NewObject("Lever", {1.5f, 0, 2.6f});
        lever->AddComponent<BoxCollider>()->isTrigger = true;
        lever->AddComponent<SceneObjectComponent>()->autoDestroy = false;
        lever->AddComponent<Lever>()->startType = EventStartType::Interact;
        auto chest = NewObject("Chest", {-3, 0, 6});
        auto chestContent = chest->AddComponent<SceneObjectComponent>();
        chestContent->sceneObjectID = 1;
        chestContent->autoDestroy = false;
        // Points the component's first entry at the object HUD, number 4 in the list above. This
        // is what gives the chest its box.
        chest->AddComponent<ObjectHUDComponent>()->settings->hud[0]->hudID = 4;
        Step(3);
        // A small move after the first frames, so that the trigger sphere notices the lever that
        // now stands inside it.
        player->GetTransform()->SetPosition(Vector3(0, 0, 0.01f));
        // Added once the game runs and before the last steps, so both lines are there to be drawn
        // when the test takes its picture.
        Qarn::Game()->Console()->AddLine("The wolf bites.", 0);
        Qarn::Game()->Console()->AddLine("Found 3 herbs.", 0);
        Step(6);
        TestLog::TakeWarnings();
    }

    static Ref<HUDSetting> HUD(HUDType type, Ref<BaseHUDSetting> kind) {
        auto hud = Make<HUDSetting>("HUD");
        // The type and the class of kind have to agree; each of the helpers below passes a
        // matching pair.
        hud->type = type;
        hud->settings = kind;
        return hud;
    }

    static Ref<HUDSetting> Interaction() {
        auto kind = Make<UI::InteractionHUDSetting>();
        auto text = Make<HUDInteraction>();
        // The code is replaced by the name of the scene object, so the box has a text to draw only
        // while an interaction is in reach.
        text->text = PerLanguage("Pull the %n");
        kind->element = {text};
        return HUD(HUDType::Interaction, kind);
    }

    static Ref<HUDSetting> Console() {
        auto kind = Make<UI::ConsoleHUDSetting>();
        kind->gameState = Make<GameRunningState>();
        return HUD(HUDType::Console, kind);
    }

    /// North and the marks between the cardinal points, and the lever to the right.
    static Ref<HUDSetting> Compass() {
        auto kind = Make<UI::NavigationHUDSetting>();
        kind->navFromPlayer = true;
        // Wide enough to hold north straight ahead and the lever at the same time.
        kind->navDisplayRange = 180;
        kind->gameState = Make<GameState>();
        const auto marker = [](HUDNavigationType type, const std::string& text) {
            auto element = Make<HUDNavigation>();
            element->type = type;
            // Starts 40 units left of the mark and is 80 wide, so the element is centred on it.
            element->bounds = Rect(-40, 0, 80, 60);
            auto label = Make<NavigationLabelHUD>();
            // Counted from the corner of the element and not from the mark, hence 0 where the
            // element has -40. It fills the element completely.
            label->bounds = Rect(0, 0, 80, 60);
            label->text->text = PerLanguage(text);
            element->content = {label};
            return element;
        };
        auto lever = marker(HUDNavigationType::Interaction, "%n");
        // Only this marker looks for interactions, so only it is given a check; north and the
        // separators need none.
        lever->interaction = Make<InteractionCheck>();
        kind->element = {marker(HUDNavigationType::North, "N"), marker(HUDNavigationType::Separation, "|"), lever};
        return HUD(HUDType::Navigation, kind);
    }

    /// Two buttons and a stick, each drawn as a plain box.
    static Ref<HUDSetting> Controls() {
        auto kind = Make<UI::ControlHUDSetting>();
        kind->gameState = Make<GameRunningState>();
        // The two squares stand side by side with a gap of 20, and the wide one lies 20 below
        // them. Together they take 260 by 280 units and fit into the box of 440 by 320.
        for (Rect bounds : {Rect(0, 0, 120, 120), Rect(140, 0, 120, 120), Rect(0, 140, 260, 140)}) {
            auto control = Make<HUDControl>();
            control->box = true;
            control->bounds = bounds;
            kind->element.Add(control);
        }
        return HUD(HUDType::Control, kind);
    }

    static Ref<HUDSetting> Object() {
        auto kind = Make<UI::ObjectHUDSetting>();
        kind->gameState = Make<GameRunningState>();
        auto text = Make<HUDObject>();
        // Filled with the name of the object that carries the component, here the chest.
        text->text = PerLanguage("A %n");
        kind->element = {text};
        return HUD(HUDType::Object, kind);
    }

    Ref<Engine::Texture> Picture(const std::string& name) {
        // Names the base explicitly, since a plain call would come back to this method. The prefix
        // keeps the pictures of the two interfaces apart.
        return PictureTest::Picture((GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-") + name);
    }

    /// How many points of the area, sampled every 10 units, differ between the pictures.
    static int Differing(Ref<Engine::Texture> a, Ref<Engine::Texture> b, Rect area) {
        int count = 0;
        // The far edges are left out. An area of 600 by 120 gives 60 by 12, or 720 points.
        for (float x = area.x; x < area.XMax(); x += 10) {
            for (float y = area.y; y < area.YMax(); y += 10) {
                count += Differs(At(a, Vector2(x, y)), At(b, Vector2(x, y))) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_P(HUDKindsPictureTest, EachKindDrawsItsBoxWhileItShows) {
    // Has to be taken before the loop below switches the HUDs off.
    const auto shown = Picture("hud-kinds");
    for (auto hud : Qarn::HUDs()->data) {
        hud->SetToggle(false);
    }
    // Half a second at 60 frames each, so that the boxes have time to close before the second
    // picture.
    Step(30);
    const auto hidden = Picture("hud-kinds-hidden");
    // In the order of areas, for the messages only. The object's box follows the chest and has no
    // fixed area, so it has no entry here.
    const List<const char*> names{"interaction", "console", "compass", "controls"};
    for (int i = 0; i < areas.Count(); i++) {
        // More than five points have to differ, so a few stray ones are not taken for a drawn box.
        EXPECT_GT(Differing(shown, hidden, areas[i]), 5) << names[i];
    }
    EXPECT_GT(DifferingPixels(shown, hidden), Differing(shown, hidden, Rect(0, 0, 1920, 1080)) / 20)
        << "the object's box is drawn too";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, HUDKindsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework::HUDKindPictures
