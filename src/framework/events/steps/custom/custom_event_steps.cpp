/*
 * Starts custom events on a list of combatants or selected entries, one after another, and then
 * lets the running event go on. Both steps work as a small loop spread over callbacks: Execute
 * fills the list and resets the index, Continue starts the event of the current entry, and
 * Finished moves to the next or ends the walk. The position lives in the step's own fields,
 * because a pause or a started event may lie between two entries. The event is told to go on
 * either by Execute at once or by the last Finished, depending on `waitBetween`.
 */
#include "framework/events/steps/custom/custom_event_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/notify.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/key_faction_event_setting.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CustomCombatantEventStep, BaseEventStep) {
    QARN_STORED(eventKey, onObject, timeBetween, waitBetween, wait);
    // The state of a running walk, not settings: Execute fills these and the last Finished empties
    // them.
    QARN_HOLDS(baseEvent, list);
    QARN_MEANS(eventKey, "The key of the custom event, among those each combatant's settings give, that is started.");
    QARN_MEANS(
        onObject,
        "The combatants whose custom event `eventKey` starts, one after another; one without it is passed over.");
    QARN_MEANS(timeBetween, "Seconds between starting one combatant's event and the next.");
    QARN_MEANS(waitBetween, "The event goes on after the last combatant; off, at once.");
    QARN_MEANS(wait, "With `waitBetween`, each custom event must end before the next combatant's starts.");
}

QARN_CLASS(CustomSelectedDataEventStep, BaseEventStep) {
    QARN_STORED(eventKey, selectedData, onObject, onObject2, timeBetween, waitBetween, wait);
    QARN_HOLDS(baseEvent, list, eventObject, startingObject);
    QARN_MEANS(eventKey, "The key of the custom event, among those each selected entry gives, that is started.");
    QARN_MEANS(
        selectedData,
        "The selected entries, such as abilities or items, whose custom event `eventKey` starts, one after another.");
    QARN_MEANS(onObject, "The combatant handed to the started events as their event object; its first.");
    QARN_MEANS(onObject2, "The combatant handed to the started events as their starting object; its first.");
    QARN_MEANS(timeBetween, "Seconds between starting one entry's event and the next.");
    QARN_MEANS(waitBetween, "The event goes on after the last entry; off, at once.");
    QARN_MEANS(wait, "With `waitBetween`, each custom event must end before the next entry's starts.");
}

namespace {

const List<std::string> kCustomEventMenu{"Event"};

/// Moves a custom-event walk on to its next entry, after `timeBetween` when set. False once the last entry is done.
bool CustomEventWalkOn(Ref<BaseEvent> event, BaseEventStep& step, int& index, int count, float timeBetween) {
    // Moves on before the test, so `index` is the next entry. With a count of 3, the calls after
    // entries 0 and 1 return true, and the call after entry 2 reaches 3 and returns false.
    ++index;
    if (index >= count) {
        return false;
    }
    if (timeBetween > 0) {
        event->StartContinue(timeBetween, &step);
    } else {
        // Without a pause the next entry starts inside this call, so a walk that waits for nothing
        // can be over before the first Continue returns.
        step.Continue(event);
    }
    return true;
}

}  // namespace

// Combatants

void CustomCombatantEventStep::Execute(Ref<BaseEvent> event) {
    // Kept because Finished is also called back without arguments and must find its event here. It
    // has to be set before Continue runs.
    baseEvent = event;
    list = SelectedCombatants(event, onObject);
    index = 0;
    if (!list.IsEmpty()) {
        Continue(event);
        // The last Finished reports the end in this case, so going on below would report it twice.
        // An empty list never gets that far and is reported below.
        if (waitBetween) {
            return;
        }
    }
    event->StepFinished(next);
}

void CustomCombatantEventStep::Continue(Ref<BaseEvent> event) {
    auto combatant = list.GetOr(index);
    if (combatant) {
        // The key is evaluated again for each combatant, so a changing value can name another
        // event.
        auto custom = combatant->Setting()->eventSettings->GetCustomEvent(OrDefault(eventKey)->GetValue(event));
        if (custom && custom->HasEvent(combatant)) {
            // Both flags are needed: `wait` alone does not hold the walk back.
            if (waitBetween && wait) {
                custom->StartEvent(combatant, QARN_BIND(this, Finished));
                return;
            }
            custom->StartEvent(combatant, Notify());
        }
    }
    // Also reached by a combatant without a matching event, so the walk does not stall there; the
    // pause before the next one still applies.
    Finished();
}

void CustomCombatantEventStep::Finished() {
    // A local copy, since the field is emptied before the event is told to go on.
    auto event = baseEvent;
    if (!event || CustomEventWalkOn(event, *this, index, list.Count(), timeBetween)) {
        return;
    }
    // The state is reset before StepFinished, so that if the event comes back to this step, the
    // new walk is not wiped by the old one's clean-up.
    baseEvent = nullptr;
    list.Clear();
    index = 0;
    if (waitBetween) {
        event->StepFinished(next);
    }
}

std::string CustomCombatantEventStep::GetNodeDetails() {
    return OrDefault(onObject)->GetInfoText() + ": " + OrDefault(eventKey)->GetInfoText();
}

EventStepInfo CustomCombatantEventStep::Info() {
    return {"Custom Combatant Event", kCustomEventMenu, {}};
}

// Selected data

// Only a combatant is handed on: a scene object without one gives no event object, as the started events expect.
Ref<Managed> CustomSelectedDataEventStep::EventObject(Ref<EventObjectSetting> selection) {
    // Reads `baseEvent`, so Execute must have set it before asking for the objects.
    if (SelectedObjects(baseEvent, selection).IsEmpty()) {
        return nullptr;
    }
    return SelectedCombatants(baseEvent, selection).GetOr(0);
}

void CustomSelectedDataEventStep::Execute(Ref<BaseEvent> event) {
    baseEvent = event;
    eventObject = nullptr;
    startingObject = nullptr;
    list.Clear();
    for (auto entry : SelectedEntries(event, selectedData)) {
        // Entries that cannot start events by key are dropped here, so index and count cover
        // starters only: four entries with one unsuitable make a walk of three.
        if (auto starter = As<IKeyEventStarter>(entry)) {
            list.Add(starter);
        }
    }
    index = 0;
    if (!list.IsEmpty()) {
        // Resolved once for the whole walk, so every entry hands on the same two combatants even
        // if the selection would change during a pause.
        eventObject = EventObject(onObject);
        startingObject = EventObject(onObject2);
        Continue(event);
        if (waitBetween) {
            return;
        }
    }
    event->StepFinished(next);
}

void CustomSelectedDataEventStep::Continue(Ref<BaseEvent> event) {
    auto entry = list.GetOr(index);
    if (!entry) {
        Finished();
        return;
    }
    const auto key = OrDefault(eventKey)->GetValue(event);
    if (waitBetween && wait) {
        // The running event's variables go along with the started one. Finished is bound as the
        // callback, so the walk rests until the entry reports its end.
        entry->StartKeyEvent(key, eventObject, startingObject, event->Variables(), QARN_BIND(this, Finished));
        return;
    }
    entry->StartKeyEvent(key, eventObject, startingObject, event->Variables(), Notify());
    Finished();
}

void CustomSelectedDataEventStep::Finished() {
    auto event = baseEvent;
    // A call without a running event is ignored; otherwise the walk goes on, and only after the
    // last entry does the clean-up below run.
    if (!event || CustomEventWalkOn(event, *this, index, list.Count(), timeBetween)) {
        return;
    }
    baseEvent = nullptr;
    list.Clear();
    eventObject = nullptr;
    startingObject = nullptr;
    index = 0;
    if (waitBetween) {
        event->StepFinished(next);
    }
}

std::string CustomSelectedDataEventStep::GetNodeDetails() {
    // Both settings may be null here, and a default then supplies the text.
    return OrDefault(selectedData)->GetInfoText() + ": " + OrDefault(eventKey)->GetInfoText();
}

EventStepInfo CustomSelectedDataEventStep::Info() {
    return {"Custom Selected Data Event", kCustomEventMenu, {}};
}

}  // namespace QarnFramework::Events::Steps
