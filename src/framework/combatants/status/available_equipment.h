#pragma once

#include "framework/combatants/status/status_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The equipment parts, weapons and armours that a class or a combatant may use.
class AvailableEquipment : public BaseData {
    QARN_DECLARE(AvailableEquipment);

public:
    List<bool> equipPart;
    bool excludeWeapons = false;
    List<bool> weapon;
    bool excludeArmors = false;
    List<bool> armor;

    AvailableEquipment();

    List<int> GetEquipmentParts();
    List<std::string> GetEquipmentPartNames(bool showIDs);
    bool IsWeaponEquipable(int id);
    bool IsArmorEquipable(int id);
};

/// Adds or blocks an equipment part or its viewer, or takes that back.
class EquipmentPartChange : public BaseData {
    QARN_DECLARE(EquipmentPartChange);

public:
    int partID = 0;
    EquipPartChangeType change = EquipPartChangeType::AdditionalPart;
    SimpleChangeType type = SimpleChangeType::Add;

    void SetData(Ref<DataObject> data) override;
    void Use(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
