#pragma once

#include "engine/scene/fwd.h"

namespace Engine {

/// Something named that can be destroyed while others still refer to it. Such references then test false.
class EngineObject : public Managed {
    QARN_DECLARE(EngineObject);

public:
    virtual const std::string& Name();
    virtual void SetName(const std::string&) {}

protected:
    /// Ends the object's life. Runs once.
    virtual void Dispose();

private:
    friend class Stage;
};

/// Destroys the object at the end of the frame, or of the one in which `delay` scaled seconds have passed. It may be
/// asked for twice, and for no object.
void Destroy(Ref<EngineObject> object, float delay = 0);
/// Destroys the object before returning.
void DestroyNow(Ref<EngineObject> object);

}  // namespace Engine
