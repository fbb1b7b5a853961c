/*
 * Edits a UTF-8 string at a caret counted in characters, and draws the laid-out text with that
 * caret. The caller owns the text and passes it to each call, so it may have changed in between;
 * Type and Press therefore first pull the caret back to its length. Draw takes the caret as it is,
 * along with a block laid out by the caller.
 */
#include "engine/gui/text/text_editor.h"

#include "engine/gui/painter.h"
#include "engine/gui/text/text_block.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 1.5f;
constexpr char32_t kDelete = 0x7F;

// Indices count characters but the string holds bytes, so both ends are converted: erasing
// character 1 of "aéb" removes two bytes.
void EraseCharacter(std::string& text, int index) {
    const std::size_t begin = Utf8::Offset(text, index);
    text.erase(begin, Utf8::Offset(text, index + 1) - begin);
}

}  // namespace

void TextEditor::MoveTo(const TextBlock& shown, Vector2 point) {
    caret = shown.IndexAt(point);
}

void TextEditor::Type(std::string& text, std::string_view typed, const Rules& rules) {
    int length = Utf8::Length(text);
    // MoveToEnd leaves the largest int here, which becomes a real position only now.
    caret = Math::Min(caret, length);
    for (char32_t character : Utf8::Decode(typed)) {
        const bool allowed = character == U'\n' ? rules.multiLine : character >= U' ' && character != kDelete;
        // The limit is tested for each character, so a long paste is cut, not refused: with a
        // limit of 5, typing "xyz" after "abc" gives "abcxy".
        if (allowed && (rules.limit <= 0 || length < rules.limit)) {
            text.insert(Utf8::Offset(text, caret++), Utf8::Encode({&character, 1}));
            ++length;
        }
    }
}

bool TextEditor::Press(std::string& text, KeyCode key) {
    const int length = Utf8::Length(text);
    caret = Math::Min(caret, length);
    switch (key) {
        case KeyCode::Backspace:
            // At the start there is nothing to delete, yet the key still counts as handled.
            if (caret > 0) {
                EraseCharacter(text, --caret);
            }
            return true;
        case KeyCode::Delete:
            EraseCharacter(text, caret);
            return true;
        case KeyCode::Left:
            caret = Math::Max(caret - 1, 0);
            return true;
        case KeyCode::Right:
            caret = Math::Min(caret + 1, length);
            return true;
        case KeyCode::Home:
            caret = 0;
            return true;
        case KeyCode::End:
            caret = length;
            return true;
        default:
            return false;
    }
}

void TextEditor::Draw(const Painter& painter, const TextBlock& shown, const Rect& area, const Color& color,
                      bool showCaret) const {
    // Without a caret the text is drawn unshifted, so a field that is not being edited shows its
    // beginning.
    const Vector2 shift = showCaret ? ViewShift(shown, area) : Vector2();
    const Painter clipped = painter.Clipped(area);
    clipped.DrawText(shown, color, shift);
    if (showCaret) {
        const Rect gap = shown.CaretAt(caret).Moved(shift);
        clipped.Fill({gap.x, gap.y, kCaretWidth, gap.height}, color);
    }
}

Vector2 TextEditor::ViewShift(const TextBlock& shown, const Rect& area) const {
    const Rect gap = shown.CaretAt(caret);
    // The shift stays 0 while the caret is in view, and is otherwise the smallest that brings it
    // back. For an area from 10 to 110 and a caret at 150, it is 110 - 150 - 1.5 = -41.5, which
    // puts the caret's right edge at 110.
    const float x = Math::Clamp(0.0f, area.x - gap.x, area.XMax() - gap.x - kCaretWidth);
    // A single line keeps its height, even where it is taller than the area.
    const float y = shown.Lines().size() > 1 ? Math::Clamp(0.0f, area.y - gap.y, area.YMax() - gap.YMax()) : 0;
    return {x, y};
}

std::string TextEditor::Masked(const std::string& text, char mask) {
    // One mask for each character, not each byte, keeps caret positions the same in the masked and
    // the real text.
    return std::string(static_cast<std::size_t>(Utf8::Length(text)), mask);
}

}  // namespace Engine
