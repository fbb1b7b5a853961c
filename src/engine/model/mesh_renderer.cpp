/*
 * Draws meshes from a model file, either one mesh or a whole file whose nodes it places as child
 * objects with renderers of their own. Drawing goes from `WorldBounds`, which poses the joints, to
 * `AddAllSurfaces`, which reuses those poses and adds one surface per primitive. What skinning and
 * morphing need is kept in a `Deformation` made on first need. Joint poses lie in buffers shared
 * by all renderers, with a counter telling whose they are, and morphed vertices are counted
 * against one shared limit, so each renderer must give its share back.
 */
#include "engine/model/mesh_renderer.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/model/model_asset.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

/// The names from below `ancestor` down to `place`, like "Hips/Head".
std::string PathBelow(Ref<Transform> ancestor, Ref<Transform> place) {
    std::string path;
    // Names are put in front while climbing. `place` equal to `ancestor` gives an empty path; if
    // `ancestor` is never met, the path starts at the topmost object.
    for (; place && place != ancestor; place = place->Parent()) {
        path = path.empty() ? place->Object()->Name() : place->Object()->Name() + "/" + path;
    }
    return path;
}

/// The world poses of one mesh's joints while it is posed, shared by all meshes, so that they stay in the cache from
/// one mesh to the next.
std::vector<Matrix4> jointWorlds;
// The origins of the same joints in the world, written along with `jointWorlds` and read by
// `WorldBounds`.
std::vector<Vector3> jointPositions;
/// Counts the times that a mesh's joints were posed, so that a mesh can tell that the poses above are still its own.
std::uint64_t posings = 0;
/// The vertices of the morphed meshes of all renderers, which `InputLimits::morphedVertices` holds.
std::int64_t morphedVerticesKept = 0;

List<float> ListOf(const std::vector<float>& numbers) {
    List<float> list;
    for (const float number : numbers) {
        list.Add(number);
    }
    return list;
}

}  // namespace

QARN_CLASS(MeshRenderer, Renderer) {
    QARN_STORED(model, mesh, meshIndex, weights);
    QARN_HOLDS(deformation);
    QARN_MEANS(
        model,
        "The model file drawn. Without a `mesh` or `meshIndex`, the whole model is placed under the object as child "
        "objects, and its clips are handed to the object's clip player and animator.");
    QARN_MEANS(mesh,
               "The name of the model's mesh this object draws; empty, with no `meshIndex`, the object draws "
               "nothing itself and places the model's nodes as its children.");
    QARN_MEANS(meshIndex,
               "The place of the model's mesh this object draws among the model's meshes, counted from 0, as the "
               "file's nodes name their meshes; -1 to go by `mesh`. A mesh need not have a name, and two may "
               "share one.");
    QARN_MEANS(weights,
               "The weights of the mesh's morph targets, in their order in the model; clips play them. Empty, the "
               "mesh has the weights that the model gives it.");
}

// Returns -1 when there is no mesh to draw, which callers test before they touch the model. A
// `meshIndex` of 0 or more wins over `mesh`, and one past the end gives -1 rather than falling
// back on the name.
int MeshRenderer::MeshIndex() const {
    if (!model) {
        return -1;
    }
    if (meshIndex >= 0) {
        return meshIndex < static_cast<int>(model->Contents().meshes.size()) ? meshIndex : -1;
    }
    return mesh.empty() ? -1 : model->MeshIndex(mesh);
}

void MeshRenderer::OnWake() {
    if (!model || !PlacesFile()) {
        return;
    }
    if (const Ref<ClipPlayer> player = Object()->GetComponent<ClipPlayer>()) {
        for (auto clip : model->Contents().clips) {
            // A clip whose name the player already has is left out, so the player's own clip wins
            // and waking again adds no doubles.
            if (!player->clips.Find([&](const Ref<AnimationClip>& known) { return known->Name() == clip->Name(); })) {
                player->clips.Add(clip);
            }
            if (!player->defaultClip && clip->Name() == model->defaultClip) {
                player->defaultClip = clip;
            }
        }
    }
    if (const Ref<Animator> animator = Object()->GetComponent<Animator>()) {
        for (auto clip : model->Contents().clips) {
            animator->AddClip(clip);
        }
    }
    if (model->Contents().roots.empty()) {
        return;
    }
    const Ref<Transform> place = GetTransform();
    // If the first root is already there, the nodes have been placed before; placing them again
    // would double the model. This one root stands for all of them.
    if (place->Find(model->NodeName(model->Contents().roots.front()))) {
        return;
    }
    PlaceNodes(model->Contents().roots, place);
}

// Calls `PlaceNode` for each node, which calls back here for the node's children, so the whole
// tree is placed parents first.
void MeshRenderer::PlaceNodes(const std::vector<int>& nodes, const Ref<Transform>& parent) {
    if (nodes.empty()) {
        return;
    }
    parent->ReserveChildren(static_cast<int>(nodes.size()));
    for (const int node : nodes) {
        PlaceNode(node, parent);
    }
}

void MeshRenderer::PlaceNode(int index, Ref<Transform> parent) {
    const ModelNode& node = model->Contents().nodes[index];
    const Ref<WorldObject> object = WorldObject::MakeChild(model->NodeName(index), parent);
    const Ref<Transform> place = object->GetTransform();
    place->SetLocalPosition(node.position);
    place->SetLocalRotation(node.rotation);
    place->SetLocalScale(node.scale);
    // Layer, shadows and sorting order come from the placing renderer, so that a model behaves as
    // one object.
    object->SetLayer(Object()->Layer());
    if (node.mesh >= 0) {
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->model = model;
        // The index decides what the child draws, since names may be missing or shared. Having it
        // also makes the child a renderer of one mesh, which places no nodes itself.
        renderer->meshIndex = node.mesh;
        renderer->mesh = model->Contents().meshes[node.mesh].name;
        // Left empty, the weights fall back on those of the mesh.
        if (!node.weights.empty()) {
            renderer->weights = ListOf(node.weights);
        }
        renderer->castShadows = castShadows;
        renderer->sortingOrder = sortingOrder;
    }
    PlaceNodes(node.children, place);
}

// Finds the nearest renderer above that places this same model, or null. The search starts at the
// parent, so a renderer never finds itself.
Ref<MeshRenderer> MeshRenderer::Placer() {
    for (Ref<Transform> up = GetTransform()->Parent(); up; up = up->Parent()) {
        for (auto renderer : up->Object()->GetComponents<MeshRenderer>()) {
            if (renderer->model == model && renderer->PlacesFile()) {
                return renderer;
            }
        }
    }
    return {};
}

bool MeshRenderer::Deformation::HoldMorphedVertices(std::int64_t count) {
    // The old share is given back before the new one is tested, so that a mesh is not counted
    // twice. With a limit of 1000, a total of 900 and an own share of 500, a request for 600 fits:
    // 400 + 600 is not above 1000. When refused, the mesh holds no share at all.
    morphedVerticesKept -= std::exchange(morphedVertices, 0);
    if (morphedVerticesKept + count > Limits().morphedVertices) {
        return false;
    }
    morphedVerticesKept += morphedVertices = count;
    return true;
}

// Geometry, the weights it was made with and its share of the limit go together; empty weights
// mean that nothing is built.
void MeshRenderer::Deformation::ForgetMorphed() {
    morphed.Clear();
    morphedWith = {};
    HoldMorphedVertices(0);
}

// Without this the destroyed renderer's vertices would stay in the shared count and leave less
// room for the others.
void MeshRenderer::OnDestroyed() {
    if (deformation) {
        deformation->ForgetMorphed();
        deformation->morphedOf = {};
    }
}

// Makes the deformation on first use, so a renderer that is neither skinned nor morphed goes
// without one.
MeshRenderer::Deformation& MeshRenderer::Deformed() {
    if (!deformation) {
        deformation = std::make_unique<Deformation>();
    }
    return *deformation;
}

void MeshRenderer::ForgetJointsOfAnotherModel(Deformation& deformed) {
    // Before the first model all is as it would be left, and is not touched.
    if (!std::exchange(deformed.jointsOf, model).IsNull()) {
        deformed.joints.Clear();
        deformed.skeleton = nullptr;
        deformed.poseSteps.clear();
        deformed.outerParents.Clear();
        // 0 stands for never posed: `posings` is raised before it is handed out, so the first real
        // number is 1.
        deformed.posedAs = 0;
        deformed.skin = -1;
    }
}

const List<Ref<Transform>>& MeshRenderer::Joints() {
    static const List<Ref<Transform>> none;
    Deformation* const deformed = deformation.get();
    if (!model) {
        return deformed ? deformed->joints : none;
    }
    // A file without skins has nothing to find: its props draw without a search for their placer or their node, and
    // without a deformation to remember that by.
    if (model->Contents().skins.empty()) {
        if (!deformed) {
            return none;
        }
        if (deformed->jointsOf != model) {
            ForgetJointsOfAnotherModel(*deformed);
        }
        return deformed->joints;
    }
    // A renderer given another model finds its joints again.
    Deformation& skinned = Deformed();
    // A search that found nothing is remembered as well: the list stays empty until the model
    // changes, and the tree is not searched on every frame.
    if (skinned.jointsOf == model) {
        return skinned.joints;
    }
    ForgetJointsOfAnotherModel(skinned);
    const Ref<MeshRenderer> placer = Placer();
    // The skin belongs to the node, not to the mesh, so the object's path below its placer is used
    // to find out which node it is. Without a placer there is no node, and so no skin.
    const int node = placer ? model->NodeAt(PathBelow(placer->GetTransform(), GetTransform())) : -1;
    const int skin = node >= 0 ? model->Contents().nodes[node].skin : -1;
    if (skin < 0) {
        return skinned.joints;
    }
    skinned.skin = skin;
    for (const int joint : model->Contents().skins[skin].joints) {
        // Joints are added in the skin's order, because joint i is later paired with inverse bind
        // matrix i.
        const Ref<Transform> found = placer->GetTransform()->Find(model->NodePath(joint));
        if (!found) {
            // One missing joint would shift all that follow onto the wrong matrices, so the mesh
            // is drawn without joints instead.
            skinned.joints.Clear();
            return skinned.joints;
        }
        skinned.joints.Add(found);
    }
    return skinned.joints;
}

// Works out for each joint where its parent's pose comes from, and an order in which parents are
// posed before their children. It must run again when the joints' tree changes.
void MeshRenderer::OrderJoints() {
    Deformation& skinned = Deformed();
    const List<Ref<Transform>>& joints = skinned.joints;
    List<Ref<Transform>>& outerParents = skinned.outerParents;
    std::vector<PoseStep>& poseSteps = skinned.poseSteps;
    const int count = joints.Count();
    std::vector<int> parents(count);
    outerParents.Clear();
    for (int i = 0; i < count; ++i) {
        const Ref<Transform> parent = joints[i]->Parent();
        parents[i] = joints.IndexOf(parent);
        if (parents[i] < 0) {
            // A parent outside the joints is stored as a negative number: place 0 in
            // `outerParents` becomes -1, place 1 becomes -2, and `-1 - parent` turns it back. A
            // joint without a parent gets a null entry there.
            parents[i] = -1 - outerParents.Count();
            outerParents.Add(parent);
        }
    }
    // Noted so that `PoseJoints` can tell by comparison when this order is out of date.
    skinned.orderedShape = skinned.skeleton->Shape();
    std::vector<int> depths(count, 0);
    poseSteps.resize(count);
    for (int i = 0; i < count; ++i) {
        // The depth counts the ancestors within the joints; the climb ends at the first negative
        // parent.
        for (int up = parents[i]; up >= 0; up = parents[up]) {
            ++depths[i];
        }
        poseSteps[i] = {i, parents[i]};
    }
    // A skin that lists every joint after its parent, as exporters do, is posed in its own order: that in which its
    // joints' objects were placed, and so mostly that of their memory, which a frame of many characters reads faster
    // than an order that jumps about.
    if (std::ranges::any_of(poseSteps, [](const PoseStep& step) { return step.parent >= step.joint; })) {
        std::ranges::stable_sort(
            poseSteps, [&](const PoseStep& a, const PoseStep& b) { return depths[a.joint] < depths[b.joint]; });
    }
}

// Fills the shared buffers with the world poses of this mesh's joints, overwriting those of
// whichever mesh was posed before. It expects a renderer that has joints.
void MeshRenderer::PoseJoints() {
    const List<Ref<Transform>>& found = Joints();
    const int count = found.Count();
    Deformation& skinned = Deformed();
    if (!skinned.skeleton) {
        skinned.skeleton = Skeleton::Gather(found);
    }
    const Ref<Skeleton>& skeleton = skinned.skeleton;
    const std::vector<PoseStep>& poseSteps = skinned.poseSteps;
    const List<Ref<Transform>>& outerParents = skinned.outerParents;
    // A changed shape means that the joints may hang differently, so the stored parents can no
    // longer be relied on.
    if (static_cast<int>(poseSteps.size()) != count || skeleton->Shape() != skinned.orderedShape) {
        OrderJoints();
    }
    jointWorlds.resize(count);
    jointPositions.resize(count);
    for (const PoseStep& step : poseSteps) {
        const LocalPose* local = skeleton->Held(step.joint);
        // Declared outside the `if`, as `local` may point to it for the rest of the step.
        LocalPose elsewhere;
        if (!local) {
            // Another skeleton keeps this joint, and does not say here when it moves to another parent.
            const Ref<Transform>& joint = found[step.joint];
            if (joint->Parent() != (step.parent >= 0 ? found[step.parent] : outerParents[-1 - step.parent])) {
                // `OrderJoints` rewrites the list this loop is walking, so the loop has to be left
                // at once. The fresh start finds the parents just recorded, and the check passes.
                OrderJoints();
                return PoseJoints();
            }
            elsewhere = {joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()};
            local = &elsewhere;
        }
        // As the transform works out its own world pose. A parent among the joints was posed before, and the list of
        // the joints' objects is left unread: a frame of many characters is bound by the lines that it reads.
        const Matrix4 matrix = Matrix4::TRS(local->position, local->rotation, local->scale);
        const Transform* outerParent = step.parent >= 0 ? nullptr : outerParents[-1 - step.parent].Get();
        if (step.parent >= 0 || outerParent) {
            // The order of the steps ensures that `jointWorlds[step.parent]` was written in this
            // pass; otherwise it could be left over from another mesh.
            const Matrix4 outer = step.parent >= 0 ? jointWorlds[step.parent] : outerParent->LocalToWorld();
            jointWorlds[step.joint] = outer * matrix;
            jointPositions[step.joint] = outer.MultiplyPoint(local->position);
        } else {
            jointWorlds[step.joint] = matrix;
            jointPositions[step.joint] = local->position;
        }
    }
    // Marks the buffers as this renderer's until another one poses its joints.
    skinned.posedAs = ++posings;
}

/// A view takes the matrices that the bounds were found with: `Submit` asks for the bounds just before the surfaces.
void MeshRenderer::AddJointMatrices(std::vector<Matrix4>& matrices) {
    // If this mesh was posed as number 1 and another then as number 2, the buffers are the
    // other's, and this mesh is posed again. The test for 0 keeps a mesh never posed from matching
    // a counter still at 0.
    const Deformation& skinned = Deformed();
    if (skinned.posedAs == 0 || skinned.posedAs != posings) {
        PoseJoints();
    }
    const std::vector<Matrix4>& inverseBinds = model->Contents().skins[skinned.skin].inverseBindMatrices;
    for (std::size_t i = 0; i < jointWorlds.size(); ++i) {
        // Read from right to left: a vertex goes from the mesh into the joint's space as it was
        // bound, and from there into the world with the joint's present pose.
        matrices.push_back(jointWorlds[i] * inverseBinds[i]);
    }
}

// A negative index is a primitive that names no material; it gets the model's plain one.
Ref<Material> MeshRenderer::FileMaterial(int index) {
    if (index >= 0) {
        return model->Contents().materials[index];
    }
    return model->PlainMaterial();
}

void MeshRenderer::AddAllSurfaces(View& view) {
    const int index = MeshIndex();
    if (index < 0) {
        return;
    }
    // All renderers append to the view's one list, so a surface notes where its own joints start.
    // With 40 matrices there and 20 joints here, it gets 40 and 20; an unskinned mesh gets a count
    // of 0.
    const int firstJoint = static_cast<int>(view.jointMatrices.size());
    const bool skinned = !Joints().IsEmpty();
    if (skinned) {
        AddJointMatrices(view.jointMatrices);
    }
    const int jointCount = static_cast<int>(view.jointMatrices.size()) - firstJoint;
    // The surfaces keep the address of this matrix, so it must outlive this call; a local copy
    // would leave them pointing at nothing.
    const Matrix4& objectToWorld = GetTransform()->KeptLocalToWorld();
    const std::vector<ModelPrimitive>& primitives = model->Contents().meshes[index].primitives;
    for (int i = 0; i < static_cast<int>(primitives.size()); ++i) {
        // A material set on the renderer wins over the file's for the primitive at the same place;
        // a missing or null entry falls back on the file.
        const Ref<Material> chosen = i < materials.Count() ? materials[i] : Ref<Material>();
        view.surfaces.Add({.geometry = DrawnGeometry(index, i).Get(),
                           .material = &*(chosen ? chosen : FileMaterial(primitives[i].material)),
                           .firstJoint = firstJoint,
                           .jointCount = jointCount,
                           .objectToWorld = &objectToWorld});
    }
}

// At least 1, even when no mesh is drawn; for a place without a primitive `DrawnMaterial` gives
// the default material.
int MeshRenderer::DrawnMaterialCount() {
    const int index = MeshIndex();
    return index < 0 ? 1 : Math::Max(static_cast<int>(model->Contents().meshes[index].primitives.size()), 1);
}

Ref<Material> MeshRenderer::DrawnMaterial(int primitive) {
    const int index = MeshIndex();
    if (index < 0 || primitive >= static_cast<int>(model->Contents().meshes[index].primitives.size())) {
        return CreateDefaultMaterial();
    }
    return FileMaterial(model->Contents().meshes[index].primitives[primitive].material);
}

Bounds MeshRenderer::WorldBounds() {
    const int index = MeshIndex();
    if (index < 0) {
        return Renderer::WorldBounds();
    }
    Bounds bounds = model->Contents().meshes[index].bounds;
    if (IsMorphed(index)) {
        // The morphed shapes widen the mesh's bounds rather than replace them.
        for (auto each : deformation->morphed) {
            bounds.Encapsulate(each->LocalBounds());
        }
    }
    // Mesh and morph bounds are local and must be turned into world bounds first; the joints'
    // positions are in the world already and are added afterwards.
    bounds = bounds.Transformed(GetTransform()->LocalToWorld());
    if (!Joints().IsEmpty()) {
        // Posed afresh on every call, since the joints may have moved; `AddJointMatrices` then
        // relies on this pose.
        PoseJoints();
        for (const Vector3& position : jointPositions) {
            bounds.Encapsulate(position);
        }
    }
    return bounds;
}

float MeshRenderer::MorphWeight(int target) const {
    const int index = MeshIndex();
    // Both branches give a temporary, which the reference keeps alive to the end of the function.
    const std::vector<float>& given = index >= 0 ? model->Contents().meshes[index].weights : std::vector<float>();
    if (target < 0 || target >= static_cast<int>(given.size())) {
        return 0;
    }
    // The renderer's own weights count only when there is one for each target; otherwise, as when
    // empty, the model's are used.
    return weights.Count() == static_cast<int>(given.size()) ? weights[target] : given[target];
}

void MeshRenderer::SetMorphWeight(int target, float weight) {
    const int index = MeshIndex();
    const std::vector<float>& given = index >= 0 ? model->Contents().meshes[index].weights : std::vector<float>();
    if (target < 0 || target >= static_cast<int>(given.size())) {
        return;
    }
    if (weights.Count() != static_cast<int>(given.size())) {
        // All weights are copied before one is changed, so that the rest keep their values:
        // setting target 1 to 1 on a mesh given 0.2 and 0.5 leaves 0.2 and 1.
        weights = ListOf(given);
    }
    weights[target] = weight;
}

// Tells whether the mesh is drawn morphed, and also builds the morphed geometry when model, mesh
// or weights have changed. After true, `deformation->morphed` holds one geometry per primitive for
// the present weights.
bool MeshRenderer::IsMorphed(int index) {
    const ModelMesh& drawn = model->Contents().meshes[index];
    const int targets = static_cast<int>(drawn.weights.size());
    if (targets == 0) {
        return false;
    }
    const List<float> now = weights.Count() == targets ? weights : ListOf(drawn.weights);
    // With all weights at zero the shape is the model's own, so its geometry is drawn and nothing
    // is built.
    if (now.All([](float weight) { return weight == 0; })) {
        return false;
    }
    Deformation& deformed = Deformed();
    // The vertices are counted once per mesh, as the sum over its primitives, and not on each
    // change of weights.
    if (deformed.morphedOf != model || deformed.morphedMesh != index) {
        deformed.ForgetMorphed();
        deformed.morphedOf = model;
        deformed.morphedMesh = index;
        deformed.meshVertices = 0;
        for (const ModelPrimitive& each : drawn.primitives) {
            deformed.meshVertices += static_cast<std::int64_t>(each.positions.size());
        }
    }
    if (deformed.morphedWith != now) {
        deformed.ForgetMorphed();
        // The share is claimed before anything is built. When it is refused, `morphedWith` stays
        // empty, so the next call tries again and succeeds once others have given enough back; the
        // warning is logged just once.
        if (!deformed.HoldMorphedVertices(deformed.meshVertices)) {
            if (!std::exchange(deformed.warnedOfMorphLimit, true)) {
                LogWarning("The mesh of \"" + Object()->Name() + "\" is drawn unmoved by its morph targets: its " +
                           ToString(deformed.meshVertices) + " vertices would take those of the morphed meshes that " +
                           "all renderers keep past " + ToString(Limits().morphedVertices) +
                           ", the most that they keep at once (morphedVertices).");
            }
            return false;
        }
        for (int i = 0; i < static_cast<int>(drawn.primitives.size()); ++i) {
            // Added in the order of the primitives, because `DrawnGeometry` looks them up by that
            // index.
            deformed.morphed.Add(model->MorphedGeometryOf(index, i, now));
        }
        deformed.morphedWith = now;
    }
    return true;
}

Ref<Geometry> MeshRenderer::DrawnGeometry(int index, int primitive) {
    // `IsMorphed` has to come first: it makes sure that the deformation exists and that its
    // geometry fits the present weights.
    return IsMorphed(index) ? deformation->morphed[primitive] : model->GeometryOf(index, primitive);
}

}  // namespace Engine
