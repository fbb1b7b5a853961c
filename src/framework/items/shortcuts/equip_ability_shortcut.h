/*
 * Declares the shortcut for an ability that comes from worn equipment and can be learned by
 * collecting points; it asks the piece for the progress and the ability entry for the goal and the
 * way of learning.
 */
#pragma once

#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework {

/// An ability lent by worn equipment. Its level points are the progress, kept in the piece, of learning it for good.
class EquipAbilityShortcut : public AbilityShortcut {
    QARN_DECLARE(EquipAbilityShortcut);

public:
    EquipAbilityShortcut(Ref<EquipShortcut> equipment, Ref<QarnFramework::EquipmentAbility> equipAbility, int index);

    Ref<EquipShortcut> Equipment() const { return equipment; }
    Ref<QarnFramework::EquipmentAbility> EquipmentAbility() const { return equipAbility; }
    Ref<SelectedDataHandler> GetSelectedData() override;

    int LevelPoints() override;
    int MinLevelPoints() override { return 0; }
    int MaxLevelPoints() override;
    void UsesExperience(Ref<Combatant> combatant, int points) override;
    void CheckLevelUp(Ref<Combatant> combatant, int points) override;
    bool CanLevelUp() override;
    bool CanLevelUpSpend(Ref<Combatant> combatant) override;
    void SpendExperience(Ref<Combatant> combatant) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;
    void RegisterStatusChanges(Ref<Combatant> combatant) override;
    void UnregisterStatusChanges(Ref<Combatant> combatant) override;
    void StatusValueChanged(Ref<Combatant> combatant, int statusValueID, int change) override;

private:
    // Gives the status value that learning is paid from or follows, or null without a combatant.
    Ref<QarnFramework::StatusValue> Experience(Ref<Combatant> combatant);

    Ref<EquipShortcut> equipment;
    Ref<QarnFramework::EquipmentAbility> equipAbility;
    // Slot in the piece's list of learning points, in the order of the level's equipmentAbility
    // list.
    int index = 0;
};

}  // namespace QarnFramework
