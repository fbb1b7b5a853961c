/*
 * Checks which renderer a combatant's repeated check takes once its model, which had none that
 * could be seen, gets one. Each case works on a Scene in two moves: prepare builds the state
 * without a usable renderer, act makes one usable, and one of the two records it as the expected
 * result. The loop waits after each move so that the check can run, and destroys the objects of a
 * round before the next stranger is spawned.
 */
#include "engine/render/renderers.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"

namespace QarnFramework {
namespace {

/// A stranger whose model has nothing to be seen by, checked by its interface ten times a second.
class CombatantRendererTest : public CombatantSceneTest {
protected:
    CombatantRendererTest() {
        auto menu = Make<MenuSettings>();
        // The waits of 0.3 seconds in the test cover about three checks at this interval, so the
        // result does not depend on when a check falls due.
        menu->hudCheckTime = 0.1f;
        SetData(SettingsKind::MenuSettings, menu);
        StartWithModel();
        Qarn::Game()->SetRunning(true);
    }

    Ref<Combatant> SpawnStranger() {
        auto stranger = Member(Make<Group>(1));
        stranger->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        return stranger;
    }
};

/// What a case builds beside the model, and the renderer that it expects the check to take.
struct Scene {
    Ref<Combatant> stranger;
    Ref<WorldObject> model;
    Ref<WorldObject> other;
    Ref<Engine::Renderer> renderer;
};

// Disables the renderer right after adding it, before a frame can pass in which a check would find
// it enabled.
Ref<Engine::Renderer> Disabled(Ref<WorldObject> object) {
    Ref<Engine::Renderer> renderer = object->AddComponent<Engine::ShapeRenderer>();
    renderer->SetEnabled(false);
    return renderer;
}

TEST_F(CombatantRendererTest, TheCheckTakesARendererThatCanBeSeenWhateverMadeOneSoSinceTheLastFoundNone) {
    struct Case {
        const char* what;
        /// Leaves the model with no renderer that can be seen, before the checks that find none.
        void (*prepare)(Scene&);
        /// Gives it one, and tells which.
        void (*act)(Scene&);
    };
    const Case cases[] = {
        {"a renderer added", [](Scene&) {},
         [](Scene& scene) { scene.renderer = scene.model->AddComponent<Engine::ShapeRenderer>(); }},
        {"a renderer of the class added", [](Scene&) {},
         [](Scene& scene) {
             // Adds the component by its class info and not by a template argument, as this way of
             // adding one has to be noticed too.
             scene.renderer = As<Engine::Renderer>(scene.model->AddComponentOfClass(Engine::ShapeRenderer::classInfo));
         }},
        {"a disabled renderer enabled", [](Scene& scene) { scene.renderer = Disabled(scene.model); },
         [](Scene& scene) { scene.renderer->SetEnabled(true); }},
        {"an inactive part activated",
         [](Scene& scene) {
             scene.other = NewObject("Part");
             scene.other->GetTransform()->SetParent(scene.model->GetTransform(), /*keepWorldPose=*/false);
             scene.renderer = scene.other->AddComponent<Engine::ShapeRenderer>();
             // The part is already a child of the model when it is switched off. Its renderer
             // stays enabled and is hidden only by the inactive object.
             scene.other->SetActive(false);
         },
         [](Scene& scene) { scene.other->SetActive(true); }},
        {"a part with a renderer moved under the model",
         [](Scene& scene) {
             scene.other = NewObject("Part");
             // This renderer can be seen, but it lies outside the model, so the check must not
             // take it before the part is moved.
             scene.renderer = scene.other->AddComponent<Engine::ShapeRenderer>();
         },
         [](Scene& scene) {
             scene.other->GetTransform()->SetParent(scene.model->GetTransform(), /*keepWorldPose=*/false);
         }},
        {"the model moved under an object with a renderer",
         [](Scene& scene) {
             scene.other = NewObject("Mount");
             scene.renderer = scene.other->AddComponent<Engine::ShapeRenderer>();
         },
         [](Scene& scene) {
             // The renderer ends up above the model, on its new parent, so looking at the model
             // and its children alone would miss it.
             scene.model->GetTransform()->SetParent(scene.other->GetTransform(), /*keepWorldPose=*/false);
         }},
        // As a damage dealer lends its object: nothing in the scene changes.
        {"another model taken",
         [](Scene& scene) {
             scene.other = NewObject("Other body");
             scene.renderer = scene.other->AddComponent<Engine::ShapeRenderer>();
         },
         [](Scene& scene) { scene.stranger->Object()->SetWorldObjectSimple(scene.other); }},
    };
    for (const auto& [what, prepare, act] : cases) {
        const auto stranger = SpawnStranger();
        // The model is noted before act runs, because the last case gives the stranger another
        // object and WorldObject() would then no longer lead to this one.
        Scene scene{.stranger = stranger, .model = stranger->WorldObject()};
        prepare(scene);
        StepSeconds(0.3f);
        // A disabled renderer may still be held, so finding none and holding a disabled one both
        // pass. IsNull comes first so that IsEnabled is not called without a renderer.
        ASSERT_TRUE(stranger->Object()->Renderer().IsNull() || !stranger->Object()->Renderer()->IsEnabled()) << what;

        act(scene);
        StepSeconds(0.3f);
        EXPECT_EQ(stranger->Object()->Renderer(), scene.renderer) << what;
        // The first three cases leave other empty. Where a case has joined the two objects,
        // destroying the root of the first takes the second along, so each is tested right before
        // its transform is used.
        for (auto object : {scene.model, scene.other}) {
            if (object) {
                Engine::DestroyNow(object->GetTransform()->Root()->Object());
            }
        }
    }
}

}  // namespace
}  // namespace QarnFramework
