#include "framework/battle/menu/battle_menu_item.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleMenuItem, BaseTypeData) {
    QARN_STORED(customSkin);
}

QARN_CLASS(BattleMenuItem, BaseData) {
    QARN_STORED(type, settings, useRequirements, requirements);
}

}  // namespace QarnFramework
