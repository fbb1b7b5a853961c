#pragma once

#include "engine/gui/fwd.h"
#include "engine/input/key_code.h"

namespace Engine {

/// The caret of a text field and what typing does to its text, for both interface systems.
class TextEditor {
public:
    struct Rules {
        bool multiLine = false;
        /// In characters; 0 or less is none.
        int limit = 0;
    };

    /// Starts at the end of whatever text comes.
    void MoveToEnd() { caret = std::numeric_limits<int>::max(); }
    void MoveTo(const TextBlock& shown, Vector2 point);

    /// Inserts at the caret, leaving out control characters and what exceeds the limit.
    void Type(std::string& text, std::string_view typed, const Rules& rules);
    /// Deletes or moves the caret. False for a key that means nothing to a text field.
    bool Press(std::string& text, KeyCode key);

    /// Draws the text within `area`, shifted so that the caret, when shown, stays in view.
    void Draw(const Painter& painter, const TextBlock& shown, const Rect& area, const Color& color,
              bool showCaret) const;
    /// The shift that `Draw` applies while the caret is shown.
    Vector2 ViewShift(const TextBlock& shown, const Rect& area) const;

    /// One `mask` for each character.
    static std::string Masked(const std::string& text, char mask = '*');

private:
    int caret = 0;
};

}  // namespace Engine
