/*
 * Runs an event step that offers the entries of one selected-data list in a dialogue box and
 * changes a second list by the picked one. Showing the step plays the sound, builds the choices
 * and opens the box. Selecting or cancelling then only notes the outcome in `current` and
 * `canceled` and starts the closing, and Closed acts on it and lets the event go on. `choices` and
 * `dataList` are filled side by side, so that a choice's index also finds its entry. The callbacks
 * compare the box they are given with `box`, as they can be called for another one.
 */
#include "framework/gui/contents/selected_data_choice.h"

#include "engine/audio/audio_source.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/text/header_texts.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(SelectedDataChoice, DialogueBoxSettings) {
    QARN_STORED(defaultSelection, headerTexts, allowCancel, cancelButton, cancelNext, enableTooltip, contentLayout,
                originSelectedData, storeSelectedData, changeType);
    QARN_HOLDS(baseEvent, box, choices, dataList, playedAt, shownAt);
    QARN_MEANS(defaultSelection, "The choice selected when the box opens, by its place in the list.");
    QARN_MEANS(headerTexts, "Texts shown above the choices.");
    QARN_MEANS(
        allowCancel,
        "The player may cancel the box, with a cancel choice from `cancelButton`, which goes on with `cancelNext`.");
    QARN_MEANS(cancelButton, "With `allowCancel`, the cancel choice added, first or last in the list.");
    QARN_MEANS(cancelNext, "The step that follows when the box is cancelled.");
    QARN_MEANS(enableTooltip, "Hovering or selecting a choice shows its entry's tooltip.");
    QARN_MEANS(contentLayout, "How each entry's choice is shown: its text, icon and the like.");
    QARN_MEANS(originSelectedData, "The selected data whose entries are offered, one choice each.");
    QARN_MEANS(storeSelectedData, "The selected data the chosen entry goes to as the box closes.");
    QARN_MEANS(changeType,
               "Whether the chosen entry is added to `storeSelectedData`, replaces it or is taken out of it.");
}

// The base class loads first, so that a key stored on its own is applied on top of what was
// loaded. `storeSelectedKey` is read only where `originSelectedKey` is present.
void SelectedDataChoice::SetData(Ref<DataObject> data) {
    DialogueBoxSettings::SetData(data);
    if (auto origin = data->GetFile("originSelectedKey")) {
        originSelectedData->key->SetData(origin);
        if (auto store = data->GetFile("storeSelectedKey")) {
            storeSelectedData->key->SetData(store);
        }
    }
}

void SelectedDataChoice::Show(Ref<BaseEvent> event, int nextStep) {
    // PlaySpeakerClip uses the sound channel only while `playedAt` is empty, so a source left from
    // an earlier showing would keep the clip from playing there.
    playedAt = {};
    shownAt = {};
    checkActorObject = false;
    // A flag left from an earlier showing would make Closed drop the pick and go on with
    // `cancelNext`.
    canceled = false;
    baseEvent = event;
    next = nextStep;
    Show();
}

void SelectedDataChoice::Show() {
    // Texts, variables and entries all come from the event, so without one no box opens.
    if (!baseEvent) {
        return;
    }
    PlaySound();
    auto variables = textVariableOrigin->GetFirst(baseEvent);
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    baseEvent->AddGUIBox(box);
    // Has to come before the content is made, because the content is given the filled `choices`.
    CreateChoices(variables);
    const auto text = SpokenMessage(baseEvent, variables);
    // Also the result if the box closes with nothing selected or cancelled: with a default of 1,
    // Closed then stores the second entry. The range is tested there, not here.
    current = defaultSelection->GetValue(baseEvent);
    auto portrait =
        useSpeaker && speakerPortrait ? baseEvent->GetActorPortrait(actorID, portraitType) : Ref<IPortrait>();
    auto content = Make<DialogueContent>(text, SpeakerTitle(baseEvent, variables), DialogueContent::Choices(choices),
                                         this, current, portrait);
    content->SetHeader(headerTexts->GetContent());
    box->SetContent(content);
    if (useSpeaker) {
        if (speakerPortrait && ownPortraitPosition) {
            content->SetPortraitPosition(portraitPosition);
        }
        if (atActorPosition) {
            FollowSpeaker();
            // Lets Tick look for the speaker again when FollowSpeaker found no object just now.
            checkActorObject = true;
        }
    }
    box->InitIn();
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

void SelectedDataChoice::PlaySound() {
    PlaySpeakerClip(baseEvent, playedAt);
}

void SelectedDataChoice::CreateChoices(Ref<VariableHandler> variables) {
    // Both lists are emptied together, since an old entry left in one would shift every index
    // against the other.
    dataList = {};
    choices.Clear();
    List<Ref<Managed>> entries;
    // Without a store `entries` stays empty, and the box offers at most the cancel choice.
    if (auto store = originSelectedData->GetFirst(baseEvent)) {
        store->Get(originSelectedData->key->GetValue(baseEvent), entries);
    }
    for (auto entry : entries) {
        auto choice = contentLayout->GetChoiceContentForObject(entry);
        choice->ReplaceVariables(variables);
        // Only entries that are IContentSimple are marked for a tooltip; others stay selectable
        // without one.
        if (enableTooltip && Is<IContentSimple>(entry)) {
            choice->isTooltip = true;
        }
        choices.Add(choice);
        dataList.Add(entry);
    }
    if (allowCancel) {
        // Both lists are passed so that they stay in step wherever the choice goes. With entries A
        // and B and the cancel choice first, `dataList` is none, A, B: index 0 cancels and index 1
        // gives A.
        cancelButton->AddButton<Ref<Managed>>(contentLayout, choices, dataList);
    }
}

void SelectedDataChoice::FollowSpeaker() {
    shownAt = {};
    auto object = SpeakerObject(baseEvent);
    // `shownAt` stays empty here, which is what makes Tick try again.
    if (!object) {
        return;
    }
    shownAt = TransformHelper::GetChildObject(posChildName, object);
    box->SetBaseOffset(posOff);
    box->SetAtObject(shownAt);
}

std::string SelectedDataChoice::GetInfoText() {
    return originSelectedData->GetInfoText() + ": " + storeSelectedData->GetInfoText();
}

bool SelectedDataChoice::Tick(Ref<GUIBox> origin) {
    // Looks for the speaker only while none is held, so a box that already has its object is not
    // attached anew on each tick.
    if (origin == box && baseEvent && checkActorObject && !shownAt) {
        FollowSpeaker();
    }
    return false;
}

void SelectedDataChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin == box && index >= 0 && index < dataList.Count()) {
        current = index;
        // An empty entry stands for the cancel choice, so picking it ends like Canceled, though
        // without the cancel sound played there.
        if (!dataList[index]) {
            canceled = true;
        }
    }
    // Closing starts for an index out of range too; `current` then keeps its earlier value.
    // Nothing is stored until Closed.
    origin->InitOut();
}

void SelectedDataChoice::Canceled(Ref<GUIBox> origin) {
    if (origin != box) {
        origin->InitOut();
        return;
    }
    // The box stays open when it may not be cancelled. Another box was already closed above,
    // whatever `allowCancel` says.
    if (!allowCancel) {
        return;
    }
    origin->Audio()->PlayCancel();
    canceled = true;
    origin->InitOut();
}

void SelectedDataChoice::Closed(Ref<GUIBox> origin) {
    if (origin != box) {
        if (baseEvent) {
            baseEvent->RemoveGUIBox(origin);
        }
        return;
    }
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    auto event = baseEvent;
    // Let go before StepFinished: if that call shows this dialogue again, the new box must not be
    // cleared afterwards.
    box = {};
    if (event) {
        event->RemoveGUIBox(origin);
    }
    if (event && !canceled && current >= 0 && current < dataList.Count()) {
        storeSelectedData->Change(event, dataList[current], changeType);
    }
    // Stopped before the event goes on, as the next step may play on the same source and would be
    // cut off by a later stop.
    if (useAudio && stopAudio && playedAt) {
        playedAt->Stop();
    }
    if (event) {
        event->StepFinished(canceled ? cancelNext : next);
    }
}

void SelectedDataChoice::EventStopped() {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    // Both members are emptied before the box starts to close. Closed then sees a box that is not
    // `box` and has no event, so it neither stores an entry nor finishes the step a second time.
    auto closing = std::exchange(box, {});
    auto event = std::exchange(baseEvent, {});
    if (event) {
        event->RemoveGUIBox(closing);
    }
    closing->InitOut();
    if (event) {
        event->StepFinished(next);
    }
}

}  // namespace QarnFramework
