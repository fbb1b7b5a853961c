/*
 * Checks when a HUD attached to a scene object opens, what text it shows and what hides it.
 * StartWith() registers the settings and starts the game, Chest() then puts an object with an
 * ObjectHUDComponent into the scene, and the tests follow the HUD instance held by the component's
 * first selection. IDs are positions in the data lists, which is why HUD 1 is the object HUD under
 * test.
 */
#include "framework/hud/object/object_hud.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/object/object_hud_component.h"
#include "framework/hud/object/object_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/object_requirement.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A running game whose HUD 1 is an object HUD; HUD 0 is an information HUD.
class ObjectHUDTest : public FrameworkTest {
protected:
    // Has to run before Chest(), which depends on the scene object and type registered here. Fill
    // `setting` before the call, since the game starts inside it; its game state is replaced by
    // one that asks for a running game.
    void StartWith(Ref<UI::ObjectHUDSetting> setting, bool withCamera = true) {
        auto types = Make<SceneObjectTypesSettings>();
        types->data = {Make<SceneObjectType>("Container")};
        SetData(SettingsKind::SceneObjectTypesSettings, types);
        auto objects = Make<SceneObjectsSettings>();
        objects->data = {Make<SceneObject>("Chest")};
        SetData(SettingsKind::SceneObjectsSettings, objects);
        setting->gameState = Make<GameRunningState>();
        auto hud = Make<HUDSetting>("Object");
        hud->type = HUDType::Object;
        hud->settings = setting;
        auto huds = Make<HUDsSettings>();
        huds->data = {Make<HUDSetting>("Information"), hud};
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        Qarn::Game()->SetRunning(true);
        if (withCamera) {
            // From z -10 the camera looks along z, so a chest at the origin appears at the centre
            // of the screen, where the cursor test points.
            NewObject("Camera", {0, 0, -10})->AddComponent<Camera>()->Object()->SetTag("MainCamera");
        }
    }

    static Ref<HUDObject> Text(const std::string& text) {
        auto element = Make<HUDObject>();
        element->text = PerLanguage(text);
        return element;
    }

    /// An element that shows only while the game variable "open" is true.
    static Ref<HUDObject> WhileOpen(const std::string& text) {
        auto element = Text(text);
        element->useRequirements = true;
        element->requirements = Make<ObjectRequirement>();
        element->requirements->useVariableCondition = true;
        auto check = Make<CheckGameVariable>();
        // The key is fixed whatever `text` says, so a test switches the element by setting "open"
        // among the game's variables. Until that happens the check fails and the element stays
        // away.
        check->key = Make<StringValue>("open");
        check->variable->type = GameVariableType::Bool;
        check->variable->isValid = true;
        element->requirements->variableCondition->gameVariable = {check};
        return element;
    }

    /// A chest at the origin that shows HUD `hudID`.
    Ref<ObjectHUDComponent> Chest(int hudID) {
        auto chest = NewObject("Chest");
        auto content = chest->AddComponent<SceneObjectComponent>();
        content->autoDestroy = false;
        auto component = chest->AddComponent<ObjectHUDComponent>();
        // The component comes with one selection in its list. The HUD is chosen before the first
        // step, so the component never opens another one.
        component->settings->hud[0]->hudID = hudID;
        Step(3);
        TestLog::TakeWarnings();
        return component;
    }

    // Joins the text labels of the laid-out elements without a separator and passes over labels of
    // other kinds.
    static std::string Shown(Ref<ObjectHUDInstance> instance) {
        std::string shown;
        for (auto laid : As<ObjectHUDContent>(instance->Box()->Content())->LaidOut()) {
            for (auto label : laid->label) {
                if (auto text = As<TextLabel>(label)) {
                    shown += text->text;
                }
            }
        }
        return shown;
    }
};

TEST_F(ObjectHUDTest, AnObjectShowsItsHUDWithItsContentAndClosesItWhenDisabled) {
    auto setting = Make<UI::ObjectHUDSetting>();
    // %n becomes the object's name and %tn the name of its type, here "Chest" and "Container", the
    // first entries of the two registries.
    setting->element = {Text("A %n (%tn)")};
    StartWith(setting);
    auto chest = Chest(1);
    auto instance = chest->settings->hud[0]->Instance();
    ASSERT_TRUE(instance);
    EXPECT_TRUE(instance->Displaying());
    EXPECT_EQ(instance->Box()->AtObject(), chest->Object());
    EXPECT_EQ(Shown(instance), "A Chest (Container)");
    // Disabling closes the HUD but leaves the instance in its selection, so the reference taken
    // above still serves for the checks after reopening.
    chest->SetEnabled(false);
    Step();
    EXPECT_FALSE(instance->Displaying());
    chest->SetEnabled(true);
    Step(2);
    EXPECT_TRUE(instance->Displaying()) << "the same instance opens again";
    EXPECT_EQ(chest->settings->hud[0]->Instance(), instance);
}

// The selection names HUD 0, which is not an object HUD. The result is a null instance rather than
// a closed one, so callers of Instance() have to expect null.
TEST_F(ObjectHUDTest, ASelectionOfAHUDOfAnotherKindMakesNoInstance) {
    StartWith(Make<UI::ObjectHUDSetting>());
    auto chest = Chest(0);
    EXPECT_FALSE(chest->settings->hud[0]->Instance());
}

// The only element fails its requirement at first, so there is nothing to lay out and hideEmptyHUD
// hides the box. The instance exists all the same and has to notice the variable by itself:
// between Set() and the checks the test does nothing but step the game.
TEST_F(ObjectHUDTest, AHiddenEmptyBoxReappearsWhenAWatchedVariableLetsAnElementShow) {
    auto setting = Make<UI::ObjectHUDSetting>();
    setting->hideEmptyHUD = true;
    setting->element = {WhileOpen("open")};
    StartWith(setting);
    auto chest = Chest(1);
    auto instance = chest->settings->hud[0]->Instance();
    ASSERT_TRUE(instance);
    EXPECT_TRUE(instance->Box()->Hidden());
    Qarn::Game()->Variables()->Set("open", true);
    Step(3);
    EXPECT_FALSE(instance->Box()->Hidden());
    EXPECT_EQ(Shown(instance), "open");
}

// The box shows when pointerOnChest differs from reverse; the four cases are the whole truth
// table.
TEST_F(ObjectHUDTest, UnderTheCursorRuleTheBoxShowsOverItsObjectOrAwayFromItWhenReversed) {
    struct Case {
        bool reverse;
        bool pointerOnChest;
        bool shown;
    };
    const List<Case> cases{{false, true, true}, {false, false, false}, {true, true, false}, {true, false, true}};
    auto setting = Make<UI::ObjectHUDSetting>();
    setting->curOver = true;
    setting->element = {Text("%n")};
    StartWith(setting);
    auto chest = Chest(1);
    // The cursor finds objects by their colliders, so without one the pointer would never count as
    // being over the chest.
    chest->Object()->AddComponent<BoxCollider>();
    auto instance = chest->settings->hud[0]->Instance();
    ASSERT_TRUE(instance);
    const std::string centre = ToString(Engine::Screen::Width() / 2) + " " + ToString(Engine::Screen::Height() / 2);
    // The rule is changed on the settings held by the registry, so the same instance goes through
    // the four cases without a restart.
    auto running = As<UI::ObjectHUDSetting>(Qarn::HUDs()->Get(1)->settings);
    for (const auto& [reverse, pointerOnChest, shown] : cases) {
        running->cursorOverReverse = reverse;
        // The other position lies near a corner of the screen, well away from the chest at its
        // centre.
        PlayInput("0 move " + (pointerOnChest ? centre : std::string("2 2")));
        Step(2);
        EXPECT_EQ(instance->Displaying(), shown) << reverse << " " << pointerOnChest;
    }
}

// Without a camera there is no distance to compare, and the range then counts as not met, however
// large the limit. The instance is still made; only its display is held back.
TEST_F(ObjectHUDTest, ARangeToTheCameraWithoutACameraHidesTheBox) {
    auto setting = Make<UI::ObjectHUDSetting>();
    setting->useRangeLimit = true;
    setting->rangeToCamera = true;
    setting->rangeLimit = Make<Range>(100.0f);
    setting->element = {Text("%n")};
    StartWith(setting, /*withCamera=*/false);
    auto chest = Chest(1);
    auto instance = chest->settings->hud[0]->Instance();
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->Displaying());
}

}  // namespace
}  // namespace QarnFramework
