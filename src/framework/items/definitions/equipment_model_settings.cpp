#include "framework/items/definitions/equipment_model_settings.h"

namespace QarnFramework {

QARN_CLASS(EquipmentModel, BaseData) {
    QARN_STORED(itemModel, modelViewModel, viewerModel, modelViewViewerModel, viewerName, viewerPosOff, viewerRotOff,
                viewerLocalRotation, viewerMaterial, modelViewMaterial);
}

QARN_CLASS(EquipmentConditionalModel, ModelCondition) {
    QARN_STORED(model);
}

QARN_CLASS(EquipmentModelSettings, BaseModelSettings) {
    QARN_STORED(model, conditionalModel);
}

}  // namespace QarnFramework
