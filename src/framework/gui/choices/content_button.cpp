#include "framework/gui/choices/content_button.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ContentButton, BaseData) {
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(customSkin);
}

QARN_CLASS(IconInfo, BaseData) {
    QARN_STORED(icon);
}

QARN_CLASS(DefaultButtonSettings, BaseData) {
    QARN_STORED(cancelButton, backButton, useButton, giveButton, equipButton, unequipButton, removeButton, dropButton,
                levelUpButton);
}

QARN_CLASS(YesNoChoiceButtons, BaseData) {
    QARN_STORED(useChoice, yesButton, noButton);
}

}  // namespace QarnFramework
