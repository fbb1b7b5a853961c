/*
 * Ties one button of a retained box to its choice. Clicks come in through UIClickComponent, are
 * filtered by Click and end in the box's callback with the button's index. Initialize has to run
 * first: it stores the box, choice and settings and finds the renderers that OnFrameEnd colours.
 * Clear cuts these links, and OnFrameEnd then does nothing until the next Initialize.
 */
#include "framework/gui/retained/ui_choice_button_component.h"

#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"

namespace QarnFramework {

QARN_CLASS(UIClickComponent, Component) {
    QARN_HOLDS(onLeftClick, onMiddleClick, onRightClick);
}

QARN_CLASS(UIChoiceButtonComponent, Component) {
    QARN_HOLDS(box, content, button, callback, clickComponent, buttonSettings, buttonEvents, canvasRenderer,
               childRenderer);
}

namespace {

// Multiplies channel by channel, alpha included, so white leaves a colour as it is and two alphas
// of 0.5 give 0.25.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Whether the object and every object between it and `top` are switched on. The button itself, and the box
/// above it, may still be hidden when the button is set up, so they do not count.
bool ChoiceButtonShownBelow(Ref<WorldObject> object, Ref<WorldObject> top) {
    // The walk ends at top without testing it, or at the root if top is not above the object.
    // Called with top itself it returns true at once.
    for (auto transform = object->GetTransform(); transform && transform->Object() != top;
         transform = transform->Parent()) {
        if (!transform->Object()->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void UIClickComponent::OnClick(Ref<Engine::PointerRecord> pointer) {
    switch (pointer->button) {
        case Engine::PointerButton::Left:
            onLeftClick();
            break;
        case Engine::PointerButton::Right:
            onRightClick();
            break;
        case Engine::PointerButton::Middle:
            onMiddleClick();
            break;
    }
}

void UIChoiceButtonComponent::Initialize(Ref<GUIBox> owner, Ref<ChoiceContent> choice, Ref<ButtonWidget> widget,
                                         ButtonClick click, int index, bool tab, Ref<NewUIButtonSettings> settings,
                                         Ref<NewUIChoiceButtonEvents> events) {
    box = owner;
    content = choice;
    button = widget;
    callback = click;
    buttonIndex = index;
    isTab = tab;
    buttonSettings = settings;
    buttonEvents = events;
    if (button) {
        // The click component stays on the object after Clear, so a button used again gets new
        // handlers on the old component and not a second one that would report each click twice.
        clickComponent = button->Object()->GetOrAddComponent<UIClickComponent>();
        const Notify onClick = QARN_BIND(this, Click);
        clickComponent->onLeftClick = onClick;
        clickComponent->onMiddleClick = onClick;
        clickComponent->onRightClick = onClick;
    }
    // Remembered here so that OnFrameEnd can hold the disabled colour for a choice that starts out
    // inactive, until it first becomes active.
    startInactive = content && !content->Active();
    if (!buttonSettings) {
        return;
    }
    // The renderer of the button's target widget is preferred; without a button or a target, the
    // one on this object is used, which may be null.
    auto target = button ? button->TargetWidget() : nullptr;
    canvasRenderer = target ? target->Renderer() : Object()->GetComponent<WidgetRenderer>();
    childRenderer.Clear();
    if (buttonSettings->fadeMode != ChildColorFadeMode::None) {
        // Inactive objects are searched too, because the whole button may still be hidden now. The
        // filter then drops the children that are switched off themselves, and the main renderer,
        // which OnFrameEnd colours separately.
        childRenderer = Object()->GetComponentsInChildren<WidgetRenderer>(/*includeInactive=*/true);
        childRenderer.RemoveIf([this](Ref<WidgetRenderer> renderer) {
            return renderer == canvasRenderer || !ChoiceButtonShownBelow(renderer->Object(), Object());
        });
    }
}

void UIChoiceButtonComponent::Click() {
    if (!callback || !box->Controlable() || !content->Active()) {
        return;
    }
    // While the GUI blocks focus changes, a focusable box takes clicks only if it already has the
    // focus. A box that cannot be focused is not held back.
    if (box->focusable && Qarn::GUI()->FocusBlocked() && !box->Focused()) {
        return;
    }
    if (box->UnfocusedClick() && !box->Settings()->unfocusedChoice) {
        return;
    }
    callback(buttonIndex);
}

void UIChoiceButtonComponent::Select() {
    if (button) {
        button->Select();
    }
}

void UIChoiceButtonComponent::Deselect() {
    if (button) {
        button->ShowSelected(false);
    }
}

void UIChoiceButtonComponent::Selected() {
    if (buttonEvents) {
        StartButtonEvent(buttonEvents->selectEvent);
    }
}

void UIChoiceButtonComponent::Deselected() {
    if (buttonEvents) {
        StartButtonEvent(buttonEvents->deselectEvent);
    }
}

void UIChoiceButtonComponent::Accepted() {
    if (buttonEvents) {
        StartButtonEvent(buttonEvents->acceptEvent);
    }
}

void UIChoiceButtonComponent::StartButtonEvent(Ref<AssetSource<QarnGameEvent>> source) {
    // A missing event object, source or asset just starts nothing, so buttons without events need
    // no check by the caller.
    if (auto asset = source ? source->Get() : nullptr) {
        Qarn::GameEventTicker()->StartEvent(asset, box ? box->worldObject : nullptr, Object(), nullptr, nullptr,
                                            /*inPause=*/true, Notify());
    }
}

void UIChoiceButtonComponent::FireOnClick() {
    if (button) {
        button->FireClick();
    }
}

void UIChoiceButtonComponent::Clear() {
    auto system = Qarn::GUI() ? Qarn::GUI()->EventSystem() : nullptr;
    // The event system must not go on holding a button that is leaving its box as the selected
    // object.
    if (system && system->Selected() == Object()) {
        system->Select(nullptr);
    }
    // The choice may already have been given another button, so the link is cut only if it still
    // points here; otherwise the newer button would lose its choice.
    if (content && content->choiceButtonComponent == this) {
        content->choiceButtonComponent = nullptr;
        content->buttonTransform = nullptr;
    }
    if (clickComponent) {
        clickComponent->onLeftClick = {};
        clickComponent->onMiddleClick = {};
        clickComponent->onRightClick = {};
        clickComponent = nullptr;
    }
    box = nullptr;
    content = nullptr;
    button = nullptr;
    buttonEvents = nullptr;
    canvasRenderer = nullptr;
    buttonSettings = nullptr;
    childRenderer.Clear();
}

bool UIChoiceButtonComponent::IsColorTint(Ref<UIChoiceButtonComponent> component) {
    return component && component->TintsByState();
}

bool UIChoiceButtonComponent::TintsByState() const {
    return button && button->transition == Engine::StateTransition::ColorTint;
}

// The inactive colour applies only when every condition holds; a closing box, for one, keeps its
// own colour even without the focus.
Color UIChoiceButtonComponent::BoxTint() const {
    auto inactive = box->InactiveColor();
    const bool dimmed =
        box->controlable && box->focusable && !box->IsClosing() && !box->Focused() && inactive->setColor;
    return dimmed ? inactive->color : box->color;
}

void UIChoiceButtonComponent::OnFrameEnd() {
    if (!box || !canvasRenderer || !buttonSettings) {
        return;
    }
    if (button) {
        auto boxContent = box->Content();
        // Tabs and choices have separate selections, so isTab picks which one the index is
        // compared with. Without content the selection is -1, which matches no index from 0 up.
        const int selection = !boxContent ? -1 : isTab ? boxContent->TabsSelection() : boxContent->Selection();
        button->ShowSelected(buttonIndex == selection);
    }
    const Color tint = BoxTint();
    Color current = canvasRenderer->color;
    if (!box->controlable && TintsByState()) {
        // The local colour is left untinted so that the step for a box not yet opened multiplies
        // the tint in once: a normal alpha of 1 with a tint of 0.5 gives 0.5, not 0.25.
        current = button->normalColor;
        canvasRenderer->color = Times(current, tint);
    }
    if (!box->IsOpened()) {
        current = Times(current, tint);
        canvasRenderer->color = current;
    }
    // This phase ends for good, until the next Initialize, once the choice is active or if the
    // button does not show its states by tinting.
    if (startInactive) {
        if (content->Active()) {
            startInactive = false;
        } else if (TintsByState()) {
            current = button->disabledColor;
            canvasRenderer->color = Times(current, tint);
        } else {
            startInactive = false;
        }
    }
    auto inactive = box->InactiveColor();
    if (!buttonSettings->useInactiveColor || content->Active()) {
        if (box->controlable && box->focusable && !box->Focused() && inactive->setColor) {
            current = inactive->color;
            canvasRenderer->color = current;
        }
    } else {
        // Only the local colour changes in this branch, so the inactive colour reaches the
        // children through the loop below while the button's own renderer is left alone.
        current = Times(buttonSettings->inactiveColor, tint);
    }
    for (auto child : childRenderer) {
        // A child may have gone since Initialize gathered the list.
        if (!child) {
            continue;
        }
        if (buttonSettings->fadeMode == ChildColorFadeMode::Color) {
            child->color = current;
        } else if (buttonSettings->fadeMode == ChildColorFadeMode::Alpha) {
            // Alpha mode keeps the child's own hue: a red child under a grey button at alpha 0.5
            // becomes half-transparent red.
            child->color.a = current.a;
        }
    }
}

}  // namespace QarnFramework
