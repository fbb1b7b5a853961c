#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Picks one of a combatant's base attacks.
class BaseAttackSelection : public BaseData {
    QARN_DECLARE(BaseAttackSelection);

public:
    bool useCurrentAttack = true;
    int attackIndex = 0;
    bool forceAttackIndex = false;
    bool useEquipmentPart = false;
    int equipmentPartID = 0;

    Ref<AbilityShortcut> GetAttack(Ref<Combatant> combatant);

private:
    Ref<AbilityShortcut> CurrentAttack(Ref<Combatant> combatant);
    /// Nothing when the configured part is not equipped or does not contribute.
    Ref<AbilityShortcut> EquipmentAttack(Ref<Combatant> combatant, int index);
};

/// Describes an action, and makes it for a combatant.
class ActionSelection : public BaseData {
    QARN_DECLARE(ActionSelection);

public:
    ActionSelectType type = ActionSelectType::Attack;
    bool resetAttackIndex = false;
    Ref<BaseAttackSelection> attack;
    int abilityID = 0;
    bool abilityUseHighestLevel = true;
    int abilityLevel = 1;
    int itemID = 0;
    bool isSilent = false;
    int memberIndex = 0;
    Ref<ShortcutSlot> slot;

    /// Makes the action with automatic targets.
    Ref<BaseAction> GetAction(Ref<Combatant> combatant, bool checkTime, bool checkUseCosts, bool checkCanUse,
                              bool blockActionCamera);
    /// For an ability or an item, true means that the target selection opened in place of an action being made. For the
    /// other kinds it means that the choice was handled. When the ability's or the item's own use test refuses, `why`
    /// (where given) gets its reason, in the play trace's words.
    bool GetAction(Ref<BaseAction>& action, Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                   bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                   const char** why = nullptr);
    static bool UseAbility(Ref<Combatant> user, Ref<AbilityShortcut> ability, bool checkTime, bool checkUseCosts,
                           bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                           Ref<BaseAction>& action, const char** why = nullptr);
    static bool UseItem(Ref<Combatant> user, Ref<ItemShortcut> item, bool checkTime, bool checkUseCosts,
                        bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                        Ref<BaseAction>& action, const char** why = nullptr);
    /// The shortcut's action, unchecked and without targets.
    static Ref<BaseAction> ToAction(Ref<Combatant> user, Ref<IShortcut> shortcut);

    bool ShowTooltip(Ref<Combatant> combatant, float autoCloseTime, bool closeOn2nd);
    std::string GetInfoText();

private:
    void SetUseLevel(Ref<AbilityShortcut> ability, Ref<Combatant> combatant);
    bool UseAbilityIfAllowed(Ref<AbilityShortcut> ability, Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                             bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                             Ref<BaseAction>& action, const char** why);
    bool UseSlot(Ref<BaseAction>& action, Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                 bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera, const char** why);
    /// What abilities and items share once their use test has passed: a direct action, or the target selection.
    /// Where neither comes, `why` is given the reason.
    static bool UseShortcut(Ref<Combatant> user, Ref<IShortcut> shortcut, Ref<TargetSettings> settings,
                            Ref<ControlMapTargeting> targeting, bool blockBattleCamera, Ref<BaseAction>& action,
                            FunctionRef<Ref<TargetRangeAction>()> makeAction, const char** why);
};

}  // namespace QarnFramework
