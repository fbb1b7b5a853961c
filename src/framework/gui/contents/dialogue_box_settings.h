#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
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
};

}  // namespace QarnFramework
