#pragma once

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The size of the picture, in pixels; 1280 by 720 until something sets it. The window, if there is one, follows.
namespace Screen {

int Width();
int Height();
Vector2 Size();
bool IsFullScreen();

/// A size that no texture can have is ignored.
void SetResolution(int width, int height, bool fullScreen = false);

/// What the display offers, smallest first.
const List<Resolution>& Resolutions();
void SetResolutions(const List<Resolution>& resolutions);

void Reset();

}  // namespace Screen
}  // namespace Engine
