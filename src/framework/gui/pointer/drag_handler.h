#pragma once

#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Turns the pointer into clicks, drags and drops, once a frame.
class DragHandler : public Managed {
    QARN_DECLARE(DragHandler);

public:
    void Tick();
    void CheckCancelDragKey();
    void CancelDrag();
    void CheckBattleCursorOver();
    Ref<GUIBox> DragWindow() const { return dragWindow; }
    void SetDragWindow(Ref<GUIBox> box);

private:
    void ClearUnfocusedClick(bool released);
    void MoveDragWindow(bool released);
    void Pressed();
    void Released();
    void Held();
    void MouseOverSelection();
    void UseCursorInteractions(bool pressed, bool released);
    /// Drops the drag, the candidate and the click drag without dropping anything.
    void ForgetDrags();

    void StartDrag(Ref<DragInfo> value);
    void StopDrag();
    void DropDrag();
    /// Offers the drag to what lies in the scene under the screen point; `dropPosition` is where the ray hit.
    bool CheckDropInteraction(Vector2 point, Ref<DragInfo> value, Vector3& dropPosition, float distance,
                              LayerMask layerMask);

    /// The combatant under the pointer during a battle; on a grid this also moves the cell cursor.
    Ref<Combatant> PointedCombatant(Vector2 screenPoint, bool& cellCursorSet);
    void PointAtCombatant(Ref<Combatant> combatant, bool triggered);

    Ref<DragInfo> drag;
    Ref<DragInfo> candidate;  ///< Under the last press; becomes the drag once the pointer moves.
    Ref<DragInfo> clickDrag;  ///< Picked up by clicking; the next press drops it.
    Ref<GUIBox> dragWindow;
    Vector2 clickPosition;
    bool clickUsed = false;
    int clickCount = 0;
    float lastClickTime = -1;
    List<Ref<BaseInteraction>> dropInteractions;  ///< Reused by every drop.
    Ref<GUIBox> unfocusedClickBox;                ///< Loses its unfocused click at the next tick.
};

}  // namespace QarnFramework
