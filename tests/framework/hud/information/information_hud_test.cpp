/*
 * Checks when an information HUD lays its text out again, what it listens to, and when its box is
 * hidden. Most tests build a setting with NewKind, hand it to StartWith, which registers it as the
 * only HUD and starts the framework, then change variables and step frames. Results are read from
 * the text of the live labels through Shown, from the number of listeners, or from the box of the
 * first HUD instance. Set announces a change of a variable while SetSilent does not, and the tests
 * pick between them to separate updates by timer from updates by variables.
 */
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/elements/hud_text.h"
#include "framework/hud/information/information_hud_content.h"
#include "framework/hud/information/information_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A project whose only HUD is an information HUD with one text.
class InformationHUDTest : public FrameworkTest {
protected:
    Ref<UI::InformationHUDSetting> NewKind(const std::string& text) {
        auto setting = Make<UI::InformationHUDSetting>();
        // Shown whether a game runs or not.
        setting->gameState = Make<GameRunningState>();
        setting->gameState->gameRunning = Consider::Ignore;
        auto element = Make<HUDText>();
        element->text = PerLanguage(text);
        // Replaces the whole list, so the HUD has exactly this one text.
        setting->element = {element};
        return setting;
    }

    void StartWith(Ref<UI::InformationHUDSetting> setting) {
        auto hud = Make<HUDSetting>("Information");
        hud->settings = setting;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        // The registry has to be in place before Start; the steps after it give the HUD a few
        // frames to appear.
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        Step(3);
    }

    static std::string Shown() {
        std::string shown;
        // Searches the heap instead of asking the HUD instance, so it also works when there is
        // none. The texts are joined without a separator, and the result is empty when no live
        // content has a text label.
        for (auto object : Heap::LiveObjects()) {
            if (auto content = As<InformationHUDContent>(object)) {
                for (auto laid : content->LaidOut()) {
                    for (auto label : laid->label) {
                        if (auto text = As<TextLabel>(label)) {
                            shown += text->text;
                        }
                    }
                }
            }
        }
        return shown;
    }

    /// While the game runs and the player has no control, a HUD with no texts (the framework's own, unless a project
    /// writes one) is displayed: whether its box shows.
    bool ShowsItsBox() {
        Qarn::Game()->SetRunning(true);
        // Neither the running game nor the block is undone here, so both last for the rest of the
        // test.
        Qarn::Control()->SetBlockControl(1, /*notify=*/false);
        Step(3);
        auto instances = Qarn::GUI()->HUDInstances();
        EXPECT_EQ(instances.Count(), 1);
        EXPECT_TRUE(!instances.IsEmpty() && instances[0]->Displaying());
        // EXPECT does not stop the test, so the list is checked again before its first entry is
        // used. A missing instance, a missing box and a hidden box all give false.
        return !instances.IsEmpty() && instances[0]->Box() && !instances[0]->Box()->Hidden();
    }
};

TEST_F(InformationHUDTest, ATimerLaysTheTextsOutAgainNoSoonerThanTheMinimumTime) {
    auto setting = NewKind("frame #varstringframe#");
    setting->autoUpdate = true;
    setting->updateInterval = 1;
    // Longer than the interval on purpose: the timer asks every second, but a layout may follow
    // the last one only after three.
    setting->minUpdateTimeout = 3;
    StartWith(setting);
    auto variables = Qarn::Game()->Variables();
    List<std::string> layouts;
    for (int frame = 0; frame < 60 * 7; frame++) {
        // The value differs in every frame, so each new layout is visible as a new text. Setting
        // it silently leaves the timer as the only reason for one.
        variables->SetSilent("frame", ToString(frame));
        Step();
        if (layouts.IsEmpty() || layouts.Last() != Shown()) {
            layouts.Add(Shown());
        }
    }
    // The loop covers 420 frames, or seven seconds at 60 frames each. The layout after 6 seconds
    // is the last that fits, as the next would come at 9.
    EXPECT_EQ(layouts.Count(), 3) << "laid out at the start and after 3 and 6 seconds";
}

TEST_F(InformationHUDTest, NoPositiveIntervalMeansNoTimer) {
    auto setting = NewKind("frame #varstringframe#");
    setting->autoUpdate = true;
    // autoUpdate stays on, so it is the interval of zero alone that has to keep the timer from
    // running.
    setting->updateInterval = 0;
    StartWith(setting);
    const std::string first = Shown();
    Qarn::Game()->Variables()->SetSilent("frame", "later");
    // Two seconds, enough for a timer of one second to show itself if there were one.
    Step(120);
    EXPECT_EQ(Shown(), first);
}

TEST_F(InformationHUDTest, TheHUDListensOnceWhileShownAndNotAtAllOnceClosed) {
    auto setting = NewKind("gold #varstringgold#, offer #buyprice#");
    setting->updateByVariables = true;
    StartWith(setting);
    // Counts are compared with each other and not with fixed numbers, since other parts of the
    // framework may listen to the same events.
    auto changed = [] { return Qarn::Game()->Variables()->Changed().Count(); };
    auto tooltip = [] { return Qarn::GUI()->Tooltip()->Changed().Count(); };
    const std::string before = Shown();
    for (int i = 0; i < 5; i++) {
        Qarn::Game()->Variables()->Set("gold", ToString(i));
        Step();
    }
    EXPECT_NE(Shown(), before) << "a change of a variable lays the text out again";
    // Taken after the five changes, so the HUD has already been through updates when its listeners
    // are counted.
    const int listening = changed();
    const int listeningToTooltips = tooltip();
    Qarn::HUDs()->Get(0)->SetToggle(false);
    Step(60);
    EXPECT_EQ(changed(), listening - 1) << "closed, it no longer follows the variables";
    EXPECT_EQ(tooltip(), listeningToTooltips - 1) << "nor the tooltip, whose buy price its text shows";
    Qarn::HUDs()->Get(0)->SetToggle(true);
    Step(60);
    EXPECT_EQ(changed(), listening) << "reopened, it listens once again";
}

TEST_F(InformationHUDTest, TheFrameworksOwnHUDOfAProjectWithoutHUDsShowsNoEmptyBox) {
    // An empty data object stands for a project that has no HUDs. StartWith is not used, because
    // it would register one.
    SetFile(FileKey(SettingsKind::HUDsSettings), Make<DataObject>()->GetDataFile(FileKey(SettingsKind::HUDsSettings)));
    Start();
    EXPECT_EQ(Qarn::HUDs()->GetName(0), "Default HUD");
    // ShowsItsBox also expects the HUD to count as displaying, so this asks for a hidden box on a
    // HUD that is otherwise shown.
    EXPECT_FALSE(ShowsItsBox());
}

TEST_F(InformationHUDTest, AHUDHiddenWhileEmptyShowsItsBoxWhileItsTextShowsSomething) {
    auto setting = NewKind("#varstringnote#");
    setting->hideEmptyHUD = true;
    setting->updateByVariables = true;
    StartWith(setting);
    // Fetched anew for each check instead of being kept, so a box replaced in between does not
    // matter.
    auto box = [] { return Qarn::GUI()->HUDInstances()[0]->Box(); };
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->Hidden()) << "its one text shows nothing";
    Qarn::Game()->Variables()->Set("note", "Find the herbs");
    Step(3);
    EXPECT_FALSE(box()->Hidden()) << "its text shows a note";
    EXPECT_EQ(Shown(), "Find the herbs");
    // An empty value counts as showing nothing, just like the variable that was not yet set at the
    // start.
    Qarn::Game()->Variables()->Set("note", "");
    Step(3);
    EXPECT_TRUE(box()->Hidden()) << "the note is gone";
}

TEST_F(InformationHUDTest, AWrittenHUDWithoutTextsShowsItsBoxAsWritten) {
    // The setting has no element and hideEmptyHUD is left as constructed. Unlike the default HUD
    // above, this one keeps its empty box.
    StartWith(Make<UI::InformationHUDSetting>());
    EXPECT_TRUE(ShowsItsBox());
}

}  // namespace
}  // namespace QarnFramework
