#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Decides whether a renderer counts as visible.
class VisibilityCheck : public BaseData {
    QARN_DECLARE(VisibilityCheck);

public:
    VisibilityCheckType type = VisibilityCheckType::RendererIsVisible;
    Vector3 viewportPadding;

    bool CheckVisibility(Ref<Renderer> renderer);
    /// By the game settings' check.
    static bool IsVisible(Ref<Renderer> renderer);
};

}  // namespace QarnFramework
