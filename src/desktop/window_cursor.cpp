/*
 * Keeps the system's mouse pointer in step with the engine's `Cursor`. `Update` applies the lock,
 * the image and the visibility, and changes the first two only when they differ from what was last
 * set. An image that SDL cannot or should not show is drawn by `DrawSoftwareCursor` instead, and
 * the system's pointer is hidden meanwhile.
 */
#include "desktop/window_cursor.h"

#include "desktop/internal/sdl.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Desktop {

using namespace Engine;

namespace {

bool IsShown() {
    return Cursor::IsVisible() && Cursor::Lock() != CursorLock::Locked;
}

// A texture without pixels in memory gives nothing to build an SDL cursor from, so the game draws
// it in any mode.
bool IsDrawnByGame() {
    return Cursor::Image() && (Cursor::Mode() == CursorMode::ForcedSoftware || Cursor::Image()->Pixels().empty());
}

SDL_Cursor* CreateCursor(const Texture& image, const Vector2& hotSpot) {
    const int width = image.Width(), height = image.Height();
    std::vector<Pixel> topDown;
    // The texture's rows run from the bottom up and SDL's from the top down.
    for (int y = height - 1; y >= 0; --y) {
        const auto row = image.Pixels().subspan(y * width, width);
        topDown.insert(topDown.end(), row.begin(), row.end());
    }
    // The surface only borrows `topDown`, which has to outlive it.
    SDL_Surface* surface =
        Sdl().CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor = Sdl().CreateColorCursor(surface, Math::Clamp(ToInt(hotSpot.x), 0, width - 1),
                                                 Math::Clamp(ToInt(hotSpot.y), 0, height - 1));
    Sdl().FreeSurface(surface);
    return cursor;
}

}  // namespace

void WindowCursor::Free::operator()(SDL_Cursor* cursor) const {
    Sdl().FreeCursor(cursor);
}

void WindowCursor::Update(SDL_Window* window) {
    if (lock != Cursor::Lock()) {
        lock = Cursor::Lock();
        Sdl().SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
        Sdl().SetWindowMouseGrab(window, lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    }
    UpdateImage();
    Sdl().ShowCursor(IsShown() && !IsDrawnByGame());
}

void WindowCursor::UpdateImage() {
    const Ref<Texture> wanted = IsDrawnByGame() ? Ref<Texture>() : Cursor::Image();
    if (wanted == image && Cursor::HotSpot() == hotSpot) {
        return;
    }
    image = wanted;
    hotSpot = Cursor::HotSpot();
    custom.reset(image ? CreateCursor(*image, hotSpot) : nullptr);
    Sdl().SetCursor(custom ? custom.get() : Sdl().GetDefaultCursor());
}

void WindowCursor::DrawSoftwareCursor(DrawList& list) {
    if (IsShown() && IsDrawnByGame()) {
        // Turns y over: at a height of 600, a mouse at 450 is drawn at 150, less the hot spot.
        const Vector2 point(Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y);
        list.AddRect(Rect(point - Cursor::HotSpot(), Cursor::Image()->Size()), Color::White(), Cursor::Image());
    }
}

}  // namespace Desktop
