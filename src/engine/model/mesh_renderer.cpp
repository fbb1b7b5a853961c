#include "engine/model/mesh_renderer.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/model/model_asset.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

/// The names from below `ancestor` down to `place`, like "Hips/Head".
std::string PathBelow(Ref<Transform> ancestor, Ref<Transform> place) {
    std::string path;
    for (; place && place != ancestor; place = place->Parent()) {
        path = path.empty() ? place->Object()->Name() : place->Object()->Name() + "/" + path;
    }
    return path;
}

}  // namespace

QARN_CLASS(MeshRenderer, Renderer) {
    QARN_STORED(model, mesh);
    QARN_HOLDS(joints, plain);
    QARN_MEANS(model,
               "The model file drawn. Without a `mesh`, the whole model is placed under the object as child "
               "objects, and its clips are handed to the object's clip player and animator.");
    QARN_MEANS(mesh,
               "The name of the model's mesh this object draws; empty, the object draws nothing itself and "
               "places the model's nodes as its children.");
}

int MeshRenderer::MeshIndex() const {
    return model && !mesh.empty() ? model->MeshIndex(mesh) : -1;
}

void MeshRenderer::OnWake() {
    if (!model || !mesh.empty()) {
        return;
    }
    if (const Ref<ClipPlayer> player = Object()->GetComponent<ClipPlayer>()) {
        for (auto clip : model->Contents().clips) {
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
    if (place->Find(model->NodeName(model->Contents().roots.front()))) {
        return;
    }
    for (const int root : model->Contents().roots) {
        PlaceNode(root, place);
    }
}

void MeshRenderer::PlaceNode(int index, Ref<Transform> parent) {
    const ModelNode& node = model->Contents().nodes[index];
    const Ref<WorldObject> object = Make<WorldObject>(model->NodeName(index));
    const Ref<Transform> place = object->GetTransform();
    place->SetParent(parent, /*keepWorldPose=*/false);
    place->SetLocalPosition(node.position);
    place->SetLocalRotation(node.rotation);
    place->SetLocalScale(node.scale);
    object->SetLayer(Object()->Layer());
    if (node.mesh >= 0) {
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->model = model;
        renderer->mesh = model->Contents().meshes[node.mesh].name;
        renderer->castShadows = castShadows;
        renderer->sortingOrder = sortingOrder;
    }
    for (const int child : node.children) {
        PlaceNode(child, place);
    }
}

Ref<MeshRenderer> MeshRenderer::Placer() {
    for (Ref<Transform> up = GetTransform()->Parent(); up; up = up->Parent()) {
        for (auto renderer : up->Object()->GetComponents<MeshRenderer>()) {
            if (renderer->model == model && renderer->mesh.empty()) {
                return renderer;
            }
        }
    }
    return {};
}

const List<Ref<Transform>>& MeshRenderer::Joints() {
    if (jointsFound || !model) {
        return joints;
    }
    jointsFound = true;
    const Ref<MeshRenderer> placer = Placer();
    const int node = placer ? model->NodeAt(PathBelow(placer->GetTransform(), GetTransform())) : -1;
    skin = node >= 0 ? model->Contents().nodes[node].skin : -1;
    if (skin < 0) {
        return joints;
    }
    for (const int joint : model->Contents().skins[skin].joints) {
        const Ref<Transform> found = placer->GetTransform()->Find(model->NodePath(joint));
        if (!found) {
            joints.Clear();
            return joints;
        }
        joints.Add(found);
    }
    return joints;
}

std::shared_ptr<const std::vector<Matrix4>> MeshRenderer::JointMatrices() {
    const List<Ref<Transform>>& found = Joints();
    if (found.IsEmpty()) {
        return {};
    }
    const std::vector<Matrix4>& inverseBinds = model->Contents().skins[skin].inverseBindMatrices;
    // The last frame's matrices are written over once no view holds them any more.
    if (!jointPose || jointPose.use_count() > 1) {
        jointPose = std::make_shared<std::vector<Matrix4>>();
    }
    jointPose->resize(found.Count());
    for (int i = 0; i < found.Count(); ++i) {
        (*jointPose)[i] = found[i]->LocalToWorld() * inverseBinds[i];
    }
    return jointPose;
}

Ref<Material> MeshRenderer::FileMaterial(int index) {
    if (index >= 0) {
        return model->Contents().materials[index];
    }
    if (!plain) {
        plain = CreateDefaultMaterial();
    }
    return plain;
}

void MeshRenderer::AddAllSurfaces(View& view) {
    const int index = MeshIndex();
    if (index < 0) {
        return;
    }
    const auto jointMatrices = JointMatrices();
    const Matrix4 toWorld = jointMatrices ? Matrix4::Identity() : GetTransform()->LocalToWorld();
    const std::vector<ModelPrimitive>& primitives = model->Contents().meshes[index].primitives;
    for (int i = 0; i < static_cast<int>(primitives.size()); ++i) {
        const Ref<Material> chosen = i < materials.Count() ? materials[i] : Ref<Material>();
        view.surfaces.Add({.geometry = model->GeometryOf(index, i),
                           .joints = jointMatrices,
                           .toWorld = toWorld,
                           .material = chosen ? chosen : FileMaterial(primitives[i].material)});
    }
}

Bounds MeshRenderer::WorldBounds() {
    const int index = MeshIndex();
    if (index < 0) {
        return Renderer::WorldBounds();
    }
    Bounds bounds = model->Contents().meshes[index].bounds.Transformed(GetTransform()->LocalToWorld());
    for (const Ref<Transform>& joint : Joints().Span()) {
        bounds.Encapsulate(joint->Position());
    }
    return bounds;
}

}  // namespace Engine
