#include "framework/gui/retained/gui_box_component.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxComponent, Component) {
    QARN_HOLDS(box, containerTransform, boxTransform, canvasGroup, nameBox, canvasRenderer, textLabels, imageLabels,
               noModels, models, portraitLabel, unregisterTextLabels, unregisterImageLabels, unregisterModels,
               shortcuts);
}

}  // namespace QarnFramework
