/*
 * Draws boxes off screen and compares single pixels to see what they cover while opening, flashing
 * and fully open. Each test takes a picture before the box opens and uses it as the background to
 * compare with, so no exact colours of the empty window are needed. Every test runs on both
 * interfaces, and the same points must come out alike on each.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/widget.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// Boxes drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures are kept
/// there to be looked at.
class BoxPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface is chosen before Start, so that the framework comes up with it, and the window
    // is opened after that.
    BoxPictureTest() {
        DrawOn(GetParam());
        Start();
        OpenWindow("Boxes");
        // The retained interface draws the frame that the skin's model gives.
        auto frame = WorldObject::CreateModel("Frame");
        // Stretched so that the frame fills the box whatever its size; otherwise a point inside
        // might miss it.
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.9f, 0.85f, 0.6f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
    }

    /// A point of the interface, in pixels from the bottom left of the picture.

    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_P(BoxPictureTest, AnOpeningBoxGrowsAboutItsCentreAndAFlashingOneTakesTheFlashColour) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    // The box reaches from (300, 240) to (1200, 720), with its centre at 300 + 900 / 2 = 750 and
    // 240 + 480 / 2 = 480.
    setting->boxBounds = Rect(300, 240, 900, 480);
    setting->openBoxBehaviour->useScale = true;
    // Long enough that the box is still growing after the two steps below.
    setting->openBoxBehaviour->scaleTime = 1000;
    auto box = Qarn::GUIBoxes()->Create(0);
    box->SetContent(Make<ProbeContent>());
    // Taken before InitIn, so it shows the window without the box.
    const auto empty = Picture("empty");
    box->InitIn();
    Step(2);
    const auto half = Picture(GetParam() == GUISystemType::NewUI ? "retained-half" : "immediate-half");
    // Points are given in interface units and have to go through Pixel, as a picture is read by
    // its own pixels.
    auto at = [](Ref<Engine::Texture> picture, Vector2 point) {
        const Vector2 pixel = Pixel(point);
        return picture->PixelAt(ToInt(pixel.x), ToInt(pixel.y));
    };
    EXPECT_TRUE(Differs(at(half, {750, 480}), at(empty, {750, 480}))) << "the centre is covered";
    // The point (330, 270) lies 30 inside the final bounds on both axes, so it would be covered if
    // the box opened at full size or grew from that corner.
    EXPECT_FALSE(Differs(at(half, {330, 270}), at(empty, {330, 270}))) << "the corner is not yet";

    box->doFlash = true;
    box->flashColor = Color(1, 0, 0);
    const auto flash = Picture(GetParam() == GUISystemType::NewUI ? "retained-flash" : "immediate-flash");
    const Color centre = at(flash, {750, 480});
    // The frame's own colour has a blue of 0.6, so the low blue asked for here can come only from
    // the flash. Testing differences instead of exact values leaves room for blending.
    EXPECT_GT(centre.r, centre.g + 0.05f);
    EXPECT_LT(centre.b, 0.05f);
}

TEST_P(BoxPictureTest, AnOpenBoxCoversItsWindowAndNothingElse) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    // Its centre named: the window is (300, 240, 900, 480).
    setting->boxAnchor = AnchorPoint::MiddleCenter;
    // With the anchor in the middle, the position names the centre: 750 - 900 / 2 = 300 and 480 -
    // 480 / 2 = 240, the same window as with the corner named. Were the anchor ignored, the box
    // would start at (750, 480).
    setting->boxBounds = Rect(750, 480, 900, 480);
    auto box = Qarn::GUIBoxes()->Create(0);
    auto content = Make<ProbeContent>();
    content->SetControlInterface(controller);
    box->SetContent(content);
    const auto empty = Picture(GetParam() == GUISystemType::NewUI ? "retained-empty" : "immediate-empty");
    box->InitIn();
    Step(2);
    const auto shown = Picture(GetParam() == GUISystemType::NewUI ? "retained-box" : "immediate-box");
    const Vector2 inside = Pixel({750, 480});
    // Beyond the right edge at 1200 and the far edge at 720, so a box drawn too large or in the
    // wrong place would show here.
    const Vector2 outside = Pixel({1300, 800});
    EXPECT_TRUE(
        Differs(shown->PixelAt(ToInt(inside.x), ToInt(inside.y)), empty->PixelAt(ToInt(inside.x), ToInt(inside.y))));
    EXPECT_FALSE(Differs(shown->PixelAt(ToInt(outside.x), ToInt(outside.y)),
                         empty->PixelAt(ToInt(outside.x), ToInt(outside.y))));
}

// Runs each test once per interface. Pictures whose names depend on GetParam stay apart when both
// runs write to the same folder.
INSTANTIATE_TEST_SUITE_P(BothInterfaces, BoxPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
