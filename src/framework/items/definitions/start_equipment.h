#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Names a weapon or an armour of some level, or nothing.
class EquipGain : public BaseData {
    QARN_DECLARE(EquipGain);

public:
    EquipSet type = EquipSet::None;
    int equipID = 0;
    int level = 1;

    bool IsNone() const { return type == EquipSet::None; }
    bool IsWeapon() const { return type == EquipSet::Weapon; }
    bool IsArmor() const { return type == EquipSet::Armor; }
};

/// What a combatant wears when it starts within a range of levels.
class StartEquipment : public BaseData {
    QARN_DECLARE(StartEquipment);

public:
    int startLevel = 1;
    int maxLevel = 10;
    List<Ref<EquipGain>> equipment;

    StartEquipment();

    bool InLevelRange(int level) const { return startLevel <= level && level <= maxLevel; }
    bool EquipOn(Ref<Combatant> combatant);
    /// Moves the range past the previous entry's, and strikes out what the combatant cannot wear.
    void CheckEquipment(Ref<AvailableEquipment> available, int previousMaxLevel);
};

/// Swaps what is worn on two parts.
class SwitchEquipment : public BaseData {
    QARN_DECLARE(SwitchEquipment);

public:
    int partID = 0;
    int partID2 = 0;

    void Unequip(Ref<Combatant> combatant);
    void Equip(Ref<Combatant> combatant, Ref<EquipShortcut> first, Ref<EquipShortcut> second);
};

}  // namespace QarnFramework
