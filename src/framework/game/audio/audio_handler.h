#pragma once

#include "framework/core/enums.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The global, music and sound volumes, each from 0 to 1, and the numbered channels. Fades run on real time.
class AudioHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(AudioHandler);

public:
    /// A second handler warns and leaves the first in place.
    AudioHandler();
    static Ref<AudioHandler> Instance();

    void Init();
    void Tick();

    float GlobalVolume() const { return globalVolume; }
    /// With the global volume applied.
    float MusicVolume() const { return musicVolume * globalVolume; }
    /// With the global volume applied.
    float SoundVolume() const { return soundVolume * globalVolume; }
    float RealMusicVolume() const { return musicVolume; }
    float RealSoundVolume() const { return soundVolume; }
    void SetGlobalVolume(float value);
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    void FadeGlobalVolume(float toVolume, EaseType interpolation, float time);
    void FadeMusicVolume(float toVolume, EaseType interpolation, float time);
    void FadeSoundVolume(float toVolume, EaseType interpolation, float time);
    void UpdateSoundVolume();
    void UpdateMusicVolume();

    // A channel is made when it is first asked for.
    Ref<SoundChannel> GetSoundChannel(int index);
    Ref<MusicChannel> GetMusicChannel(int index);
    bool IsPlayingMusic();
    bool IsPlayingMusic(int clipID);
    void StopMusic();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    virtual void LoadSoundChannels(Ref<DataObject> data);
    virtual void LoadMusicChannels(Ref<DataObject> data);

private:
    float globalVolume = 1;
    float musicVolume = 1;
    float soundVolume = 1;
    Ref<FloatFader> fadeGlobalVolume;
    Ref<FloatFader> fadeMusicVolume;
    Ref<FloatFader> fadeSoundVolume;
    Ref<WorldObject> soundObject;
    OrderedMap<int, Ref<SoundChannel>> soundChannel;
    Ref<WorldObject> musicObject;
    OrderedMap<int, Ref<MusicChannel>> musicChannel;
};

}  // namespace QarnFramework
