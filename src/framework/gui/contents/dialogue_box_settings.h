#pragma once

#include <optional>

#include "engine/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The box, speaker, title, console line, message and audio of an event's dialogue.
class DialogueBoxSettings : public BaseData {
    QARN_DECLARE(DialogueBoxSettings);

public:
    int guiBoxID = 0;
    bool lockFocus = false;
    Ref<EventVariableOrigin> textVariableOrigin = MakeDefault();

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
    bool outputToConsole = false;
    int consoleTypeID = 0;
    List<std::string> message = PerLanguage("");

    bool useAudio = false;
    int clipID = 0;
    bool stopAudio = true;
    bool onSpeaker = false;
    int channel = 0;
    Ref<PlayAudioSettings> audio;

protected:
    /// The first object of the speaking actor that still exists.
    Ref<WorldObject> SpeakerObject(Ref<BaseEvent> event) const;
    /// The speaker's name, or the title with the speaker's names put in; variables are replaced in either.
    std::string SpeakerTitle(Ref<BaseEvent> event, Ref<VariableHandler> variables) const;
    /// The message with the speaker's codes and the variables replaced, also written to the console when set.
    std::string SpokenMessage(Ref<BaseEvent> event, Ref<VariableHandler> variables) const;
    /// Plays the clip on the speaker when it should and can, else on the sound channel, unless `playedAt` already
    /// holds a source; `playedAt` is where it plays. Gives the clip's length, or nothing when no clip played.
    std::optional<float> PlaySpeakerClip(Ref<BaseEvent> event, Ref<AudioSource>& playedAt) const;
};

}  // namespace QarnFramework
