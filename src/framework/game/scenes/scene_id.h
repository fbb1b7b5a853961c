#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// A component with a number that is unique in its scene, under which its state can be remembered.
class SceneID : public Component {
    QARN_DECLARE(SceneID);

public:
    bool useSceneID = true;
    int sceneID = -1;
};

}  // namespace QarnFramework
