#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// Turns touches and the mouse into the events of `pointer_events.h`. While a finger is down the mouse is ignored.
class PointerInputModule : public Component {
    QARN_DECLARE(PointerInputModule);

public:
    /// Every frame, whether or not this is the active module.
    virtual void UpdateModule() {}
    virtual bool IsSupported();
    virtual bool ShouldActivate();
    virtual void Activate();
    virtual void Deactivate();
    /// Every frame while this is the active module. True when the selected object took the keyboard.
    virtual bool Process();

    bool SendUpdateEventToSelectedObject();
    /// False when there is no touch.
    bool ProcessTouchEvents();
    void ProcessTouchPress(Ref<PointerRecord> pointer, bool pressed, bool released);
    void ProcessMouseEvent();
    void ProcessMousePress(Ref<PointerRecord> pointer, bool pressed, bool released);

private:
    Ref<PointerEventSystem> System() const;
    /// The record of a finger, or of a mouse button under a negative id, moved to the position.
    Ref<PointerRecord> Track(int id, Vector2 position, Ref<WorldObject> hit);
    void Press(Ref<PointerRecord> pointer);
    void Release(Ref<PointerRecord> pointer);
    void ProcessDrag(Ref<PointerRecord> pointer);

    OrderedMap<int, Ref<PointerRecord>> pointers;
};

}  // namespace Engine
