/*
 * Runs one dialogue step of an event that asks the player for values. Showing it stores the event,
 * the variables and the step to go on with, builds the text and opens a box whose content calls
 * back into this object. The callbacks record the outcome in `canceled` and `current` and start
 * closing the box; `Closed` then writes the values and finishes the step. `baseEvent` also marks
 * the step as running: `EventStopped` clears it before closing the box, so `Closed` writes
 * nothing.
 */
#include "framework/gui/inputs/value_input_choice.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/inputs/base_value_input.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(ValueInputChoice, DialogueBoxSettings) {
    QARN_STORED(childName, allowCancel, cancelNext, input);
    QARN_HOLDS(box, audioSource, shownAt, baseEvent, variableHandler, valueInputs);
    QARN_MEANS(childName,
               "Stored and shown in the reference; nothing in play reads it (the box stands at `posChildName`).");
    QARN_MEANS(allowCancel,
               "The player may cancel the box, which keeps the variables unchanged and goes on with `cancelNext`.");
    QARN_MEANS(cancelNext, "The step that follows when the box is cancelled.");
    QARN_MEANS(input,
               "The inputs shown, each setting its variable when the box is accepted; an accept or cancel input closes "
               "the box.");
}

namespace {

// A language index outside the list gives the empty string, for example index 2 with two texts.
// That string is static, so the returned reference stays valid after the call.
const std::string& ValueInputChoiceText(const List<std::string>& texts) {
    static const std::string kEmpty;
    const int language = Qarn::Game()->Language();
    return language >= 0 && language < texts.Count() ? texts[language] : kEmpty;
}

}  // namespace

ValueInputChoice::ValueInputChoice() {
    portraitPosition = MakeDefault();
    title = PerLanguage("");
    audio = MakeDefault();
}

// Clears what an earlier showing left behind before the other `Show` runs. A leftover
// `audioSource` would keep `PlaySound` from using the channel, and a leftover `canceled` would
// make `Closed` drop the values.
void ValueInputChoice::Show(Ref<BaseEvent> event, Ref<VariableHandler> variables, int next) {
    audioSource = {};
    shownAt = {};
    checkActorObject = false;
    baseEvent = event;
    variableHandler = variables;
    current = next;
    canceled = false;
    Show();
}

// The speaker's own source is tried first; if the speaker's object or its source is missing, the
// sound goes to the channel. The source used is kept so that `Closed` can stop it.
void ValueInputChoice::PlaySound() {
    auto clip = baseEvent->GetAudioClip(clipID);
    if (!clip) {
        return;
    }
    if (useSpeaker && onSpeaker) {
        if (auto speaker = SpeakerObject(baseEvent)) {
            if (auto source = speaker->GetComponent<AudioSource>()) {
                audio->PlayAudio(source, clip);
                audioSource = source;
            }
        }
    }
    if (!audioSource) {
        auto soundChannel = Qarn::Audio()->GetSoundChannel(channel);
        audio->PlayAudio(soundChannel, clip);
        audioSource = soundChannel->Source();
    }
}

std::string ValueInputChoice::ReplaceSpeakerCodes(const std::string& text) const {
    const bool speaking = useSpeaker;
    return Text::Replace(text, {{"%sn", speaking ? baseEvent->GetActorShortName(actorID) : std::string()},
                                {"%n", speaking ? baseEvent->GetActorName(actorID) : std::string()}});
}

void ValueInputChoice::Show() {
    if (!baseEvent) {
        return;
    }
    if (useAudio) {
        PlaySound();
    }
    auto textVariables = textVariableOrigin->GetFirst(baseEvent);
    std::string text = ValueInputChoiceText(message);
    if (useSpeaker) {
        baseEvent->ReplaceActorTextCodes(text, actorID);
    }
    text = TextHelper::ReplaceSpecials(text, textVariables);
    if (outputToConsole) {
        if (auto console = Qarn::Game()->Console(); console && console->Enabled()) {
            console->AddLine(text, consoleTypeID);
        }
    }
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    baseEvent->AddGUIBox(box);

    // The speaker's name wins over the title; with neither switched on, the name stays empty.
    std::string name;
    if (useSpeaker && speakerName) {
        name = baseEvent->GetActorName(actorID);
    } else if (useTitle) {
        name = ReplaceSpeakerCodes(ValueInputChoiceText(title));
    }
    name = TextHelper::ReplaceSpecials(name, textVariables);

    auto speaker =
        useSpeaker && speakerPortrait ? baseEvent->GetActorPortrait(actorID, portraitType) : Ref<IPortrait>();
    const bool forcePosition = useSpeaker && speakerPortrait && ownPortraitPosition;
    valueInputs.Clear();
    if (variableHandler) {
        // One value input per entry and in the same order, because `ValueInputChanged` and
        // `Closed` pair the two lists by index.
        for (auto entry : input) {
            valueInputs.Add(entry->GetValueInput(baseEvent, variableHandler));
        }
        auto content = Make<ValueInputContent>(text, name, valueInputs, this, speaker, 0);
        if (forcePosition) {
            content->SetPortraitPosition(portraitPosition);
        }
        box->SetContent(content);
    } else {
        auto content = Make<DialogueContent>(text, name, std::nullopt, this, 0, speaker);
        if (forcePosition) {
            content->SetPortraitPosition(portraitPosition);
        }
        box->SetContent(content);
    }
    if (useSpeaker && atActorPosition) {
        PlaceAtActor();
    }
    box->InitIn();
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

// Without a speaker object the box stays where it is. After a placement, `Tick` watches `shownAt`
// and places the box again if that reference has become empty.
void ValueInputChoice::PlaceAtActor() {
    auto object = SpeakerObject(baseEvent);
    if (!object) {
        return;
    }
    box->SetBaseOffset(posOff);
    auto child = posChildName.empty() ? Ref<WorldObject>() : TransformHelper::GetChildObject(posChildName, object);
    box->SetAtObject(child ? child : object);
    shownAt = object;
    checkActorObject = true;
}

// One accept or cancel entry is enough to hide both of the box's own buttons, as the entry then
// does the closing.
bool ValueInputChoice::HasButtonEntry() const {
    for (auto entry : input) {
        if (entry->type == ValueInputType::Accept || entry->type == ValueInputType::Cancel) {
            return true;
        }
    }
    return false;
}

bool ValueInputChoice::ShowOKButton(Ref<GUIBox> /*origin*/) {
    return !HasButtonEntry();
}

bool ValueInputChoice::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !HasButtonEntry() && allowCancel;
}

bool ValueInputChoice::Tick(Ref<GUIBox> /*origin*/) {
    if (checkActorObject && !shownAt && baseEvent && box) {
        PlaceAtActor();
    }
    return false;
}

// `current` still holds the step given to `Show`, so accepting changes no state here.
void ValueInputChoice::ChoiceSelected(int /*index*/, Ref<GUIBox> origin) {
    origin->InitOut();
}

// Both members must be set before `InitOut`, as `Closed` reads them to skip the writes and to pick
// the next step. A cancel entry comes here directly, without the `allowCancel` test in `Canceled`.
void ValueInputChoice::CloseCanceled() {
    canceled = true;
    current = cancelNext;
    box->InitOut();
}

void ValueInputChoice::Canceled(Ref<GUIBox> origin) {
    if (allowCancel) {
        origin->Audio()->PlayCancel();
        CloseCanceled();
    }
}

void ValueInputChoice::ValueInputChanged(int index, Ref<GUIBox> /*origin*/) {
    if (index < 0 || index >= input.Count() || valueInputs.IsEmpty() || !box) {
        return;
    }
    if (input[index]->type == ValueInputType::Cancel) {
        CloseCanceled();
    } else if (input[index]->type == ValueInputType::Accept) {
        box->InitOut();
    }
}

void ValueInputChoice::Closed(Ref<GUIBox> /*origin*/) {
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    // The members are emptied before `StepFinished` runs, so whatever that call starts finds this
    // object already cleared.
    auto event = baseEvent;
    baseEvent = {};
    box = {};
    if (useAudio && stopAudio && audioSource) {
        audioSource->Stop();
    }
    if (!event) {
        // The event stopped while the box was open; nothing is written and nothing goes on.
        valueInputs.Clear();
        variableHandler = {};
        return;
    }
    // A cancelled box, or one shown without variables, skips the writes. The count test keeps the
    // loop inside both lists.
    if (!canceled && variableHandler && valueInputs.Count() == input.Count()) {
        for (int i = 0; i < input.Count(); i++) {
            input[i]->SetNewValue(event, variableHandler, valueInputs[i]);
        }
    }
    valueInputs.Clear();
    variableHandler = {};
    event->StepFinished(current);
}

// Clears `baseEvent` before `InitOut` so that `Closed` takes its early return. The local copies
// keep the event and the box usable once the members are empty. A box that isn't active is left
// alone.
void ValueInputChoice::EventStopped() {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    auto event = baseEvent;
    auto closing = box;
    event->RemoveGUIBox(closing);
    box = {};
    baseEvent = {};
    closing->InitOut();
    event->StepFinished(current);
}

}  // namespace QarnFramework
