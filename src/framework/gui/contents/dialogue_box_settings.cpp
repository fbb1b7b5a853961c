/*
 * Prepares the message of an event's dialogue for display: the text of the current language is
 * picked, its codes are replaced, and the result is returned and, on request, logged in the
 * console.
 */
#include "framework/gui/contents/dialogue_box_settings.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(DialogueBoxSettings, SpeakerBoxSettings) {
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(textVariableOrigin, outputToConsole);
    QARN_MEANS(consoleTypeID, "With `outputToConsole`, the console type the message is written under.");
    QARN_MEANS(message, "The text shown, one for each language; codes put in actors' names and variables.");
    QARN_MEANS(textVariableOrigin,
               "Whose variables the message's variable codes read: the game's, an object's or "
               "the event's own.");
    QARN_MEANS(outputToConsole, "Writes the message into the console as well.");
}

std::string DialogueBoxSettings::SpokenMessage(Ref<BaseEvent> event, Ref<VariableHandler> variables) const {
    // Actor codes are replaced first, so text that they bring in is searched for variable codes
    // too. Without a speaker, -1 is passed instead of an actor.
    auto text = TextHelper::ReplaceActorSpecials(InGameLanguage(message), event, useSpeaker ? actorID : -1);
    TextHelper::ReplaceVariables(text, variables);
    // The console gets the finished text, and each call adds another line, so the message should
    // be fetched once per showing.
    if (outputToConsole) {
        if (auto console = Qarn::Game()->Console(); console && console->Enabled()) {
            console->AddLine(text, consoleTypeID);
        }
    }
    return text;
}

}  // namespace QarnFramework
