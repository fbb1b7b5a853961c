#include "framework/combatants/status/status_value_setting.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(BarrierStatusValue, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(consumedDamage, fullConsume);
}

QARN_CLASS(StatusValueSetting, BaseLanguageData) {
    QARN_STORED_WITH(statusTypeID, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(otherMinID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(otherMaxID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(combinedFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(hidden, type, useOtherMinMax, minValue, maxValue, combined, initialValueCombined, deathOn, startValue,
                startSetIn, noRegeneration, animateDamage, expType, expNoneMaxType, expEarnOnLevelUp, expNoneClassDev,
                expFromMinimum, initExpToLevel, useLevelDifference, lvlDiffClass, expLevelFactor, ownNumberFormat,
                valueFormat, percentFormat, barrier, changeEvent, countToValue, countInterpolate, countTime,
                countDelay);
    QARN_STORED(countSmoothBars, realValueCount, bar, flyingText, previewOwnNoChangeValueText,
                previewUseNoChangeValueText, previewOwnNoChangeChangeText, previewUseNoChangeChangeText,
                consoleIgnoreZeroDamage, ownConsoleIncrease, consoleIncrease, ownConsoleDecrease, consoleDecrease,
                ownConsoleSet, consoleSet);
}

QARN_CLASS(StatusType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::StatusType));
    QARN_STORED(isSubType);
}

}  // namespace QarnFramework
