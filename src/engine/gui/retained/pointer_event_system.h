#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// Feeds the canvases with input, through one of the input modules on its object, and keeps the selected object. It
/// adds a plain module when it finds none. Of several enabled systems only the first works.
class PointerEventSystem : public Component {
    QARN_DECLARE(PointerEventSystem);

public:
    /// Selected when a module takes over while nothing is.
    Ref<WorldObject> firstSelected;
    /// Lets the arrow keys move the selection, and the return key use it.
    bool sendNavigationEvents = true;
    /// In pixels.
    int dragThreshold = 10;

    static Ref<PointerEventSystem> Current();
    static void ForgetAll();

    Ref<WorldObject> Selected() const;
    /// None clears the selection. Ignored from within the notices of another change.
    void Select(Ref<WorldObject> object);
    bool IsChangingSelection() const { return changingSelection; }

    /// Whether the mouse or a finger is over a widget that is a pointer target.
    bool IsPointerOverInterface() const;

    /// One frame's input.
    void Process();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UseModule(Ref<PointerInputModule> value);
    void Navigate();

    Ref<PointerInputModule> activeModule;
    Ref<WorldObject> selected;
    bool changingSelection = false;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

}  // namespace Engine
