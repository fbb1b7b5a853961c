#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The retained-interface objects that boxes have given back, kept for the next box that needs one.
class NewUIPool : public Managed {
    QARN_DECLARE(NewUIPool);

public:
    /// The pool's own object is made under the framework's persistent object; `canvas` is the interface it serves.
    explicit NewUIPool(Ref<WorldObject> canvas);

private:
    Ref<WorldObject> poolObject;
};

}  // namespace QarnFramework
