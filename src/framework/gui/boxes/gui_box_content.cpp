#include "framework/gui/boxes/gui_box_content.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxContent, Managed) {
    QARN_HOLDS(box, controlInterface, okCancelSettings, ok, cancel, contentObject, tabsRect, scrollContentTransform,
               choiceIconObject, nameContent, portraitsInitialized, portraitsClearUpdate, scrollObject, scrollbarObject,
               tabsContent, portraitWrapper);
}

}  // namespace QarnFramework
