/*
 * Moves an object towards a goal frame by frame, through a character controller if its hierarchy
 * has one and by its transform if not. `MoveTo` only notes the order; `OnFrame` carries it out
 * until `Stop` is called, as arrival does not end it. The object is first turned to the goal and
 * then moved the way it faces, so with smoothing it travels in a curve.
 */
#include "framework/battle/move_ai/simple_move.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(SimpleMove, Component) {
    QARN_STORED(ignoreHeightDistance, smooth, speedSmoothing, rotationDamping);
    QARN_MEANS(ignoreHeightDistance,
               "The object heads for its goal across the ground, leaving height out, so it does not tilt up or down.");
    QARN_MEANS(smooth,
               "The object turns towards its goal by `rotationDamping` and speeds up by `speedSmoothing`; off, it "
               "faces the goal and moves at full speed at once.");
    QARN_MEANS(speedSmoothing,
               "With `smooth`, how fast the speed grows to the speed asked, each frame this times the frame's time "
               "of the way.");
    QARN_MEANS(rotationDamping,
               "With `smooth`, how fast the object turns to face its goal, each frame this times the frame's time of "
               "the way.");
    QARN_HOLDS(controller);
}

void SimpleMove::OnFirstFrame() {
    controller = GetTransform()->Root()->Object()->GetComponentInChildren<CharacterController>();
}

void SimpleMove::MoveTo(float speed, Vector3 position) {
    maxSpeed = speed;
    targetPosition = position;
    doMove = true;
}

void SimpleMove::Stop() {
    // `moveSpeed` is kept, so with `smooth` the next order starts from the last speed and not from
    // zero.
    doMove = false;
    if (controller) {
        controller->Move(Vector3());
    }
}

void SimpleMove::OnFrame() {
    if (!doMove) {
        return;
    }
    float delta = Qarn::Game()->DeltaMovementTime();
    auto transform = GetTransform();
    Vector3 position = transform->Position();
    Vector3 target = targetPosition;
    // Height is left out by giving the goal the object's own coordinate on that axis: z in the XY
    // plane, y otherwise.
    if (ignoreHeightDistance) {
        if (Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XY) {
            target.z = position.z;
        } else {
            target.y = position.y;
        }
    }
    Vector3 direction = target - position;
    // A zero vector has no direction to look in, so the object keeps its rotation when it is
    // exactly at the goal.
    bool hasDirection = direction != Vector3();
    if (smooth) {
        if (hasDirection) {
            transform->SetRotation(
                Quaternion::Slerp(transform->Rotation(), Quaternion::LookRotation(direction), delta * rotationDamping));
        }
        // Each frame closes a share of the gap. From 0 towards 4, with a delta of 0.02 and a
        // smoothing of 10, the share is 0.2 and the speed goes to 0.8, then 1.44.
        moveSpeed = Math::Lerp(moveSpeed, maxSpeed, delta * speedSmoothing);
    } else {
        if (hasDirection) {
            transform->SetRotation(Quaternion::LookRotation(direction));
        }
        moveSpeed = maxSpeed;
    }
    moveDirection = transform->Forward();
    if (controller) {
        // Gravity is added as a steady velocity and scaled by the frame's time along with the
        // walking speed; the transform's path below has none.
        controller->Move((moveDirection * moveSpeed + Physics::Gravity()) * delta);
    } else {
        transform->Translate(moveDirection * moveSpeed * delta, Space::World);
    }
}

}  // namespace QarnFramework
