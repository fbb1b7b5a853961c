/*
 * Plays one clip at a combatant's audio source, picked either by sound type through the combatant
 * or from a clip set on the player itself. Both Play methods choose the clip, write a play trace
 * line where a named sound yields none, and then hand over to PlayCombatantClip, which does the
 * playing and reports a missing audio source. The two players differ in how they hold their own
 * clip: the data one through an asset source that can take over older data on loading, the
 * component one as a plain reference.
 */
#include "framework/combatants/scene/combatant_sounds.h"

#include "engine/audio/audio_source.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(Sound, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SoundType));
    QARN_STORED(audioClip);
    QARN_MEANS(typeID,
               "The sound type this clip is played for; an equipped piece's clip of a type is played in place of the "
               "combatant's own.");
    QARN_MEANS(audioClip, "The clip played when the combatant is asked for a sound of `typeID`.");
}

namespace {

/// The keys of a sound played at a combatant, from a data file or from a scene component.
template <class Owner>
void CombatantSoundMeanings(ClassBuilder& builder) {
    using Self = Owner;
    QARN_MEANS(soundTypeID, "The sound type whose clip the combatant plays, with `useSoundType` on.");
    QARN_MEANS(useSoundType,
               "The clip is the combatant's (or its equipment's) sound of `soundTypeID`; off, `audioClip`.");
    QARN_MEANS(audioClip, "The clip played with `useSoundType` off, at the combatant's audio source.");
    QARN_MEANS(volume, "The volume the clip plays at, from 0 to 1.");
}

}  // namespace

QARN_CLASS(PlayAudioCombatant, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(useSoundType, audioClip, volume);
    CombatantSoundMeanings<Self>(builder);
}

QARN_CLASS(PlayAudioCombatantForComponent, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(useSoundType, audioClip, volume);
    CombatantSoundMeanings<Self>(builder);
}

QARN_CLASS(SoundType, BaseIndexData) {
    QARN_STORED(name);
    QARN_MEANS(name, "The sound type's name in lists.");
}

namespace {

// Callers check PlayTrace::Events() first, so that no text is built while nothing is traced. The
// reason has to read on after "since".
void TraceNoSound(Ref<Combatant> combatant, const std::string& reason) {
    PlayTrace::Write("sound of \"" + combatant->GetName() + "\": plays nothing, since " + reason);
}

std::string NoClipOfType(int soundTypeID) {
    return "neither its equipment nor its battleSound list names a clip of the sound type \"" +
           Qarn::SoundTypes()->GetName(soundTypeID) + "\"";
}

/// Plays the clip once where the combatant's model has its audio source.
void PlayCombatantClip(Ref<Combatant> combatant, Ref<AudioClip> clip, float volume) {
    // Play has already traced a missing clip where there was something to tell, so no second line
    // is written here.
    if (!clip) {
        return;
    }
    if (const auto source = combatant->Object()->GetAudioSource()) {
        ComponentHelper::PlayOneShot(source->Object(), clip, volume);
    } else if (PlayTrace::Events()) {
        TraceNoSound(combatant, "its object has no audio source");
    }
}

}  // namespace

void Sound::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data held the clip itself.
    audioClip->Upgrade(data, "audioClip");
}

void PlayAudioCombatant::SetData(Ref<DataObject> data) {
    // Comes first, since the check below needs the loaded value of useSoundType.
    BaseData::SetData(data);
    static const DataKey kAudioClip("audioClip");
    if (!useSoundType && data->Contains(DataKind::AudioClip, kAudioClip)) {
        // Unlike Sound, this class starts without an asset source, so one has to be made before
        // Upgrade can be called on it.
        audioClip = Make<AssetSource<AudioClip>>();
        audioClip->Upgrade(data, "audioClip");
    }
}

void PlayAudioCombatant::Play(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    // An unset asset source gives an empty clip instead of being read, and PlayCombatantClip then
    // returns without playing.
    const auto clip = useSoundType ? combatant->Animations()->GetAudioClip(soundTypeID)
                                   : (audioClip ? audioClip->Get() : Ref<AudioClip>());
    // A sound that names no clip asks for none, and says nothing.
    if (!clip && PlayTrace::Events() && (useSoundType || (audioClip && audioClip->HasAsset()))) {
        // With useSoundType off, the condition above has established that audioClip is set, so its
        // Source() can be read for the message.
        TraceNoSound(combatant, useSoundType
                                    ? NoClipOfType(soundTypeID)
                                    : "its audioClip \"" + audioClip->Source()->GetInfoText() + "\" does not load");
    }
    PlayCombatantClip(combatant, clip, volume);
}

void PlayAudioCombatantForComponent::Play(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    const auto clip = useSoundType ? combatant->Animations()->GetAudioClip(soundTypeID) : audioClip;
    // An empty audioClip goes untraced here: a direct reference names no asset that could have
    // failed to load.
    if (!clip && useSoundType && PlayTrace::Events()) {
        TraceNoSound(combatant, NoClipOfType(soundTypeID));
    }
    PlayCombatantClip(combatant, clip, volume);
}

}  // namespace QarnFramework
