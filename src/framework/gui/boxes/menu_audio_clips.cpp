/*
 * Plays the sounds of a menu, each with its own volume, on one sound channel. `Play` turns a sound
 * type into one of the `Play...` methods, which can also be called directly, and they all end in
 * `PlayMenuClip`. Only the value input sound is held back by time, since a value can change many
 * times in quick succession. Loading also takes over clips stored in the older form.
 */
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
    QARN_MEANS(channel, "The sound channel the box's sounds play on.");
    QARN_MEANS(cursorMoveAudio, "The sound of the selection moving.");
    QARN_MEANS(cursorMoveVolume, "The volume of `cursorMoveAudio`, 0 to 1.");
    QARN_MEANS(acceptAudio, "The sound of accepting a choice.");
    QARN_MEANS(acceptVolume, "The volume of `acceptAudio`, 0 to 1.");
    QARN_MEANS(cancelAudio, "The sound of cancelling.");
    QARN_MEANS(cancelVolume, "The volume of `cancelAudio`, 0 to 1.");
    QARN_MEANS(failAudio, "The sound of a choice that cannot be taken.");
    QARN_MEANS(failVolume, "The volume of `failAudio`, 0 to 1.");
    QARN_MEANS(abilityLevelAudio, "The sound of an ability's use level changing.");
    QARN_MEANS(abilityLevelVolume, "The volume of `abilityLevelAudio`, 0 to 1.");
    QARN_MEANS(userChangeAudio, "The sound of a screen switching to another user.");
    QARN_MEANS(useChangeVolume, "The volume of `userChangeAudio`, 0 to 1.");
    QARN_MEANS(valueInputAudio, "The sound of a value input changing.");
    QARN_MEANS(valueInputVolume, "The volume of `valueInputAudio`, 0 to 1.");
    QARN_MEANS(valueInputInterval,
               "The least seconds between two plays of `valueInputAudio` while a value keeps changing.");
}

namespace {

// Stays silent without an audio handler or without a clip, so menus can run with sounds left
// unset. The source itself is used unchecked and must not be null.
void PlayMenuClip(int channel, Ref<AssetSource<AudioClip>> source, float volume) {
    auto audio = Qarn::Audio();
    if (!audio) {
        return;
    }
    if (auto clip = source->Get()) {
        // Played as a one-shot, and the channel is asked for only once there is a clip to play.
        audio->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

}  // namespace

void MenuAudioClips::SetData(Ref<DataObject> data) {
    // Runs before the upgrades, so that what they take from older data is set last.
    BaseData::SetData(data);
    // Older data held the clips themselves under the same keys.
    if (data->Contains<AudioClip>("cursorMoveAudio")) {
        // The one key tested above decides for all seven sounds, which are upgraded together or
        // not at all.
        cursorMoveAudio->Upgrade(data, "cursorMoveAudio");
        acceptAudio->Upgrade(data, "acceptAudio");
        cancelAudio->Upgrade(data, "cancelAudio");
        failAudio->Upgrade(data, "failAudio");
        abilityLevelAudio->Upgrade(data, "abilityLevelAudio");
        userChangeAudio->Upgrade(data, "userChangeAudio");
        valueInputAudio->Upgrade(data, "valueInputAudio");
    }
}

// A new sound type needs its own case here, as there is no default; until then it plays nothing,
// just like `None`.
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
        case GUIBoxAudioType::None:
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
    // The volume's name lacks an "r", but it belongs to this sound.
    PlayMenuClip(channel, userChangeAudio, useChangeVolume);
}

void MenuAudioClips::PlayValueInput() {
    const float now = Engine::Time::RealNow();
    // The interval must be exceeded, not just reached. With 0.5 seconds and a last play at 10.0,
    // calls at 10.3 and 10.5 are silent and one at 10.6 plays.
    if (now > valueInputTime + valueInputInterval) {
        PlayMenuClip(channel, valueInputAudio, valueInputVolume);
        // Moves only when the interval has passed, so silent calls do not lengthen the wait. It
        // moves even if no clip is set.
        valueInputTime = now;
    }
}

}  // namespace QarnFramework
