/*
 * Connects three volume sliders and a mute toggle to a mixer and keeps their positions in the
 * preference store. The sliders hold linear volumes, and `Decibels` converts them on the way to
 * the mixer. Muting affects the main level alone and leaves its slider where it is, so the slider
 * is what the level is restored from.
 */
#include "game_scripts/options/audio_settings_menu.h"

#include "engine/audio/audio_mixer.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/storage/preferences.h"

namespace GameScripts {

using namespace Engine;

namespace {

/// What the mixer takes for silence.
constexpr float kSilence = -80;

}  // namespace

QARN_CLASS(AudioSettingsMenu, Engine::Component) {
    QARN_STORED(masterMixer, mainVolumeSlider, fxVolumeSlider, musicVolumeSLider, muteToggle);
    QARN_MEANS(masterMixer,
               "The mixer whose levels \"mainVolume\", \"fxVolume\" and \"musicVolume\" the menu sets, in "
               "decibels from the sliders' values.");
    QARN_MEANS(mainVolumeSlider,
               "The slider for the mixer's \"mainVolume\", from 0 (silent) to 1; its value is stored in the "
               "preference store and read back as the menu starts.");
    QARN_MEANS(fxVolumeSlider,
               "The slider for the mixer's \"fxVolume\", from 0 (silent) to 1; stored and read back like the main "
               "slider.");
    QARN_MEANS(musicVolumeSLider,
               "The slider for the mixer's \"musicVolume\", from 0 (silent) to 1; stored and read back like the main "
               "slider.");
    QARN_MEANS(muteToggle,
               "The toggle that silences the main level while it is on; stored and read back like the sliders.");
    QARN_METHODS(ToggleMute, SetMainVolume, SetFxVolume, SetMusicVolume, SaveMenuVariables);
}

// Uses the natural logarithm: 1 gives 0 dB, 0.5 about -13.9 dB, and volumes below about 0.018 are
// held at -80. Zero and negative volumes are caught first, since they have no finite logarithm.
float AudioSettingsMenu::Decibels(float volume) {
    return volume > 0 ? std::max(kSilence, 20 * std::log(volume)) : kSilence;
}

void AudioSettingsMenu::OnFirstFrame() {
    LoadMenuVariables();
}

// Without the marker key the widgets keep the values they have in the scene. Only widgets are set
// here; the mixer's levels are set in the four methods that follow.
void AudioSettingsMenu::LoadMenuVariables() {
    if (!Preferences::HasKey("audioPrefsSaved")) {
        return;
    }
    mainVolumeSlider->SetValue(Preferences::GetFloat("mainVolumeF"));
    fxVolumeSlider->SetValue(Preferences::GetFloat("fxVolumeF"));
    musicVolumeSLider->SetValue(Preferences::GetFloat("musicVolumeF"));
    muteToggle->SetOn(Preferences::GetInt("mutedI") == 1);
}

// The flag is stored first because `SetMainVolume` obeys it. Unmuting reads the slider afresh, so
// a move made while muted takes effect then.
void AudioSettingsMenu::ToggleMute(bool muted) {
    isMuted = muted;
    masterMixer->SetDecibels("mainVolume", isMuted ? kSilence : Decibels(mainVolumeSlider->Value()));
}

// While muted, a new volume is not sent to the mixer, as it would break the silence.
void AudioSettingsMenu::SetMainVolume(float volume) {
    if (!isMuted) {
        masterMixer->SetDecibels("mainVolume", Decibels(volume));
    }
}

void AudioSettingsMenu::SetFxVolume(float volume) {
    masterMixer->SetDecibels("fxVolume", Decibels(volume));
}

void AudioSettingsMenu::SetMusicVolume(float volume) {
    masterMixer->SetDecibels("musicVolume", Decibels(volume));
}

void AudioSettingsMenu::SaveMenuVariables() {
    // The marker's value does not matter: loading asks only whether the key exists.
    Preferences::SetInt("audioPrefsSaved", 0);
    Preferences::SetInt("mutedI", muteToggle->IsOn() ? 1 : 0);
    Preferences::SetFloat("mainVolumeF", mainVolumeSlider->Value());
    Preferences::SetFloat("fxVolumeF", fxVolumeSlider->Value());
    Preferences::SetFloat("musicVolumeF", musicVolumeSLider->Value());
}

}  // namespace GameScripts
