#include "engine/gui/text/font.h"

#include "engine/assets/asset_file.h"
#include "engine/gui/text/font_face.h"

namespace Engine {
namespace {

/// In ems. A font's text is placed by its ascent and line height; past these, or at none, its text lies out of its
/// box, and no font that is meant to be read comes near them.
constexpr float kLargestAscent = 4;
constexpr float kLargestLineHeight = 8;

/// A font whose text would not be seen loads, and is said: the text of a game is not lost without a word.
void WarnOfHiddenText(const AssetFile& file, FontFace& face) {
    const float ascent = face.Ascent();
    const float lineHeight = face.LineHeight();
    if (ascent > 0 && ascent <= kLargestAscent && lineHeight > 0 && lineHeight <= kLargestLineHeight) {
        return;
    }
    LogWarning(file.Path() + ": the font's ascent of " + ToString(ascent) + " em and line height of " +
               ToString(lineHeight) + " em put its text out of sight");
}

const AssetLoader kLoader({".ttf", ".otf"}, [](const AssetFile& file) -> Ref<EngineObject> {
    const auto font = Make<Font>(file.Bytes());
    WarnOfHiddenText(file, font->Face());
    return font;
});

}  // namespace

QARN_CLASS(Font, Asset) {}

Font::Font() = default;

Font::Font(std::string bytes) : face(std::make_unique<FontFace>(std::move(bytes))) {}

Font::~Font() = default;

FontFace& Font::Face() {
    return face ? *face : FontFace::Default();
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
