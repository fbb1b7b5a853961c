#include "framework/combatants/scene/model_view_portraits.h"

namespace QarnFramework {

QARN_CLASS(TypeModelViewPortrait, BasePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
}

}  // namespace QarnFramework
