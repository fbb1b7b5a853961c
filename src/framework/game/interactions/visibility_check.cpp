/*
 * Tells whether a renderer counts as visible by one of three tests, from the renderer's own flag
 * to its position in the game camera's viewport. IsVisible applies the check from the game
 * settings, which it keeps after the first call until the reset hook clears it.
 */
#include "framework/game/interactions/visibility_check.h"

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(VisibilityCheck, BaseData) {
    QARN_STORED(type, viewportPadding);
    QARN_MEANS(type,
               "How visibility is told: the renderer is drawn by some camera, its bounds are inside the game camera's "
               "view, or its position is inside the view with `viewportPadding`.");
    QARN_MEANS(viewportPadding,
               "With the viewport test, how far outside the view (in shares of its width and height, and in depth) "
               "still counts as visible.");
}

namespace {

/// The game settings' check, taken on first use and kept for the run.
Ref<VisibilityCheck> sharedVisibilityCheck;
const ResetHook kResetVisibilityCheck([] { sharedVisibilityCheck = {}; });

}  // namespace

bool VisibilityCheck::CheckVisibility(Ref<Renderer> renderer) {
    if (!renderer) {
        return false;
    }
    // Needs no game camera, unlike the two tests below, which fail without one.
    if (type == VisibilityCheckType::RendererIsVisible) {
        return renderer->IsVisible();
    }
    auto camera = Qarn::Game()->Camera();
    if (!camera) {
        return false;
    }
    if (type == VisibilityCheckType::FrustumPlanes) {
        return camera->ViewFrustum().Intersects(renderer->WorldBounds());
    }
    Vector3 point = camera->WorldToViewport(renderer->GetTransform()->Position());
    Vector3 pad = viewportPadding;
    // Tests the position alone, not the bounds. With a padding of 0.1 in x, -0.05 and 1.1 pass and
    // 1.2 fails. Depth has a lower limit only, so distance never hides anything here.
    return point.x >= -pad.x && point.x <= 1 + pad.x && point.y >= -pad.y && point.y <= 1 + pad.y && point.z >= -pad.z;
}

bool VisibilityCheck::IsVisible(Ref<Renderer> renderer) {
    if (!sharedVisibilityCheck) {
        sharedVisibilityCheck = Qarn::GameSettings()->visibilityCheck;
    }
    return sharedVisibilityCheck->CheckVisibility(renderer);
}

}  // namespace QarnFramework
