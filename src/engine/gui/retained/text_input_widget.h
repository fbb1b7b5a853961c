#pragma once

#include "engine/gui/retained/interactive_widget.h"
#include "engine/gui/text/text_editor.h"

namespace Engine {

/// A text that can be typed into from the moment it is selected or pressed.
class TextInputWidget : public InteractiveWidget {
    QARN_DECLARE(TextInputWidget);

public:
    /// Gives the place and the look of the text.
    Ref<TextWidget> textWidget;
    bool password = false;
    /// The return key starts a new line; otherwise it ends the editing.
    bool multiLine = false;
    /// 0 is none.
    int characterLimit = 0;
    List<Ref<ListenerCall>> onValueChanged;

    const std::string& Text() const { return text; }
    /// Cut to the limit. A change calls the listeners.
    void SetText(const std::string& value);
    Callback<void(const std::string&)>& ValueChanged() { return valueChanged; }

    bool IsEditing() const { return editing; }
    /// Keys arrive only while the object is also the selected one.
    void StartEditing();
    void StopEditing() { editing = false; }

    /// For the text widget.
    void PaintText(const Painter& painter, const Rect& area, const Color& paint);

    void Submit() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerDown(Ref<PointerRecord> pointer) override;
    void OnSelected() override;
    void OnDeselected() override;
    bool OnSelectedUpdate() override;

private:
    TextBlock LayOut(const Rect& area) const;
    void PressKey(std::string& edited, KeyCode key);

    std::string text;
    TextEditor editor;
    bool editing = false;
    Callback<void(const std::string&)> valueChanged;
};

}  // namespace Engine
