#include "framework/events/steps/journal/bestiary_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_choice.h"
#include "framework/journal/bestiary/bestiary_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddToBestiaryStep, InstantStep) {
    QARN_STORED(complete, ignoreNotScanable, ignoreNoEntry, useObject, usedObject, entry, currentArea, areaID);
}

QARN_CLASS(RemoveFromBestiaryStep, InstantStep) {
    QARN_STORED(useObject, usedObject, entry);
}

QARN_CLASS(CheckBestiaryStep, ConditionStep) {
    QARN_STORED(isComplete, useObject, usedObject, allCombatants, entry);
}

QARN_CLASS(CheckBestiaryCountStep, ConditionStep) {
    QARN_STORED(check);
}

QARN_CLASS(BestiaryCountToVariableStep, InstantStep) {
    QARN_STORED(variableOrigin, key, floatOperator);
}

QARN_CLASS(BestiaryDialogueStep, BaseEventStep) {
    QARN_STORED(dialogue);
}

namespace {

Ref<BestiaryHandler> Bestiary() {
    return Qarn::Game()->Bestiary();
}

/// The combatants that a selection finds, each present one.

}  // namespace

void AddToBestiaryStep::Apply(Ref<BaseEvent> event) {
    const List<int> areas = currentArea ? List<int>{Qarn::Game()->AreaID()} : areaID;
    if (!useObject) {
        entry->Add(complete, areas, ignoreNotScanable, ignoreNoEntry);
        return;
    }
    auto bestiary = Bestiary();
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (complete) {
            bestiary->SetComplete(combatant, areas, ignoreNotScanable, ignoreNoEntry);
        } else {
            bestiary->AddBlank(combatant, areas, ignoreNoEntry);
        }
    }
}

void RemoveFromBestiaryStep::Apply(Ref<BaseEvent> event) {
    if (!useObject) {
        entry->Remove();
        return;
    }
    auto bestiary = Bestiary();
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        bestiary->Remove(combatant);
    }
}

bool CheckBestiaryStep::Holds(Ref<BaseEvent> event) {
    if (!useObject) {
        return isComplete ? entry->IsComplete() : entry->IsKnown();
    }
    auto bestiary = Bestiary();
    const auto combatants = SelectedCombatants(event, usedObject);
    return Satisfies(allCombatants ? Needed::All : Needed::One, combatants, /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) {
                         return isComplete ? bestiary->IsComplete(combatant) : bestiary->IsKnown(combatant);
                     });
}

void CheckBestiaryCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "value", "value2");
}

bool CheckBestiaryCountStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Bestiary()->Count(), event);
}

void BestiaryCountToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void BestiaryCountToVariableStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    variableOrigin->ChangeFloat(event, name, static_cast<float>(Bestiary()->Count()), floatOperator);
}

void BestiaryDialogueStep::Execute(Ref<BaseEvent> event) {
    dialogue->Show(event, next);
}

}  // namespace QarnFramework::Events::Steps
