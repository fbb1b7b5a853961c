#include "framework/game/scenes/area.h"

namespace QarnFramework {

QARN_CLASS(AreaType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AreaType));
    QARN_STORED(isSubType);
}

QARN_CLASS(Area, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AreaType));
    QARN_STORED(portrait, ownLayout, useNewAreaNotification, layout, newAreaLayout);
}

}  // namespace QarnFramework
