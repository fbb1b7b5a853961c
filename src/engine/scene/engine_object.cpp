/*
 * Gives engine objects their defaults, an empty name and a plain end of life, and passes requests
 * for destruction on to the stage.
 */
#include "engine/scene/engine_object.h"

#include "engine/scene/stage.h"

namespace Engine {

QARN_CLASS(EngineObject, Managed) {
    QARN_PROPERTIES(Name);
}

const std::string& EngineObject::Name() {
    // It is static because the returned reference must outlive the call.
    static const std::string none;
    return none;
}

void EngineObject::Dispose() {
    MarkDestroyed();
}

void Destroy(Ref<EngineObject> object, float delay) {
    if (object) {
        Stage::ScheduleDestruction(object, delay);
    }
}

void DestroyNow(Ref<EngineObject> object) {
    Stage::Dispose(object);
}

}  // namespace Engine
