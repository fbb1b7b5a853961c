#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/pointer/flying_text.h"
#include "framework/gui/pointer/flying_text_position.h"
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
        auto eye = Make<WorldObject>("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform()->SetPosition({0, 0, -10});
    }

    /// How many pixels of the rectangle around the picture's centre differ between the two pictures.
    static int Changed(Ref<Engine::Texture> a, Ref<Engine::Texture> b, int halfWidth, int halfHeight) {
        int changed = 0;
        for (int y = 180 - halfHeight; y < 180 + halfHeight; y++) {
            for (int x = 320 - halfWidth; x < 320 + halfWidth; x++) {
                const Color p = a->PixelAt(x, y);
                const Color q = b->PixelAt(x, y);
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
    settings->destroyTime = 10;
    settings->startCountFrom = 100;
    auto target = Make<WorldObject>("Target");
    auto text = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
    text->ShowNumber(1234, "%", target, settings, TextFormat::Default(), "0");
    const auto shown = Picture(side + "-text");
    EXPECT_GT(Changed(shown, empty, 40, 12), 20) << "the number is drawn at the centre";
    EXPECT_EQ(Changed(shown, empty, 320, 180) - Changed(shown, empty, 80, 30), 0) << "and nowhere else";

    text->SetColor(Color(1, 1, 1, 0));
    const auto faded = Picture(side + "-faded");
    EXPECT_EQ(Changed(faded, empty, 320, 180), 0);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, FlyingTextPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
