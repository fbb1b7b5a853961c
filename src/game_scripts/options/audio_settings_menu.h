#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace GameScripts {

/// The audio options screen: three volume sliders and a mute toggle over the exposed levels of a mixer, stored in the
/// preference store.
class AudioSettingsMenu : public Engine::Component {
    QARN_DECLARE(AudioSettingsMenu);

public:
    /// With the levels "mainVolume", "fxVolume" and "musicVolume", in decibels.
    Ref<Engine::AudioMixer> masterMixer;
    Ref<Engine::SliderWidget> mainVolumeSlider;
    Ref<Engine::SliderWidget> fxVolumeSlider;
    Ref<Engine::SliderWidget> musicVolumeSLider;
    Ref<Engine::ToggleWidget> muteToggle;

    void ToggleMute(bool muted);
    void SetMainVolume(float volume);
    void SetFxVolume(float volume);
    void SetMusicVolume(float volume);
    void SaveMenuVariables();
    void LoadMenuVariables();

    /// The level of a linear volume, never below the mixer's silence.
    static float Decibels(float volume);

    void OnFirstFrame() override;

private:
    bool isMuted = false;
};

}  // namespace GameScripts
