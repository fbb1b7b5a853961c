/*
 * Puts weapons and armours on combatants, takes them off, swaps them between parts and routes
 * events by what is worn. The free functions are the common ground: they upgrade older data,
 * gather selected pieces and turn a part ID into a slot. A changing step resolves its combatants
 * and hands the work to their `Equipment()`, passing the combatant where its inventory takes part
 * and null where it does not. The tests follow a linked or blocked part to the one that counts
 * before they compare the worn piece. In calls on `Equipment()`, a part of -1 means no fixed part.
 */
#include "framework/events/steps/equipment/equipment_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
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
    QARN_STORED(usedObject, all, firstAvailablePart);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(useSelectedData, selectedDataFromInventory, selectedDataOnlyInInventory, selectedDataOnlyInstance,
                selectedData, equip);
    // Whether the number names a weapon or an armour depends on `equip`, so the two keys have to
    // be changed together.
    QARN_STORED_WITH(equipID, IdBy("equip"));
    QARN_STORED(lvl, fromInventory, keepEquipment);
    QARN_MEANS(usedObject,
               "The combatants whose equipment changes; with `useSelectedData`, the first that can take the piece.");
    QARN_MEANS(
        all,
        "Takes off everything the combatants wear, always keeping it in their inventory, whatever the other keys say.");
    QARN_MEANS(firstAvailablePart,
               "Puts the piece on the first equipment part that can take it, in place of `partID`.");
    QARN_MEANS(partID, "Without `firstAvailablePart`, the equipment part changed.");
    QARN_MEANS(useSelectedData,
               "Puts on the first weapon or armour held in `selectedData`, in place of `equip` and `equipID`.");
    QARN_MEANS(selectedDataFromInventory,
               "With `useSelectedData`, the piece is taken out of the combatant's inventory.");
    QARN_MEANS(selectedDataOnlyInInventory,
               "With `useSelectedData`, only a combatant whose inventory holds the piece puts it on.");
    QARN_MEANS(selectedDataOnlyInstance,
               "With `selectedDataOnlyInInventory`, the inventory must hold that very piece, not only an equal one.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose first piece is put on.");
    QARN_MEANS(equip,
               "Without `useSelectedData`, whether a weapon or armour is put on; none takes off what the part wears.");
    QARN_MEANS(equipID, "The weapon or armour put on.");
    QARN_MEANS(lvl, "The level of the piece put on.");
    QARN_MEANS(fromInventory,
               "The piece is taken out of the combatant's inventory, and only when it holds one of that level; off, a "
               "new one is made.");
    QARN_MEANS(keepEquipment, "What the part wore before goes into the combatant's inventory; off, it is lost.");
}

QARN_CLASS(EquipmentForkStep, ForkStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(checkBlockingPart, condition);
    QARN_MEANS(usedObject,
               "The combatants tested in turn; the first whose part meets a condition decides, else `next` follows.");
    QARN_MEANS(partID, "The equipment part whose worn piece is tested; a part linked to another tests that one.");
    QARN_MEANS(checkBlockingPart, "A part blocked by another piece tests the part that blocks it.");
    QARN_MEANS(condition,
               "The conditions tested in order, each with its own exit: a piece worn, the part empty, or one of "
               "selected data.");
}

QARN_CLASS(CheckEquipmentStep, ConditionStep) {
    QARN_STORED(usedObject, anyPart);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(checkBlockingPart, useSelectedData, selectedData, equip, checkPart);
    QARN_STORED_WITH(equipID, IdBy("equip"));
    QARN_STORED(level);
    QARN_MEANS(usedObject, "The combatants tested; `next` follows when any of them passes.");
    QARN_MEANS(anyPart, "Looks at every equipment part, not only `partID`.");
    QARN_MEANS(partID, "Without `anyPart`, the equipment part looked at; a part linked to another looks at that one.");
    QARN_MEANS(checkBlockingPart, "A part blocked by another piece looks at the part that blocks it.");
    QARN_MEANS(
        useSelectedData,
        "Passes when the combatant wears one of the pieces held in `selectedData`; with none held the test fails.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose pieces are looked for.");
    QARN_MEANS(equip,
               "Without `useSelectedData`, whether a weapon or armour must be worn; none passes for an empty part.");
    QARN_MEANS(checkPart, "Any weapon or armour (as `equip` says) passes, whatever its ID and level.");
    QARN_MEANS(equipID, "Without `checkPart`, the weapon or armour that must be worn.");
    QARN_MEANS(level, "Without `checkPart`, the lowest level the worn piece may have.");
}

QARN_CLASS(UnequipSelectedDataStep, InstantStep) {
    QARN_STORED(keepEquipment, usedObject, selectedData);
    QARN_MEANS(keepEquipment, "The pieces taken off go into the combatant's inventory; off, they are lost.");
    QARN_MEANS(usedObject, "The combatants who take the pieces off.");
    QARN_MEANS(selectedData, "The selected data whose weapons and armour are taken off where they are worn.");
}

QARN_CLASS(SwapEquipmentStep, InstantStep) {
    QARN_STORED(usedObject, equipPart);
    QARN_MEANS(usedObject, "The combatants whose pieces change parts.");
    QARN_MEANS(equipPart,
               "The pairs of equipment parts whose worn pieces swap: all are taken off first, then put on again the "
               "other way.");
}

EventStepInfo EquipmentStepInfo(BaseEventStep& step) {
    return InFamily(step, "Combatant/Equipment");
}

void UpgradeEquipmentActorPart(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& partID) {
    // "id2" is read only when an older actor was found; otherwise `partID` keeps the value it has.
    if (UpgradeActorID(data, usedObject)) {
        data->Get("id2", partID);
    }
}

void UpgradeEquipmentSelectedKey(Ref<DataObject> data, Ref<EventSelectedData> selectedData) {
    if (auto stored = data->GetFile("selectedKey")) {
        // Neither `selectedData` nor its key is tested here, so the caller must pass data that
        // exists. UnequipSelectedDataStep does so by starting with a default one.
        selectedData->key->SetData(stored);
    }
}

List<Ref<EquipShortcut>> SelectedEquipment(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData) {
    List<Ref<EquipShortcut>> pieces;
    for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
        // The stores share one result list, so the pieces keep the order of the stores.
        SelectedDataHelper::GetEquipment(entries, pieces);
    }
    return pieces;
}

Ref<EquipPartSlot> EquipmentSlotOf(Ref<Combatant> combatant, int partID) {
    const auto& slots = combatant->Equipment()->Parts();
    // The part ID is used as an index into the combatant's parts. The combatant itself is not
    // tested, so callers rule out null first; they also have to expect null back.
    return slots.HasIndex(partID) ? slots[partID] : nullptr;
}

int TestedEquipmentPart(Ref<Combatant> combatant, int partID, bool checkBlockingPart) {
    auto slot = EquipmentSlotOf(combatant, partID);
    // A link is followed in every case, a block only on request. If part 3 is linked to part 1,
    // the result is 1. If part 3 is only blocked by the piece on part 1, the result is 1 with
    // `checkBlockingPart` and 3 without it.
    if (slot && (slot->IsLinked() || (checkBlockingPart && slot->IsBlocked()))) {
        // Writes the real part into the local copy of the ID, so the step's own `partID` stays as
        // configured for the next combatant.
        slot->GetRealPartID(partID);
    }
    // An ID without a slot comes back unchanged, and the caller's own slot lookup then finds
    // nothing.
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
    // Every kind other than Weapon ends up at the armours, so callers must sort out None
    // beforehand. The casts give both branches the common type that the conditional operator
    // needs.
    return kind == EquipSet::Weapon ? Ref<EquipmentInventory>(inventory->Weapons())
                                    : Ref<EquipmentInventory>(inventory->Armors());
}

}  // namespace

// Changing what is worn

void ChangeEquipmentStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeEquipmentActorPart(data, usedObject, partID);
    // Unlike "id2", this older key is looked up whether or not an older actor was found.
    data->Get("id3", equipID);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void ChangeEquipmentStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    // Selected data takes over completely: `all`, `equip`, `equipID`, `lvl` and `fromInventory`
    // have no effect on this path.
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
    // `selectedData` has no default object in this step, hence `OrDefault`. With no piece
    // selected, nobody's equipment changes.
    auto piece = EquipmentStepFirstSelected(event, OrDefault(selectedData));
    if (!piece) {
        return;
    }
    for (auto combatant : combatants) {
        // Without `selectedDataOnlyInInventory` the first combatant present is taken, whatever its
        // inventory holds.
        if (combatant && (!selectedDataOnlyInInventory || Holds(combatant, piece))) {
            combatant->Equipment()->EquipAccess(Part(), piece, selectedDataFromInventory ? combatant : nullptr,
                                                keepEquipment ? combatant : nullptr, /*reset=*/true);
            // One piece goes to one combatant, so the loop ends here and later combatants keep
            // what they wear.
            return;
        }
    }
}

bool ChangeEquipmentStep::Holds(Ref<Combatant> combatant, Ref<EquipShortcut> piece) {
    // Must come before the store is chosen, because a piece of another kind would otherwise be
    // looked up among the armours.
    if (!piece->IsType(EquipSet::Weapon) && !piece->IsType(EquipSet::Armor)) {
        return false;
    }
    auto store = EquipmentStepStore(combatant, piece->Type());
    // Take two equal swords, one selected and the other in the inventory: `ContainsEqual` accepts
    // the stored one, while `Contains` asks for the selected one itself.
    return selectedDataOnlyInstance ? store->Contains(piece) : store->ContainsEqual(piece);
}

void ChangeEquipmentStep::Change(Ref<Combatant> combatant) {
    auto equipment = combatant->Equipment();
    // Null tells the equip and unequip calls that there is no inventory to put the old piece in.
    auto keepIn = keepEquipment ? combatant : nullptr;
    // The order of the cases sets their priority: `all` beats `equip`, and None beats
    // `fromInventory`. After the None case, `equip` can be used to pick a store or make a piece.
    if (all) {
        // Taking everything off always keeps the pieces.
        equipment->UnequipAllAccess(combatant);
    } else if (equip == EquipSet::None) {
        equipment->UnequipAccess(Part(), keepIn, /*reset=*/true, /*force=*/false);
    } else if (fromInventory) {
        // When the inventory has no piece of this ID and level, the part is not touched, so the
        // combatant goes on wearing the old piece.
        if (auto stored = EquipmentStepStore(combatant, equip)->Get(equipID, lvl)) {
            equipment->EquipAccess(Part(), stored, combatant, keepIn, /*reset=*/true);
        }
    } else {
        // The null in place of a source inventory marks the piece as coming from nowhere; nothing
        // is taken from the combatant for it.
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
    // Combatants are the outer loop and conditions the inner one. If the first combatant meets
    // only condition 2 and the second meets condition 1, the event leaves by the exit of condition
    // 2.
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto slot = EquipmentSlotOf(combatant, TestedEquipmentPart(combatant, partID, checkBlockingPart));
        // A combatant without the part matches no condition, not even the one for an empty part.
        if (!slot) {
            continue;
        }
        auto held = condition.Find(
            [&](const Ref<EquipmentConditionNextNode>& branch) { return BranchHolds(event, branch, slot); });
        if (held) {
            event->StepFinished(held->next);
            // Returning here keeps the step from finishing a second time at `next` below.
            return;
        }
    }
    event->StepFinished(next);
}

bool EquipmentForkStep::BranchHolds(Ref<BaseEvent> event, Ref<EquipmentConditionNextNode> branch,
                                    Ref<EquipPartSlot> slot) {
    // The kinds of condition exclude each other: with selected data, the branch's `equip` and `id`
    // are not read.
    if (branch->useSelectedData) {
        return slot->Equipped() &&
               SelectedEquipment(event, OrDefault(branch->selectedData)).Contains(slot->Equipment());
    }
    if (branch->equip == EquipSet::None) {
        return !slot->Equipped();
    }
    auto worn = slot->Equipment();
    // Kind and ID must both match, as weapon 4 and armour 4 share a number. The level is not
    // compared, so weapon 4 matches at level 1 and at level 5.
    return worn && worn->IsType(branch->equip) && worn->ID() == branch->id;
}

int EquipmentForkStep::BranchCount() {
    return condition.Count();
}

// Returns a reference into the condition list, so an exit set through it is the one `Execute`
// follows. `branch` must lie between 0 and `BranchCount()` - 1.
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
    // Worked out anew for each combatant, because links and blocks depend on what that combatant
    // wears. With -1 the search covers all parts, and blocked parts need no following.
    return anyPart ? -1 : TestedEquipmentPart(combatant, partID, checkBlockingPart);
}

bool CheckEquipmentStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (useSelectedData) {
        // The pieces are gathered once for all combatants; one combatant wearing one of them is
        // enough.
        const auto pieces = SelectedEquipment(event, OrDefault(selectedData));
        return !pieces.IsEmpty() && combatants.Any([&](const Ref<Combatant>& combatant) {
            return combatant && pieces.Any([&](const Ref<EquipShortcut>& piece) {
                return combatant->Equipment()->IsEquipped(piece, Part(combatant));
            });
        });
    }
    return combatants.Any([&](const Ref<Combatant>& combatant) {
        // An ID of -1 stands for any piece of the kind, which is how `checkPart` leaves `equipID`
        // out.
        return combatant && combatant->Equipment()->IsEquipped(equip, checkPart ? -1 : equipID, level, Part(combatant));
    });
}

void UnequipSelectedDataStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeEquipmentSelectedKey(data, selectedData);
}

void UnequipSelectedDataStep::Apply(Ref<BaseEvent> event) {
    // The list is complete before the first piece comes off, so every combatant is gone through
    // with the same pieces.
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
        // Gives null for a part that the combatant lacks, so such a pair still gets its entry in
        // `worn`.
        auto pieceOn = [&](int part) {
            auto slot = EquipmentSlotOf(combatant, part);
            return slot ? slot->Equipment() : nullptr;
        };
        // Entry n belongs to pair n of `equipPart`, so every pair must add exactly one entry, even
        // when nothing is worn.
        List<std::pair<Ref<EquipShortcut>, Ref<EquipShortcut>>> worn;
        for (auto pair : equipPart) {
            worn.Add({pieceOn(pair->partID), pieceOn(pair->partID2)});
        }
        // Starts only after all pairs are recorded. With pairs (1, 2) and (2, 3), taking off the
        // first pair at once would leave part 2 empty before the second pair had noted its piece.
        for (auto pair : equipPart) {
            pair->Unequip(combatant);
        }
        for (int index = 0; index < equipPart.Count(); ++index) {
            // For a sword on the pair's `partID` and a shield on its `partID2`, `first` is the
            // sword and `second` the shield: where they were, not where they go.
            const auto [first, second] = worn[index];
            equipPart[index]->Equip(combatant, first, second);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
