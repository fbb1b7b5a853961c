#include "framework/combatants/scene/model_view_portraits.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TypeModelViewPortrait, BasePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
    QARN_HOLDS(model, camera, background, image, modelViewInstance);
    QARN_STORED(useModelView, setModel, rotation, ownChildObject, childName, ownCamera, ownBackground);
}

QARN_CLASS(ImagePortrait, BasePortrait) {
    QARN_HOLDS(image);
}

QARN_CLASS(CombatantModelViewPortrait, TypeModelViewPortrait) {
    QARN_STORED(ignoreEquipmentViewerConditions);
}

}  // namespace QarnFramework
