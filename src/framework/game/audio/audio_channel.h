#pragma once

#include "engine/scene/component.h"
#include "framework/core/enums.h"
#include "framework/core/save_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A channel with a volume of its own, from 0 to 1.
class AudioChannel : public Managed, public virtual ISaveData {
    QARN_DECLARE(AudioChannel);

public:
    float Volume() const { return volume; }
    void SetVolume(float value);
    void FadeVolume(float toVolume, EaseType interpolation, float time);

    virtual void Tick();
    virtual void UpdateVolume() {}
    /// Seeks to a sample.
    virtual void SetPCM(int /*pcm*/) {}
    virtual void SetTime(float /*time*/) {}
    virtual void Stop() {}

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    static Ref<AudioSource> AddAudioSource(Ref<WorldObject> object);

    float volume = 1;

private:
    Ref<FloatFader> fadeVolume;
};

/// Plays sounds on a source of its own, and keeps the volume of sources elsewhere in the scene.
class SoundChannel : public AudioChannel {
    QARN_DECLARE(SoundChannel);

public:
    SoundChannel(Ref<WorldObject> parent, int index);

    Ref<AudioSource> Source() const { return source; }
    void PlayOneShot(Ref<AudioClip> clip, float clipVolume);
    /// Tells the play trace that a sound played `where` is not heard, with the volumes that make it play at 0.
    static void TraceUnheard(Ref<AudioClip> clip, const std::string& where, float clipVolume, float channelVolume);
    /// Tells the play trace that a sound played on a scene's source is not heard, since the source is heard wholly
    /// from where it is and the listener is beyond its reach as it starts.
    static void TraceOutOfReach(Ref<AudioClip> clip, const std::string& where, const AudioSource& source);
    void Register(Ref<AudioSource> sceneSource);
    void Unregister(Ref<AudioSource> sceneSource);

    void UpdateVolume() override;
    void SetPCM(int pcm) override;
    void SetTime(float time) override;
    void Stop() override;

private:
    void DropGoneSources();

    int index = 0;
    Ref<WorldObject> worldObject;
    Ref<AudioSource> source;
    List<Ref<AudioSource>> registeredSources;
};

/// Puts a source in the scene under the volume of a sound channel.
class SoundChannelComponent : public Component {
    QARN_DECLARE(SoundChannelComponent);

public:
    int channel = 0;
    Ref<AudioSource> audioSource;

    void Register();
    bool PlayOneShot(Ref<AudioClip> clip, float volume);

    void OnEnabled() override { Register(); }
    void OnFirstFrame() override { Register(); }
    void OnDisabled() override;

private:
    bool isRegistered = false;
};

}  // namespace QarnFramework
