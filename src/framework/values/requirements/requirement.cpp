#include "framework/values/requirements/requirement.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(Requirement, BaseIndexData) {
    QARN_STORED(name, gameState, variables, useGroupSize, minGroupSize, useBattleSize, minBattleSize, needed,
                onlyBattle, req, combatant, hasItems, hasEquipment, checkEquipped, knowsRecipes, knowsLogs, hasQuests,
                hasNotEndedQuests, hasEndedQuests, hasBestiaryEntries, item);
}

QARN_CLASS(CombatantRequirement, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
    QARN_STORED(needed, req);
}

bool Requirement::Check() {
    return gameState->Check() && variables->CheckVariables() && CheckGroup() && CheckCombatants() && CheckGeneral();
}

bool Requirement::CheckGroup() {
    auto group = Qarn::Game()->ActiveGroup();
    if (group.IsNull()) {
        return !useGroupSize && !useBattleSize && req.IsEmpty();
    }
    if ((useGroupSize && group->Size() < minGroupSize) || (useBattleSize && group->BattleSize() < minBattleSize)) {
        return false;
    }
    const List<Ref<Combatant>> members = onlyBattle ? group->GetBattle() : group->GetGroup();
    for (auto member : members) {
        if (member && !StatusRequirement::Check(member, req, needed)) {
            return false;
        }
    }
    return true;
}

bool Requirement::CheckCombatants() {
    for (auto entry : combatant) {
        if (!entry->Check()) {
            return false;
        }
    }
    return true;
}

bool Requirement::CheckGeneral() {
    auto game = Qarn::Game();
    auto group = game->ActiveGroup();
    auto inventory = group.IsNull() ? Ref<Inventory>() : group->Inventory();
    const bool needsInventory = hasItems || hasEquipment || knowsRecipes || !item.IsEmpty();
    if (needsInventory && inventory.IsNull()) {
        return false;
    }
    if (hasItems && inventory->Items()->IsEmpty()) {
        return false;
    }
    if (hasEquipment && !HasEquipment(inventory)) {
        return false;
    }
    if (knowsRecipes && inventory->Crafting()->IsEmpty()) {
        return false;
    }
    if ((knowsLogs && !game->Logs()->HasLogs()) || (hasQuests && !game->Quests()->HasQuests()) ||
        (hasNotEndedQuests && !game->Quests()->HasNotEndedQuests()) ||
        (hasEndedQuests && !game->Quests()->HasEndedQuests()) ||
        (hasBestiaryEntries && game->Bestiary()->Count() == 0)) {
        return false;
    }
    return item.IsEmpty() || inventory->Has(item);
}

bool Requirement::HasEquipment(Ref<Inventory> inventory) {
    return !inventory->Weapons()->IsEmpty() || !inventory->Armors()->IsEmpty() ||
           (checkEquipped && inventory->HasEquippedEquipment());
}

bool CombatantRequirement::Check() {
    auto group = Qarn::Game()->ActiveGroup();
    if (group.IsNull()) {
        return false;
    }
    for (auto member : group->GetGroup()) {
        if (member && member->ID() == id) {
            return StatusRequirement::Check(member, req, needed);
        }
    }
    return false;
}

}  // namespace QarnFramework
