/*
 * Shows a quest in a GUI box as a step of an event and lets the player accept or cancel it. Show
 * finds the quest, builds choices, text and portrait, and opens the box; ChoiceSelected and
 * Canceled then record the outcome and send the box out. The event goes on only in Closed, with
 * `next` or `cancelNext` depending on `canceled`. The quest is not added to the journal here. Box,
 * event, `canAccept` and `canceled` are kept on the object between these calls, so Show resets
 * them first.
 */
#include "framework/journal/quests/quest_choice.h"

#include "engine/audio/audio_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/journal/journal_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(QuestChoice, SpeakerBoxSettings) {
    QARN_STORED(useSelectedData, selectedData);
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED(ignoreRequirements, allowCancel, useChoice, cancelButton, cancelNext, defaultSelection, acceptButton,
                contentLayout, childName, ownLayout, layout);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
    QARN_MEANS(useSelectedData,
               "Shows the first quest held in `selectedData`, in place of `questID`; none goes on with `cancelNext`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose quest is shown.");
    QARN_MEANS(questID, "Without `useSelectedData`, the quest shown, as the journal holds it or as it would start.");
    QARN_MEANS(ignoreRequirements,
               "The quest can be accepted even when the group's leader does not meet its requirements; off, its accept "
               "choice is greyed out.");
    QARN_MEANS(allowCancel, "The player may cancel the box, which goes on with `cancelNext`.");
    QARN_MEANS(useChoice, "The box shows an accept choice, `acceptButton`, and the cancel choice of `cancelButton`.");
    QARN_MEANS(cancelButton, "With `useChoice`, adds a choice that cancels, first or last in the list.");
    QARN_MEANS(cancelNext,
               "The step that follows when the box is cancelled; accepting goes on with `next`, and a step there adds "
               "the quest.");
    QARN_MEANS(defaultSelection, "The choice selected when the box opens, by its place in the list.");
    QARN_MEANS(acceptButton, "With `useChoice`, the text and icon of the accept choice.");
    QARN_MEANS(contentLayout, "How the choices are shown: their text, icon and the like.");
    QARN_MEANS(childName,
               "Stored and shown in the reference; nothing in play reads it (the box stands at `posChildName`).");
    QARN_MEANS(ownLayout, "The quest is laid out by `layout`; off, by the quest's own layout or else the journal's.");
    QARN_MEANS(layout, "With `ownLayout`, how the quest's title and text are put together.");
}

void QuestChoice::SetData(Ref<DataObject> data) {
    SpeakerBoxSettings::SetData(data);
    // Reads the older keys for the cancel choice after the base class has loaded its data. An
    // accept button stored as an array is the older form too, and is converted into a fresh
    // ContentButton when choices are in use.
    cancelButton->DataUpgrade(data, "addCancel", "cancelFirst");
    if (useChoice) {
        if (const auto older = data->GetFileArray("acceptButton"); !older.IsEmpty()) {
            acceptButton = Make<ContentButton>();
            acceptButton->DataUpgrade(older);
        }
    }
}

namespace {

/// A quest that is only shown: it is not in the log and listens to nothing.
Ref<Quest> ShownQuest(int questID) {
    // The initial checks still run, silently, so that the tasks are shown as they would stand when
    // the quest starts.
    return Make<Quest>(questID, /*mayRegister=*/false, /*initialChecks=*/true, /*showNotification=*/false,
                       /*showConsole=*/false);
}

}  // namespace

Ref<Quest> QuestChoice::FindQuest(Ref<BaseEvent> event) {
    auto log = Qarn::Game()->Quests();
    if (useSelectedData) {
        if (!selectedData) {
            return {};
        }
        // The first quest or quest setting wins, and other objects are passed over. With a
        // combatant, a setting and a quest selected in that order, the setting is shown as a newly
        // offered quest. A quest found as such is returned as it is, without a check of its
        // requirements.
        for (auto object : selectedData->GetSelectedData(event)) {
            if (auto setting = As<QuestSetting>(object)) {
                return OfferedQuest(setting->RealID());
            }
            if (auto quest = As<Quest>(object)) {
                return quest;
            }
        }
        return {};
    }
    if (auto quest = log->GetQuest(questID)) {
        return quest;
    }
    return OfferedQuest(questID);
}

Ref<Quest> QuestChoice::OfferedQuest(int id) {
    auto quest = ShownQuest(id);
    // With ignoreRequirements, canAccept keeps the true that Show gave it. The check is made for
    // offered quests, not for one the journal already holds.
    if (!ignoreRequirements) {
        canAccept = quest->Setting()->CheckRequirements(JournalHandler::ActiveLeader());
    }
    return quest;
}

void QuestChoice::Show(Ref<BaseEvent> event, int nextStep) {
    playedAt = nullptr;
    shownAt = nullptr;
    checkActorObject = false;
    // Has to be set before FindQuest, which may turn it off through OfferedQuest. A refusal from
    // an earlier showing would otherwise stay.
    canAccept = true;
    canceled = false;
    baseEvent = event;
    next = nextStep;

    auto quest = FindQuest(event);
    if (!quest) {
        // No box opens, so Closed will not come to let go of the event; the step ends here
        // instead.
        baseEvent = nullptr;
        event->StepFinished(cancelNext);
        return;
    }
    PlaySpeakerClip(event, playedAt);

    choices.Clear();
    if (useChoice) {
        auto accept = contentLayout->GetChoiceContentForButton(OrDefault(acceptButton));
        accept->SetActive(canAccept);
        choices.Add(accept);
        // The cancel choice goes before or after the accept choice, and ChoiceSelected later tells
        // them apart by position alone. Without useChoice the list stays empty.
        cancelButton->AddButton(contentLayout, choices);
    }

    auto setting = quest->Setting();
    auto shownLayout = ownLayout && layout                     ? layout
                       : setting->ownLayout && setting->layout ? setting->layout
                                                               : Qarn::QuestSettings()->questLayout;
    std::string questTitle, questText;
    shownLayout->GetContent(JournalHandler::ActiveLeader(), quest, questTitle, questText);
    // A speaker's name or a title set on this step takes the place of the quest's title from the
    // layout.
    if ((useSpeaker && speakerName) || useTitle) {
        questTitle = SpeakerTitle(event, nullptr);
    }

    auto portrait = useSpeaker && speakerPortrait ? event->GetActorPortrait(actorID, portraitType)
                                                  : setting->GetPortrait(portraitType);
    auto content =
        Make<DialogueContent>(questText, questTitle, choices, this, defaultSelection->GetValue(event), portrait);
    if (useSpeaker && speakerPortrait && ownPortraitPosition && portraitPosition) {
        content->SetPortraitPosition(portraitPosition);
    }
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->SetContent(content);
    if (useSpeaker && atActorPosition) {
        // Needs the box, so it comes after Create. The flag is set even when no object was found,
        // which lets Tick go on looking for the speaker.
        FollowActor(SpeakerObject(event));
        checkActorObject = true;
    }
    box->InitIn();
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

void QuestChoice::FollowActor(Ref<WorldObject> object) {
    // Stored even when empty, because an empty shownAt is what makes Tick try again.
    shownAt = object;
    if (!object) {
        return;
    }
    auto child = posChildName.empty() ? object : TransformHelper::GetChildObject(posChildName, object);
    // When the named child is missing, the box stands at the object itself.
    box->SetAtObject(child ? child : object);
    box->SetBaseOffset(posOff);
}

void QuestChoice::Show() {}

bool QuestChoice::ShowOKButton(Ref<GUIBox>) {
    return canAccept;
}

bool QuestChoice::ShowCancelButton(Ref<GUIBox>) {
    return allowCancel;
}

bool QuestChoice::IsOKButtonActive(Ref<GUIBox>) {
    return canAccept;
}

bool QuestChoice::IsCancelButtonActive(Ref<GUIBox>) {
    return true;
}

bool QuestChoice::Tick(Ref<GUIBox>) {
    // Places the box late when the speaker had no object as the box opened; once one is found, the
    // search stops.
    if (checkActorObject && !shownAt && box && baseEvent) {
        FollowActor(SpeakerObject(baseEvent));
    }
    return false;
}

bool QuestChoice::UnfocusedTick(Ref<GUIBox>) {
    return false;
}

bool QuestChoice::NotControlableTick(Ref<GUIBox>) {
    return false;
}

void QuestChoice::FocusGained(Ref<GUIBox>) {}

void QuestChoice::FocusLost(Ref<GUIBox>) {}

void QuestChoice::OutOfBoxClick(Ref<GUIBox>) {}

void QuestChoice::SelectionChanged(int, Ref<GUIBox>) {}

void QuestChoice::ChoiceSelected(int index, Ref<GUIBox>) {
    if (!box) {
        return;
    }
    const bool cancelFirst = cancelButton->First();
    const bool cancelLast = cancelButton->Last();
    // With accept and cancel in that order, index 1 equals Count() - 1 and cancels, while index 0
    // accepts if canAccept is on. Cancelling is tested first, so it works for a quest that cannot
    // be accepted. An empty list skips the test by position, and selecting then means accepting.
    if (!choices.IsEmpty() && ((cancelFirst && index == 0) || (cancelLast && index == choices.Count() - 1))) {
        canceled = true;
    } else if (!canAccept) {
        return;
    }
    box->InitOut();
}

void QuestChoice::Canceled(Ref<GUIBox> origin) {
    if (!allowCancel || !box) {
        return;
    }
    origin->Audio()->PlayCancel();
    // Only noted here; Closed reads it to choose the next step.
    canceled = true;
    box->InitOut();
}

void QuestChoice::Closed(Ref<GUIBox>) {
    // Focus is released before the event goes on, so that a following step which blocks it again
    // keeps its block.
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    // The event is held locally while the members are cleared, so that StepFinished can lead back
    // to this step without its new box and event being wiped afterwards.
    auto event = baseEvent;
    box = nullptr;
    baseEvent = nullptr;
    if (event) {
        event->StepFinished(canceled ? cancelNext : next);
    }
    if (useAudio && stopAudio && playedAt) {
        playedAt->Stop();
    }
}

}  // namespace QarnFramework
