/*
 * Runs a frame of interface input and keeps the one selected object. Process brings all enabled
 * input modules on the object up to date, settles which of them is active and lets that one work;
 * if it did not take the keyboard, Navigate uses the arrows and the return key on the selected
 * control. Selection changes, from here or from a control, go through Select, which tells both
 * objects. Enabled systems share one list, whose first entry is the current one.
 */
#include "engine/gui/retained/pointer_event_system.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/interactive_widget.h"
#include "engine/gui/retained/pointer_input_module.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

LeavingList<PointerEventSystem> enabledSystems;

struct Arrow {
    KeyCode key;
    KeyCode padButton;
    Vector2 direction;
};

constexpr Arrow kArrows[] = {{KeyCode::Up, KeyCode::PadUp, Vector2::Up()},
                             {KeyCode::Down, KeyCode::PadDown, Vector2::Down()},
                             {KeyCode::Left, KeyCode::PadLeft, Vector2::Left()},
                             {KeyCode::Right, KeyCode::PadRight, Vector2::Right()}};

Vector2 CenterOf(Ref<InteractiveWidget> control) {
    return RectangleTransform::Of(control->Object())->ScreenRect().Center();
}

/// The usable control that lies best in a direction: near, and little to the side.
Ref<InteractiveWidget> Neighbour(Ref<InteractiveWidget> from, Vector2 direction) {
    Ref<InteractiveWidget> best;
    float bestScore = 0;
    for (auto other : FindComponents<InteractiveWidget>(nullptr, SearchScope::Scene)) {
        const Vector2 way = CenterOf(other) - CenterOf(from);
        // Dividing by the squared distance favours what is near and straight ahead: going right, a
        // control at (100, 0) scores 0.01, one at (50, 0) 0.02 and one at (100, 100) 0.005.
        // Controls behind or exactly to the side score zero or less and cannot beat the starting
        // score; the zero case covers `from` itself and avoids dividing by zero.
        const float score = way == Vector2() ? 0 : Vector2::Dot(way, direction) / way.SquaredLength();
        if (score > bestScore && other->IsInteractable()) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

QARN_CLASS(PointerEventSystem, Component) {
    QARN_STORED(firstSelected, sendNavigationEvents, dragThreshold);
    QARN_HOLDS(activeModule, selected);
    QARN_MEANS(firstSelected,
               "The control selected as the system starts taking input while nothing is selected, so that the "
               "arrows have somewhere to start.");
    QARN_MEANS(sendNavigationEvents,
               "The arrows and the pad's directions move the selection between controls, and Return or the pad's "
               "lower button presses the selected one; off, only the pointer works the controls.");
    QARN_MEANS(dragThreshold, "How many pixels the pointer must move while pressed before a press becomes a drag.");
}

Ref<PointerEventSystem> PointerEventSystem::Current() {
    return enabledSystems.Items().GetOr(0);
}

void PointerEventSystem::ForgetAll() {
    enabledSystems.Clear();
}

Ref<WorldObject> PointerEventSystem::Selected() const {
    return selected ? selected : nullptr;
}

void PointerEventSystem::Select(Ref<WorldObject> object) {
    // A receiver that calls Select from its own notice would otherwise start a second change
    // inside this one, with the two objects' notices out of order.
    if (changingSelection || object == selected) {
        return;
    }
    changingSelection = true;
    // The old object is told while it is still the selected one, the new one after it has become
    // so.
    SendEvent(selected, &ISelectReceiver::OnDeselected);
    selected = object;
    SendEvent(selected, &ISelectReceiver::OnSelected);
    changingSelection = false;
}

bool PointerEventSystem::IsPointerOverInterface() const {
    const auto isOver = [](Vector2 point) { return static_cast<bool>(WidgetRayCaster::CastAll(point)); };
    // While there are touches, the mouse position is not looked at.
    if (Input::TouchCount() > 0) {
        return Input::Touches().Any([&](const Touch& touch) { return isOver(touch.position); });
    }
    return Input::MousePresent() && isOver(Input::MousePosition().XY());
}

void PointerEventSystem::Process() {
    // Guarantees that a module exists, though one that is disabled is still left out of the list
    // below.
    Object()->GetOrAddComponent<PointerInputModule>();
    const auto modules = ReceiversOf<PointerInputModule>(Object());
    for (auto module : modules) {
        module->UpdateModule();
    }
    const auto supported = modules.Filter([](Ref<PointerInputModule> module) { return module->IsSupported(); });
    // A module that asks to be active takes over from the current one. If none asks, the current
    // one stays as long as it is supported; otherwise the first supported one follows, or none.
    if (auto wanted = supported.Find([](Ref<PointerInputModule> module) { return module->ShouldActivate(); })) {
        UseModule(wanted);
    } else if (!supported.Contains(activeModule)) {
        UseModule(supported.GetOr(0));
    }
    const bool keyboardTaken = activeModule && activeModule->Process();
    if (sendNavigationEvents && !keyboardTaken) {
        Navigate();
    }
}

void PointerEventSystem::OnEnabled() {
    enabledSystems.Add(this);
}

void PointerEventSystem::OnDisabled() {
    // Letting go of the module here means that the next Process after enabling activates one
    // afresh.
    UseModule({});
    enabledSystems.Remove(this);
}

void PointerEventSystem::UseModule(Ref<PointerInputModule> value) {
    if (value == activeModule) {
        return;
    }
    // The old module is deactivated before the new one is activated, so the two are not active
    // together.
    if (activeModule) {
        activeModule->Deactivate();
    }
    activeModule = value;
    if (activeModule) {
        activeModule->Activate();
    }
}

void PointerEventSystem::Navigate() {
    const auto control = ReceiversOf<InteractiveWidget>(selected).GetOr(0);
    if (!control || !control->IsInteractable()) {
        return;
    }
    // A submit ends the navigation for this frame, so an arrow pressed along with it does nothing.
    if (Input::KeyPressed(KeyCode::Return) || Input::KeyPressed(KeyCode::PadSouth)) {
        SendEvent(selected, &InteractiveWidget::Submit);
        return;
    }
    for (const auto& [key, padButton, direction] : kArrows) {
        // The control has the first say: a step it takes for itself leaves the selection where it
        // is.
        if ((Input::KeyPressed(key) || Input::KeyPressed(padButton)) && !control->Step(direction)) {
            if (auto next = Neighbour(control, direction)) {
                Select(next->Object());
            }
        }
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
