/*
 * Puts two kinds of scene zones on the scene handler's books for as long as they exist. On its
 * first frame a zone goes to the layer that casts ignore, and one that has a collider then adds
 * itself to the handler. When it is destroyed, it takes itself out again.
 */
#include "framework/battle/move_ai/move_ai_zones.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(MoveAIArea, BaseColliderZone) {
    QARN_STORED(allowMoveAI, usedInField, usedInBattle);
    QARN_MEANS(allowMoveAI,
               "Move AIs may walk only within such areas, a goal outside them moving to the nearest one's edge; off, "
               "the area is closed to them and a goal inside moves to its edge.");
    QARN_MEANS(usedInField, "The area holds for combatants that are not in a battle.");
    QARN_MEANS(usedInBattle, "The area holds for combatants in a battle.");
}

QARN_CLASS(NoRandomPatrol, BaseColliderZone) {}

namespace {

/// Ray casts pass through a zone; one without a collider marks nothing, and goes.
bool MoveAIZoneStarts(Ref<WorldObject> object) {
    object->SetLayer(LayerMask::kIgnoreCastsLayer);
    if (!object->GetComponent<Collider>() && !object->GetComponent<Collider2D>()) {
        EngineWrapper::Destroy(object);
        return false;
    }
    return true;
}

// Null when the framework is not initialized or has no game, which the destroy handlers must allow
// for, as a zone may outlive both.
Ref<SceneHandler> MoveAIZoneScenes() {
    return Qarn::Initialized() && Qarn::Game() ? Qarn::Game()->Scene() : nullptr;
}

}  // namespace

void MoveAIArea::OnFirstFrame() {
    // A zone without a collider is already being destroyed at this point, so it must not be added.
    if (MoveAIZoneStarts(Object())) {
        Qarn::Game()->Scene()->AddMoveAIArea(this);
    }
}

void MoveAIArea::OnDestroyed() {
    if (auto scenes = MoveAIZoneScenes()) {
        scenes->RemoveMoveAIArea(this);
    }
}

void NoRandomPatrol::OnFirstFrame() {
    if (MoveAIZoneStarts(Object())) {
        Qarn::Game()->Scene()->AddNoRandomPatrol(this);
    }
}

void NoRandomPatrol::OnDestroyed() {
    if (auto scenes = MoveAIZoneScenes()) {
        scenes->RemoveNoRandomPatrol(this);
    }
}

}  // namespace QarnFramework
