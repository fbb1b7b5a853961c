#include "framework/combatants/status/status_value_distribution.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusValueDistributionPoints, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED(type, consume, useAllPoints, value, itemType, itemLevel, showFlyingText, showConsole);
}

QARN_CLASS(StatusValueDistributionInput, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(type, canDecreaseStatus, useMinimum, minValue, useMaximum, maxValue, changeValue, ownNumberInput,
                numberInput);
}

void StatusValueDistributionPoints::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("showNotification", showFlyingText);
}

}  // namespace QarnFramework
