#pragma once

#include "desktop/fwd.h"
#include "engine/input/cursor.h"

namespace Desktop {

/// Makes the system's cursor follow `Cursor`.
class WindowCursor {
public:
    void Update(SDL_Window* window);
    /// Adds the cursor's picture when it is the game that has to draw it.
    static void DrawSoftwareCursor(Engine::DrawList& list);

private:
    void UpdateImage();

    struct Free {
        void operator()(SDL_Cursor* cursor) const;
    };

    std::unique_ptr<SDL_Cursor, Free> custom;
    Ref<Engine::Texture> image;
    Engine::Vector2 hotSpot;
    Engine::CursorLock lock = Engine::CursorLock::None;
};

}  // namespace Desktop
