/*
 * Holds the game's global, music and sound volumes and the numbered channels that play under them.
 * A setter or a fade changes a volume and then has the channels concerned work out their levels
 * again; the global volume concerns both kinds. Channels are made on first request and kept by
 * index, so Init, loading and play requests go through the same two getters. Tick steps the volume
 * fades first and the channels after them. The constructor records the one instance that the rest
 * of the game shares.
 */
#include "framework/game/audio/audio_handler.h"

#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/reset_hook.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(AudioHandler, Managed) {
    QARN_HOLDS(fadeGlobalVolume, fadeMusicVolume, fadeSoundVolume, soundObject, soundChannel, musicObject,
               musicChannel);
}

namespace {

// Keeps the handler alive: Instance drops the handle that Make returns and relies on the
// constructor having set this one.
Ref<AudioHandler> audioHandlerInstance;
// Once the hook has run, the next call of Instance makes a new handler.
const ResetHook kResetAudioHandler([] { audioHandlerInstance = {}; });

/// The volume kept from the last run when the project keeps it, else the project's start volume.
float StartVolume(const char* key, bool stored, float start) {
    // With the option on but no value written yet, as on a first run, the start volume is used.
    return stored && Engine::Preferences::HasKey(key) ? Engine::Preferences::GetFloat(key) : start;
}

Ref<WorldObject> ChannelParent(const std::string& name) {
    auto parent = Make<WorldObject>(name);
    if (auto core = Qarn::Core()->WorldObject()) {
        parent->GetTransform()->SetParent(core->GetTransform(), /*keepWorldPose=*/false);
    }
    return parent;
}

/// Steps a running fade of one of the three volumes; true when it changed the volume.
bool StepFade(Ref<FloatFader>& fader, float& volume) {
    if (!fader) {
        return false;
    }
    // A fader that has ended is dropped without touching the volume, so the caller has no channels
    // to update.
    if (!fader->Fading()) {
        fader = {};
        return false;
    }
    fader->Fade(volume, Qarn::Core()->GUITimeDelta());
    return true;
}

// Sets out from the volume as it is at the call. The target is clamped, so a fade to 1.5 ends at
// 1.
Ref<FloatFader> StartFade(float from, float toVolume, EaseType interpolation, float time) {
    auto fader = Make<FloatFader>(interpolation, time);
    fader->Start(from, Math::Clamp01(toVolume));
    return fader;
}

/// Hands each sub-object whose key is a whole number to the channel of that index.
template <class Load>
void LoadChannels(Ref<DataObject> data, Load load) {
    if (!data) {
        return;
    }
    for (const std::string& key : data->Keys(DataKind::Object)) {
        // A key "2" reaches channel 2, while a key that is not a number is passed over.
        if (auto index = ParseInt(key)) {
            load(*index, data->GetFile(key));
        }
    }
}

}  // namespace

AudioHandler::AudioHandler() {
    if (audioHandlerInstance) {
        LogWarning("You can't create two instances of AudioHandler!");
    } else {
        // Recorded here and not in Instance, so a handler that is made directly becomes the shared
        // one too.
        audioHandlerInstance = this;
    }
}

Ref<AudioHandler> AudioHandler::Instance() {
    if (!audioHandlerInstance) {
        Make<AudioHandler>();
    }
    return audioHandlerInstance;
}

// The order matters: a channel takes its parent when it is made, so the parent objects come first.
// The volumes come last, so that their setters reach the channels just made.
void AudioHandler::Init() {
    auto game = Qarn::GameSettings();
    soundObject = ChannelParent("Sound");
    for (int i = 0; i < game->initialSoundChannels; ++i) {
        GetSoundChannel(i);
    }
    musicObject = ChannelParent("Music");
    for (int i = 0; i < game->initialMusicChannels; ++i) {
        GetMusicChannel(i);
    }
    auto saves = Qarn::SaveGameMenu();
    SetGlobalVolume(StartVolume("globalVolume", saves->storeOptionGlobalVolume, game->startGlobalVolume));
    SetMusicVolume(StartVolume("musicVolume", saves->storeOptionMusicVolume, game->startMusicVolume));
    SetSoundVolume(StartVolume("soundVolume", saves->storeOptionSoundVolume, game->startSoundVolume));
}

// Volumes

void AudioHandler::SetGlobalVolume(float value) {
    // Clamped before it is used or stored, so 1.2 becomes 1 in the preferences too. Both kinds of
    // channel are updated, because the global volume is a factor in the levels of both.
    globalVolume = Math::Clamp01(value);
    UpdateSoundVolume();
    UpdateMusicVolume();
    if (Qarn::SaveGameMenu()->storeOptionGlobalVolume) {
        Engine::Preferences::SetFloat("globalVolume", globalVolume);
    }
}

// The sound channels do not use this volume, so they are left alone.
void AudioHandler::SetMusicVolume(float value) {
    musicVolume = Math::Clamp01(value);
    UpdateMusicVolume();
    if (Qarn::SaveGameMenu()->storeOptionMusicVolume) {
        Engine::Preferences::SetFloat("musicVolume", musicVolume);
    }
}

void AudioHandler::SetSoundVolume(float value) {
    soundVolume = Math::Clamp01(value);
    UpdateSoundVolume();
    if (Qarn::SaveGameMenu()->storeOptionSoundVolume) {
        Engine::Preferences::SetFloat("soundVolume", soundVolume);
    }
}

// Replaces a global fade that still runs. Tick takes the steps and writes the field directly, so a
// fade stores nothing in the preferences, unlike SetGlobalVolume.
void AudioHandler::FadeGlobalVolume(float toVolume, EaseType interpolation, float time) {
    fadeGlobalVolume = StartFade(globalVolume, toVolume, interpolation, time);
}

void AudioHandler::FadeMusicVolume(float toVolume, EaseType interpolation, float time) {
    fadeMusicVolume = StartFade(musicVolume, toVolume, interpolation, time);
}

void AudioHandler::FadeSoundVolume(float toVolume, EaseType interpolation, float time) {
    fadeSoundVolume = StartFade(soundVolume, toVolume, interpolation, time);
}

void AudioHandler::UpdateSoundVolume() {
    for (auto channel : soundChannel.Values()) {
        channel->UpdateVolume();
    }
}

void AudioHandler::UpdateMusicVolume() {
    for (auto channel : musicChannel.Values()) {
        channel->UpdateVolume();
    }
}

namespace {

/// Run every frame, so the channels are read in place. Channels are added but never taken out, so the first ones of
/// the map are those there when the tick began: a channel added by a tick waits for the next frame.
template <class Channel>
void TickAudioChannels(const OrderedMap<int, Ref<Channel>>& channels) {
    // With three channels this counts 3, 2, 1 and stands at 0 when a fourth entry comes up, which
    // a tick must have added.
    int left = channels.Count();
    for (auto [index, channel] : channels.Entries()) {
        if (left-- == 0) {
            break;
        }
        // A handle of its own keeps hold of the channel even if the tick adds to the map being
        // read.
        const Ref<Channel> ticked = channel;
        ticked->Tick();
    }
}

}  // namespace

// Volumes are stepped before channels, so a channel works with the volumes of this frame. While
// the global and the music volume fade together, the music channels are updated twice, the second
// time with both new values.
void AudioHandler::Tick() {
    if (StepFade(fadeGlobalVolume, globalVolume)) {
        UpdateSoundVolume();
        UpdateMusicVolume();
    }
    if (StepFade(fadeMusicVolume, musicVolume)) {
        UpdateMusicVolume();
    }
    if (StepFade(fadeSoundVolume, soundVolume)) {
        UpdateSoundVolume();
    }
    TickAudioChannels(soundChannel);
    TickAudioChannels(musicChannel);
}

// Channels

Ref<SoundChannel> AudioHandler::GetSoundChannel(int index) {
    // Indices may have gaps: asking for 7 makes channel 7 alone. A channel asked for before Init
    // is made without a parent, as soundObject is not set yet.
    if (auto found = soundChannel.GetOr(index, {})) {
        return found;
    }
    auto channel = Make<SoundChannel>(soundObject, index);
    soundChannel.Set(index, channel);
    return channel;
}

Ref<MusicChannel> AudioHandler::GetMusicChannel(int index) {
    if (auto found = musicChannel.GetOr(index, {})) {
        return found;
    }
    auto channel = Make<MusicChannel>(musicObject, index);
    musicChannel.Set(index, channel);
    return channel;
}

bool AudioHandler::IsPlayingMusic() {
    for (auto channel : musicChannel.Values()) {
        if (channel->IsPlaying()) {
            return true;
        }
    }
    return false;
}

// Compares with the RealID of the music's settings, and counts a channel only while it is playing.
bool AudioHandler::IsPlayingMusic(int clipID) {
    for (auto channel : musicChannel.Values()) {
        if (channel->IsPlaying(clipID)) {
            return true;
        }
    }
    return false;
}

void AudioHandler::StopMusic() {
    for (auto channel : musicChannel.Values()) {
        channel->Stop();
    }
}

// Saves

Ref<DataObject> AudioHandler::SaveGame() {
    // The three volumes are saved apart, without the global one multiplied in. Each channel goes
    // under its index as text, which LoadChannels turns back into a number.
    auto data = Make<DataObject>();
    data->Set("globalVolume", globalVolume);
    data->Set("musicVolume", musicVolume);
    data->Set("soundVolume", soundVolume);
    auto sounds = Make<DataObject>();
    for (auto [index, channel] : soundChannel) {
        sounds->Set(std::to_string(index), channel->SaveGame());
    }
    data->Set("sound", sounds);
    auto music = Make<DataObject>();
    for (auto [index, channel] : musicChannel) {
        music->Set(std::to_string(index), channel->SaveGame());
    }
    data->Set("music", music);
    return data;
}

void AudioHandler::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    if (!data->Contains<float>("globalVolume")) {
        // Older saves held the music channels alone.
        LoadMusicChannels(data);
        return;
    }
    // Volumes are read before the channels, because loading a music channel can start its music at
    // once, at a level that uses them.
    data->Get("globalVolume", globalVolume);
    data->Get("musicVolume", musicVolume);
    data->Get("soundVolume", soundVolume);
    LoadSoundChannels(data->GetFile("sound"));
    LoadMusicChannels(data->GetFile("music"));
}

// Going through the getter makes a channel that the save holds but that has not been asked for
// yet.
void AudioHandler::LoadSoundChannels(Ref<DataObject> data) {
    LoadChannels(data, [this](int index, Ref<DataObject> channel) { GetSoundChannel(index)->LoadGame(channel); });
}

void AudioHandler::LoadMusicChannels(Ref<DataObject> data) {
    LoadChannels(data, [this](int index, Ref<DataObject> channel) { GetMusicChannel(index)->LoadGame(channel); });
}

}  // namespace QarnFramework
