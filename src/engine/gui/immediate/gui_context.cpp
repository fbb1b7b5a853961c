/*
 * Turns a frame's input into GUI events and runs the drawing callback once for each, then once
 * more to paint. Windows declared while painting are kept, and get the next frame's events before
 * the callback does. Controls are known by their window and their order within a pass, so an event
 * reaches the right control only if each pass declares the same controls in the same order. The
 * event, the look and the open groups are shared state that every pass sets anew.
 */
#include "engine/gui/immediate/gui_context.h"

#include "engine/gui/immediate/gui_skin.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

using Kind = GUIEvent::Kind;

// Input counts y from the bottom, the GUI from the top: on a screen 600 high, y 590 becomes 10.
Vector2 FromTopLeft(Vector2 position) {
    return {position.x, Screen::Size().y - position.y};
}

GUIEvent EventOf(Kind kind) {
    GUIEvent event;
    event.kind = kind;
    return event;
}

std::optional<GUIEvent> TranslateKey(const KeyEvent& key) {
    if (const auto button = MouseButtonOf(key.key)) {
        GUIEvent event = EventOf(key.down ? Kind::PointerDown : Kind::PointerUp);
        event.button = *button;
        return event;
    }
    // Mouse buttons were handled above; the release of another key makes no event.
    if (!key.down) {
        return {};
    }
    GUIEvent event = EventOf(Kind::KeyDown);
    event.key = key.key;
    event.text = key.key == KeyCode::Return || key.key == KeyCode::KeypadEnter ? "\n" : "";
    return event;
}

}  // namespace

void GUIContext::RunFrame(FunctionRef<void()> drawGUI) {
    // A copy: the callbacks may reset the input.
    for (const InputEvent& input : std::vector(Input::Events())) {
        if (const auto translated = Translate(input)) {
            Dispatch(*translated, drawGUI);
        }
    }
    // Painting uses where the pointer is now, not where the last move event left it.
    pointer = FromTopLeft(Input::MousePosition().XY());
    Paint(drawGUI);
    event = GUIEvent();
    BeginPass({}, {});
}

std::optional<GUIEvent> GUIContext::Translate(const InputEvent& input) {
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
        return TranslateKey(*key);
    }
    if (const auto* typed = std::get_if<TextEvent>(&input)) {
        GUIEvent translated = EventOf(Kind::KeyDown);
        translated.text = typed->text;
        return translated;
    }
    if (const auto* wheel = std::get_if<ScrollEvent>(&input)) {
        GUIEvent translated = EventOf(Kind::Scroll);
        translated.scroll = wheel->amount;
        return translated;
    }
    if (const auto* move = std::get_if<MouseMoveEvent>(&input)) {
        // Kept even when no drag comes of it, so that a later press in the same frame is tested
        // where the pointer was then.
        pointer = FromTopLeft(move->position);
        return captor ? std::optional(EventOf(Kind::PointerDrag)) : std::nullopt;
    }
    return {};
}

void GUIContext::Dispatch(const GUIEvent& dispatched, FunctionRef<void()> drawGUI) {
    event = dispatched;
    if (dispatched.kind == Kind::PointerDown) {
        // Cleared before any control runs, so that a press on nothing leaves neither a captor nor
        // a focus.
        captor.reset();
        focus.reset();
    }
    // The window painted last lies on top, so it meets the event first.
    for (int i = windows.Count() - 1; i >= 0; --i) {
        RunWindow(windows[i]);
    }
    BeginPass({}, {});
    drawGUI();
    // Asks the event as it came in, since a control that took it has marked `event` as used.
    if (dispatched.kind == Kind::PointerUp) {
        captor.reset();
    }
}

void GUIContext::Paint(FunctionRef<void()> drawGUI) {
    event = EventOf(Kind::Repaint);
    windows.Clear();
    if (focus) {
        // A focus that is not declared again during this pass is dropped at its end.
        focus->declared = false;
    }
    BeginPass({}, {});
    drawGUI();
    // After the callback, which fills the list, and so over what it drew.
    for (auto window : windows) {
        RunWindow(window);
    }
    if (focus && !focus->declared) {
        focus.reset();
    }
}

void GUIContext::BeginPass(const Look& startLook, std::optional<int> window) {
    look = startLook;
    groups.clear();
    nextName.clear();
    // Numbering restarts with each pass, so the third control of a window has ordinal 3 every
    // time.
    lastControl = {window, 0};
}

void GUIContext::RunWindow(const Window& window) {
    BeginPass(window.look, window.id);
    // Tested before the contents run, while no group is open and the matrix is still the window's
    // own.
    const bool covered = IsOver(window.area);
    ImmediateGUI::Box(window.area, window.style);
    PushGroup(window.area);
    try {
        window.contents(window.id);
    } catch (const std::exception& error) {
        // A window that fails is logged and the others still run; the group it leaves open is
        // cleared by the next pass.
        LogError(std::string("GUI window: ") + error.what());
    }
    // What the contents left unused stops here, so it does not reach the windows below or the
    // callback.
    if (covered && (event.kind == Kind::PointerDown || event.kind == Kind::Scroll)) {
        ImmediateGUI::UseEvent();
    }
}

const Ref<GUISkin>& GUIContext::Skin() {
    if (!look.skin && !builtInSkin) {
        builtInSkin = Make<GUISkin>();
    }
    return look.skin ? look.skin : builtInSkin;
}

Painter GUIContext::CurrentPainter() const {
    if (groups.empty()) {
        return Painter(Graphics::Overlay(), look.matrix);
    }
    const Group& group = groups.back();
    // The matrix may change while a group is open, so the product is worked out again when its
    // bits differ from the last ones used. The clip stays as it was when the group opened.
    if (!group.drawnWith || std::memcmp(&*group.drawnWith, &look.matrix, sizeof(Matrix4)) != 0) {
        group.drawnWith = look.matrix;
        group.toScreen = look.matrix * Matrix4::Translate(Vector3(group.origin));
    }
    return group.clip.WithMatrix(group.toScreen);
}

Vector2 GUIContext::Pointer() const {
    ++pointerReads;
    // Undoes the matrix, then the group's origin: with no transformation, a pointer at 120, 80 in
    // a group at 100, 50 reads 20, 30.
    return look.matrix.Inverse().MultiplyPoint(pointer) - (groups.empty() ? Vector2() : groups.back().origin);
}

bool GUIContext::IsOver(const Rect& area) const {
    ++pointerReads;
    // The area is in the group's coordinates, but the clip is asked with the pointer on the
    // screen. A control scrolled out of its group's view is thus not hit.
    return area.Contains(Pointer()) && (groups.empty() || groups.back().clip.Reaches(pointer));
}

void GUIContext::PushGroup(const Rect& area, Vector2 scroll) {
    const Vector2 outer = groups.empty() ? Vector2() : groups.back().origin;
    // Scrolling moves the contents the other way: in a group at 100, 50, an area at 10, 20
    // scrolled by 0, 30 has its origin at 110, 40.
    groups.push_back({outer + area.Position() - scroll, CurrentPainter().Clipped(area)});
}

void GUIContext::PopGroup() {
    if (groups.empty()) {
        throw Error("No GUI group is open");
    }
    groups.pop_back();
}

void GUIContext::AddWindow(Window window) {
    // The callback runs for input events too; taking windows only while painting lists them once a
    // frame.
    if (event.kind == Kind::Repaint) {
        windows.Add(std::move(window));
    }
}

GUIContext::ControlID GUIContext::NextControl() {
    ++lastControl.ordinal;
    return lastControl;
}

// Gives the control the event's kind if the event is its own, else `Used`. A press inside the area
// makes it the captor, which then gets drags and the release wherever the pointer is.
GUIEvent::Kind GUIContext::Capture(ControlID control, const Rect& area) {
    if (event.kind == Kind::PointerDown && IsOver(area)) {
        captor = control;
    } else if (captor != control || (event.kind != Kind::PointerDrag && event.kind != Kind::PointerUp)) {
        return Kind::Used;
    }
    // Marks the event as used, so that the controls after this one pass it over.
    return std::exchange(event.kind, Kind::Used);
}

}  // namespace Engine
