#include "framework/items/definitions/item_model_settings.h"

#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(ItemModel, BaseData) {
    QARN_STORED(model, spawnOffset);
}

QARN_CLASS(ModelCondition, BaseData) {
    QARN_STORED(useItemVariable, condition);
}

QARN_CLASS(ItemConditionalModel, ModelCondition) {
    QARN_STORED(model);
}

QARN_CLASS(BaseModelSettings, BaseData) {}

QARN_CLASS(ItemModelSettings, BaseModelSettings) {
    QARN_STORED(model, conditionalModel);
}

// Older data held the model and its offset directly.
void ItemModel::Upgrade(Ref<DataObject> data, const std::string& modelKey, const std::string& offsetKey) {
    model->Upgrade(data, modelKey);
    data->Get(offsetKey, spawnOffset);
}

void ItemModelSettings::Upgrade(Ref<DataObject> ownerData) {
    if (ownerData->Contains(DataKind::WorldObject, "model")) {
        model->Upgrade(ownerData, "model", "spawnOffset");
    } else if (auto older = ownerData->GetFile("itemModel")) {
        model->SetData(older);
    }
}

}  // namespace QarnFramework
