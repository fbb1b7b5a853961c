/*
 * Checks that a HUD box floating over a combatant in the scene stops listening to that combatant
 * soon after it is dropped, and not when its box has finished closing. The fixture sets up a slow
 * fade, a short HUD check interval, two scenes and a spawned stranger. The test then drops the
 * stranger's HUD in several ways, measuring listeners and visible boxes at chosen times. Those
 * times depend on the fade of 1 second and the check interval of 0.1 seconds set in the
 * constructor, so changing either means revisiting the waits.
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/engine_object.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

/// A stranger in front of the camera, with a HUD box of its own over its model. The boxes take a second to fade out,
/// as many projects' boxes do.
class IndividualHUDTest : public CombatantSceneTest {
protected:
    IndividualHUDTest() {
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->closeBoxBehaviour->useFade = true;
        box->closeBoxBehaviour->fade->time = 1;
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        auto menu = Make<MenuSettings>();
        // Short enough that the 0.3 seconds waited after a drop span several checks.
        menu->hudCheckTime = 0.1f;
        SetData(SettingsKind::MenuSettings, menu);
        Scenes::Define("Field", [] {
            auto eye = NewObject("Camera", {0, 0, -10});
            eye->SetTag("MainCamera");
            eye->AddComponent<Engine::Camera>();
        });
        // An empty scene to change to, with neither camera nor model.
        Scenes::Define("Cave");
        Scenes::LoadNow("Field");
        StartWithModel();
        body->AddComponent<Engine::ShapeRenderer>();
        auto kind = Make<UI::CombatantHUDSetting>();
        kind->comScope = CombatantScope::Individual;
        // All three relations are allowed, so the stranger keeps qualifying for a HUD after its
        // faction changes.
        kind->player = kind->ally = kind->enemy = true;
        kind->gameState = Make<GameState>();
        auto hud = Make<HUDSetting>("Over the head");
        hud->type = HUDType::Combatant;
        hud->settings = kind;
        Qarn::HUDs()->data = {hud};
        Qarn::Game()->SetRunning(true);
        stranger = Member(Make<Group>(1));
        // Taken before the spawn, so that Listening counts what the HUD adds and leaves out
        // listeners that were there already.
        unwatched = stranger->UI()->Changed().Count();
        stranger->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        Step(3);
    }

    /// The boxes that show the stranger and are on screen.
    int ShownBoxes() const {
        // A box that is fading out is still registered, so closing ones are left out explicitly;
        // Listening is what covers their contents.
        int shown = 0;
        for (auto object : Heap::LiveObjects()) {
            auto content = As<CombatantHUDContent>(object);
            shown += content && content->Combatant() == stranger && content->Box() && content->Box()->Registered() &&
                     !content->Box()->IsClosing();
        }
        return shown;
    }

    /// How many of the stranger's HUD contents listen to its changes.
    int Listening() const { return stranger->UI()->Changed().Count() - unwatched; }

    Ref<Combatant> stranger;
    int unwatched = 0;
};

TEST_F(IndividualHUDTest, AHUDThatItsCombatantDropsStopsListeningAtOnce) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the cases capture nothing; they get the
        // stranger as an argument.
        void (*drop)(Ref<Combatant>);
        int shownAfter;
    };
    const Case cases[] = {
        {"despawned", [](Ref<Combatant> combatant) { combatant->Object()->DestroyModel(); }, 0},
        {"model destroyed", [](Ref<Combatant> combatant) { Engine::Destroy(combatant->WorldObject()); }, 0},
        {"scene changed", [](Ref<Combatant>) { Scenes::LoadNow("Cave"); }, 0},
        // New boxes for the new faction replace the old ones at the next check.
        {"faction changed", [](Ref<Combatant> combatant) { combatant->Group()->SetFactionID(2); }, 1},
    };
    for (const auto& [what, drop, shownAfter] : cases) {
        // The scene case leaves the game in the cave, so the field with its camera is loaded again
        // before the next spawn.
        if (Scenes::Active().name != "Field") {
            Scenes::LoadNow("Field");
        }
        stranger->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        // Longer than the fade of 1 second, so boxes dropped in the previous round are gone and
        // the counts start from one.
        StepSeconds(1.5f);
        ASSERT_EQ(ShownBoxes(), 1) << what;
        ASSERT_EQ(Listening(), 1) << what << ": the box listens to the combatant that it shows";

        drop(stranger);
        // Past the next HUD check but well short of the fade's end, so a content that waited for
        // its box to close would still be counted.
        StepSeconds(0.3f);
        EXPECT_EQ(Listening(), shownAfter) << what << ": a dropped HUD listens no more, even while its box fades out";
        // Brings the wait to 1.5 seconds in all, by which time the fade is over.
        StepSeconds(1.2f);
        EXPECT_EQ(ShownBoxes(), shownAfter) << what;
        EXPECT_EQ(Listening(), shownAfter) << what;
    }
    // The faction case ends with a box still open, so the model is removed once more before
    // looking for leftovers.
    stranger->Object()->DestroyModel();
    StepSeconds(1.5f);
    EXPECT_EQ(Listening(), 0);
    // A reference still held anywhere, such as by a forgotten handler, would keep a content alive
    // and show up here.
    EXPECT_EQ(LiveCount<CombatantHUDContent>(), 0) << "nothing keeps the dropped contents";
}

}  // namespace
}  // namespace QarnFramework
