#include "framework/gui/boxes/button_settings.h"

namespace QarnFramework {

QARN_CLASS(ButtonSettings, BaseData) {
    QARN_STORED(padding, showButton, oneline, lineSpacing, contentVerticalAlignment, infoVerticalAlignment,
                ownIconVerticalAlignment, iconVerticalAlignment, alignment, vAlignment, alignmentInfo, vAlignmentInfo,
                separateInfo, infoPosition, infoPadding, infoWidth, infoWidthType, alignIcons, iconPadding, textFormat,
                ownInfoFormat, infoFormat, ownTitleFormat, titleFormat);
}

}  // namespace QarnFramework
