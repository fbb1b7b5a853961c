/*
 * Keeps the picture's size, the full-screen flag and the list of resolutions in one shared state,
 * which the functions read and replace directly.
 */
#include "engine/render/screen.h"

#include "engine/storage/input_limits.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    List<Resolution> resolutions = {{640, 360}, {1280, 720}, {1920, 1080}};
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int Width() {
    return Current().width;
}
int Height() {
    return Current().height;
}
Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}
bool IsFullScreen() {
    return Current().fullScreen;
}

void SetResolution(int width, int height, bool fullScreen) {
    // Width and height are taken together or not at all, but the flag below is set either way: (0,
    // 720, true) keeps the old size and still turns full screen on.
    if (const int side = Limits().textureSide; width > 0 && height > 0 && width <= side && height <= side) {
        Current().width = width;
        Current().height = height;
    }
    Current().fullScreen = fullScreen;
}

const List<Resolution>& Resolutions() {
    return Current().resolutions;
}
void SetResolutions(const List<Resolution>& resolutions) {
    Current().resolutions = resolutions;
}
void Reset() {
    // Puts back the default list of resolutions too, not only the size.
    Current() = {};
}

}  // namespace Engine::Screen
