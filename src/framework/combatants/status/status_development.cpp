#include "framework/combatants/status/status_development.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LearnStatusValue, BaseData) {
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(type, levelValue, startValue, initialValueFormula, percentValue, percentRounding);
}

QARN_CLASS(StatusDevelopment, BaseIndexData) {
    QARN_STORED_WITH(percentFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(statusValue, Per(QarnDataType::StatusValue));
    QARN_STORED(name, minLevel, maxLevel, usePercentCurve, percentLevelValue, percentStartValue,
                percentInitialValueFormula, upgrade);
}

QARN_CLASS(StatusDevelopmentRecord, Managed) {}

StatusDevelopmentRecord::StatusDevelopmentRecord(Ref<DataObject> data) {
    LoadGame(data);
}

bool StatusDevelopmentRecord::GetValue(int statusID, int& value) {
    if (statusID == -1) {
        value = percentPoints;
        return true;
    }
    if (!statusValue.HasIndex(statusID)) {
        return false;
    }
    value = statusValue[statusID];
    return true;
}

Ref<DataObject> StatusDevelopmentRecord::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("percentPoints", percentPoints);
    data->Set("statusValue", statusValue);
    return data;
}

void StatusDevelopmentRecord::LoadGame(Ref<DataObject> data) {
    if (data.IsNull()) {
        return;
    }
    data->Get("percentPoints", percentPoints);
    data->Get("statusValue", statusValue);
}

}  // namespace QarnFramework
