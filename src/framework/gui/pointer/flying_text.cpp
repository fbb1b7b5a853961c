/*
 * Shows a short text or a counting number over a scene object until the text's own object is
 * destroyed. ShowText and ShowNumber both go through SetUp, which strips the format codes, fixes
 * the colours and starts the flash and the move event. After that OnFrame advances the clock, the
 * count and the screen position. The result is drawn in one of two ways: a pooled widget that
 * UpdateWidget keeps current on the retained interface, or ShowGUI on the immediate-mode one.
 * OnDestroyed takes the text off the GUI handler and gives the widget back to the pool.
 */
#include "framework/gui/pointer/flying_text.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/events/core/move_event.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/text/text_code.h"

namespace QarnFramework {

QARN_CLASS(FlyingText, Component) {
    QARN_HOLDS(settings, targetObject, moveEvent, textFormat, widget);
}

namespace {

/// The number of the first "code<number>#" in the text, after which every such code with that number is taken out.
std::optional<int> TakeNumberedCode(std::string& text, std::string_view code) {
    // The text stays untouched when the code is absent, has no closing "#" or holds no number. If
    // the code were "c", "c12#Hi c12#c3#" would yield 12 and leave "Hi c3#", since the replaced
    // piece is the whole "c12#".
    const auto start = text.find(code);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const auto digits = start + code.size();
    const auto close = text.find('#', digits);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const auto number = ParseInt(std::string_view(text).substr(digits, close - digits));
    if (!number) {
        return std::nullopt;
    }
    text = Text::Replace(text, text.substr(start, close + 1 - start), "");
    return number;
}

/// The first style code that the text holds, tested in this order; bold italic comes before its prefix bold.
struct StyleCode {
    std::string_view code;
    FontStyle style;
};
constexpr StyleCode kStyleCodes[] = {
    {TextCode::TextStyle_Normal, FontStyle::Normal},
    {TextCode::TextStyle_BoldItalic, FontStyle::BoldItalic},
    {TextCode::TextStyle_Bold, FontStyle::Bold},
    {TextCode::TextStyle_Italic, FontStyle::Italic},
};

// False also when there is no GUI handler, so code that runs after a true result can use
// Qarn::GUI() without testing it again.
bool IsNewUI() {
    auto handler = Qarn::GUI();
    return handler && handler->IsNewUI();
}

// The text's own skin wins over the one of the battle texts; an empty result makes ShowGUI keep
// the skin that is already set.
Ref<Engine::GUISkin> SkinFor(const Ref<FlyingTextSettings>& settings) {
    if (auto own = settings->textSkin->Get()) {
        return own;
    }
    auto battleTexts = Qarn::BattleTexts();
    return battleTexts ? battleTexts->textSkin->Get() : Ref<Engine::GUISkin>();
}

}  // namespace

// Showing

void FlyingText::ShowText(const std::string& shown, Ref<Engine::WorldObject> target, Ref<FlyingTextSettings> source,
                          const TextFormat& format) {
    // SetUp has to come first: the widget is measured from the text without its codes and placed
    // at the screen position found there.
    SetUp(shown, target, source, format);
    CreateWidget();
}

void FlyingText::ShowNumber(int number, const std::string& shown, Ref<Engine::WorldObject> target,
                            Ref<FlyingTextSettings> source, const TextFormat& format, const std::string& numberFormat) {
    value = number;
    valueFormat = numberFormat;
    // The start of the count is worked out after this call, because SetUp is what assigns the
    // settings it reads.
    SetUp(shown, target, source, format);
    // The share is taken before the division, so that a whole share of the value comes out exact.
    startValue = ToInt(static_cast<float>(value) * settings->startCountFrom / 100.0f);
    // With a value of 200 and a startCountFrom of 25, the count starts at 50 and has a distance of
    // 150 to cover.
    currentValue = startValue;
    countDistance = value - startValue;
    countInterpolation = Interpolate::Ease(settings->countInterpolate);
    // Set before the widget is made, so that its first UpdateWidget already shows the start value
    // in place of the "%".
    counting = true;
    CreateWidget();
}

void FlyingText::SetUp(const std::string& shown, Ref<Engine::WorldObject> target, Ref<FlyingTextSettings> source,
                       const TextFormat& format) {
    text = shown;
    targetObject = target;
    settings = source;
    textFormat = format;
    // The codes can replace the colour numbers and the font size of the format, so they are read
    // before the colours are looked up.
    ReadFormatCodes();
    textColor = textFormat.GetTextColor();
    if (textFormat.showShadow) {
        shadowColor = textFormat.GetShadowColor();
    }
    UpdateScreenPosition();
    // Only the immediate-mode interface needs the handler to draw the text; a retained widget is
    // shown without it.
    if (auto handler = Qarn::GUI(); handler && !handler->IsNewUI()) {
        handler->AddFlyingText(this);
    }

    if (settings->useFlash && settings->flash && targetObject) {
        targetObject->GetOrAddComponent<EventFader>()->Flash(settings->flash, settings->flashChildren, settings->shared,
                                                             settings->setProp ? settings->prop : "_Color",
                                                             settings->isFloat);
    }
    // With a move event the text lives until EventEnded is called, and destroyTime plays no part.
    // The event moves the text's own object, not the target.
    if (auto asset = settings->moveEvent->Get()) {
        moveEvent = Make<MoveEvent>(MoveEvent::Objects{Object()});
        moveEvent->Load(asset);
        moveEvent->StartEvent(Ref<IEventStarter>(this), Object());
    }
}

void FlyingText::ReadFormatCodes() {
    if (auto id = TakeNumberedCode(text, TextCode::TextColor)) {
        textFormat.colorID = *id;
    }
    if (auto id = TakeNumberedCode(text, TextCode::TextShadow)) {
        textFormat.shadowColorID = *id;
    }
    if (auto size = TakeNumberedCode(text, TextCode::TextSize)) {
        textFormat.fontSize = *size;
    }
    // Only one style is applied. A second, different style code would stay in the text, because
    // the loop stops at the first match.
    for (const auto& entry : kStyleCodes) {
        if (text.find(entry.code) != std::string::npos) {
            textFormat.fontStyle = entry.style;
            text = Text::Replace(text, entry.code, "");
            break;
        }
    }
}

void FlyingText::UpdateScreenPosition() {
    screenPosition = VectorHelper::WorldToScreenPosition(Object()->GetTransform()->Position(), false);
}

// While a number counts, the member text keeps its "%", so that each call can fill in a new
// number. "% HP" with a number formatted as "25" reads "25 HP".
std::string FlyingText::WithValue(int number) const {
    return Text::Replace(text, "%", FormatNumber(number, valueFormat));
}

std::string FlyingText::ShownText() const {
    return counting ? WithValue(currentValue) : text;
}

// The tint is remembered even without a widget: CreateWidget applies it to a new one, and ShowGUI
// uses it as the tint over the text and shadow colours.
void FlyingText::SetColor(Engine::Color tint) {
    if (tint == color) {
        return;
    }
    color = tint;
    if (widget) {
        widget->Renderer()->color = color;
    }
}

// Retained interface

void FlyingText::CreateWidget() {
    if (!IsNewUI()) {
        return;
    }
    // ShowGUI uses the same matrix point with y as it is; here y changes its sign, so a point at
    // (100, 40) is anchored at (100, -40).
    const Vector3 position = Qarn::Core()->UIMatrix()->Matrix().MultiplyPoint(screenPosition);
    const Vector2 size = UIHelper::CalculateTextSize(text, textFormat);
    widget = UIHelper::CreateText(text, Rect(position.x, -position.y, size.x, size.y), textFormat,
                                  Qarn::GUI()->NotificationLayer());
    widget->alignment = TextAnchor::MiddleCenter;
    widget->wrap = false;
    widget->truncate = false;
    // A centred pivot puts the middle of the text on the screen position and makes it turn and
    // scale about that middle.
    widget->Rectangle()->pivot = Vector2(0.5f, 0.5f);
    UpdateWidget();
    widget->Renderer()->color = color;
}

void FlyingText::UpdateWidget() {
    auto own = Object()->GetTransform();
    auto rectangle = widget->Rectangle();
    // The text is set before the size is measured, since a count can change the number of digits
    // and with it the width.
    widget->text = ShownText();
    const Vector3 position = Qarn::Core()->UIMatrix()->Matrix().MultiplyPoint(screenPosition);
    rectangle->anchoredPosition = Vector2(position.x, -position.y);
    rectangle->sizeDelta = UIHelper::CalculateTextSize(widget->text, textFormat);
    auto transform = widget->Object()->GetTransform();
    transform->SetRotation(own->Rotation());
    transform->SetLocalScale(Vector3::Scale(own->LocalScale(), Qarn::Core()->UIMatrix()->Scale()));
}

// Per frame

void FlyingText::OnFrame() {
    // A component that was added but not yet given a text has no settings and must not age.
    if (!settings) {
        return;
    }
    const float delta = Qarn::Game()->DeltaTime();
    time += delta;
    if (moveEvent) {
        moveEvent->Tick(delta);
    } else if (time >= settings->destroyTime) {
        EngineWrapper::Destroy(Object());
        return;
    }
    // The count and the position come after the move event's tick and before UpdateWidget, so the
    // widget shows this frame's number at this frame's place.
    Count();
    UpdateScreenPosition();
    if (widget) {
        UpdateWidget();
    }
}

// The interpolation function doubles as the mark of a running count: it is null for plain texts
// and again once the count is done.
void FlyingText::Count() {
    if (!countInterpolation) {
        return;
    }
    // Starting at 50 with a distance of 150, a linear ease stands at 125 halfway through. A
    // countTime of 0 skips this branch, so the final value is there on the first frame.
    if (time < settings->countTime) {
        currentValue = ToInt(Interpolate::Ease(countInterpolation, static_cast<float>(startValue),
                                               static_cast<float>(countDistance), time, settings->countTime));
        return;
    }
    // The end value is assigned, not interpolated, so the count ends exactly on it. The number is
    // then written into the text for good, which lets ShownText return it directly.
    currentValue = value;
    countInterpolation = nullptr;
    text = WithValue(value);
    counting = false;
}

void FlyingText::EventEnded() {
    EngineWrapper::Destroy(Object());
}

// Immediate-mode interface

void FlyingText::ShowGUI() {
    if (IsNewUI() || !settings) {
        return;
    }
    // Tint, skin and matrix are shared by all immediate-mode drawing, so they are saved here and
    // put back at the end.
    const Engine::Color previousTint = ImmediateGUI::Tint();
    const auto previousSkin = ImmediateGUI::Skin();
    const Matrix4 previousMatrix = ImmediateGUI::Matrix();

    ImmediateGUI::SetTint(color);
    if (auto skin = SkinFor(settings)) {
        ImmediateGUI::SetSkin(skin);
    }
    const std::string content = ShownText();
    // The style is a clone, which keeps the font, size and colours set below out of the skin's
    // label style.
    auto style = ImmediateGUI::Skin()->label->Clone();
    style->wordWrap = false;
    if (textFormat.font) {
        style->font = textFormat.font;
    }
    style->fontSize = textFormat.fontSize;
    style->fontStyle = textFormat.fontStyle;

    auto own = Object()->GetTransform();
    auto interface = Qarn::Core()->UIMatrix();
    // The matrix moves the origin to the text's screen position, so rotation and scale act around
    // that point. The text is then laid out around the origin: a size of 80 by 20 starts at (-40,
    // -10).
    ImmediateGUI::SetMatrix(Matrix4::TRS(interface->Matrix().MultiplyPoint(screenPosition),
                                         Quaternion::Euler(0, 0, -own->EulerAngles().z),
                                         Vector3::Scale(own->LocalScale(), interface->Scale())));
    const Vector2 size = style->Measure(content);
    const Vector2 corner = size * -0.5f;
    // The shadow is drawn first so that the text lies over it.
    if (textFormat.showShadow) {
        style->textColor = shadowColor;
        ImmediateGUI::Label(textFormat.GetShadowRect(corner, size), content, style);
    }
    style->textColor = textColor;
    ImmediateGUI::Label(Rect(corner.x, corner.y, size.x, size.y), content, style);

    ImmediateGUI::SetMatrix(previousMatrix);
    ImmediateGUI::SetSkin(previousSkin);
    ImmediateGUI::SetTint(previousTint);
}

void FlyingText::OnDestroyed() {
    if (auto handler = Qarn::GUI()) {
        handler->RemoveFlyingText(this);
    }
    if (!widget) {
        return;
    }
    // The pivot, rotation and scale that this text changed are reset before the label enters the
    // pool, or the next user of the label would inherit them.
    widget->Rectangle()->pivot = Vector2(0, 1);
    auto transform = widget->Object()->GetTransform();
    transform->SetRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    if (auto handler = Qarn::GUI()) {
        handler->NewUIPool()->AddTextLabel(widget);
    }
    widget = {};
}

}  // namespace QarnFramework
