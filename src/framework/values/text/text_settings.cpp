#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(TextCodeSettings, BaseSettings) {
    QARN_STORED(textCode);
}

QARN_CLASS(TextDisplaySettings, BaseSettings) {
    QARN_STORED(numberFormatting, combatantChoice, combatantNameList, useCostDisplay, bonusDisplay, targetInfoDisplay);
}

}  // namespace QarnFramework
