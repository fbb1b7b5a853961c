#include "framework/gui/contents/dialogue_content.h"

namespace QarnFramework {

QARN_CLASS(DialogueContent, GUIBoxContent) {
    QARN_HOLDS(content, header, choice, oldChoice, data, tabRow, setPortrait, setPortraitPosition, portrait,
               portraitPosition);
}

}  // namespace QarnFramework
