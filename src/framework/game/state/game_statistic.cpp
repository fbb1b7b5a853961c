#include "framework/game/state/game_statistic.h"

namespace QarnFramework {

QARN_CLASS(GameStatistic, BaseData) {
    QARN_STORED(logKilledEnemies, logSingleEnemies, logUsedItems, logSingleItems, logCreatedItems, logSingleCreated,
                logTotalBattleGains, logSingleBattleGains, logBattles, logWonBattles, logLostBattles, logEscapedBattles,
                logCustom);
}

}  // namespace QarnFramework
