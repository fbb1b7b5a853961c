#include "framework/gui/choices/choice_content.h"

namespace QarnFramework {

QARN_CLASS(ChoiceContent, Managed) {
    QARN_HOLDS(recalculate, registerNotify, unregisterNotify, portrait, titleLabel, contentLabel, infoLabel,
               titleTransform, buttonTransform, choiceButtonComponent, content, title, contentIcon, data, customSkin,
               iconSize, customPosition);
}

}  // namespace QarnFramework
