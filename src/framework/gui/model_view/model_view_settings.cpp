/*
 * Builds the off-scene set behind a live 3D portrait: a copy of the model, a camera that films it
 * into a texture, and a backdrop if one is set. Created objects get their world position first and
 * are then hung under one shared root. The model settings keep a list of used slots so that models
 * shown together stand apart, and ModelViewSettings pools images by template. Both are on loan: a
 * slot goes back through DestroyModelInstance, an image through ReturnRenderTexture with the
 * template it was made from.
 */
#include "framework/gui/model_view/model_view_settings.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/scenes/find_ground_settings.h"
#include "framework/gui/boxes/menu_settings.h"

namespace QarnFramework {

QARN_CLASS(ModelViewCameraSettings, BaseData) {
    QARN_STORED(model, offset, localSpace, lookAt, childName, renderTexture);
    QARN_MEANS(model, "The camera object placed to film a model for a box.");
    QARN_MEANS(offset, "Where the camera stands from the filmed model (or its child `childName`), in `localSpace`.");
    QARN_MEANS(localSpace, "Whether `offset` is counted in the model's own axes or the world's.");
    QARN_MEANS(lookAt, "The camera turns to look at the filmed model.");
    QARN_MEANS(childName, "The child of the model the camera is placed at and looks at; none found, the model itself.");
    QARN_MEANS(renderTexture, "The image the camera films into, whose size and format each view copies.");
}

QARN_CLASS(ModelViewModelSettings, BaseData) {
    QARN_STORED(position, offset, viewLayer, setChildLayers, disableColliders, rigidbodiesKinematic);
    QARN_MEANS(position, "Where, far from the scene, the first model shown in a box is placed.");
    QARN_MEANS(offset, "How far each further model shown at the same time is placed from the one before.");
    QARN_MEANS(viewLayer, "The object layer the shown models are put on, which the view's camera films.");
    QARN_MEANS(setChildLayers, "The shown model's children are put on `viewLayer` too.");
    QARN_MEANS(disableColliders, "The shown models' colliders are switched off.");
    QARN_MEANS(rigidbodiesKinematic, "The shown models' bodies are not moved by physics.");
}

QARN_CLASS(ModelViewBackgroundSettings, BaseData) {
    QARN_STORED(model, offset, localSpace, rotation);
    QARN_MEANS(model, "An object placed behind each shown model as its backdrop.");
    QARN_MEANS(offset, "Where the backdrop stands from the shown model, in `localSpace`.");
    QARN_MEANS(localSpace, "Whether `offset` is counted in the model's own axes or the world's.");
    QARN_MEANS(rotation, "The backdrop's rotation.");
}

QARN_CLASS(ModelViewSettings, BaseData) {
    QARN_STORED(camera, model, background);
    QARN_HOLDS(parent, renderTextures);
    QARN_MEANS(camera, "The camera that films the models shown in boxes.");
    QARN_MEANS(model, "Where the models shown in boxes are placed, and how they are set up.");
    QARN_MEANS(background, "The backdrop placed behind each shown model.");
}

namespace {

Ref<ModelViewSettings> ModelViewDefaults() {
    // The root and the image pool are reached through the project's menu settings, so separate
    // camera or backdrop settings objects still share one root and one pool.
    return Qarn::MenuSettings()->modelView;
}

/// Puts the object under the root of the views without moving it, on the layer of the views.
void MoveIntoModelView(Ref<WorldObject> object, bool setLayers) {
    object->GetTransform()->SetParent(ModelViewDefaults()->Parent(), /*keepWorldPose=*/true);
    if (!setLayers) {
        return;
    }
    // The layer comes from the project's model settings, because the backdrop settings that call
    // this carry no layer of their own.
    auto modelSettings = ModelViewDefaults()->model;
    object->SetLayer(modelSettings->viewLayer);
    if (modelSettings->setChildLayers) {
        for (auto child : object->GetComponentsInChildren<Transform>()) {
            child->Object()->SetLayer(modelSettings->viewLayer);
        }
    }
}

/// Older data kept the model asset and a plain local-space flag under the keys themselves.
void UpgradeModelViewKeys(Ref<DataObject> data, Ref<AssetSource<WorldObject>>& model, Ref<LocalSpace>& space) {
    // The old form is read into a fresh source, so when it yields no asset, the model that
    // BaseData::SetData has just loaded stays in place. This must therefore run after the base
    // call.
    auto upgraded = Make<AssetSource<WorldObject>>();
    upgraded->Upgrade(data, "model");
    if (upgraded->Get()) {
        model = upgraded;
    }
    space->Upgrade(data);
}

}  // namespace

// The camera.

void ModelViewCameraSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeModelViewKeys(data, model, localSpace);
}

Ref<RenderTexture> ModelViewCameraSettings::CreateTexture() {
    if (!renderTexture) {
        return {};
    }
    // A pooled image of the same template is used up first; a new one is made only when the pool
    // has none.
    if (auto released = ModelViewDefaults()->GetRenderTexture(renderTexture)) {
        return released;
    }
    return renderTexture->CreateAlike();
}

Ref<WorldObject> ModelViewCameraSettings::CreateCamera(Ref<Transform> target, Ref<RenderTexture> texture,
                                                       const std::optional<std::string>& ownChildName) {
    auto cameraModel = AssetOf(model);
    if (!cameraModel) {
        return {};
    }
    // A child name given by the caller takes the place of `childName`. The transform found here
    // serves both as the origin of the offset and as the point looked at.
    auto aim = TransformHelper::GetChild(ownChildName.value_or(childName), target);
    auto instance =
        EngineWrapper::Instantiate(cameraModel, localSpace->GetOffsetPosition(aim, offset), Quaternion::Identity());
    // The position was worked out in world space, so the pose is kept while the parent changes;
    // otherwise the root's own transform would shift the camera.
    instance->GetTransform()->SetParent(ModelViewDefaults()->Parent(), /*keepWorldPose=*/true);
    if (lookAt) {
        instance->GetTransform()->LookAt(aim);
    }
    // The camera component may sit on a child of the asset. If there is none, the object is still
    // returned, but nothing films into the texture.
    if (auto camera = instance->GetComponentInChildren<Engine::Camera>()) {
        camera->targetTexture = texture;
    }
    return instance;
}

void ModelViewCameraSettings::SetCameraPosition(Ref<WorldObject> camera, Ref<Transform> target) {
    // Only the position follows the target: the rotation stays as it was, and `childName` is not
    // looked up, so the caller passes the very transform to measure from.
    camera->GetTransform()->SetPosition(localSpace->GetOffsetPosition(target, offset));
}

// The filmed models.

int ModelViewModelSettings::GetFreePosition() {
    // The lowest free slot is reused before the list grows: with used, free, used the result is 1,
    // and with three used slots a fourth is added and the result is 3. The list does not shrink,
    // so indexes already handed out stay valid.
    const int free = spawnList.FindIndex([](bool used) { return !used; });
    if (free >= 0) {
        spawnList[free] = true;
        return free;
    }
    spawnList.Add(true);
    return spawnList.Count() - 1;
}

Ref<WorldObject> ModelViewModelSettings::CreateModelInstance(Ref<WorldObject> model, Vector3 rotation,
                                                             int& spawnIndex) {
    // Leaving before a slot is claimed keeps `spawnIndex` unchanged when there is no model.
    if (!model) {
        return {};
    }
    // -1 means that the caller holds no slot yet. The index is written back through the reference,
    // so a later call with the same variable puts the next model in the same place.
    if (spawnIndex == -1) {
        spawnIndex = GetFreePosition();
    }
    // With the default position and offset, slot 0 stands at (-1000, -1000, -1000) and slot 2 at
    // (-1000, -1020, -1000).
    auto instance = EngineWrapper::Instantiate(model, position + offset * static_cast<float>(spawnIndex),
                                               Quaternion::Euler(rotation));
    instance->GetTransform()->SetParent(ModelViewDefaults()->Parent(), /*keepWorldPose=*/true);
    SetModelInstanceComponents(instance);
    return instance;
}

void ModelViewModelSettings::SetModelInstanceComponents(Ref<WorldObject> instance) {
    // Switched off whatever the settings say, unlike the colliders and bodies below, which depend
    // on their flags.
    ComponentHelper::EnableComponentsInChildren<PlaceOnGround>(instance, false);
    if (disableColliders) {
        ComponentHelper::EnableComponentsInChildren<Engine::ColliderBase>(instance, false);
    }
    if (rigidbodiesKinematic) {
        for (auto body : instance->GetComponentsInChildren<Engine::RigidbodyBase>()) {
            body->isKinematic = true;
        }
    }
    // The layer is that of these settings, not of the project defaults. The object itself is put
    // on it even when `setChildLayers` is off.
    instance->SetLayer(viewLayer);
    if (setChildLayers) {
        for (auto child : instance->GetComponentsInChildren<Transform>()) {
            child->Object()->SetLayer(viewLayer);
        }
    }
}

void ModelViewModelSettings::DestroyModelInstance(Ref<WorldObject> instance, int spawnIndex) {
    EngineWrapper::Destroy(instance);
    // The range check lets a caller that never claimed a slot pass -1: the object is destroyed and
    // the list is left alone. A valid slot becomes free for the next GetFreePosition.
    if (spawnIndex >= 0 && spawnIndex < spawnList.Count()) {
        spawnList[spawnIndex] = false;
    }
}

// The backdrop.

void ModelViewBackgroundSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeModelViewKeys(data, model, localSpace);
}

Ref<WorldObject> ModelViewBackgroundSettings::CreateBackground(Ref<Transform> target) {
    auto backgroundModel = AssetOf(model);
    if (!backgroundModel) {
        return {};
    }
    auto instance = EngineWrapper::Instantiate(backgroundModel, localSpace->GetOffsetPosition(target, offset),
                                               Quaternion::Identity());
    // The backdrop goes on the view layer without a flag to prevent it, since the view's camera
    // films that layer.
    MoveIntoModelView(instance, /*setLayers=*/true);
    return instance;
}

void ModelViewBackgroundSettings::SetBackgroundPosition(Ref<WorldObject> background, Ref<Transform> target) {
    background->GetTransform()->SetPosition(localSpace->GetOffsetPosition(target, offset));
}

// The root and the pool of images.

Ref<Transform> ModelViewSettings::Parent() {
    // The root is made on first use and kept, so later calls return the same transform. It hangs
    // under the core's object.
    if (!parent) {
        auto object = Make<WorldObject>("_ModelView");
        object->GetTransform()->SetParent(Qarn::Core()->WorldObject()->GetTransform(), /*keepWorldPose=*/true);
        parent = object->GetTransform();
    }
    return parent;
}

Ref<RenderTexture> ModelViewSettings::GetRenderTexture(Ref<RenderTexture> textureTemplate) {
    if (!textureTemplate) {
        return {};
    }
    auto* queue = renderTextures.Find(textureTemplate);
    // Taking the image out of the list keeps two views from being given the same one. An empty
    // result tells CreateTexture to make its own.
    return queue && !queue->IsEmpty() ? queue->TakeFirst() : Ref<RenderTexture>();
}

void ModelViewSettings::ReturnRenderTexture(Ref<RenderTexture> textureTemplate, Ref<RenderTexture> texture) {
    if (!textureTemplate || !texture) {
        return;
    }
    // The image is released before it waits in the pool. The list for a template is created by its
    // first return. Return an image once only, as a second entry would let two views draw into it.
    texture->Release();
    renderTextures[textureTemplate].Add(texture);
}

}  // namespace QarnFramework
