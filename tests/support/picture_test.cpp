/*
 * Draws stepped frames off screen and reads colours back from the decoded screenshot. Points are
 * given in interface units and scaled to a picture 360 pixels high.
 */
#include "support/picture_test.h"

#include <SDL.h>

#include "engine/render/graphics.h"
#include "engine/render/image_file.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"

namespace Pictures {

using Engine::Color;
using Engine::Vector2;

void DrawOffScreen(int width, int height) {
    // The override priority wins over a video driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Engine::Screen::SetResolution(width, height);
}

Ref<Engine::Texture> Take(Desktop::Window& window, const std::string& name) {
    Engine::Graphics::Redraw();
    const std::string bytes = window.Screenshot();
    if (const char* folder = std::getenv("QARN_PICTURES")) {
        Engine::Files::Write(std::string(folder) + "/" + name + ".png", bytes);
    }
    return Engine::DecodeImage(bytes);
}

Vector2 Pixel(Vector2 point) {
    // The vertical axis is turned over as well as scaled: (960, 270) becomes (320, 270), since 360
    // - 90 is 270.
    return {point.x * kScale, 360 - point.y * kScale};
}

Color At(Ref<Engine::Texture> picture, Vector2 point) {
    return picture->PixelAt(ToInt(point.x * kScale), ToInt(360 - point.y * kScale));
}

bool Differs(Color a, Color b) {
    // The three differences are summed and alpha is ignored: 0.02 in each channel counts as
    // different, 0.03 in one alone does not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f;
}

int DifferingPixels(Ref<Engine::Texture> a, Ref<Engine::Texture> b, int step, int left) {
    int count = 0;
    // The bounds are fixed, so both pictures must cover 640 by 360. A step of 4 from column 0
    // samples 160 by 90 points, and the result counts samples.
    for (int y = 0; y < 360; y += step) {
        for (int x = left; x < 640; x += step) {
            count += Differs(a->PixelAt(x, y), b->PixelAt(x, y)) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace Pictures
