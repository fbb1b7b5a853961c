#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/items/slots/slots_enums.h"

namespace QarnFramework {

/// The address of one slot of a combatant or of its group.
class ShortcutSlot : public BaseData {
    QARN_DECLARE(ShortcutSlot);

public:
    bool isGroupShortcut = false;
    int listIndex = -1;  ///< -1 for the current list.
    int index = 0;

    void SetShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    /// `owner` becomes the one who would use it, which in a group slot may be another member.
    Ref<IShortcut> GetShortcut(Ref<Combatant> combatant, Ref<Combatant>& owner);
    /// May also give a shortcut that is no longer held, if the project shows those.
    Ref<IShortcut> GetShortcutForVisual(Ref<Combatant> combatant, Ref<Combatant>& owner);
    bool IsShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    void AutoArrange(Ref<Combatant> combatant);
    std::string GetInfoText();
};

/// Puts a configured shortcut into a slot, or tests whether it is there.
class ShortcutSlotAssignment : public BaseData {
    QARN_DECLARE(ShortcutSlotAssignment);

public:
    Ref<ShortcutSlot> slot = MakeDefault();
    ShortcutType type = ShortcutType::Empty;
    int itemID = 0;
    int weaponID = 0;
    int armorID = 0;
    int currencyID = 0;
    int abilityID = 0;
    int level = 1;
    int attackIndex = 0;  ///< -1 for the current base attack.
    bool attackUseAbility = true;
    bool counterUseAbility = true;
    Ref<GridMoveSettings> gridMove;
    bool useCenter = false;

    void SetData(Ref<DataObject> data) override;
    void Assign(Ref<Combatant> combatant);
    bool Check(Ref<Combatant> combatant);
    std::string GetInfoText();
};

/// Fills a range of slots with newly gained shortcuts of certain kinds, and closes the gaps in it.
class AutoShortcutSlots : public BaseData {
    QARN_DECLARE(AutoShortcutSlots);

public:
    bool isGroupShortcut = false;
    int listIndex = 0;
    int startIndex = 0;
    int endIndex = 0;
    bool inverseOrder = false;
    bool useActiveAbilities = true;
    bool usePassiveAbilities = false;
    bool useUseableItems = true;
    bool useUnuseableItems = false;
    bool useWeapons = false;
    bool useArmors = false;
    bool useCurrency = false;
    bool limitAbilityType = false;
    List<int> abilityType;
    bool limitItemType = false;
    List<int> itemType;

    bool CheckShortcut(Ref<IShortcut> shortcut);
    bool CheckAbilityType(int typeID);
    bool CheckItemType(int typeID);
    bool AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    bool AutoAddGroup(Ref<GroupShortcutSlot> shortcut);
    void AutoArrange(Ref<Combatant> combatant);
    void AutoArrangeGroup(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
