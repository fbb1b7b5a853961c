/*
 * Runs the event steps that change, compare and read out combatants' status values and attributes.
 * SetData lets the base class read the step's data and then carries older keys into the same
 * fields. At run time a step resolves its object settings through SelectedCombatants and works on
 * the Status() of the combatants found. Changes go target by target through Change; comparisons go
 * pair by pair from Holds to Compare, which asks Knows first. The variable steps take one number
 * from the first combatant and hand it to variableOrigin, and the attribute ones get that number
 * from the subclass's ReadValue.
 */
#include "framework/events/steps/status/status_value_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeStatusValueStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle);
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(init, ignoreBarrier, notify, notifyCritical, console, setIn, op, value, useSource, sourceObject);
    QARN_MEANS(usedObject, "The combatants whose status value changes.");
    QARN_MEANS(wholeGroup, "Every member of each chosen combatant's group changes too.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members change.");
    QARN_MEANS(statusValueID, "The status value changed.");
    QARN_MEANS(init,
               "Sets the value and its base to `value` at once, without flying texts, barriers or the other keys.");
    QARN_MEANS(ignoreBarrier,
               "A loss is not taken first from the status value's barriers, the other values that shield it.");
    QARN_MEANS(notify, "Shows the change as a flying text.");
    QARN_MEANS(notifyCritical, "Shows the change as a critical one.");
    QARN_MEANS(console, "Writes the change into the console.");
    QARN_MEANS(setIn, "Whether `value` is the amount itself or a percent of the status value's most.");
    QARN_MEANS(
        op, "How the amount goes into the value: added, taken away or set; a normal status value's base changes too.");
    QARN_MEANS(value, "The amount, cut to a whole number; with the Percent `setIn`, the percent of the most.");
    QARN_MEANS(useSource,
               "The first combatant of `sourceObject` counts as the one who caused the change, for its events and "
               "statistics.");
    QARN_MEANS(sourceObject, "With `useSource`, the combatant who caused the change.");
}

QARN_CLASS(ChangeDefenceAttributeStep, InstantStep) {
    QARN_STORED(defenceAttribute, useObject);
    QARN_MEANS(defenceAttribute,
               "The defence attribute set and the one of its sub-attributes that the combatants use from now on.");
    QARN_MEANS(useObject, "The combatants whose defence attribute changes; their status is worked out again.");
}

QARN_CLASS(CompareStatusValueStep, ConditionStep) {
    QARN_STORED(userObject, targetObject);
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(checkType);
    QARN_STORED_WITH(statusID2, Id(QarnDataType::StatusValue));
    QARN_STORED(forceKnowledge, needed, checkIn, usePercentValue, percentValue, checkOther);
    QARN_STORED_WITH(targetStatusID, Id(QarnDataType::StatusValue));
    QARN_MEANS(userObject, "The combatants whose status values give the bound the target's value is compared with.");
    QARN_MEANS(targetObject, "The combatants whose status value is tested.");
    QARN_MEANS(statusID,
               "The user's status value that gives the bound, and the target's value tested unless `checkOther`.");
    QARN_MEANS(checkType,
               "How the target's value is compared with the user's: equal, less, within the range up to `statusID2` "
               "and so on.");
    QARN_MEANS(statusID2, "With a range `checkType`, the user's status value that gives the upper end.");
    QARN_MEANS(forceKnowledge,
               "Compares even when the player's combatant does not know the enemy's status values from the bestiary.");
    QARN_MEANS(needed, "Whether one pair of user and target or every pair must pass; with none found the test fails.");
    QARN_MEANS(checkIn, "Compares the values themselves, or as percents of their most.");
    QARN_MEANS(usePercentValue,
               "With the percent `checkIn`, the target's value is compared with `percentValue` percent of the user's, "
               "in place of their percents.");
    QARN_MEANS(percentValue, "With `usePercentValue`, the percent of the user's value the target's is compared with.");
    QARN_MEANS(checkOther, "The target's status value tested is `targetStatusID`, not `statusID`.");
    QARN_MEANS(targetStatusID, "With `checkOther`, the target's status value tested.");
}

QARN_CLASS(StatusValueToVariableStep, InstantStep) {
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(getType, userObject, variableOrigin, key, floatOperator);
    QARN_MEANS(statusValueID, "The status value read from the first combatant of `userObject`.");
    QARN_MEANS(getType, "Which of its values is read: the current, base, lowest, highest, shown or previewed one.");
    QARN_MEANS(userObject, "The combatant read; with none found nothing is stored.");
    QARN_MEANS(variableOrigin, "Whose variables get the number.");
    QARN_MEANS(key, "The key of the number variable that gets it.");
    QARN_MEANS(floatOperator, "How the number goes into the variable: set, added and so on.");
}

QARN_CLASS(AttributeToVariableStep, InstantStep) {
    QARN_STORED(getType, userObject, variableOrigin, key, floatOperator);
    QARN_MEANS(getType,
               "Which of the attribute's values is read: the current, base, lowest, highest, start or previewed one.");
    QARN_MEANS(userObject, "The combatant read, the first found; with none nothing is stored.");
    QARN_MEANS(variableOrigin, "Whose variables get the number.");
    QARN_MEANS(key, "The key of the number variable that gets it.");
    QARN_MEANS(floatOperator, "How the number goes into the variable: set, added and so on.");
}

// Adds only the selection of what is read. The keys for the value type, the combatant, the
// variable and the operator are those described for AttributeToVariableStep.
QARN_CLASS(AtkAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(attackAttribute);
    QARN_MEANS(attackAttribute, "The attack attribute, and which of its sub-attributes, that is read.");
}

QARN_CLASS(DefAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(defenceAttribute);
    QARN_MEANS(defenceAttribute, "The defence attribute, and which of its sub-attributes, that is read.");
}

// The base reads first and the older keys come after it, so an actor or status value found under
// an older key is the one that stays in the field.
void ChangeStatusValueStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    data->Get("id2", statusValueID);
}

void ChangeDefenceAttributeStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Older data kept the attribute and its sub-attribute as two flat keys. They fill the two
    // halves of the selection and must be read as a pair, since the sub-index only has meaning
    // within its attribute.
    data->Get("id", defenceAttribute->index);
    data->Get("id2", defenceAttribute->subIndex);
}

void CompareStatusValueStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // An integer under "check" marks data in the older form. The test asks for the type as well as
    // the key, so other data keeps the checkType that the base has just read.
    if (data->Contains<int>("check")) {
        ValueCheck::UpgradeOldType(data, "check", checkType);
    }
}

void StatusValueToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AttributeToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // This virtual call lands in the attack or defence subclass, which knows the selection to
    // fill. It has to follow the base's SetData, or the base's own reading could replace what the
    // older keys gave.
    UpgradeSelection(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AtkAttributeToVariableStep::UpgradeSelection(Ref<DataObject> data) {
    // Get reports whether the key was there. The sub-index is taken only along with its attribute,
    // so a "subAttributeID" on its own can't be mixed with an attribute that came from the newer
    // data.
    if (data->Get("attributeID", attackAttribute->index)) {
        data->Get("subAttributeID", attackAttribute->subIndex);
    }
}

void DefAttributeToVariableStep::UpgradeSelection(Ref<DataObject> data) {
    if (data->Get("attributeID", defenceAttribute->index)) {
        data->Get("subAttributeID", defenceAttribute->subIndex);
    }
}

// Changing

void ChangeStatusValueStep::Apply(Ref<BaseEvent> event) {
    // The source is looked up once and shared by all targets. Without useSource it stays null and
    // sourceObject is not touched, which matters because that setting is declared without a
    // default.
    auto source = useSource ? SelectedCombatants(event, sourceObject).GetOr(0) : nullptr;
    for (auto target : SelectedCombatants(event, usedObject, wholeGroup, onlyBattle)) {
        if (target) {
            Change(event, target, source);
        }
    }
}

// Works out the amount and applies it to one target, along one of three paths: init, Set, or Add
// and Sub. Each path ends at the bounds check mark at the bottom, so a new path must not return
// before it.
void ChangeStatusValueStep::Change(Ref<BaseEvent> event, Ref<Combatant> target, Ref<Combatant> source) {
    auto status = target->Status()->Get(statusValueID);
    // Evaluated again for each target, so a value that changes between readings can give the
    // targets different amounts.
    int amount = value->GetValue(event);
    // This path takes the amount as it stands: setIn is not looked at, so 50 means 50 even when
    // the step is set to Percent, and no change source is built.
    if (init) {
        status->InitValue(amount);
    } else {
        // The percent is taken from the target's own maximum, read before the base is changed
        // below. With value 25, a maximum of 80 gives 25 * 80 / 100 = 20, while a maximum of 200
        // gives 50. The sum is done in floats so that the fraction is cut once, at the end.
        if (setIn == ValueSetter::Percent) {
            amount = ToInt(static_cast<float>(amount) * static_cast<float>(status->GetMaxValue()) / 100.0F);
        }
        // Carries the event, its variables and its selected data along with the change. The source
        // in it is null when useSource is off or when sourceObject finds no one.
        auto changeSource =
            Make<StatusValueChangeSource>(event, source, nullptr, event->Variables(), event->SelectedData());
        if (op == SimpleOperator::Set) {
            // A normal status value has its base set to the same amount as its current value.
            // Other kinds have only the current value changed, here and in the branch below.
            if (status->IsNormal()) {
                status->SetBaseValueAccess(amount);
            }
            status->SetValueAccess(amount, notifyCritical, ignoreBarrier, /*showFlyingText=*/notify,
                                   /*showConsole=*/console, changeSource);
        } else {
            // Taking away is adding the negated amount, so both operators share the calls below.
            // With Sub, 10 becomes -10 and a value of -10 becomes a gain of 10. The sign must be
            // turned before the base is changed, or base and current value would move in opposite
            // directions.
            if (op == SimpleOperator::Sub) {
                amount = -amount;
            }
            if (status->IsNormal()) {
                status->AddBaseValueAccess(amount);
            }
            // The death and level-up checks are switched off in this call because the mark set
            // below asks for them later.
            status->AddValueAccess(amount, notifyCritical, /*checkDeath=*/false, /*checkLevelUp=*/false, ignoreBarrier,
                                   /*showFlyingText=*/notify, /*showConsole=*/console, changeSource);
        }
    }
    // Death and level-up follow from this at the combatant's next tick, never inside the event's frame.
    target->Status()->MarkStatusBoundsCheck();
}

void ChangeDefenceAttributeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, useObject)) {
        if (combatant) {
            // The index picks which defence attribute of the combatant is meant, and the sub-index
            // is what that attribute is set to. The combatant's other defence attributes keep
            // their sub-attributes.
            combatant->Status()->GetDefenceAttributeID(defenceAttribute->index)->InitID(defenceAttribute->subIndex);
            // Comes after the new ID is in place, because the status has to be worked out from the
            // new sub-attribute. Without the mark, values that depend on it could stay as they
            // were.
            combatant->Status()->MarkResetStatus();
        }
    }
}

// Comparing

bool CompareStatusValueStep::Holds(Ref<BaseEvent> event) {
    // Both lists are resolved once, and then every user is paired with every target: two users and
    // three targets give up to six comparisons. The loops stop as soon as one pair settles the
    // answer.
    const auto users = SelectedCombatants(event, userObject);
    const auto targets = SelectedCombatants(event, targetObject);
    bool anyPassed = false;
    for (auto user : users) {
        for (auto target : targets) {
            // A pair with a null on either side is left out altogether. It counts neither as
            // passed nor as failed, so it can't spoil a test that needs all pairs.
            if (!user || !target) {
                continue;
            }
            const bool passed = Compare(event, user, target);
            if (passed && needed == Needed::One) {
                return true;
            }
            if (!passed && needed == Needed::All) {
                return false;
            }
            anyPassed = anyPassed || passed;
        }
    }
    // Reached with One when no pair passed, so the answer is false. Reached with All when no pair
    // failed, so the answer is true if at least one pair was compared and false if there was none.
    return anyPassed;
}

bool CompareStatusValueStep::Knows(Ref<Combatant> user, Ref<Combatant> target) {
    // Knowledge only matters when a player-controlled user looks at an enemy while the bestiary is
    // in use for battle AI. If any of these conditions is missing, or knowledge is forced, the
    // comparison goes ahead.
    if (forceKnowledge || !Qarn::Game()->Bestiary()->UseInBattleAI() || !user->IsPlayerControlled() ||
        !user->IsEnemy(target)) {
        return true;
    }
    // Asks the target to find its entry before the entry is read on the next line, so the two
    // calls must keep this order.
    target->FindBestiaryEntry();
    auto entry = target->Bestiary();
    // No entry counts as not knowing. An entry is enough when it is complete or when its status
    // values part is known.
    return entry && (entry->IsComplete() || entry->status->statusValues);
}

bool CompareStatusValueStep::Compare(Ref<BaseEvent> event, Ref<Combatant> user, Ref<Combatant> target) {
    // An unknown target fails whatever checkType says, even for a test such as "not equal". With
    // Needed::All, one such target therefore fails the whole step.
    if (!Knows(user, target)) {
        return false;
    }
    // The bound comes from the user's statusID in either case; checkOther changes only the
    // target's side. Without it, both sides read the same status value.
    auto tested = target->Status()->Get(checkOther ? targetStatusID : statusID);
    auto bound = user->Status()->Get(statusID);
    const bool range = checkType == ValueCheckType::RangeInclusive || checkType == ValueCheckType::RangeExclusive;
    // Stays null unless checkType is a range, and the null then stands for "no upper end": the
    // comparisons below pass 0 in its place. The user's statusID2 is not looked up for other check
    // types.
    auto bound2 = range ? user->Status()->Get(statusID2) : nullptr;
    if (checkIn == ValueSetter::Value) {
        return ValueHelper::CheckValue(tested->GetValue(), bound->GetValue(), bound2 ? bound2->GetValue() : 0,
                                       checkType);
    }
    // Scales the user's values and leaves the target's as it is. With percentValue 50 and a user's
    // value of 80 the bound is 40, so a target's value of 30 counts as less. The comparison is
    // done in floats, so a bound such as 37.5 is not cut.
    if (usePercentValue) {
        auto percent = OrDefault(percentValue);
        const float first = percent->GetValue(event) / 100.0F * static_cast<float>(bound->GetValue());
        const float second = bound2 ? percent->GetValue(event) / 100.0F * static_cast<float>(bound2->GetValue()) : 0;
        return ValueHelper::CheckValue(static_cast<float>(tested->GetValue()), first, second, checkType);
    }
    // Each side is measured against its own maximum, so a target at 30 of 60 equals a user at 50
    // of 100.
    return ValueHelper::CheckValue(tested->Percent(), bound->Percent(), bound2 ? bound2->Percent() : 0.0F, checkType);
}

// Reading into variables

void StatusValueToVariableStep::Apply(Ref<BaseEvent> event) {
    // With no combatant found the variable is left as it was, even when the operator is Set. It is
    // not reset to 0.
    if (auto user = SelectedCombatants(event, userObject).GetOr(0)) {
        const std::string name = key->GetValue(event);
        const auto number = user->Status()->Get(statusValueID)->GetTypeValue(getType);
        variableOrigin->ChangeFloat(event, name, static_cast<float>(number), floatOperator);
    }
}

void AttributeToVariableStep::Apply(Ref<BaseEvent> event) {
    if (auto user = SelectedCombatants(event, userObject).GetOr(0)) {
        const std::string name = key->GetValue(event);
        // Shared by the attack and defence steps, which differ only in ReadValue. That call is
        // reached only with a combatant, so the subclasses don't test for null.
        variableOrigin->ChangeFloat(event, name, ReadValue(user), floatOperator);
    }
}

float AtkAttributeToVariableStep::ReadValue(Ref<Combatant> combatant) {
    // The index picks the attribute and the sub-index the entry within it; getType then picks
    // which of that entry's values is returned.
    return combatant->Status()
        ->GetAttackAttribute(attackAttribute->index)
        ->GetTypeValue(attackAttribute->subIndex, getType);
}

float DefAttributeToVariableStep::ReadValue(Ref<Combatant> combatant) {
    return combatant->Status()
        ->GetDefenceAttribute(defenceAttribute->index)
        ->GetTypeValue(defenceAttribute->subIndex, getType);
}

}  // namespace QarnFramework::Events::Steps
