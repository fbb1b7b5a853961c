/*
 * Keeps what a combatant wears in one slot per equipment part; a piece sits in a single slot, and
 * the other parts it takes or blocks refer to that slot. Equipping picks a part and a part set,
 * empties the parts concerned and places a copy of the piece, while taking off first finds the
 * slot that really holds it. Availability is worked out from settings, worn pieces, passive
 * abilities and status effects, so it has to be checked again when these change. Previews make the
 * same choice on copied slots. Changes raise a collected-change flag, fire handlers and, where
 * asked, mark the status for a reset.
 */
#include "framework/combatants/status/combatant_equipment.h"

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantEquipment, Managed) {
    QARN_HOLDS(owner, equipment, changedHandler, equipmentChangedHandler, collectedChangeHandler, simpleChangedHandler);
}

CombatantEquipment::CombatantEquipment(Ref<Combatant> owner) : owner(owner) {
    auto parts = Qarn::EquipmentParts();
    // One slot is made for each registered part, in registry order, so a part ID is also the index
    // into equipment. The rest of the class relies on this.
    for (int part = 0; part < parts->Count(); ++part) {
        equipment.Add(Make<EquipPartSlot>(parts->Get(part)->contribute));
    }
}

// The combatant's own settings count only if they are both switched on and present; otherwise
// those of its current class apply, so a class change can change the available parts.
Ref<AvailableEquipment> CombatantEquipment::Settings() {
    auto setting = owner->Setting();
    if (setting->ownEquipment && setting->equipment) {
        return setting->equipment;
    }
    return owner->Class()->Current()->equipment;
}

bool CombatantEquipment::IsPart(int partID) const {
    return equipment.HasIndex(partID);
}

// Choosing a part

namespace {

// Calls visit with the index of each true entry, in ascending order. The list may be longer than
// the combatant's slots, so visitors that index slots have to check the range.
template <class Visit>
void ForListed(const List<bool>& parts, Visit visit) {
    for (int part = 0; part < parts.Count(); ++part) {
        if (parts[part]) {
            visit(part);
        }
    }
}

}  // namespace

// A multi set needs all of its parts unlocked, a single set just the one it goes to, and both need
// the parts they block unlocked, since whatever is worn there has to come off. If partID is not in
// a single set, its first listed part is tested instead.
bool CombatantEquipment::PassesLocks(Ref<EquipableOn> set, int partID) {
    bool passes = true;
    if (set->IsMulti()) {
        ForListed(set->equipPart, [&](int part) { passes = passes && !IsPartLocked(part); });
    } else if (!set->equipPart.GetOr(partID, false)) {
        const int first = set->equipPart.IndexOf(true);
        passes = first < 0 || !IsPartLocked(first);
    } else {
        passes = !IsPartLocked(partID);
    }
    ForListed(set->blockPart, [&](int part) { passes = passes && !IsPartLocked(part); });
    return passes;
}

// The index of the first set that fits wins, so the order of the sets in the settings matters. For
// a single set, CanEquip is content with any available listed part: if parts 0 and 1 are listed
// and only 0 is available, asking for part 1 still gives a set. Callers therefore test the chosen
// part with Usable afterwards.
int CombatantEquipment::FittingSet(Ref<EquipShortcut> equip, int partID) {
    auto sets = equip->Setting()->partSet;
    for (int index = 0; index < sets.Count(); ++index) {
        auto set = sets[index];
        if (set->equipPart.GetOr(partID, false) && CanEquip(set->equipType, set->equipPart) &&
            PassesLocks(set, partID)) {
            return index;
        }
    }
    return -1;
}

// A part asked for by number is taken or refused, with no search for another. A negative partID
// searches the slots, and setIndex receives the matching set, or -1 if the last one tried did not
// fit.
int CombatantEquipment::ChoosePart(const List<Ref<EquipPartSlot>>& slots, int partID, Ref<EquipShortcut> equip,
                                   int& setIndex) {
    if (partID >= 0) {
        setIndex = FittingSet(equip, partID);
        return setIndex >= 0 ? partID : -1;
    }
    // The first round accepts only free parts, the second also occupied ones. If a ring fits parts
    // 3 and 4 and only 3 is worn, it goes to 4; with both worn, it replaces the one in 3.
    for (bool onlyFree : {true, false}) {
        for (int part = 0; part < slots.Count(); ++part) {
            if (slots[part]->Available() && !(onlyFree && slots[part]->Equipped())) {
                setIndex = FittingSet(equip, part);
                if (setIndex >= 0) {
                    return part;
                }
            }
        }
    }
    return -1;
}

bool CombatantEquipment::MayEquip(Ref<EquipShortcut> equip) {
    return equip && equip->Type() != EquipSet::None && equip->CanEquip(owner);
}

// The range test has to come first, as the slot is indexed right after it.
bool CombatantEquipment::Usable(int partID) {
    return IsPart(partID) && equipment[partID]->Available() && !IsPartLocked(partID);
}

// Equipping

bool CombatantEquipment::Equip(int partID, Ref<EquipShortcut> equip, Ref<Combatant> fromInventory,
                               Ref<Combatant> unequipToInventory, bool reset) {
    int setIndex = -1;
    // Nothing is changed before this choice and the Usable test have passed, so a refused piece
    // leaves slots and inventories as they were. The reset is still marked if the caller asked for
    // it.
    const int part = MayEquip(equip) ? ChoosePart(equipment, partID, equip, setIndex) : -1;
    if (part < 0 || !Usable(part)) {
        if (PlayTrace::Events() && equip) {
            PlayTrace::Write("equipment of \"" + owner->GetName() + "\": does not put on \"" + equip->GetName() +
                             "\", since " + WhyNotEquipped(partID, part, equip));
        }
        if (reset) {
            owner->Status()->MarkResetStatus();
        }
        return false;
    }
    // Without fromInventory nothing is deducted. Since a copy is worn, the caller then has to
    // account for the original itself.
    if (fromInventory) {
        fromInventory->Inventory()->RemoveAccess(equip, 1, /*showNotification=*/false, /*showConsole=*/false);
    }
    auto set = equip->Setting()->partSet[setIndex];
    // Forced, so neither CheckAllowUnequip nor a full inventory can hold back the old piece. If
    // the part is only linked to another slot, Unequip finds that slot and takes its piece off.
    Unequip(part, unequipToInventory, /*reset=*/false, /*force=*/true);
    if (set->IsMulti()) {
        ForListed(set->equipPart, [&](int other) {
            if (other != part && IsPart(other)) {
                Unequip(other, unequipToInventory, /*reset=*/false, /*force=*/true);
            }
        });
    }
    ForListed(set->blockPart, [&](int other) {
        if (IsPart(other)) {
            Unequip(other, unequipToInventory, /*reset=*/false, /*force=*/true);
        }
    });
    // The combatant wears a single copy with its own GUID and durability. The Ref passed in is
    // therefore not the one in the slot, and looking it up with PartHolding later does not find
    // it.
    auto worn = As<EquipShortcut>(equip->GetCopy(1));
    worn->NewGUID(owner);
    worn->InitDurability(owner);
    Place(equipment, part, setIndex, worn);
    // The flag is set before Equipped runs, and TakeOff resets it only after Unequipped, so the
    // piece carries its slot's flag through both calls.
    worn->SetContribute(equipment[part]->Contribute());
    worn->Equipped(owner);
    CheckWeaponAnimations(equipment[part], worn);
    CheckViewerBlocks(/*notify=*/false);
    FireChanged();
    equipmentChangedHandler(owner, part, worn);
    ResetEquipmentAttacks();
    if (reset) {
        owner->Status()->MarkResetStatus();
    }
    return true;
}

// In the order in which Equip tests them.
std::string CombatantEquipment::WhyNotEquipped(int partID, int part, Ref<EquipShortcut> equip) {
    // The object needs a name to last until the method returns; an unnamed one would be destroyed
    // at the end of this statement, before the checks below.
    const EngineWrapper::KeptDraws kept;
    if (equip->Type() == EquipSet::None) {
        return "it is no weapon or armour";
    }
    if (auto refusal = equip->EquipRefusal(owner); !refusal.empty()) {
        return refusal;
    }
    // Without a chosen part, the one that was asked for is reported. Asking for part 9 of 6 gives
    // part -1 and tried 9, so the message can name part 9; a free search leaves -1 and skips the
    // range message.
    const int tried = part < 0 ? partID : part;
    const std::string asked = "part " + ToString(tried);
    if (tried >= 0 && !IsPart(tried)) {
        return asked + " is not one of the combatant's " + ToString(equipment.Count()) + " parts";
    }
    if (part < 0) {
        return (partID >= 0 ? "none of its part sets fits " + asked
                            : std::string("no available part of the combatant fits one of its part sets")) +
               ", or a part that it takes or blocks is locked";
    }
    // Indexing is possible here because part is not negative, so tried equals part and has passed
    // the IsPart test above.
    if (!equipment[part]->Available()) {
        return asked + " is not available to the combatant (nothing adds it, or something blocks it)";
    }
    return asked + " is locked";
}

// Writes only to the given slots and does not tell the item or the owner, which lets GetFakeEquip
// use it on copies. The piece is stored in one slot; further parts of a multi set get a link to it
// and blocked parts a block, each naming this part.
void CombatantEquipment::Place(List<Ref<EquipPartSlot>>& slots, int part, int setIndex, Ref<EquipShortcut> item) {
    auto set = item->Setting()->partSet[setIndex];
    slots[part]->SetPartSetIndex(setIndex);
    slots[part]->SetEquipment(item);
    if (set->IsMulti()) {
        ForListed(set->equipPart, [&](int other) {
            if (other != part && slots.HasIndex(other)) {
                slots[other]->SetLinkedPartID(part);
            }
        });
    }
    ForListed(set->blockPart, [&](int other) {
        if (other != part && slots.HasIndex(other)) {
            slots[other]->SetBlockedByPartID(part);
        }
    });
}

// Only raises updateAnimations, for a contributing weapon with animations that matter now; battle
// animations count only during a battle. GetAnimationSettings lowers the flag again.
void CombatantEquipment::CheckWeaponAnimations(Ref<EquipPartSlot> slot, Ref<EquipShortcut> item) {
    if (!slot->Contribute() || item->Type() != EquipSet::Weapon) {
        return;
    }
    auto setting = As<Weapon>(item->Setting());
    const bool inBattle = owner->Battle() && owner->Battle()->InBattle();
    if (setting && (setting->ownAnims || (setting->ownAnimsBattle && inBattle))) {
        updateAnimations = true;
    }
}

void CombatantEquipment::ResetEquipmentAttacks() {
    if (owner->Abilities()) {
        owner->Abilities()->ResetEquipmentAttacks();
    }
}

// Unequipping

int CombatantEquipment::FirstRemovable(Ref<Combatant> toInventory, bool force) {
    for (int part = 0; part < equipment.Count(); ++part) {
        auto slot = equipment[part];
        if (slot->Available() && slot->Equipped() && slot->CheckLockedParts(part, owner) &&
            (force || slot->CheckAllowUnequip(part, toInventory))) {
            return part;
        }
    }
    return -1;
}

// A negative partID means the first piece that can be removed. If there is none, the method
// returns without marking a reset; for a given part, the reset is marked even when nothing came
// off.
void CombatantEquipment::Unequip(int partID, Ref<Combatant> toInventory, bool reset, bool force) {
    if (partID < 0) {
        partID = FirstRemovable(toInventory, force);
        if (partID < 0) {
            return;
        }
    }
    if (IsPart(partID)) {
        // A linked or blocked part leads to the slot that holds the piece, so taking off a
        // two-part piece works from either of its parts.
        int real = partID;
        equipment[partID]->GetRealPartID(real);
        TakeOff(real, toInventory, force);
    }
    if (reset) {
        owner->Status()->MarkResetStatus();
    }
}

void CombatantEquipment::TakeOff(int real, Ref<Combatant> toInventory, bool force) {
    if (!IsPart(real)) {
        return;
    }
    auto slot = equipment[real];
    if (!slot->Equipped() || !slot->CheckLockedParts(real, owner) ||
        (!force && !slot->CheckAllowUnequip(real, toInventory))) {
        return;
    }
    auto item = slot->Equipment();
    // A piece taken off by choice stays worn rather than vanish into an inventory that refuses it.
    auto setting = item->Setting();
    // Without an inventory to go to, or with oneTimeEquip set, the piece is not handed to anyone
    // once it is off.
    const bool returns = toInventory && toInventory->Inventory() && !(setting && setting->oneTimeEquip);
    if (returns && !force && !toInventory->Inventory()->CanCollect(item, -1)) {
        return;
    }
    // Has to run while the piece is still known as worn, so that losing its animations raises the
    // flag as gaining them does.
    CheckWeaponAnimations(slot, item);
    ClearWorn(equipment, real);
    item->Unequipped(owner);
    item->SetContribute(true);
    if (returns) {
        item->NewGUID(toInventory);
        toInventory->Inventory()->AddAccess(item, /*showNotification=*/false, /*showConsole=*/false,
                                            /*markNewContent=*/false);
    }
    CheckViewerBlocks(/*notify=*/false);
    SetHasCollectedChange(true);
    changedHandler(owner);
    ResetEquipmentAttacks();
    equipmentChangedHandler(owner, real, {});
}

// Empties the holding slot and each part that refers to it. With a piece in 0 that links 1 and
// blocks 2, clearing 0 frees all three. real must be the holding slot, not a linked one.
void CombatantEquipment::ClearWorn(List<Ref<EquipPartSlot>>& slots, int real) {
    auto slot = slots[real];
    auto set = slot->GetPartSet();
    slot->SetPartSetIndex(0);
    slot->SetEquipment({});
    // Free the parts that the piece linked or blocked.
    for (int part = 0; part < slots.Count(); ++part) {
        auto other = slots[part];
        if (part != real && (other->LinkedPartID() == real || other->BlockedByPartID() == real)) {
            other->SetEquipment({});
        }
    }
}

void CombatantEquipment::Unequip(Ref<EquipShortcut> equip, Ref<Combatant> toInventory) {
    const int part = PartHolding(equip);
    if (part >= 0) {
        Unequip(part, toInventory, /*reset=*/true, /*force=*/false);
    }
}

void CombatantEquipment::UnequipAll(Ref<Combatant> toInventory) {
    for (int part = 0; part < equipment.Count(); ++part) {
        // The status reset is asked for once, with the last part: of 4 parts, only part 3 passes
        // true. Unequip marks it even if that part is empty, so earlier removals are covered too.
        Unequip(part, toInventory, /*reset=*/part == equipment.Count() - 1, /*force=*/false);
    }
}

// Compares the Refs, not IDs or GUIDs, so the caller needs the worn piece itself, such as one
// returned by Get. Null is not found.
int CombatantEquipment::PartHolding(Ref<EquipShortcut> equip) {
    for (int part = 0; part < equipment.Count(); ++part) {
        if (equip && equipment[part]->Equipment() == equip) {
            return part;
        }
    }
    return -1;
}

// Single needs one available part from the list, Multi needs them all. With 0 and 1 listed and
// only 0 available, Single gives true and Multi false. An empty list gives false for Single and
// true for Multi.
bool CombatantEquipment::CanEquip(EquipType equipType, const List<bool>& parts) {
    if (equipType != EquipType::Single && equipType != EquipType::Multi) {
        return false;
    }
    const bool single = equipType == EquipType::Single;
    for (int part = 0; part < parts.Count(); ++part) {
        if (!parts[part]) {
            continue;
        }
        const bool available = IsPart(part) && equipment[part]->Available();
        if (single && available) {
            return true;
        }
        if (!single && !available) {
            return false;
        }
    }
    return !single;
}

bool CombatantEquipment::CanUnequip(Ref<EquipShortcut> equip) {
    const int part = PartHolding(equip);
    if (part < 0) {
        return false;
    }
    auto effects = owner->Status()->Effects();
    auto slot = equipment[part];
    // A linked part passes here although it holds nothing itself; the piece is then judged at its
    // holding slot below.
    if (effects->BlockEquipmentChange() || !slot->Available() || slot->Locked() ||
        (!slot->Equipped() && !slot->IsLinked())) {
        return false;
    }
    int real = part;
    slot->GetRealPartID(real);
    auto realSlot = equipment[real];
    return !realSlot->Equipped() || realSlot->CheckAllowUnequip(real, owner);
}

void CombatantEquipment::LockAll(bool lockParts) {
    for (auto slot : equipment) {
        slot->SetLocked(lockParts);
    }
}

// For a linked or blocked part the lock of the holding slot decides. A number outside the slots
// counts as not locked, so callers test the range separately.
bool CombatantEquipment::IsPartLocked(int partID) {
    if (!IsPart(partID)) {
        return false;
    }
    int real = partID;
    equipment[partID]->GetRealPartID(real);
    return IsPart(real) && equipment[real]->Locked();
}

// Availability

void CombatantEquipment::CheckAvailableParts(bool reset) {
    List<bool> available = Settings()->equipPart;
    // Brought to the number of slots, so the comparison below can index it for every part even if
    // the settings list is shorter.
    available.Resize(equipment.Count());
    auto mark = [&](const List<int>& parts, bool value) {
        for (int part : parts) {
            if (available.HasIndex(part)) {
                available[part] = value;
            }
        }
    };
    // Additions are marked before blocks, so a block wins: a part that is off in the settings,
    // added by a passive ability and blocked by a status effect ends up unavailable.
    mark(addedParts, true);
    MarkBySources(mark, /*added=*/true);
    mark(blockedParts, false);
    MarkBySources(mark, /*added=*/false);
    bool changed = false;
    for (int part = 0; part < equipment.Count(); ++part) {
        auto slot = equipment[part];
        if (slot->Available() == available[part]) {
            continue;
        }
        if (!available[part]) {
            // The piece comes off before the slot is marked unavailable. It is not forced, so a
            // piece that may not be removed, or that the owner's inventory refuses, can stay in
            // the slot.
            Unequip(part, owner, /*reset=*/false, /*force=*/false);
        }
        slot->SetAvailable(available[part]);
        changed = true;
    }
    if (changed) {
        FireChanged();
        if (reset) {
            owner->Status()->MarkResetStatus();
        }
    }
}

void CombatantEquipment::MarkBySources(const std::function<void(const List<int>&, bool)>& mark, bool added) {
    for (auto slot : equipment) {
        // Worn pieces count by the availability their slots had before this check, as the new
        // values are applied only after all sources are marked.
        if (slot->Available() && slot->Equipped() && slot->Contribute()) {
            if (auto level = slot->Equipment()->GetEquipmentLevel()) {
                mark(added ? level->addEquipmentPart : level->blockedEquipmentPart, added);
            }
        }
    }
    if (auto abilities = owner->Abilities()) {
        // Walks a copy of the ability list, as is done with the effects below.
        for (auto ability : List<Ref<AbilityShortcut>>(abilities->GetAll())) {
            if (auto passive = ability->GetPassiveLevel()) {
                mark(added ? passive->addEquipmentPart : passive->blockedEquipmentPart, added);
            }
        }
    }
    auto effects = owner->Status()->Effects();
    for (auto instance : List<Ref<StatusEffect>>(effects->GetEffects())) {
        auto setting = instance->Setting();
        mark(added ? setting->addEquipmentPart : setting->blockedEquipmentPart, added);
    }
}

// Rebuilds the display from nothing: every viewer is shown first, then those blocked by the
// combatant's own list or a worn piece are hidden. That way no block outlives its source. Callers
// that notify by themselves pass false.
void CombatantEquipment::CheckViewerBlocks(bool notify) {
    List<int> blocked = blockedViewers;
    for (auto slot : equipment) {
        slot->SetDisplayViewer(true);
        if (slot->Available() && slot->Equipped()) {
            slot->GetBlockedViewers(blocked);
        }
    }
    for (int part : blocked) {
        if (IsPart(part)) {
            equipment[part]->SetDisplayViewer(false);
        }
    }
    if (notify) {
        changedHandler(owner);
    }
}

List<int> CombatantEquipment::GetAvailableParts(Consider onlyContributing) {
    List<int> parts;
    for (int part = 0; part < equipment.Count(); ++part) {
        if (equipment[part]->Available() && equipment[part]->CheckContributing(onlyContributing)) {
            parts.Add(part);
        }
    }
    return parts;
}

void CombatantEquipment::ChangeList(List<int>& list, int partID, bool add, bool viewers) {
    // Adding a part that is already listed, or removing one that is not, ends here with no
    // recalculation and no notification.
    if (add ? !list.AddUnique(partID) : !list.Remove(partID)) {
        return;
    }
    ListChanged(viewers);
}

void CombatantEquipment::ListChanged(bool viewers) {
    SetHasCollectedChange(true);
    if (viewers) {
        CheckViewerBlocks(/*notify=*/true);
    } else {
        CheckAvailableParts(/*reset=*/true);
    }
}

void CombatantEquipment::SetAddedEquipmentParts(const List<int>& partIDs) {
    // Unlike the single add and remove calls, replacing the list triggers the check even if the
    // content is the same.
    addedParts = partIDs;
    ListChanged(/*viewers=*/false);
}

void CombatantEquipment::SetBlockedEquipmentParts(const List<int>& partIDs) {
    blockedParts = partIDs;
    ListChanged(/*viewers=*/false);
}

void CombatantEquipment::SetBlockedViewers(const List<int>& partIDs) {
    blockedViewers = partIDs;
    ListChanged(/*viewers=*/true);
}

void CombatantEquipment::AddEquipmentPart(int partID) {
    ChangeList(addedParts, partID, /*add=*/true, false);
}
void CombatantEquipment::RemoveEquipmentPart(int partID) {
    ChangeList(addedParts, partID, /*add=*/false, false);
}
void CombatantEquipment::AddBlockedEquipmentPart(int partID) {
    ChangeList(blockedParts, partID, true, false);
}
void CombatantEquipment::RemoveBlockedEquipmentPart(int partID) {
    ChangeList(blockedParts, partID, false, false);
}
void CombatantEquipment::AddBlockedViewer(int partID) {
    ChangeList(blockedViewers, partID, true, /*viewers=*/true);
}
void CombatantEquipment::RemoveBlockedViewer(int partID) {
    ChangeList(blockedViewers, partID, false, true);
}

// What is worn

List<int> CombatantEquipment::PartsToAsk(int partID) {
    List<int> parts;
    if (partID == -1) {
        parts = GetAvailableParts(Consider::Ignore);
    } else if (IsPart(partID) && equipment[partID]->Available()) {
        parts.Add(partID);
    }
    return parts;
}

bool CombatantEquipment::IsEquipped(EquipSet equipSet, int id, int level, int partID) {
    for (int part : PartsToAsk(partID)) {
        auto item = equipment[part]->Equipment();
        // None asks for an empty part instead of a piece. Otherwise an id of -1 accepts any piece
        // of the kind and ignores the level, while a given id needs at least that level: asking
        // for level 2 accepts a worn level 3, but not level 1.
        if (equipSet == EquipSet::None
                ? !item
                : item && item->IsType(equipSet) && (id == -1 || (item->ID() == id && item->Level() >= level))) {
            return true;
        }
    }
    return false;
}

bool CombatantEquipment::IsEquipped(Ref<EquipShortcut> equip, int partID) {
    for (int part : PartsToAsk(partID)) {
        if (equip && equipment[part]->Equipment() == equip) {
            return true;
        }
    }
    return false;
}

bool CombatantEquipment::IsTypeEquipped(EquipSet equipSet, bool checkParent, int itemTypeID, int partID) {
    for (int part : PartsToAsk(partID)) {
        auto item = equipment[part]->Equipment();
        auto type = item && item->IsType(equipSet) ? item->GetItemType() : Ref<ItemType>();
        if (type && (type->RealID() == itemTypeID || (checkParent && type->IsSubTypeOf(itemTypeID)))) {
            return true;
        }
    }
    return false;
}

Ref<EquipShortcut> CombatantEquipment::Get(const std::string& guid) {
    for (auto slot : equipment) {
        if (slot->Equipped() && slot->Equipment()->GUID() == guid) {
            return slot->Equipment();
        }
    }
    return {};
}

Ref<EquipShortcut> CombatantEquipment::Get(const std::string& guid, EquipSet type) {
    for (auto slot : equipment) {
        if (slot->Equipped() && slot->Equipment()->IsType(type) && slot->Equipment()->GUID() == guid) {
            return slot->Equipment();
        }
    }
    return {};
}

// What contributing items give

List<Ref<EquipShortcut>> CombatantEquipment::CountingItems(const List<Ref<EquipPartSlot>>& slots) {
    List<Ref<EquipShortcut>> items;
    for (auto slot : slots) {
        if (slot->Equipped() && slot->Contribute()) {
            items.Add(slot->Equipment());
        }
    }
    return items;
}

void CombatantEquipment::GetStatusChanges(Ref<StatusPreviewInformation> info) {
    // A preview can carry its own slots in info->equipment; without them the worn pieces are used.
    GetStatusChanges(info->equipment ? *info->equipment : equipment, info);
}

void CombatantEquipment::GetStatusChanges(const List<Ref<EquipPartSlot>>& equips, Ref<StatusPreviewInformation> info) {
    for (auto item : CountingItems(equips)) {
        item->GetBonus(info);
        item->GetDefenceAttributeIDs(*info->defIDs);
    }
}

void CombatantEquipment::GetAttackAttributes(List<int>& atkAttr) {
    for (auto item : CountingItems(equipment)) {
        auto level = item->GetEquipmentLevel();
        if (!level) {
            continue;
        }
        for (auto selection : level->setAtkAttribute) {
            // -1 marks an attribute that is still open, so the first piece in part order decides.
            // If it sets entry 1 to 3, a later piece that wants 2 there changes nothing. Indexes
            // outside the list are ignored.
            if (atkAttr.HasIndex(selection->index) && atkAttr[selection->index] == -1) {
                atkAttr[selection->index] = selection->subIndex;
            }
        }
    }
}

void CombatantEquipment::SetStartEffects() {
    for (auto item : CountingItems(equipment)) {
        item->SetStartEffects(owner);
    }
}

// One contributing piece that refuses is enough to stop the effect; with nothing worn, it is
// allowed.
bool CombatantEquipment::CanApplyEffect(int effectID) {
    for (auto item : CountingItems(equipment)) {
        if (!item->CanApplyEffect(owner, effectID)) {
            return false;
        }
    }
    return true;
}

bool CombatantEquipment::CanRemoveEffect(int effectID) {
    for (auto item : CountingItems(equipment)) {
        if (!item->CanRemoveEffect(owner, effectID)) {
            return false;
        }
    }
    return true;
}

void CombatantEquipment::UseAttackEffects(Ref<Combatant> target) {
    UseCasts(target, /*attack=*/true);
}

void CombatantEquipment::UseDefenceEffects(Ref<Combatant> target) {
    UseCasts(target, /*attack=*/false);
}

void CombatantEquipment::UseCasts(Ref<Combatant> target, bool attack) {
    for (auto item : CountingItems(equipment)) {
        auto level = item->GetEquipmentLevel();
        if (!level) {
            continue;
        }
        // The handler stays null unless the level asks for the piece's variables there; variables
        // itself is passed on in either case.
        auto handler = level->effectUseEquipVariables ? item->Variables() : Ref<VariableHandler>();
        auto variables = item->Variables();
        auto selected = item->GetSelectedData();
        if (attack) {
            level->autoEffects->UseAttackEffects(owner, target, handler, variables, selected);
        } else {
            level->autoEffects->UseDefenceEffects(owner, target, handler, variables, selected);
        }
    }
}

void CombatantEquipment::GetAnimationSettings(List<Ref<AnimationSetting>>& list) {
    const bool inBattle = owner->Battle() && owner->Battle()->InBattle();
    for (auto item : CountingItems(equipment)) {
        auto setting = As<Weapon>(item->Setting());
        if (!setting) {
            continue;
        }
        // Battle animations are added before the weapon's general ones, so the list order sets
        // them apart if both apply.
        if (inBattle && setting->ownAnimsBattle) {
            list.Add(Qarn::Animations()->Get(setting->animationBattleID));
        }
        if (setting->ownAnims) {
            list.Add(Qarn::Animations()->Get(setting->animationID));
        }
    }
    // Reading the list settles the pending update, so a call made just to look would swallow it.
    updateAnimations = false;
}

// Previews

List<Ref<EquipPartSlot>> CombatantEquipment::GetFakeEquip(int partID, Ref<EquipShortcut> equip) {
    // Works on copies of the slots, so trying a piece on or off leaves the worn equipment alone.
    // Without a piece the result is simply the present state.
    List<Ref<EquipPartSlot>> copy;
    for (auto slot : equipment) {
        copy.Add(slot->GetCopy());
    }
    if (!equip) {
        return copy;
    }
    // A piece of type None previews an empty part. With partID -1 the first available worn piece
    // is removed, and if there is none, the copy comes back unchanged.
    if (equip->Type() == EquipSet::None) {
        if (partID == -1) {
            partID = copy.FindIndex([](Ref<EquipPartSlot> slot) { return slot->Available() && slot->Equipped(); });
        }
        if (partID >= 0 && Usable(partID)) {
            int real = partID;
            copy[partID]->GetRealPartID(real);
            ClearWorn(copy, real);
        }
        return copy;
    }
    int setIndex = -1;
    // The free and occupied parts are read from the copy, while set fit, locks and Usable look at
    // the real slots, which have the same state at this point.
    const int part = MayEquip(equip) ? ChoosePart(copy, partID, equip, setIndex) : -1;
    if (part >= 0 && Usable(part)) {
        int real = part;
        copy[part]->GetRealPartID(real);
        if (copy[real]->Equipped()) {
            ClearWorn(copy, real);
        }
        Place(copy, real, setIndex, equip);
    }
    return copy;
}

// Notification and saving

void CombatantEquipment::FireChanged() {
    SetHasCollectedChange(true);
    changedHandler(owner);
    owner->FireChanged(/*markUIChanged=*/false);
}

void CombatantEquipment::SetHasCollectedChange(bool value) {
    hasCollectedChange.Set(owner, value);
}

void CombatantEquipment::FireCollected() {
    // Lowered before the handlers run, so a change made by one of them raises the flag again and
    // is not lost.
    hasCollectedChange.Set(owner, false);
    collectedChangeHandler(owner);
    simpleChangedHandler();
}

Ref<DataObject> CombatantEquipment::SaveGame() {
    auto data = Make<DataObject>();
    List<Ref<DataObject>> slots;
    for (auto slot : equipment) {
        slots.Add(slot->SaveGame());
    }
    data->Set("equipment", slots);
    data->Set("addedParts", addedParts);
    data->Set("blockedParts", blockedParts);
    data->Set("blockedViewers", blockedViewers);
    return data;
}

// Without data, the three part lists are emptied and the slots stay untouched.
void CombatantEquipment::LoadGame(Ref<DataObject> data) {
    addedParts.Clear();
    blockedParts.Clear();
    blockedViewers.Clear();
    if (!data) {
        return;
    }
    const auto saved = data->GetFileArray("equipment");
    // Slots are matched by position. If the save has 8 and the combatant now has 6, the last two
    // are dropped; if it has fewer, the remaining slots keep their state.
    for (int part = 0; part < equipment.Count() && part < saved.Count(); ++part) {
        auto slot = equipment[part];
        slot->LoadGame(saved[part]);
        if (slot->Equipped()) {
            // As in Equip, the flag is set before the piece registers with the owner. Equipped is
            // not called, since the piece is being restored, not newly put on.
            slot->Equipment()->SetContribute(slot->Contribute());
            slot->Equipment()->RegisterStatusChanges(owner);
        }
    }
    LoadParts(data, "addedParts", addedParts);
    LoadParts(data, "blockedParts", blockedParts);
    LoadParts(data, "blockedViewers", blockedViewers);
    // Has to follow both the slots and blockedViewers, as it combines the two.
    CheckViewerBlocks(/*notify=*/false);
}

// Appends to the list, so the caller clears it first. Saved numbers that no longer match a slot
// are dropped.
void CombatantEquipment::LoadParts(Ref<DataObject> data, const char* key, List<int>& list) {
    List<int> saved;
    data->Get(key, saved);
    for (int part : saved) {
        if (IsPart(part)) {
            list.Add(part);
        }
    }
}

}  // namespace QarnFramework
