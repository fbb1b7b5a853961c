/*
 * Gives drawing code access to the one shared GUI context: the current event, the look, the group
 * stack, windows and keyboard focus. Setters replace a value that later controls and pictures read
 * when they are drawn, so they must come before what they should affect. Pictures are drawn during
 * a repaint only, and a missing image draws nothing.
 */
#include "engine/gui/immediate/immediate_gui.h"

#include "engine/gui/immediate/gui_context.h"
#include "engine/render/texture.h"

// State, groups and pictures. The controls are in immediate_controls.cpp.
namespace Engine::ImmediateGUI {
namespace {

GUIContext& Context() {
    return GUIContext::Get();
}

// Takes the tint at the time of the call; the background and content colours affect frames and
// text, not pictures.
DrawQuad Picture(Ref<Texture> image, const Rect& texCoords, bool alphaBlend) {
    DrawQuad quad;
    quad.texture = image;
    quad.texCoords = texCoords;
    quad.color = Tint();
    quad.alphaBlend = alphaBlend;
    return quad;
}

}  // namespace

const GUIEvent& CurrentEvent() {
    return Context().event;
}

bool IsRepaint() {
    return CurrentEvent().kind == GUIEvent::Kind::Repaint;
}

void UseEvent() {
    // A repaint can't be used up, as the controls declared after this call would then find no
    // repaint and draw nothing.
    if (!IsRepaint()) {
        Context().event.kind = GUIEvent::Kind::Used;
    }
}

bool HasActiveControl() {
    return Context().HasCaptor();
}

Vector2 PointerPosition() {
    return Context().Pointer();
}

Ref<GUISkin> Skin() {
    return Context().Skin();
}

void SetSkin(Ref<GUISkin> skin) {
    Context().look.skin = skin;
}

Matrix4 Matrix() {
    return Context().look.matrix;
}

void SetMatrix(const Matrix4& matrix) {
    Context().look.matrix = matrix;
}

Color Tint() {
    return Context().look.tint;
}

void SetTint(const Color& color) {
    Context().look.tint = color;
}

Color BackgroundColor() {
    return Context().look.background;
}

void SetBackgroundColor(const Color& color) {
    Context().look.background = color;
}

Color ContentColor() {
    return Context().look.content;
}

void SetContentColor(const Color& color) {
    Context().look.content = color;
}

void BeginGroup(const Rect& area) {
    Context().PushGroup(area);
}

void BeginGroup(const Rect& area, Vector2 scroll) {
    Context().PushGroup(area, scroll);
}

// Must match one begun group; the end of a scroll view comes through here too, so groups and
// scroll views have to close in reverse order.
void EndGroup() {
    Context().PopGroup();
}

void Window(int id, const Rect& area, Callback<void(int)> contents, Ref<ControlStyle> style) {
    // The look is copied here, so a tint or matrix set after the declaration doesn't reach the
    // window.
    Context().AddWindow({id, area, contents, style, Context().look});
}

void DrawImage(const Rect& area, Ref<Texture> image, ImageScaleMode mode, bool alphaBlend, float aspect) {
    if (IsRepaint() && image) {
        Context().CurrentPainter().DrawFitted(area, Picture(image, Rect(0, 0, 1, 1), alphaBlend), mode, aspect);
    }
}

void DrawImagePart(const Rect& area, Ref<Texture> image, const Rect& texCoords, bool alphaBlend) {
    if (IsRepaint() && image) {
        Context().CurrentPainter().DrawPicture(area, Picture(image, texCoords, alphaBlend));
    }
}

void DrawImageWithMaterial(const Rect& area, Ref<Texture> image, Ref<Material> material, const Rect& texCoords) {
    if (IsRepaint() && image) {
        DrawQuad quad = Picture(image, texCoords, /*alphaBlend=*/true);
        quad.material = material;
        Context().CurrentPainter().DrawPicture(area, quad);
    }
}

void NameNextControl(const std::string& name) {
    // Text controls take the name and clear it; buttons, toggles and sliders leave it for the next
    // text control.
    Context().nextName = name;
}

void FocusControl(const std::string& name) {
    std::optional<GUIContext::Focus>& focus = Context().focus;
    // Tested first because a focused control without a name also reports "", and the comparison
    // below would then leave it focused.
    if (name.empty()) {
        focus.reset();
    } else if (name != FocusedControl()) {
        // The id can stay empty, since a named control is matched by name alone. Asking again for
        // the focused name skips this, which keeps the caret where it is.
        focus = GUIContext::Focus{name, {}, {}};
        focus->editor.MoveToEnd();
    }
}

std::string FocusedControl() {
    return Context().focus ? Context().focus->name : "";
}

}  // namespace Engine::ImmediateGUI
