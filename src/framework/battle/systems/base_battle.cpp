#include "framework/battle/systems/base_battle.h"

namespace QarnFramework {

QARN_CLASS(BaseBattle, BaseData) {
    QARN_STORED_WITH(battleMenuKey, Id(QarnDataType::InputKey));
}

}  // namespace QarnFramework
