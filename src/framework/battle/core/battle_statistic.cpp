#include "framework/battle/core/battle_statistic.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusValueStatisticSettings, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(statisticKey, decreaseReceived, decreaseGiven, increaseReceived, increaseGiven);
}

QARN_CLASS(ValueStatistic, Managed) {}

QARN_CLASS(BattleStatistic, Managed) {
    QARN_HOLDS(values);
}

QARN_CLASS(BattleStatistic::Values, Managed) {
    QARN_HOLDS(perCombatant, total);
}

QARN_CLASS(BattleStatisticSettings, BaseData) {
    QARN_STORED(useStatictics, usePerCombatant, battleReset, statusValue);
}

}  // namespace QarnFramework
