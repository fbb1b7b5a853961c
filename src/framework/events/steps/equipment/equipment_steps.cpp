#include "framework/events/steps/equipment/equipment_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/definitions/start_equipment.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeEquipmentStep, InstantStep) {
    QARN_STORED(usedObject, all, firstAvailablePart, partID, useSelectedData, selectedDataFromInventory,
                selectedDataOnlyInInventory, selectedDataOnlyInstance, selectedData, equip, equipID, lvl, fromInventory,
                keepEquipment);
}

QARN_CLASS(EquipmentForkStep, ForkStep) {
    QARN_STORED(usedObject, partID, checkBlockingPart, condition);
}

QARN_CLASS(CheckEquipmentStep, ConditionStep) {
    QARN_STORED(usedObject, anyPart, partID, checkBlockingPart, useSelectedData, selectedData, equip, checkPart,
                equipID, level);
}

QARN_CLASS(UnequipSelectedDataStep, InstantStep) {
    QARN_STORED(keepEquipment, usedObject, selectedData);
}

QARN_CLASS(SwapEquipmentStep, InstantStep) {
    QARN_STORED(usedObject, equipPart);
}

EventStepInfo EquipmentStepInfo(BaseEventStep& step) {
    return InFamily(step, "Combatant/Equipment");
}

void UpgradeEquipmentActorPart(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& partID) {
    if (UpgradeActorID(data, usedObject)) {
        data->Get("id2", partID);
    }
}

void UpgradeEquipmentSelectedKey(Ref<DataObject> data, Ref<EventSelectedData> selectedData) {
    if (auto stored = data->GetFile("selectedKey")) {
        selectedData->key->SetData(stored);
    }
}

List<Ref<EquipShortcut>> SelectedEquipment(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    List<Ref<EquipShortcut>> pieces;
    for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
        SelectedDataHelper::GetEquipment(entries, pieces);
    }
    return pieces;
}

Ref<EquipPartSlot> EquipmentSlotOf(Ref<Combatant> combatant, int partID) {
    const auto& slots = combatant->Equipment()->Parts();
    return slots.HasIndex(partID) ? slots[partID] : nullptr;
}

int TestedEquipmentPart(Ref<Combatant> combatant, int partID, bool checkBlockingPart) {
    auto slot = EquipmentSlotOf(combatant, partID);
    if (slot && (slot->IsLinked() || (checkBlockingPart && slot->IsBlocked()))) {
        slot->GetRealPartID(partID);
    }
    return partID;
}

namespace {

/// The first selected piece of the first store that has one.
Ref<EquipShortcut> EquipmentStepFirstSelected(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
        if (auto piece = SelectedDataHelper::GetFirstEquipment(entries)) {
            return piece;
        }
    }
    return nullptr;
}

Ref<EquipmentInventory> EquipmentStepStore(Ref<Combatant> combatant, EquipSet kind) {
    auto inventory = combatant->Inventory();
    return kind == EquipSet::Weapon ? Ref<EquipmentInventory>(inventory->Weapons())
                                    : Ref<EquipmentInventory>(inventory->Armors());
}

}  // namespace

// Changing what is worn

void ChangeEquipmentStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
    data->Get("id3", equipID);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void ChangeEquipmentStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (useSelectedData) {
        EquipSelected(event, combatants);
        return;
    }
    for (auto combatant : combatants) {
        if (combatant) {
            Change(combatant);
        }
    }
}

void ChangeEquipmentStep::EquipSelected(Ref<BaseEvent> event, const List<Ref<Combatant>>& combatants) {
    auto piece = EquipmentStepFirstSelected(event, OrDefault(selectedData));
    if (!piece) {
        return;
    }
    for (auto combatant : combatants) {
        if (combatant && (!selectedDataOnlyInInventory || Holds(combatant, piece))) {
            combatant->Equipment()->EquipAccess(Part(), piece, selectedDataFromInventory ? combatant : nullptr,
                                                keepEquipment ? combatant : nullptr, /*reset=*/true);
            return;
        }
    }
}

bool ChangeEquipmentStep::Holds(Ref<Combatant> combatant, Ref<EquipShortcut> piece) {
    if (!piece->IsType(EquipSet::Weapon) && !piece->IsType(EquipSet::Armor)) {
        return false;
    }
    auto store = EquipmentStepStore(combatant, piece->Type());
    return selectedDataOnlyInstance ? store->Contains(piece) : store->ContainsEqual(piece);
}

void ChangeEquipmentStep::Change(Ref<Combatant> combatant) {
    auto equipment = combatant->Equipment();
    auto keepIn = keepEquipment ? combatant : nullptr;
    if (all) {
        // Taking everything off always keeps the pieces.
        equipment->UnequipAllAccess(combatant);
    } else if (equip == EquipSet::None) {
        equipment->UnequipAccess(Part(), keepIn, /*reset=*/true, /*force=*/false);
    } else if (fromInventory) {
        if (auto stored = EquipmentStepStore(combatant, equip)->Get(equipID, lvl)) {
            equipment->EquipAccess(Part(), stored, combatant, keepIn, /*reset=*/true);
        }
    } else {
        equipment->EquipAccess(Part(), Make<EquipShortcut>(equip, equipID, lvl, 1), nullptr, keepIn,
                               /*reset=*/true);
    }
}

// Testing what is worn

void EquipmentForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
}

void EquipmentForkStep::Execute(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto slot = EquipmentSlotOf(combatant, TestedEquipmentPart(combatant, partID, checkBlockingPart));
        if (!slot) {
            continue;
        }
        auto held = condition.Find(
            [&](const Ref<EquipmentConditionNextNode>& branch) { return BranchHolds(event, branch, slot); });
        if (held) {
            event->StepFinished(held->next);
            return;
        }
    }
    event->StepFinished(next);
}

bool EquipmentForkStep::BranchHolds(Ref<BaseEvent> event, Ref<EquipmentConditionNextNode> branch,
                                    Ref<EquipPartSlot> slot) {
    if (branch->useSelectedData) {
        return slot->Equipped() &&
               SelectedEquipment(event, OrDefault(branch->selectedData)).Contains(slot->Equipment());
    }
    if (branch->equip == EquipSet::None) {
        return !slot->Equipped();
    }
    auto worn = slot->Equipment();
    return worn && worn->IsType(branch->equip) && worn->ID() == branch->id;
}

int EquipmentForkStep::BranchCount() {
    return condition.Count();
}

int& EquipmentForkStep::BranchExit(int branch) {
    return condition[branch]->next;
}

std::string EquipmentForkStep::BranchText(int branch) {
    return condition[branch]->GetInfoText();
}

void CheckEquipmentStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
    data->Get("id3", equipID);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

int CheckEquipmentStep::Part(Ref<Combatant> combatant) const {
    return anyPart ? -1 : TestedEquipmentPart(combatant, partID, checkBlockingPart);
}

bool CheckEquipmentStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (useSelectedData) {
        const auto pieces = SelectedEquipment(event, OrDefault(selectedData));
        return !pieces.IsEmpty() && combatants.Any([&](const Ref<Combatant>& combatant) {
            return combatant && pieces.Any([&](const Ref<EquipShortcut>& piece) {
                return combatant->Equipment()->IsEquipped(piece, Part(combatant));
            });
        });
    }
    return combatants.Any([&](const Ref<Combatant>& combatant) {
        return combatant && combatant->Equipment()->IsEquipped(equip, checkPart ? -1 : equipID, level, Part(combatant));
    });
}

void UnequipSelectedDataStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeEquipmentSelectedKey(data, selectedData);
}

void UnequipSelectedDataStep::Apply(Ref<BaseEvent> event) {
    const auto pieces = SelectedEquipment(event, selectedData);
    if (pieces.IsEmpty()) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        for (auto piece : pieces) {
            combatant->Equipment()->UnequipAccess(piece, keepEquipment ? combatant : nullptr);
        }
    }
}

// Switching parts

EventStepInfo SwapEquipmentStep::Info() {
    return Titled(EquipmentStepInfo(*this), "Switch Equipment");
}

void SwapEquipmentStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto pieceOn = [&](int part) {
            auto slot = EquipmentSlotOf(combatant, part);
            return slot ? slot->Equipment() : nullptr;
        };
        List<std::pair<Ref<EquipShortcut>, Ref<EquipShortcut>>> worn;
        for (auto pair : equipPart) {
            worn.Add({pieceOn(pair->partID), pieceOn(pair->partID2)});
        }
        for (auto pair : equipPart) {
            pair->Unequip(combatant);
        }
        for (int index = 0; index < equipPart.Count(); ++index) {
            const auto [first, second] = worn[index];
            equipPart[index]->Equip(combatant, first, second);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
