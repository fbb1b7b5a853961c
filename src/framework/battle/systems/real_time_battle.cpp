#include "framework/battle/systems/real_time_battle.h"

namespace QarnFramework {

QARN_CLASS(RealTimeBattle, BaseBattle) {
    QARN_STORED(keyCloses, menuPause, canAutoAttack, blockAutoAttackMenu, leaveAreaCollectGains, collectGainsLeaveArea);
}

}  // namespace QarnFramework
