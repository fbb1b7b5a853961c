#include "framework/items/definitions/item_model_settings.h"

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

}  // namespace QarnFramework
