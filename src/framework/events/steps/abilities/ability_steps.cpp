/*
 * Runs the event steps that teach, remove, lend, count and level abilities, and those that test or
 * cancel a cast. `SetData` first lets the base class read the stored fields and then takes over
 * values kept under older keys. When the step runs, `Apply` or `Holds` finds the combatants
 * through the step's object setting. The abilities come either from the step's own fields or, as
 * shortcuts, from selected data. The steps leave the actual change to the combatant's abilities,
 * the access handler or the shortcut, and the conditions leave the counting of passes to
 * `Satisfies`.
 */
#include "framework/events/steps/abilities/ability_steps.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

// Base of the steps that can take their abilities from two places. It only supplies the switch and
// the lookup; each step's `Apply` has to test `useSelectedData` itself.
QARN_CLASS(SelectedAbilitiesStep, InstantStep) {
    QARN_STORED(useSelectedData, selectedData);
    QARN_MEANS(useSelectedData, "Works on the abilities held in `selectedData`, in place of the step's own ability.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose abilities are used.");
}

QARN_CLASS(LearnAbilityStep, SelectedAbilitiesStep) {
    QARN_STORED(usedObject, ability, isGroupAbility, showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants who learn the ability.");
    QARN_MEANS(ability, "Without `useSelectedData`, the ability and level learned.");
    QARN_MEANS(isGroupAbility,
               "The ability is learned by the combatant's group, for all its members, not by the combatant alone.");
    QARN_MEANS(showNotification, "Shows the notification that an ability was learned.");
    QARN_MEANS(showConsole, "Writes the learned ability into the console.");
}

QARN_CLASS(ForgetAbilityStep, SelectedAbilitiesStep) {
    QARN_STORED(usedObject);
    // The field is a plain int, so the kind of data it refers to has to be given along with it.
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(isGroupAbility, showNotification, showConsole);
    QARN_MEANS(usedObject, "The combatants who forget the ability.");
    QARN_MEANS(abilityID, "Without `useSelectedData`, the ability forgotten.");
    QARN_MEANS(isGroupAbility, "The ability is forgotten by the combatant's group, not by the combatant alone.");
    QARN_MEANS(showNotification, "Shows the notification that an ability was forgotten.");
    QARN_MEANS(showConsole, "Writes the forgotten ability into the console.");
}

// Holds all that learning and forgetting a tree have in common, the reading of older data
// included. The two steps below differ only in `Apply`.
QARN_CLASS(AbilityTreeStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(abilityTreeID, Id(QarnDataType::AbilityTree));
    QARN_STORED(showConsole);
    QARN_MEANS(usedObject, "The combatants who learn or forget the ability tree.");
    QARN_MEANS(abilityTreeID, "The ability tree learned or forgotten.");
    QARN_MEANS(showConsole, "Writes the change into the console.");
}

QARN_CLASS(LearnAbilityTreeStep, AbilityTreeStep) {}

QARN_CLASS(ForgetAbilityTreeStep, AbilityTreeStep) {}

QARN_CLASS(AddTemporaryAbilityStep, SelectedAbilitiesStep) {
    QARN_STORED(ability, removeType, removeAfter, useObject);
    QARN_MEANS(ability, "Without `useSelectedData`, the ability and level the combatants get for a while.");
    QARN_MEANS(removeType,
               "When the temporary ability goes again: never by itself, after a number of turns, or after a time.");
    QARN_MEANS(removeAfter, "With a `removeType` other than none, the turns or seconds after which the ability goes.");
    QARN_MEANS(useObject, "The combatants who get the temporary ability; each gets its own copy of a selected one.");
}

QARN_CLASS(RemoveTemporaryAbilityStep, SelectedAbilitiesStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(useObject);
    QARN_MEANS(all, "Removes every temporary ability of the combatants.");
    QARN_MEANS(abilityID, "Without `all` or `useSelectedData`, the temporary ability removed.");
    QARN_MEANS(useObject, "The combatants who lose the temporary ability.");
}

QARN_CLASS(ChangeAbilityUseCountStep, SelectedAbilitiesStep) {
    QARN_STORED(reset, resetType, changeValue, floatOperator, onObject);
    QARN_MEANS(reset,
               "Resets the use counts as the abilities' own settings say for `resetType`, in place of changing them.");
    QARN_MEANS(resetType, "With `reset`, the occasion the reset stands for; only use counts that reset on it change.");
    QARN_MEANS(changeValue, "Without `reset`, the amount that goes into the use counts.");
    QARN_MEANS(floatOperator, "Without `reset`, how `changeValue` goes into the use counts: added, set and so on.");
    QARN_MEANS(onObject,
               "Without `useSelectedData`, the combatants whose abilities (and their groups') change; with it, the "
               "first is the user of a reset.");
}

// Not a `SelectedAbilitiesStep`: it is a condition and has no ability of its own to fall back on,
// so it keeps its own `selectedData` and needs no switch.
QARN_CLASS(CheckAbilityUseCountStep, ConditionStep) {
    QARN_STORED(selectedData, needed, check);
    QARN_MEANS(selectedData, "The selected data whose abilities' use counts are tested.");
    QARN_MEANS(needed, "Whether one ability or every ability must pass; with no abilities the test fails.");
    QARN_MEANS(check, "How each ability's use count is compared, and with what.");
}

QARN_CLASS(ChangeAbilityUseLevelStep, SelectedAbilitiesStep) {
    QARN_STORED(useLevel, add, loop);
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(usedObject);
    QARN_MEANS(useLevel, "The level the ability is used at, or with `add` the change to it.");
    QARN_MEANS(add, "Adds `useLevel` to the use level, kept between 1 and the learned level; off, sets it.");
    QARN_MEANS(loop, "With `add`, going past the learned level starts again at 1, and below 1 at the learned level.");
    QARN_MEANS(abilityID,
               "Without `useSelectedData`, the ability whose use level changes, as each combatant has learned it.");
    QARN_MEANS(usedObject, "Without `useSelectedData`, the combatants whose ability changes.");
}

QARN_CLASS(IsCastingAbilityStep, ConditionStep) {
    QARN_STORED(checkScope);
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(needed, onObject);
    QARN_MEANS(checkScope,
               "Which cast passes: that of `abilityID`, any of the type `abilityTypeID` or of that root type, or any "
               "ability.");
    QARN_MEANS(abilityID, "With the Single `checkScope`, the ability that must be cast.");
    QARN_MEANS(abilityTypeID, "With a type `checkScope`, the ability type the cast ability must have.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must be casting; with none found the test fails.");
    QARN_MEANS(onObject, "The combatants tested for casting an ability.");
}

QARN_CLASS(CancelAbilityCastStep, InstantStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject, "The combatants whose ability being cast is cancelled.");
}

namespace {

// A free function, because steps with different base classes use it. Without a setting the list is
// empty, so callers can loop over the result without a test.
List<Ref<AbilityShortcut>> AbilitiesOfSelectedData(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    return selectedData ? SelectedDataHelper::GetAbilities(SelectedEntries(event, selectedData))
                        : List<Ref<AbilityShortcut>>();
}

/// Older data named the actor under "id" and the step's own number under "id2".
void UpgradeActorAndID(Ref<DataObject> data, Ref<EventObjectSetting>& selection, int& id) {
    // Has to run after the stored fields are read, so that what is found under the older keys
    // replaces what they gave.
    UpgradeActorID(data, selection);
    data->Get("id2", id);
}

}  // namespace

void SelectedAbilitiesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The flag is itself a stored field, so this test only works after the base class has read the
    // data.
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

List<Ref<AbilityShortcut>> SelectedAbilitiesStep::SelectedAbilities(Ref<BaseEvent> event) {
    return AbilitiesOfSelectedData(event, selectedData);
}

// Learning and forgetting

void LearnAbilityStep::SetData(Ref<DataObject> data) {
    SelectedAbilitiesStep::SetData(data);
    // The older number goes into the nested `ability`, since this step has no id field of its own.
    UpgradeActorAndID(data, usedObject, ability->abilityID);
    // An int "abilityID" directly in the step's data marks the flat older form, with the level
    // beside it under "lvl". It is read after "id2" and so wins if both are there.
    if (data->Contains<int>("abilityID")) {
        data->Get("abilityID", ability->abilityID);
        data->Get("lvl", ability->level);
    }
}

void LearnAbilityStep::Apply(Ref<BaseEvent> event) {
    // The combatants are looked up once, for both ways of learning below.
    const auto combatants = SelectedCombatants(event, usedObject);
    if (!useSelectedData) {
        for (auto combatant : combatants) {
            ability->Learn(combatant, isGroupAbility, showNotification, showConsole);
        }
        return;
    }
    const auto learned = SelectedAbilities(event);
    auto access = Qarn::Access()->Combatant();
    for (auto combatant : combatants) {
        // Every combatant learns every selected ability: two combatants and three shortcuts make
        // six calls.
        for (auto shortcut : learned) {
            access->LearnAbility(combatant, isGroupAbility, shortcut, showNotification, showConsole);
        }
    }
}

void ForgetAbilityStep::SetData(Ref<DataObject> data) {
    SelectedAbilitiesStep::SetData(data);
    UpgradeActorAndID(data, usedObject, abilityID);
}

void ForgetAbilityStep::Apply(Ref<BaseEvent> event) {
    List<int> ids{abilityID};
    if (useSelectedData) {
        // The selected ids replace the step's own id and are not added to it. With nothing
        // selected the list is empty and nothing is forgotten. Only the ids are taken, so a
        // shortcut's level plays no part.
        ids = SelectedAbilities(event).Map([](const Ref<AbilityShortcut>& shortcut) { return shortcut->ID(); });
    }
    auto access = Qarn::Access()->Combatant();
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        for (const int id : ids) {
            access->ForgetAbility(combatant, isGroupAbility, id, showNotification, showConsole);
        }
    }
}

void AbilityTreeStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorAndID(data, usedObject, abilityTreeID);
}

void LearnAbilityTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // Tree access goes straight to the combatant's own abilities. Unlike the ability steps
        // above, there is no choice of the group here.
        combatant->Abilities()->LearnTreeAccess(abilityTreeID, showConsole);
    }
}

void ForgetAbilityTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        combatant->Abilities()->ForgetTreeAccess(abilityTreeID, showConsole);
    }
}

// Temporary abilities

void AddTemporaryAbilityStep::SetData(Ref<DataObject> data) {
    SelectedAbilitiesStep::SetData(data);
    // Here the ability's fields lie directly in the step's data, so `ability` reads them from the
    // same object as the step.
    if (data->Contains<int>("abilityID")) {
        ability->SetData(data);
    }
}

float AddTemporaryAbilityStep::RemoveTime(Ref<BaseEvent> event) {
    // The condition covers both tests: -1 is returned for a `removeType` of none, even if
    // `removeAfter` would give 3, and also when `removeAfter` is not set.
    return removeType != EndAfter::None && removeAfter ? removeAfter->GetValue(event) : -1.0F;
}

void AddTemporaryAbilityStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, useObject);
    if (!useSelectedData) {
        for (auto combatant : combatants) {
            // A new shortcut is made inside the loop, so no two combatants share an instance. It
            // is marked temporary from the start.
            auto added = Make<AbilityShortcut>(ability->abilityID, ability->level, AbilityState::Temporary);
            // The time is worked out again for each ability added, so a value that changes between
            // calls can differ from one combatant to the next.
            combatant->Abilities()->AddTemporaryAbility(added, removeType, RemoveTime(event));
        }
        return;
    }
    const auto collected = SelectedAbilities(event);
    for (auto combatant : combatants) {
        for (auto shortcut : collected) {
            // The combatant gets a copy: the selected data keeps its own instance.
            auto added = As<AbilityShortcut>(shortcut->GetCopy(0));
            combatant->Abilities()->AddTemporaryAbility(added, removeType, RemoveTime(event));
        }
    }
}

void RemoveTemporaryAbilityStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, useObject);
    // The selected data is read only if it will be used, and before the loop, so the list stays
    // the same while abilities are being removed.
    const auto collected = !all && useSelectedData ? SelectedAbilities(event) : List<Ref<AbilityShortcut>>();
    for (auto combatant : combatants) {
        auto abilities = combatant->Abilities();
        // The order of the tests sets the precedence: `all` wins over `useSelectedData`, and the
        // step's own id counts only when both are off.
        if (all) {
            abilities->ClearTemporaryAbilities();
        } else if (useSelectedData) {
            for (auto shortcut : collected) {
                // Removal goes by id, so the selected shortcut need not be the very instance that
                // the combatant holds.
                abilities->RemoveTemporaryAbility(shortcut->ID());
            }
        } else {
            abilities->RemoveTemporaryAbility(abilityID);
        }
    }
}

// Use counts and use levels

void ChangeAbilityUseCountStep::Apply(Ref<BaseEvent> event) {
    if (!useSelectedData) {
        // Worked out once, so all combatants get the same change. A reset does not evaluate
        // `changeValue` at all.
        const int change = reset ? 0 : changeValue->GetValue(event);
        for (auto combatant : SelectedCombatants(event, onObject)) {
            if (reset) {
                combatant->Abilities()->ResetUseCounts(resetType);
            } else {
                combatant->Abilities()->ChangeUseCounts(change, floatOperator);
            }
        }
        return;
    }
    const auto collected = SelectedAbilities(event);
    // With no abilities there is nothing to change, so neither the user nor `changeValue` is
    // looked up.
    if (collected.IsEmpty()) {
        return;
    }
    if (reset) {
        // One user serves for all the shortcuts: the first combatant found, however many
        // `onObject` gives.
        auto user = SelectedCombatants(event, onObject).GetOr(0);
        for (auto shortcut : collected) {
            shortcut->ResetUseCount(user, resetType);
        }
        return;
    }
    // From here on `onObject` is not used, because the change goes directly into the shortcuts,
    // whoever they belong to.
    const int change = changeValue->GetValue(event);
    for (auto shortcut : collected) {
        shortcut->ChangeUseCount(change, floatOperator);
    }
}

void CheckAbilityUseCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // Comes after the stored fields, so that what the check takes from these three keys is not
    // overwritten by them.
    check->UpgradeEventInteger(data, "check", "value", "value2");
    // Done without a condition, unlike in `SelectedAbilitiesStep`, as selected data is the only
    // source here.
    UpgradeSelectedKey(data, selectedData);
}

bool CheckAbilityUseCountStep::Holds(Ref<BaseEvent> event) {
    const auto abilities = AbilitiesOfSelectedData(event, selectedData);
    // With use counts of 2 and 5 and a check for more than 3, the test passes if one ability is
    // needed and fails if all are. The event goes along so that the check can work out the value
    // it compares with.
    return Satisfies(needed, abilities, /*whenEmpty=*/false,
                     [&](const Ref<AbilityShortcut>& shortcut) { return check->Check(shortcut->UseCount(), event); });
}

void ChangeAbilityUseLevelStep::Apply(Ref<BaseEvent> event) {
    // Both sources fill this one list, so the change below is written only once.
    List<Ref<AbilityShortcut>> changed;
    if (useSelectedData) {
        changed = SelectedAbilities(event);
    } else {
        for (auto combatant : SelectedCombatants(event, usedObject)) {
            // A combatant who does not have the ability gives no shortcut and is passed over,
            // while the others still change.
            if (auto shortcut = combatant->Abilities()->Get(abilityID)) {
                changed.Add(shortcut);
            }
        }
    }
    for (auto shortcut : changed) {
        // At use level 3 of 3 learned, adding 1 stays at 3, or goes to 1 with `loop`. Without
        // `add`, `loop` has no effect.
        if (add) {
            shortcut->ChangeUseLevel(useLevel, loop);
        } else {
            shortcut->SetUseLevel(useLevel);
        }
    }
}

// Casting

std::string IsCastingAbilityStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Casting";
        case 1:
            return "Not Casting";
        // An index beyond the two outcomes gets an empty name.
        default:
            return {};
    }
}

bool IsCastingAbilityStep::Holds(Ref<BaseEvent> event) {
    return Satisfies(needed, SelectedCombatants(event, onObject), /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) { return IsCasting(combatant); });
}

bool IsCastingAbilityStep::IsCasting(Ref<Combatant> combatant) {
    // The action being cast may be of another kind, or there may be none. Then there is no
    // `AbilityAction`, `cast` stays null and the combatant counts as not casting.
    auto action = As<AbilityAction>(combatant->Actions()->GetCastingAction());
    auto cast = action ? action->Ability() : nullptr;
    // The test of `cast` has to come first, since the ids are read from it. Both wanted ids are
    // passed and `checkScope` decides which one counts: with Single and an `abilityID` of 4, a
    // cast of ability 4 passes whatever its type.
    return cast && IsInScope(UseBlockType::Ability, checkScope, cast->ID(), cast->TypeID(), abilityID, abilityTypeID);
}

void CancelAbilityCastStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, onObject)) {
        // Nothing here tests whether the combatant is casting, so the call is made for idle
        // combatants too.
        combatant->Actions()->CancelCast();
    }
}

}  // namespace QarnFramework::Events::Steps
