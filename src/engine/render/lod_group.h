#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Levels of detail: of the object's children, only the one that suits the main camera's distance is active.
class LodGroup : public Component {
    QARN_DECLARE(LodGroup);

public:
    /// Child i shows up to distances[i], in rising order. Children without an entry are left alone.
    List<float> distances;

    void OnFrameEnd() override;
};

}  // namespace Engine
