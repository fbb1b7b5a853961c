#include "framework/battle/display/target_information_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TargetInformationDisplay, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(useTitle, hitChanceDisplay, criticalChanceDisplay, svChangeDisplay, svCritChangeDisplay,
                aseChangeDisplay, rseChangeDisplay, aseCritChangeDisplay, rseCritChangeDisplay);
}

}  // namespace QarnFramework
