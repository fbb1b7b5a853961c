#pragma once

#include "framework/gui/contents/speaker_box_settings.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The box, speaker, title, console line, message and audio of an event's dialogue.
class DialogueBoxSettings : public SpeakerBoxSettings {
    QARN_DECLARE(DialogueBoxSettings);

public:
    Ref<EventVariableOrigin> textVariableOrigin = MakeDefault();
    bool outputToConsole = false;
    int consoleTypeID = 0;
    List<std::string> message = PerLanguage("");

protected:
    /// The message with the speaker's codes and the variables replaced, also written to the console when set.
    std::string SpokenMessage(Ref<BaseEvent> event, Ref<VariableHandler> variables) const;
};

}  // namespace QarnFramework
