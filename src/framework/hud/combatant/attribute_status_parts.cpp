#include "framework/hud/combatant/attribute_status_parts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AtkAttrHUD, BaseData) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::AttackAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::AttackAttributes, "attribute"));
    QARN_STORED(enableTooltip, isTrait, groupInfo, origin, usePreviewBlink, previewPositiveFormat,
                previewNegativeFormat, list, off, setSize, size, keepListPosition, checkAttributeValue, listCheck,
                previewUseNoChangeValueText, previewUseNoChangeChangeText, useCustomFormat, valueFormat, changeFormat,
                text);
}

QARN_CLASS(DefAttrHUD, BaseData) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::DefenceAttributes, "attribute"));
    QARN_STORED(enableTooltip, isTrait, groupInfo, origin, usePreviewBlink, previewPositiveFormat,
                previewNegativeFormat, list, off, setSize, size, keepListPosition, checkAttributeValue, listCheck,
                previewUseNoChangeValueText, previewUseNoChangeChangeText, useCustomFormat, valueFormat, changeFormat,
                text);
}

QARN_CLASS(DefIDHUD, BaseData) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(enableTooltip, useBaseTooltip, list, off, setSize, size, origin, usePreviewBlink, previewFormat, text);
}

}  // namespace QarnFramework
