#pragma once

#include "engine/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The box, speaker, title and audio of a box that an event shows.
class SpeakerBoxSettings : public BaseData {
    QARN_DECLARE(SpeakerBoxSettings);

public:
    int guiBoxID = 0;
    bool lockFocus = false;

    bool useSpeaker = false;
    int actorID = 0;
    bool atActorPosition = false;
    std::string posChildName;
    Vector2 posOff;
    bool speakerName = false;
    bool speakerPortrait = false;
    int portraitType = 0;
    bool ownPortraitPosition = false;
    Ref<PortraitPosition> portraitPosition;

    bool useTitle = false;
    List<std::string> title;

    bool useAudio = false;
    int clipID = 0;
    bool stopAudio = true;
    bool onSpeaker = false;
    int channel = 0;
    Ref<PlayAudioSettings> audio;

protected:
    /// The text in the game's language, else the first.
    static std::string InGameLanguage(const List<std::string>& texts);
    /// The first object of the speaking actor that still exists.
    Ref<WorldObject> SpeakerObject(Ref<BaseEvent> event) const;
    /// The speaker's name, or the title with the speaker's names put in; variables are replaced in either.
    std::string SpeakerTitle(Ref<BaseEvent> event, Ref<VariableHandler> variables) const;
    /// Plays the clip on the speaker when it should and can, else on the sound channel, unless `playedAt` already
    /// holds a source; `playedAt` is where it plays. Gives the clip's length, or nothing when no clip played.
    std::optional<float> PlaySpeakerClip(Ref<BaseEvent> event, Ref<AudioSource>& playedAt) const;
};

}  // namespace QarnFramework
