/*
 * Holds a text, a picture and a tooltip as one managed object.
 */
#include "engine/gui/display_content.h"

namespace Engine {

QARN_CLASS(DisplayContent, Managed) {
    QARN_STORED(text, image, tooltip);
}

DisplayContent::DisplayContent(std::string text, Ref<Texture> image, std::string tooltip)
    : text(std::move(text)), image(image), tooltip(std::move(tooltip)) {}

// The copy has strings of its own but refers to the same texture.
Ref<DisplayContent> DisplayContent::Clone() const {
    return Make<DisplayContent>(text, image, tooltip);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
