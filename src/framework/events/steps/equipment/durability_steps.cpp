/*
 * Changes or tests the durability of equipment that combatants wear, that lies in their
 * inventories or that selected data holds. Each concrete step only gathers its pieces; the shared
 * base classes do the rest, with ChangePiece applying a change and PiecesPass judging a list.
 * Checks on combatants work on two levels: the pieces of one combatant are judged first, then
 * Holds combines the results of the combatants. A combatant's result can also be empty, which
 * takes that combatant out of the decision.
 */
#include "framework/events/steps/equipment/durability_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/steps/equipment/equipment_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Events::Steps {

// Holds the settings common to the changing steps, so that a subclass has only to find the pieces
// and pass each one to ChangePiece.
QARN_CLASS(DurabilityChangeStep, InstantStep) {
    QARN_STORED(reset, value, op, usedObject);
    QARN_MEANS(reset, "Sets each piece's durability back to its most, in place of changing it by `value`.");
    QARN_MEANS(value, "Without `reset`, the amount that goes into each piece's durability.");
    QARN_MEANS(op, "Without `reset`, how `value` goes into the durability: added, set and so on.");
    QARN_MEANS(usedObject,
               "The combatants whose equipment changes; with selected data, only the first, for the change's effects.");
}

QARN_CLASS(ChangeEquipDurabilityStep, DurabilityChangeStep) {
    QARN_STORED(allParts);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(allParts, "Changes the equipment worn on every equipment part, not only on `partID`.");
    QARN_MEANS(partID, "Without `allParts`, the equipment part whose worn piece changes.");
}

QARN_CLASS(ChangeInventoryDurabilityStep, DurabilityChangeStep) {
    QARN_STORED(weapons, armors, anyPart);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(weapons, "Weapons in the combatants' inventory change.");
    QARN_MEANS(armors, "Armour in the combatants' inventory changes.");
    QARN_MEANS(anyPart, "Pieces for any equipment part change, not only those for `partID`.");
    QARN_MEANS(partID,
               "Without `anyPart`, only the inventory's pieces for this equipment part change; a shared inventory's "
               "piece changes once.");
}

QARN_CLASS(ChangeSelectedDurabilityStep, DurabilityChangeStep) {
    QARN_STORED(selectedData);
    QARN_MEANS(selectedData, "The selected data whose weapons and armour change.");
}

QARN_CLASS(DurabilityCheckStep, ConditionStep) {
    QARN_STORED(needed, check);
    QARN_MEANS(needed, "Whether one piece or every piece must pass `check`; pieces without durability are left out.");
    QARN_MEANS(check, "How each piece's durability is compared, and with what.");
}

// `needed` counts pieces within one combatant, `neededCom` counts combatants. With All and One, a
// combatant with one failing piece fails, but a second one whose pieces all pass still makes the
// check succeed.
QARN_CLASS(CombatantDurabilityCheckStep, DurabilityCheckStep) {
    QARN_STORED(usedObject, neededCom);
    QARN_MEANS(usedObject, "The combatants whose equipment is tested.");
    QARN_MEANS(neededCom,
               "Whether one combatant or every combatant must pass; a combatant with nothing to test is left out.");
}

QARN_CLASS(CheckEquipDurabilityStep, CombatantDurabilityCheckStep) {
    QARN_STORED(allParts);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(isMax);
    QARN_MEANS(allParts, "Tests the pieces worn on every equipment part, not only on `partID`.");
    QARN_MEANS(partID,
               "Without `allParts`, the equipment part whose worn piece is tested; without a durable piece the "
               "combatant is left out.");
    QARN_MEANS(isMax, "A piece passes when its durability is at its most, in place of `check`.");
}

QARN_CLASS(CheckInventoryDurabilityStep, CombatantDurabilityCheckStep) {
    QARN_STORED(weapons, armors, anyPart);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(weapons, "Weapons in the combatants' inventory are tested.");
    QARN_MEANS(armors, "Armour in the combatants' inventory is tested.");
    QARN_MEANS(anyPart, "Pieces for any equipment part are tested, not only those for `partID`.");
    QARN_MEANS(partID, "Without `anyPart`, only the inventory's pieces for this equipment part are tested.");
}

QARN_CLASS(CheckSelectedDurabilityStep, DurabilityCheckStep) {
    QARN_STORED(selectedData);
    QARN_MEANS(selectedData, "The selected data whose weapons and armour are tested.");
}

namespace {

/// The pieces worn on every part of the project.
List<Ref<EquipShortcut>> DurabilityStepWornPieces(Ref<Combatant> combatant) {
    List<Ref<EquipShortcut>> pieces;
    const int parts = Qarn::EquipmentParts()->Count();
    // Goes through the parts by index. A part without a slot, or with nothing worn in it, adds
    // nothing, so the result holds no null pieces and may be empty.
    for (int part = 0; part < parts; ++part) {
        auto slot = EquipmentSlotOf(combatant, part);
        if (auto piece = slot ? slot->Equipment() : nullptr) {
            pieces.Add(piece);
        }
    }
    return pieces;
}

List<Ref<EquipShortcut>> DurabilityStepStoredPieces(Ref<Combatant> combatant, bool anyPart, int partID, bool weapons,
                                                    bool armors) {
    // A part of -1 asks for pieces of any part; `partID` is then ignored. The two flags still
    // limit the kinds of equipment.
    return combatant->Inventory()->GetEquipmentByPart(anyPart ? -1 : partID, weapons, armors);
}

}  // namespace

// Changes

EventStepInfo DurabilityChangeStep::Info() {
    return EquipmentStepInfo(*this);
}

// `combatant` can be null when it comes from the selected-data step, which may have no combatant
// to name.
void DurabilityChangeStep::ChangePiece(Ref<BaseEvent> event, Ref<EquipShortcut> piece, Ref<Combatant> combatant) {
    if (reset) {
        piece->ResetDurability(combatant);
    } else {
        // The value is worked out again for each piece, so a value that varies between evaluations
        // can change two pieces by different amounts.
        piece->ChangeDurability(combatant, value->GetValue(event), op);
    }
}

void ChangeEquipDurabilityStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        if (allParts) {
            // The worn pieces are gathered in a list of their own first, so the loop does not
            // depend on the slots staying as they are while durability changes.
            for (auto piece : DurabilityStepWornPieces(combatant)) {
                ChangePiece(event, piece, combatant);
            }
        } else if (auto slot = EquipmentSlotOf(combatant, partID); slot && slot->Equipment()) {
            // Reached only if the combatant has the slot and something is worn in it; otherwise
            // this combatant is passed over.
            ChangePiece(event, slot->Equipment(), combatant);
        }
    }
}

void ChangeInventoryDurabilityStep::Apply(Ref<BaseEvent> event) {
    // Members of one group can share an inventory: each piece changes once.
    List<Ref<EquipShortcut>> changed;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        for (auto piece : DurabilityStepStoredPieces(combatant, anyPart, partID, weapons, armors)) {
            // If two combatants share an inventory with one sword and the change takes away 10,
            // the sword loses 10, not 20. The first combatant that reaches a piece is the one
            // passed along with its change.
            if (!changed.Contains(piece)) {
                changed.Add(piece);
                ChangePiece(event, piece, combatant);
            }
        }
    }
}

void ChangeSelectedDurabilityStep::SetData(Ref<DataObject> data) {
    DurabilityChangeStep::SetData(data);
    // Runs after the base call, so that loading does not overwrite the upgraded `selectedData`.
    UpgradeEquipmentSelectedKey(data, selectedData);
}

void ChangeSelectedDurabilityStep::Apply(Ref<BaseEvent> event) {
    const auto pieces = SelectedEquipment(event, selectedData);
    // Without pieces there is nothing to change, so the combatants are not even resolved.
    if (pieces.IsEmpty()) {
        return;
    }
    const auto combatants = SelectedCombatants(event, usedObject);
    // The pieces come from selected data and not from a combatant, so an empty selection does not
    // stop the change; it goes ahead with a null combatant.
    auto combatant = combatants.IsEmpty() ? nullptr : combatants[0];
    for (auto piece : pieces) {
        ChangePiece(event, piece, combatant);
    }
}

// Checks

void DurabilityCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // The names are the keys under which the upgrade looks in `data`; they have to match the
    // stored data, not the names of local fields.
    check->UpgradeEventFloat(data, "check", "value", "value2");
}

EventStepInfo DurabilityCheckStep::Info() {
    return EquipmentStepInfo(*this);
}

// Stops at the first piece that settles the answer. For durabilities 5, 0 and 8 and a check for
// more than 0, One returns true at the first piece and All returns false at the second.
bool DurabilityCheckStep::PiecesPass(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& pieces) {
    for (auto piece : pieces) {
        // Pieces without durability must not count, or they would be compared by a number that has
        // no meaning for them.
        if (!piece || !piece->UseDurability()) {
            continue;
        }
        const bool passes = PiecePasses(event, piece);
        if (passes && needed == Needed::One) {
            return true;
        }
        if (!passes && needed == Needed::All) {
            return false;
        }
    }
    // Reaching the end means that no piece failed under All, or that none passed under One. A list
    // without any durable piece therefore gives true for All and false for One.
    return needed == Needed::All;
}

bool DurabilityCheckStep::PiecePasses(Ref<BaseEvent> event, Ref<EquipShortcut> piece) {
    return check->Check(piece->Durability(), event);
}

// Combines the combatants' results by `neededCom`, stopping as soon as one decides.
bool CombatantDurabilityCheckStep::Holds(Ref<BaseEvent> event) {
    bool anyPassed = false;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        const auto passes = CombatantPasses(event, combatant);
        // Tests whether there is a result at all, not whether it is true; the result itself is
        // read with `*passes` below.
        if (!passes) {
            continue;
        }
        if (*passes) {
            anyPassed = true;
            if (neededCom == Needed::One) {
                return true;
            }
        } else if (neededCom == Needed::All) {
            return false;
        }
    }
    // Under One this point is reached only without a pass, so the answer is false. Under All
    // nobody failed, but at least one must have passed: results of none, true, true give true,
    // while an empty selection or only empty results give false.
    return anyPassed;
}

std::optional<bool> CheckEquipDurabilityStep::CombatantPasses(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    if (allParts) {
        return PiecesPass(event, DurabilityStepWornPieces(combatant));
    }
    auto slot = EquipmentSlotOf(combatant, partID);
    auto piece = slot ? slot->Equipment() : nullptr;
    // Nothing durable on this part means no result, so Holds skips the combatant instead of
    // counting a failure.
    if (!piece || !piece->UseDurability()) {
        return std::nullopt;
    }
    // A single piece needs no counting, so `needed` plays no part here.
    return PiecePasses(event, piece);
}

bool CheckEquipDurabilityStep::PiecePasses(Ref<BaseEvent> event, Ref<EquipShortcut> piece) {
    // With `isMax`, 100 of 100 passes and 99 of 100 does not; `check` is not consulted. The
    // qualified call goes straight to the base comparison, as an unqualified one would call this
    // method again.
    return isMax ? piece->Durability() >= piece->MaxDurability() : DurabilityCheckStep::PiecePasses(event, piece);
}

std::optional<bool> CheckInventoryDurabilityStep::CombatantPasses(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    return PiecesPass(event, DurabilityStepStoredPieces(combatant, anyPart, partID, weapons, armors));
}

void CheckSelectedDurabilityStep::SetData(Ref<DataObject> data) {
    DurabilityCheckStep::SetData(data);
    UpgradeEquipmentSelectedKey(data, selectedData);
}

bool CheckSelectedDurabilityStep::Holds(Ref<BaseEvent> event) {
    // No combatants are involved, so the outcome for the pieces is the outcome of the check.
    return PiecesPass(event, SelectedEquipment(event, selectedData));
}

}  // namespace QarnFramework::Events::Steps
