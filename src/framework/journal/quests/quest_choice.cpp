#include "framework/journal/quests/quest_choice.h"

#include "framework/core/data/data_object.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/journal/quests/quest_layout.h"

namespace QarnFramework {

QARN_CLASS(QuestChoice, SpeakerBoxSettings) {
    QARN_STORED(useSelectedData, selectedData, questID, ignoreRequirements, allowCancel, useChoice, cancelButton,
                cancelNext, defaultSelection, acceptButton, contentLayout, childName, ownLayout, layout);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
}

void QuestChoice::SetData(Ref<DataObject> data) {
    SpeakerBoxSettings::SetData(data);
    cancelButton->DataUpgrade(data, "addCancel", "cancelFirst");
    if (useChoice) {
        if (const auto older = data->GetFileArray("acceptButton"); !older.IsEmpty()) {
            acceptButton = Make<ContentButton>();
            acceptButton->DataUpgrade(older);
        }
    }
}

}  // namespace QarnFramework
