#include "framework/gui/pointer/flying_text_position.h"

namespace QarnFramework {

QARN_CLASS(FlyingTextPositionIndex, Managed) {}

QARN_CLASS(FlyingTextPosition, BaseData) {
    QARN_STORED(baseOffset, randomOffsetFrom, randomOffsetTo);
}

QARN_CLASS(FlyingTextPositionSettings, BaseData) {
    QARN_STORED(mountText, posChild, localSpace, usePositionOrder, resetOrder, resetOrderTime, position);
    QARN_HOLDS(positionIndex);
}

}  // namespace QarnFramework
