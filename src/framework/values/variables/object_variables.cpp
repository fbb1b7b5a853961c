#include "framework/values/variables/object_variables.h"

namespace QarnFramework {

QARN_CLASS(ObjectVariablesComponent, SceneID) {
    QARN_STORED(localVariables, objectID, alwaysInitialize, initialVariables);
    QARN_HOLDS(handler, selectedData);
}

QARN_CLASS(ObjectVariableSetting, BaseData) {
    QARN_STORED(isLocal, objectVariablesID, alwaysInitialize, initialVariables);
}

}  // namespace QarnFramework
