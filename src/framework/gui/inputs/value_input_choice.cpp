#include "framework/gui/inputs/value_input_choice.h"

namespace QarnFramework {

QARN_CLASS(ValueInputChoice, BaseData) {
    QARN_STORED(guiBoxID, lockFocus, textVariableOrigin, useSpeaker, actorID, atActorPosition, posChildName, posOff,
                speakerName, speakerPortrait, portraitType, ownPortraitPosition, portraitPosition, useTitle, title,
                outputToConsole, consoleTypeID, message, useAudio, clipID, stopAudio, onSpeaker, childName, channel,
                audio, allowCancel, cancelNext, input);
    QARN_HOLDS(box, audioSource, shownAt, baseEvent, variableHandler, valueInputs);
}

}  // namespace QarnFramework
