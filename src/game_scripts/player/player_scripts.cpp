/*
 * Turns the player's input into movement, view angles and cursor state, one frame at a time. Each
 * class is a component that works alone and shares no fields with the others, and input comes in
 * through `TouchControls`. Where a component needs a starting pose or a sibling component,
 * `OnFirstFrame` fetches it and `OnFrame` builds on it, so that order must hold. The view angles
 * that have limits are summed in fields and clamped there, and the rotation is then set from them.
 */
#include "game_scripts/player/player_scripts.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/input/cursor.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/touch_controls.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace GameScripts {

using namespace Engine;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

QARN_CLASS(FPController, Engine::Component) {
    QARN_STORED(speed, mouseSensitivity, jumpSpeed);
    QARN_MEANS(speed,
               "The walking speed in units a second along the \"Vertical\" and \"Horizontal\" axes; forwards it "
               "doubles while left Shift is held.");
    QARN_MEANS(mouseSensitivity,
               "The degrees one unit of the mouse axes turns the body sideways and the child camera up and down, "
               "within 60 degrees.");
    QARN_MEANS(jumpSpeed, "The upward speed that the \"Jump\" button gives while the character stands on ground.");
    QARN_HOLDS(cc, cam);
}

void FPController::OnFirstFrame() {
    cam = GetComponentInChildren<Camera>();
    cc = GetComponent<CharacterController>();
}

// Looking comes first, so that the move already follows this frame's turn of the body.
void FPController::OnFrame() {
    Look();
    Move();
}

void FPController::Look() {
    constexpr float kLookLimit = 60;
    rotationLeftRight = TouchControls::Axis("Mouse X") * mouseSensitivity;
    GetTransform()->Rotate({0, rotationLeftRight, 0});
    // Subtracted because a negative angle about the sideways axis looks up. With a sensitivity of
    // 5, an axis value of 2 takes -55 to -65, which the limit holds at -60.
    verticalRotation -= TouchControls::Axis("Mouse Y") * mouseSensitivity;
    verticalRotation = std::clamp(verticalRotation, -kLookLimit, kLookLimit);
    // Only the camera tilts. The body stays upright, so walking forward stays level wherever the
    // player looks.
    cam->GetTransform()->SetLocalRotation(Quaternion::Euler(verticalRotation, 0, 0));
}

void FPController::Move() {
    forwardspeed = TouchControls::Axis("Vertical") * speed;
    sideSpeed = TouchControls::Axis("Horizontal") * speed;
    // Only the speed along the forward axis doubles: at a speed of 6, a full axis gives 12 forward
    // and still 6 sideways.
    if (TouchControls::KeyHeld(KeyCode::LeftShift)) {
        forwardspeed *= 2;
    }
    // Standing still must not store up falling speed for the next step off a ledge.
    if (cc->IsGrounded() && verticalVelocity < 0) {
        verticalVelocity = 0;
    }
    // Added after the reset above, so a standing character still gets one frame of fall: with a
    // gravity of -10 and a frame of 0.02 seconds, -0.2.
    verticalVelocity += Physics::Gravity().y * Time::Delta();
    if (cc->IsGrounded() && TouchControls::ButtonPressed("Jump")) {
        // Set, not added, and after gravity, so a jump starts at the full `jumpSpeed` whatever the
        // speed was before.
        verticalVelocity = jumpSpeed;
    }
    // The speeds are along the body's own axes; its rotation turns them into world directions. The
    // frame's time then makes a distance of the speed.
    speedCombined = GetTransform()->Rotation() * Vector3(sideSpeed, verticalVelocity, forwardspeed);
    cc->Move(speedCombined * Time::Delta());
}

QARN_CLASS(CameraLook, Engine::Component) {
    QARN_STORED(minX, maxX, sensitivity, cam);
    QARN_MEANS(minX, "The lowest the camera may look, in degrees; below 0 looks down.");
    QARN_MEANS(maxX, "The highest the camera may look, in degrees.");
    QARN_MEANS(sensitivity,
               "The degrees one unit of the mouse axes turns the object sideways and `cam` up and down; 0 keeps "
               "them still.");
    QARN_MEANS(cam, "The camera that tilts up and down, while the object itself turns sideways.");
}

// Both angles start at 0 and replace the local rotation whole, so a turn the object or camera was
// placed with is gone after the first frame. `minX` must not exceed `maxX`, as `std::clamp`
// requires.
void CameraLook::OnFrame() {
    rotY += TouchControls::Axis("Mouse X") * sensitivity;
    rotX += TouchControls::Axis("Mouse Y") * sensitivity;
    rotX = std::clamp(rotX, minX, maxX);
    GetTransform()->SetLocalEulerAngles({0, rotY, 0});
    // `rotX` grows as the view goes up, while the camera's own angle falls, hence the sign.
    cam->GetTransform()->SetLocalEulerAngles({-rotX, 0, 0});
}

QARN_CLASS(MouseLook, Engine::Component) {
    QARN_STORED(axes, sensitivityX, sensitivityY, minimumX, maximumX, minimumY, maximumY, forwardSpeedScale,
                strafeSpeedScale);
    QARN_MEANS(axes,
               "Which ways dragging with the left mouse button turns the object: sideways and up and down, sideways "
               "only, or up and down only.");
    QARN_MEANS(sensitivityX, "The degrees one unit of the mouse's sideways axis turns the object.");
    QARN_MEANS(sensitivityY, "The degrees one unit of the mouse's up and down axis tilts the object by.");
    QARN_MEANS(minimumX, "The least turn around the up axis from where the object started, in degrees.");
    QARN_MEANS(maximumX, "The greatest turn around the up axis from where the object started, in degrees.");
    QARN_MEANS(minimumY, "The least tilt up or down from where the object started, in degrees.");
    QARN_MEANS(maximumY, "The greatest tilt up or down from where the object started, in degrees.");
    QARN_MEANS(forwardSpeedScale,
               "Scales the move along the \"Vertical\" axis, 50 units a frame, 150 with Shift held; 0 does not "
               "move.");
    QARN_MEANS(strafeSpeedScale,
               "Scales the sideways move along the \"Horizontal\" axis, 50 units a frame, 150 with Shift held; 0 "
               "does not move.");
}

// Takes off or adds one turn at most, then clamps. With limits of -360 and 360, 370 becomes 10,
// the same direction, so turning can go on without end; 360 itself stays. With limits of -80 and
// 80, 85 becomes 80.
float MouseLook::ClampAngle(float angle, float minimum, float maximum) {
    constexpr float kTurn = 360;
    if (angle < -kTurn) {
        angle += kTurn;
    }
    if (angle > kTurn) {
        angle -= kTurn;
    }
    return std::clamp(angle, minimum, maximum);
}

void MouseLook::OnFirstFrame() {
    if (const auto body = GetComponent<Rigidbody>()) {
        // Keeps physics from turning the body against the rotation set by `Rotate`. The object may
        // also have no rigid body.
        body->freezeRotation = true;
    }
    // The limits count from this rotation, and `Rotate` builds on it each time.
    originalRotation = GetTransform()->LocalRotation();
    look = false;
}

void MouseLook::OnFrame() {
    // While a GUI control is in use, dragging it does not turn the view. Moving by the axes goes
    // on regardless.
    if (!ImmediateGUI::HasActiveControl()) {
        if (TouchControls::MousePressed(0)) {
            look = true;
        }
        if (TouchControls::MouseReleased(0)) {
            look = false;
        }
        if (look) {
            Rotate();
        }
    }
    Move();
}

void MouseLook::Rotate() {
    // Each test excludes the opposite single axis, so `MouseXAndY` passes both.
    if (axes != RotationAxes::MouseY) {
        rotationX = ClampAngle(rotationX + TouchControls::Axis("Mouse X") * sensitivityX, minimumX, maximumX);
    }
    if (axes != RotationAxes::MouseX) {
        rotationY = ClampAngle(rotationY + TouchControls::Axis("Mouse Y") * sensitivityY, minimumY, maximumY);
    }
    const Quaternion yaw = Quaternion::AngleAxis(rotationX, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(rotationY, Vector3::Left());
    // The tilt is applied about the side axis as already turned by the yaw, so the view does not
    // roll. Turning about left rather than right makes a positive angle look up.
    GetTransform()->SetLocalRotation(originalRotation * yaw * pitch);
}

void MouseLook::Move() {
    constexpr float kWalk = 50;
    constexpr float kRun = 150;
    const bool running = TouchControls::KeyHeld(KeyCode::LeftShift) || TouchControls::KeyHeld(KeyCode::RightShift);
    const float factor = running ? kRun : kWalk;
    const auto transform = GetTransform();
    // No frame time enters: at the default scale of 0.03 a full axis moves 1.5 units a frame, or
    // 4.5 with Shift. The direction follows the tilt, so moving forward while looking up climbs.
    const Vector3 forward = transform->Forward() * (factor * TouchControls::Axis("Vertical") * forwardSpeedScale);
    const Vector3 right = transform->Right() * (factor * TouchControls::Axis("Horizontal") * strafeSpeedScale);
    transform->SetPosition(transform->Position() + forward + right);
}

QARN_CLASS(Jump, Engine::Component) {
    QARN_STORED(jump, jumpForce, isGrounded);
    QARN_MEANS(jump,
               "The way and strength of the push, before `jumpForce`; the first frame sets it to 2 units straight up, "
               "whatever is stored.");
    QARN_MEANS(jumpForce, "How strong the push of a Space press is, times `jump`, given to the body at once.");
    QARN_MEANS(isGrounded,
               "Whether the body may jump: set while it touches anything, cleared by a jump; on, it may jump "
               "before its first touch.");
    QARN_HOLDS(rb);
}

void Jump::OnFirstFrame() {
    rb = GetComponent<Rigidbody>();
    jump = {0, 2, 0};
}

// Comes for as long as a contact lasts, and a wall counts as much as a floor.
void Jump::OnCollisionStay(const Collision&) {
    isGrounded = true;
}

void Jump::OnFrame() {
    if (TouchControls::KeyPressed(KeyCode::Space) && isGrounded) {
        // An impulse acts at once and is divided by the body's mass. With the default force of 2
        // the push is 4 upward, which gives a body of mass 2 a speed of 2.
        rb->AddForce(jump * jumpForce, ForceMode::Impulse);
        isGrounded = false;
    }
}

QARN_CLASS(SWAY, Engine::Component) {
    QARN_STORED(amount, maxAmount, smoothAmount);
    QARN_MEANS(amount, "How far the object sways against the mouse's movement for each unit of the mouse axes.");
    QARN_MEANS(maxAmount, "The farthest the object may sway from its place, up and down and sideways.");
    QARN_MEANS(smoothAmount,
               "How fast the object glides to its swayed place and back, each frame this times the frame's time of "
               "the way.");
}

void SWAY::OnFirstFrame() {
    // The resting place must be read before the first sway, as each target is measured from it.
    initialPosition = GetTransform()->LocalPosition();
}

void SWAY::OnFrame() {
    // The sign makes the object trail behind the mouse. With an amount of 0.02 and a limit of
    // 0.06, an axis value of 5 gives -0.1, held at -0.06. `maxAmount` must not be negative, or the
    // clamp's bounds cross.
    const float x = std::clamp(-TouchControls::Axis("Mouse X") * amount, -maxAmount, maxAmount);
    const float y = std::clamp(-TouchControls::Axis("Mouse Y") * amount, -maxAmount, maxAmount);
    const auto transform = GetTransform();
    // With the mouse still, the target is the resting place, so this also brings the object back.
    // A `smoothAmount` of 6 and a frame of 0.02 seconds cover 0.12 of the remaining way.
    transform->SetLocalPosition(
        Vector3::Lerp(transform->LocalPosition(), initialPosition + Vector3(x, y, 0), Time::Delta() * smoothAmount));
}

QARN_CLASS(FollowCursor, Engine::Component) {
    QARN_STORED(moveModifier);
    QARN_MEANS(moveModifier,
               "How far the object moves from where it started as the mouse crosses the screen, from the bottom "
               "left; 0 keeps it still.");
}

void FollowCursor::OnFirstFrame() {
    StartPos = GetTransform()->Position();
}

void FollowCursor::OnFrame() {
    const Vector3 viewport = Camera::Main()->ScreenToViewport(TouchControls::MousePosition());
    // The viewport runs from 0 to 1, so with a start of 3 and a modifier of 2 the middle of the
    // screen gives 4. Depth is set to 0, whatever it was at the start.
    GetTransform()->SetPosition({StartPos.x + viewport.x * moveModifier, StartPos.y + viewport.y * moveModifier, 0});
}

QARN_CLASS(LookTowardMouse, Engine::Component) {}

void LookTowardMouse::OnFrame() {
    constexpr float kDepth = 10;
    Vector3 cursor = TouchControls::MousePosition();
    // The cursor has no depth of its own; a perspective camera needs one to find a point in the
    // world.
    cursor.z = kDepth;
    const Vector3 target = Camera::Main()->ScreenToWorld(cursor);
    const Vector3 position = GetTransform()->Position();
    // Measured from the target to the object, so the object's negative x side faces the cursor: a
    // target straight to the right gives 180 degrees.
    const float angle = std::atan2(position.y - target.y, position.x - target.x) * kDegreesPerRadian;
    GetTransform()->SetRotation(Quaternion::Euler(0, 0, angle));
}

QARN_CLASS(MouseLock, Engine::Component) {}

// Set anew each frame, so a cursor freed elsewhere is locked again on the next one.
void MouseLock::OnFrame() {
    TouchControls::SetCursorLock(CursorLock::Locked);
    TouchControls::SetCursorVisible(false);
}

QARN_CLASS(MouseUnlock, Engine::Component) {}

void MouseUnlock::OnFrame() {
    TouchControls::SetCursorLock(CursorLock::None);
    TouchControls::SetCursorVisible(true);
}

}  // namespace GameScripts
