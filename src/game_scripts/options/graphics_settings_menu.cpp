/*
 * Ties the graphics options screen to the quality settings, the screen resolution and a frame
 * counter. The widgets hold most of the choices, while the wanted resolution and the frame
 * counter's state are kept in fields. On the first frame the sliders' range and the resolution
 * buttons are prepared, then the stored options are put into the widgets, and last `ApplyAll`
 * carries them from the widgets to the engine. Later each setter reads its own widget again, so a
 * setter can be called at any time without an argument, except `SetResolution`, which takes an
 * index into the list of resolutions.
 */
#include "game_scripts/options/graphics_settings_menu.h"

#include <filesystem>

#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/listener_call.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/platform/touch_controls.h"
#include "engine/render/quality.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"

namespace GameScripts {

using namespace Engine;

namespace {

// In real seconds; it is both the length of a counting period and the divisor that turns the
// frames counted into a rate.
constexpr float kFrameCounterPeriod = 0.2f;

// `limit` counts halvings of the texture size: 3 stands for 1/2 x 1/2 x 1/2, an eighth, and 0 for
// full size.
struct TextureStep {
    int limit;
    const char* text;
};
// Indexed by the slider's position. The limits fall as the position rises, so that moving the
// slider up means sharper textures: position 0 sets limit 3, position 3 sets limit 0.
constexpr std::array kTextureSteps = {TextureStep{3, "Eighth Res"}, TextureStep{2, "Quarter Res"},
                                      TextureStep{1, "Half Res"}, TextureStep{0, "Full Res"}};
// Indexed by the slider's position, so position 3 asks for 8 samples.
constexpr std::array kAntiAliasSamples = {0, 2, 4, 8};
// The position is also cast straight to `ShadowResolution`, so these names must stay in the order
// of its enumerators.
constexpr std::array kShadowNames = {"Low", "Medium", "High", "VeryHigh"};
// Must follow the order of the `AnisotropicMode` enumerators, for the same reason.
constexpr std::array kAnisotropicNames = {"Disabled", "Enabled", "ForceEnabled"};

/// A slider's position as a whole step.
int Position(const Ref<SliderWidget>& slider) {
    // Rounding, not truncating, keeps a value such as 2.9999 at step 3.
    return ToInt(std::nearbyint(slider->Value()));
}

// Guards each table lookup, since a position comes from a widget or a stored value that may lie
// outside the table. For a table of four, 0 to 3 pass, and -1 and 4 do not.
template <class Table>
bool InTable(int position, const Table& table) {
    return position >= 0 && position < static_cast<int>(table.size());
}

std::string ResolutionText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

QARN_CLASS(GraphicsSettingsMenu, Engine::Component) {
    QARN_STORED(saveAs, usePersistentDatapath, qualityLevelSlider, antiAliasSlider, shadowResolutionSlider,
                textureQualitySlider, anisotropicModeSlider, anisotropicLevelSlider, qualityText, antiAliasText,
                shadowText, textureText, anisotropicModeText, anisotropicLevelText, fpsCounterText,
                currentResolutionText, resolutionsPanel, resButtonModel, menuTransform, FPSToggle, windowedModeToggle,
                vSyncToggle);
    QARN_MEANS(saveAs,
               "Where the chosen options are stored and read back as the menu starts: in the preference store, or "
               "in the file `QualitySettings.ini`.");
    QARN_MEANS(usePersistentDatapath,
               "With `saveAs` a file, it is kept in the player's own data folder; off, in the game's data folder.");
    QARN_MEANS(qualityLevelSlider,
               "The slider that picks the quality level, from the first to the last the game has; moving it "
               "applies the level and then the menu's other options again.");
    QARN_MEANS(antiAliasSlider, "The slider that picks multisampling: off, 2, 4 or 8 samples.");
    QARN_MEANS(shadowResolutionSlider,
               "The slider that picks the shadows' resolution: low, medium, high or very high.");
    QARN_MEANS(textureQualitySlider,
               "The slider that picks the textures' resolution, from an eighth to full; a change applies once the "
               "slider has rested for about 0.4 seconds of real time.");
    QARN_MEANS(anisotropicModeSlider, "The slider that picks anisotropic filtering: disabled, enabled or forced.");
    QARN_MEANS(anisotropicLevelSlider,
               "The slider that picks the anisotropic filtering level, as both its least and most.");
    QARN_MEANS(qualityText, "Shows the name of the quality level chosen.");
    QARN_MEANS(antiAliasText, "Shows the multisampling chosen, as \"Off\" or the number of samples.");
    QARN_MEANS(shadowText, "Shows the shadow resolution chosen.");
    QARN_MEANS(textureText, "Shows the texture resolution chosen, from \"Eighth Res\" to \"Full Res\".");
    QARN_MEANS(anisotropicModeText, "Shows the anisotropic filtering mode chosen.");
    QARN_MEANS(anisotropicLevelText, "Shows the anisotropic filtering level chosen.");
    QARN_MEANS(fpsCounterText,
               "With the frame counter on, shows the frames a second, counted over each fifth of a second; off, it "
               "is emptied.");
    QARN_MEANS(currentResolutionText, "Shows the screen resolution chosen, as width x height.");
    QARN_MEANS(resolutionsPanel,
               "Where a button is added for each resolution the screen offers; the object two levels above it is "
               "shown and hidden by the menu's resolution button.");
    QARN_MEANS(resButtonModel,
               "The button copied for each resolution; its text shows the resolution and a click picks it.");
    QARN_MEANS(menuTransform, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(FPSToggle, "Shows whether the frame counter is on; its stored state is read back as the menu starts.");
    QARN_MEANS(windowedModeToggle, "On, the game runs in a window at the chosen resolution; off, full screen.");
    QARN_MEANS(vSyncToggle, "On, frames wait for the screen's refresh.");
    QARN_HOLDS(resolutionsPanelParent, textureQualityRoutine, resolutionButtons, selectedBeforeList);
    QARN_METHODS(SetQuality, SetWindowedMode, SetVSync, SetAntiAlias, SetShadowResolution, SetTextureQuality,
                 SetAnisotropicFiltering, SetAnisotropicFilteringLevel, ShowFPS, ShowResolutionOptions, SetResolution,
                 SaveMenuVariables, ResetToDefault);
}

// The order matters: `SetValues` fills the list of resolutions and gives the quality slider its
// range before a stored level is put on it, the save path must be known before loading, and
// `ApplyAll` needs the widgets and the wanted resolution that loading leaves behind.
void GraphicsSettingsMenu::OnFirstFrame() {
    fpsNextPeriod = Time::RealNow() + kFrameCounterPeriod;
    // The whole list is shown and hidden through this object two levels up, while the buttons
    // themselves are added to `resolutionsPanel`.
    resolutionsPanelParent = resolutionsPanel->GetTransform()->Parent()->Parent()->Object();
    const std::string& folder = usePersistentDatapath ? Folders::PersistentData() : Folders::Data();
    saveFileDataPath = folder + "/QualitySettings.ini";
    SetValues();
    LoadMenuVariables();
    ApplyAll();
}

void GraphicsSettingsMenu::SetValues() {
    // Levels count from 0, so with six levels the last position is 5.
    qualityLevelSlider->SetMaxValue(static_cast<float>(Quality::LevelNames().Count() - 1));
    AddResolutionButtons();
}

// Fills two lists in step: `resolutionButtons[n]` is the button for
// `resolutions[buttonResolutions[n]]`. The second list is needed because skipped resolutions make
// the button's number differ from the resolution's; if entry 1 is skipped, the buttons stand for
// 0, 2 and so on.
void GraphicsSettingsMenu::AddResolutionButtons() {
    resolutions = Screen::Resolutions();
    int lastWidth = 0;
    int lastHeight = 0;
    for (int i = 0; i < resolutions.Count(); ++i) {
        const Resolution resolution = resolutions[i];
        // An entry is compared with the last one that got a button, and a match in either width or
        // height is enough to pass it over. After 1920x1080, a repeated 1920x1080 gets no button,
        // and neither does 1920x1200.
        if (resolution.width == lastWidth || resolution.height == lastHeight) {
            continue;
        }
        lastWidth = resolution.width;
        lastHeight = resolution.height;
        const Ref<WorldObject> button = Instantiate(resButtonModel);
        button->GetComponentInChildren<TextWidget>(/*includeInactive=*/true)->text =
            ResolutionText(resolution.width, resolution.height);
        const auto click = Make<ListenerCall>();
        click->target = Ref<GraphicsSettingsMenu>(this);
        // The method is given by name, so renaming `SetResolution` means changing this text and
        // the list in `QARN_METHODS` as well.
        click->method = "SetResolution";
        // The index into `resolutions`, not the button's own number, because `SetResolution` looks
        // the size up there.
        click->integer = i;
        button->GetComponent<ButtonWidget>()->onClick.Add(click);
        // With `keepWorldPose` false the copy takes its place relative to the panel instead of
        // holding on to its pose in the world.
        button->GetTransform()->SetParent(resolutionsPanel->GetTransform(), /*keepWorldPose=*/false);
        resolutionButtons.Add(button->GetComponent<ButtonWidget>());
        buttonResolutions.Add(i);
    }
}

// Leaves a usable resolution in every case: when nothing was loaded, or a stored side is zero or
// negative, the screen's present size is taken. The other loaded options are kept even if only the
// resolution was unusable.
void GraphicsSettingsMenu::LoadMenuVariables() {
    const bool loaded = saveAs == saveFormat::preferencestore ? LoadFromPreferences() : LoadFromFile();
    if (!loaded || wantedResX <= 0 || wantedResY <= 0) {
        wantedResX = Screen::Width();
        wantedResY = Screen::Height();
    }
    ShowWantedResolution();
}

// Returns false, with no widget touched, when nothing has been saved. The value under the marker
// key is not looked at.
bool GraphicsSettingsMenu::LoadFromPreferences() {
    if (!Preferences::HasKey("graphicsPrefsSaved")) {
        return false;
    }
    qualityLevelSlider->SetValue(static_cast<float>(Preferences::GetInt("graphicsSlider")));
    antiAliasSlider->SetValue(static_cast<float>(Preferences::GetInt("antiAliasSlider")));
    shadowResolutionSlider->SetValue(static_cast<float>(Preferences::GetInt("shadowResolutionSlider")));
    textureQualitySlider->SetValue(static_cast<float>(Preferences::GetInt("textureQualitySlider")));
    anisotropicModeSlider->SetValue(static_cast<float>(Preferences::GetInt("anisotropicModeSlider")));
    anisotropicLevelSlider->SetValue(static_cast<float>(Preferences::GetInt("anisotropicLevelSlider")));
    wantedResX = Preferences::GetInt("wantedResolutionX");
    wantedResY = Preferences::GetInt("wantedResolutionY");
    const bool countFrames = Preferences::GetInt("FPSToggle") == 1;
    FPSToggle->SetOn(countFrames);
    // The flag is set directly, after the toggle, because `ShowFPS` flips it: should the toggle
    // call that method when it is set, this line still leaves the stored state.
    showFPS = countFrames;
    windowedModeToggle->SetOn(Preferences::GetInt("windowedModeToggle") == 1);
    vSyncToggle->SetOn(Preferences::GetInt("vSyncToggle") == 1);
    return true;
}

/// A file that cannot be read as options counts as none, so that a damaged one leaves the scene's values.
/// The file is read through its folder, so that a link in its place is not followed.
bool GraphicsSettingsMenu::LoadFromFile() {
    const std::filesystem::path file = std::filesystem::absolute(saveFileDataPath);
    const Files::Folder folder(file.parent_path(), "", /*create=*/false);
    if (!folder.Exists(file.filename())) {
        return false;
    }
    // The text is read and parsed in full before the first widget changes, so a file that fails
    // halfway cannot leave a mixture of stored and present options.
    MenuVariables stored;
    try {
        stored = MenuVariables::FromText(folder.Read(file.filename(), Limits().preferencesBytes));
    } catch (const std::exception& error) {
        LogWarning("The graphics options in " + saveFileDataPath + " cannot be read: " + error.what());
        return false;
    }
    qualityLevelSlider->SetValue(static_cast<float>(stored.Qualitylevel));
    antiAliasSlider->SetValue(static_cast<float>(stored.AntiAliaslevel));
    anisotropicModeSlider->SetValue(static_cast<float>(stored.AnisotropicMode));
    anisotropicLevelSlider->SetValue(static_cast<float>(stored.AnisotropicLevel));
    shadowResolutionSlider->SetValue(static_cast<float>(stored.ShadowResolution));
    textureQualitySlider->SetValue(static_cast<float>(stored.TextureQuality));
    wantedResX = stored.ResolutionX;
    wantedResY = stored.ResolutionY;
    FPSToggle->SetOn(stored.ShowFPS);
    showFPS = stored.ShowFPS;
    windowedModeToggle->SetOn(stored.WindowedMode);
    vSyncToggle->SetOn(stored.VSync);
    return true;
}

// Pushes each choice held by the widgets to the engine. The quality level comes first because the
// setters after it write to `Quality::Current()`; set last, the level could replace what they
// chose.
void GraphicsSettingsMenu::ApplyAll() {
    Quality::SetLevel(Position(qualityLevelSlider));
    // The name is looked up from the level the engine reports, not from the slider, so the text
    // shows what is in force.
    qualityText->text = Quality::LevelNames()[Quality::Level()];
    SetVSync();
    SetWindowedMode();
    SetAntiAlias();
    SetShadowResolution();
    SetTextureQuality();
    SetAnisotropicFiltering();
    SetAnisotropicFilteringLevel();
}

// Writes to one place only, the file or the preference store, as `saveAs` says. The resolution
// saved is the wanted one, not the size the screen has at the moment, and the frame counter's
// state comes from `showFPS`.
void GraphicsSettingsMenu::SaveMenuVariables() {
    if (saveAs == saveFormat::iniFile) {
        const MenuVariables chosen = {
            .Qualitylevel = Position(qualityLevelSlider),
            .ShowFPS = showFPS,
            .ResolutionX = wantedResX,
            .ResolutionY = wantedResY,
            .WindowedMode = windowedModeToggle->IsOn(),
            .VSync = vSyncToggle->IsOn(),
            .AntiAliaslevel = Position(antiAliasSlider),
            .ShadowResolution = Position(shadowResolutionSlider),
            .TextureQuality = Position(textureQualitySlider),
            .AnisotropicMode = Position(anisotropicModeSlider),
            .AnisotropicLevel = Position(anisotropicLevelSlider),
        };
        Files::Write(saveFileDataPath, chosen.ToText());
        return;
    }
    // Marks the options as saved; `LoadFromPreferences` tests only that the key exists, so 0
    // serves as well as 1. A key added below must also be read there, and belongs in the list that
    // the pause menu deletes.
    Preferences::SetInt("graphicsPrefsSaved", 0);
    Preferences::SetInt("graphicsSlider", Position(qualityLevelSlider));
    Preferences::SetInt("antiAliasSlider", Position(antiAliasSlider));
    Preferences::SetInt("shadowResolutionSlider", Position(shadowResolutionSlider));
    Preferences::SetInt("textureQualitySlider", Position(textureQualitySlider));
    Preferences::SetInt("anisotropicModeSlider", Position(anisotropicModeSlider));
    Preferences::SetInt("anisotropicLevelSlider", Position(anisotropicLevelSlider));
    Preferences::SetInt("wantedResolutionX", wantedResX);
    Preferences::SetInt("wantedResolutionY", wantedResY);
    Preferences::SetInt("FPSToggle", showFPS ? 1 : 0);
    Preferences::SetInt("vSyncToggle", vSyncToggle->IsOn() ? 1 : 0);
    Preferences::SetInt("windowedModeToggle", windowedModeToggle->IsOn() ? 1 : 0);
}

// Puts the defaults into the widgets and applies them at once. Nothing is stored here, so the
// earlier saved options come back at the next start unless `SaveMenuVariables` is called.
void GraphicsSettingsMenu::ResetToDefault() {
    qualityLevelSlider->SetValue(static_cast<float>(DefaultSettings.Qualitylevel));
    antiAliasSlider->SetValue(static_cast<float>(DefaultSettings.AntiAliaslevel));
    shadowResolutionSlider->SetValue(static_cast<float>(DefaultSettings.ShadowResolution));
    textureQualitySlider->SetValue(static_cast<float>(DefaultSettings.TextureQuality));
    anisotropicModeSlider->SetValue(static_cast<float>(DefaultSettings.AnisotropicMode));
    anisotropicLevelSlider->SetValue(static_cast<float>(DefaultSettings.AnisotropicLevel));
    FPSToggle->SetOn(DefaultSettings.ShowFPS);
    showFPS = DefaultSettings.ShowFPS;
    windowedModeToggle->SetOn(DefaultSettings.WindowedMode);
    vSyncToggle->SetOn(DefaultSettings.VSync);
    // The resolution has no fixed default: it returns to the screen's size at this moment. It is
    // set before `ApplyAll`, whose `SetWindowedMode` passes it on.
    wantedResX = Screen::Width();
    wantedResY = Screen::Height();
    ShowWantedResolution();
    ApplyAll();
}

// Changing the level can bring its own settings with it, so the menu's other options are applied
// again afterwards and win over them.
void GraphicsSettingsMenu::SetQuality() {
    Quality::SetLevel(Position(qualityLevelSlider));
    qualityText->text = Quality::LevelNames()[Quality::Level()];
    SetWindowedMode();
    SetVSync();
    SetAntiAlias();
    SetShadowResolution();
    SetTextureQuality();
    SetAnisotropicFiltering();
    SetAnisotropicFilteringLevel();
}

// Sets the resolution together with the mode, since both go in one call, and remembers the mode
// for `SetResolution`.
void GraphicsSettingsMenu::SetWindowedMode() {
    fullScreenMode = !windowedModeToggle->IsOn();
    TouchControls::SetResolution(wantedResX, wantedResY, fullScreenMode);
}

// Called by the buttons made in `AddResolutionButtons`, with an index into `resolutions`. An index
// outside the list changes nothing and leaves the list open; a valid one applies the size in the
// present window mode and closes it.
void GraphicsSettingsMenu::SetResolution(int index) {
    if (!resolutions.HasIndex(index)) {
        return;
    }
    wantedResX = resolutions[index].width;
    wantedResY = resolutions[index].height;
    TouchControls::SetResolution(wantedResX, wantedResY, fullScreenMode);
    ShowWantedResolution();
    ShowResolutionList(false);
}

void GraphicsSettingsMenu::ShowWantedResolution() {
    currentResolutionText->text = ResolutionText(wantedResX, wantedResY);
}

void GraphicsSettingsMenu::SetVSync() {
    Quality::Current().vSyncCount = vSyncToggle->IsOn() ? 1 : 0;
}

// A position outside the table leaves both the setting and its text as they were. Position 2 sets
// 4 samples and shows "4x Multi Sampling".
void GraphicsSettingsMenu::SetAntiAlias() {
    const int position = Position(antiAliasSlider);
    if (!InTable(position, kAntiAliasSamples)) {
        return;
    }
    Quality::Current().antiAliasing = kAntiAliasSamples[position];
    antiAliasText->text = position == 0 ? "Off" : std::to_string(Quality::Current().antiAliasing) + "x Multi Sampling";
}

void GraphicsSettingsMenu::SetShadowResolution() {
    const int position = Position(shadowResolutionSlider);
    if (InTable(position, kShadowNames)) {
        Quality::Current().shadowResolution = static_cast<ShadowResolution>(position);
        shadowText->text = kShadowNames[position];
    }
}

/// The delay alone cannot tell whether the routine still waits, since it counts down before each wait.
void GraphicsSettingsMenu::SetTextureQuality() {
    // Each call refills the delay, even while the routine waits, so dragging the slider keeps
    // putting the change off and one routine serves the whole drag.
    setTextQualDelay = 1;
    if (!textureQualityRoutine.IsRunning()) {
        textureQualityRoutine = StartRoutine(SetTextureQualityRoutine());
    }
}

/// Waits in real time, so that it also works while the game is paused.
Routine GraphicsSettingsMenu::SetTextureQualityRoutine() {
    // From 1 the delay drops to 0.4, then to -0.2, with a wait of 0.2 seconds after each step: two
    // waits, about 0.4 seconds in all. A refill during a wait makes the loop go on.
    while (setTextQualDelay > 0) {
        setTextQualDelay -= 0.6f;
        co_await RealSeconds(0.2f);
    }
    // The slider is read after the wait, so the position it came to rest on is used, not the one
    // that started the routine.
    const int position = Position(textureQualitySlider);
    if (InTable(position, kTextureSteps)) {
        Quality::Current().textureLimit = kTextureSteps[position].limit;
        textureText->text = kTextureSteps[position].text;
    }
}

void GraphicsSettingsMenu::SetAnisotropicFiltering() {
    const int position = Position(anisotropicModeSlider);
    if (InTable(position, kAnisotropicNames)) {
        Quality::Current().anisotropicMode = static_cast<AnisotropicMode>(position);
        anisotropicModeText->text = kAnisotropicNames[position];
    }
}

// The same number is given as the lower and the upper limit, which pins the level to exactly the
// slider's step.
void GraphicsSettingsMenu::SetAnisotropicFilteringLevel() {
    const int level = Position(anisotropicLevelSlider);
    Quality::SetAnisotropicLimits(level, level);
    anisotropicLevelText->text = std::to_string(level);
}

// Flips the state instead of reading `FPSToggle`, so it must be called once for each change of the
// toggle for the two to agree.
void GraphicsSettingsMenu::ShowFPS() {
    showFPS = !showFPS;
}

void GraphicsSettingsMenu::ShowResolutionOptions() {
    ShowResolutionList(!resolutionsPanelParent->IsActiveSelf());
}

// Opens or closes the list and looks after the selection, so that keyboard or gamepad control
// moves into the list and back out again. The early return when the state would not change
// matters: a second request to open would otherwise overwrite `selectedBeforeList` with a button
// of the list itself.
void GraphicsSettingsMenu::ShowResolutionList(bool shown) {
    if (!resolutionsPanelParent || shown == resolutionsPanelParent->IsActiveSelf()) {
        return;
    }
    resolutionsPanelParent->SetActive(shown);
    const auto events = PointerEventSystem::Current();
    if (!events) {
        return;
    }
    if (!shown) {
        const Ref<WorldObject> selected = events->Selected();
        // The earlier selection is restored only if a button in the closing list still holds it.
        // If the player has already selected something else, that choice stands.
        if (resolutionButtons.Any([&](Ref<ButtonWidget> button) { return button->Object() == selected; })) {
            events->Select(selectedBeforeList);
        }
        // Cleared in either case, so that no reference to an old selection is carried over to the
        // next opening.
        selectedBeforeList = {};
        return;
    }
    // Remembered before a button in the list is selected, as that replaces the current selection.
    selectedBeforeList = events->Selected();
    if (auto button = WantedResolutionButton()) {
        button->Select();
    }
}

// Finds the button whose size matches the wanted resolution in both width and height. The wanted
// size may have no button, for instance when it was passed over while the list was built; the
// first button then stands in, and the caller checks for an empty result.
Ref<ButtonWidget> GraphicsSettingsMenu::WantedResolutionButton() const {
    for (int i = 0; i < resolutionButtons.Count(); ++i) {
        const Resolution listed = resolutions[buttonResolutions[i]];
        if (listed.width == wantedResX && listed.height == wantedResY) {
            return resolutionButtons[i];
        }
    }
    return resolutionButtons.GetOr(0);
}

void GraphicsSettingsMenu::OnFrame() {
    UpdateFrameCounter();
}

// Counts one frame per call and refreshes the text only when a period ends, which keeps the number
// readable. Real time is used, so the counter also works while the game is paused.
void GraphicsSettingsMenu::UpdateFrameCounter() {
    if (!showFPS) {
        fpsCounterText->text.clear();
        return;
    }
    ++fpsAccumulator;
    if (Time::RealNow() > fpsNextPeriod) {
        fpsNextPeriod += kFrameCounterPeriod;
        // Frames divided by the period give the rate: 12 frames in 0.2 seconds show as 60. One
        // frame more or less therefore moves the number by 5.
        currentFps = ToInt(static_cast<float>(fpsAccumulator) / kFrameCounterPeriod);
        fpsAccumulator = 0;
        fpsCounterText->text = "FPS:" + std::to_string(currentFps);
    }
}

}  // namespace GameScripts
