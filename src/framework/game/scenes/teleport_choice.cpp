#include "framework/game/scenes/teleport_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TeleportChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(actorID, Plain);
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(clipID, Plain);
    QARN_STORED(lockFocus, textVariableOrigin, useSpeaker, atActorPosition, posChildName, posOff, speakerName,
                speakerPortrait, ownPortraitPosition, portraitPosition, useTitle, ignoreConditions, allowCancel,
                cancelButton, cancelNext, defaultSelection, contentLayout, outputToConsole, useAudio, stopAudio,
                onSpeaker, childName, channel, audio);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
}

}  // namespace QarnFramework
