#include "framework/gui/contents/dialogue_box_settings.h"

#include "framework/core/data_type.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/gui/contents/portrait_position.h"

namespace QarnFramework {

QARN_CLASS(DialogueBoxSettings, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(actorID, Plain);
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(clipID, Plain);
    QARN_STORED(lockFocus, textVariableOrigin, useSpeaker, atActorPosition, posChildName, posOff, speakerName,
                speakerPortrait, ownPortraitPosition, portraitPosition, useTitle, outputToConsole, useAudio, stopAudio,
                onSpeaker, channel, audio);
}

}  // namespace QarnFramework
