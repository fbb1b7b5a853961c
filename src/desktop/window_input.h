#pragma once

#include "desktop/fwd.h"

namespace Desktop {

/// Where the game's picture lies in the window, which may have another size and shape.
struct Letterbox {
    /// The largest centred area of the window that has the screen's shape.
    explicit Letterbox(const Engine::Vector2& windowSize);

    /// From the window's top left to screen pixels from the bottom left.
    Engine::Vector2 ToScreen(const Engine::Vector2& windowPoint) const;

    Engine::Vector2 windowSize;
    Engine::Rect area;
};

/// Posts a key, text, mouse, touch or game pad event to `Input`; ignores any other.
void PostInput(const SDL_Event& event, const Letterbox& letterbox);

}  // namespace Desktop
