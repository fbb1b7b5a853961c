/*
 * Tests combatants for status, player control, enmity and equipment, and picks the next step of a
 * formula from the outcome. The check steps reduce their test to a bool for `Branch`, while the
 * forks walk their conditions in order and return the index held by the first that fits. The
 * combatant comes from `origin` on each run, except in `IsEnemyStep`, which compares the call's
 * own user and target. Without a combatant, a check goes on at `nextFail` and a fork at `next`.
 * The equipment steps that look in one part pass it through `ResolveEquipmentPart` first.
 */
#include "framework/values/formulas/combatant_check_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(EquipmentConditionFormulaNextNode, BaseData) {
    QARN_STORED(next, useSelectedData, selectedData, equip);
    QARN_STORED_WITH(id, IdBy("equip"));
    QARN_MEANS(next, "The step that follows when this condition is the first that the part's equipment meets.");
    QARN_MEANS(useSelectedData, "The condition holds when the part holds equipment found in `selectedData`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose equipment is looked for.");
    QARN_MEANS(equip,
               "Without `useSelectedData`, whether the part must hold the weapon or armour `id`, or be empty (None).");
    QARN_MEANS(id, "The weapon or armour, of the kind `equip` gives, that the part must hold.");
}

void EquipmentConditionFormulaNextNode::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The base version has to run first, as it reads `useSelectedData`. The selected data's fields
    // lie beside the condition's own, so the new object reads the same data; without
    // `selectedKey`, `selectedData` is left as the base version set it.
    if (useSelectedData && data->GetFile("selectedKey")) {
        selectedData = Make<FormulaSelectedData>();
        selectedData->SetData(data);
    }
}

// A null `equipment` means that the part is empty. It meets the condition only when `equip` is
// None and `useSelectedData` is off.
bool EquipmentConditionFormulaNextNode::Holds(Ref<EquipShortcut> equipment, FormulaCall& call) {
    if (useSelectedData) {
        // An empty part never matches selected data, and neither does a condition without any.
        if (equipment.IsNull() || selectedData.IsNull()) {
            return false;
        }
        for (auto listed : SelectedDataHelper::GetEquipment(selectedData->GetSelectedData(call))) {
            if (listed == equipment) {
                return true;
            }
        }
        return false;
    }
    if (equip == EquipSet::None) {
        return equipment.IsNull();
    }
    // The kind is compared as well as the id, because weapons and armours are numbered in separate
    // registries: weapon 3 and armour 3 are different items.
    return !equipment.IsNull() && equipment->IsType(equip) && equipment->ID() == id;
}

std::string EquipmentConditionFormulaNextNode::GetInfoText() {
    if (useSelectedData) {
        return selectedData.IsNull() ? std::string() : selectedData->GetInfoText();
    }
    // The id is looked up in the registry of its kind, giving for example "Sword (Weapon)". None
    // has no id to name and leaves the switch for the text below.
    switch (equip) {
        case EquipSet::Weapon:
            return Qarn::Weapons()->GetName(id) + " (Weapon)";
        case EquipSet::Armor:
            return Qarn::Armors()->GetName(id) + " (Armor)";
        case EquipSet::None:
            break;
    }
    return "Unequipped";
}

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(CheckStatusStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, needed, req);
    QARN_MEANS(origin, "The combatant tested; naming none, the step goes on at `nextFail`.");
    QARN_MEANS(needed, "Whether all of `req` must hold to go on at `next`, or one is enough.");
    QARN_MEANS(req, "The status requirements tested, forecast in a preview.");
}

QARN_CLASS(StatusForkStep, BaseFormulaStep) {
    QARN_STORED(origin, req);
    QARN_MEANS(origin, "The combatant tested; naming none, the step goes on at `next`.");
    QARN_MEANS(req,
               "The branches, tried in order: the first requirement the combatant meets gives the next step; none, "
               "`next`.");
}

QARN_CLASS(IsPlayerStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, isPlayer);
    QARN_MEANS(origin, "The combatant tested; naming none, the step goes on at `nextFail`.");
    QARN_MEANS(isPlayer,
               "Goes on at `next` only for the leader of the player's group; off, for any combatant the player "
               "controls.");
}

QARN_CLASS(IsEnemyStep, BaseFormulaCheckStep) {}

QARN_CLASS(CheckEquipmentStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, anyPart);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(checkBlockingPart, useSelectedData, selectedData, equip, checkPart);
    QARN_STORED_WITH(equipID, IdBy("equip"));
    QARN_STORED(level);
    QARN_MEANS(origin, "The combatant whose equipment is tested; naming none, the step goes on at `nextFail`.");
    QARN_MEANS(anyPart, "Looks in every equipment part; off, only in `partID`.");
    QARN_MEANS(partID, "Without `anyPart`, the equipment part looked in; a part linked to another is read there.");
    QARN_MEANS(checkBlockingPart, "A part blocked by equipment in another part is read in the part that blocks it.");
    QARN_MEANS(useSelectedData, "Goes on at `next` when any equipment in `selectedData` is equipped in the part.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose equipment is looked for.");
    QARN_MEANS(equip,
               "Without `useSelectedData`, whether a weapon or an armour must be equipped, or the part be empty "
               "(None).");
    QARN_MEANS(checkPart, "Any weapon or armour, of the kind `equip` gives, passes; off, only `equipID`.");
    QARN_MEANS(equipID, "Without `checkPart`, the weapon or armour that must be equipped.");
    QARN_MEANS(level, "Without `checkPart`, the lowest level `equipID` may have to pass.");
}

QARN_CLASS(EquipmentForkStep, BaseFormulaStep) {
    QARN_STORED(origin);
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(checkBlockingPart, condition);
    QARN_MEANS(origin, "The combatant whose equipment is looked at; naming none, the step goes on at `next`.");
    QARN_MEANS(partID, "The equipment part looked in; a part linked to another is read there.");
    QARN_MEANS(checkBlockingPart, "A part blocked by equipment in another part is read in the part that blocks it.");
    QARN_MEANS(condition,
               "The branches, tried in order: the first that the part's equipment meets gives the next step; none, "
               "`next`.");
}

// Finds the part whose slot really holds the equipment for `partID`. A linked part is always
// followed, a blocked one only with `checkBlockingPart`; any other part stands for itself.
int ResolveEquipmentPart(Ref<Combatant> combatant, int partID, bool checkBlockingPart) {
    auto& parts = combatant->Equipment()->Parts();
    // An index outside the list is handed back as it is, and `EquipmentIn` then finds nothing in
    // it.
    if (!parts.HasIndex(partID)) {
        return partID;
    }
    auto slot = parts[partID];
    if (!slot.IsNull() && (slot->IsLinked() || (checkBlockingPart && slot->IsBlocked()))) {
        // `partID` is this function's own copy, so the part stored in the step stays as it was.
        slot->GetRealPartID(partID);
    }
    return partID;
}

namespace {

// Null stands for nothing equipped. A part that does not exist gives the same answer as an empty
// one, so a condition of None holds for both.
Ref<EquipShortcut> EquipmentIn(Ref<Combatant> combatant, int partID) {
    auto& parts = combatant->Equipment()->Parts();
    auto slot = parts.GetOr(partID);
    return slot.IsNull() ? Ref<EquipShortcut>() : slot->Equipment();
}

std::string PartName(int partID) {
    return Qarn::EquipmentParts()->GetName(partID);
}

}  // namespace

int CheckStatusStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    // The null test comes first, so the requirements are only ever checked against a real
    // combatant.
    return Branch(!combatant.IsNull() && StatusRequirement::Check(combatant, req, needed));
}

// Follows the same exits as `Calculate` but asks the forecasting check, so a preview can lead
// elsewhere while a status change is pending.
int CheckStatusStep::CalculatePreview(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    return Branch(!combatant.IsNull() && StatusRequirement::CheckPreview(combatant, req, needed));
}

std::string CheckStatusStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int StatusForkStep::Calculate(FormulaCall& call) {
    return Run(call, /*preview=*/false);
}

int StatusForkStep::CalculatePreview(FormulaCall& call) {
    return Run(call, /*preview=*/true);
}

// Serves both the real run and the preview, so the two share the order of the branches and the
// fallback and differ only in the check they call.
int StatusForkStep::Run(FormulaCall& call, bool preview) {
    auto combatant = origin->GetCombatant(call);
    if (combatant.IsNull()) {
        return next;
    }
    for (auto entry : req) {
        if (preview ? entry->CheckRequirementPreview(combatant) : entry->CheckRequirement(combatant)) {
            // Later requirements are not looked at: if the second and third both hold, the second
            // decides.
            return entry->next;
        }
    }
    return next;
}

std::string StatusForkStep::GetNodeDetails() {
    return origin->GetInfoText();
}

int IsPlayerStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    if (combatant.IsNull()) {
        return nextFail;
    }
    // The two modes ask different questions. With `isPlayer`, another group member whom the player
    // controls fails, because only the leader of the active group passes; without an active group
    // nobody does.
    if (isPlayer) {
        auto group = Qarn::Game()->ActiveGroup();
        return Branch(!group.IsNull() && group->Leader() == combatant);
    }
    return Branch(combatant->IsPlayerControlled());
}

std::string IsPlayerStep::GetNodeDetails() {
    return origin->GetInfoText() + (isPlayer ? ": Player" : ": Member");
}

int IsEnemyStep::Calculate(FormulaCall& call) {
    // Uses no `origin`: the question is whether the call's user regards the call's target as an
    // enemy.
    return Branch(call.user->IsEnemy(call.target));
}

// Names the exits after the outcome of the check. A target that `IsEnemy` does not report as an
// enemy leaves through the exit labelled "Allies".
std::string IsEnemyStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Enemies";
        case 1:
            return "Allies";
        default:
            return {};
    }
}

void CheckEquipmentStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    // Reads the selected data from the step's own data object, after the base version has filled
    // in `useSelectedData`.
    if (useSelectedData && data->GetFile("selectedKey")) {
        selectedData = Make<FormulaSelectedData>();
        selectedData->SetData(data);
    }
}

int CheckEquipmentStep::Calculate(FormulaCall& call) {
    return Branch(Check(call));
}

// With `useSelectedData`, one listed item found in the part is enough. Otherwise the kind, id,
// level and part are handed together to `IsEquipped`. Either way a missing combatant fails, even
// when the test is for an empty part.
bool CheckEquipmentStep::Check(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    if (useSelectedData) {
        // A step without selected data is treated like one whose list is empty, and both fail
        // below.
        auto listed = selectedData.IsNull() ? List<Ref<EquipShortcut>>()
                                            : SelectedDataHelper::GetEquipment(selectedData->GetSelectedData(call));
        if (listed.IsEmpty() || combatant.IsNull()) {
            return false;
        }
        // -1 stands for every part, so there is no single part to resolve in that case.
        const int part = anyPart ? -1 : ResolveEquipmentPart(combatant, partID, checkBlockingPart);
        for (auto equipment : listed) {
            if (combatant->Equipment()->IsEquipped(equipment, part)) {
                return true;
            }
        }
        return false;
    }
    if (combatant.IsNull()) {
        return false;
    }
    const int part = anyPart ? -1 : ResolveEquipmentPart(combatant, partID, checkBlockingPart);
    // The first -1 stands for any item of the kind `equip`: with `checkPart` on, an `equipID` of 5
    // is not passed on.
    return combatant->Equipment()->IsEquipped(equip, checkPart ? -1 : equipID, level, part);
}

std::string CheckEquipmentStep::GetNodeDetails() {
    return anyPart ? std::string("Any Equipment Part") : PartName(partID);
}

int EquipmentForkStep::Calculate(FormulaCall& call) {
    auto combatant = origin->GetCombatant(call);
    if (combatant.IsNull()) {
        return next;
    }
    // Looked up once, before the loop, so every condition judges the same piece of equipment.
    auto equipment = EquipmentIn(combatant, ResolveEquipmentPart(combatant, partID, checkBlockingPart));
    for (auto entry : condition) {
        // With the conditions weapon 3 and then None, an empty part passes over the first and
        // takes the second, while a part holding weapon 5 meets neither and goes on at `next`.
        if (entry->Holds(equipment, call)) {
            return entry->next;
        }
    }
    return next;
}

std::string EquipmentForkStep::GetNodeDetails() {
    return PartName(partID);
}

}  // namespace QarnFramework::Formulas::Steps
