#include "engine/gui/text/font.h"

#include "engine/assets/asset_file.h"
#include "engine/gui/text/font_face.h"

namespace Engine {
namespace {

const AssetLoader kLoader({".ttf", ".otf"},
                          [](const AssetFile& file) -> Ref<EngineObject> { return Make<Font>(file.Bytes()); });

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
