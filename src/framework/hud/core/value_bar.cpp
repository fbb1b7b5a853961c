#include "framework/hud/core/value_bar.h"

namespace QarnFramework {

QARN_CLASS(BarImage, BaseImage) {
    QARN_STORED(cropImage);
}

QARN_CLASS(ValueBarImage, BaseData) {
    QARN_STORED(percent, image, useEmpty, emptyImage, usePositiveChanges, positiveChangesImage, usePositiveRange,
                positiveRangeImage, useNegativeChanges, negativeChangesImage, useNegativeRange, negativeRangeImage);
}

QARN_CLASS(ValueBar, BaseData) {
    QARN_STORED(filling, hideEmpty, interpolateColors, interpolateEmptyColors, interpolatePositiveColors,
                interpolatePositiveRangeColors, interpolateNegativeColors, interpolateNegativeRangeColors, useIcons,
                icSize, icOff, iconValue, iconFromZero, iconSetter, imagesPerIcon, image);
}

}  // namespace QarnFramework
