/*
 * Declares the mouse control twice over: as project settings and as the component that does the
 * walking. Both inherit the same options struct, so the settings can be handed to the component as
 * one block, while the cursor object is declared in each class with its own type. The component's
 * private state links the frame that accepts a click with the later frames that walk to it.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/player/base_player_control.h"

namespace QarnFramework {

enum class MouseControlMoveType : int { CharacterController, EventMover, NavMeshAgent };

/// What the project's settings hand to the mouse controller.
struct MouseControlOptions {
    // A reference, so copying the options shares one touch object. AddPlayerControl therefore
    // gives the component a touch of its own.
    Ref<MouseTouchControl> mouseTouch = Make<MouseTouchControl>(true);
    float raycastDistance = 100;
    // All bits are set in -1, so no layer is left out.
    LayerMask layerMask = -1;
    bool cursorRespawn = false;
    Vector3 cursorOffset;
    float minimumMoveDistance = 0.2f;
    bool ignoreHeightDistance = true;
    MouseControlMoveType mouseMoveType = MouseControlMoveType::CharacterController;
    float navMeshSampleDistance = 1;
    int navMeshSampleAreaMask = -1;
    bool secureMove = false;  ///< Gives up after `secureTime` without getting anywhere.
    float secureTime = 0.5f;
    bool autoRemoveCursor = true;
    bool autoRemoveCursorTarget = true;
    bool autoStopMove = true;
};

/// The project's mouse controller.
class MousePlayerControlSettings : public BaseData, public MouseControlOptions {
    QARN_DECLARE(MousePlayerControlSettings);

public:
    Ref<AssetSource<WorldObject>> cursorObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    void AddPlayerControl(Ref<WorldObject> player);
    void RemovePlayerControl(Ref<WorldObject> player);
};

/// Walks to the point that the player clicks or touches.
class MousePlayerController : public BasePlayerControl, public MouseControlOptions {
    QARN_DECLARE(MousePlayerController);

public:
    Ref<WorldObject> cursorObject;

    void SetDirection(Vector3 position);
    void PlaceCursor();
    /// Also gives up the destination.
    void ClearCursor();
    void MoveToInteractionStartet(Ref<BaseInteraction> /*interaction*/) override { ClearCursor(); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool AgentOnMesh() const;
    void StandStill();
    void RemoveCursor();
    void StopByStatus();
    /// False when the click ends this frame's work.
    bool Clicked(Vector3 screenPoint, float delta);
    static bool HitsInteraction(Ref<Transform> hit);
    void WalkByMover(Vector3 point);
    bool WalkByAgent(Vector3 point, float delta);
    bool Arrived();
    void Pursue(float delta);
    float SmoothedSpeed(float delta) const;

    // Meaningful only once a click has been accepted.
    Vector3 targetPosition;
    Vector3 moveDirection;
    // OnFrame calls Pursue only while this is set; WalkByMover clears it, as the mover does the
    // walking.
    bool moveToTarget = false;
    bool moveStopped = false;
    // The copy placed in the scene, null while there is none; cursorObject is the template it is
    // made from.
    Ref<WorldObject> targetCursor;
    Ref<CharacterController> controller;
    Ref<NavMeshAgent> navMeshAgent;
    // Null until the first walk by event mover fetches or adds it.
    Ref<ActorEventMover> mover;
};

}  // namespace QarnFramework
