/*
 * Edits a string from the keyboard while a separate text widget displays it. Selecting, pressing
 * or submitting starts the editing; deselecting, disabling, Escape or a single-line Return ends
 * it. Meanwhile OnSelectedUpdate runs the frame's input through `editor` on a copy of the text and
 * passes the result to SetText, which cuts it to the limit, stores it and tells the listeners.
 * Drawing and placing the caret both use LayOut, so a press is matched against the text as it is
 * shown.
 */
#include "engine/gui/retained/text_input_widget.h"

#include "engine/gui/retained/listener_call.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/text/text_block.h"
#include "engine/input/input.h"

namespace Engine {

QARN_CLASS(TextInputWidget, InteractiveWidget) {
    QARN_STORED(textWidget, password, multiLine, characterLimit, onValueChanged, text);
    QARN_MEANS(textWidget, "The text widget that shows what is typed, with its font and alignment, and the caret.");
    QARN_MEANS(password, "Each character typed shows as a mask, so the text cannot be read.");
    QARN_MEANS(multiLine, "Return starts a new line; off, Return, like Escape, ends the editing.");
    QARN_MEANS(characterLimit, "The most characters the text may hold; 0, no limit.");
    QARN_MEANS(onValueChanged, "The methods called with the new text each time it changes.");
    QARN_MEANS(text, "The text the field holds, and shows at first; typing changes it, cut to `characterLimit`.");
    QARN_HOLDS(valueChanged);
}

void TextInputWidget::SetText(const std::string& value) {
    // Cut through Utf8, since a plain `substr` counts bytes and could split a character.
    const std::string allowed = characterLimit > 0 ? Utf8::Substring(value, 0, characterLimit) : value;
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" changes nothing and
    // calls no listener.
    if (std::exchange(text, allowed) != allowed) {
        ListenerCall::InvokeAll(onValueChanged, allowed);
        valueChanged(allowed);
    }
}

void TextInputWidget::StartEditing() {
    // While editing is under way the caret must stay where it is, so only a fresh start moves it
    // to the end.
    if (!editing && IsInteractable()) {
        editing = true;
        editor.MoveToEnd();
    }
}

void TextInputWidget::PaintText(const Painter& painter, const Rect& area, const Color& paint) {
    editor.Draw(painter, LayOut(area), area, paint, editing);
}

void TextInputWidget::Submit() {
    StartEditing();
}

void TextInputWidget::OnEnabled() {
    InteractiveWidget::OnEnabled();
    if (textWidget) {
        textWidget->ShowInput(this);
    }
}

void TextInputWidget::OnDisabled() {
    InteractiveWidget::OnDisabled();
    StopEditing();
}

void TextInputWidget::OnPointerDown(Ref<PointerRecord> pointer) {
    if (!Accepts(pointer)) {
        return;
    }
    // Read before the calls below, which may start the editing. The press that starts it leaves
    // the caret at the end, and only later ones place it by the pointer.
    const bool wasEditing = editing;
    InteractiveWidget::OnPointerDown(pointer);
    StartEditing();
    if (wasEditing && textWidget) {
        const Rect area({}, textWidget->Rectangle()->Size());
        const Vector2 point = textWidget->Rectangle()->FromScreen(pointer->position);
        const TextBlock shown = LayOut(area);
        // The point counts up from the bottom and is turned to count from the top: 30 in a field
        // 40 high becomes 10. Taking off the view shift then leads from the visible place to the
        // place in the text.
        editor.MoveTo(shown, Vector2(point.x, area.height - point.y) - editor.ViewShift(shown, area));
    }
}

void TextInputWidget::OnSelected() {
    InteractiveWidget::OnSelected();
    StartEditing();
}

void TextInputWidget::OnDeselected() {
    InteractiveWidget::OnDeselected();
    StopEditing();
}

bool TextInputWidget::OnSelectedUpdate() {
    if (!editing || !IsInteractable()) {
        return false;
    }
    // Working on a copy means that listeners are called at most once a frame, however many keys
    // arrived.
    std::string edited = text;
    for (const InputEvent& event : Input::Events()) {
        // `editing` is checked for each event because a key may end it midway. Later events are
        // then ignored, but what was typed before is still stored.
        if (const auto* typed = std::get_if<TextEvent>(&event); typed && editing) {
            editor.Type(edited, typed->text, {multiLine, characterLimit});
        } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down && editing) {
            PressKey(edited, key->key);
        }
    }
    SetText(edited);
    return true;
}

TextBlock TextInputWidget::LayOut(const Rect& area) const {
    // Needs `textWidget` to be set, which is why OnPointerDown tests it first.
    return {password ? TextEditor::Masked(text) : text, textWidget->Face(), area, textWidget->alignment, multiLine};
}

void TextInputWidget::PressKey(std::string& edited, KeyCode key) {
    const bool isReturn = key == KeyCode::Return || key == KeyCode::KeypadEnter;
    if (isReturn && multiLine) {
        editor.Type(edited, "\n", {multiLine, characterLimit});
    } else if (isReturn || key == KeyCode::Escape) {
        // Escape only ends the editing; the text typed so far is kept.
        StopEditing();
    } else {
        editor.Press(edited, key);
    }
}

}  // namespace Engine
