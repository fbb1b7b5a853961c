/*
 * Registers a zone with the scene handler on its first frame and takes it out again on
 * destruction.
 */
#include "framework/game/player/no_click_move.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(NoClickMove, BaseColliderZone) {}

void NoClickMove::OnFirstFrame() {
    auto object = Object();
    // Clicks pass through the zone to what lies behind it.
    object->SetLayer(LayerMask::kIgnoreCastsLayer);
    // The whole object goes, not only this component, and the return keeps it from being
    // registered.
    if (!object->GetComponent<Collider>() && !object->GetComponent<Collider2D>()) {
        EngineWrapper::Destroy(object);
        return;
    }
    Qarn::Game()->Scene()->AddNoClickMove(this);
}

void NoClickMove::OnDestroyed() {
    // Either may be gone when the object is destroyed, so both are checked before the handler is
    // reached.
    if (Qarn::Initialized() && Qarn::Game()) {
        Qarn::Game()->Scene()->RemoveNoClickMove(this);
    }
}

}  // namespace QarnFramework
