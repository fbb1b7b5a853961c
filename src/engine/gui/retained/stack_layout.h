#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Puts the active children below each other at the full width, and makes its own rectangle as tall as they are.
class StackLayout : public Component {
    QARN_DECLARE(StackLayout);

public:
    float spacing = 0;

    void OnFrameEnd() override;
};

}  // namespace Engine
