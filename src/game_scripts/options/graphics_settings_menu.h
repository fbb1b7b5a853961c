#pragma once

#include "engine/fwd.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "game_scripts/options/menu_variables.h"

namespace GameScripts {

enum class saveFormat : int { preferencestore, iniFile };

/// The graphics options screen. Its controls call the handlers below; each applies its choice to the quality and
/// screen settings at once, and `SaveMenuVariables` stores them all, in the preference store or in a JSON file.
class GraphicsSettingsMenu : public Engine::Component {
    QARN_DECLARE(GraphicsSettingsMenu);

public:
    saveFormat saveAs = saveFormat::preferencestore;
    bool usePersistentDatapath = true;
    Ref<Engine::SliderWidget> qualityLevelSlider;
    Ref<Engine::SliderWidget> antiAliasSlider;
    Ref<Engine::SliderWidget> shadowResolutionSlider;
    Ref<Engine::SliderWidget> textureQualitySlider;
    Ref<Engine::SliderWidget> anisotropicModeSlider;
    Ref<Engine::SliderWidget> anisotropicLevelSlider;
    Ref<Engine::TextWidget> qualityText;
    Ref<Engine::TextWidget> antiAliasText;
    Ref<Engine::TextWidget> shadowText;
    Ref<Engine::TextWidget> textureText;
    Ref<Engine::TextWidget> anisotropicModeText;
    Ref<Engine::TextWidget> anisotropicLevelText;
    Ref<Engine::TextWidget> fpsCounterText;
    Ref<Engine::TextWidget> currentResolutionText;
    /// The parent of the resolution buttons, two levels below the list that shows and hides.
    Ref<Engine::WorldObject> resolutionsPanel;
    /// A resolution button, with a text among its children.
    Ref<Engine::WorldObject> resButtonModel;
    Ref<Engine::Transform> menuTransform;
    Ref<Engine::ToggleWidget> FPSToggle;
    Ref<Engine::ToggleWidget> windowedModeToggle;
    Ref<Engine::ToggleWidget> vSyncToggle;

    void SetQuality();
    void SetWindowedMode();
    void SetVSync();
    void SetAntiAlias();
    void SetShadowResolution();
    /// Applied a little after the slider last moved, so that dragging it reloads no textures.
    void SetTextureQuality();
    void SetAnisotropicFiltering();
    void SetAnisotropicFilteringLevel();
    void ShowFPS();
    /// Shows or hides the list of resolutions. As it shows, the button of the resolution wanted is selected, so that
    /// the arrows and Return work the list; as it hides, the control that was selected before it showed is again.
    void ShowResolutionOptions();
    /// An index into the display's resolutions. Closes the list of resolutions, as a choice made from it.
    void SetResolution(int index);
    void SaveMenuVariables();
    /// Puts the defaults in force; nothing is stored until `SaveMenuVariables`.
    void ResetToDefault();

    void SetValues();
    void LoadMenuVariables();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine SetTextureQualityRoutine();
    /// What start-up and a reset apply after the controls have their values.
    void ApplyAll();
    void AddResolutionButtons();
    bool LoadFromPreferences();
    bool LoadFromFile();
    void ShowWantedResolution();
    void ShowResolutionList(bool shown);
    /// The button of the resolution wanted, else the first; none without buttons.
    Ref<Engine::ButtonWidget> WantedResolutionButton() const;
    void UpdateFrameCounter();

    Ref<Engine::WorldObject> resolutionsPanelParent;
    List<Engine::Resolution> resolutions;
    /// The resolution buttons, and for each the index of its resolution.
    List<Ref<Engine::ButtonWidget>> resolutionButtons;
    List<int> buttonResolutions;
    /// What was selected as the list of resolutions showed.
    Ref<Engine::WorldObject> selectedBeforeList;
    bool showFPS = false;
    bool fullScreenMode = true;
    float fpsNextPeriod = 0;
    int fpsAccumulator = 0;
    int currentFps = 0;
    int wantedResX = 0;
    int wantedResY = 0;
    float setTextQualDelay = 0;
    Routine textureQualityRoutine;
    std::string saveFileDataPath;
    MenuVariables DefaultSettings = {.Qualitylevel = 1};
};

}  // namespace GameScripts
