#include "framework/gui/boxes/menu_audio_clips.h"

#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

QARN_CLASS(MenuAudioClips, BaseData) {
    QARN_STORED(channel, cursorMoveAudio, cursorMoveVolume, acceptAudio, acceptVolume, cancelAudio, cancelVolume,
                failAudio, failVolume, abilityLevelAudio, abilityLevelVolume, userChangeAudio, useChangeVolume,
                valueInputAudio, valueInputVolume, valueInputInterval);
}

namespace {

void PlayMenuClip(int channel, Ref<AssetSource<AudioClip>> source, float volume) {
    auto audio = Qarn::Audio();
    if (!audio) {
        return;
    }
    if (auto clip = source->Get()) {
        audio->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

}  // namespace

void MenuAudioClips::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data held the clips themselves under the same keys.
    if (data->Contains<AudioClip>("cursorMoveAudio")) {
        cursorMoveAudio->Upgrade(data, "cursorMoveAudio");
        acceptAudio->Upgrade(data, "acceptAudio");
        cancelAudio->Upgrade(data, "cancelAudio");
        failAudio->Upgrade(data, "failAudio");
        abilityLevelAudio->Upgrade(data, "abilityLevelAudio");
        userChangeAudio->Upgrade(data, "userChangeAudio");
        valueInputAudio->Upgrade(data, "valueInputAudio");
    }
}

void MenuAudioClips::Play(GUIBoxAudioType type) {
    switch (type) {
        case GUIBoxAudioType::Cursor:
            PlayCursorMove();
            break;
        case GUIBoxAudioType::Accept:
            PlayAccept();
            break;
        case GUIBoxAudioType::Cancel:
            PlayCancel();
            break;
        case GUIBoxAudioType::Fail:
            PlayFail();
            break;
        case GUIBoxAudioType::AbilityLevel:
            PlayAbilityLevel();
            break;
        case GUIBoxAudioType::ChangeUser:
            PlayUserChange();
            break;
        case GUIBoxAudioType::ValueInput:
            PlayValueInput();
            break;
        default:
            break;
    }
}

void MenuAudioClips::PlayCursorMove() {
    PlayMenuClip(channel, cursorMoveAudio, cursorMoveVolume);
}

void MenuAudioClips::PlayAccept() {
    PlayMenuClip(channel, acceptAudio, acceptVolume);
}

void MenuAudioClips::PlayCancel() {
    PlayMenuClip(channel, cancelAudio, cancelVolume);
}

void MenuAudioClips::PlayFail() {
    PlayMenuClip(channel, failAudio, failVolume);
}

void MenuAudioClips::PlayAbilityLevel() {
    PlayMenuClip(channel, abilityLevelAudio, abilityLevelVolume);
}

void MenuAudioClips::PlayUserChange() {
    PlayMenuClip(channel, userChangeAudio, useChangeVolume);
}

void MenuAudioClips::PlayValueInput() {
    const float now = Engine::Time::RealNow();
    if (now > valueInputTime + valueInputInterval) {
        PlayMenuClip(channel, valueInputAudio, valueInputVolume);
        valueInputTime = now;
    }
}

}  // namespace QarnFramework
