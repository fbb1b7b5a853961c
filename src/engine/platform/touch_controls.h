#pragma once

#include "engine/input/cursor.h"
#include "engine/input/key_code.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// Input as `Input` gives it, joined with the controls on the screen, so that a script serves keys and fingers alike.
/// Fingers that work a control do not count as the mouse.
namespace TouchControls {

bool KeyPressed(KeyCode key);
bool KeyHeld(KeyCode key);
bool ButtonPressed(const std::string& name);
float Axis(const std::string& name);

bool MousePressed(int button);
bool MouseReleased(int button);
Vector3 MousePosition();

void SetCursorLock(CursorLock lock);
void SetCursorVisible(bool visible);
void SetResolution(int width, int height, bool fullScreen);

/// Hands this frame's touches to the controls. Call it after `Input::Step`.
void Step();
/// Adds the controls to the overlay, where there is a touch screen.
void Draw();
void Reset();

}  // namespace TouchControls

enum class TouchWidgetKind : int { Button, Stick, Pad };

/// A control on the screen. It takes the first finger that comes down in its area, until that finger lifts.
class TouchWidget : public Component {
    QARN_DECLARE(TouchWidget);

public:
    TouchWidgetKind kind = TouchWidgetKind::Button;
    /// From 0 to 1, from the screen's bottom left.
    Rect area = Rect(0, 0, 0.2f, 0.3f);
    /// What a button stands for: a key, a named button, or both.
    KeyCode key = KeyCode::None;
    std::string button;
    /// The axes that a stick sets by its deflection and a pad by the finger's motion.
    std::string horizontalAxis;
    std::string verticalAxis;
    /// A pad's axis value for each pixel of motion.
    float sensitivity = 0.1f;
    /// Drawn in place of a plain disc. A pad without one is invisible.
    Ref<Texture> image;
    Color color = Color(1, 1, 1, 0.3f);

    bool WasPressed() const { return pressed; }
    bool IsHeld() const { return finger.has_value(); }
    float Axis(const std::string& name) const;
    /// Whether the control has this finger, or let go of it in this frame.
    bool Uses(int touchFinger) const { return finger == touchFinger || lifted == touchFinger; }

    void Step();
    void Draw() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Rect PixelArea() const;

    std::optional<int> finger;
    std::optional<int> lifted;
    bool pressed = false;
    Vector2 value;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

}  // namespace Engine
