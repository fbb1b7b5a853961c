/*
 * Fills a combatant's equipment parts from a set meant for a range of levels, and moves pieces
 * between two parts. CheckEquipment brings a set into order against the previous set's range and
 * the choice of equipment, while EquipOn puts it on a combatant whose level lies in the range. A
 * swap takes two calls, Unequip and then Equip, with the caller holding the two pieces in between.
 */
#include "framework/items/definitions/start_equipment.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(EquipGain, BaseData) {
    // The ID counts within the weapons or within the armours, depending on `type`, so the same
    // number names different pieces when `type` changes.
    QARN_STORED_WITH(equipID, IdBy("type"));
    QARN_STORED(type, level);
    QARN_MEANS(type, "Whether it is a weapon or an armour, or nothing.");
    QARN_MEANS(equipID, "The weapon or armour, by `type`.");
    QARN_MEANS(level, "The level of the weapon or armour.");
}

QARN_CLASS(StartEquipment, BaseData) {
    QARN_STORED_WITH(equipment, Per(QarnDataType::EquipmentPart));
    QARN_STORED(startLevel, maxLevel);
    QARN_MEANS(equipment, "What is put on each equipment part.");
    QARN_MEANS(startLevel, "The lowest combatant level this set is for.");
    QARN_MEANS(maxLevel, "The highest combatant level this set is for.");
}

QARN_CLASS(SwitchEquipment, BaseData) {
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(partID2, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(partID, "The first equipment part; what it wore goes onto `partID2`, and the other way round.");
    QARN_MEANS(partID2, "The second equipment part; what it wore goes onto `partID`.");
}

// One empty slot for each part that the project has now.
StartEquipment::StartEquipment()
    : equipment(List<Ref<EquipGain>>::Filled(Qarn::Count(QarnDataType::EquipmentPart), {})) {}

namespace {

/// Whether the piece may go on that part of a combatant with this choice of equipment.
bool Fits(Ref<EquipGain> gain, Ref<AvailableEquipment> available, int part) {
    // The ID must exist in the list of its kind, the piece must allow this part, and the
    // combatant's choice must include the piece. A gain of neither kind, or with an ID outside its
    // list, does not fit.
    Ref<Equipment> setting;
    if (gain->IsWeapon() && Qarn::Weapons()->data.HasIndex(gain->equipID)) {
        setting = Qarn::Weapons()->data[gain->equipID];
        return setting->IsEquipableOn(part) && available->IsWeaponEquipable(gain->equipID);
    }
    if (gain->IsArmor() && Qarn::Armors()->data.HasIndex(gain->equipID)) {
        setting = Qarn::Armors()->data[gain->equipID];
        return setting->IsEquipableOn(part) && available->IsArmorEquipable(gain->equipID);
    }
    return false;
}

}  // namespace

void StartEquipment::CheckEquipment(Ref<AvailableEquipment> available, int previousMaxLevel) {
    // Sets have to be checked in order, with the maximum of the one before. After a set that ends
    // at 10, a range of 1 to 10 starts at 11; a start of 15 would stay and leave a gap.
    if (startLevel <= previousMaxLevel) {
        startLevel = previousMaxLevel + 1;
    }
    // This must follow the change to the start level. In the same example 11 is not below the
    // maximum of 10, so the maximum becomes 12 and the range spans two levels.
    if (startLevel >= maxLevel) {
        maxLevel = startLevel + 1;
    }
    for (int part = 0; part < equipment.Count(); ++part) {
        // Without a choice of equipment, or for a part that it does not offer, the slot is emptied
        // altogether. An offered part gets an entry below if it has none.
        if (!available || !available->equipPart.GetOr(part, false)) {
            equipment[part] = {};
            continue;
        }
        if (!equipment[part]) {
            equipment[part] = Make<EquipGain>();
        }
        auto gain = equipment[part];
        if (!gain->IsNone() && !Fits(gain, available, part)) {
            // The type stays, so the entry still tells whether it is about a weapon or an armour.
            gain->equipID = -1;
        }
    }
}

bool StartEquipment::EquipOn(Ref<Combatant> combatant) {
    // Out of range, nothing on the combatant is touched, and false tells the caller so.
    if (!InLevelRange(combatant->Status()->Level())) {
        return false;
    }
    for (int part = 0; part < equipment.Count(); ++part) {
        auto gain = equipment[part];
        // A part without a gain is skipped, not stripped, so it keeps what it wears.
        if (gain && !gain->IsNone()) {
            auto piece = Make<EquipShortcut>(gain->type, gain->equipID, gain->level, 1);
            combatant->Equipment()->EquipAccess(part, piece, {}, combatant, /*reset=*/false);
        }
    }
    // The pieces go on with `reset` off, and the status is marked once for the whole set.
    combatant->Status()->MarkResetStatus();
    return true;
}

// Part swaps

void SwitchEquipment::Unequip(Ref<Combatant> combatant) {
    // Nothing is returned, so the caller must note what both parts wear beforehand to be able to
    // hand it to Equip.
    auto equipment = combatant->Equipment();
    equipment->UnequipAccess(partID, combatant, /*reset=*/true, /*force=*/false);
    equipment->UnequipAccess(partID2, combatant, /*reset=*/true, /*force=*/false);
}

void SwitchEquipment::Equip(Ref<Combatant> combatant, Ref<EquipShortcut> first, Ref<EquipShortcut> second) {
    auto equipment = combatant->Equipment();
    // The pieces cross over: `second` goes to the first part and `first` to the second. If one is
    // null, the part it would have gone to gets nothing.
    if (second) {
        equipment->EquipAccess(partID, second, combatant, combatant, /*reset=*/true);
    }
    if (first) {
        equipment->EquipAccess(partID2, first, combatant, combatant, /*reset=*/true);
    }
}

}  // namespace QarnFramework
