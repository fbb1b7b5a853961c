#include "framework/journal/quests/quest_choice.h"

#include "framework/core/data/data_object.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/journal/quests/quest_layout.h"

namespace QarnFramework {

QARN_CLASS(QuestChoice, BaseData) {
    QARN_STORED(useSelectedData, selectedData, questID, ignoreRequirements, guiBoxID, lockFocus, useSpeaker, actorID,
                atActorPosition, posChildName, posOff, speakerName, speakerPortrait, portraitType, ownPortraitPosition,
                portraitPosition, useTitle, title, allowCancel, useChoice, cancelButton, cancelNext, defaultSelection,
                acceptButton, contentLayout, useAudio, clipID, stopAudio, onSpeaker, childName, channel, audio,
                ownLayout, layout);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
}

void QuestChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    cancelButton->DataUpgrade(data, "addCancel", "cancelFirst");
    if (useChoice) {
        if (const auto older = data->GetFileArray("acceptButton"); !older.IsEmpty()) {
            acceptButton = Make<ContentButton>();
            acceptButton->DataUpgrade(older);
        }
    }
}

}  // namespace QarnFramework
