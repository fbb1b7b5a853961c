/*
 * Checks the small records behind a box's effects: a colour fade between two alpha values, a point
 * that eases to a target, and a box setting read from stored data. The two faders are plain
 * objects that the tests advance by passing times to Fade, so no frame has to run. The setting
 * tests go through Read, which fills a data object and hands it to a new setting, so the results
 * come from the stored keys and the defaults.
 */
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/vector2_fader.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

TEST(FadeColorSettingsTest, FadesOnlyItsChannelsAndEndsAtItsTime) {
    FadeColorSettings fade(0.5f, 0, 1);
    Color color(0.2f, 0.3f, 0.4f, 0);
    const Color start = color;
    EXPECT_FALSE(fade.Fade(color, start, 0.25f));
    // A quarter of a second is half of the 0.5 s, so alpha stands halfway between 0 and 1.
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_EQ(Color(color.r, color.g, color.b, 0), start) << "red, green and blue do not fade";
    EXPECT_TRUE(fade.Fade(color, start, 0.6f));
    EXPECT_FLOAT_EQ(color.a, 1);
}

TEST(FadeColorSettingsTest, WithoutDurationEachWayLandsAtOnce) {
    FadeColorSettings fade(0, 0.2f, 0.8f);
    Color color;
    // With a time of 0 there is no fraction of the way to work out, so the first call must land on
    // the end value and report that it is done.
    EXPECT_TRUE(fade.Fade(color, Color(0, 0, 0, 0.2f), 0));
    EXPECT_FLOAT_EQ(color.a, 0.8f);
    EXPECT_TRUE(fade.RevertFade(color, Color(0, 0, 0, 0.2f), 0));
    EXPECT_FLOAT_EQ(color.a, 0.2f);
}

TEST(FadeColorSettingsTest, StartsFromTheCurrentColourOnlyWhenAsked) {
    FadeColorSettings fade(0.3f, 0.1f, 1);
    Color color(1, 1, 1, 0.7f);
    // GetStart overwrites the alpha of 0.7 with the start value 0.1 unless fromCurrent is set.
    fade.GetStart(color);
    EXPECT_FLOAT_EQ(color.a, 0.1f);
    fade.fromCurrent = true;
    color.a = 0.7f;
    fade.GetStart(color);
    EXPECT_FLOAT_EQ(color.a, 0.7f);
}

TEST(Vector2FaderTest, LandsOnTheTargetAndStops) {
    Vector2Fader fader(EaseType::EaseInOutQuad, 0.5f);
    fader.Start({0, 0}, {100, -40});
    Vector2 position;
    fader.Fade(position, 0.25f);
    EXPECT_TRUE(fader.Fading());
    // EaseInOutQuad is symmetric, so half the time is half the way: 50 of 100.
    EXPECT_FLOAT_EQ(position.x, 50);
    fader.Fade(position, 0.5f);
    EXPECT_FALSE(fader.Fading());
    EXPECT_EQ(position, Vector2(100, -40));
}

class BoxSettingTest : public FrameworkTest {
protected:
    BoxSettingTest() { Start(); }

    static Ref<GUIBoxSetting> Read(FunctionRef<void(DataObject&)> fill) {
        auto data = Make<DataObject>();
        fill(*data);
        auto setting = Make<GUIBoxSetting>();
        setting->SetData(data);
        return setting;
    }
};

TEST_F(BoxSettingTest, TheChoiceOffsetFollowsTheLineSpacingOnlyWhenItWasNotStored) {
    auto older = Read([](DataObject& data) { data.Set("lineSpacing", 24.0f); });
    EXPECT_FLOAT_EQ(older->choiceOffsetToText, 24);
    auto stored = Read([](DataObject& data) {
        data.Set("lineSpacing", 24.0f);
        data.Set("choiceOffsetToText", 3.0f);
    });
    EXPECT_FLOAT_EQ(stored->choiceOffsetToText, 3);
}

TEST_F(BoxSettingTest, FlatBehavioursOfOlderTemplatesFillTheOpenAndCloseEffects) {
    auto setting = Read([](DataObject& data) {
        data.Set("useFadeIn", true);
        data.Set("moveIn", true);
        data.Set("moveInDelay", 0.2f);
        data.Set("moveInUseScale", true);
        data.Set("moveInStart", Vector2(5, 6));
        data.Set("moveOutTime", 0.7f);
        data.Set("centerPosition", true);
    });
    auto open = setting->openBoxBehaviour;
    EXPECT_TRUE(open->useFade);
    EXPECT_TRUE(open->useMove);
    EXPECT_TRUE(open->useScale) << "the scale is read because the box moves";
    EXPECT_FLOAT_EQ(open->moveDelay, 0.2f);
    // The stored moveInDelay feeds the scale as well as the move.
    EXPECT_FLOAT_EQ(open->scaleDelay, 0.2f);
    EXPECT_EQ(open->movePosition, Vector2(5, 6));
    EXPECT_FALSE(setting->closeBoxBehaviour->useFade);
    // The time is taken over although no key switches a closing move on.
    EXPECT_FLOAT_EQ(setting->closeBoxBehaviour->moveTime, 0.7f);
    EXPECT_EQ(setting->contentVerticalAlignment, VerticalTextAlignment::Middle);
}

}  // namespace
}  // namespace QarnFramework
