#include "framework/gui/retained/new_ui_pool.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {

QARN_CLASS(NewUIPool, Managed) {
    QARN_HOLDS(poolObject);
}

NewUIPool::NewUIPool(Ref<WorldObject> /*canvas*/) : poolObject(Make<WorldObject>("UIPool")) {
    poolObject->GetTransform()->SetParent(Qarn::Core()->WorldObject()->GetTransform(), /*keepWorldPose=*/false);
}

}  // namespace QarnFramework
