#pragma once

#include "framework/core/records/base_data.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

/// A place on a combatant where equipment is worn.
class EquipmentPart : public BaseLanguageData {
    QARN_DECLARE(EquipmentPart);

public:
    bool hidden = false;
    bool allowUnequip = true;
    bool contribute = true;

    std::string GetIconTextCode() override;
};

/// One way to wear a piece: the parts that it goes on, and those that it blocks or hides.
class EquipableOn : public BaseData {
    QARN_DECLARE(EquipableOn);

public:
    EquipType equipType = EquipType::Single;
    List<bool> equipPart;
    List<bool> blockPart;
    List<bool> blockViewer;

    EquipableOn();

    bool IsSingle() const { return equipType == EquipType::Single; }
    bool IsMulti() const { return equipType == EquipType::Multi; }
    bool IsEquipable(const List<bool>& parts);
    bool IsEquipableOn(int partID);
    bool IsEquipableOn(int partID, Ref<Combatant> combatant);
    bool CanEquip(Ref<Combatant> combatant);
    bool IsBlocked(int partID);
    bool CheckAllowUnequip(int partID);
    bool CheckLockedParts(int partID, Ref<Combatant> combatant);
    void GetBlockedViewers(List<int>& list);
};

}  // namespace QarnFramework
