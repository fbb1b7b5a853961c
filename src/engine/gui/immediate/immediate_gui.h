#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/gui_enums.h"
#include "engine/input/key_code.h"
#include "engine/render/fwd.h"

namespace Engine {

/// What one run of the `OnDrawGUI` callbacks is about.
struct GUIEvent {
    /// `Used` is also what the event reads as outside those callbacks.
    enum class Kind : int { Used, Repaint, PointerDown, PointerUp, PointerDrag, Scroll, KeyDown };

    Kind kind = Kind::Used;
    /// 0 is the left one, 1 the right, 2 the middle.
    int button = 0;
    Vector2 scroll;
    /// A key-down has a key or typed text; the return key has both, and types "\n".
    KeyCode key = KeyCode::None;
    std::string text;
};

/// Controls that are declared anew in every `OnDrawGUI`. Coordinates run right and down from the current group, through
/// the current matrix. What is drawn later lies on top, and the first control that wants an event uses it up. Where a
/// style is optional, none takes the current skin's for that kind of control.
namespace ImmediateGUI {

const GUIEvent& CurrentEvent();
bool IsRepaint();
/// Hides the current event from the controls that follow. A repaint cannot be used up.
void UseEvent();
/// In the current coordinates.
Vector2 PointerPosition();
/// Whether a control holds the pointer, from the press on it to the release.
bool HasActiveControl();

// Skin, matrix and colours start afresh with every event.

/// Never none: setting none selects the built-in skin.
Ref<GUISkin> Skin();
void SetSkin(Ref<GUISkin> skin);
Matrix4 Matrix();
void SetMatrix(const Matrix4& matrix);
/// Multiplies everything.
Color Tint();
void SetTint(const Color& color);
/// Multiplies frames.
Color BackgroundColor();
void SetBackgroundColor(const Color& color);
/// Multiplies texts.
Color ContentColor();
void SetContentColor(const Color& color);

/// Moves the origin to the area's corner, and clips to the area.
void BeginGroup(const Rect& area);
/// The same, with what is drawn in it moved back by `scroll`.
void BeginGroup(const Rect& area, Vector2 scroll);
void EndGroup();
/// A group that shows the part of `content` that lies `scroll` from its corner, with bars where it does not fit.
/// Returns the new scroll position.
Vector2 BeginScrollView(const Rect& area, Vector2 scroll, const Rect& content);
void EndScrollView();
/// A framed group above everything else and outside all groups, which gets the events first. `contents` is called with
/// the id, not from within this call.
void Window(int id, const Rect& area, Callback<void(int)> contents, Ref<ControlStyle> style = {});

void Box(const Rect& area, Ref<ControlStyle> style = {});
void Label(const Rect& area, std::string_view text, Ref<ControlStyle> style = {});
/// `aspect` is width over height; 0 takes the texture's. No texture draws nothing.
void DrawImage(const Rect& area, Ref<Texture> image, ImageScaleMode mode = ImageScaleMode::StretchToFill,
               bool alphaBlend = true, float aspect = 0);
void DrawImagePart(const Rect& area, Ref<Texture> image, const Rect& texCoords, bool alphaBlend = true);
void DrawImageWithMaterial(const Rect& area, Ref<Texture> image, Ref<Material> material,
                           const Rect& texCoords = Rect(0, 0, 1, 1));

/// True when a press that began on it ends on it.
bool Button(const Rect& area, std::string_view text = "", Ref<ControlStyle> style = {});
bool Toggle(const Rect& area, bool value);
float HorizontalSlider(const Rect& area, float value, float left, float right);
/// One column of buttons that share the area. Returns the entry that was clicked, else `selected`.
int SelectionGrid(const Rect& area, int selected, const List<std::string>& entries);

/// These return the text as it is after the event.
std::string TextField(const Rect& area, const std::string& text, Ref<ControlStyle> style = {});
std::string PasswordField(const Rect& area, const std::string& text, char mask = '*', Ref<ControlStyle> style = {});
std::string TextArea(const Rect& area, const std::string& text, Ref<ControlStyle> style = {});

/// Names the text control that is declared next.
void NameNextControl(const std::string& name);
/// Gives that control the keyboard; the empty name takes it from all.
void FocusControl(const std::string& name);
/// Empty when no named control has the keyboard.
std::string FocusedControl();

}  // namespace ImmediateGUI
}  // namespace Engine
