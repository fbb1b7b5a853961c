#include "framework/events/steps/status/status_value_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/data/data_object.h"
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
    QARN_STORED(usedObject, wholeGroup, onlyBattle, statusValueID, init, ignoreBarrier, notify, notifyCritical, console,
                setIn, op, value, useSource, sourceObject);
}

QARN_CLASS(ChangeDefenceAttributeStep, InstantStep) {
    QARN_STORED(defenceAttribute, useObject);
}

QARN_CLASS(CompareStatusValueStep, ConditionStep) {
    QARN_STORED(userObject, targetObject, statusID, checkType, statusID2, forceKnowledge, needed, checkIn,
                usePercentValue, percentValue, checkOther, targetStatusID);
}

QARN_CLASS(StatusValueToVariableStep, InstantStep) {
    QARN_STORED(statusValueID, getType, userObject, variableOrigin, key, floatOperator);
}

QARN_CLASS(AttributeToVariableStep, InstantStep) {
    QARN_STORED(getType, userObject, variableOrigin, key, floatOperator);
}

QARN_CLASS(AtkAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(attackAttribute);
}

QARN_CLASS(DefAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(defenceAttribute);
}

void ChangeStatusValueStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    data->Get("id2", statusValueID);
}

void ChangeDefenceAttributeStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    data->Get("id", defenceAttribute->index);
    data->Get("id2", defenceAttribute->subIndex);
}

void CompareStatusValueStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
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
    UpgradeSelection(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AtkAttributeToVariableStep::UpgradeSelection(Ref<DataObject> data) {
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
    auto source = useSource ? SelectedCombatants(event, sourceObject).GetOr(0) : nullptr;
    for (auto target : SelectedCombatants(event, usedObject, wholeGroup, onlyBattle)) {
        if (target) {
            Change(event, target, source);
        }
    }
}

void ChangeStatusValueStep::Change(Ref<BaseEvent> event, Ref<Combatant> target, Ref<Combatant> source) {
    auto status = target->Status()->Get(statusValueID);
    int amount = value->GetValue(event);
    if (init) {
        status->InitValue(amount);
    } else {
        if (setIn == ValueSetter::Percent) {
            amount = ToInt(static_cast<float>(amount) * static_cast<float>(status->GetMaxValue()) / 100.0F);
        }
        auto changeSource =
            Make<StatusValueChangeSource>(event, source, nullptr, event->Variables(), event->SelectedData());
        if (op == SimpleOperator::Set) {
            if (status->IsNormal()) {
                status->SetBaseValueAccess(amount);
            }
            status->SetValueAccess(amount, notifyCritical, ignoreBarrier, /*showFlyingText=*/notify,
                                   /*showConsole=*/console, changeSource);
        } else {
            if (op == SimpleOperator::Sub) {
                amount = -amount;
            }
            if (status->IsNormal()) {
                status->AddBaseValueAccess(amount);
            }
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
            combatant->Status()->GetDefenceAttributeID(defenceAttribute->index)->InitID(defenceAttribute->subIndex);
            combatant->Status()->MarkResetStatus();
        }
    }
}

// Comparing

bool CompareStatusValueStep::Holds(Ref<BaseEvent> event) {
    const auto users = SelectedCombatants(event, userObject);
    const auto targets = SelectedCombatants(event, targetObject);
    bool anyPassed = false;
    for (auto user : users) {
        for (auto target : targets) {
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
    return anyPassed;
}

bool CompareStatusValueStep::Knows(Ref<Combatant> user, Ref<Combatant> target) {
    if (forceKnowledge || !Qarn::Game()->Bestiary()->UseInBattleAI() || !user->IsPlayerControlled() ||
        !user->IsEnemy(target)) {
        return true;
    }
    target->FindBestiaryEntry();
    auto entry = target->Bestiary();
    return entry && (entry->IsComplete() || entry->status->statusValues);
}

bool CompareStatusValueStep::Compare(Ref<BaseEvent> event, Ref<Combatant> user, Ref<Combatant> target) {
    if (!Knows(user, target)) {
        return false;
    }
    auto tested = target->Status()->Get(checkOther ? targetStatusID : statusID);
    auto bound = user->Status()->Get(statusID);
    const bool range = checkType == ValueCheckType::RangeInclusive || checkType == ValueCheckType::RangeExclusive;
    auto bound2 = range ? user->Status()->Get(statusID2) : nullptr;
    if (checkIn == ValueSetter::Value) {
        return ValueHelper::CheckValue(tested->GetValue(), bound->GetValue(), bound2 ? bound2->GetValue() : 0,
                                       checkType);
    }
    if (usePercentValue) {
        auto percent = OrDefault(percentValue);
        const float first = percent->GetValue(event) / 100.0F * static_cast<float>(bound->GetValue());
        const float second = bound2 ? percent->GetValue(event) / 100.0F * static_cast<float>(bound2->GetValue()) : 0;
        return ValueHelper::CheckValue(static_cast<float>(tested->GetValue()), first, second, checkType);
    }
    return ValueHelper::CheckValue(tested->Percent(), bound->Percent(), bound2 ? bound2->Percent() : 0.0F, checkType);
}

// Reading into variables

void StatusValueToVariableStep::Apply(Ref<BaseEvent> event) {
    if (auto user = SelectedCombatants(event, userObject).GetOr(0)) {
        const std::string name = key->GetValue(event);
        const auto number = user->Status()->Get(statusValueID)->GetTypeValue(getType);
        variableOrigin->ChangeFloat(event, name, static_cast<float>(number), floatOperator);
    }
}

void AttributeToVariableStep::Apply(Ref<BaseEvent> event) {
    if (auto user = SelectedCombatants(event, userObject).GetOr(0)) {
        const std::string name = key->GetValue(event);
        variableOrigin->ChangeFloat(event, name, ReadValue(user), floatOperator);
    }
}

float AtkAttributeToVariableStep::ReadValue(Ref<Combatant> combatant) {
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
