#pragma once

#include "desktop/window.h"
#include "engine/render/texture.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/menu_settings.h"
#include "support/framework_test.h"

/// What a test that draws for real needs: a window of 640 by 360 pixels off screen, and ways to read its pictures.
namespace Pictures {

/// Pixels for one unit of the 1920 by 1080 interface.
constexpr float kScale = 640.0f / 1920;

/// Draws off screen, 640 by 360 pixels unless told otherwise, in windows opened from now on.
void DrawOffScreen(int width = 640, int height = 360);
/// Draws the frame that was just stepped and gives it; with QARN_PICTURES set to a folder, it is kept there as
/// `name`.png to be looked at.
Ref<Engine::Texture> Take(Desktop::Window& window, const std::string& name);
/// A point of the interface, in pixels from the bottom left of the picture.
Engine::Vector2 Pixel(Engine::Vector2 point);
/// The colour at a point of the interface.
Engine::Color At(Ref<Engine::Texture> picture, Engine::Vector2 point);
bool Differs(Engine::Color a, Engine::Color b);
/// How many pixels of the two pictures differ, of those sampled every `step` pixels from column `left` on.
int DifferingPixels(Ref<Engine::Texture> a, Ref<Engine::Texture> b, int step = 4, int left = 0);

}  // namespace Pictures

/// A test that draws what it shows for real, off screen, on top of the fixture `Base`.
template <class Base = FrameworkTest>
class PictureTest : public Base {
protected:
    PictureTest() { Pictures::DrawOffScreen(); }

    /// The project draws on the interface of `type`; before `Start`.
    void DrawOn(QarnFramework::GUISystemType type) {
        auto settings = Make<QarnFramework::MenuSettings>();
        settings->guiSystemType = type;
        this->SetData(QarnFramework::SettingsKind::MenuSettings, settings);
    }

    /// After `Start`.
    void OpenWindow(const std::string& title) { window.emplace(title); }

    /// Steps a frame and takes its picture.
    Ref<Engine::Texture> Picture(const std::string& name) {
        this->Step();
        return Pictures::Take(*window, name);
    }

    static Engine::Vector2 Pixel(Engine::Vector2 point) { return Pictures::Pixel(point); }
    static Engine::Color At(Ref<Engine::Texture> picture, Engine::Vector2 point) {
        return Pictures::At(picture, point);
    }
    static bool Differs(Engine::Color a, Engine::Color b) { return Pictures::Differs(a, b); }
    static int DifferingPixels(Ref<Engine::Texture> a, Ref<Engine::Texture> b, int step = 4, int left = 0) {
        return Pictures::DifferingPixels(a, b, step, left);
    }

    std::optional<Desktop::Window> window;
};
