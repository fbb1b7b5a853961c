/*
 * Builds, shares and tears down the scene objects behind a live portrait: a model, its background,
 * a camera and the render texture that camera is given. `Init` and `Clear` must be called in
 * pairs, as `viewCounter` tracks how many users show the view and the last `Clear` removes it.
 * `SetModel` swaps the model in place or remembers it for the next `Init`. `ModelViewCombatant`
 * wraps one such instance for a combatant and sets up the equipment viewers again whenever the
 * model may have changed.
 */
#include "framework/gui/model_view/model_view_instance.h"

#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/model_view/model_view_settings.h"
#include "framework/items/definitions/equipment_viewer.h"

namespace QarnFramework {

QARN_CLASS(BaseModelViewInstance, Managed) {
    QARN_HOLDS(clearCall, usedModel, modelInstance, backgroundInstance, cameraInstance, renderTexture);
}

QARN_CLASS(ModelViewInstance, BaseModelViewInstance) {
    QARN_HOLDS(setting);
}

QARN_CLASS(CombatantModelViewInstance, BaseModelViewInstance) {
    QARN_HOLDS(setting);
}

QARN_CLASS(ModelViewCombatant, Managed) {
    QARN_HOLDS(combatant, setting, modelViewInstance);
}

namespace {

Ref<ModelViewModelSettings> ModelViewSlots() {
    return Qarn::MenuSettings()->modelView->model;
}

/// What the view of a portrait is made of.
template <class Portrait>
auto ModelViewSetupOf(Ref<Portrait> portrait) {
    return BaseModelViewInstance::Setup{
        .model = AssetOf(portrait->model),
        .rotation = portrait->rotation,
        .ownChildObject = portrait->ownChildObject,
        .childName = portrait->childName,
        .camera = portrait->Camera(),
        .background = portrait->Background(),
    };
}

}  // namespace

Ref<Texture> BaseModelViewInstance::Image() const {
    return renderTexture;
}

void BaseModelViewInstance::Init() {
    // Counted before anything can fail, so each `Init` needs its `Clear` even if no model could be
    // made. Repeated calls create only the parts still missing.
    ++viewCounter;
    const Setup setup = GetSetup();
    if (!modelInstance) {
        // A model given through `SetModel` takes precedence over the portrait's own.
        modelInstance =
            ModelViewSlots()->CreateModelInstance(usedModel ? usedModel : setup.model, setup.rotation, spawnIndex);
        if (!modelInstance) {
            return;
        }
    }
    // The model has to exist by now, because the background and the camera are both placed by its
    // transform.
    if (!backgroundInstance && setup.background) {
        backgroundInstance = setup.background->CreateBackground(modelInstance->GetTransform());
    }
    if (!renderTexture && setup.camera) {
        renderTexture = setup.camera->CreateTexture();
    }
    // A texture is created only where the setup has a camera, so a view without one ends here with
    // just its model and background.
    if (!renderTexture) {
        return;
    }
    if (!renderTexture->IsAllocated()) {
        renderTexture->Allocate();
    }
    if (!cameraInstance) {
        // An empty optional tells the camera that the portrait names no child of its own, which
        // differs from passing an empty name.
        const auto ownChild = setup.ownChildObject ? std::optional<std::string>(setup.childName) : std::nullopt;
        cameraInstance = setup.camera->CreateCamera(modelInstance->GetTransform(), renderTexture, ownChild);
    }
}

void BaseModelViewInstance::Clear() {
    // After two `Init` calls the first `Clear` lowers the count from 2 to 1 and returns, and the
    // second reaches 0 and tears down. A further call returns at once, so the count never goes
    // below zero.
    if (viewCounter < 1 || --viewCounter > 0) {
        return;
    }
    if (modelInstance) {
        // `spawnIndex` is needed here and may be reset only afterwards.
        ModelViewSlots()->DestroyModelInstance(modelInstance, spawnIndex);
    }
    spawnIndex = -1;
    for (auto part : {backgroundInstance, cameraInstance}) {
        if (part) {
            EngineWrapper::Destroy(part);
        }
    }
    if (renderTexture) {
        const Setup setup = GetSetup();
        Qarn::MenuSettings()->modelView->ReturnRenderTexture(
            setup.camera ? setup.camera->renderTexture : Ref<RenderTexture>(), renderTexture);
    }
    modelInstance = {};
    backgroundInstance = {};
    cameraInstance = {};
    renderTexture = {};
    if (clearCall) {
        // The call is taken out of the field first, so it runs once. As the parts are already
        // emptied, it may set a new `clearCall` or start the view again.
        auto call = std::exchange(clearCall, {});
        call();
    }
}

void BaseModelViewInstance::SetModel(Ref<WorldObject> model) {
    // Null does not remove the current model, and passing the same one again does not rebuild it.
    if (!model || model == usedModel) {
        return;
    }
    if (viewCounter < 1) {
        // Nothing is shown yet, so the model is only remembered. `Clear` keeps `usedModel`, and
        // later views use it too.
        usedModel = model;
        return;
    }
    const Setup setup = GetSetup();
    auto slots = ModelViewSlots();
    if (modelInstance) {
        // Passes -1 instead of `spawnIndex`, which is kept and handed to the creation of the
        // replacement below.
        slots->DestroyModelInstance(modelInstance, -1);
    }
    usedModel = model;
    modelInstance = slots->CreateModelInstance(usedModel, setup.rotation, spawnIndex);
    // On failure the background and camera stay, and a later `Init` tries the new model again.
    if (!modelInstance) {
        return;
    }
    if (backgroundInstance) {
        setup.background->SetBackgroundPosition(backgroundInstance, modelInstance->GetTransform());
    }
    if (cameraInstance) {
        setup.camera->SetCameraPosition(cameraInstance,
                                        TransformHelper::GetChild(setup.childName, modelInstance->GetTransform()));
    }
}

BaseModelViewInstance::Setup ModelViewInstance::GetSetup() {
    return ModelViewSetupOf(setting);
}

BaseModelViewInstance::Setup CombatantModelViewInstance::GetSetup() {
    return ModelViewSetupOf(setting);
}

// A combatant's live portrait.

Ref<CombatantModelViewInstance> ModelViewCombatant::ModelView() {
    // Created on first use; `Image` and `Clear` test the field instead, so they do not create a
    // view just to read or clear it.
    if (!modelViewInstance) {
        modelViewInstance = Make<CombatantModelViewInstance>(setting);
    }
    return modelViewInstance;
}

void ModelViewCombatant::SetModel(Ref<WorldObject> model) {
    if (!model) {
        return;
    }
    ModelView()->SetModel(model);
    // The new model brings its own viewers. If the view is not shown there is no instance yet, and
    // `Init` does this step later.
    SetEquipmentViewers();
}

void ModelViewCombatant::SetEquipmentViewers() {
    auto instance = ModelView()->ModelInstance();
    if (!instance) {
        return;
    }
    for (auto viewer : instance->GetComponentsInChildren<EquipmentViewer>()) {
        viewer->SetIsModelViewPortrait(true);
        viewer->SetRoot(instance->GetTransform());
        viewer->SetIgnoreConditions(setting->ignoreEquipmentViewerConditions);
        viewer->SetCombatant(combatant);
    }
}

Ref<Texture> ModelViewCombatant::Image() {
    return modelViewInstance ? modelViewInstance->Image() : Ref<Texture>();
}

bool ModelViewCombatant::UseAlphaMask() {
    // The qualified call runs the version of `BasePortrait` without virtual dispatch, whatever the
    // setting's class overrides. The three getters below do the same.
    return setting->BasePortrait::UseAlphaMask();
}

bool ModelViewCombatant::OwnPortraitPosition() {
    return setting->BasePortrait::OwnPortraitPosition();
}

Ref<QarnFramework::PortraitPosition> ModelViewCombatant::PortraitPosition() {
    return setting->BasePortrait::PortraitPosition();
}

Ref<Material> ModelViewCombatant::GetMaterial() {
    return setting->BasePortrait::GetMaterial();
}

void ModelViewCombatant::Init() {
    ModelView()->Init();
    SetEquipmentViewers();
}

void ModelViewCombatant::Clear() {
    if (modelViewInstance) {
        modelViewInstance->Clear();
    }
}

}  // namespace QarnFramework
