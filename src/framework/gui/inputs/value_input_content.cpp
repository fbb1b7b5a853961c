#include "framework/gui/inputs/value_input_content.h"

namespace QarnFramework {

QARN_CLASS(ValueInputContent, GUIBoxContent) {
    QARN_HOLDS(content, portrait, setPortraitPosition, portraitPosition, input);
}

}  // namespace QarnFramework
