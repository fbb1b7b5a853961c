/*
 * Runs a game whose single HUD shows the console, then adds lines and checks the text that the box
 * lays out. StartWith prepares the settings, starts the game and returns the content. The tests
 * then change the console, the tabs or the scroll position and step a few frames before they read
 * the text. Recreating the HUDs replaces the content, so it has to be fetched again from the
 * instance afterwards.
 */
#include "framework/hud/console/console_hud.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_type.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A running game with two console types, whose only HUD is a console HUD.
class ConsoleHUDTest : public FrameworkTest {
protected:
    // The settings have to be in place before Start. The game must also be running for the HUD's
    // game state to hold, and the steps let the instance open and build its content.
    Ref<ConsoleHUDContent> StartWith(Ref<UI::ConsoleHUDSetting> setting) {
        auto types = Make<ConsoleTypesSettings>();
        // A type's place in this list is its ID: 0 is Battle and 1 is Items.
        types->data = {Make<ConsoleType>("Battle"), Make<ConsoleType>("Items")};
        SetData(SettingsKind::ConsoleTypesSettings, types);
        auto console = Make<ConsoleSettings>();
        console->useConsole = true;
        SetData(SettingsKind::ConsoleSettings, console);
        setting->gameState = Make<GameRunningState>();
        auto hud = Make<HUDSetting>("Console");
        hud->type = HUDType::Console;
        hud->settings = setting;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        Qarn::Game()->SetRunning(true);
        Step(3);
        auto instance = Qarn::GUI()->HUDInstances()[0];
        EXPECT_TRUE(instance->IsControlable()) << "its tabs can be clicked";
        return As<ConsoleHUDContent>(instance->Box()->Content());
    }

    // The line of type 1 stands between two of type 0, so the result shows both the order and the
    // filter at work.
    static void AddLines() {
        auto console = Qarn::Game()->Console();
        console->AddLine("hit", 0);
        console->AddLine("found", 1);
        console->AddLine("missed", 0);
    }

    // A bar ends each text, which keeps the lines apart; labels that are not text are left out.
    static std::string Shown(Ref<ConsoleHUDContent> content) {
        std::string shown;
        for (auto label : content->Text()->label) {
            if (auto text = As<TextLabel>(label)) {
                shown += text->text + "|";
            }
        }
        return shown;
    }
};

TEST_F(ConsoleHUDTest, TheBoxFollowsTheConsoleNewestLineFirstWhenInverted) {
    auto setting = Make<UI::ConsoleHUDSetting>();
    setting->consoleInvert = true;
    auto content = StartWith(setting);
    AddLines();
    Step(3);
    EXPECT_EQ(Shown(content), "missed|found|hit|");
}

TEST_F(ConsoleHUDTest, TheAllTabComesFirstAndEachTypesTabShowsOnlyItsLines) {
    auto setting = Make<UI::ConsoleHUDSetting>();
    setting->allConsoleTypes = false;
    setting->consoleTypeID = {0, 1};
    setting->consoleTabs = true;
    setting->consoleAllTab = true;
    auto content = StartWith(setting);
    // -1 stands for the all tab and goes before the two types, so a type's tab index is one more
    // than its place in the setting.
    EXPECT_EQ(content->ConsoleTypes(), (List<int>{-1, 0, 1}));
    EXPECT_EQ(content->Tabs().tabs.Count(), 3);
    EXPECT_EQ(content->TabsSelection(), 0) << "the all tab is selected at the start";
    AddLines();
    Step(3);
    EXPECT_EQ(Shown(content), "hit|found|missed|");

    // Tab 2 is the third entry of {-1, 0, 1}, so type 1, whose only line is "found".
    content->TabClicked(2);
    Step(2);
    EXPECT_EQ(Shown(content), "found|");
    content->TabClicked(2);
    EXPECT_FALSE(content->NewContent()) << "the selected tab again lays out nothing";
    content->TabClicked(1);
    EXPECT_TRUE(content->NewContent());
    Step(2);
    EXPECT_EQ(Shown(content), "hit|missed|");

    Qarn::GUI()->RecreateHUDs();
    Step(3);
    auto again = As<ConsoleHUDContent>(Qarn::GUI()->HUDInstances()[0]->Box()->Content());
    EXPECT_EQ(again->ConsoleTypes(), (List<int>{-1, 0, 1}))
        << "a recreation, as at a language change, adds no second all tab";
    EXPECT_EQ(As<UI::ConsoleHUDSetting>(Qarn::HUDs()->Get(0)->settings)->consoleTypeID, (List<int>{0, 1}))
        << "the all tab goes into the content's list, not the setting's";
}

TEST_F(ConsoleHUDTest, ANewLineScrollsToTheEndWhenTheViewWasThereOrAlways) {
    struct Case {
        bool always;
        bool atEndBefore;
        bool toEnd;
    };
    const List<Case> cases{{false, true, true}, {false, false, false}, {true, false, true}};
    // A box 50 high that scrolls, and more lines than it holds.
    auto boxes = Make<GUIBoxesSettings>();
    auto box = Make<GUIBoxSetting>();
    box->boxBounds = Rect(0, 0, 300, 50);
    // Without padding the visible height is the full 50, which the end position worked out below
    // relies on.
    box->boxPadding = Vector4();
    box->heightAdjustment = BoxHeightAdjustment::Scroll;
    boxes->data = {box};
    SetData(SettingsKind::GUIBoxesSettings, boxes);
    auto setting = Make<UI::ConsoleHUDSetting>();
    setting->consoleInvert = true;
    setting->consoleAutoScrollDown = true;
    auto content = StartWith(setting);
    for (int i = 0; i < 4; i++) {
        AddLines();
    }
    Step(3);
    // The flag has to change on the setting that the running project holds, which need not be the
    // object passed to StartWith.
    auto running = As<UI::ConsoleHUDSetting>(Qarn::HUDs()->Get(0)->settings);
    for (const auto& [always, atEndBefore, toEnd] : cases) {
        running->alwaysAutoScrollDown = always;
        // 10000 lies far beyond the text and so stands for its end.
        content->SetScroll(Vector2(0, atEndBefore ? 10000.0f : 0.0f));
        Qarn::Game()->Console()->AddLine("more", 0);
        Step(3);
        // The text grows by a line in each round, so the end is worked out anew: it is the offset
        // at which the last 50 of the height fill the box.
        const float end = content->Text()->bounds.height - 50;
        ASSERT_GT(end, 0) << "the lines overflow the box";
        EXPECT_NEAR(content->Scroll().y, toEnd ? end : 0, 1e-3f) << always << " " << atEndBefore;
    }
}

TEST_F(ConsoleHUDTest, AContentThatIsDroppedNoLongerFollowsTheConsole) {
    auto content = StartWith(Make<UI::ConsoleHUDSetting>());
    // Comparing with the count from before leaves other followers of the console out of it; a
    // dropped content that stayed subscribed would raise the count by one.
    const int following = Qarn::Game()->Console()->Changed().Count();
    Qarn::GUI()->RecreateHUDs();
    Step(3);
    EXPECT_EQ(Qarn::Game()->Console()->Changed().Count(), following)
        << "the new content follows the console in place of the old";
}

}  // namespace
}  // namespace QarnFramework
