#include "framework/combatants/status/status_value_setting.h"

namespace QarnFramework {

QARN_CLASS(BarrierStatusValue, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(StatusValueSetting, BaseLanguageData) {
    QARN_STORED_WITH(statusTypeID, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(otherMinID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(otherMaxID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(combinedFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
}

QARN_CLASS(StatusType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::StatusType));
}

}  // namespace QarnFramework
