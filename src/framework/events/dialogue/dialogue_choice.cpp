/*
 * Shows one dialogue in a GUI box and tells the event which step comes next. Show keeps the event
 * and the default way on, builds the box with its choices and content, and Open brings it in; from
 * then on the box calls back. ChoiceSelected and Canceled note the outcome and start the closing,
 * and Closed turns that outcome into the next step. When the event waits for the dialogue, it goes
 * on from Closed or EventStopped, otherwise straight from Open. The language texts and options in
 * the first half supply what CreateChoices lists.
 */
#include "framework/events/dialogue/dialogue_choice.h"

#include "engine/audio/audio_source.h"
#include "engine/gui/display_content.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/text/header_texts.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(ChoiceLanguageContent, BaseData) {
    QARN_STORED(name, icon, addInfo, infoText, addTitle, titleText, titleIcon);
    QARN_MEANS(name, "The choice's text in this language; actors' names can be put in by their codes.");
    QARN_MEANS(icon, "The picture shown on the choice.");
    QARN_MEANS(addInfo, "Shows `infoText` beside the choice.");
    QARN_MEANS(infoText, "A further text on the choice, with `addInfo`.");
    QARN_MEANS(addTitle, "Gives the choice a heading of `titleText` and `titleIcon`.");
    QARN_MEANS(titleText, "The heading's text, with `addTitle`.");
    QARN_MEANS(titleIcon, "The heading's picture, with `addTitle`.");
}

QARN_CLASS(ChoiceOption, BaseData) {
    QARN_STORED(next, content, showInactive, customSkin, useCondition, variableOrigin, condition, useQuestCondition,
                questCondition, useStatusRequirements, statusObject, statReqNeeded, statusRequirement, addItem, item);
    QARN_MEANS(next, "The step the event goes on with when this choice is picked; -1 ends the event.");
    QARN_MEANS(content, "The choice's text, icon and info, one for each language.");
    QARN_MEANS(showInactive, "Shows the choice greyed out while its conditions fail, in place of leaving it out.");
    QARN_MEANS(customSkin, "A skin of its own for the choice's button.");
    QARN_MEANS(useCondition, "Offers the choice only while `condition` holds on the variables of `variableOrigin`.");
    QARN_MEANS(variableOrigin, "Whose variables `condition` tests: the game's, an object's or the event's own.");
    QARN_MEANS(condition, "The variable conditions of `useCondition`.");
    QARN_MEANS(useQuestCondition, "Offers the choice only while `questCondition` holds.");
    QARN_MEANS(questCondition, "The quest states of `useQuestCondition`.");
    QARN_MEANS(useStatusRequirements,
               "Offers the choice only while the combatant of `statusObject` meets "
               "`statusRequirement`.");
    QARN_MEANS(statusObject, "The combatant whose status is tested, the first of those chosen.");
    QARN_MEANS(statReqNeeded, "Whether all of `statusRequirement` or one of them must be met.");
    QARN_MEANS(statusRequirement, "The status requirements of `useStatusRequirements`.");
    QARN_MEANS(addItem, "Gives `item` to the player's group when the choice is picked.");
    QARN_MEANS(item, "The items, money or other things given, each by its chance.");
}

QARN_CLASS(DialogueChoice, DialogueBoxSettings) {
    QARN_STORED(type, waitClose, waitCloseNotControlable, notificationKey, notificationQueue, childName);
    QARN_STORED(updateChoiceStates, allowCancel, cancelNext, defaultSelection, headerTexts, choiceOption, blockAccept,
                afterAudio, time, wait, ignoreHiddenAutoclose);
    QARN_HOLDS(box, choices, playedAt, shownAt, baseEvent);
    QARN_MEANS(type,
               "A Message to read and accept, a Choice of `choiceOption`, a text that closes by itself "
               "after `time`, or a Notification.");
    QARN_MEANS(waitClose, "The event waits until a Message is closed before it goes on.");
    QARN_MEANS(waitCloseNotControlable,
               "A Message that the event does not wait for takes no input and stays until "
               "something else closes it.");
    QARN_MEANS(notificationKey,
               "A Notification's queue name; notifications of one name follow or replace each "
               "other by `notificationQueue`.");
    QARN_MEANS(notificationQueue, "Whether a Notification waits behind those of its name or replaces them.");
    QARN_MEANS(childName, "Kept for editors; the speaker's sound plays on the speaker itself.");
    QARN_MEANS(updateChoiceStates,
               "Tests a Choice's conditions again every frame while it is open, so that "
               "choices can become available.");
    QARN_MEANS(allowCancel, "A Choice can be cancelled, which goes on at `cancelNext`.");
    QARN_MEANS(cancelNext, "The step the event goes on with when a Choice is cancelled.");
    QARN_MEANS(defaultSelection, "Which choice is selected as the box opens, from 0.");
    QARN_MEANS(headerTexts, "Headings shown above a Choice's choices.");
    QARN_MEANS(choiceOption, "A Choice's answers, each with its text, conditions and the step that follows it.");
    QARN_MEANS(blockAccept, "A text that closes by itself cannot be closed early by the player.");
    QARN_MEANS(afterAudio,
               "A text that closes by itself stays until the speaker's sound has played, in place of "
               "`time`.");
    QARN_MEANS(time, "The seconds before an AutoClose text or a Notification closes.");
    QARN_MEANS(wait, "The event waits until an AutoClose text has closed before it goes on.");
    QARN_MEANS(ignoreHiddenAutoclose, "Shows the AutoClose text even while the game hides such texts.");
}

namespace {

// Explain knows this reason by its address, not its words, so Hindrance must return this very
// constant.
constexpr const char* kVariableConditionFails = "its variable condition fails";

// Lets a picture that was not set pass on as null, so callers need no test of the source.
Ref<Texture> DialogueImage(Ref<AssetSource<Texture>> source) {
    return source ? source->Get() : Ref<Texture>();
}

}  // namespace

// Choice texts

ChoiceLanguageContent::ChoiceLanguageContent(const std::string& name) : name(name) {}

void ChoiceLanguageContent::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The early return covers the heading's picture too: it is upgraded only when the data holds a
    // texture under this name and addTitle is on.
    if (!data->Contains<Texture>("icon")) {
        return;
    }
    icon = OrDefault(icon);
    icon->Upgrade(data, "icon");
    if (addTitle) {
        titleIcon = Make<AssetSource<Texture>>();
        titleIcon->Upgrade(data, "titleIcon");
    }
}

Ref<ChoiceContent> ChoiceLanguageContent::GetChoiceContent(Ref<BaseEvent> event, int actorIndex) {
    auto shown = Make<DisplayContent>(TextHelper::ReplaceActorSpecials(name, event, actorIndex), DialogueImage(icon));
    const auto info = addInfo ? TextHelper::ReplaceActorSpecials(infoText, event, actorIndex) : std::string();
    auto heading = addTitle ? Make<DisplayContent>(TextHelper::ReplaceActorSpecials(titleText, event, actorIndex),
                                                   DialogueImage(titleIcon))
                            : Ref<DisplayContent>();
    // Active is only a starting value; CreateChoices sets the real state from the option's
    // conditions.
    return Make<ChoiceContent>(shown, /*active=*/true, info, heading);
}

// Options

ChoiceOption::ChoiceOption() {
    // One entry for each language, in language order, because GetContent looks the text up by the
    // language's number.
    for (int language = 0; language < PerLanguage().Count(); ++language) {
        content.Add(Make<ChoiceLanguageContent>());
    }
}

void ChoiceOption::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

bool ChoiceOption::Available(Ref<BaseEvent> event) {
    return Hindrance(event) == nullptr;
}

// Gives the first test that fails as a constant text, or null when the option can be offered. An
// option that fails both its variables and its quests is thus reported for its variables alone. No
// text is put together here, since the dialogue's Tick may ask on every frame; Explain adds the
// details when they are wanted.
const char* ChoiceOption::Hindrance(Ref<BaseEvent> event) {
    if (!CheckVariableConditions(event)) {
        return kVariableConditionFails;
    }
    if (!CheckQuestConditions()) {
        return "its quest condition fails";
    }
    if (!CheckStatusRequirements(event)) {
        return "its status requirements fail";
    }
    return nullptr;
}

// Expects what Hindrance gave for a failing option. Null must not come in, as no std::string can
// be made from it. Only the variable condition is looked into further; other reasons go back
// unchanged.
std::string ChoiceOption::Explain(Ref<BaseEvent> event, const char* hindrance) {
    if (hindrance != kVariableConditionFails) {
        return hindrance;
    }
    auto variables = OrDefault(variableOrigin)->GetFirst(event);
    return std::string(hindrance) + ": " +
           (variables ? OrDefault(condition)->Failure(variables) : std::string("its variableOrigin has no variables"));
}

bool ChoiceOption::CheckVariableConditions(Ref<BaseEvent> event) {
    if (!useCondition) {
        return true;
    }
    auto variables = OrDefault(variableOrigin)->GetFirst(event);
    // An origin that yields no variables counts as a failed condition.
    return variables && OrDefault(condition)->CheckVariables(variables);
}

bool ChoiceOption::CheckQuestConditions() {
    return !useQuestCondition || OrDefault(questCondition)->Check();
}

bool ChoiceOption::CheckStatusRequirements(Ref<BaseEvent> event) {
    if (!useStatusRequirements) {
        return true;
    }
    auto combatants = OrDefault(statusObject)->GetCombatant(event);
    // With no combatant found, first stays null and the requirement check itself decides what that
    // means.
    auto first = combatants.IsEmpty() ? Ref<Combatant>() : combatants[0];
    return StatusRequirement::Check(first, statusRequirement, statReqNeeded);
}

Ref<ChoiceContent> ChoiceOption::GetContent(Ref<BaseEvent> event, int actorIndex) {
    // Falls back to the first language when the game's language has no entry, and to an empty
    // default when there is none at all.
    auto texts = content.GetOr(Qarn::Game()->Language(), content.GetOr(0));
    auto entry = OrDefault(texts)->GetChoiceContent(event, actorIndex);
    if (addItem) {
        auto shown = entry->Content();
        if (!shown->text.empty()) {
            auto gain = OrDefault(item);
            const int quantity = OrDefault(gain->quantityValue)->GetValue(event);
            shown->text = Text::Replace(shown->text, "%n", gain->GetName());
            shown->text = Text::Replace(shown->text, "%sn", gain->GetShortName());
            // The bare sign has to be replaced last, since it is also the start of the two name
            // codes. "Take % %n" first becomes "Take % Potion" and then, with a quantity written
            // as 3, "Take 3 Potion"; the other way round the name code would be broken up.
            shown->text = Text::Replace(shown->text, "%", gain->FormatQuantity(quantity));
            entry->SetContent(shown);
        }
    }
    OrDefault(customSkin)->SetSkin(entry);
    return entry;
}

// The dialogue

void DialogueChoice::SetData(Ref<DataObject> data) {
    DialogueBoxSettings::SetData(data);
    // A time stored as a plain number is wrapped as an event value. This follows the base call, so
    // that the base cannot overwrite it.
    if (auto seconds = data->Find<float>("time")) {
        time = Make<EventFloat>(*seconds);
    }
    if (type == DialogueType::Notification) {
        if (auto queued = data->GetFile("queuedKey")) {
            notificationKey = Make<EventString>();
            notificationKey->SetData(queued);
        }
    }
    // A stored bool stands for the two ways of queueing. The outer test asks whether the entry
    // exists, not what it says, so a stored false still sets Replace.
    if (auto queue = data->Find<bool>("notificationQueue")) {
        notificationQueue = *queue ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

// Cannot be true together with WaitsForClose, since a Message needs waitClose off here and on
// there. A box without input therefore never holds up the event.
bool DialogueChoice::IsUncontrollable() const {
    return type == DialogueType::Message && !waitClose && waitCloseNotControlable;
}

// Decides who tells the event to go on: Open when false, Closed or EventStopped when true. The
// answer must not change while a box is open, or the event would be told twice or not at all. A
// Notification is never waited for.
bool DialogueChoice::WaitsForClose() const {
    return (type == DialogueType::Message && waitClose) || type == DialogueType::Choice ||
           (type == DialogueType::AutoClose && wait);
}

// Clears what an earlier showing left behind, because the same dialogue can be shown again when
// the event comes back to its step.
void DialogueChoice::Show(Ref<BaseEvent> event, int next) {
    playedAt = nullptr;
    shownAt = nullptr;
    checkActorObject = false;
    baseEvent = event;
    // The way on unless something replaces it: Canceled puts in cancelNext, and Closed the next of
    // a picked option.
    current = next;
    canceled = false;
    chosen = -1;
    Show();
}

void DialogueChoice::Show() {
    if (!baseEvent) {
        return;
    }
    // The sound starts before the box is made, because its length may become the closing time.
    const float closeTime = PlaySound(time ? time->GetValue(baseEvent) : 0.0F);
    auto variables = OrDefault(textVariableOrigin)->GetFirst(baseEvent);
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    // The event lists the box from here until Closed or EventStopped takes it out again.
    baseEvent->AddGUIBox(box);
    // Has to run before the trace and the selection below, which both read the list of choices it
    // fills.
    CreateChoices(variables);
    if (type == DialogueType::AutoClose || type == DialogueType::Notification) {
        box->CloseAfter(closeTime, !blockAccept);
    } else if (IsUncontrollable()) {
        box->controlable = false;
    }
    const auto text = SpokenMessage(baseEvent, variables);
    if (PlayTrace::Events()) {
        if (auto why = WhyNothingShown(text, closeTime); !why.empty()) {
            baseEvent->Trace(why);
        }
    }
    const auto name = SpeakerTitle(baseEvent, variables);
    auto portrait =
        useSpeaker && speakerPortrait ? baseEvent->GetActorPortrait(actorID, portraitType) : Ref<IPortrait>();
    int selection = defaultSelection ? defaultSelection->GetValue(baseEvent) : 0;
    if (type == DialogueType::Choice) {
        // Counts among the choices listed, not among all options: with five options, two of them
        // left out, a default of 4 becomes 2. With nothing listed the inner bound is -1, and the
        // outer one lifts it to 0.
        selection = std::max(0, std::min(selection, choices.Count() - 1));
    }
    // A Choice with nothing to offer still passes its empty list, whereas nullopt says that the
    // dialogue is no choice at all.
    auto shown = type == DialogueType::Choice ? DialogueContent::Choices(choices) : std::nullopt;
    auto content = Make<DialogueContent>(text, name, shown, this, selection, portrait);
    if (type == DialogueType::Choice && headerTexts) {
        content->SetHeader(headerTexts->GetContent());
        content->SetNewContent(true);
    }
    box->SetContent(content);
    if (useSpeaker) {
        if (speakerPortrait && ownPortraitPosition) {
            content->SetPortraitPosition(portraitPosition);
        }
        if (atActorPosition) {
            FollowActor(SpeakerObject(baseEvent));
            // From now on Tick looks for the speaker again whenever shownAt is null.
            checkActorObject = true;
        }
    }
    Open();
}

void DialogueChoice::Open() {
    if (type == DialogueType::AutoClose && Qarn::GUI()->HideAutocloseDialogues() && !ignoreHiddenAutoclose) {
        // The box is hidden rather than left out, since an event that waits for it goes on only
        // when it closes.
        box->hiddenCloseAfter = true;
        box->SetHidden(true);
    }
    if (type == DialogueType::Notification) {
        const auto key = notificationKey ? notificationKey->GetValue(baseEvent) : std::string();
        // Handed over under its key instead of being opened here, as it may have to wait behind
        // another notification.
        Qarn::GUI()->AddNotification(key, box, notificationQueue);
    } else {
        box->InitIn();
        if (lockFocus) {
            Qarn::GUI()->SetFocusBlocked(true);
        }
    }
    // Comes last because the event may run further steps within this call, and by then the box has
    // to be set up. The box can stay open while the event is already elsewhere.
    if (!WaitsForClose()) {
        baseEvent->StepFinished(current);
    }
}

void DialogueChoice::CreateChoices(Ref<VariableHandler> variables) {
    if (type != DialogueType::Choice) {
        return;
    }
    // Cleared before the test for missing options, so that a Choice without any does not show the
    // entries of an earlier showing.
    choices.Clear();
    choiceActions.Clear();
    firstLeftOut.clear();
    if (choiceOption.IsEmpty()) {
        LogWarning("Warning: Choice dialogue without choices.");
        return;
    }
    // Without a speaker, -1 is passed on as the actor, so no actor's index is given for the text
    // codes.
    const int speaker = useSpeaker ? actorID : -1;
    for (int i = 0; i < choiceOption.Count(); ++i) {
        auto option = OrDefault(choiceOption[i]);
        // Asked once and kept, so that the trace, the leaving out and the active state all rest on
        // the same answer.
        const char* hindrance = option->Hindrance(baseEvent);
        const bool available = hindrance == nullptr;
        if (!available && PlayTrace::Events()) {
            const auto why = option->Explain(baseEvent, hindrance);
            baseEvent->Trace((option->showInactive ? "shows choice " + ToString(i) + " inactive, since "
                                                   : "leaves out choice " + ToString(i) + ", since ") +
                             why);
            // Kept only while the trace follows events, which is also the only time Show asks
            // WhyNothingShown for it.
            if (!option->showInactive && firstLeftOut.empty()) {
                firstLeftOut = "choice " + ToString(i) + " since " + why;
            }
        }
        if (!available && !option->showInactive) {
            continue;
        }
        auto entry = option->GetContent(baseEvent, speaker);
        entry->ReplaceVariables(variables);
        entry->SetActive(available);
        choices.Add(entry);
        // Keeps both lists in step: entry n of each belongs to the nth choice shown, and this one
        // holds its index in choiceOption. With option 1 of three left out the list is 0, 2, so
        // picking the second shown choice leads to option 2.
        choiceActions.Add(i);
    }
}

// Only reports; nothing here keeps the box from opening. It needs the choices already made and
// gives the first reason that fits, or an empty text when there is none.
std::string DialogueChoice::WhyNothingShown(const std::string& text, float closeTime) const {
    if (type == DialogueType::AutoClose && Qarn::GUI()->HideAutocloseDialogues() && !ignoreHiddenAutoclose) {
        return "shows nothing, since auto-closing dialogues are hidden (a HideAutocloseDialoguesStep hid them) and "
               "ignoreHiddenAutoclose is off";
    }
    if (type == DialogueType::Choice && choices.IsEmpty()) {
        return choiceOption.IsEmpty() ? "shows no choice, since it has none"
                                      : "shows no choice, since all " + ToString(choiceOption.Count()) +
                                            " of its choices are left out; the first, " + firstLeftOut;
    }
    if (text.empty() && type != DialogueType::Choice) {
        return "shows no line, since its message is empty in the game's language";
    }
    // Judged by the time PlaySound returned, so with afterAudio the length of the sound counts and
    // not the set time.
    if (type == DialogueType::AutoClose && closeTime <= 0.0f) {
        return "closes at once, since its time is " + ToString(closeTime);
    }
    return {};
}

float DialogueChoice::PlaySound(float closeTime) {
    const auto length = PlaySpeakerClip(baseEvent, playedAt);
    return afterAudio && length ? *length : closeTime;
}

// The box keeps to the object that it is placed at: when that is the speaker's child and the child goes, the box
// moves to the speaker.
void DialogueChoice::FollowActor(Ref<WorldObject> object) {
    // Cleared first, so that when the speaker has no object yet, Tick finds it null and tries
    // again.
    shownAt = nullptr;
    if (!object) {
        return;
    }
    auto child = posChildName.empty() ? object : TransformHelper::GetChildObject(posChildName, object);
    // A child that cannot be found gives way to the speaker itself.
    shownAt = child ? child : object;
    box->SetBaseOffset(posOff);
    box->SetAtObject(shownAt);
}

// Takes the first language's texts as they are, without filling in codes, so it works without a
// running event.
std::string DialogueChoice::GetInfoText() {
    std::string text;
    if (useSpeaker && speakerName) {
        text = "Actor " + std::to_string(actorID) + ": ";
    } else if (useTitle) {
        text = title.GetOr(0) + ": ";
    }
    return text + message.GetOr(0);
}

// What the box asks

bool DialogueChoice::ShowOKButton(Ref<GUIBox> /*origin*/) {
    // For these two kinds the button exists only to close early, so blockAccept takes it away.
    if (type == DialogueType::AutoClose || type == DialogueType::Notification) {
        return !blockAccept;
    }
    return !IsUncontrollable();
}

bool DialogueChoice::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !IsUncontrollable() && allowCancel;
}

bool DialogueChoice::IsOKButtonActive(Ref<GUIBox> /*origin*/) {
    return !IsUncontrollable();
}

bool DialogueChoice::IsCancelButtonActive(Ref<GUIBox> /*origin*/) {
    return !IsUncontrollable();
}

bool DialogueChoice::Tick(Ref<GUIBox> origin) {
    // Calls from a box of an earlier showing are ignored, as are those that come once the dialogue
    // has let go of its event.
    if (origin != box || !baseEvent) {
        return false;
    }
    if (checkActorObject && !shownAt) {
        FollowActor(SpeakerObject(baseEvent));
    }
    if (type == DialogueType::Choice && updateChoiceStates) {
        for (int i = 0; i < choices.Count(); ++i) {
            // The option is found through choiceActions, because the positions differ once
            // something was left out. Only the active state changes here: an option left out when
            // the box opened does not come back before the next showing.
            choices[i]->SetActive(OrDefault(choiceOption.GetOr(choiceActions[i]))->Available(baseEvent));
        }
    }
    return false;
}

void DialogueChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    // An index outside the list, or a box this dialogue no longer holds, leaves chosen as it was.
    // The box is closed all the same, and without a pick Closed keeps the default way on.
    if (origin == box && type == DialogueType::Choice && index >= 0 && index < choiceActions.Count()) {
        chosen = choiceActions[index];
    }
    origin->InitOut();
}

void DialogueChoice::Canceled(Ref<GUIBox> origin) {
    if (origin != box) {
        origin->InitOut();
        return;
    }
    // For other kinds, or a Choice that cannot be cancelled, the request is dropped and the box
    // stays open.
    if (type != DialogueType::Choice || !allowCancel) {
        return;
    }
    origin->Audio()->PlayCancel();
    // Makes Closed keep cancelNext even when a choice had been noted before.
    canceled = true;
    current = cancelNext;
    origin->InitOut();
}

// A box closed without a pick (by something other than the player) goes on at the step's next, as if nothing had
// been chosen: the step's index is never taken for an option.
void DialogueChoice::Closed(Ref<GUIBox> origin) {
    // Such a box was let go of earlier, for instance by EventStopped. It is only taken off the
    // event's list, since the rest of the state may already belong to a newer showing.
    if (origin != box) {
        if (baseEvent) {
            baseEvent->RemoveGUIBox(origin);
        }
        return;
    }
    if (lockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    // The members are let go of before the event is told, because StepFinished may show this same
    // dialogue again. Cleared afterwards, they would wipe out the new box and event.
    auto event = baseEvent;
    box = nullptr;
    baseEvent = nullptr;
    if (event) {
        event->RemoveGUIBox(origin);
    }
    if (type == DialogueType::Choice && !canceled && chosen >= 0) {
        auto option = OrDefault(choiceOption.GetOr(chosen));
        // Given before StepFinished, so the step that follows already finds the items in the
        // inventory.
        if (event && option->addItem) {
            OrDefault(option->item)
                ->Add(event, Qarn::Game()->ActiveGroup()->Inventory(), /*useChance=*/true,
                      /*showNotification=*/true, /*showConsole=*/true);
        }
        current = option->next;
    }
    if (useAudio && stopAudio && playedAt) {
        playedAt->Stop();
    }
    // When the event does not wait, Open has told it already, and a second call would push it on
    // from wherever it is by now.
    if (event && WaitsForClose()) {
        event->StepFinished(current);
    }
}

void DialogueChoice::EventStopped() {
    // Without an active box there is nothing left to close.
    if (!GUIBox::IsActive(box)) {
        return;
    }
    auto closing = box;
    auto event = baseEvent;
    // Let go of before InitOut, so that when Closed is called for this box it takes it for a
    // foreign one and neither applies a choice nor finishes the step again.
    box = nullptr;
    if (event) {
        event->RemoveGUIBox(closing);
    }
    closing->InitOut();
    if (!event) {
        return;
    }
    // Goes on at current. A choice picked just before counts for nothing here, since only Closed
    // reads chosen, and its items are not given either.
    if (WaitsForClose()) {
        baseEvent = nullptr;
        event->StepFinished(current);
    }
}

}  // namespace QarnFramework
