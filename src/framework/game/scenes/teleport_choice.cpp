/*
 * Runs the event step in which the player picks a teleport from a dialogue box. Show gathers the
 * teleports and opens the box, the box reports a pick or a cancel, and Closed lets the event go on
 * once the box is gone. ChoiceSelected and Canceled only note the outcome in `current` and
 * `canceled` and start the closing; Closed acts on it. One object serves repeated showings, so
 * Show resets this state first.
 */
#include "framework/game/scenes/teleport_choice.h"

#include "engine/audio/audio_source.h"
#include "engine/gui/display_content.h"
#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/game_event.h"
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
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/per_language.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(TeleportChoice, DialogueBoxSettings) {
    QARN_STORED(ignoreConditions, allowCancel, cancelButton, cancelNext, defaultSelection, contentLayout, childName);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
    QARN_MEANS(ignoreConditions, "Lists every teleport, whether or not its conditions hold.");
    QARN_MEANS(allowCancel, "The player may cancel the box, which goes on with `cancelNext` and teleports nowhere.");
    QARN_MEANS(cancelButton, "Adds a choice that cancels, first or last in the list.");
    QARN_MEANS(cancelNext,
               "The step that follows when the box is cancelled; a teleport chosen ends the event and then teleports.");
    QARN_MEANS(defaultSelection, "The choice selected when the box opens, by its place in the list.");
    QARN_MEANS(contentLayout, "How each teleport's choice is shown: its text, icon and the like.");
    QARN_MEANS(childName,
               "Stored and shown in the reference; nothing in play reads it (the box stands at `posChildName`).");
}

TeleportChoice::TeleportChoice() {
    portraitPosition = MakeDefault();
    title = PerLanguage();
    message = PerLanguage();
    audio = MakeDefault();
}

void TeleportChoice::SetData(Ref<DataObject> data) {
    DialogueBoxSettings::SetData(data);
    // Comes after the base has read the data, and hands the cancel button the same data with two
    // keys, "addCancel" and "cancelFirst", to take over from.
    cancelButton->DataUpgrade(data, "addCancel", "cancelFirst");
}

// Clears what an earlier showing left behind. A `canceled` still true would send the next pick to
// `cancelNext`, and an old `playedAt` could make Closed stop a source that this showing never
// used.
void TeleportChoice::Show(Ref<BaseEvent> event, int next) {
    playedAt = nullptr;
    shownAt = nullptr;
    checkActorObject = false;
    canceled = false;
    baseEvent = event;
    // Holds the step to go on with until the player picks; from then on it holds the ID of the
    // picked teleport. `baseEvent` is set before PlaySound, which reads the clip and the speaker
    // from it.
    current = next;
    PlaySound();

    auto variables = textVariableOrigin->GetSingle(event);
    const auto ids = Qarn::Teleports()->GetTeleportIDs(ignoreConditions);
    // With nothing to offer, no box opens and Closed will not be called, so the event is moved on
    // from here. The choices and `baseEvent` are emptied first, which leaves Show() nothing to
    // reopen.
    if (ids.IsEmpty()) {
        choices.Clear();
        choiceActions.Clear();
        baseEvent = nullptr;
        event->StepFinished(current);
        return;
    }
    choices = Qarn::Teleports()->GetChoicesForIDs(ids, contentLayout);
    // The two lists run in parallel: the box reports an index into `choices`, and the same index
    // in `choiceActions` gives the teleport. The cancel button is therefore added to both. With
    // teleports 4 and 7 and the cancel choice first, the actions are -1, 4, 7, and picking index 1
    // leads to teleport 4.
    choiceActions = ids;
    cancelButton->AddButton(contentLayout, choices, choiceActions);
    for (auto choice : choices) {
        auto content = choice->Content();
        TextHelper::ReplaceVariables(content->text, variables);
        choice->SetContent(content);
    }
    Show(SpokenMessage(baseEvent, variables), SpeakerTitle(baseEvent, variables));
}

// Opens the box again with the choices gathered before, without asking the conditions anew, while
// title and message are built afresh. After Closed there is no `baseEvent`, so a late call does
// nothing.
void TeleportChoice::Show() {
    if (baseEvent && !choices.IsEmpty()) {
        auto variables = textVariableOrigin->GetSingle(baseEvent);
        Show(SpokenMessage(baseEvent, variables), SpeakerTitle(baseEvent, variables));
    }
}

// Needs `baseEvent` to be set, which both callers see to.
void TeleportChoice::Show(const std::string& text, const std::string& name) {
    auto portrait =
        useSpeaker && speakerPortrait ? baseEvent->GetActorPortrait(actorID, portraitType) : Ref<IPortrait>();
    auto content = Make<DialogueContent>(text, name, choices, this, defaultSelection->GetValue(baseEvent), portrait);
    if (useSpeaker && ownPortraitPosition) {
        content->SetPortraitPosition(portraitPosition);
    }
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->SetContent(content);
    if (useSpeaker && atActorPosition) {
        // The box must exist by now, since FollowActor places it, and it is placed before it
        // starts to appear. The flag set next lets Tick go on looking if the speaker has no object
        // yet.
        FollowActor(SpeakerObject(baseEvent));
        checkActorObject = true;
    }
    box->InitIn();
    // Closed lifts this block under the same setting, so `lockFocus` has to stay unchanged while
    // the box is open.
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

void TeleportChoice::PlaySound() {
    if (!useAudio) {
        return;
    }
    auto clip = baseEvent->GetAudioClip(clipID);
    if (!clip) {
        return;
    }
    auto speaker = useSpeaker && onSpeaker ? SpeakerObject(baseEvent) : Ref<WorldObject>();
    // Sources are tried in order: the one the speaker already has, then a new one added to the
    // speaker, and the sound channel's only when there is no speaker object. The source is
    // remembered so that Closed can stop it.
    playedAt = speaker ? ComponentHelper::Get<AudioSource>(speaker) : Ref<AudioSource>();
    if (speaker && !playedAt) {
        playedAt = speaker->AddComponent<AudioSource>();
    }
    if (!playedAt) {
        auto soundChannel = Qarn::Audio()->GetSoundChannel(channel);
        playedAt = soundChannel ? soundChannel->Source() : Ref<AudioSource>();
    }
    if (playedAt) {
        audio->PlayAudio(playedAt, clip);
    }
}

void TeleportChoice::FollowActor(Ref<WorldObject> object) {
    // Stored even when empty, as an empty `shownAt` is what makes Tick search again.
    shownAt = object;
    if (!object) {
        return;
    }
    // A child name that is not found falls back to the speaker's object itself.
    auto child = posChildName.empty() ? object : TransformHelper::GetChildObject(posChildName, object);
    box->SetAtObject(child ? child : object);
    box->SetBaseOffset(posOff);
}

std::string TeleportChoice::GetInfoText() {
    std::string text;
    if (useSpeaker && speakerName) {
        text = "Actor " + std::to_string(actorID) + ": ";
    } else if (useTitle) {
        text = title.GetOr(0) + ": ";
    }
    return text + message.GetOr(0);
}

bool TeleportChoice::Tick(Ref<GUIBox> /*origin*/) {
    // Covers a speaker whose object appears only after the box has opened: the search is repeated
    // with each tick until it finds one.
    if (checkActorObject && !shownAt) {
        FollowActor(SpeakerObject(baseEvent));
    }
    return false;
}

void TeleportChoice::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    // An index outside the list counts as a cancel, just like the -1 of the cancel choice.
    const int action = choiceActions.GetOr(index, -1);
    if (action == -1) {
        canceled = true;
    } else {
        current = action;
    }
    box->InitOut();
}

void TeleportChoice::Canceled(Ref<GUIBox> origin) {
    // The cancel choice in the list does not pass through here, so it works even with
    // `allowCancel` off.
    if (!allowCancel) {
        return;
    }
    origin->Audio()->PlayCancel();
    canceled = true;
    box->InitOut();
}

// The teleport itself waits for the event's end, so that the event lifts its blocks and tells its starter first.
void TeleportChoice::Closed(Ref<GUIBox> /*origin*/) {
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    // The event is kept in a local and the members are emptied before it goes on, because its next
    // step may show this same choice again and set them anew. The focus block is lifted earlier
    // for the same reason: a box opened by that step keeps its own block.
    auto event = baseEvent;
    box = nullptr;
    baseEvent = nullptr;
    if (canceled) {
        event->StepFinished(cancelNext);
    } else {
        if (auto gameEvent = As<GameEvent>(event)) {
            gameEvent->SetTeleportID(current);
        }
        // The count is one past the last step, which ends the event: with ten steps, 0 to 9, it
        // goes on at 10.
        event->StepFinished(event->step.Count());
    }
    if (useAudio && stopAudio && playedAt) {
        playedAt->Stop();
    }
}

}  // namespace QarnFramework
