#include "framework/gui/text/labels.h"

namespace QarnFramework {

QARN_CLASS(TextLabel, BaseLabel) {
    QARN_HOLDS(textFormat, textStyle, shadowStyle);
}

QARN_CLASS(ImageLabel, BaseLabel) {
    QARN_HOLDS(image, material);
}

QARN_CLASS(WaitLabel, BaseLabel) {}

}  // namespace QarnFramework
