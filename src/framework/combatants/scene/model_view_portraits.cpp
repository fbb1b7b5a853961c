#include "framework/combatants/scene/model_view_portraits.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TypeModelViewPortrait, BasePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
    QARN_STORED(useModelView, setModel, model, rotation, ownChildObject, childName, ownCamera, camera, ownBackground,
                background, image);
    QARN_HOLDS(modelViewInstance);
}

QARN_CLASS(ImagePortrait, BasePortrait) {
    QARN_STORED(image);
}

QARN_CLASS(CombatantModelViewPortrait, TypeModelViewPortrait) {
    QARN_STORED(ignoreEquipmentViewerConditions);
}

}  // namespace QarnFramework
