/*
 * Shows a number between buttons that raise and lower it, and turns clicks, keys and axes into
 * changes of that number. `Init` lays out texts and buttons once per new content; `Tick` then
 * handles input, and `ShowWindow` or the objects from `CreateNewUI` show the result. Clicks and
 * axis steps both end in `ChangeQuantity` of the quantity selection, while accepting and
 * cancelling go to the controller. The button order within a pair is shared by layout, input and
 * drawing: index 0 is increase in the vertical pair but decrease in the horizontal one.
 */
#include "framework/gui/contents/quantity_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(QuantityContent, GUIBoxContent) {
    QARN_HOLDS(quantitySelection, topContent, quantityContent, bottomContent, horizontal, vertical);
}

namespace IMGUI = Engine::ImmediateGUI;

namespace {

/// A quantity button has no title beside it, so its frame stands where it is placed.
void PlaceButton(Ref<ChoiceContent> button, Vector2 position) {
    const Rect bounds = button->buttonBounds;
    button->SetBounds(Rect(position.x, position.y, bounds.width, bounds.height));
}

constexpr float kQuantityDeadZone = AxisRepeat::kDeadZone;

// Takes `bounds.height` as a lower edge, so the offset in `bounds.y` is subtracted: y 60 and
// height 80 give 20. A null text counts as 0.
float QuantityTextHeight(Ref<MultiContent> text) {
    return text ? text->bounds.height - text->bounds.y : 0;
}

}  // namespace

// The controller may be another kind of `IChoice`; `quantitySelection` is then null, which leaves
// the content without buttons and axis steps, while accept and cancel still reach the controller.
QuantityContent::QuantityContent(const std::string& top, const std::string& quantity, const std::string& bottom,
                                 const std::string& title, Ref<IChoice> controller)
    : quantitySelection(As<QuantitySelection>(controller)), topText(top), quantityText(quantity), bottomText(bottom) {
    controlInterface = controller;
    SetName(title);
}

// Stores the texts and marks the content as new; the layout follows at the next `Init`, which
// would otherwise return at once. Controller and buttons are kept.
void QuantityContent::SetContent(const std::string& top, const std::string& quantity, const std::string& bottom,
                                 const std::string& title) {
    topText = top;
    quantityText = quantity;
    bottomText = bottom;
    SetName(title);
    SetNewContent(true);
}

void QuantityContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    box = owner;
    if (box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    const Vector4 padding = box->Settings()->boxPadding;
    CalculateContent(box->bounds.width - padding.x - padding.z, /*secondPass=*/false);
    SetNewContent(false);
}

// Layout.

Ref<MultiContent> QuantityContent::LayOutText(const std::string& text, Rect area, HorizontalTextAlignment alignment,
                                              VerticalTextAlignment vAlignment) {
    auto settings = box->Settings();
    return Make<MultiContent>(TextHelper::ReplaceSpecials(text), Ref<MultiContentIcon>(), Ref<Texture>(), area,
                              settings->lineSpacing, alignment, vAlignment, settings->heightAdjustment,
                              settings->oneline, TextFormat(settings->textFormat), box->IconSize());
}

void QuantityContent::PrepareButtons(ButtonPair& pair, bool isVertical, Rect area) {
    auto buttons = isVertical ? quantitySelection->vertical : quantitySelection->horizontal;
    // Increase above decrease, and decrease left of increase.
    const bool decreaseFirst = !isVertical;
    // The pair is filled once; later layouts, the second pass among them, reuse the same button
    // objects and just measure them again.
    if (pair.buttons.IsEmpty()) {
        pair.buttons.Add((decreaseFirst ? buttons->decrease : buttons->increase)->GetChoiceContent());
        pair.buttons.Add((decreaseFirst ? buttons->increase : buttons->decrease)->GetChoiceContent());
    }
    auto settings = box->Settings();
    // Grows over both buttons before either gets the shared size, hence the two loops; a single
    // loop would miss a larger second button.
    Vector2 biggest;
    for (auto button : pair.buttons) {
        if (!button->IconSize()) {
            button->SetIconSize(box->IconSize());
        }
        button->isButton = buttons->isButton;
        button->InitContent(box, area, settings->buttonSettings, /*adjustHeight=*/false);
        button->SetToContentSize(settings->buttonSettings->padding);
        button->CheckBiggestContent(biggest);
    }
    for (auto button : pair.buttons) {
        button->SetBounds(Rect(button->buttonBounds.x, button->buttonBounds.y, biggest.x, biggest.y));
    }
}

// Consulted by the layout alone: `AxisTick` checks just the type, so the axis can still change the
// number when the buttons are hidden.
bool QuantityContent::ShowsVertical() const {
    return quantitySelection && quantitySelection->type != QuantityInputType::HorizontalButtons &&
           !quantitySelection->vertical->hideButtons;
}

bool QuantityContent::ShowsHorizontal() const {
    return quantitySelection && quantitySelection->type != QuantityInputType::VerticalButtons &&
           !quantitySelection->horizontal->hideButtons;
}

// Stacks top text, increase button, number row, decrease button and bottom text, with y as the
// running lower edge. With spacing 5, texts 20 high and buttons 30 high in both pairs, the top
// text moves y to 25, the first vertical button stands at 25, the number row at 60, the second
// vertical button at 95 and the bottom text at 130, so y ends at 150.
void QuantityContent::CalculateContent(float baseWidth, bool secondPass) {
    auto settings = box->Settings();
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    const float spacing = settings->lineSpacing;
    const Rect area(0, 0, baseWidth, box->bounds.height - padding.y - padding.w);
    float y = 0;

    topContent = LayOutText(topText, area, settings->alignment, settings->vAlignment);
    if (QuantityTextHeight(topContent) > 0) {
        y = QuantityTextHeight(topContent) + spacing;
    }
    float verticalHeight = 0;
    if (ShowsVertical()) {
        PrepareButtons(vertical, /*isVertical=*/true, area);
        const Rect size = vertical.buttons[0]->buttonBounds;
        // Both vertical buttons get their centred x here, but only the first has its final y; the
        // second is moved once the height of the number row is known.
        for (auto button : vertical.buttons) {
            PlaceButton(button, Vector2((area.width - size.width) / 2, y));
        }
        verticalHeight = size.height;
        y += verticalHeight + spacing;
    }
    quantityContent = LayOutText(quantityText, Rect(area.x, y, area.width, area.height),
                                 HorizontalTextAlignment::Center, VerticalTextAlignment::Middle);
    float horizontalHeight = 0;
    if (ShowsHorizontal()) {
        PrepareButtons(horizontal, /*isVertical=*/false, area);
        const Rect size = horizontal.buttons[0]->buttonBounds;
        PlaceButton(horizontal.buttons[0], Vector2(0, y));
        PlaceButton(horizontal.buttons[1], Vector2(area.width - size.width, y));
        horizontalHeight = size.height;
    }
    // The number and the horizontal buttons share one row, so the taller counts: a 20 high text
    // beside 30 high buttons adds 30.
    y += std::max(std::max(QuantityTextHeight(quantityContent), 0.0f), horizontalHeight);
    if (ShowsVertical()) {
        PlaceButton(vertical.buttons[1], Vector2(vertical.buttons[1]->buttonBounds.x, y + spacing));
        y += verticalHeight + spacing;
    }
    if (!bottomText.empty()) {
        y += spacing;
    }
    bottomContent =
        LayOutText(bottomText, Rect(area.x, y, area.width, area.height), settings->alignment, settings->vAlignment);
    if (QuantityTextHeight(bottomContent) > 0) {
        y += QuantityTextHeight(bottomContent);
    }

    // In an automatic box the content sets the height: y 150 with padding of 10 above and below
    // gives 170, which `useAutoMinHeight` raises to 200 if the configured height is 200.
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        box->bounds.height = y + padding.y + padding.w;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        scrollRect = Rect(padding.x, padding.y, baseWidth, y);
    }
    contentBounds = Rect(padding.x, padding.y, box->bounds.width - padding.x - padding.z,
                         box->bounds.height - padding.y - padding.w);
    // Overflowing content needs room for the scrollbar, so the layout is repeated at a narrower
    // width: 300 with a 16 wide scrollbar and a scroll padding of 4 becomes 280. `secondPass` ends
    // the recursion after one repeat, and the return keeps the closing steps from running twice.
    if (!secondPass && y > area.height && settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        CalculateContent(baseWidth - ScrollbarWidth() - settings->scrollPadding, /*secondPass=*/true);
        return;
    }
    CalculateButtons();
    AdjustVerticalContentPosition(contentBounds.height - y);
    box->ContentUpdated();
}

// Input.

void QuantityContent::Tick() {
    GUIBoxContent::Tick();
    const float t = QarnCore::Instance()->GUITimeDelta();
    // The pressed look runs out even in ticks that take no input. A button is active again once
    // its timeout is 0 or less.
    for (auto* pair : {&horizontal, &vertical}) {
        for (float& timeout : pair->timeout) {
            if (timeout > 0) {
                timeout -= t;
            }
        }
        for (int i = 0; i < pair->buttons.Count(); ++i) {
            pair->buttons[i]->SetActive(pair->timeout[i] <= 0);
        }
    }
    if (IsInterfaceTick()) {
        return;
    }
    auto controls = box->Controls();
    // A box with its choice disabled takes neither accept nor axis input, but can still be
    // cancelled. Accepting takes precedence over an axis step in the same tick.
    if (!box->disableChoice) {
        if (controls->AcceptKey()->GetButton()) {
            OkPressed(true);
        } else {
            AxisTick();
        }
    }
    if (controls->CancelKey()->GetButton()) {
        CancelPressed(true);
    }
}

void QuantityContent::AxisTick() {
    auto controls = box->Controls();
    const float vy = controls->VerticalKey()->GetAxis();
    const float hx = controls->HorizontalKey()->GetAxis();
    repeat.ReleaseIfResting(hx, vy);
    if (!quantitySelection || !repeat.IsDue()) {
        return;
    }
    const auto type = quantitySelection->type;
    // The repeat is tested once for both axes, so a diagonal push can step twice in a tick if the
    // type allows both: up and right with a vertical change of 10 and a horizontal change of 1 ask
    // for 10 and then 1.
    if (type != QuantityInputType::HorizontalButtons && (vy < -kQuantityDeadZone || vy > kQuantityDeadZone)) {
        // Up raises the number: the increase button is the first of the vertical pair.
        StepQuantity(/*isVertical=*/true, vy > kQuantityDeadZone ? 0 : 1, vy > kQuantityDeadZone ? 1 : -1);
    }
    if (type != QuantityInputType::VerticalButtons && (hx < -kQuantityDeadZone || hx > kQuantityDeadZone)) {
        StepQuantity(/*isVertical=*/false, hx > kQuantityDeadZone ? 1 : 0, hx > kQuantityDeadZone ? 1 : -1);
    }
}

// A `change` of 5 with direction -1 asks for -5. Unlike a click, a step also arms the repeat,
// which `AxisTick` consults before it steps again.
void QuantityContent::StepQuantity(bool isVertical, int button, int direction) {
    auto buttons = isVertical ? quantitySelection->vertical : quantitySelection->horizontal;
    box->Audio()->PlayCursorMove();
    quantitySelection->ChangeQuantity(direction * buttons->change, buttons->loop);
    SetChoiceTimeout();
    (isVertical ? vertical : horizontal).timeout[button] = Qarn::GameControls()->cursorTimeout;
}

void QuantityContent::SetChoiceTimeout() {
    repeat.Arm();
}

void QuantityContent::ResetInputAxes() {
    Qarn::InputKeys()->ResetInputAxes(!box || box->Settings()->resetEngineInput);
}

// The axes are reset first, even without a controller. `fireOnClick` runs the action of `ok`
// before the controller learns of the choice, which it gets as index 0.
void QuantityContent::OkPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    box->Audio()->PlayAccept();
    if (fireOnClick && ok) {
        ok->FireOnClick();
    }
    controlInterface->ChoiceSelected(0, box);
}

void QuantityContent::CancelPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    if (fireOnClick && cancel) {
        cancel->FireOnClick();
    }
    controlInterface->Canceled(box);
}

void QuantityContent::VerticalClicked(int index) {
    ButtonClicked(/*isVertical=*/true, index, index == 0 ? 1 : -1);
}

void QuantityContent::HorizontalClicked(int index) {
    ButtonClicked(/*isVertical=*/false, index, index == 1 ? 1 : -1);
}

// Serves the immediate buttons and the retained ones. It checks `disableChoice` itself, as the
// callbacks of created objects do not pass through the test in `ShowButtons`. The repeat is not
// armed, so a click does not delay axis steps.
void QuantityContent::ButtonClicked(bool isVertical, int index, int direction) {
    if (!box || box->disableChoice || !quantitySelection) {
        return;
    }
    auto buttons = isVertical ? quantitySelection->vertical : quantitySelection->horizontal;
    (isVertical ? vertical : horizontal).timeout[index] = Qarn::GameControls()->cursorTimeout;
    box->Audio()->PlayCursorMove();
    quantitySelection->ChangeQuantity(direction * buttons->change, buttons->loop);
}

// Drawing.

void QuantityContent::ShowWindow() {
    if (!box) {
        return;
    }
    box->SetGUIColor(false);
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
    }
    IMGUI::BeginGroup(contentBounds);
    MultiContent::Show(topContent);
    MultiContent::Show(quantityContent);
    MultiContent::Show(bottomContent);
    if (quantitySelection) {
        ShowButtons(/*isVertical=*/true);
        ShowButtons(/*isVertical=*/false);
    }
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
}

void QuantityContent::ShowButtons(bool isVertical) {
    auto& pair = isVertical ? vertical : horizontal;
    const int increaseIndex = isVertical ? 0 : 1;
    auto settings = box->Settings();
    const bool running = !Qarn::Game()->Paused() || box->inPause;
    for (int i = 0; i < pair.buttons.Count(); ++i) {
        auto button = pair.buttons[i];
        // Skin and tint are global to the immediate GUI; they are saved here and restored after
        // the button, or one button's look would carry over to the next.
        const auto skinBefore = IMGUI::Skin();
        const Color colorBefore = IMGUI::Tint();
        button->SetInactiveAlpha(box, /*isTab=*/false);
        if (!box->disableChoice && button->isButton) {
            if (pair.timeout[i] > 0) {
                button->SetSelectedSkin(box, /*isTab=*/false);
            } else {
                button->SetCustomSkin();
            }
            // The button is drawn before `running` is looked at, so it stays visible during a
            // pause while its click is dropped.
            if (box->Button(button->buttonBounds, settings->buttonSettings->showButton, i) && running) {
                ButtonClicked(isVertical, i, i == increaseIndex ? 1 : -1);
            }
        }
        IMGUI::BeginGroup(button->buttonBounds);
        button->ShowContent(box);
        IMGUI::EndGroup();
        IMGUI::SetSkin(skinBefore);
        IMGUI::SetTint(colorBefore);
    }
}

void QuantityContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject) {
        return;
    }
    auto panel = UpdatePanel();
    for (auto text : {topContent, quantityContent, bottomContent}) {
        MultiContent::CreateObject(text, box, panel, /*addNoFlash=*/false, /*poolUnregister=*/false);
    }
    CreateButtonObjects(vertical, "Vertical", panel, QARN_BIND(this, VerticalClicked));
    CreateButtonObjects(horizontal, "Horizontal", panel, QARN_BIND(this, HorizontalClicked));
}

void QuantityContent::CreateButtonObjects(ButtonPair& pair, const std::string& name, Ref<WorldObject> panel,
                                          ButtonClick callback) {
    auto skins = box->Skins();
    // Without `showButton` the model stays null, and the buttons are created with no model handed
    // on.
    auto model = box->Settings()->buttonSettings->showButton ? skins->button->model->Get() : Ref<WorldObject>();
    for (int i = 0; i < pair.buttons.Count(); ++i) {
        pair.buttons[i]->CreateObject(name, box, i, /*isTab=*/false, model, skins->button, {}, panel, callback);
    }
}

}  // namespace QarnFramework
