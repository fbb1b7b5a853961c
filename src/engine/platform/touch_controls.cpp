/*
 * Turns touches into key, button and axis input through controls on the screen, and merges that
 * with the ordinary input. Each frame `Step` lets the enabled widgets claim and follow fingers,
 * after which the queries combine their state with `Input`. A finger belongs to one widget at a
 * time, and the order in the list decides between overlapping ones. `Draw` reads the same state,
 * so it belongs after `Step`.
 */
#include "engine/platform/touch_controls.h"

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Widgets enter and leave through `OnEnabled` and `OnDisabled` alone; `Reset` does not empty the
// list.
LeavingList<TouchWidget> enabledWidgets;
Ref<Texture> disc;
/// Whether the finger that acts as the mouse came down on a control.
bool mouseIsTaken = false;

// Built on first use and kept until `Reset`. Alpha is 63.5 less the distance from the centre: it
// passes 1 at 62.5 pixels and reaches 0 at 63.5, so the rim fades over one pixel.
Ref<Texture> Disc() {
    constexpr int kSize = 128;
    constexpr float kRadius = kSize / 2;
    if (!disc) {
        disc = Make<Texture>(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Vector2 offset(static_cast<float>(x) + 0.5f - kRadius, static_cast<float>(y) + 0.5f - kRadius);
                disc->SetPixel(x, y, Color::White().WithAlpha(kRadius - 0.5f - offset.Length()));
            }
        }
    }
    return disc;
}

// Counts a finger let go of in this frame too, since `Uses` also looks at `lifted`.
bool IsTaken(int finger) {
    return enabledWidgets.Items().Any([finger](Ref<TouchWidget> widget) { return widget->Uses(finger); });
}

}  // namespace

QARN_CLASS(TouchWidget, Component) {
    QARN_STORED(kind, area, key, button, horizontalAxis, verticalAxis, sensitivity, image, color);
    QARN_MEANS(kind,
               "What the control does with its finger: a button presses `key` and `button`; a stick sets the axes "
               "by how far the finger is from its centre; a pad sets them by the finger's motion.");
    QARN_MEANS(area,
               "Where the control is on the screen, from 0 to 1 across and up from the bottom left; the first "
               "finger that comes down in it is the control's until it lifts.");
    QARN_MEANS(key, "The key that the control's touch presses and holds, as a keyboard's would; none, no key.");
    QARN_MEANS(button, "The named input button that the control's touch presses.");
    QARN_MEANS(horizontalAxis,
               "The input axis a stick or pad sets from side to side, when it is stronger than the other inputs.");
    QARN_MEANS(verticalAxis,
               "The input axis a stick or pad sets up and down, when it is stronger than the other inputs.");
    QARN_MEANS(sensitivity, "A pad's axis value for each pixel the finger moves in a frame.");
    QARN_MEANS(image,
               "The picture drawn for the control, on a screen with touch, in place of a plain disc; a pad without "
               "one is not drawn.");
    QARN_MEANS(color, "The tint the control is drawn with; while it is held, half as opaque again.");
}

void TouchWidget::OnEnabled() {
    enabledWidgets.Add(this);
}

// Lets go of the finger, or the widget would come back still held. A finger that stays down is not
// claimed again after enabling, because only a touch that has just begun can be.
void TouchWidget::OnDisabled() {
    enabledWidgets.Remove(this);
    finger = lifted = std::nullopt;
    pressed = false;
    value = {};
}

// Worked out anew on each call, so it follows a change of resolution. The default area on a 1920
// by 1080 screen is 384 by 324 pixels.
Rect TouchWidget::PixelArea() const {
    return {Vector2::Scale(area.Position(), Screen::Size()), Vector2::Scale(area.Size(), Screen::Size())};
}

float TouchWidget::Axis(const std::string& name) const {
    return name == horizontalAxis ? value.x : name == verticalAxis ? value.y : 0;
}

// Everything but `finger` lasts a single step and is cleared first; `finger` carries the hold from
// frame to frame.
void TouchWidget::Step() {
    pressed = false;
    lifted.reset();
    value = {};
    const Rect pixels = PixelArea();
    for (const Touch& touch : Input::Touches()) {
        // Claiming comes before the test below, so a new touch already sets the stick in its first
        // frame. `IsTaken` keeps a second widget under the same finger from claiming it as well.
        if (!finger && touch.phase == TouchPhase::Began && pixels.Contains(touch.position) && !IsTaken(touch.finger)) {
            finger = touch.finger;
            pressed = true;
        }
        if (finger != touch.finger) {
            continue;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // The finger moves to `lifted`, so `IsHeld` is false at once while `Uses` stays true
            // until the next step.
            lifted = std::exchange(finger, std::nullopt);
        } else if (kind == TouchWidgetKind::Stick) {
            // Full deflection is half the shorter side. In an area of 384 by 324 that is 162
            // pixels: a finger 81 pixels right of the centre gives 0.5, and one further out than
            // 162 is held to length 1.
            const float radius = Math::Min(pixels.width, pixels.height) / 2;
            value = Vector2::ClampLength((touch.position - pixels.Center()) / radius, 1);
        } else if (kind == TouchWidgetKind::Pad) {
            // Not limited to 1: a motion of 20 pixels at a sensitivity of 0.1 gives 2. A finger at
            // rest gives 0.
            value = touch.delta * sensitivity;
        }
    }
}

void TouchWidget::Draw() const {
    if (kind == TouchWidgetKind::Pad && !image) {
        return;
    }
    const Rect pixels = PixelArea();
    const float radius = Math::Min(pixels.width, pixels.height) / 2;
    const auto draw = [this](const Vector2& center, float size) {
        // Widgets measure y from the bottom, the overlay from the top. With a height of 1080, a
        // centre at 162 and a size of 162, the square starts at 1080 - 162 - 162 = 756 and ends at
        // the lower edge.
        const Rect square(center.x - size, Screen::Size().y - center.y - size, 2 * size, 2 * size);
        Graphics::Overlay().AddRect(square, color.WithAlpha(IsHeld() ? 1.5f * color.a : color.a),
                                    image ? image : Disc());
    };
    draw(pixels.Center(), radius);
    if (kind == TouchWidgetKind::Stick) {
        // The knob moves by at most 0.6 of the radius and is 0.4 of it in size, so at full
        // deflection it just touches the rim of the base.
        draw(pixels.Center() + value * (0.6f * radius), 0.4f * radius);
    }
}

namespace TouchControls {

// `None` is left out because it is the default key of a widget; otherwise a touch on any control
// without a key would count as pressing it.
bool KeyPressed(KeyCode key) {
    const auto presses = [key](Ref<TouchWidget> widget) { return widget->key == key && widget->WasPressed(); };
    return Input::KeyPressed(key) || (key != KeyCode::None && enabledWidgets.Items().Any(presses));
}

bool KeyHeld(KeyCode key) {
    const auto holds = [key](Ref<TouchWidget> widget) { return widget->key == key && widget->IsHeld(); };
    return Input::KeyHeld(key) || (key != KeyCode::None && enabledWidgets.Items().Any(holds));
}

bool ButtonPressed(const std::string& name) {
    return enabledWidgets.Items().Any([&](Ref<TouchWidget> widget) {
        return widget->button == name && widget->WasPressed();
    }) || Input::ButtonPressed(name);
}

// The value furthest from 0 wins with its sign: 0.4 from `Input` and -0.7 from a stick give -0.7.
// On a tie `Input` keeps its value.
float Axis(const std::string& name) {
    float strongest = Input::Axis(name);
    for (auto widget : enabledWidgets.Items()) {
        if (Math::Abs(widget->Axis(name)) > Math::Abs(strongest)) {
            strongest = widget->Axis(name);
        }
    }
    return strongest;
}

bool MousePressed(int button) {
    return Input::MousePressed(button) && !(button == 0 && mouseIsTaken);
}
// `mouseIsTaken` still holds what was found at the press, so the release that belongs to a hidden
// press is hidden too.
bool MouseReleased(int button) {
    return Input::MouseReleased(button) && !(button == 0 && mouseIsTaken);
}
Vector3 MousePosition() {
    return Input::MousePosition();
}

void SetCursorLock(CursorLock lock) {
    Cursor::SetLock(lock);
}
void SetCursorVisible(bool visible) {
    Cursor::SetVisible(visible);
}
void SetResolution(int width, int height, bool fullScreen) {
    Screen::SetResolution(width, height, fullScreen);
}

// The widgets go first, so that a finger that came down in this frame is already claimed when the
// mouse is checked.
void Step() {
    for (auto widget : enabledWidgets.Items()) {
        widget->Step();
    }
    if (Input::MousePressed(0)) {
        // Decided only at a press and kept until the next one. Without touches the press is a real
        // mouse's, and the count also guards `First` against an empty list.
        mouseIsTaken = Input::TouchCount() > 0 && IsTaken(Input::Touches().First().finger);
    }
}

void Draw() {
    if (Input::TouchSupported()) {
        for (auto widget : enabledWidgets.Items()) {
            widget->Draw();
        }
    }
}

void Reset() {
    disc = {};
    mouseIsTaken = false;
}

}  // namespace TouchControls
}  // namespace Engine

namespace Engine {}  // namespace Engine
