/*
 * Runs the screen overlay and single images through their fades, first by numbers and then by
 * pixels. The numeric tests start a fade, step the game by frames or seconds and compare the
 * current colour or bounds with the easing worked out by hand. They also pin down a difference in
 * clocks: a paused game holds the overlay but not an image. The picture tests draw the same
 * objects on both interface systems and read colours back at chosen points.
 */
#include "desktop/window.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/image_fader.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/screen_fader.h"
#include "framework/gui/contents/base_image.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

class ScreenFaderTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }

    Ref<ScreenFader> Fader() { return Qarn::GUI()->ScreenFader(); }
};

TEST_F(ScreenFaderTest, AFadeOutAndInFollowsItsEasingFrameByFrameAndEndsAtTheTarget) {
    auto fader = Fader();
    auto out = Make<FadeColorSettings>(0.5f, 0, 1);
    out->interpolation = EaseType::EaseInQuad;
    fader->FadeScreen(out);
    int frame = 0;
    while (fader->IsFading()) {
        Step();
        ++frame;
        // The expected progress is elapsed time over duration, held at 1 because the last frame
        // may overshoot. EaseInQuad squares it, so halfway through alpha is 0.25.
        const float t = std::min(frame * kFrameTime / 0.5f, 1.0f);
        ASSERT_NEAR(fader->CurrentColor().a, t * t, 1e-4f) << frame;
        // The bound makes a fade that never ends fail the test instead of hanging it.
        ASSERT_LT(frame, 100);
    }
    EXPECT_EQ(fader->CurrentColor().a, 1);

    // Back in, from where it stands.
    auto in = Make<FadeColorSettings>(0.25f, 1, 0);
    in->fromCurrent = true;
    fader->FadeScreen(in);
    frame = 0;
    while (fader->IsFading()) {
        Step();
        ++frame;
        const float t = std::min(frame * kFrameTime / 0.25f, 1.0f);
        // No easing is set on this fade, so the alpha is expected to fall linearly.
        ASSERT_NEAR(fader->CurrentColor().a, 1 - t, 1e-4f) << frame;
        ASSERT_LT(frame, 100);
    }
    EXPECT_EQ(fader->CurrentColor().a, 0);
}

TEST_F(ScreenFaderTest, AFlashGoesThereInHalfItsTimeAndBackInTheOtherHalf) {
    auto fader = Fader();
    fader->SetColor(Color(0.2f, 0.4f, 0.6f, 0));
    // A flash of 1 s spends 0.5 s on the way to alpha 1 and 0.5 s on the way back. The steps below
    // stand at 0.5 s (alpha 1), 0.75 s (about 0.5) and 1.05 s (finished at 0).
    auto flash = Make<FadeColorSettings>(1, 0, 1);
    fader->FlashScreen(flash);
    StepSeconds(0.5f);
    EXPECT_NEAR(fader->CurrentColor().a, 1, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_NEAR(fader->CurrentColor().a, 0.5f, 0.05f);
    EXPECT_TRUE(fader->IsFading());
    StepSeconds(0.3f);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_EQ(fader->CurrentColor().a, 0);
    // Only the alpha was faded.
    EXPECT_EQ(fader->CurrentColor().r, 0.2f);
    EXPECT_EQ(fader->CurrentColor().b, 0.6f);
}

TEST_F(ScreenFaderTest, APausedGameHoldsTheFadeAndStopHidesIt) {
    auto fader = Fader();
    fader->SetColor(Color(1, 0, 0, 1));
    fader->Stop();
    // Stop clears the alpha and leaves red, green and blue as they were.
    EXPECT_EQ(fader->CurrentColor(), Color(1, 0, 0, 0));
    auto fade = Make<FadeColorSettings>(1, 0, 1);
    fade->fromCurrent = true;
    fader->FadeScreen(fade);
    // The pause comes before the first step, so the fade has not advanced at all when the five
    // paused frames run.
    Qarn::Game()->PauseGame(true, false, false);
    Step(5);
    EXPECT_EQ(fader->CurrentColor(), Color(1, 0, 0, 0));
    Qarn::Game()->PauseGame(false, false, false);
    Step(3);
    EXPECT_GT(fader->CurrentColor().a, 0);
    EXPECT_EQ(fader->CurrentColor().r, 1);
}

class ImageFaderTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(ImageFaderTest, AnImageMovesAndRecoloursInRealTimeEvenWhilePaused) {
    auto image = Make<BaseImage>();
    auto fader = Make<ImageFader>(0, 3, image, Rect(0, 0, 100, 100), Color::White());
    // Constructing the fader is enough to register it under its layer and id; no separate call
    // adds it.
    EXPECT_EQ(Qarn::GUI()->GetImage(0, 3), fader);
    // Over 1 s, x goes from 0 to 100 and the height from 100 to 200, so after 0.5 s they stand at
    // 50 and 150 while y stays 0.
    fader->FadeToPosition(Rect(100, 0, 100, 200), EaseType::Linear, 1);
    auto fade = Make<FadeColorSettings>(1, 1, 0);
    fader->FadeToColor(fade);
    Qarn::Game()->PauseGame(true, false, false);
    StepSeconds(0.5f);
    EXPECT_NEAR(fader->Bounds().x, 50, 1);
    EXPECT_NEAR(fader->Bounds().height, 150, 1);
    EXPECT_EQ(fader->Bounds().y, 0);
    EXPECT_NEAR(fader->CurrentColor().a, 0.5f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_EQ(fader->Bounds(), Rect(100, 0, 100, 200));
    EXPECT_EQ(fader->CurrentColor().a, 0);
    Qarn::Game()->PauseGame(false, false, false);
    // A second fader with the same layer and id takes the place of the first.
    auto replaced = Make<ImageFader>(0, 3, image, Rect(), Color::White());
    EXPECT_EQ(Qarn::GUI()->GetImage(0, 3), replaced);
}

TEST_F(ImageFaderTest, AnImageOnALayerThatDoesNotExistGoesOnTheFirstLayer) {
    auto image = Make<BaseImage>();
    auto fader = Make<ImageFader>(99, 4, image, Rect(0, 0, 10, 10), Color::White());
    // Lookup falls back in the same way as placement, so asking for layer 99 and for layer 0 finds
    // the same fader. Removal from layer -1 below does so too.
    EXPECT_EQ(Qarn::GUI()->GetImage(99, 4), fader);
    EXPECT_EQ(Qarn::GUI()->GetImage(0, 4), fader);
    Qarn::GUI()->RemoveImage(-1, 4);
    EXPECT_TRUE(Qarn::GUI()->GetImage(0, 4).IsNull());
}

/// The overlay drawn for real, off screen. With QARN_PICTURES set to a folder, the pictures are kept there.
class FaderPictureTest : public PictureTest<>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface system is chosen before Start, so the whole test runs on the one named by the
    // parameter.
    FaderPictureTest() {
        DrawOn(GetParam());
        Start();
        OpenWindow("Fader");
    }

    Color Centre(const std::string& name) { return At(name, {960, 540}); }

    /// The colour at a point of the interface.
    Color At(const std::string& name, Vector2 point) {
        // Both systems use the same picture names, and the prefix keeps their pictures apart.
        const char* kind = GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-";
        return Pictures::At(Picture(kind + name), point);
    }
};

TEST_P(FaderPictureTest, TheOverlayCoversTheScreenInItsColourUntilStopped) {
    auto fader = Qarn::GUI()->ScreenFader();
    // This is the background without the overlay, against which the blended and the stopped
    // picture are compared.
    const Color empty = Centre("fader-empty");
    fader->SetColor(Color(1, 0, 0, 1));
    const Color red = Centre("fader-red");
    EXPECT_NEAR(red.r, 1, 0.02f);
    EXPECT_LT(red.g, 0.02f);
    fader->SetColor(Color(0, 0, 1, 0.5f));
    const Color half = Centre("fader-half");
    // At alpha 0.5 the blue is half the overlay's 1 plus half of what lies behind it.
    EXPECT_NEAR(half.b, 0.5f + empty.b * 0.5f, 0.03f);
    fader->Stop();
    EXPECT_NEAR(Centre("fader-stopped").b, empty.b, 0.02f);
}

TEST_P(FaderPictureTest, AnImageIsDrawnTintedWhereItsBoundsAreAndFollowsThem) {
    auto image = Make<BaseImage>();  // the first colour, white
    auto fader = Make<ImageFader>(0, 1, image, Rect(300, 300, 300, 300), Color(1, 0, 0, 1));
    // The image spans 300 to 600 both ways, so (450, 450) is its centre and (1200, 450) lies well
    // to its right.
    const Color inside = At("image-placed", {450, 450});
    EXPECT_NEAR(inside.r, 1, 0.02f);
    EXPECT_LT(inside.g, 0.02f);
    const Color outside = At("image-placed", {1200, 450});
    EXPECT_LT(outside.r, 0.1f);

    // It now spans 1000 to 1300 across, which leaves the old centre uncovered and puts (1150, 450)
    // in the middle.
    fader->SetPosition(Rect(1000, 300, 300, 300));
    EXPECT_LT(At("image-moved", {450, 450}).r, 0.1f);
    EXPECT_NEAR(At("image-moved", {1150, 450}).r, 1, 0.02f);

    // A colour set at once shows from the next frame on.
    fader->SetColor(Color(0, 1, 0, 1));
    const Color green = At("image-recoloured", {1150, 450});
    EXPECT_NEAR(green.g, 1, 0.02f);
    EXPECT_LT(green.r, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, FaderPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
