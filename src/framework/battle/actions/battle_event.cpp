#include "framework/battle/actions/battle_event.h"

namespace QarnFramework {

QARN_CLASS(BattleEvent, BaseBattleEvent) {
    QARN_HOLDS(battleAction);
}

}  // namespace QarnFramework
