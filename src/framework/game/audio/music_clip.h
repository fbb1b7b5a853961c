#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// A jump from one position in a piece of music to another.
class MusicClipLoop : public BaseData {
    QARN_DECLARE(MusicClipLoop);

public:
    bool endLoop = false;  ///< From the end to the beginning.
    bool keepLooping = false;
    bool usePCM = false;
    int checkPCM = 0;
    int setPCM = 0;
    float checkTime = 0;
    float setTime = 0;
};

/// A piece of music, where it starts and how it loops.
class MusicClipSetting : public BaseIndexData {
    QARN_DECLARE(MusicClipSetting);

public:
    std::string name;
    Ref<AssetSource<AudioClip>> clip = MakeDefault();
    float maxVolume = 1;
    bool doLoop = false;
    bool useStartPCM = false;
    int startPCM = 0;
    float startTime = 0;
    List<Ref<MusicClipLoop>> clipLoop;

    MusicClipSetting() = default;
    explicit MusicClipSetting(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;
};

/// One playing of a piece of music: its volume, its fade and its next loop point.
class MusicClip : public Managed {
    QARN_DECLARE(MusicClip);

public:
    MusicClip(int index, float targetVolume);

    Ref<MusicClipSetting> Settings() const { return settings; }
    Ref<AudioClip> GetClip();
    float TargetVolume() const { return targetVolume; }
    void SetTargetVolume(float value) { targetVolume = value; }
    float Volume();

    bool HasLoops();
    Ref<MusicClipLoop> GetCurrentLoop();
    void NextLoop();

    bool IsFadingOut() const { return fadeOut; }
    void DoFadeIn(float seconds, EaseType type);
    void DoFadeOut(float seconds, EaseType type);
    void DoFade(float delta, Ref<MusicAudioSource> source, float channelVolume);

private:
    void StartFade(float seconds, EaseType type);

    Ref<MusicClipSetting> settings;
    int currentLoop = 0;
    float targetVolume = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    EaseType easeType = EaseType::Linear;
    bool fadeIn = false;
    bool fadeOut = false;
};

}  // namespace QarnFramework
