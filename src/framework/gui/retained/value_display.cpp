#include "framework/gui/retained/value_display.h"

namespace QarnFramework {

QARN_CLASS(UpdateUIText, Component) {
    QARN_STORED(textComponent, updateTime, text, contentOrigin, memberIndex, findObject, contentObject, updateObject,
                objectUpdateTime, variableOrigin, objectVariablesComponent);
    QARN_HOLDS(content, typeContent, handler, soList);
}

QARN_CLASS(UpdateUISlider, Component) {
    QARN_STORED(sliderComponent, updateTime, valueOrigin, statusValueID, attributeID, subAttributeID, contentOrigin,
                memberIndex, findObject, contentObject, updateObject, objectUpdateTime);
    QARN_HOLDS(combatant);
}

}  // namespace QarnFramework
