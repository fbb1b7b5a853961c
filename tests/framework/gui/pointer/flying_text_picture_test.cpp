/*
 * Draws a flying number over an object and judges it by counting the pixels that differ between
 * two pictures. Each check needs a reference picture taken in the same scene without the text, so
 * the order of the pictures matters. One test covers where the number appears and how it vanishes,
 * the other how a box covers it.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/pointer/flying_text.h"
#include "framework/gui/pointer/flying_text_position.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// A flying text drawn for real, off screen. With QARN_PICTURES set to a folder, the pictures are kept there.
class FlyingTextPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    FlyingTextPictureTest() {
        DrawOn(GetParam());
        Start();
        OpenWindow("Flying texts");
        // The camera stands 10 units back on the z axis, so an object at the origin appears at the
        // centre of the picture, where Changed() measures.
        auto eye = Make<WorldObject>("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform()->SetPosition({0, 0, -10});
    }

    /// How many pixels of the rectangle around the picture's centre differ between the two pictures.
    static int Changed(Ref<Engine::Texture> a, Ref<Engine::Texture> b, int halfWidth, int halfHeight) {
        int changed = 0;
        // The centre is (320, 180) in a picture of 640 by 360, so half sizes of 320 and 180 cover
        // all of it and must not be exceeded. Halves of 40 and 12 cover x from 280 to 359 and y
        // from 168 to 191.
        for (int y = 180 - halfHeight; y < 180 + halfHeight; y++) {
            for (int x = 320 - halfWidth; x < 320 + halfWidth; x++) {
                const Color p = a->PixelAt(x, y);
                const Color q = b->PixelAt(x, y);
                // The differences of the three channels are added up: 0.03 in each gives 0.09 and
                // is ignored, 0.04 in each gives 0.12 and counts. Alpha is left out.
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) {
                    changed++;
                }
            }
        }
        return changed;
    }
};

TEST_P(FlyingTextPictureTest, TheNumberStandsOverItsObjectAndFadesAway) {
    const std::string side = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    const auto empty = Picture(side + "-no-text");
    auto settings = Make<FlyingTextSettings>();
    // Long enough that the text is still alive in the later pictures, so its vanishing comes from
    // the colour and not from its end.
    settings->destroyTime = 10;
    settings->startCountFrom = 100;
    auto target = Make<WorldObject>("Target");
    auto text = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
    text->ShowNumber(1234, "%", target, settings, TextFormat::Default(), "0");
    const auto shown = Picture(side + "-text");
    EXPECT_GT(Changed(shown, empty, 40, 12), 20) << "the number is drawn at the centre";
    // Subtracts the changes in the middle 160 by 60 pixels from those of the whole picture; zero
    // means that none lie outside.
    EXPECT_EQ(Changed(shown, empty, 320, 180) - Changed(shown, empty, 80, 30), 0) << "and nowhere else";

    text->SetColor(Color(1, 1, 1, 0));
    const auto faded = Picture(side + "-faded");
    EXPECT_EQ(Changed(faded, empty, 320, 180), 0);
}

// A box opened over the scene stands over its flying texts too, as over the rest of the scene's picture: the text
// beneath the box's translucent face is seen through it, dimmed, not drawn over it.
TEST_P(FlyingTextPictureTest, ABoxStandsOverTheFlyingTextsBeneathIt) {
    if (GetParam() == GUISystemType::NewUI) {
        GTEST_SKIP() << "the retained interface keeps its texts among its widgets";
    }
    auto settings = Make<FlyingTextSettings>();
    settings->destroyTime = 10;
    auto target = Make<WorldObject>("Target");
    const auto empty = Picture("immediate-no-box");
    auto text = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
    text->ShowNumber(1234, "%", target, settings, TextFormat::Default(), "0");
    const int textAlone = Changed(Picture("immediate-text-alone"), empty, 40, 12);
    // The later comparison is relative to this count, so the text must first be plainly visible
    // without a box.
    ASSERT_GT(textAlone, 20);

    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->boxAnchor = AnchorPoint::MiddleCenter;
    // Centred on (960, 540), the box covers 200 by 100 pixels of the picture, well beyond the 80
    // by 24 that are compared.
    setting->boxBounds = Rect(960, 540, 600, 300);
    auto box = Qarn::GUIBoxes()->Create(0);
    box->SetContent(Make<ProbeContent>());
    box->InitIn();
    Step(2);
    const auto boxOverText = Picture("immediate-box-over-text");
    // The text is made transparent and the box stays open, so the two pictures differ by the text
    // alone.
    text->SetColor(Color(1, 1, 1, 0));
    const auto boxAlone = Picture("immediate-box-alone");
    // Fewer than half of the pixels may still pass the threshold: with 100 for the text alone, at
    // most 49.
    EXPECT_LT(Changed(boxOverText, boxAlone, 40, 12) * 2, textAlone) << "the number is dimmed behind the box";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, FlyingTextPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
