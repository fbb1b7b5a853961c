#include "framework/game/scenes/scene_object.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(SceneObject, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SceneObjectType));
    QARN_STORED(noTooltip, useObjectVariableTextCodes, ownCursorChange, cursorChange, useObjectVariables,
                objectVariables, textCode);
}

QARN_CLASS(SceneObjectType, BaseLanguageData) {
    QARN_STORED(useObjectVariableTextCodes, cursorChange, textCode);
}

}  // namespace QarnFramework
