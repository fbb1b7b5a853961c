/*
 * Decides which equipment parts, weapons and armours may be used, and applies part changes to a
 * combatant. The lists hold one mark per registry entry, with the entry's ID as the index, and the
 * exclude flags turn the meaning of the weapon and armour marks around. A part change calls the
 * combatant's equipment either to add an entry or to take it back.
 */
#include "framework/combatants/status/available_equipment.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(AvailableEquipment, BaseData) {
    QARN_STORED_WITH(equipPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(weapon, Per(QarnDataType::Weapon));
    QARN_STORED_WITH(armor, Per(QarnDataType::Armor));
    QARN_STORED(excludeWeapons, excludeArmors);
    QARN_MEANS(equipPart,
               "The equipment parts the combatant has, one mark per part; status effects and other changes can add "
               "or block parts on top.");
    QARN_MEANS(excludeWeapons,
               "The weapons marked in `weapon` are the ones it cannot equip; off, the only ones it can.");
    QARN_MEANS(weapon, "The weapons marked, one mark per weapon, as `excludeWeapons` reads them.");
    QARN_MEANS(excludeArmors, "The armours marked in `armor` are the ones it cannot equip; off, the only ones it can.");
    QARN_MEANS(armor, "The armours marked, one mark per armour, as `excludeArmors` reads them.");
}

QARN_CLASS(EquipmentPartChange, BaseData) {
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(change, type);
    QARN_MEANS(partID, "The equipment part that changes.");
    QARN_MEANS(change,
               "What changes: an extra part the combatant can equip, a part it cannot equip, or a part "
               "whose equipment is not shown on its model.");
    QARN_MEANS(type, "Whether the change is added or taken away.");
}

// The lists get their length from the registry counts at the moment of construction. With nothing
// marked and both exclude flags off, no weapon or armour can be equipped.
AvailableEquipment::AvailableEquipment()
    : equipPart(List<bool>::Filled(Qarn::Count(QarnDataType::EquipmentPart), false)),
      weapon(List<bool>::Filled(Qarn::Count(QarnDataType::Weapon), false)),
      armor(List<bool>::Filled(Qarn::Count(QarnDataType::Armor), false)) {}

List<int> AvailableEquipment::GetEquipmentParts() {
    List<int> parts;
    for (int part = 0; part < equipPart.Count(); ++part) {
        if (equipPart[part]) {
            parts.Add(part);
        }
    }
    return parts;
}

// Names follow ascending part IDs. If only part 2 is marked and its name is "Shield", the result
// is "2: Shield" with `showIDs` and "Shield" without.
List<std::string> AvailableEquipment::GetEquipmentPartNames(bool showIDs) {
    List<std::string> names;
    for (int part : GetEquipmentParts()) {
        const std::string name = Qarn::EquipmentParts()->Get(part)->GetName();
        names.Add(showIDs ? std::to_string(part) + ": " + name : name);
    }
    return names;
}

namespace {

bool Equipable(const List<bool>& listed, bool exclude, int id) {
    // An ID beyond the list is refused in both modes; otherwise excluding would have to read a
    // mark that does not exist. For marks {true, false}, excluding refuses 0 and allows 1, while
    // ID 5 is refused either way.
    if (!listed.HasIndex(id)) {
        return false;
    }
    return exclude ? !listed[id] : listed[id];
}

}  // namespace

bool AvailableEquipment::IsWeaponEquipable(int id) {
    return Equipable(weapon, excludeWeapons, id);
}

bool AvailableEquipment::IsArmorEquipable(int id) {
    return Equipable(armor, excludeArmors, id);
}

void EquipmentPartChange::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A true "isBlocked" has the last word over `change`, which is why it is read after the base
    // call. If it is absent or false, `change` stays as it is.
    if (data->GetOr("isBlocked", false)) {
        change = EquipPartChangeType::BlockedPart;
    }
}

// Does nothing without a combatant. Any `type` other than `Add` removes, so the same `partID` and
// `change` with the opposite type calls the matching counterpart.
void EquipmentPartChange::Use(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto equipment = combatant->Equipment();
    const bool add = type == SimpleChangeType::Add;
    switch (change) {
        case EquipPartChangeType::AdditionalPart:
            add ? equipment->AddEquipmentPart(partID) : equipment->RemoveEquipmentPart(partID);
            break;
        case EquipPartChangeType::BlockedPart:
            add ? equipment->AddBlockedEquipmentPart(partID) : equipment->RemoveBlockedEquipmentPart(partID);
            break;
        case EquipPartChangeType::BlockedViewer:
            add ? equipment->AddBlockedViewer(partID) : equipment->RemoveBlockedViewer(partID);
            break;
    }
}

}  // namespace QarnFramework
