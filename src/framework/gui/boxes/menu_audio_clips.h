/*
 * Declares the sounds, volumes and channel of a menu, with defaults that play at full volume on
 * channel 0.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"

namespace QarnFramework {

/// The sounds of a menu.
class MenuAudioClips : public BaseData {
    QARN_DECLARE(MenuAudioClips);

public:
    int channel = 0;
    // Every source starts as an object made by `MakeDefault`, as the upgrade and the playing both
    // use it without a null check.
    Ref<AssetSource<AudioClip>> cursorMoveAudio = MakeDefault();
    float cursorMoveVolume = 1;
    Ref<AssetSource<AudioClip>> acceptAudio = MakeDefault();
    float acceptVolume = 1;
    Ref<AssetSource<AudioClip>> cancelAudio = MakeDefault();
    float cancelVolume = 1;
    Ref<AssetSource<AudioClip>> failAudio = MakeDefault();
    float failVolume = 1;
    Ref<AssetSource<AudioClip>> abilityLevelAudio = MakeDefault();
    float abilityLevelVolume = 1;
    Ref<AssetSource<AudioClip>> userChangeAudio = MakeDefault();
    float useChangeVolume = 1;
    Ref<AssetSource<AudioClip>> valueInputAudio = MakeDefault();
    float valueInputVolume = 1;
    // In seconds; 0 still allows only one play per clock value, since the comparison is strict.
    float valueInputInterval = 0.5f;

    void SetData(Ref<DataObject> data) override;
    void Play(GUIBoxAudioType type);
    void PlayCursorMove();
    void PlayAccept();
    void PlayCancel();
    void PlayFail();
    void PlayAbilityLevel();
    void PlayUserChange();
    void PlayValueInput();

private:
    // The clock time of the last value input sound. It is not stored, and starts at 0 with each
    // new object.
    float valueInputTime = 0;
};

}  // namespace QarnFramework
