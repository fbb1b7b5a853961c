/*
 * Moves one colour over time and shows it across the whole screen. Start() prepares a run, Tick()
 * advances it through the FadeColorSettings, and ShowColor() passes the result to the retained
 * image if CreateObject() made one, or otherwise to a one-pixel texture that ShowGUI() draws. The
 * colour outlives the run, so a finished fade stays on screen until another fade, SetColor() or
 * Stop() changes it.
 */
#include "framework/gui/boxes/screen_fader.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/scene/transform.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/retained/ui_helper.h"

namespace QarnFramework {

QARN_CLASS(ScreenFader, Managed) {
    QARN_HOLDS(settings, texture, image);
}

namespace {

/// The overlay reaches past the screen's edges so that no border shows while the window is resized.
constexpr float kOverhang = 100;
/// The retained overlay is scaled beyond the screen for the same reason.
constexpr float kRetainedOverscale = 1.5f;

}  // namespace

ScreenFader::ScreenFader() {
    const Vector2 screen = Qarn::Core()->DefaultScreenSize();
    // The size grows by twice the overhang because the origin has moved out by one: a 1920 by 1080
    // screen gives a rectangle at -100, -100 with a size of 2120 by 1280.
    bounds = Rect(-kOverhang, -kOverhang, screen.x + 2 * kOverhang, screen.y + 2 * kOverhang);
    Clear();
}

void ScreenFader::Clear() {
    fadingScreen = false;
    flash = false;
    reverting = false;
    // The texture is made once and reused by later runs. The current colour is left alone here,
    // which lets a fade start from it.
    if (!texture) {
        texture = Make<Texture>(1, 1, color);
    }
}

void ScreenFader::FadeScreen(Ref<FadeColorSettings> fade) {
    Start(fade, fade->time);
}

void ScreenFader::FlashScreen(Ref<FadeColorSettings> fade) {
    // Each direction gets half of the time: a fade time of 1 runs 0.5 forward and 0.5 back.
    Start(fade, fade->time / 2);
    // Has to follow Start(), whose call to Clear() resets the flag.
    flash = true;
}

void ScreenFader::Start(Ref<FadeColorSettings> fade, float length) {
    Clear();
    settings = fade;
    time = 0;
    time2 = length;
    if (settings->fromCurrent) {
        start = color;
    } else {
        start = Color(0, 0, 0, 0);
        settings->GetStart(start);
    }
    texture->SetPixel(0, 0, color);
    fadingScreen = true;
}

void ScreenFader::SetColor(Color value) {
    Clear();
    color = value;
    ShowColor();
}

void ScreenFader::Stop() {
    // Keeps the red, green and blue parts and drops only the alpha, which hides the overlay on
    // both paths.
    SetColor(Color(color.r, color.g, color.b, 0));
}

void ScreenFader::Tick() {
    if (!fadingScreen || Qarn::Game()->Paused()) {
        return;
    }
    time += Qarn::Game()->DeltaTime();
    if (reverting) {
        settings->RevertFade(color, start, time, time2);
    } else {
        settings->Fade(color, start, time, time2);
    }
    ShowColor();
    if (time >= time2) {
        // The first half of a flash ends here and the clock restarts for the way back.
        // fadingScreen stays true, so IsFading() covers both halves.
        if (flash) {
            time = 0;
            flash = false;
            reverting = true;
        } else {
            fadingScreen = false;
        }
    }
}

void ScreenFader::ShowColor() {
    if (!image) {
        texture->SetPixel(0, 0, color);
        return;
    }
    auto object = image->Object();
    if (color.a > 0) {
        if (!object->IsActiveSelf()) {
            object->SetActive(true);
        }
        // The scale is set again each time a visible colour is shown, so a changed RealScale() is
        // picked up during a fade.
        object->GetTransform()->SetLocalScale(Qarn::Core()->RealScale() * kRetainedOverscale);
        image->color = color;
    } else if (object->IsActiveSelf()) {
        object->SetActive(false);
    }
}

void ScreenFader::ShowGUI() {
    if (!texture || color.a <= 0) {
        return;
    }
    // The matrix is shared by all immediate drawing, so the previous one is put back afterwards.
    const Matrix4 previous = Engine::ImmediateGUI::Matrix();
    Engine::ImmediateGUI::SetMatrix(Qarn::Core()->FullScreenMatrix());
    Engine::ImmediateGUI::DrawImage(bounds, texture);
    Engine::ImmediateGUI::SetMatrix(previous);
}

void ScreenFader::CreateObject(Ref<WorldObject> parent) {
    // A raw image without a texture shows its colour alone.
    image = UIHelper::CreateImageForce({}, {}, bounds, parent);
    if (!image) {
        return;
    }
    auto object = image->Object();
    object->SetName("Screen Fader");
    image->color = color;
    UIHelper::AddNonRaycast(object);
}

}  // namespace QarnFramework
