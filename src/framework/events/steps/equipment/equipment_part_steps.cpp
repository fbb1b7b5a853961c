/*
 * Locks and unlocks equipment part slots, tests them, edits the run-time part lists of combatants
 * and makes equipment viewers search for their combatant. Each step resolves `usedObject` for the
 * running event, passes over empty entries and then acts on, or tests, what is left. The shared
 * base steps handle data, selection and null tests, and leave one virtual call, `SlotPasses` or
 * `Change`, to the concrete step. Part IDs from older data are moved into `partID` on loading, so
 * `SetData` has to come before the step runs.
 */
#include "framework/events/steps/equipment/equipment_part_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/steps/equipment/equipment_steps.h"
#include "framework/items/definitions/equipment_viewer.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(LockEquipmentPartStep, InstantStep) {
    QARN_STORED(usedObject, all);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(lockPart);
    QARN_MEANS(usedObject, "The combatants whose equipment parts are locked or unlocked.");
    QARN_MEANS(all, "Locks or unlocks every equipment part of the combatants, not only `partID`.");
    QARN_MEANS(partID, "Without `all`, the equipment part locked or unlocked.");
    QARN_MEANS(lockPart, "Locks the part, so that what it wears cannot be changed; off, unlocks it.");
}

QARN_CLASS(EquipmentPartCheckStep, ConditionStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(usedObject, "The combatants tested; `next` follows when any of them passes.");
    QARN_MEANS(
        partID,
        "The equipment part whose slot is tested: for being locked or being available, as the step's kind says.");
}

// Has no keys of its own: `usedObject` and `partID` come from the base step, and only `SlotPasses`
// sets it apart from CheckPartAvailableStep.
QARN_CLASS(CheckPartLockedStep, EquipmentPartCheckStep) {}

QARN_CLASS(CheckPartAvailableStep, EquipmentPartCheckStep) {}

QARN_CLASS(EquipmentPartListStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(change);
    QARN_MEANS(usedObject, "The combatants whose equipment changes.");
    QARN_MEANS(partID,
               "The equipment part that goes into or out of the combatant's own list: its added parts, blocked parts "
               "or blocked viewers, as the step's kind says.");
    QARN_MEANS(change, "Adds `partID` to that list or removes it.");
}

// The three list steps store the same keys and differ only in the list that their `Change` edits,
// so a key added to the base step reaches all three.
QARN_CLASS(ChangeEquipmentPartStep, EquipmentPartListStep) {}

QARN_CLASS(ChangeBlockedPartStep, EquipmentPartListStep) {}

QARN_CLASS(ChangeBlockedViewerStep, EquipmentPartListStep) {}

QARN_CLASS(EquipmentViewerCombatantStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(
        usedObject,
        "The objects whose active equipment viewers (in them or their children) look for their combatant again.");
}

// Locks

void LockEquipmentPartStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Comes after the base call, so that a part ID from older data replaces the value already
    // there.
    UpgradeEquipmentActorPart(data, usedObject, partID);
}

EventStepInfo LockEquipmentPartStep::Info() {
    return EquipmentStepInfo(*this);
}

void LockEquipmentPartStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        // With `all` the part ID is not looked at. Without it, a combatant that lacks the part is
        // left as it is: a `partID` of 7 changes nothing where `Parts()` has no index 7.
        if (all) {
            combatant->Equipment()->LockAll(lockPart);
        } else if (auto slot = EquipmentSlotOf(combatant, partID)) {
            slot->SetLocked(lockPart);
        }
    }
}

void EquipmentPartCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
}

EventStepInfo EquipmentPartCheckStep::Info() {
    return EquipmentStepInfo(*this);
}

// One passing combatant is enough. A missing combatant and one without the part both count as not
// passing, so CheckPartLockedStep fails alike for an unlocked slot and for no slot at all.
bool EquipmentPartCheckStep::Holds(Ref<BaseEvent> event) {
    return SelectedCombatants(event, usedObject).Any([this](const Ref<Combatant>& combatant) {
        auto slot = combatant ? EquipmentSlotOf(combatant, partID) : nullptr;
        return slot && SlotPasses(slot);
    });
}

// Gets a slot that exists, since `Holds` tests for null before it calls this.
bool CheckPartLockedStep::SlotPasses(Ref<EquipPartSlot> slot) {
    return slot->Locked();
}

bool CheckPartAvailableStep::SlotPasses(Ref<EquipPartSlot> slot) {
    return slot->Available();
}

// Run-time part lists

void EquipmentPartListStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
}

EventStepInfo EquipmentPartListStep::Info() {
    return EquipmentStepInfo(*this);
}

void EquipmentPartListStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            // Add becomes true; any other change type becomes false and so removes the part.
            Change(combatant->Equipment(), change == SimpleChangeType::Add);
        }
    }
}

void ChangeEquipmentPartStep::Change(Ref<CombatantEquipment> equipment, bool add) {
    add ? equipment->AddEquipmentPart(partID) : equipment->RemoveEquipmentPart(partID);
}

void ChangeBlockedPartStep::Change(Ref<CombatantEquipment> equipment, bool add) {
    add ? equipment->AddBlockedEquipmentPart(partID) : equipment->RemoveBlockedEquipmentPart(partID);
}

// The blocked viewers are listed by equipment part ID, the same kind of ID that the other two
// lists use.
void ChangeBlockedViewerStep::Change(Ref<CombatantEquipment> equipment, bool add) {
    add ? equipment->AddBlockedViewer(partID) : equipment->RemoveBlockedViewer(partID);
}

// Viewers

EventStepInfo EquipmentViewerCombatantStep::Info() {
    return EquipmentStepInfo(*this);
}

void EquipmentViewerCombatantStep::Apply(Ref<BaseEvent> event) {
    for (auto object : SelectedObjects(event, usedObject)) {
        if (!object) {
            continue;
        }
        // Covers the object and everything below it. When an object and its own child are both
        // selected, the viewers on the child search twice.
        for (auto viewer : ComponentHelper::GetAllInChildren<EquipmentViewer>({object})) {
            // A viewer that is inactive or disabled now is passed over, and this step does not
            // return to it once it is enabled.
            if (viewer->IsActiveAndEnabled()) {
                viewer->FindCombatant();
            }
        }
    }
}

}  // namespace QarnFramework::Events::Steps
