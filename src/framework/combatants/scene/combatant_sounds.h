#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// An occasion for a sound, such as being hit.
class SoundType : public BaseIndexData {
    QARN_DECLARE(SoundType);

public:
    std::string name;

    SoundType() = default;
    explicit SoundType(const std::string& name) : name(name) {}
};

/// The clip that a combatant or a piece of equipment has for a sound type.
class Sound : public BaseData {
    QARN_DECLARE(Sound);

public:
    int typeID = 0;
    Ref<AssetSource<AudioClip>> audioClip = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

/// Plays a clip, or one of the combatant's own sounds, on a combatant.
class PlayAudioCombatant : public BaseData {
    QARN_DECLARE(PlayAudioCombatant);

public:
    bool useSoundType = false;
    int soundTypeID = 0;
    Ref<AssetSource<AudioClip>> audioClip;
    float volume = 1.0f;

    void SetData(Ref<DataObject> data) override;
    void Play(Ref<Combatant> combatant);
};

/// The same for scene components, which refer to their clips directly.
class PlayAudioCombatantForComponent : public BaseData {
    QARN_DECLARE(PlayAudioCombatantForComponent);

public:
    bool useSoundType = false;
    int soundTypeID = 0;
    Ref<AudioClip> audioClip;
    float volume = 1.0f;

    void Play(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
