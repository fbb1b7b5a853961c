#include "framework/gui/pointer/flying_text.h"

#include "framework/gui/text/text_format_setting.h"

namespace QarnFramework {

QARN_CLASS(FlyingText, Component) {
    QARN_HOLDS(settings, targetObject, moveEvent, textFormat, widget);
}

}  // namespace QarnFramework
