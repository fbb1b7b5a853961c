#include "framework/gui/choices/choice_skin.h"

namespace QarnFramework {

QARN_CLASS(ChoiceSkin, BaseData) {
    QARN_STORED(skin, selectSkin, ownInactiveAlpha, inactiveAlpha, button, buttonEvents);
}

QARN_CLASS(CustomChoiceSkin, BaseData) {
    QARN_STORED(useCustomSkin, customSkin, setIconSize, iconSize);
}

QARN_CLASS(PlaceCustomChoiceSkin, CustomChoiceSkin) {
    QARN_STORED(useCustomPosition, customPosition);
}

}  // namespace QarnFramework
