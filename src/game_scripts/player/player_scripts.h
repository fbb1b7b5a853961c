#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace GameScripts {

/// Walks, runs and jumps its character controller, and looks around with the mouse.
class FPController : public Engine::Component {
    QARN_DECLARE(FPController);

public:
    float speed = 6;
    float mouseSensitivity = 5;
    float jumpSpeed = 10;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Look();
    void Move();

    float rotationLeftRight = 0;
    float verticalRotation = 0;
    float forwardspeed = 0;
    float sideSpeed = 0;
    float verticalVelocity = 0;
    Engine::Vector3 speedCombined;
    Ref<Engine::CharacterController> cc;
    Ref<Engine::Camera> cam;
};

/// Turns the object about its height with the mouse, and its camera up and down within limits.
class CameraLook : public Engine::Component {
    QARN_DECLARE(CameraLook);

public:
    float minX = -60;
    float maxX = 60;
    float sensitivity = 0;
    Ref<Engine::Camera> cam;

    void OnFrame() override;

private:
    float rotY = 0;
    float rotX = 0;
};

enum class RotationAxes : int { MouseXAndY, MouseX, MouseY };

/// Looks around while the left mouse button is held, and moves freely by the axes.
class MouseLook : public Engine::Component {
    QARN_DECLARE(MouseLook);

public:
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 3;
    float sensitivityY = 3;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -80;
    float maximumY = 80;
    float forwardSpeedScale = 0.03f;
    float strafeSpeedScale = 0.03f;

    /// Brings an angle within one turn, then within the limits.
    static float ClampAngle(float angle, float minimum, float maximum);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Rotate();
    void Move();

    float rotationX = 0;
    float rotationY = 0;
    bool look = false;
    Engine::Quaternion originalRotation;
};

/// Throws its rigid body up when Space goes down, once for each time it has touched something.
class Jump : public Engine::Component {
    QARN_DECLARE(Jump);

public:
    Engine::Vector3 jump;
    float jumpForce = 2;
    bool isGrounded = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    Ref<Engine::Rigidbody> rb;
};

/// Lets the object lag behind the look movement, as a held thing does.
class SWAY : public Engine::Component {
    QARN_DECLARE(SWAY);

public:
    float amount = 0;
    float maxAmount = 0;
    float smoothAmount = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Vector3 initialPosition;
};

/// Moves with the cursor across the screen.
class FollowCursor : public Engine::Component {
    QARN_DECLARE(FollowCursor);

public:
    float moveModifier = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Vector3 StartPos;
};

/// Turns about its depth to face the cursor.
class LookTowardMouse : public Engine::Component {
    QARN_DECLARE(LookTowardMouse);

public:
    void OnFrame() override;
};

/// Keeps the cursor locked and hidden.
class MouseLock : public Engine::Component {
    QARN_DECLARE(MouseLock);

public:
    void OnFrame() override;
};

/// Keeps the cursor free and visible.
class MouseUnlock : public Engine::Component {
    QARN_DECLARE(MouseUnlock);

public:
    void OnFrame() override;
};

}  // namespace GameScripts
