/*
 * Chooses the look of a piece and places its viewer model in the scene. The choice takes two
 * steps: EquipmentModelSettings tests its conditional entries against a variable source to get an
 * index, and Get turns that index into one EquipmentModel, which then picks the asset for the
 * scene or for a model view. No choice is remembered here, so a caller that wants to notice a
 * change keeps the index and compares it with a later one.
 */
#include "framework/items/definitions/equipment_model_settings.h"

#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(EquipmentModel, BaseData) {
    QARN_STORED(itemModel, modelViewModel, viewerModel, modelViewViewerModel, viewerName, viewerPosOff, viewerRotOff,
                viewerLocalRotation, viewerMaterial, modelViewMaterial);
    QARN_MEANS(itemModel,
               "The model of the piece itself, with its offset, placed where it lies in the scene as a drop.");
    QARN_MEANS(modelViewModel,
               "The model a portrait's model view shows of the piece when it has neither viewer model; then "
               "`itemModel`.");
    QARN_MEANS(viewerModel,
               "The model an equipment viewer puts on the wearer while the piece is worn; also the portrait's model "
               "when `modelViewViewerModel` is not set.");
    QARN_MEANS(modelViewViewerModel,
               "The viewer model used in a portrait's model view in place of `viewerModel`, and first choice of a "
               "portrait of the piece.");
    QARN_MEANS(viewerName, "The name given to the placed viewer model; empty, it keeps the model's own name.");
    QARN_MEANS(viewerPosOff, "Where the viewer model is placed, from the equipment viewer, in the viewer's own axes.");
    QARN_MEANS(viewerRotOff,
               "The viewer model's turn, in degrees: against the viewer with `viewerLocalRotation`, else added to "
               "the viewer's turn in the world.");
    QARN_MEANS(viewerLocalRotation,
               "`viewerRotOff` is the model's turn within the viewer; off, it is added to the viewer's turn as the "
               "model is placed.");
    QARN_MEANS(viewerMaterial, "The material an equipment viewer puts on its renderer while the piece is worn.");
    QARN_MEANS(modelViewMaterial, "The material used in place of `viewerMaterial` inside a portrait's model view.");
}

QARN_CLASS(EquipmentConditionalModel, ModelCondition) {
    QARN_STORED(model);
    QARN_MEANS(model,
               "The item, viewer and model view models used when this entry's `condition` is the first that "
               "holds.");
}

QARN_CLASS(EquipmentModelSettings, BaseModelSettings) {
    QARN_STORED(model, conditionalModel);
    QARN_MEANS(model, "The item, viewer and model view models used when none of `conditionalModel` holds.");
    QARN_MEANS(conditionalModel,
               "Entries tested in order on the piece's or the game's variables; the first whose condition holds "
               "gives the models in place of `model`.");
}

// Older data held the model, its offset and the viewer's assets directly.
void EquipmentModel::SetData(Ref<DataObject> data) {
    // The base reads the stored fields before the upgrades run on them. The strings are keys of
    // the older data format, so they must stay as they are even when a member is renamed;
    // `itemModel` takes two of them, for model and offset.
    BaseData::SetData(data);
    itemModel->Upgrade(data, "model", "spawnOffset");
    modelViewModel->Upgrade(data, "modelViewModel");
    viewerModel->Upgrade(data, "viewerModel");
    modelViewViewerModel->Upgrade(data, "modelViewViewerModel");
    viewerMaterial->Upgrade(data, "viewerMaterial");
    modelViewMaterial->Upgrade(data, "modelViewMaterial");
}

Ref<WorldObject> EquipmentModel::CreateViewerModel(Ref<Transform> parent, bool inModelView) {
    // Outside a model view this stays null, so `viewerModel` is used; inside one, `viewerModel` is
    // only the fallback. With neither set the method returns null, which callers must expect.
    auto prefab = inModelView ? AssetOf(modelViewViewerModel) : Ref<WorldObject>();
    if (!prefab) {
        prefab = AssetOf(viewerModel);
    }
    if (!prefab) {
        return nullptr;
    }
    auto instance = EngineWrapper::Instantiate(prefab);
    if (!instance) {
        return nullptr;
    }
    // Without a parent the offsets are ignored and the instance stays where it was instantiated;
    // it still gets its name.
    if (parent) {
        auto placed = instance->GetTransform();
        placed->SetPosition(parent->TransformPoint(viewerPosOff));
        if (viewerLocalRotation) {
            // The parent has to be set before the local angles, because they are measured against
            // it.
            placed->SetParent(parent);
            placed->SetLocalEulerAngles(viewerRotOff);
        } else {
            // The angles are added axis by axis as world angles, before parenting: a viewer at (0,
            // 90, 0) with an offset of (0, 10, 0) gives (0, 100, 0).
            placed->SetEulerAngles(parent->EulerAngles() + viewerRotOff);
            placed->SetParent(parent);
        }
    }
    if (!viewerName.empty()) {
        instance->SetName(viewerName);
    }
    return instance;
}

Ref<Material> EquipmentModel::GetViewerMaterial(bool inModelView) {
    // A model view without a material of its own falls through to the viewer material, and the
    // result is null when that is not set either.
    if (inModelView) {
        if (auto material = AssetOf(modelViewMaterial)) {
            return material;
        }
    }
    return AssetOf(viewerMaterial);
}

// Choosing a model

bool EquipmentModelSettings::HasConditions() {
    // Entries whose condition is empty do not count, so a list made only of those gives false and
    // the viewer then attaches no variable listeners.
    return conditionalModel.Any([](const Ref<EquipmentConditionalModel>& entry) { return entry->condition->Has(); });
}

int EquipmentModelSettings::GetModelIndex(Ref<IVariableSource> source) {
    // The order of the list decides between entries that hold together: if entries 1 and 2 both
    // hold, the result is 1.
    return conditionalModel.FindIndex(
        [&](const Ref<EquipmentConditionalModel>& entry) { return entry->CheckVariables(source); });
}

Ref<EquipmentModel> EquipmentModelSettings::Get(int index) {
    // An index that matches no entry is a normal input here, being how "no condition holds"
    // reaches the default model.
    return conditionalModel.HasIndex(index) ? conditionalModel[index]->model : model;
}

Ref<ItemModel> EquipmentModelSettings::GetItemModel(int index) {
    return Get(index)->itemModel;
}

Ref<WorldObject> EquipmentModelSettings::CreateViewerModel(Ref<Transform> parent, Ref<IVariableSource> source,
                                                           bool inModelView) {
    return Get(GetModelIndex(source))->CreateViewerModel(parent, inModelView);
}

Ref<WorldObject> EquipmentModelSettings::GetPortraitModel(Ref<IVariableSource> source) {
    // The portrait follows the same conditions as the worn model, but the method returns the asset
    // itself and not a placed instance.
    auto chosen = Get(GetModelIndex(source));
    // The order is the rule: viewer models come before the plain model view model, and the item's
    // own model is the last resort.
    for (const auto& asset : {chosen->modelViewViewerModel, chosen->viewerModel, chosen->modelViewModel}) {
        if (auto found = AssetOf(asset)) {
            return found;
        }
    }
    return AssetOf(chosen->itemModel->model);
}

}  // namespace QarnFramework
