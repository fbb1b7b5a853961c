#include "framework/gui/contents/selected_data_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(SelectedDataChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(actorID, Plain);
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(clipID, Plain);
    QARN_STORED(lockFocus, textVariableOrigin, useSpeaker, atActorPosition, posChildName, posOff, speakerName,
                speakerPortrait, ownPortraitPosition, portraitPosition, useTitle, outputToConsole, useAudio, stopAudio,
                onSpeaker, channel, audio, defaultSelection, headerTexts, allowCancel, cancelButton, cancelNext,
                enableTooltip, contentLayout, originSelectedData, storeSelectedData, changeType);
    QARN_HOLDS(baseEvent, box, choices, dataList, playedAt, shownAt);
}

}  // namespace QarnFramework
