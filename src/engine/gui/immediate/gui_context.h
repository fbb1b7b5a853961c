#pragma once

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/painter.h"
#include "engine/gui/text/text_editor.h"
#include "engine/input/input_event.h"

namespace Engine {

/// The state behind `ImmediateGUI`; nothing outside this folder needs it.
class GUIContext {
public:
    /// What drawing code may set, and a window keeps from its declaration.
    struct Look {
        Ref<GUISkin> skin;
        Matrix4 matrix;
        Color tint = Color::White();
        Color background = Color::White();
        Color content = Color::White();
    };

    struct Window {
        int id = 0;
        Rect area;
        Callback<void(int)> contents;
        Ref<ControlStyle> style;
        Look look;
    };

    /// A control is known from one event to the next by its window and its place in the order of declaration.
    struct ControlID {
        std::optional<int> window;
        int ordinal = 0;

        bool operator==(const ControlID&) const = default;
    };

    /// The control that has the keyboard: by name, or by id when it has none.
    struct Focus {
        std::string name;
        ControlID id;
        TextEditor editor;
        bool declared = true;
    };

    GUIEvent event;
    Look look;
    std::optional<Focus> focus;
    std::string nextName;
    /// From a dragged thumb's start to where it was taken.
    float grip = 0;

    static GUIContext& Get() {
        static GUIContext context;
        return context;
    }

    void RunFrame(FunctionRef<void()> drawGUI);

    const Ref<GUISkin>& Skin();
    /// In the current coordinates and with the current clip.
    Painter CurrentPainter() const;
    Vector2 Pointer() const;
    bool IsOver(const Rect& area) const;

    /// `scroll` is the point of the group's contents that appears at the area's corner.
    void PushGroup(const Rect& area, Vector2 scroll = {});
    void PopGroup();
    void AddWindow(Window window);

    ControlID NextControl();
    /// Lets a control take the pointer when it is pressed on it, and keep it until the release. Returns the kind of the
    /// pointer event that was meant for the control, which is then used up; `Used` when there was none.
    GUIEvent::Kind Capture(ControlID control, const Rect& area);
    bool HasCaptured(ControlID control) const {
        ++pointerReads;
        return captor == control;
    }
    bool HasCaptor() const {
        ++pointerReads;
        return captor.has_value();
    }
    bool IsHovered(const Rect& area) const { return !HasCaptor() && IsOver(area); }

    // What a kept picture checks that its drawing left alone.
    int ControlsDeclared() const { return lastControl.ordinal; }
    int WindowsDeclared() const { return windows.Count(); }
    /// Counts every look at the pointer and at the control that holds it.
    int PointerReads() const { return pointerReads; }
    std::size_t GroupDepth() const { return groups.size(); }
    bool InWindow() const { return lastControl.window.has_value(); }

private:
    struct Group {
        Vector2 origin;
        Painter clip;
        /// The matrix that the group's controls were last drawn with, and that matrix moved to the group's origin;
        /// controls mostly share one.
        mutable std::optional<Matrix4> drawnWith;
        mutable Matrix4 toScreen;
    };

    std::optional<GUIEvent> Translate(const InputEvent& input);
    void Dispatch(const GUIEvent& dispatched, FunctionRef<void()> drawGUI);
    void Paint(FunctionRef<void()> drawGUI);
    void BeginPass(const Look& startLook, std::optional<int> window);
    void RunWindow(const Window& window);

    Ref<GUISkin> builtInSkin;
    /// Pixels from the top left of the screen.
    Vector2 pointer;
    std::vector<Group> groups;
    /// As declared in the last repaint.
    List<Window> windows;
    ControlID lastControl;
    std::optional<ControlID> captor;
    mutable int pointerReads = 0;
};

}  // namespace Engine
