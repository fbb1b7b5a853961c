#include "framework/battle/display/flying_text_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FlyingTextSettings, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(countToValue, startCountFrom, countInterpolate, countTime, moveEvent, destroyTime, textSkin, textFormat,
                ownPositionSettings, positionSettings, useFlash, flashChildren, shared, setProp, prop, isFloat, flash);
}

}  // namespace QarnFramework
