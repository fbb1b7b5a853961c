/*
 * Places model files in scenes through MeshRenderer, plays their clips, and compares the resulting
 * objects, joints, materials and drawn surfaces with expected ones. A test writes its files first,
 * then loads a scene or attaches a renderer and steps, after which the file's nodes can be found
 * under the object. Drawing is checked by submitting a renderer to a View made for a camera and
 * reading the surfaces it gathered. Tests on exported files compare with poses recorded beside
 * them. Limits and the render device are shared by the process, so the tests that change them
 * restore them.
 */
#include "engine/model/mesh_renderer.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/model/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"
#include "model_test_file.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Engine {
namespace {

// Writes the skinned test file before each test. The helpers below write the scene and model files
// that tests build on, and replay clips against recorded poses.
class MeshRendererTest : public EngineTest {
protected:
    MeshRendererTest() { WriteGameFile("hero.gltf", ModelTestFile().Embedded()); }

    // Takes the JSON of one or more objects, separated by commas, and wraps it into a scene file.
    // The same file and scene name serve each call, so a later call replaces the scene that an
    // earlier one wrote.
    void LoadScene(const std::string& objects) {
        WriteGameFile("s.scene", R"({"objects": [)" + objects + "]}");
        Scenes::Add("s", "s.scene");
        Scenes::LoadNow("s");
    }

    /// A morphing cube and "cubes.model", of three copies of it, each its own renderer; the cube's model.
    Ref<ModelAsset> WriteThreeCubes() const {
        WriteGameFile("cube.glb", MadeModelFile("morphing_cube.glb"));
        WriteGameFile("cube.model", R"({"components": [{"class": "MeshRenderer", "model": "cube.glb"}]})");
        WriteGameFile("cubes.model",
                      R"({"children": [{"model": "cube.model"}, {"model": "cube.model"}, {"model": "cube.model"}]})");
        // Tests compare this asset's geometry with what the placed cubes draw, so it has to be the
        // same asset that their renderers load.
        return As<ModelAsset>(Assets::Load("cube.glb"));
    }

    /// Who plays a placed file's clip: the object's clip player, or its animator, whose "played.animator" has a state
    /// named as the clip that plays it.
    enum class PlayedBy { ClipPlayer, Animator };

    /// Places a file that the modelling tool exported, without playing its clips.
    static Ref<WorldObject> PlaceExported(const std::string& file, PlayedBy by = PlayedBy::ClipPlayer) {
        const auto placed = NewObject("Exported");
        if (by == PlayedBy::ClipPlayer) {
            placed->AddComponent<ClipPlayer>()->playAutomatically = false;
        } else {
            // The caller must have written "played.animator" before this, as it is loaded here.
            placed->AddComponent<Animator>()->graph = As<AnimatorGraph>(Assets::Load("played.animator"));
        }
        // The renderer is made loose and given its model before it is attached, so it has a file
        // to place by the object's first step.
        const auto renderer = Make<MeshRenderer>();
        renderer->model = As<ModelAsset>(Assets::Load(file));
        placed->Attach(renderer);
        return placed;
    }

    /// Plays `clip` of a file that the tool exported at `fps` frames a second, and calls `expect` with each frame of
    /// `frames`, which maps the tool's frames to what it shows at them, after frame / `fps` seconds, as the tool times
    /// its keys.
    template <typename Expect>
    void PlayAlongTheTool(const std::string& file, const std::string& clip, const Json& frames, float fps,
                          Expect expect, PlayedBy by = PlayedBy::ClipPlayer) {
        const auto placed = PlaceExported(file, by);
        // The first step puts the file's nodes under the object; the node lookups in `expect` need
        // them.
        Step();
        if (by == PlayedBy::ClipPlayer) {
            placed->GetComponent<ClipPlayer>()->Play(clip);
        } else {
            // The animator is asked for a state, which is why the graph must name its state as the
            // clip.
            placed->GetComponent<Animator>()->Play(clip, 0, 0);
        }
        int at = 0;
        for (const auto& [frame, shown] : frames.Members()) {
            // Steps by the distance from the frame before, so the frames must be listed in rising
            // order. At 30 frames a second, going from frame 31 to 61 steps one second.
            StepSeconds((std::stoi(frame) - at) / fps);
            at = std::stoi(frame);
            expect(placed, frame, shown);
        }
        // Takes the object away before the next clip or file is placed, so that each run starts
        // from a fresh copy at time 0.
        DestroyNow(placed);
    }

    /// Expects the corner (0.5, 0.5, 0.5) of the tool's box `box` where the tool put it at each frame of `corners`, in
    /// the file's axes. The file's x runs the other way here, and the tool's corner is the file's (0.5, 0.5, -0.5).
    void ExpectTheCornerWhereTheToolPutIt(const std::string& file, const std::string& clip, const std::string& box,
                                          const Json& corners, float fps, PlayedBy by = PlayedBy::ClipPlayer) {
        PlayAlongTheTool(
            file, clip, corners, fps,
            [&](Ref<WorldObject> placed, const std::string& frame, const Json& corner) {
                const Ref<Transform> node = placed->GetTransform()->Find(box);
                ASSERT_TRUE(node) << box;
                const std::vector<Json> axes = corner.Items();
                // Turns the tool's x round to match this engine's axes; y and z are taken as they
                // are recorded.
                const Vector3 tool(-axes[0].Float(), axes[1].Float(), axes[2].Float());
                // The corner of the file, (0.5, 0.5, -0.5), with its x turned round. It is off the
                // box's center, so an error in the rotation shows as well as one in the position.
                const Vector3 shown = node->TransformPoint(Vector3(-0.5f, 0.5f, -0.5f));
                EXPECT_LT(Vector3::Distance(shown, tool), 0.02f)
                    << clip << " at frame " << frame << ": " << shown.x << " " << shown.y << " " << shown.z
                    << " against " << tool.x << " " << tool.y << " " << tool.z;
            },
            by);
    }
};

// Checks that placing a file makes objects of its nodes, and that the skinned mesh refers to the
// joints of its own copy. A copy that kept the first object's joints would be bent by the wrong
// character.
TEST_F(MeshRendererTest, AWholeFileBecomesObjectsThatItsClipsMoveAndItsSkinnedMeshFindsItsJointsInEachCopy) {
    WriteGameFile("hero.model",
                  R"({"components": [{"class": "ClipPlayer"}, {"class": "MeshRenderer", "model": "hero.gltf"}]})");
    LoadScene(R"({"name": "Aldric", "model": "hero.model"})");
    const Ref<Transform> placed = Scenes::Find("Aldric")->GetTransform();
    ASSERT_TRUE(placed->Find("Hero/Hips/Head"));
    EXPECT_EQ(placed->Find("Hero/Hips")->LocalPosition(), Vector3(-1, 2, 3));
    const auto body = placed->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mesh, "Body");
    EXPECT_EQ(body->Joints(), (List<Ref<Transform>>{placed->Find("Hero/Hips"), placed->Find("Hero/Hips/Head")}));

    const auto player = placed->Object()->GetComponent<ClipPlayer>();
    player->Play("Nod");
    const Ref<Transform> head = placed->Find("Hero/Hips/Head");
    // The step key holds the first rotation at 0.5 seconds. Another 0.6 makes 1.1, past the clip's
    // length of 1, so the last key remains.
    StepSeconds(0.5f);
    EXPECT_EQ(head->LocalRotation(), Quaternion()) << "a step holds the first key";
    StepSeconds(0.6f);
    EXPECT_EQ(head->LocalRotation(), Quaternion(0, -0.6f, 0, 0.8f)) << "and the clip ends on the last";

    // Copied after the file's nodes were placed, so the copy already has them as children. The
    // step gives its renderer the chance to place the file a second time, which the child count
    // rules out.
    const Ref<Transform> copy = Instantiate(placed->Object())->GetTransform();
    Step();
    EXPECT_EQ(copy->ChildCount(), 1) << "a copy of a placed file is not placed again";
    const auto copiedBody = copy->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
    EXPECT_EQ(copiedBody->Joints(), (List<Ref<Transform>>{copy->Find("Hero/Hips"), copy->Find("Hero/Hips/Head")}));
}

// Runs the same graph on a placed object and on its copy, to show that clips are found by name in
// each and that each has its own parameters. The state "Shrugging" names a clip that the file does
// not hold, which must not keep the graph from working.
TEST_F(MeshRendererTest, AnAnimatorsParametersLeadToStatesThatPlayTheFilesClipsByNameInEachCopy) {
    WriteGameFile("hero.animator", R"({
        "parameters": [{"name": "agree", "kind": 0}],
        "layers": [{
            "states": [{"name": "Still"}, {"name": "Nodding", "clipName": "Nod"}, {"name": "Shrugging", "clipName": "Shrug"}],
            "transitions": [{"from": "Still", "to": "Nodding", "duration": 0, "conditions": [{"parameter": "agree"}]}]}]})");
    WriteGameFile("hero.model", R"({"components": [{"class": "Animator", "graph": "hero.animator"},
                                                   {"class": "MeshRenderer", "model": "hero.gltf"}]})");
    LoadScene(R"({"name": "Aldric", "model": "hero.model"})");
    const Ref<WorldObject> copy = Instantiate(Scenes::Find("Aldric"));
    Step();
    for (const Ref<WorldObject>& placed : {Scenes::Find("Aldric"), copy}) {
        const auto animator = placed->GetComponent<Animator>();
        const Ref<Transform> head = placed->GetTransform()->Find("Hero/Hips/Head");
        ASSERT_TRUE(animator->FindClip("Nod"));
        EXPECT_EQ(animator->FindClip("Nod")->Length(), 1);
        EXPECT_FALSE(animator->FindClip("Shrug")) << "the file has no such clip";

        // The head's rotation at rest. It differs from the identity of the clip's first key, so
        // the two checks below can tell an untouched joint from an animated one.
        const Quaternion rest(0, -0.6f, 0, 0.8f);
        // In the second round the copy has been stepping beside the first object since before its
        // parameter was set. It still rests here, so the first object's parameter did not reach
        // it.
        StepSeconds(1.5f);
        EXPECT_EQ(head->LocalRotation(), rest) << "a state without a clip poses nothing";
        // The transition has no duration, so the state changes at once. Half a second later the
        // clip is still on its held first key.
        animator->SetBool("agree", true);
        StepSeconds(0.5f);
        EXPECT_EQ(animator->CurrentStateName(0), "Nodding");
        EXPECT_EQ(head->LocalRotation(), Quaternion()) << "the clip's first key is held";
    }
}

// A view may be read after the scene has moved on, so the joint matrices it hands out must not
// follow the joints. Two views are alive at once here, and submitting to the second must not write
// over the first one's matrices.
TEST_F(MeshRendererTest, AViewKeepsTheJointsMatricesOfItsFrameWhenTheNextFrameMovesTheJoints) {
    WriteGameFile("hero.model", R"({"components": [{"class": "MeshRenderer", "model": "hero.gltf"}]})");
    LoadScene(R"({"name": "Aldric", "model": "hero.model"})");
    const Ref<Transform> placed = Scenes::Find("Aldric")->GetTransform();
    const auto body = placed->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    const Ref<Transform> hips = placed->Find("Hero/Hips");
    const Matrix4 inverseBind = body->model->Contents().skins[0].inverseBindMatrices[0];
    // Submits the body and returns the view's own matrices. EXPECT is used and not ASSERT, which
    // cannot stand in a function that returns a value.
    const auto hipsInFrame = [&](View& view) {
        body->Submit(view);
        EXPECT_EQ(view.surfaces.Count(), 1);
        return view.JointsOf(view.surfaces.First());
    };

    for (int frame = 0; frame < 3; ++frame) {
        View kept(camera, /*wantsSurfaces=*/true);
        const std::span<const Matrix4> before = hipsInFrame(kept);
        ASSERT_EQ(before.size(), 2u);
        // A copy by value: `before` is a span into the view's storage, and comparing the span with
        // itself later would prove nothing.
        const Matrix4 drawn = before[0];
        EXPECT_EQ(drawn, hips->LocalToWorld() * inverseBind);
        hips->SetPosition(hips->Position() + Vector3(1, 0, 0));
        View next(camera, /*wantsSurfaces=*/true);
        const std::span<const Matrix4> after = hipsInFrame(next);
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], hips->LocalToWorld() * inverseBind) << frame;
        EXPECT_EQ(before[0], drawn) << "the kept view's matrices stay as they were; frame " << frame;
    }
}

// Moves joints in each way that could leave cached poses out of date, and after each compares
// matrices and bounds with ones worked out straight from the transforms. With the child joint
// listed before its parent, poses computed in list order would use a parent not yet brought up to
// date.
TEST_F(MeshRendererTest, TheJointsAreDrawnAndBoundedAsTheirTransformsPlaceThemWhateverMovesThem) {
    // The second file lists the child joint before its parent.
    WriteGameFile("backwards.gltf", ModelTestFile().With(R"("joints": [2, 3])", R"("joints": [3, 2])").Embedded());
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    for (const std::string file : {"hero", "backwards"}) {
        const std::string renderer = R"({"class": "MeshRenderer", "model": ")" + file + R"(.gltf"})";
        WriteGameFile(file + ".model", R"({"components": [{"class": "ClipPlayer"}, )" + renderer + "]}");
    }
    LoadScene(R"({"name": "hero", "model": "hero.model"}, {"name": "backwards", "model": "backwards.model"})");
    for (const std::string file : {"hero", "backwards"}) {
        const Ref<Transform> placed = Scenes::Find(file)->GetTransform();
        const auto body = placed->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
        // A second mesh moved by the same joints, whose poses the first one's skeleton keeps.
        const auto twin = Make<MeshRenderer>();
        // The twin names the mesh, so it draws that one mesh. It shares the body's object and
        // joints but is submitted second in each case, when the poses may already have been
        // gathered for the first.
        twin->model = body->model;
        twin->mesh = body->mesh;
        body->Object()->Attach(twin);
        const Ref<Transform> hips = placed->Find("Hero/Hips");
        const Ref<Transform> head = placed->Find("Hero/Hips/Head");
        const auto nod = [&] {
            placed->Object()->GetComponent<ClipPlayer>()->Play("Nod");
            StepSeconds(0.6f);
        };
        const auto turnTheObject = [&] {
            placed->SetPosition({0.5f, -0.25f, 1});
            placed->SetRotation(Quaternion::Euler(10, 30, 0));
        };
        // An uneven scale on the parent reaches the head through its world matrix, which a
        // position and a rotation alone could not express.
        const auto moveAJointByHand = [&] {
            hips->SetLocalPosition({0.25f, 1, -0.5f});
            hips->SetLocalScale({1, 2, 1});
        };
        // Without keeping the world pose, the head's local pose now counts from the body, so its
        // world matrix jumps although nothing set the head's own pose.
        const auto moveAJointUnderAnotherParent = [&] {
            head->SetParent(body->GetTransform(), /*keepWorldPose=*/false);
        };
        // While the head hangs under the body, moving the body must move the joint too, though the
        // body is no joint itself.
        const auto moveTheParentOfAJoint = [&] { body->GetTransform()->SetLocalPosition({0, 1, 0}); };
        const auto bringTheJointBack = [&] { head->SetParent(hips); };
        // The mesh and the clip player both keep the joint's transform after its object is gone.
        const auto destroyAJointWhileAClipPlays = [&] {
            // The clip goes on with a target whose object is gone. Neither the clip nor the
            // drawing may fail on it, and the joint's transform still answers for its matrix.
            DestroyNow(head->Object());
            nod();
        };
        struct Case {
            std::string what;
            std::function<void()> change;
        };
        // Each case builds on those before it.
        for (const auto& [what, change] :
             {Case{"at rest", [] {}}, Case{"nodding", nod}, Case{"turned", turnTheObject},
              Case{"moved by hand", moveAJointByHand}, Case{"under another parent", moveAJointUnderAnotherParent},
              Case{"whose parent moved", moveTheParentOfAJoint}, Case{"brought back", bringTheJointBack},
              Case{"whose joint was destroyed", destroyAJointWhileAClipPlays}}) {
            // The changes add up on the same object, so the order of the cases matters: the parent
            // can only be moved after the joint hangs under it, and nothing uses the joint's
            // object once it is destroyed.
            change();
            for (const auto& mesh : {body, twin}) {
                View view(camera, /*wantsSurfaces=*/true);
                mesh->Submit(view);
                ASSERT_EQ(view.surfaces.Count(), 1) << file << ", " << what;
                const std::span<const Matrix4> drawn = view.JointsOf(view.surfaces.First());
                const ModelContents& contents = mesh->model->Contents();
                // The expected bounds start as the mesh's bounds at rest, placed by its object,
                // and grow to take in each joint's position in the loop below.
                Bounds bounds = contents.meshes[0].bounds.Transformed(mesh->GetTransform()->LocalToWorld());
                ASSERT_EQ(drawn.size(), 2u);
                for (int i = 0; i < 2; ++i) {
                    const Ref<Transform> joint = mesh->Joints()[i];
                    // Matrices are paired by index: entry i of the joints goes with entry i of the
                    // inverse bind matrices, in whichever order the file lists them.
                    EXPECT_EQ(drawn[i], joint->LocalToWorld() * contents.skins[0].inverseBindMatrices[i])
                        << file << ", " << what << ": joint " << i << (mesh == twin ? " of the twin" : "");
                    bounds.Encapsulate(joint->Position());
                }
                EXPECT_EQ(mesh->WorldBounds(), bounds) << file << ", " << what;
            }
        }
    }
}

// Swaps the model of a placed skinned mesh for one without a skin and back. Joints kept from the
// earlier model would leave the plain mesh bent, and joints not looked up again would leave the
// last one stiff.
TEST_F(MeshRendererTest, AMeshGivenAnotherModelFindsItsJointsInItAgain) {
    // The same mesh without the skin, so that the body stands alone in it.
    WriteGameFile("plain.gltf", ModelTestFile()
                                    .With(R"(, "skin": 0})", "}")
                                    .With(R"("skins": [{"joints": [2, 3], "inverseBindMatrices": 5}],)", "")
                                    .Embedded());
    WriteGameFile("hero.model",
                  R"({"components": [{"class": "ClipPlayer"}, {"class": "MeshRenderer", "model": "hero.gltf"}]})");
    LoadScene(R"({"name": "Aldric", "model": "hero.model"})");
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    const Ref<Transform> placed = Scenes::Find("Aldric")->GetTransform();
    const auto body = placed->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
    const Ref<ModelAsset> hero = body->model;
    const Ref<ModelAsset> plain = As<ModelAsset>(Assets::Load("plain.gltf"));
    ASSERT_TRUE(plain);
    // Keeps the joints moving through the three rounds, 0.9 seconds of a clip one second long, so
    // that stale matrices would not match by standing still.
    placed->Object()->GetComponent<ClipPlayer>()->Play("Nod");
    for (const auto& [what, model, skinned] :
         {std::tuple{"its own", hero, true}, std::tuple{"one without its skin", plain, false},
          std::tuple{"its own again", hero, true}}) {
        body->model = model;
        StepSeconds(0.3f);
        View view(camera, /*wantsSurfaces=*/true);
        body->Submit(view);
        ASSERT_EQ(view.surfaces.Count(), 1) << what;
        const Surface& drawn = view.surfaces.First();
        ASSERT_EQ(drawn.jointCount > 0, skinned) << what;
        if (!skinned) {
            // Without a skin the mesh has no joints, and its own object places it. The checks of
            // joints below do not apply, so the round ends here.
            EXPECT_TRUE(body->Joints().IsEmpty()) << what;
            EXPECT_EQ(drawn.ToWorld(), body->GetTransform()->LocalToWorld()) << what;
            continue;
        }
        ASSERT_EQ(body->Joints().Count(), 2) << what;
        ASSERT_EQ(drawn.jointCount, 2) << what;
        for (int i = 0; i < 2; ++i) {
            // The joints are those of the object first placed, and the inverse bind matrices those
            // of the skinned file, as both belong together again.
            EXPECT_EQ(view.JointsOf(drawn)[i],
                      body->Joints()[i]->LocalToWorld() * hero->Contents().skins[0].inverseBindMatrices[i])
                << what << ": joint " << i;
        }
    }
}

// Compares the count of live objects before and after a full round of placing, drawing and
// destroying. An object kept alive by a ring of references would raise it.
TEST_F(MeshRendererTest, APlacedSkinnedFileIsFreedWholeOnceItsObjectIsGoneThoughItsMeshesHoldTheirJoints) {
    const Ref<ModelAsset> hero = As<ModelAsset>(Assets::Load("hero.gltf"));
    ASSERT_TRUE(hero);
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    // One full life of a placed file. It is stepped so that the nodes exist and drawn so that the
    // skeleton is gathered; without the drawing, the references that could keep it alive would not
    // be there.
    const auto placeDrawAndDestroy = [&] {
        const auto placed = Make<WorldObject>("Aldric");
        const auto renderer = Make<MeshRenderer>();
        renderer->model = hero;
        placed->Attach(renderer);
        Step();
        const auto body = placed->GetTransform()->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
        ASSERT_EQ(body->Joints().Count(), 2);
        // Drawn, the mesh gathers its joints' skeleton too, which the joints' transforms hold in turn.
        View view(camera, /*wantsSurfaces=*/true);
        body->Submit(view);
        ASSERT_EQ(view.surfaces.Count(), 1);
        DestroyNow(placed);
        Step();
        // The mesh holds its joints, and their transforms hold the skeleton in turn. Counting
        // references does not free such a ring, so the collector is run.
        Heap::CollectCycles();
    };
    // The first time, the model keeps the mesh's geometry for every later draw.
    placeDrawAndDestroy();
    // Taken after a first round, so that what the model keeps for good is already in the count and
    // the second round should add nothing.
    const int before = Heap::LiveCount();
    placeDrawAndDestroy();
    EXPECT_EQ(Heap::LiveCount(), before);
}

// Seen from z -20, the near mesh is 20 away, the pane 26 and the far mesh 32, so they are drawn
// far, pane, near. If skinned meshes were measured from the world's origin, the far one would
// count as 20 away and be drawn after the pane.
TEST_F(MeshRendererTest, ABlendedSkinnedMeshIsOrderedAndLitFromWhereItsObjectStands) {
    WriteGameFile("hero.model", R"({"components": [{"class": "MeshRenderer", "model": "hero.gltf"}]})");
    LoadScene(R"({"name": "near", "model": "hero.model"},
                 {"name": "far", "model": "hero.model", "position": [0, 0, 12]})");
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    const auto blended = [] {
        const auto made = Make<Material>();
        made->color = Color::White().WithAlpha(0.5f);
        return made;
    };
    // Each object gets a material of its own, by which the surfaces are told apart after the view
    // has reordered them.
    const Ref<Material> nearLook = blended(), farLook = blended(), shapeLook = blended();
    const auto bodyOf = [](const std::string& name) {
        return Scenes::Find(name)->GetTransform()->Find("Hero/Body")->Object()->GetComponent<MeshRenderer>();
    };
    const Ref<MeshRenderer> nearBody = bodyOf("near"), farBody = bodyOf("far");
    nearBody->materials = {nearLook};
    farBody->materials = {farLook};
    // A blended shape between the two, which a skinned mesh measured from the world's origin would stand behind.
    const auto shape = Make<WorldObject>("Pane")->AddComponent<ShapeRenderer>();
    shape->GetTransform()->SetPosition({0, 0, 6});
    shape->materials = {shapeLook};
    // A probe that reaches the far mesh's object but not the origin.
    const auto probe = Make<WorldObject>("Probe")->AddComponent<ReflectionProbe>();
    probe->GetTransform()->SetPosition({0, 0, 12});
    // Around z 12 a range of 3 runs from 9 to 15, which takes in the far mesh but neither the pane
    // at 6 nor the near mesh at 0.
    probe->range = 3;

    View view(camera, /*wantsSurfaces=*/true);
    // If the probe's color equaled the horizon's, the check of reflections at the end would pass
    // whichever was chosen.
    ASSERT_FALSE(probe->Reflection() == view.atmosphere.horizonColor);
    for (const Ref<Renderer> renderer : List<Ref<Renderer>>{nearBody, farBody, shape}) {
        renderer->Submit(view);
    }
    // The surfaces are submitted out of order above, and finishing the view sorts them. The order
    // is read after this.
    view.Finish();
    const auto nameOf = [&](const Surface& surface) {
        return std::string(surface.material == nearLook ? "near" : surface.material == farLook ? "far" : "pane");
    };
    EXPECT_EQ(view.surfaces.Map(nameOf), (List<std::string>{"far", "pane", "near"}))
        << "blended surfaces go from far to near";
    for (const Surface& surface : view.surfaces.Span()) {
        EXPECT_EQ(surface.reflection, surface.material == farLook ? probe->Reflection() : view.atmosphere.horizonColor);
    }
}

// Follows the two weights through a clip by linear steps: (0, 0) at the start, (1, 0) after one
// second, (0, 1) after two. Each check goes from the weight to the shape, as a weight that changes
// without moving the drawn vertices or the bounds would be a mistake too.
TEST_F(MeshRendererTest, AClipPlaysTheMorphWeightsOfAMeshWhichIsDrawnAndBoundedAtThemInEachCopy) {
    WriteGameFile("cube.glb", MadeModelFile("morphing_cube.glb"));
    WriteGameFile("cube.model",
                  R"({"components": [{"class": "ClipPlayer"}, {"class": "MeshRenderer", "model": "cube.glb"}]})");
    LoadScene(R"({"name": "Box", "model": "cube.model"})");
    const Ref<WorldObject> placed = Scenes::Find("Box");
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    // The cube of two units reaches 2 further to the left at the first weight, and 1 higher at the second.
    const auto expectDrawnAt = [&](Ref<WorldObject> cube, float pull, float lift, const std::string& when) {
        const auto shape = cube->GetTransform()->Find("Shape")->Object()->GetComponent<MeshRenderer>();
        EXPECT_NEAR(shape->MorphWeight(0), pull, 1e-5f) << when;
        EXPECT_NEAR(shape->MorphWeight(1), lift, 1e-5f) << when;
        View view(camera, /*wantsSurfaces=*/true);
        shape->Submit(view);
        ASSERT_EQ(view.surfaces.Count(), 1) << when;
        // The cube stands at the origin unturned, so its local and world bounds agree. A pull of
        // 0.5 takes the left side from -1 to -2, a lift of 0.5 the top from 1 to 1.5, and the
        // other four sides stay.
        for (const Bounds& bounds : {view.surfaces.First().geometry->LocalBounds(), shape->WorldBounds()}) {
            const Vector3 low = bounds.Min(), high = bounds.Max();
            EXPECT_NEAR(low.x, -1 - 2 * pull, 1e-5f) << when;
            EXPECT_NEAR(high.y, 1 + lift, 1e-5f) << when;
            EXPECT_EQ(Vector3(high.x, low.y, low.z), Vector3(1, -1, -1)) << when;
        }
    };
    // Before a clip plays, the mesh takes the weights that its node gives, here 0 and 0.5, and not
    // zero.
    expectDrawnAt(placed, 0, 0.5f, "at the node's weights");

    const auto player = placed->GetComponent<ClipPlayer>();
    player->Play("Morph");
    StepSeconds(0.5f);
    expectDrawnAt(placed, 0.5f, 0, "half way to the first key");
    // 1.5 seconds in, halfway between the keys at one and two seconds, both weights are 0.5.
    StepSeconds(1);
    expectDrawnAt(placed, 0.5f, 0.5f, "half way to the second");
    const Ref<WorldObject> copy = Instantiate(placed);
    Step();
    expectDrawnAt(copy, 0.5f, 0.5f, "a copy, as the clip left it");
    // This passes the last key at two seconds, and the clip leaves its final weights in place.
    StepSeconds(1);
    expectDrawnAt(placed, 0, 1, "at the end");

    const auto shape = placed->GetTransform()->Find("Shape")->Object()->GetComponent<MeshRenderer>();
    // The targets are numbered 0 and 1, so setting a third is ignored and it reads 0.
    shape->SetMorphWeight(2, 1);
    EXPECT_EQ(shape->MorphWeight(2), 0) << "the mesh has two targets";
    shape->SetMorphWeight(0, 0);
    shape->SetMorphWeight(1, 0);
    View view(camera, /*wantsSurfaces=*/true);
    shape->Submit(view);
    // Compares the geometry itself and not its shape: with its weights at zero the renderer draws
    // the model's shared geometry and needs no morphed one of its own.
    EXPECT_EQ(view.surfaces.First().geometry, shape->model->GeometryOf(0, 0)) << "at no weight, the mesh as read";
}

// Three cubes each need morphed vertices of their own, as their nodes give a weight of 0.5 from
// the start. Room is left for two, so the third falls back to the shared geometry instead of
// disappearing.
TEST_F(MeshRendererTest, MorphedMeshesKeepNoMoreVerticesTogetherThanTheLimitAndTheOneBeyondIsDrawnUnmovedWithAWarning) {
    const InputLimits before = Limits();
    const auto model = WriteThreeCubes();
    std::int64_t vertices = 0;
    for (const ModelPrimitive& each : model->Contents().meshes.at(0).primitives) {
        vertices += static_cast<std::int64_t>(each.positions.size());
    }
    // Set from the file's own vertex count, so exactly two meshes fit and the test holds if the
    // file changes.
    Limits().morphedVertices = 2 * vertices;
    LoadScene(R"({"name": "Cubes", "model": "cubes.model"})");
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    // Draws one child in a view of its own and returns its geometry. Whether that is the model's
    // shared geometry tells if the mesh was morphed.
    const auto drawn = [&](int child) {
        const Ref<Transform> copy = Scenes::Find("Cubes")->GetTransform()->Child(child);
        const auto shape = copy->Find("Shape")->Object()->GetComponent<MeshRenderer>();
        View view(camera, /*wantsSurfaces=*/true);
        shape->Submit(view);
        return view.surfaces.First().geometry;
    };
    const Ref<Geometry> unmoved = model->GeometryOf(0, 0);
    EXPECT_NE(drawn(0), unmoved);
    EXPECT_NE(drawn(1), unmoved);
    EXPECT_EQ(drawn(2), unmoved) << "the third would keep more than the limit";
    // Drawn a second time without room, the mesh must not warn again: the list below holds a
    // single warning.
    EXPECT_EQ(drawn(2), unmoved);
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        List<std::string>{"The mesh of \"Shape\" is drawn unmoved by its morph targets: its " + ToString(vertices) +
                          " vertices would take those of the morphed meshes that all renderers keep past " +
                          ToString(2 * vertices) + ", the most that they keep at once (morphedVertices)."});
    // Those of a renderer that goes make room for others.
    DestroyNow(Scenes::Find("Cubes")->GetTransform()->Child(0)->Object());
    // With the first child gone the others move up, so child 1 is now the cube that was refused
    // before, and it gets the room that was freed.
    EXPECT_NE(drawn(1), unmoved);
    Limits() = before;
}

/// Counts the meshes' surfaces that each frame draws, of all its views.
struct SurfaceCounter : RenderDevice {
    // The device paints nothing. These overrides are here because a render device has to have
    // them.
    void Clear(Ref<RenderTexture>, const Color&) override {}
    void DrawView(const View& view, Ref<RenderTexture>) override {
        // Adds to the count and does not replace it, so that one frame's several views add up. The
        // test sets it to 0 before each frame.
        drawn += static_cast<int>(
            std::ranges::count_if(view.surfaces.Span(), [](const Surface& each) { return each.geometry; }));
    }
    void DrawImage(Ref<Texture>, Ref<RenderTexture>, Ref<Material>) override {}
    void DrawQuads(const DrawList&, Ref<RenderTexture>) override {}
    bool CanCompile(Ref<Shader>) override { return true; }
    void Forget(std::uint64_t) override {}

    int drawn = 0;
};

// The limit here is on what a frame draws, counted across its cameras, and a mesh beyond it is
// left out whole. The warning comes once for a renderer, although the mesh is left out in each
// frame.
TEST_F(MeshRendererTest, TheMeshesOfAFrameDrawNoMoreVerticesThanTheLimitAndThoseBeyondAreLeftOutWithAWarningOnce) {
    const InputLimits before = Limits();
    const auto model = WriteThreeCubes();
    std::int64_t corners = 0;
    for (int i = 0; i < static_cast<int>(model->Contents().meshes.at(0).primitives.size()); ++i) {
        // Drawn vertices are counted by the indices, so a vertex that several triangles share
        // counts once for each use. That differs from the limit on morphed vertices, which goes by
        // positions.
        corners += static_cast<std::int64_t>(model->GeometryOf(0, i)->Indices().size());
    }
    ASSERT_GT(corners, 0);
    Limits().drawnVertices = 2 * corners;
    LoadScene(R"({"name": "Cubes", "model": "cubes.model"})");
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    SurfaceCounter device;
    Graphics::SetDevice(&device);
    const int primitives = static_cast<int>(model->Contents().meshes.at(0).primitives.size());
    // Renders one frame through the installed device and returns how many surfaces it was given.
    const auto drawnInAFrame = [&] {
        device.drawn = 0;
        Graphics::RenderCameras();
        return device.drawn;
    };
    EXPECT_EQ(drawnInAFrame(), 2 * primitives) << "the third would draw past the limit";
    const List<std::string> warned = {"The mesh of \"Shape\" is left out of a frame where its " + ToString(corners) +
                                      " vertices would take those that the frame's meshes draw past " +
                                      ToString(2 * corners) + ", the most that one frame draws (drawnVertices)."};
    EXPECT_EQ(TestLog::TakeWarnings(), warned);
    EXPECT_EQ(drawnInAFrame(), 2 * primitives) << "each frame counts its own";
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{}) << "told once for the renderer";

    // A second camera's view carries the frame's count on: it draws nothing more.
    const auto second = Make<WorldObject>("Second")->AddComponent<Camera>();
    second->GetTransform()->SetPosition({0, 0, -30});
    EXPECT_EQ(drawnInAFrame(), 2 * primitives);
    // The third cube had its warning in the first frame. The other two are drawn in one view but
    // left out of the other, so these two are new to it.
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 2) << "the first two are left out of the second view";
    Limits().drawnVertices = 3 * corners;
    // With room for three meshes, the first view rendered takes it all and the other still gets
    // nothing, which gives three and not six.
    EXPECT_EQ(drawnInAFrame(), 3 * primitives);
    // The device is a local object, so it has to be taken out before the test returns. The checks
    // since it was set are EXPECT, which let the test run on to this line.
    Graphics::SetDevice(nullptr);
    Limits() = before;
}

// A node's scale must reach its children's positions as well as its own size, and keys of 1 must
// change nothing.
TEST_F(MeshRendererTest, ScaleKeysScaleTheirNodesAndUnitOnesLeaveThemAsTheyWere) {
    WriteGameFile("scale_keys.gltf", MadeModelFile("scale_keys.gltf"));
    WriteGameFile("arm.model", R"({"components": [{"class": "ClipPlayer"},
                                                  {"class": "MeshRenderer", "model": "scale_keys.gltf"}]})");
    LoadScene(R"({"name": "Arm", "model": "arm.model"})");
    const Ref<Transform> placed = Scenes::Find("Arm")->GetTransform();
    const Ref<Transform> arm = placed->Find("Arm"), hand = placed->Find("Arm/Hand");
    ASSERT_TRUE(hand);
    const Vector3 handAtRest = hand->Position();
    EXPECT_EQ(handAtRest, Vector3(-1, 1, 0));
    struct Case {
        std::string clip;
        float seconds;
        Vector3 armScale, handScale, handPosition;
    };
    // The hand's keys run on a cubic spline that leaves and enters them at rest, so that it is halfway at half time.
    const Case cases[] = {
        {"Unit", 0.5f, {1, 1, 1}, {1, 1, 1}, handAtRest},
        {"Grow", 0.5f, {1.5f, 2, 0.75f}, {1, 1.5f, 1}, {-1, 2, 0}},
        {"Grow", 1.5f, {2, 3, 0.5f}, {1, 2, 1}, {-1, 3, 0}},
    };
    for (const auto& [clip, seconds, armScale, handScale, handPosition] : cases) {
        placed->Object()->GetComponent<ClipPlayer>()->Play(clip);
        StepSeconds(seconds);
        const std::string label = clip + " at " + ToString(seconds);
        EXPECT_TRUE(IsNear(arm->LocalScale(), armScale, 1e-5f)) << label;
        EXPECT_TRUE(IsNear(hand->LocalScale(), handScale, 1e-5f)) << label;
        EXPECT_TRUE(IsNear(hand->Position(), handPosition, 1e-5f)) << label;
    }
}

// Plays the same file twice side by side, once as exported and once with the scale channels taken
// out, and expects the joints in the same places. Unit scale keys could otherwise add small errors
// down the chain of bones.
TEST_F(MeshRendererTest, TheClipsOfACharacterThatTheModellingToolExportedMoveItsJointsAsTheyDoWithoutTheirScaleKeys) {
    // The tool writes scale keys of 1 for every joint in every clip.
    WriteGameFile("walker.glb", MadeModelFile("walker.glb"));
    const Ref<ModelAsset> walker = As<ModelAsset>(Assets::Load("walker.glb"));
    ModelContents unscaled = walker->Contents();
    // The channels are erased from the animations below, so the clips that came along with the
    // copied contents are dropped; they belong to the file as it was.
    unscaled.clips.Clear();
    int scaleKeys = 0;
    for (ModelAnimation& animation : unscaled.animations) {
        scaleKeys += static_cast<int>(std::erase_if(
            animation.channels, [](const ModelChannel& c) { return c.property == AnimatedProperty::Scale; }));
    }
    // Shows that there was something to erase. Without scale keys in the file, the two copies
    // would be the same and the comparison would say nothing.
    EXPECT_EQ(scaleKeys, 14) << "each of the seven bones in both clips";
    const auto withoutScales = Make<ModelAsset>(std::move(unscaled));
    // Takes an asset instead of a file name, since the copy without scales exists in memory alone.
    // The caller steps once for both copies.
    const auto place = [](Ref<ModelAsset> model) {
        const auto placed = NewObject("Walker");
        placed->AddComponent<ClipPlayer>();
        const auto renderer = Make<MeshRenderer>();
        renderer->model = model;
        placed->Attach(renderer);
        return placed->GetTransform();
    };
    const Ref<Transform> scaled = place(walker), plain = place(withoutScales);
    Step();
    const ModelSkin& skin = walker->Contents().skins.at(0);
    bool moved = false;
    for (const std::string clip : {"Walk", "Idle"}) {
        scaled->Object()->GetComponent<ClipPlayer>()->Play(clip);
        plain->Object()->GetComponent<ClipPlayer>()->Play(clip);
        for (int step = 0; step < 6; ++step) {
            // Six steps of 0.15 seconds cover 0.9 seconds of each clip, and both copies move by
            // the same step.
            StepSeconds(0.15f);
            for (const int joint : skin.joints) {
                const std::string path = walker->NodePath(joint);
                const Ref<Transform> a = scaled->Find(path), b = plain->Find(path);
                ASSERT_TRUE(a && b) << path;
                EXPECT_TRUE(IsNear(a->Position(), b->Position(), 1e-5f)) << clip << ", " << path << ", step " << step;
                EXPECT_TRUE(IsNear(a->WorldScale(), Vector3::One(), 1e-5f)) << clip << ", " << path;
                // Two copies that both stand still would agree as well, so at least one joint has
                // to be seen turned.
                moved = moved || a->LocalRotation() != Quaternion();
            }
        }
    }
    EXPECT_TRUE(moved) << "the clips turn the joints";
}

// A slash in a path leads from parent to child, so a node that has one in its name cannot be found
// by that name. It is placed with an underscore instead, and the clip's channels and the skin's
// joints must follow it there and not to the child of the same path.
TEST_F(MeshRendererTest, ANodeWhoseNameHoldsASlashIsAnimatedAndBendsItsMeshAsItsOwnObject) {
    // The modelling tool's export of a box "Door/Left" that rises a unit over a second, beside a box "Door" whose
    // child is "Left", and of a bar bent by the bones "Arm/L" and "Hand/L", the arm turning.
    WriteGameFile("slashed.glb", MadeModelFile("exported_slashed.glb"));
    const auto placed = NewObject("Slashed");
    placed->AddComponent<ClipPlayer>();
    const auto renderer = Make<MeshRenderer>();
    renderer->model = As<ModelAsset>(Assets::Load("slashed.glb"));
    placed->Attach(renderer);
    Step();
    const Ref<Transform> place = placed->GetTransform();
    // Two different nodes: the box whose own name held the slash, and the child "Left" of the box
    // "Door". A lookup by the unchanged name would animate the second.
    const Ref<Transform> door = place->Find("Door_Left"), left = place->Find("Door/Left");
    ASSERT_TRUE(door && left);
    EXPECT_NE(door, left) << "the child of the other door";
    const auto limb = place->Find("Walker/Limb")->Object()->GetComponent<MeshRenderer>();
    const Ref<Transform> arm = place->Find("Walker/Arm_L");
    ASSERT_TRUE(arm);
    EXPECT_EQ(limb->Joints(), (List<Ref<Transform>>{arm, arm->Find("Hand_L")})) << "the bar finds its bones";

    // The positions before playing, as the rise is measured from them and not from the origin.
    const Vector3 doorFrom = door->LocalPosition(), leftFrom = left->LocalPosition();
    placed->GetComponent<ClipPlayer>()->Play("Animation");
    StepSeconds(1.2f);
    EXPECT_TRUE(IsNear(door->LocalPosition(), doorFrom + Vector3(0, 1, 0), 1e-5f)) << "the door rose";
    EXPECT_EQ(left->LocalPosition(), leftFrom) << "and the other's child stayed";
    // A quarter turn has a w of cos 45 degrees, the square root of one half. The sign is dropped
    // because a quaternion and its negative are the same turn.
    EXPECT_NEAR(std::abs(arm->LocalRotation().w), std::sqrt(0.5f), 1e-5f) << "the arm turned a quarter";
}

TEST_F(MeshRendererTest, ObjectsThatTheModellingToolAnimatesWithoutBonesMoveAsTheToolMovesThem) {
    // The tool's export at 30 frames a second of a box that slides from frame 31 to 61 and of one with two actions, a
    // turn and a rise: each action is a clip, which puts a corner of its box where the tool itself puts it, at the
    // tool's frame f after f / 30 seconds, from before the slide starts to after the clips end.
    WriteGameFile("clips.glb", MadeModelFile("exported_clips.glb"));
    // Holds the recorded corners by clip and then by frame, as PlayAlongTheTool reads them.
    const Json pose = Json::Parse(MadeModelFile("exported_clips_pose.json"));
    // Two clips move the same box. Each is played on a newly placed copy, so the turn of one
    // cannot be left over in the other.
    for (const auto& [clip, box] :
         {std::pair("Slide", "Mover"), std::pair("Spin", "Spinner"), std::pair("Rise", "Spinner")}) {
        ExpectTheCornerWhereTheToolPutIt("clips.glb", clip, box, pose.At(clip), 30);
    }
}

TEST_F(MeshRendererTest, KeysThatHoldTheirValueATenMinuteSlideAndAShapeKeysWeightPlayAsTheModellingToolPlaysThem) {
    // The tool's export at 24 frames a second: a box that jumps at frames 13 and 25 by keys that the tool holds until
    // the next, which the file holds as steps; a box that slides a unit a second for ten minutes, of a key a frame;
    // and a shape key whose weight eases from 0 to 1 over a second, sampled a frame at a time.
    WriteGameFile("keyed.glb", MadeModelFile("exported_keyed.glb"));
    const Json pose = Json::Parse(MadeModelFile("exported_keyed_pose.json"));
    ExpectTheCornerWhereTheToolPutIt("keyed.glb", "Hop", "Stepper", pose.At("Hop"), 24);
    // A key a frame for ten minutes makes some 14400 keys. Over such a length small errors in the
    // key times would add up to a visible distance.
    ExpectTheCornerWhereTheToolPutIt("keyed.glb", "Crawl", "Slow", pose.At("Crawl"), 24);
    // A weight has no corner to follow, so this clip brings its own check, which reads the
    // renderer's weight in place of a position.
    PlayAlongTheTool(
        "keyed.glb", "Lift", pose.At("Lift"), 24,
        [](Ref<WorldObject> placed, const std::string& frame, const Json& weight) {
            const Ref<Transform> node = placed->GetTransform()->Find("Morpher");
            ASSERT_TRUE(node);
            EXPECT_NEAR(node->Object()->GetComponent<MeshRenderer>()->MorphWeight(0), weight.Float(), 0.01f)
                << "at frame " << frame;
        });
}

// The length of a round is the point here. A loop of 24 frames and one of 25 look alike in the
// first round and drift apart by a frame in each later one, so frames of later rounds are compared
// too.
TEST_F(MeshRendererTest, ALoopThatTheModellingToolCyclesFromItsFirstFrameComesRoundAsTheToolRepeatsIt) {
    // The tool's export of a roll keyed from frame 1 to 25, which its Cycles modifier repeats every 24 frames, the
    // file's keys running from 1/24 to 25/24 seconds: looping, it shows frame 26 as frame 2, and frame 98 as frame 2
    // again, where a loop of the whole 25/24 seconds falls a frame behind each round.
    WriteGameFile("looped.glb", MadeModelFile("exported_looped.glb"));
    // The settings beside the file mark the clip as looping; without them it plays once and stops
    // on its last key.
    WriteGameFile("looped.glb.json", R"({"loopingClips": ["Roll"]})");
    const Json pose = Json::Parse(MadeModelFile("exported_looped_pose.json"));
    ExpectTheCornerWhereTheToolPutIt("looped.glb", "Roll", "Roller", pose.At("Roll"), 24);

    // An animator's state that plays the clip comes round as the tool's cycle too.
    WriteGameFile("played.animator", R"({"layers": [{"states": [{"name": "Roll", "clipName": "Roll"}]}]})");
    ExpectTheCornerWhereTheToolPutIt("looped.glb", "Roll", "Roller", pose.At("Roll"), 24, PlayedBy::Animator);
}

TEST_F(MeshRendererTest, AnExitTimeCountsTheRoundsOfAModelFilesCycleAndTheLengthOfAClipThatPlaysOnce) {
    // The tool's cycle comes round every 24 frames, a second, though its last key is at 25/24 seconds: a state that
    // loops it leaves at an exit time of 5 after five rounds, where counting to the last key left it five frames late.
    // Played once, the clip lasts to its last key, and the state leaves after five times that.
    WriteGameFile("looped.glb", MadeModelFile("exported_looped.glb"));
    WriteGameFile("looped.glb.json", R"({"loopingClips": ["Roll"]})");
    // The same file under another name and without settings beside it, so its clip plays once.
    WriteGameFile("once.glb", MadeModelFile("exported_looped.glb"));
    WriteGameFile("played.animator", R"({"layers": [{"states": [{"name": "Roll", "clipName": "Roll"}, {"name": )"
                                     R"("Rest"}], "transitions": [{"from": "Roll", "to": "Rest", "exitTime": 5, )"
                                     R"("duration": 0}]}]})");
    struct Case {
        std::string file;
        float stillIn;
        float leftBy;
    };
    // The loop counts rounds of one second, so it leaves at 5. The single play counts its full
    // 25/24 seconds, so it leaves at 5 * 25/24, about 5.21. Each case checks shortly before and
    // shortly after its moment, and the two spans do not overlap, so mixing up the lengths fails.
    for (const Case& test : {Case{"looped.glb", 4.95f, 5.05f}, Case{"once.glb", 5.15f, 5.25f}}) {
        const auto placed = PlaceExported(test.file, PlayedBy::Animator);
        const auto animator = placed->GetComponent<Animator>();
        Step();
        animator->Play("Roll", 0, 0);
        StepSeconds(test.stillIn);
        EXPECT_EQ(animator->CurrentStateName(0), "Roll") << test.file << " after " << test.stillIn << " s";
        // Steps only what is missing up to the second time, since the animator has already run for
        // the first.
        StepSeconds(test.leftBy - test.stillIn);
        EXPECT_EQ(animator->CurrentStateName(0), "Rest") << test.file << " after " << test.leftBy << " s";
        DestroyNow(placed);
    }
}

// Meshes may lack a name or share one, so a node cannot find its mesh by name alone. Square i is
// expected to draw mesh i with material i, and a lookup by name would give several squares the
// same one.
TEST_F(MeshRendererTest, EachNodeDrawsItsOwnMeshWithoutANameOrSharingOneInEachCopy) {
    WriteGameFile("meshes.gltf", MadeModelFile("meshes.gltf"));
    WriteGameFile("squares.model", R"({"components": [{"class": "MeshRenderer", "model": "meshes.gltf"}]})");
    LoadScene(R"({"name": "Squares", "model": "squares.model"})");
    const Ref<WorldObject> copy = Instantiate(Scenes::Find("Squares"));
    Step(2);
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    for (const Ref<WorldObject>& placed : {Scenes::Find("Squares"), copy}) {
        EXPECT_EQ(placed->GetTransform()->ChildCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const Ref<Transform> square = placed->GetTransform()->Find("Square" + ToString(i));
            ASSERT_TRUE(square) << i;
            // A renderer without a mesh name places its model's nodes as children. On a node that
            // stands for an unnamed mesh, that would put the file into itself.
            EXPECT_EQ(square->ChildCount(), 0) << "a node of a mesh without a name does not place the file again";
            const auto renderer = square->Object()->GetComponent<MeshRenderer>();
            View view(camera, /*wantsSurfaces=*/true);
            renderer->Submit(view);
            ASSERT_EQ(view.surfaces.Count(), 1) << i;
            const ModelContents& contents = renderer->model->Contents();
            EXPECT_EQ(view.surfaces.First().material, contents.materials[i]) << i;
            // Compares with the geometry of the mesh's index, which tells apart meshes that have
            // the same name.
            EXPECT_EQ(view.surfaces.First().geometry, renderer->model->GeometryOf(i, 0)) << i;
            EXPECT_EQ(renderer->WorldBounds().center, square->Position()) << i;
        }
    }
}

// Reading the shared materials must leave the drawing alone, while asking for a renderer's own
// replaces what it draws with copies. A change to those copies may not reach the file's material
// or another renderer of the same model.
TEST_F(MeshRendererTest, AMeshsSharedMaterialsAreThoseThatItDrawsAndItsOwnAreCopiesThatOnlyItDraws) {
    // Two parts, the first in the file's red and the second in no material of the file's.
    ModelPrimitive part;
    part.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    part.normals.assign(3, {0, 0, -1});
    part.uvs.resize(3);
    part.indices = {0, 1, 2};
    part.material = 0;
    ModelPrimitive plainPart = part;
    // An index of -1 stands for no material, so the second part is drawn in one that the file does
    // not give.
    plainPart.material = -1;
    ModelContents contents;
    const auto red = Make<Material>();
    red->color = Color::Red();
    contents.materials.Add(red);
    contents.meshes.push_back({.name = "Sign", .primitives = {part, plainPart}});
    const auto model = Make<ModelAsset>(std::move(contents));
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -20});
    // Names the mesh on the renderer, so it draws that mesh on its own object and places no nodes
    // below it.
    const auto place = [&] {
        const auto renderer = Make<MeshRenderer>();
        renderer->model = model;
        renderer->mesh = "Sign";
        NewObject("Sign")->Attach(renderer);
        return renderer;
    };
    const auto drawn = [&](Ref<MeshRenderer> renderer) {
        View view(camera, /*wantsSurfaces=*/true);
        renderer->Submit(view);
        // Takes references out of the surfaces, as the view that holds them ends with this call.
        return view.surfaces.Map([](const Surface& surface) { return Ref<Material>(surface.material); });
    };
    const Ref<MeshRenderer> sign = place(), other = place();
    const List<Ref<Material>> before = drawn(sign);
    ASSERT_EQ(before.Count(), 2);
    EXPECT_EQ(before[0], red);

    const List<Ref<Material>> shared = sign->SharedMaterials();
    EXPECT_EQ(shared, before) << "asking for them changes nothing that is drawn";
    EXPECT_EQ(drawn(sign), before);
    const List<Ref<Material>> own = sign->OwnMaterials();
    ASSERT_EQ(own.Count(), 2);
    EXPECT_NE(own[0], red);
    // The copy starts with the color of the file's material, which makes the change to blue below
    // the first difference between them.
    EXPECT_EQ(own[0]->color, Color::Red()) << "a copy of the file's";
    own[0]->color = Color::Blue();
    EXPECT_EQ(drawn(sign), own);
    EXPECT_EQ(drawn(other)[0], red) << "the other sign draws the file's material still";
    EXPECT_EQ(red->color, Color::Red());
}

// Normals and tangents are offset like positions but have to be brought back to length 1. The
// fourth number of a tangent gives the side of the third axis, so it is left as it was.
TEST_F(MeshRendererTest, MorphTargetsTurnTheNormalsAndTangentsThatTheyChangeWhichStayWhole) {
    ModelPrimitive corner;
    corner.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    corner.normals.assign(3, {0, 0, -1});
    corner.uvs.resize(3);
    corner.tangents.assign(3, {1, 0, 0, -1});
    corner.indices = {0, 1, 2};
    // The first target tips the normals toward +x and the tangents toward +z; the second moves the first vertex.
    corner.targets = {{.normals = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}, .tangents = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
                      {.positions = {{2, 0, 0}, {}, {}}}};
    ModelContents contents;
    contents.meshes.push_back({.name = "Corner", .primitives = {corner}, .weights = {0, 0}});
    const auto model = Make<ModelAsset>(std::move(contents));
    struct Case {
        List<float> weights;
        Vector3 normal;
        Vector4 tangent;
        Vector3 first;
    };
    const float half = std::sqrt(0.5f);
    // At weight 1 the normal (0, 0, -1) plus (1, 0, 1) is (1, 0, 0), and the tangent (1, 0, 1) is
    // shortened to length 1. Half of the second target's 2 moves the first vertex to 1. The last
    // case gives one weight for two targets, so the other counts as 0, and a weight of 2 is not
    // cut to 1: the normal is (2, 0, 1) before it is shortened.
    const Case cases[] = {
        {{0, 0}, {0, 0, -1}, {1, 0, 0, -1}, {0, 0, 0}},
        {{1, 0}, {1, 0, 0}, {half, 0, half, -1}, {0, 0, 0}},
        {{0, 0.5f}, {0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0}},
        {{2},
         {2 / std::sqrt(5.0f), 0, 1 / std::sqrt(5.0f)},
         {1 / std::sqrt(5.0f), 0, 2 / std::sqrt(5.0f), -1},
         {0, 0, 0}},
    };
    for (const auto& [weights, normal, tangent, first] : cases) {
        const GeometryVertex vertex = model->MorphedGeometryOf(0, 0, weights)->Vertices().at(0);
        const std::string what = testing::PrintToString(weights);
        EXPECT_LT((vertex.normal - normal).Length(), 1e-6f) << what << ": " << testing::PrintToString(vertex.normal);
        EXPECT_LT((vertex.tangent.XYZ() - tangent.XYZ()).Length(), 1e-6f) << what;
        EXPECT_EQ(vertex.tangent.w, tangent.w) << what;
        EXPECT_EQ(vertex.position, first) << what;
    }
}

// A renderer that names a mesh draws it without the file's other nodes, so a skinned mesh has no
// joints there and is placed by its own object.
TEST_F(MeshRendererTest, AMeshPlacedAloneIsBoundedByItsVerticesAndAMissingFileIsNamedWithItsPlace) {
    LoadScene(R"({"name": "Statue", "position": [10, 0, 0], "scale": [2, 2, 2],
                  "components": [{"class": "MeshRenderer", "model": "hero.gltf", "mesh": "Body"}]})");
    const auto statue = Scenes::Find("Statue")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(statue->Joints().IsEmpty());
    // The mesh runs from (-1, 0, 0) to (0, 1, 0). Scaled by 2 and moved by 10, that is 8 to 10 in
    // x and 0 to 2 in y.
    EXPECT_EQ(statue->WorldBounds(), Bounds::FromMinMax({8, 0, 0}, {10, 2, 0}));

    // The error has to name both the missing file and the object and field that asked for it, so
    // that the place in the scene can be found.
    EXPECT_THAT(ErrorOf([&] {
                    LoadScene(R"({"name": "Ghost", "components": [{"class": "MeshRenderer", "model": "lost.gltf"}]})");
                }),
                testing::AllOf(testing::HasSubstr("lost.gltf"), testing::HasSubstr("\"Ghost\", MeshRenderer.model")));
}

}  // namespace
}  // namespace Engine
