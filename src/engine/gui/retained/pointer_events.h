#pragma once

#include "engine/scene/world_object.h"

namespace Engine {

enum class PointerButton : int { Left, Right, Middle };

/// What is known of one finger or mouse button. Positions are pixels from the bottom left of the screen.
class PointerRecord : public Managed {
    QARN_DECLARE(PointerRecord);

public:
    /// A finger counts as the left button.
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    /// The topmost widget under the pointer.
    Ref<WorldObject> hit;
    /// That widget and its ancestors, as of the last enter events.
    List<Ref<WorldObject>> hovered;
    Ref<WorldObject> pressTarget;
    Ref<WorldObject> lastPressTarget;
    Ref<WorldObject> dragTarget;

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    /// How many presses of one target have followed each other quickly.
    int clickCount = 0;
    float clickTime = 0;
};

// An event goes to the enabled components of the first object, from the hit one upwards, that has a receiver for it.

/// Unlike the others, every hovered object is told.
class IHoverReceiver {
public:
    virtual ~IHoverReceiver() = default;
    virtual void OnPointerEnter(Ref<PointerRecord> pointer) = 0;
    virtual void OnPointerExit(Ref<PointerRecord> pointer) = 0;
};

class IPressReceiver {
public:
    virtual ~IPressReceiver() = default;
    virtual void OnPointerDown(Ref<PointerRecord> pointer) = 0;
    virtual void OnPointerUp(Ref<PointerRecord> pointer) = 0;
};

class IClickReceiver {
public:
    virtual ~IClickReceiver() = default;
    virtual void OnClick(Ref<PointerRecord> pointer) = 0;
};

class IDragReceiver {
public:
    virtual ~IDragReceiver() = default;
    /// At the press, which may or may not become a drag.
    virtual void OnPotentialDrag(Ref<PointerRecord>) {}
    virtual void OnBeginDrag(Ref<PointerRecord>) {}
    virtual void OnDrag(Ref<PointerRecord> pointer) = 0;
    virtual void OnEndDrag(Ref<PointerRecord>) {}
};

class IDropReceiver {
public:
    virtual ~IDropReceiver() = default;
    virtual void OnDrop(Ref<PointerRecord> pointer) = 0;
};

class IScrollReceiver {
public:
    virtual ~IScrollReceiver() = default;
    virtual void OnScroll(Ref<PointerRecord> pointer) = 0;
};

/// For an object that can be the event system's selected one.
class ISelectReceiver {
public:
    virtual ~ISelectReceiver() = default;
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    /// Every frame. True when it took the keyboard, so that no navigation follows.
    virtual bool OnSelectedUpdate() { return false; }
};

/// The enabled components of the object that are a `Receiver`.
template <class Receiver>
List<Ref<Receiver>> ReceiversOf(Ref<WorldObject> object) {
    List<Ref<Receiver>> receivers;
    if (object) {
        for (auto component : object->Components()) {
            if (component->IsActiveAndEnabled() && Is<Receiver>(component)) {
                receivers.Add(As<Receiver>(component));
            }
        }
    }
    return receivers;
}

/// The object, or its nearest ancestor, that has such a receiver.
template <class Receiver>
Ref<WorldObject> FindReceiver(Ref<WorldObject> object) {
    for (auto node = object ? object->GetTransform() : nullptr; node; node = node->Parent()) {
        if (!ReceiversOf<Receiver>(node->Object()).IsEmpty()) {
            return node->Object();
        }
    }
    return {};
}

/// Calls each such receiver of this very object, and logs what it throws.
template <class Receiver, class Action>
void ForEachReceiver(Ref<WorldObject> object, const Action& action) {
    if (!object) {
        return;
    }
    object->Notify([&](Component& component) {
        if (Ref<Receiver> receiver = As<Receiver>(&component); receiver && component.IsActiveAndEnabled()) {
            action(*receiver);
        }
    });
}

template <class Receiver, class... Args>
void SendEvent(Ref<WorldObject> object, void (Receiver::*event)(Args...), std::type_identity_t<Args>... arguments) {
    ForEachReceiver<Receiver>(object, [&](Receiver& receiver) { (receiver.*event)(arguments...); });
}

}  // namespace Engine
