#include "framework/gui/boxes/gui_box_skins.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxSkins, BaseData) {
    QARN_STORED(skin, selectSkin, okSkin, nameSkin, tabsSkin, tabsSelectSkin, contentBoxModel, contentBoxChild,
                contentMask, nameBoxModel, nameBoxChild, button, buttonEvents, okButton, cancelButton, tabButton,
                tabMask, scrollbarModel, limitToScrollbar, textInputModel, keepTextInputHeight, toggleInputModel,
                keepToggleInputHeight, sliderInputModel, keepSliderInputHeight);
}

QARN_CLASS(InactiveColor, BaseData) {
    QARN_STORED(setBC, bColor, setCC, cColor, setColor, color);
}

QARN_CLASS(NewUIButtonSettings, BaseData) {
    QARN_STORED(model, fadeMode, useInactiveColor, inactiveColor);
}

QARN_CLASS(NewUIChoiceButtonEvents, BaseData) {
    QARN_STORED(selectEvent, deselectEvent, acceptEvent);
}

}  // namespace QarnFramework
