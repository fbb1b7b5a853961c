#include "framework/game/scenes/scene_object_component.h"

namespace QarnFramework {

QARN_CLASS(SceneObjectComponent, BaseConditionComponent) {
    QARN_STORED(sceneObjectID, customTextCode);
    QARN_HOLDS(sceneObject, sceneObjectType);
}

QARN_CLASS(SceneObjectTypeWrapper, Managed) {
    QARN_HOLDS(type, component);
}

}  // namespace QarnFramework
