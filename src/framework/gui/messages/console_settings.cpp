#include "framework/gui/messages/console_settings.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

QARN_CLASS(ConsoleSettings, BaseSettings) {
    QARN_STORED_WITH(beforeLineText, Per(QarnDataType::Language));
    QARN_STORED_WITH(afterLineText, Per(QarnDataType::Language));
    QARN_STORED(useConsole, engineConsole, maxLines, autoRemoveLines, autoRemoveEvery, useCombatantConsoles,
                maxLinesCombatant, displayActions, actionRange, ownActionTargetNames, actionTargetNames,
                actionStatusValueChanges, actionAddAbility, actionAddItem, actionAddDefend, actionAddEscape,
                actionAddDeath, actionAddNone, actionAddChangeMember, actionAddJoinBattle, actionAddGridMove,
                actionAbility, actionCast, actionCastCancel, actionItem, actionDefend, actionEscape, actionDeath,
                actionNone, actionChangeMember);
    QARN_STORED(actionJoinBattle, actionGridMove, displayLearning, learningRange, ownLearningGroupNames,
                learningGroupNames, learnAbilityTree, learnAbility, learnGroupAbility, learnCraftingRecipe, learnLog,
                learnLogUpdate, displayForgetting, forgettingRange, ownForgettingGroupNames, forgettingGroupNames,
                forgetAbilityTree, forgetAbility, forgetGroupAbility, forgetCraftingRecipe, forgetLog, forgetLogUpdate,
                displayStatus, statusRange, statusIncreaseSV, statusDecreaseSV, statusSetSV, statusApplyEffect,
                statusReapplyEffect, statusMissEffect);
    QARN_STORED(statusRemoveEffect, displayLevelUp, levelUpRange, levelUp, levelUpClass, levelUpAbility, levelUpWeapon,
                levelUpArmor, displayInventory, ownInventoryOwnerNames, inventoryOwnerNames, inventoryAddItem,
                inventoryRemoveItem, inventoryAddCurrency, inventoryRemoveCurrency, inventorySetCurrency,
                inventoryAddWeapon, inventoryRemoveWeapon, durabilityIncreaseWeapon, durabilityDecreaseWeapon,
                durabilityOutwornWeapon, inventoryAddArmor, inventoryRemoveArmor, durabilityIncreaseArmor,
                durabilityDecreaseArmor, durabilityOutwornArmor, aiBehaviourAdd, aiBehaviourRemove, aiRulesetAdd,
                aiRulesetRemove);
    QARN_STORED(displayQuests, displayInitialTasks, addQuest, removeQuest, inactivateQuest, activateQuest, finishQuest,
                failQuest, inactivateTask, activateTask, finishTask, failTask, displayResearch, addResearchTree,
                removeResearchTree, startResearch, cancelResearch, finishResearch, displayPlayerGroup, joinGroup,
                leaveGroup);
}

QARN_CLASS(ConsoleRange, BaseData) {
    QARN_STORED(maxDistance, alwaysPlayerGroup);
}

void ConsoleSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    // Older data had one names display for every kind of list.
    if (!data->Contains<bool>("ownActionTargetNames")) {
        ownActionTargetNames = ownLearningGroupNames = ownForgettingGroupNames = ownInventoryOwnerNames = true;
    }
}

bool ConsoleRange::InRange(Ref<Combatant> combatant) const {
    if (!combatant) {
        return false;
    }
    auto playerGroup = Qarn::Game()->ActiveGroup();
    if (alwaysPlayerGroup && combatant->HasGroup() && combatant->Group() == playerGroup) {
        return true;
    }
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    return leader && maxDistance->InRange(combatant, leader);
}

}  // namespace QarnFramework
