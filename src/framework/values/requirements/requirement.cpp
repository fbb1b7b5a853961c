/*
 * Tests a whole set of demands on the running game and the player's active group, and gives a
 * single yes or no. `Requirement::Check` runs the game state, the variables, the group, the
 * particular combatants and then the possessions and journals, and stops at the first failure. A
 * missing active group is no failure in itself: it fails only the tests that need one.
 * `CombatantRequirement` handles one wanted member, and shares `StatusRequirement::Check` with the
 * group test.
 */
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
    QARN_MEANS(name, "Names the requirement in the project's lists; the player never sees it.");
    QARN_MEANS(gameState,
               "The game states the requirement needs (in battle, in a menu, in control and the rest); every other "
               "test must hold as well.");
    QARN_MEANS(variables, "Conditions on the game's variables that must hold.");
    QARN_MEANS(useGroupSize, "The player's active group must have at least `minGroupSize` members.");
    QARN_MEANS(minGroupSize, "The fewest members the group may have, with `useGroupSize`.");
    QARN_MEANS(useBattleSize,
               "The player's active group must have at least `minBattleSize` members in its battle group.");
    QARN_MEANS(minBattleSize, "The fewest battle group members the group may have, with `useBattleSize`.");
    QARN_MEANS(needed,
               "Whether every one of `req` must hold for a member, or any one of them; each member tested must pass.");
    QARN_MEANS(onlyBattle,
               "`req` is tested on the members of the battle group alone; off, on every member of the group.");
    QARN_MEANS(req,
               "Status requirements that each tested member of the player's group must meet, by `needed`; with no "
               "active group, any such requirement fails.");
    QARN_MEANS(combatant,
               "Particular combatants the player's group must hold, each meeting its own status requirements.");
    QARN_MEANS(hasItems, "The group's inventory must hold at least one item.");
    QARN_MEANS(hasEquipment,
               "The group's inventory must hold at least one weapon or armour; with `checkEquipped`, one worn by a "
               "member counts too.");
    QARN_MEANS(checkEquipped,
               "With `hasEquipment`, equipment worn by a member counts as well as what the inventory holds.");
    QARN_MEANS(knowsRecipes, "The group must know at least one crafting recipe.");
    QARN_MEANS(knowsLogs, "The game must hold at least one log.");
    QARN_MEANS(hasQuests, "The game must hold at least one quest, in any state.");
    QARN_MEANS(hasNotEndedQuests, "The game must hold at least one quest that has not ended.");
    QARN_MEANS(hasEndedQuests, "The game must hold at least one quest that has ended.");
    QARN_MEANS(hasBestiaryEntries, "The bestiary must hold at least one entry.");
    QARN_MEANS(item,
               "Things the group's inventory must hold, each in its quantity; an entry whose chance fails as the "
               "requirement is tested counts as held.");
}

QARN_CLASS(CombatantRequirement, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
    QARN_STORED(needed, req);
    QARN_MEANS(id, "The combatant that must be a member of the player's active group.");
    QARN_MEANS(needed, "Whether every one of `req` must hold for that member, or any one of them.");
    QARN_MEANS(req, "Status requirements the member must meet; none, being a member is enough.");
}

bool Requirement::Check() {
    // The order matters for `item`, whose entries may depend on chance: `CheckGeneral` stands
    // last, so the inventory is asked for them only after everything before it has passed.
    return gameState->Check() && variables->CheckVariables() && CheckGroup() && CheckCombatants() && CheckGeneral();
}

bool Requirement::CheckGroup() {
    auto group = Qarn::Game()->ActiveGroup();
    if (group.IsNull()) {
        // Without a group, the result is true only if neither size nor any status requirement is
        // asked for.
        return !useGroupSize && !useBattleSize && req.IsEmpty();
    }
    // Both minimums are inclusive: with `minGroupSize` at 3, a group of 3 passes and one of 2
    // fails. The sizes are tested whatever `onlyBattle` says, since that chooses only the members
    // for `req`.
    if ((useGroupSize && group->Size() < minGroupSize) || (useBattleSize && group->BattleSize() < minBattleSize)) {
        return false;
    }
    const List<Ref<Combatant>> members = onlyBattle ? group->GetBattle() : group->GetGroup();
    // Empty places are skipped. `needed` combines the entries of `req` for one member; across
    // members there is no such choice, and the first one to fail ends the test. A list without
    // members passes.
    for (auto member : members) {
        if (member && !StatusRequirement::Check(member, req, needed)) {
            return false;
        }
    }
    return true;
}

bool Requirement::CheckCombatants() {
    // Every entry must pass, and an empty list does.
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
    // The inventory belongs to the group, so without a group it stays null here.
    auto inventory = group.IsNull() ? Ref<Inventory>() : group->Inventory();
    // Logs, quests and the bestiary are left out because they come from the game handler; they can
    // be tested without a group or an inventory.
    const bool needsInventory = hasItems || hasEquipment || knowsRecipes || !item.IsEmpty();
    // The tests below use the inventory without looking for null again, so a new test that reads
    // it must also be added to `needsInventory`.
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
    // The empty list has to be tested first: when nothing asks for the inventory, it may still be
    // null at this point.
    return item.IsEmpty() || inventory->Has(item);
}

// Expects an inventory that is not null, which `CheckGeneral` has made sure of. Weapons or armour
// lying in it are enough; worn equipment is asked about only if there are none and `checkEquipped`
// is on.
bool Requirement::HasEquipment(Ref<Inventory> inventory) {
    return !inventory->Weapons()->IsEmpty() || !inventory->Armors()->IsEmpty() ||
           (checkEquipped && inventory->HasEquippedEquipment());
}

// Looks through the whole group, not just its battle members, and `onlyBattle` of the enclosing
// requirement has no effect here.
bool CombatantRequirement::Check() {
    auto group = Qarn::Game()->ActiveGroup();
    if (group.IsNull()) {
        return false;
    }
    for (auto member : group->GetGroup()) {
        if (member && member->ID() == id) {
            // The first member with this ID decides the result; a later one with the same ID is
            // not tested.
            return StatusRequirement::Check(member, req, needed);
        }
    }
    return false;
}

}  // namespace QarnFramework
