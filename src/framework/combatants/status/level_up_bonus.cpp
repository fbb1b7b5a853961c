#include "framework/combatants/status/level_up_bonus.h"

namespace QarnFramework {

QARN_CLASS(LevelUpBonus, BaseData) {
    QARN_STORED(recover, revive, gameEvent, onlyPlayerGroup, onlyPlayer, effect);
}

}  // namespace QarnFramework
