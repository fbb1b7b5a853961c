#include "framework/hud/elements/status_value_hud.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusValueHUD, HUDStatusPart) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(listStatusType, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(definedStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewMinMaxCurrentText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewMinMaxChangeText, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, origin, usePreviewBlink, previewPositiveFormat, previewNegativeFormat, listValues,
                listType, off, keepListPosition, checkValue, listCheck, useBar, limitBarDisplay, barLimitMin,
                barLimitMax, limitIn, overrideBar, bar, previewUseNoChangeValueText, previewUseNoChangeChangeText,
                previewOwnMinMaxCurrentText, previewOwnMinMaxChangeText, text, useCustomFormat, percentFormat);
}

}  // namespace QarnFramework
