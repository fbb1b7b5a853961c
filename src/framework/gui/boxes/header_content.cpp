#include "framework/gui/boxes/header_content.h"

namespace QarnFramework {

QARN_CLASS(HeaderContent, Managed) {
    QARN_HOLDS(titleLabel, contentLabel, infoLabel, iconSize);
}

QARN_CLASS(HeaderSettings, BaseData) {
    QARN_STORED(padding, oneline, lineSpacing, textFormat);
}

}  // namespace QarnFramework
