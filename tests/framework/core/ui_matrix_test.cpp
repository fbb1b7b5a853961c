/*
 * Checks how the interface, laid out for a 1920 by 1080 reference screen, is placed on screens of
 * other sizes. Built sets a resolution and has the core compute its matrix, and the tests read
 * translation, size and scale back from it. Later tests change the screen under a running core and
 * expect one rebuild on the next tick, and interface time that ignores the time scale.
 */
#include "framework/core/ui_matrix.h"

#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "support/framework_test.h"
#include "support/near.h"

namespace QarnFramework {
namespace {

class UIMatrixTest : public FrameworkTest {
protected:
    // Each test needs a running core, since the matrix is read from it.
    UIMatrixTest() { Start(); }

    // The resolution is set first, because the matrix is computed from the screen as it is when
    // InitializeMatrix runs.
    static Ref<UIMatrix> Built(int width, int height, GUIScaleMode mode, AnchorPoint anchor, Vector4 padding = {}) {
        Screen::SetResolution(width, height);
        QarnCore::InitializeMatrix({1920, 1080}, padding, mode, anchor);
        return Qarn::Core()->UIMatrix();
    }
};

TEST_F(UIMatrixTest, TheReferenceScreenIsPlacedAsTheModeAndAnchorSay) {
    struct Case {
        int width, height;
        GUIScaleMode mode;
        AnchorPoint anchor;
        Vector4 padding;
        Vector2 translate, size, scale;
    };
    // The smaller ratio, about 0.667, keeps the whole reference visible: 1080 becomes 720 high,
    // and centring halves the remaining 304 to give the offset 152.
    const float fit = 1280.0F / 1920;
    // The larger ratio, about 0.948, fills the screen: 1920 becomes about 1820 wide, so the
    // centred offset is negative, about -270.
    const float crop = 1024.0F / 1080;
    // Padding is left, top, right, bottom. Stretching into 1000 by 1000 with 10, 20, 30, 40 leaves
    // 960 by 940, so the scale is 960 / 1920 = 0.5 across. Without scaling, padding shrinks the
    // reference instead: 1920 - 10 = 1910, and the lower right anchor puts it at 2560 - 1910 =
    // 650.
    for (const Case& test : {
             Case{1280,
                  1024,
                  GUIScaleMode::ScaleToFit,
                  AnchorPoint::MiddleCenter,
                  {},
                  {0, 152},
                  {1280, 720},
                  {fit, fit}},
             Case{1280,
                  1024,
                  GUIScaleMode::StretchToFill,
                  AnchorPoint::LowerRight,
                  {},
                  {0, 0},
                  {1280, 1024},
                  {fit, crop}},
             Case{1280,
                  1024,
                  GUIScaleMode::ScaleAndCrop,
                  AnchorPoint::MiddleCenter,
                  {},
                  {(1280 - crop * 1920) / 2, 0},
                  {crop * 1920, 1024},
                  {crop, crop}},
             Case{2560,
                  1440,
                  GUIScaleMode::NoScale,
                  AnchorPoint::LowerRight,
                  {10, 20, 0, 0},
                  {650, 380},
                  {1910, 1060},
                  {1, 1}},
             Case{2560, 1440, GUIScaleMode::NoScale, AnchorPoint::UpperCenter, {}, {320, 0}, {1920, 1080}, {1, 1}},
             Case{1000,
                  1000,
                  GUIScaleMode::StretchToFill,
                  AnchorPoint::UpperLeft,
                  {10, 20, 30, 40},
                  {10, 20},
                  {960, 940},
                  {0.5F, 940.0F / 1080}},
         }) {
        const auto matrix = Built(test.width, test.height, test.mode, test.anchor, test.padding);
        const std::string label = ToString(test.width) + " by " + ToString(test.height) + ", mode " +
                                  ToString(static_cast<int>(test.mode)) + ", anchor " +
                                  ToString(static_cast<int>(test.anchor));
        EXPECT_TRUE(IsNear(matrix->Translate(), Vector3(test.translate), 0.01F)) << label;
        EXPECT_TRUE(IsNear(Vector3(matrix->ScreenSize()), Vector3(test.size), 0.01F)) << label;
        // Tighter than the other tolerances because scale is multiplied by the position: 0.0001
        // already moves the far edge by 0.19.
        EXPECT_TRUE(IsNear(matrix->Scale(), Vector3(test.scale.x, test.scale.y, 1), 0.0001F)) << label;
        // The same offset with the vertical axis turned round.
        EXPECT_EQ(matrix->NewUITranslate(), Vector3(matrix->Translate().x, -matrix->Translate().y, 0)) << label;
        // Screen points map back to interface points.
        const Vector3 corner = matrix->Matrix().MultiplyPoint(Vector3(1920, 1080, 0));
        EXPECT_TRUE(IsNear(matrix->RevertMatrix().MultiplyPoint(corner), Vector3(1920, 1080, 0), 0.01F)) << label;
    }
}

TEST_F(UIMatrixTest, OnTheReferenceScreenEveryModeAndAnchorIsTheIdentity) {
    // The bounds are literals, so a mode or anchor with a higher value is not covered until they
    // are raised.
    for (int mode = 0; mode < 4; ++mode) {
        for (int anchor = 0; anchor < 9; ++anchor) {
            const auto matrix = Built(1920, 1080, static_cast<GUIScaleMode>(mode), static_cast<AnchorPoint>(anchor));
            EXPECT_EQ(matrix->Scale(), Vector3(1, 1, 1)) << mode << " " << anchor;
            EXPECT_EQ(matrix->Translate(), Vector3()) << mode << " " << anchor;
        }
    }
}

TEST_F(UIMatrixTest, AChangeOfTheScreenRebuildsOnTheNextTick) {
    Built(1920, 1080, GUIScaleMode::StretchToFill, AnchorPoint::UpperLeft);
    int rebuilt = 0;
    Qarn::Core()->ScreenSizeChanged() += Bind(Qarn::Core(), [&rebuilt] { ++rebuilt; });
    // A frame without a change of size must not raise the event.
    Step();
    EXPECT_EQ(rebuilt, 0);

    // Half the reference height: stretching gives 540 / 1080 = 0.5 down and leaves 1 across.
    Screen::SetResolution(1920, 540);
    Step();
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Qarn::Core()->UIMatrix()->Scale(), Vector3(1, 0.5F, 1));
    EXPECT_EQ(Qarn::Core()->RealScale(), Vector3(1, 0.5F, 1));
    // The new size is remembered, so one change raises the event once and not on every later
    // frame.
    Step();
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(UIMatrixTest, TheInterfaceTimeStepIsRealTime) {
    // Stops scaled time, so a step taken from it would be 0 instead of the length of a frame.
    Time::SetScale(0);
    Step();
    Step();
    EXPECT_NEAR(Qarn::Core()->GUITimeDelta(), kFrameTime, 1e-5F);
}

}  // namespace
}  // namespace QarnFramework
