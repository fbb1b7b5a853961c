#include "framework/game/control/custom_control_settings.h"

namespace QarnFramework {

QARN_CLASS(ControlBehaviour, BaseData) {
    QARN_STORED(blockType, objectType, name, fromRoot, onChild, onParent, add, childName, setFields, changeOnlyAdd,
                fields);
}

QARN_CLASS(CustomControlSettings, BaseData) {
    QARN_STORED(behaviours);
}

}  // namespace QarnFramework
