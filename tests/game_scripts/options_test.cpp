/*
 * Drives the graphics and audio settings menus through their widgets and public methods, then
 * checks the texts, screen, quality state, mixer levels and stored options that result. The
 * graphics fixture builds its menu in Open, since a test may need to set a field or write an
 * options file before the first frame starts the menu. The audio fixture spawns its menu as a
 * member and leaves the starting frame to the test. Screen, quality, preferences and the options
 * file live outside the menus, so a second menu made in the same test can stand for a restart of
 * the game.
 */
#include <filesystem>

#include "engine/audio/audio_mixer.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/listener_call.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/render/quality.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "game_scripts/options/audio_settings_menu.h"
#include "game_scripts/options/graphics_settings_menu.h"
#include "support/engine_test.h"

namespace GameScripts {
namespace {

using namespace Engine;

/// A graphics options screen whose controls call the menu, as a scene would wire them.
class GraphicsMenuTest : public EngineTest {
protected:
    GraphicsMenuTest() {
        Quality::SetLevels({{.name = "Fast"}, {.name = "Good"}, {.name = "Best"}});
        // The tests expect two buttons from these four modes: 1280x720 at 30 repeats a size,
        // 1280x800 repeats a width, and neither gets a button of its own.
        Screen::SetResolutions({{1280, 720, 60}, {1280, 720, 30}, {1280, 800, 60}, {1920, 1080, 60}});
        // Starting on the last mode makes the wanted button differ from the first one, so choosing
        // button 0 is a visible change.
        Screen::SetResolution(1920, 1080);
    }

    /// Makes the screen; `configure` may set the menu's settings before it starts.
    void Open(FunctionRef<void(GraphicsSettingsMenu&)> configure = [](GraphicsSettingsMenu&) {}) {
        // The target has to exist before the first Slider or Toggle call, because Listener stores
        // it in each call as it is made.
        menuTarget = NewObject("Menu");
        menu = menuTarget->AddComponent<GraphicsSettingsMenu>();
        menu->qualityLevelSlider = Slider("SetQuality");
        menu->antiAliasSlider = Slider("SetAntiAlias");
        menu->shadowResolutionSlider = Slider("SetShadowResolution");
        menu->textureQualitySlider = Slider("SetTextureQuality");
        menu->anisotropicModeSlider = Slider("SetAnisotropicFiltering");
        menu->anisotropicLevelSlider = Slider("SetAnisotropicFilteringLevel");
        // The loop runs over the addresses of the fields, so each new widget is stored in the menu
        // itself; a loop over the values would fill copies.
        for (auto* text : {&menu->qualityText, &menu->antiAliasText, &menu->shadowText, &menu->textureText,
                           &menu->anisotropicModeText, &menu->anisotropicLevelText, &menu->fpsCounterText,
                           &menu->currentResolutionText}) {
            *text = NewObject("Text")->AddComponent<TextWidget>();
        }
        menu->FPSToggle = Toggle("ShowFPS");
        menu->windowedModeToggle = Toggle("SetWindowedMode");
        menu->vSyncToggle = Toggle("SetVSync");
        const auto list = NewObject("List");
        // The panel sits two levels below the list object, and the test of the resolution list
        // climbs back up by two parents to reach it.
        menu->resolutionsPanel = NewChild(NewChild(list, "Viewport"), "Panel");
        menu->resButtonModel = WorldObject::CreateModel("Button");
        menu->resButtonModel->AddComponent<ButtonWidget>();
        const auto label = WorldObject::CreateModel("Label");
        label->AddComponent<TextWidget>();
        // The label hangs under the button model so that each button made from it carries a text,
        // which ButtonTexts looks for among the children.
        label->GetTransform()->SetParent(menu->resButtonModel->GetTransform());
        // Runs after the widgets are in place, so a test may also set a control here, and before
        // the step, so the menu sees the change when it starts.
        configure(*menu);
        Step();
    }

    // Makes a slider that calls the named menu method on a change. All sliders share the range 0
    // to 3, which holds the highest index the tests choose. The range is set before the listener
    // is added, so setting it cannot call the menu.
    Ref<SliderWidget> Slider(const std::string& handler) {
        const auto slider = NewObject("Slider")->AddComponent<SliderWidget>();
        slider->SetRange(0, 3);
        slider->onValueChanged.Add(Listener(handler));
        return slider;
    }

    Ref<ToggleWidget> Toggle(const std::string& handler) {
        const auto toggle = NewObject("Toggle")->AddComponent<ToggleWidget>();
        toggle->onValueChanged.Add(Listener(handler));
        return toggle;
    }

    // Binds a method of the menu by its name. The target is read here once, so a call made for one
    // menu does not move to the next when Open runs again.
    Ref<ListenerCall> Listener(const std::string& handler) {
        const auto call = Make<ListenerCall>();
        call->target = menuTarget;
        call->method = handler;
        return call;
    }

    // Reads the labels in the order of the panel's children, so comparing the result checks the
    // order of the buttons as well as their texts.
    List<std::string> ButtonTexts() const {
        List<std::string> texts;
        for (auto button : menu->resolutionsPanel->GetTransform()->Children()) {
            texts.Add(button->Object()->GetComponentInChildren<TextWidget>()->text);
        }
        return texts;
    }

    /// The listeners aim at this object, which stands for the menu on it.
    Ref<WorldObject> menuTarget;
    // Open replaces this reference but does not destroy the earlier menu; a test that opens twice
    // has to do that itself.
    Ref<GraphicsSettingsMenu> menu;
};

TEST_F(GraphicsMenuTest, OneButtonStandsForEachNewWidthAndHeight) {
    Open();
    EXPECT_EQ(ButtonTexts(), List<std::string>({"1280x720", "1920x1080"}));
    EXPECT_EQ(menu->currentResolutionText->text, "1920x1080");
}

TEST_F(GraphicsMenuTest, AResolutionButtonPutsItsOwnResolutionInForce) {
    // The toggle is set before the menu starts, so the screen is already windowed when the first
    // resolution is chosen.
    Open([](GraphicsSettingsMenu& menu) { menu.windowedModeToggle->SetOn(true); });
    const auto buttons = menu->resolutionsPanel->GetTransform()->Children();
    // An assertion that ends the test, since the lines below index both buttons.
    ASSERT_EQ(buttons.Count(), 2);
    // Runs the click listeners directly, so no pointer position or event system is needed.
    ListenerCall::InvokeAll(buttons[0]->Object()->GetComponent<ButtonWidget>()->onClick);
    EXPECT_EQ(menu->currentResolutionText->text, "1280x720");
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_FALSE(Screen::IsFullScreen()) << "the windowed mode stays";
    ListenerCall::InvokeAll(buttons[1]->Object()->GetComponent<ButtonWidget>()->onClick);
    EXPECT_EQ(menu->currentResolutionText->text, "1920x1080");
}

// The list opens on the button of the resolution wanted, so that the arrows and Return work it, and a choice closes it
// and gives the selection back to the control that opened it; the list shut with the selection elsewhere leaves it.
TEST_F(GraphicsMenuTest, TheListOfResolutionsOpensOnTheWantedOneAndClosesOnAChoice) {
    Open();
    const auto events = NewObject("Events")->AddComponent<PointerEventSystem>();
    const auto opener = NewObject("Resolution button");
    opener->AddComponent<ButtonWidget>();
    // The selection has to be on the opener before the list is shown, for that is the object
    // expected to get it back.
    events->Select(opener);
    const auto list = menu->resolutionsPanel->GetTransform()->Parent()->Parent()->Object();
    // Open leaves the list active, and the same call both shows and shuts it, so it must be hidden
    // first for the call below to count as an opening.
    list->SetActive(false);
    const auto buttons = menu->resolutionsPanel->GetTransform()->Children();
    ASSERT_EQ(buttons.Count(), 2);

    menu->ShowResolutionOptions();
    EXPECT_TRUE(list->IsActiveSelf());
    EXPECT_EQ(events->Selected(), buttons[1]->Object()) << "1920x1080, the screen's";
    ListenerCall::InvokeAll(buttons[0]->Object()->GetComponent<ButtonWidget>()->onClick);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_FALSE(list->IsActiveSelf()) << "the choice closes the list";
    EXPECT_EQ(events->Selected(), opener);

    menu->ShowResolutionOptions();
    EXPECT_EQ(events->Selected(), buttons[0]->Object()) << "1280x720, now wanted";
    // With the selection moved to another control, the next call shuts the list without a choice.
    // The selection must then stay on that control and not jump back to the opener.
    const auto elsewhere = NewObject("Save");
    elsewhere->AddComponent<ButtonWidget>();
    events->Select(elsewhere);
    menu->ShowResolutionOptions();
    EXPECT_FALSE(list->IsActiveSelf());
    EXPECT_EQ(events->Selected(), elsewhere);
}

TEST_F(GraphicsMenuTest, ControlsApplyTheirTableAndShowWhatIsInForce) {
    Open();
    // The slider's value is an index into a table, not a sample count: 2 stands for 4 samples, and
    // 3 for 8, as the restart test shows.
    menu->antiAliasSlider->SetValue(2);
    EXPECT_EQ(menu->antiAliasText->text, "4x Multi Sampling");
    menu->antiAliasSlider->SetValue(0);
    EXPECT_EQ(menu->antiAliasText->text, "Off");
    menu->shadowResolutionSlider->SetValue(3);
    EXPECT_EQ(Quality::Current().shadowResolution, ShadowResolution::VeryHigh);
    // The last index switches the mode off here, whereas for anti-aliasing it is index 0 that
    // means off.
    menu->anisotropicModeSlider->SetValue(3);
    EXPECT_EQ(menu->anisotropicModeText->text, "Disabled");
    menu->qualityLevelSlider->SetValue(2);
    EXPECT_EQ(menu->qualityText->text, "Best");
}

TEST_F(GraphicsMenuTest, TextureQualityIsAppliedOnceAfterTheSliderRests) {
    Open();
    // Lets any wait begun by the menu's start run out, so that only the changes below are timed.
    StepSeconds(1);
    menu->textureQualitySlider->SetValue(1);
    StepSeconds(0.3f);
    menu->textureQualitySlider->SetValue(2);
    // At this point 0.6 seconds have passed since the first change but only 0.3 since the second,
    // and nothing may be applied yet. After the next 0.4 the slider has rested for 0.7 seconds and
    // its last value must be in force.
    StepSeconds(0.3f);
    EXPECT_NE(menu->textureText->text, "Half Res");
    StepSeconds(0.4f);
    EXPECT_EQ(menu->textureText->text, "Half Res");
    // Slider value 2 gives a limit of 1, so the slider's number is not the limit itself.
    EXPECT_EQ(Quality::Current().textureLimit, 1);
}

TEST_F(GraphicsMenuTest, ChoicesSurviveARestartInEitherStore) {
    // The same round trip runs for both stores, each time with a first menu that saves and a
    // second that loads.
    for (const saveFormat format : {saveFormat::preferencestore, saveFormat::iniFile}) {
        Open([&](GraphicsSettingsMenu& menu) { menu.saveAs = format; });
        menu->antiAliasSlider->SetValue(3);
        menu->vSyncToggle->SetOn(true);
        menu->SetResolution(0);
        menu->SaveMenuVariables();
        Destroy(menu->Object());
        // Lets the destroyed menu go before a new one is opened on the same stores.
        Step();
        // Clears the quality state left by the first menu, so the 8 samples expected below can
        // only come from the store.
        Quality::Current() = {};

        Open([&](GraphicsSettingsMenu& menu) { menu.saveAs = format; });
        EXPECT_EQ(menu->antiAliasSlider->Value(), 3);
        EXPECT_EQ(Quality::Current().antiAliasing, 8);
        EXPECT_TRUE(menu->vSyncToggle->IsOn());
        EXPECT_EQ(menu->currentResolutionText->text, "1280x720");
    }
    // The stored mark is 0, so the fallback of -1 is what tells a saved mark from a missing key.
    EXPECT_EQ(Preferences::GetInt("graphicsPrefsSaved", -1), 0);
    // The key's spelling is part of the file format: a different one would leave existing files
    // unread.
    EXPECT_NE(Files::Read(Folders::PersistentData() + "/QualitySettings.ini").find("\"AntiAliaslevel\": 3"),
              std::string::npos);
}

TEST_F(GraphicsMenuTest, ADamagedOptionsFileCountsAsNothingStored) {
    // The text breaks off after a complete entry, so the case covers a file whose beginning still
    // looks usable.
    Files::Write(Folders::PersistentData() + "/QualitySettings.ini", "{\"Qualitylevel\": 2, ");
    Open([](GraphicsSettingsMenu& menu) { menu.saveAs = saveFormat::iniFile; });
    EXPECT_TRUE(TestLog::TakeWarning("QualitySettings.ini"));
    EXPECT_EQ(menu->currentResolutionText->text, "1920x1080");
    EXPECT_EQ(Screen::Width(), 1920);
}

TEST_F(GraphicsMenuTest, AnOptionsFilePastTheLimitOfPreferencesCountsAsNothingStored) {
    const std::string path = Folders::PersistentData() + "/QualitySettings.ini";
    const std::string stored = "{\"Qualitylevel\": 2, \"AntiAliaslevel\": 3}";
    Files::Write(path, stored);
    const InputLimits before = Limits();
    // The content is well formed and the limit is one byte less than its length, so size is the
    // only ground for refusing it.
    Limits().preferencesBytes = stored.size() - 1;
    Open([](GraphicsSettingsMenu& menu) { menu.saveAs = saveFormat::iniFile; });
    EXPECT_TRUE(TestLog::TakeWarning("The graphics options in " + path + " cannot be read: " + path +
                                     ": the file is too large: it is longer than " +
                                     ToString(static_cast<int>(stored.size()) - 1) + " bytes"));
    // The file asks for 3, so any other value shows that it was not applied.
    EXPECT_NE(menu->antiAliasSlider->Value(), 3);
    // The limits are not part of the fixture, so the test restores them; the checks above are
    // expectations, which do not end the test before this line.
    Limits() = before;
}

TEST_F(GraphicsMenuTest, ALinkInThePlaceOfTheOptionsFileIsNotFollowed) {
    const std::string outside = GameFolder() + "/elsewhere.ini";
    Files::Write(outside, "{\"Qualitylevel\": 2, \"AntiAliaslevel\": 3}");
    // Creating the link fails if its folder does not exist, and the write above only touched the
    // game folder.
    std::filesystem::create_directories(Folders::PersistentData());
    std::filesystem::create_symlink(outside, Folders::PersistentData() + "/QualitySettings.ini");
    Open([](GraphicsSettingsMenu& menu) { menu.saveAs = saveFormat::iniFile; });
    // The linked file is valid and asks for 3, so this value would appear if the link were
    // followed.
    EXPECT_NE(menu->antiAliasSlider->Value(), 3);
    EXPECT_EQ(menu->currentResolutionText->text, "1920x1080");
}

TEST_F(GraphicsMenuTest, ResetPutsTheDefaultsInForceAndStoresNothing) {
    Open();
    // Moves away from the default first, so that the return to "Good" shows the reset at work.
    menu->qualityLevelSlider->SetValue(2);
    menu->ResetToDefault();
    EXPECT_EQ(menu->qualityText->text, "Good");
    EXPECT_FALSE(Preferences::HasKey("graphicsPrefsSaved"));
}

TEST_F(GraphicsMenuTest, TheFrameCounterCountsInFifthsOfASecond) {
    Open();
    menu->FPSToggle->SetOn(true);
    StepSeconds(1);
    // A fifth of a second holds 12 frames at 60 frames per second, and 12 / 0.2 gives the 60
    // shown.
    EXPECT_EQ(menu->fpsCounterText->text, "FPS:60");
    menu->FPSToggle->SetOn(false);
    Step();
    EXPECT_EQ(menu->fpsCounterText->text, "");
}

/// An audio options screen over a mixer.
class AudioMenuTest : public EngineTest {
protected:
    // The menu member is built before this body runs, so its fields can be filled here. No step is
    // taken and no listeners are added: the tests call the menu's methods themselves.
    AudioMenuTest() {
        menu->masterMixer = Make<AudioMixer>();
        menu->mainVolumeSlider = NewObject()->AddComponent<SliderWidget>();
        menu->fxVolumeSlider = NewObject()->AddComponent<SliderWidget>();
        menu->musicVolumeSLider = NewObject()->AddComponent<SliderWidget>();
        menu->muteToggle = NewObject()->AddComponent<ToggleWidget>();
        menu->mainVolumeSlider->SetValue(1);
    }

    float Level(const std::string& parameter) const { return menu->masterMixer->Decibels(parameter); }

    Ref<AudioSettingsMenu> menu = Spawn<AudioSettingsMenu>();
};

// The level is 20 times the natural logarithm of the volume, held at -80 or above. For 0.5 that is
// 20 * -0.6931 = -13.8629; for 1e-9 it would be about -414 and is raised to -80. The logarithm of
// 0 is minus infinity, which the same floor catches.
TEST_F(AudioMenuTest, VolumesBecomeNaturalLogarithmLevelsWithAFloorOfSilence) {
    struct Case {
        float volume, decibels;
    };
    for (auto [volume, decibels] : {Case{1, 0}, Case{0.5f, -13.8629f}, Case{0, -80}, Case{1e-9f, -80}}) {
        EXPECT_NEAR(AudioSettingsMenu::Decibels(volume), decibels, 1e-3f) << volume;
    }
}

TEST_F(AudioMenuTest, MutingSilencesTheMainLevelUntilItIsLifted) {
    menu->mainVolumeSlider->SetValue(0.5f);
    menu->ToggleMute(true);
    EXPECT_EQ(Level("mainVolume"), -80);
    // A new main volume must not break the mute, while the effects level still follows its own
    // setting.
    menu->SetMainVolume(1);
    menu->SetFxVolume(0.5f);
    EXPECT_EQ(Level("mainVolume"), -80);
    EXPECT_NEAR(Level("fxVolume"), -13.86f, 0.01f);
    menu->ToggleMute(false);
    // The level comes back from the slider, which still stands at 0.5; the 1 passed to
    // SetMainVolume while muted does not return.
    EXPECT_NEAR(Level("mainVolume"), -13.86f, 0.01f);
}

TEST_F(AudioMenuTest, StoredLevelsComeBackWhenTheMenuStarts) {
    menu->mainVolumeSlider->SetValue(0.25f);
    menu->muteToggle->SetOn(true);
    menu->SaveMenuVariables();
    EXPECT_EQ(Preferences::GetInt("audioPrefsSaved", -1), 0);
    // Overwrites both controls after saving and before the first step, so only loading at the
    // start can bring back 0.25 and the mute.
    menu->mainVolumeSlider->SetValue(1);
    menu->muteToggle->SetOn(false);
    Step();
    EXPECT_EQ(menu->mainVolumeSlider->Value(), 0.25f);
    EXPECT_TRUE(menu->muteToggle->IsOn());
}

}  // namespace
}  // namespace GameScripts
