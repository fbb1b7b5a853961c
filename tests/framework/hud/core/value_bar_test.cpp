/*
 * Checks a value bar by the labels it creates, without drawing anything. The fixture fills up the
 * colour registry and gives each part of the bar a colour of its own, so that a label's texture
 * tells which part it is and its bounds tell which stretch of the value it covers. On this rest
 * the tests of plain bars, of image sets chosen by fill, of icons and of hidden empty bars. The
 * test of the filling directions asks a single bar image for its label instead and looks at the
 * texture coordinates.
 */
#include "framework/hud/core/value_bar.h"

#include "engine/render/texture.h"
#include "engine/storage/input_limits.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/gui/text/labels.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Bars over 100 by 10 pixels, whose parts are told apart by their colour index.
class ValueBarTest : public FrameworkTest {
protected:
    // Indexes into the colour registry. They must differ from each other, since two parts of one
    // colour would look the same to ExpectParts.
    static constexpr int kFill = 1, kEmpty = 2, kPositive = 3, kPositiveRange = 4, kNegative = 5, kNegativeRange = 6;

    void SetUp() override {
        Start();
        auto colors = Qarn::Colors();
        // The highest index that a test uses is 8, so nine colours are needed. Filling up to a
        // count works whatever number of colours the registry holds after Start.
        while (colors->Count() < 9) {
            colors->data.Add(Make<ColorSetting>());
        }
    }

    static Ref<BarImage> Plain(int color) {
        auto image = Make<BarImage>();
        image->color = color;
        return image;
    }

    // The empty part and all four change parts are switched on, each in its own colour, so a part
    // that a case does not expect shows up as an extra label and fails the count. Only the fill
    // colour varies between sets.
    static Ref<ValueBarImage> Set(float percent, int fill = kFill) {
        auto set = Make<ValueBarImage>();
        set->percent = percent;
        set->image = Plain(fill);
        set->useEmpty = true;
        set->emptyImage = Plain(kEmpty);
        set->usePositiveChanges = true;
        set->positiveChangesImage = Plain(kPositive);
        set->usePositiveRange = true;
        set->positiveRangeImage = Plain(kPositiveRange);
        set->useNegativeChanges = true;
        set->negativeChangesImage = Plain(kNegative);
        set->useNegativeRange = true;
        set->negativeRangeImage = Plain(kNegativeRange);
        return set;
    }

    static Ref<ValueBar> Bar() {
        auto bar = Make<ValueBar>();
        // The one set, for 100 percent, serves lower values too, so the fill keeps its colour at
        // any value the cases use.
        bar->image = {Set(100)};
        return bar;
    }

    /// Each label as its colour's texture and its horizontal extent in hundredths of the bar.
    struct Part {
        Ref<Texture> texture;
        int from, to;
    };

    static List<Part> Parts(const List<Ref<BaseLabel>>& labels) {
        List<Part> parts;
        for (auto label : labels) {
            auto image = As<ImageLabel>(label);
            // Rounding hides small float errors. The positions are hundredths only because the bar
            // is laid out from 0 to 100.
            parts.Add({image->image, ToInt(std::round(image->bounds.x)), ToInt(std::round(image->bounds.XMax()))});
        }
        return parts;
    }

    static Ref<Texture> ColorTexture(int color) { return Qarn::Colors()->Get(color)->GetTexture(); }

    static void ExpectParts(const List<Ref<BaseLabel>>& labels, std::initializer_list<std::tuple<int, int, int>> want,
                            const std::string& what) {
        auto parts = Parts(labels);
        // A wrong count returns from this helper before the loop could index past the end. It does
        // not end the calling test, which goes on with its next case.
        ASSERT_EQ(parts.Count(), static_cast<int>(want.size())) << what;
        int i = 0;
        for (auto [color, from, to] : want) {
            EXPECT_EQ(parts[i].texture, ColorTexture(color)) << what << ", part " << i;
            EXPECT_EQ(parts[i].from, from) << what << ", part " << i;
            EXPECT_EQ(parts[i].to, to) << what << ", part " << i;
            i++;
        }
    }
};

TEST_F(ValueBarTest, TheBarShowsTheValueItsChangeAndThePreviewedRange) {
    struct Case {
        const char* what;
        // `real` is the value itself. Without a preview, `shown` is the value that the bar is
        // still counting from; with one, `shown` and `shownMax` are the least and the most that
        // the action would leave.
        float real, shown, shownMax, min, max;
        bool preview;
        std::initializer_list<std::tuple<int, int, int>> parts;
    };
    // A value's place is its share of the range: 100 in 50 to 150 is (100 - 50) / (150 - 50), half
    // the bar. A range of no width counts as wholly empty. In the fall to between 40 and 60, the
    // fill ends at 40, the uncertain stretch runs to 60 and the sure loss from there to the real
    // 100, while the empty part already starts at 60, behind the loss. A change known exactly has
    // no range part.
    const Case cases[] = {
        {"half full", 50, 50, 50, 0, 100, false, {{kEmpty, 50, 100}, {kFill, 0, 50}}},
        {"counting down from 80 to 60",
         60,
         80,
         80,
         0,
         100,
         false,
         {{kEmpty, 80, 100}, {kFill, 0, 60}, {kNegative, 60, 80}}},
        {"counting up from 30 to 70",
         70,
         30,
         30,
         0,
         100,
         false,
         {{kEmpty, 30, 100}, {kFill, 0, 30}, {kPositive, 30, 70}}},
        {"a previewed fall from 100 to between 40 and 60",
         100,
         40,
         60,
         0,
         100,
         true,
         {{kEmpty, 60, 100}, {kFill, 0, 40}, {kNegativeRange, 40, 60}, {kNegative, 60, 100}}},
        {"a previewed rise from 20 to between 50 and 80",
         20,
         50,
         80,
         0,
         100,
         true,
         {{kEmpty, 20, 100}, {kFill, 0, 20}, {kPositive, 20, 50}, {kPositiveRange, 50, 80}}},
        {"a previewed fall to exactly 30",
         100,
         30,
         30,
         0,
         100,
         true,
         {{kEmpty, 100, 100}, {kFill, 0, 30}, {kNegative, 30, 100}}},
        {"a range from 50 to 150", 100, 100, 100, 50, 150, false, {{kEmpty, 50, 100}, {kFill, 0, 50}}},
        {"an empty range", 10, 10, 10, 10, 10, false, {{kEmpty, 0, 100}, {kFill, 0, 0}}},
    };
    auto bar = Bar();
    for (const auto& c : cases) {
        List<Ref<BaseLabel>> labels;
        bar->Create(labels, Rect(0, 0, 100, 10), c.real, c.shown, c.shownMax, c.min, c.max, c.preview);
        ExpectParts(labels, c.parts, c.what);
    }
}

TEST_F(ValueBarTest, EveryFillingPlacesThePartAndItsTextureFromItsOwnSide) {
    struct Case {
        HUDBarFilling filling;
        Rect area, texture;
    };
    const Case cases[] = {
        {HUDBarFilling::LeftToRight, Rect(10, 0, 30, 10), Rect(0.25f, 0, 0.75f - 0.25f, 1)},
        {HUDBarFilling::RightToLeft, Rect(10, 0, 30, 10), Rect(0.25f, 0, 0.5f, 1)},
        {HUDBarFilling::TopToBottom, Rect(0, 10, 40, 20), Rect(0, 0.25f, 1, 0.5f)},
        {HUDBarFilling::BottomToTop, Rect(0, 10, 40, 20), Rect(0, 0.25f, 1, 0.5f)},
    };
    for (auto [filling, area, texture] : cases) {
        auto image = Plain(kFill);
        // A cropped image shows the same share of its texture as of the area: from 0.25 to 0.75 is
        // an offset of 0.25 and a size of 0.5.
        image->cropImage = true;
        image->useImage = true;
        image->image = Make<AssetSource<Texture>>();
        image->image->Set(Make<Texture>(4, 4));
        auto label = image->Create(Rect(0, 0, 40, 40), filling, 0.25f, 0.75f, -1, 1);
        ASSERT_TRUE(label);
        // A quarter to three quarters of 40 pixels is 10 to 30, on the axis of the filling; the
        // other axis keeps its full 40. The stretch is symmetric about the middle, so opposite
        // fillings expect the same rectangle.
        const Rect want = filling == HUDBarFilling::LeftToRight || filling == HUDBarFilling::RightToLeft
                              ? Rect(10, 0, 20, 40)
                              : Rect(0, 10, 40, 20);
        EXPECT_EQ(label->bounds, want) << static_cast<int>(filling);
        EXPECT_TRUE(label->useTexCoords) << static_cast<int>(filling);
        EXPECT_EQ(label->texCoords, texture) << static_cast<int>(filling);
    }
}

TEST_F(ValueBarTest, TheFillChoosesItsImageSetAndBlendsTowardsTheNextOne) {
    auto bar = Make<ValueBar>();
    bar->image = {Set(100, 1), Set(50, 7), Set(25, 8)};
    bar->interpolateColors = true;
    auto colors = Qarn::Colors();
    // White for the 50 percent set and black for the 25 percent one make the red channel equal to
    // the blend: (30 - 25) / (50 - 25) = 0.2.
    colors->Get(7)->color = Color(1, 1, 1, 1);
    colors->Get(8)->color = Color(0, 0, 0, 1);
    List<Ref<BaseLabel>> labels;
    bar->Create(labels, Rect(0, 0, 100, 10), 30, 30, 0, 100);
    // The real and the shown value are both 30, so there is no change part: the empty part comes
    // first, then the fill.
    ASSERT_EQ(labels.Count(), 2);
    auto fill = As<ImageLabel>(labels[1]);
    // 30 percent is in the 50 percent set, a fifth of the way from the 25 percent one.
    const Color blended = fill->image->PixelAt(0, 0);
    EXPECT_NEAR(blended.r, 0.2f, 0.01f);
    labels.Clear();
    bar->interpolateColors = false;
    bar->Create(labels, Rect(0, 0, 100, 10), 30, 30, 0, 100);
    // Without blending the fill uses the set's own colour texture, so the textures can be
    // compared; the blended colour above had to be read from a pixel.
    EXPECT_EQ(As<ImageLabel>(labels[1])->image, ColorTexture(7));
}

TEST_F(ValueBarTest, IconsCountStartedUnitsForwardAndWholeOnesBackward) {
    auto bar = Bar();
    bar->useIcons = true;
    bar->iconValue = 10;
    bar->icSize = Vector2(30, 30);
    bar->icOff = 5;
    struct Case {
        HUDBarFilling filling;
        int icons;
        Vector2 second;
    };
    // A maximum of 35 at 10 for each icon is 3.5 icons, which gives 4 forward and 3 backward. The
    // second icon starts after a size of 30 and a gap of 5, at 35.
    for (auto [filling, icons, second] :
         {Case{HUDBarFilling::LeftToRight, 4, {35, 0}}, Case{HUDBarFilling::RightToLeft, 3, {35, 0}},
          Case{HUDBarFilling::TopToBottom, 4, {0, 35}}}) {
        bar->filling = filling;
        List<Ref<BaseLabel>> labels;
        bar->Create(labels, Rect(0, 0, 200, 200), 35, 35, 0, 35);
        ASSERT_EQ(labels.Count(), icons) << static_cast<int>(filling);
        EXPECT_EQ(labels[1]->bounds.Position(), second) << static_cast<int>(filling);
    }
    // With a value of 15 of 35, the first two icons are full and the others empty.
    bar->filling = HUDBarFilling::LeftToRight;
    List<Ref<BaseLabel>> labels;
    // 15 / 10 is 1.5, and the started second icon counts as full.
    bar->Create(labels, Rect(0, 0, 200, 200), 15, 15, 0, 35);
    ASSERT_EQ(labels.Count(), 4);
    EXPECT_EQ(As<ImageLabel>(labels[1])->image, ColorTexture(kFill));
    EXPECT_EQ(As<ImageLabel>(labels[2])->image, ColorTexture(kEmpty));
}

// A bar of more icons than the limit shows that many, each standing for a larger share, so that it still shows how
// full the value is; it warns once.
TEST_F(ValueBarTest, IconsPastTheLimitEachStandForALargerShare) {
    // The limit outlives this test, so the last line puts it back. The checks in between are
    // EXPECTs, which let the test run on to that line after a failure.
    const int before = Engine::Limits().barIcons;
    Engine::Limits().barIcons = 4;
    auto bar = Bar();
    bar->useIcons = true;
    bar->icSize = Vector2(10, 10);
    // The lambda takes `bar` by reference, so after the new bar is assigned further down it draws
    // that one.
    const auto images = [&](float value, float max) {
        List<Ref<BaseLabel>> labels;
        bar->Create(labels, Rect(0, 0, 200, 200), value, value, 0, max);
        return labels.Map([](Ref<BaseLabel> label) { return As<ImageLabel>(label)->image; });
    };
    const Ref<Texture> fill = ColorTexture(kFill), empty = ColorTexture(kEmpty);
    // Half of the value fills two of the four icons, although each now stands for 500 million
    // units.
    EXPECT_EQ(images(1e9f, 2e9f), (List<Ref<Texture>>{fill, fill, empty, empty}));
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"A value bar of 2000000000 icons shows 4, the most that one bar shows (barIcons), each "
                                "standing for a larger share."});
    EXPECT_EQ(images(2e9f, 2e9f), (List<Ref<Texture>>{fill, fill, fill, fill}));
    EXPECT_EQ(images(3, 4), (List<Ref<Texture>>{fill, fill, fill, empty})) << "a bar within the limit is as before";
    // The full bar above was over the limit too, but the same bar had already warned.
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{});

    // A range of floats past any whole number, as a status effect's time may be, is told as it is.
    bar = Bar();
    bar->useIcons = true;
    bar->icSize = Vector2(10, 10);
    EXPECT_EQ(images(5e37f, 1e38f), (List<Ref<Texture>>{fill, fill, empty, empty}));
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"A value bar of 100000000000000000000000000000000000000 icons shows 4, the most that "
                                "one bar shows (barIcons), each standing for a larger share."});
    Engine::Limits().barIcons = before;
}

TEST_F(ValueBarTest, AnEmptyValueCanHideTheBar) {
    auto bar = Bar();
    bar->hideEmpty = true;
    List<Ref<BaseLabel>> labels;
    bar->Create(labels, Rect(0, 0, 100, 10), 0, 0, 0, 100);
    EXPECT_TRUE(labels.IsEmpty());
    // The list is still empty from the first call, so any label in it now comes from the value of
    // 1.
    bar->Create(labels, Rect(0, 0, 100, 10), 1, 1, 0, 100);
    EXPECT_FALSE(labels.IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
