#include "framework/gui/choices/choice_icon_settings.h"

namespace QarnFramework {

QARN_CLASS(ChoiceIconSettings, BaseData) {
    QARN_STORED(useModel, model, icon, anchor, choiceAnchor, showUnfocused, offset, fadePosition, fadeOffset, fadeTime,
                interpolate, interpolateBack);
}

}  // namespace QarnFramework
