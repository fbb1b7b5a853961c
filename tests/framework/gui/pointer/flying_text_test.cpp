/*
 * Shows flying texts over a target and follows them from the first number to their end, once for
 * each interface type. The fixture sets the interface before Start, puts up a camera and prepares
 * settings that Show passes on: a count from 40 percent that lasts one second, and a lifetime of
 * two. Many expected numbers rest on these values, and a test that needs others changes the
 * settings before it shows its text. MoveAsset builds the move events that replace the fixed
 * lifetime.
 */
#include "framework/gui/pointer/flying_text.h"

#include <SDL.h>

#include "desktop/window.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_file.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/move_event.h"
#include "framework/events/movers/color_fader.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/pointer/flying_text_position.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Flying texts over an object in front of the camera, on either interface.
class FlyingTextTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    FlyingTextTest() {
        auto menu = Make<MenuSettings>();
        menu->guiSystemType = GetParam();
        // The settings are registered before Start, so the framework starts with the interface
        // under test.
        SetData(SettingsKind::MenuSettings, menu);
        Start();
        auto eye = Make<WorldObject>("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        // The target stays at the origin, which puts it ten metres in front of the camera.
        eye->GetTransform()->SetPosition({0, 0, -10});
        settings->startCountFrom = 40;
        settings->countTime = 1;
        settings->destroyTime = 2;
    }

    // The percent sign in the text stands for the number: "-%!" with a start value of 100 is shown
    // as "-100!".
    Ref<FlyingText> Show(int number, const std::string& text = "%") {
        auto shown = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
        shown->ShowNumber(number, text, target, settings, TextFormat::Default(), "0");
        return shown;
    }

    bool IsNewUI() const { return GetParam() == GUISystemType::NewUI; }

    Ref<FlyingTextSettings> settings = Make<FlyingTextSettings>();
    Ref<WorldObject> target = Make<WorldObject>("Target");
};

TEST_P(FlyingTextTest, ANumberCountsUpFromItsStartShareAndTheTextGoesAtItsEnd) {
    auto text = Show(250, "-%!");
    EXPECT_EQ(text->ShownText(), "-100!") << "40 percent of 250";
    StepSeconds(0.5f);
    // Linear from 100 to 250 over a second: halfway after half a second, give or take the frame.
    const int halfway = std::stoi(text->ShownText().substr(1));
    // The number grows by 150 a second, so 175 is the exact middle; 3 to either side allows for
    // 0.02 seconds.
    EXPECT_GE(halfway, 172);
    EXPECT_LE(halfway, 178);
    // This makes 1.1 seconds in all, just past the counting time, so the full number must stand.
    StepSeconds(0.6f);
    EXPECT_EQ(text->ShownText(), "-250!");
    EXPECT_EQ(IsNewUI(), bool(text->Widget()));
    if (text->Widget()) {
        EXPECT_EQ(text->Widget()->text, "-250!");
    }
    // The widget is held separately because the text is gone by the time the widget's return to
    // the pool is checked.
    auto widget = text->Widget();
    StepSeconds(1);
    EXPECT_FALSE(text) << "destroyed after two seconds";
    // The test lets go of its own reference before counting, so it cannot be what keeps the text
    // alive.
    text = {};
    EXPECT_EQ(LiveCount<FlyingText>(), 0);
    if (IsNewUI()) {
        EXPECT_EQ(LiveCount<TextWidget>(), 1) << "the widget went back to the pool";
        // A flying text turns its widget about the centre. The pool must put back the top left
        // pivot and the full scale, or the next label made from it would be misplaced.
        EXPECT_EQ(widget->Rectangle()->pivot, Vector2(0, 1));
        EXPECT_EQ(widget->Object()->GetTransform()->LocalScale(), Vector3::One());
    }
}

TEST_P(FlyingTextTest, TheStartShareOfANumberIsExactWhereTheShareOfItIsWhole) {
    struct Case {
        int value;
        float share;
        int start;
    };
    // A value over 100 first, times the share, falls just short of a whole number for values such as 29 or 53.
    for (auto [value, share, start] : {Case{29, 100, 29}, Case{53, 100, 53}, Case{250, 40, 100}, Case{-57, 100, -57},
                                       Case{7, 50, 3}, Case{99, 0, 0}}) {
        // A fraction is dropped: 50 percent of 7 is 3.5 and the count starts at 3. A share of 0
        // starts at 0.
        settings->startCountFrom = share;
        EXPECT_EQ(Show(value)->ShownText(), std::to_string(start)) << share << " percent of " << value;
    }
}

TEST_P(FlyingTextTest, TheTextFollowsItsObjectAndTakesTheFadedColour) {
    auto text = Show(5);
    Step();
    const Vector3 start = text->ScreenPosition();
    text->Object()->GetTransform()->SetPosition({0, 1, 0});
    Step();
    EXPECT_LT(text->ScreenPosition().y, start.y) << "up in the world is up on the screen";
    EXPECT_FLOAT_EQ(text->ScreenPosition().x, start.x);

    // The alpha has to reach the text and, on the new interface, the renderer of its widget too.
    text->SetColor(Color(1, 1, 1, 0.25f));
    EXPECT_FLOAT_EQ(text->Color().a, 0.25f);
    if (IsNewUI()) {
        EXPECT_FLOAT_EQ(text->Widget()->Renderer()->color.a, 0.25f);
        auto rectangle = text->Widget()->Rectangle();
        EXPECT_EQ(rectangle->pivot, Vector2(0.5f, 0.5f));
    }
}

TEST_P(FlyingTextTest, TheTargetFlashesOnlyWhenTheSettingsHaveAFlash) {
    settings->useFlash = true;
    // The case without a flash comes first, since a fader added by the other would still be on the
    // target.
    Show(1);
    EXPECT_FALSE(target->GetComponent<EventFader>()) << "no flash given";
    settings->flash = Make<FadeColorSettings>();
    Show(1);
    EXPECT_TRUE(target->GetComponent<EventFader>());
}

TEST_P(FlyingTextTest, AFrozenGameHoldsTheText) {
    auto text = Show(100);
    Qarn::Game()->FreezeTime(true);
    // Three seconds are longer than the whole lifetime, yet the text neither counts on nor goes:
    // 40 percent of 100 is still shown.
    StepSeconds(3);
    EXPECT_TRUE(text);
    EXPECT_EQ(text->ShownText(), "40");
    Qarn::Game()->FreezeTime(false);
    // Both clocks go on from where they stopped: after 1.1 seconds the count is done, and after
    // 2.1 the text is gone.
    StepSeconds(1.1f);
    EXPECT_EQ(text->ShownText(), "100");
    StepSeconds(1);
    EXPECT_FALSE(text);
}

TEST_P(FlyingTextTest, FormatCodesSetTheFormatAndLeaveTheText) {
    struct Case {
        std::string text, shown;
    };
    // Codes with a number end at their closing mark, while bolditalic needs none. In the third
    // case "#text.bold" stays as text, and the spaces on both sides of the removed code remain,
    // which gives two in a row.
    const Case cases[] = {
        {"#text.color3#Hit", "Hit"},
        {"#text.size20#Big #text.size20#twice", "Big twice"},
        {"#text.bold A #text.bolditalic B", "#text.bold A  B"},
        {"#text.shadow2#Miss#text.color1#", "Miss"},
    };
    for (const auto& test : cases) {
        auto text = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
        text->ShowText(test.text, target, settings, TextFormat::Default());
        EXPECT_EQ(text->ShownText(), test.shown) << test.text;
    }
    if (IsNewUI()) {
        auto text = Make<FlyingTextPositionSettings>()->CreateFlyingText(target);
        // The two codes touch: the size ends at its own closing mark, the next mark opens the
        // italic code, and the text begins right after it.
        text->ShowText("#text.size31##text.italicSlow", target, settings, TextFormat::Default());
        EXPECT_EQ(text->Widget()->fontSize, 31);
        EXPECT_EQ(text->Widget()->fontStyle, FontStyle::Italic);
    }
}

/// A move event that waits for `seconds`; with no seconds it has no steps at all.
Ref<QarnMoveEvent> MoveAsset(std::optional<float> seconds) {
    auto event = Make<MoveEvent>();
    if (seconds) {
        auto wait = Make<Events::Steps::WaitStep>();
        wait->time = Make<EventFloat>(*seconds);
        event->step = {wait};
        event->startIndex = 0;
    }
    auto asset = Make<QarnMoveEvent>();
    // The asset is filled from the event's saved data, so the steps pass through saving and
    // loading before they run.
    asset->SetData(event->GetData()->GetDataFile("event"));
    return asset;
}

TEST_P(FlyingTextTest, AMoveEventDecidesTheLifetime) {
    // The fixed lifetime is shorter than the two seconds of the event, so a text still there after
    // 1.5 seconds proves that the event decides.
    settings->destroyTime = 1;
    settings->moveEvent->Set(MoveAsset(2.0f));
    auto text = Show(10);
    StepSeconds(1.5f);
    EXPECT_TRUE(text) << "the event still runs";
    StepSeconds(0.7f);
    EXPECT_FALSE(text);

    // The lifetime of one second still stands, so a text that is gone after a single step was
    // ended by the empty event.
    settings->moveEvent->Set(MoveAsset(std::nullopt));
    auto instant = Show(10);
    Step();
    EXPECT_FALSE(instant) << "an event without steps ends as it starts";
    text = {};
    instant = {};
    EXPECT_EQ(LiveCount<FlyingText>(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, FlyingTextTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
