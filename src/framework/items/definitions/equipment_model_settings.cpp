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
    BaseData::SetData(data);
    itemModel->Upgrade(data, "model", "spawnOffset");
    modelViewModel->Upgrade(data, "modelViewModel");
    viewerModel->Upgrade(data, "viewerModel");
    modelViewViewerModel->Upgrade(data, "modelViewViewerModel");
    viewerMaterial->Upgrade(data, "viewerMaterial");
    modelViewMaterial->Upgrade(data, "modelViewMaterial");
}

Ref<WorldObject> EquipmentModel::CreateViewerModel(Ref<Transform> parent, bool inModelView) {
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
    if (parent) {
        auto placed = instance->GetTransform();
        placed->SetPosition(parent->TransformPoint(viewerPosOff));
        if (viewerLocalRotation) {
            placed->SetParent(parent);
            placed->SetLocalEulerAngles(viewerRotOff);
        } else {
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
    if (inModelView) {
        if (auto material = AssetOf(modelViewMaterial)) {
            return material;
        }
    }
    return AssetOf(viewerMaterial);
}

// Choosing a model

bool EquipmentModelSettings::HasConditions() {
    return conditionalModel.Any([](const Ref<EquipmentConditionalModel>& entry) { return entry->condition->Has(); });
}

int EquipmentModelSettings::GetModelIndex(Ref<IVariableSource> source) {
    return conditionalModel.FindIndex(
        [&](const Ref<EquipmentConditionalModel>& entry) { return entry->CheckVariables(source); });
}

Ref<EquipmentModel> EquipmentModelSettings::Get(int index) {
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
    auto chosen = Get(GetModelIndex(source));
    for (const auto& asset : {chosen->modelViewViewerModel, chosen->viewerModel, chosen->modelViewModel}) {
        if (auto found = AssetOf(asset)) {
            return found;
        }
    }
    return AssetOf(chosen->itemModel->model);
}

}  // namespace QarnFramework
