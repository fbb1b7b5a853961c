/*
 * Tests whether combatants are inside combatant triggers and for how long, tests whether objects
 * have such triggers, and puts the combatants inside into selected data. Objects are looked up
 * from the event, their triggers gathered with children included and, except in the untagged test
 * for having one, narrowed to active triggers with the wanted tags. The tests then run over
 * combatants or objects with one shared rule for needing one or all. The selecting step uses the
 * same gathered triggers but changes stored data instead of answering.
 */
#include "framework/events/steps/triggers/trigger_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/core/data/data_object.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CombatantTriggerStep, ConditionStep) {
    QARN_STORED(triggerObject, neededTags, tags);
    QARN_MEANS(triggerObject,
               "The objects whose combatant triggers (in them or their children) count; only active ones do.");
    QARN_MEANS(neededTags, "With `tags`, whether a trigger needs one of them or all of them.");
    QARN_MEANS(tags, "A trigger counts only if it carries these tags; with none listed, every trigger counts.");
}

QARN_CLASS(InCombatantTriggerStep, CombatantTriggerStep) {
    QARN_STORED(usedObject, needed);
    QARN_MEANS(usedObject, "The combatants tested for being inside one of the triggers.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must be inside; with none found the test fails.");
}

QARN_CLASS(CombatantTriggerTimeStep, CombatantTriggerStep) {
    QARN_STORED(usedObject, needed, check);
    QARN_MEANS(usedObject, "The combatants whose time inside the triggers is tested.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must pass; with none found the test fails.");
    QARN_MEANS(check,
               "How the seconds a combatant has been inside a trigger are compared, and with what; one outside fails.");
}

QARN_CLASS(HasCombatantTriggerStep, CombatantTriggerStep) {
    QARN_STORED(needed);
    QARN_MEANS(needed,
               "Whether one object or every object of `triggerObject` must have a trigger; without `tags` an inactive "
               "trigger counts too.");
}

QARN_CLASS(SelectCombatantTriggerStep, InstantStep) {
    QARN_STORED(selectedData, changeType, triggerObject, checkTime, check, neededTags, tags);
    QARN_MEANS(selectedData, "The selected data that gets the combatants inside the triggers.");
    QARN_MEANS(changeType, "How they go into the selected data: added, removed, set, or the key cleared.");
    QARN_MEANS(triggerObject, "The objects whose active combatant triggers (in them or their children) are looked in.");
    QARN_MEANS(checkTime, "Only combatants whose time inside passes `check` are taken.");
    QARN_MEANS(check, "With `checkTime`, how the seconds inside are compared, and with what.");
    QARN_MEANS(neededTags, "With `tags`, whether a trigger needs one of them or all of them.");
    QARN_MEANS(tags, "The tags a trigger must carry to be looked in; empty, any trigger.");
}

namespace {

List<Ref<CombatantTriggerComponent>> TriggersBelow(Ref<WorldObject> object) {
    // Inactive triggers are fetched too; callers that want only active ones filter them out.
    return object->GetComponentsInChildren<CombatantTriggerComponent>(/*includeInactive=*/true);
}

/// The triggers of the objects that count: present, active, and with the tags when any are wanted.
List<Ref<CombatantTriggerComponent>> CountedTriggers(Ref<BaseEvent> event, Ref<EventObjectSetting> objects,
                                                     const List<std::string>& tags, Needed neededTags) {
    List<Ref<CombatantTriggerComponent>> counted;
    for (auto object : SelectedObjects(event, objects)) {
        if (!object) {
            continue;
        }
        for (auto trigger : TriggersBelow(object)) {
            // The tag test runs only when tags are listed, so an empty list lets every active
            // trigger through.
            if (trigger && trigger->IsActive() && (tags.IsEmpty() || trigger->CheckTags(tags, neededTags))) {
                counted.Add(trigger);
            }
        }
    }
    return counted;
}

/// The needed-loop of trigger tests: an empty list fails, and all needs one pass at least.
template <class T, class Test>
bool TriggerTestPasses(Needed needed, const List<T>& items, Test test) {
    // The false for an empty list matters when all are needed: a test over no combatants must not
    // hold just because none of them failed.
    return Satisfies(needed, items, /*whenEmpty=*/false, test);
}

}  // namespace

List<Ref<CombatantTriggerComponent>> CombatantTriggerStep::Triggers(Ref<BaseEvent> event) {
    return CountedTriggers(event, triggerObject, tags, neededTags);
}

bool InCombatantTriggerStep::Holds(Ref<BaseEvent> event) {
    const auto triggers = Triggers(event);
    // Each combatant may be in a different trigger: with all needed, one in the first and another
    // in the second pass together.
    return TriggerTestPasses(needed, SelectedCombatants(event, usedObject), [&](const Ref<Combatant>& combatant) {
        return triggers.Any(
            [&](const Ref<CombatantTriggerComponent>& trigger) { return trigger->Contains(combatant); });
    });
}

void CombatantTriggerTimeStep::SetData(Ref<DataObject> data) {
    CombatantTriggerStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "value", "value2");
}

bool CombatantTriggerTimeStep::Holds(Ref<BaseEvent> event) {
    const auto triggers = Triggers(event);
    return TriggerTestPasses(needed, SelectedCombatants(event, usedObject), [&](const Ref<Combatant>& combatant) {
        // Times in different triggers aren't added up: 3 seconds in one and 4 in another don't
        // pass a check for more than 5.
        return triggers.Any([&](const Ref<CombatantTriggerComponent>& trigger) {
            const float inside = trigger->GetTime(combatant);
            // A negative time means not inside. Without this test, a check for less than 5 seconds
            // would pass for a combatant outside.
            return inside >= 0 && check->Check(inside, event);
        });
    });
}

bool HasCombatantTriggerStep::Holds(Ref<BaseEvent> event) {
    // Missing objects are taken out first, so they don't count against needing all; if nothing is
    // left, the test fails.
    const auto objects = SelectedObjects(event, triggerObject).Filter([](const Ref<WorldObject>& object) {
        return static_cast<bool>(object);
    });
    return TriggerTestPasses(needed, objects, [&](const Ref<WorldObject>& object) {
        // Looks at each object by itself rather than through Triggers, which puts the triggers of
        // all objects in one list.
        const auto triggers = TriggersBelow(object);
        if (tags.IsEmpty()) {
            return !triggers.IsEmpty();
        }
        return triggers.Any([&](const Ref<CombatantTriggerComponent>& trigger) {
            return trigger && trigger->IsActive() && trigger->CheckTags(tags, neededTags);
        });
    });
}

void SelectCombatantTriggerStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "value", "value2");
    UpgradeSelectedKey(data, selectedData);
}

void SelectCombatantTriggerStep::Apply(Ref<BaseEvent> event) {
    // Clearing needs neither triggers nor combatants, so it is done before any are looked up and
    // works even when no trigger would be found.
    if (changeType == ListChangeType::Clear) {
        selectedData->Change(event, List<Ref<Managed>>(), ListChangeType::Clear);
        return;
    }
    const auto triggers = CountedTriggers(event, triggerObject, tags, neededTags);
    if (triggers.IsEmpty()) {
        return;
    }
    // Worked out once, so all triggers are held to the same bounds; without `checkTime` they are 0
    // and unused. `value2` may be absent, and 0 then stands in for it.
    const float bound = checkTime ? check->value->GetValue(event) : 0.0F;
    const float bound2 = checkTime && check->value2 ? check->value2->GetValue(event) : 0.0F;
    List<Ref<Combatant>> inside;
    for (auto trigger : triggers) {
        if (checkTime) {
            trigger->GetInTrigger(inside, bound, bound2, check->type);
        } else {
            trigger->GetInTrigger(inside);
        }
    }
    // Nobody inside leaves the selected data as it was, whatever `changeType` says.
    if (inside.IsEmpty()) {
        return;
    }
    const std::string key = selectedData->key->GetValue(event);
    // There can be several stores; each one present gets the same change under the same key.
    for (auto store : selectedData->Get(event)) {
        if (!store) {
            continue;
        }
        // A single combatant is passed as itself and not as a list of one; two or more go in as a
        // list.
        if (inside.Count() == 1) {
            store->Change(key, Ref<Managed>(inside[0]), changeType);
        } else {
            store->Change(key, inside, changeType);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
