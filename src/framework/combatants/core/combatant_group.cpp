/*
 * Builds groups of combatants from a template, or adds the template's content to a group that
 * exists already. Making a new group only creates it for its faction and passes it on to `Join`,
 * which does all the filling: members first, then money and item drops into the group's loot, then
 * the formation. Each member asks its requirement before it is created, so the same template can
 * give groups of different sizes as difficulty and variables change.
 */
#include "framework/combatants/core/combatant_group.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(CombatantGroup, BaseIndexData) {
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED(name, useFormation, member, itemDrop);
    QARN_MEANS(name, "The group's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(useFormation, "The group takes the formation `formationID` as it is made.");
    QARN_MEANS(formationID, "The group's formation, with `useFormation`.");
    QARN_MEANS(member, "The combatants the group is made of, each made only while its requirement holds.");
    QARN_MEANS(money, "Money the group gives when it is defeated, by currency.");
    QARN_MEANS(itemDrop, "Items the group gives when it is defeated, each by its own chance.");
}

QARN_CLASS(CombatantGroupMemberRequirement, BaseData) {
    QARN_STORED(checkDifficulty, difficultyCheck, variableCondition);
    QARN_MEANS(checkDifficulty, "The member is made only while the game's difficulty passes `difficultyCheck`.");
    QARN_MEANS(difficultyCheck, "The comparison the game's difficulty must pass, with `checkDifficulty`.");
    QARN_MEANS(variableCondition, "Conditions on the game's variables that must hold for the member to be made.");
}

QARN_CLASS(CombatantGroupMember, BaseData) {
    QARN_STORED(combatant, requirement, ownBattleSpot, battleSpot);
    QARN_MEANS(combatant, "The combatant made, with its level and class.");
    QARN_MEANS(requirement, "The difficulty and variables the game must have for the member to be made.");
    QARN_MEANS(ownBattleSpot, "The member takes `battleSpot` in battle in place of the battle spots' place.");
    QARN_MEANS(battleSpot, "Where the member stands in battle, with `ownBattleSpot`.");
}

CombatantGroup::CombatantGroup() {
    // `money` is indexed by currency, so it starts with a zero for each one the project defines;
    // the currencies must be available before a template is made.
    money = List<int>::Filled(Qarn::Currencies()->Count(), 0);
}

// Goes through the default constructor so that `money` gets its size here too.
CombatantGroup::CombatantGroup(const std::string& name) : CombatantGroup() {
    this->name = name;
}

bool CombatantGroupMemberRequirement::Check() {
    // The difficulty counts only if the flag is set and a check is stored; a flag without a check
    // lets the member pass on to its variables.
    if (checkDifficulty && difficultyCheck && !difficultyCheck->Check()) {
        return false;
    }
    return variableCondition->CheckVariables(Qarn::Game()->Variables());
}

// Meant to be asked after `Check` has returned false: it repeats the difficulty test alone and, if
// that passes, puts the failure down to the variables.
std::string CombatantGroupMemberRequirement::Failure() {
    if (checkDifficulty && difficultyCheck && !difficultyCheck->Check()) {
        return "its difficultyCheck fails";
    }
    return "its variableCondition fails: " + variableCondition->Failure(Qarn::Game()->Variables());
}

void CombatantGroupMember::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data kept the combatant's fields in the member itself.
    if (data->Contains<int>("id")) {
        // The whole record is passed on, since the older fields lie beside the member's own ones;
        // they override what the base just read into `combatant`.
        combatant->SetData(data);
    }
}

// Returns null if the requirement fails or the combatant's own creation gives none.
Ref<Combatant> CombatantGroupMember::Create(Ref<Group> group, bool allowLevelZone, const Vector3& position) {
    if (!requirement->Check()) {
        return {};
    }
    const Ref<Combatant> created = combatant->Create(group, allowLevelZone, position);
    // The spot belongs to the created combatant's object, so it can be set only once that exists.
    if (created && ownBattleSpot) {
        created->Object()->SetCustomBattleSpot(battleSpot);
    }
    return created;
}

// Hands back the group even if no member's requirement held, so callers may receive one without
// members.
Ref<Group> CombatantGroup::CreateGroup(int factionID, bool allowLevelZone, const Vector3& position) {
    auto group = Make<Group>(factionID);
    Join(group, allowLevelZone, position);
    return group;
}

// Every call adds to the loot again: joining one group twice with 50 of a currency leaves two
// entries of 50.
void CombatantGroup::Join(Ref<Group> group, bool allowLevelZone, const Vector3& position) {
    for (auto entry : member) {
        entry->Create(group, allowLevelZone, position);
    }
    for (int currency = 0; currency < money.Count(); ++currency) {
        // The index is the currency's ID: {0, 25, 0} adds a single entry, 25 of currency 1. Zero
        // and negative amounts add nothing.
        if (money[currency] > 0) {
            group->Loot().Add(Make<MoneyShortcut>(currency, money[currency]));
        }
    }
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    const Ref<Combatant> target = active ? active->Leader() : Ref<Combatant>();
    for (auto drop : itemDrop) {
        // The chance is rolled here, as the group is filled, not at its defeat. This has to follow
        // the members' creation because the group's leader is passed to the roll; the player's
        // leader goes in as target, or null without an active group. A null result means no drop.
        if (auto shortcut = drop->CreateShortcutChance(group->Leader(), target)) {
            group->Loot().Add(shortcut);
        }
    }
    // Comes last, when the members are already made. Without the flag, the group keeps the
    // formation it has.
    if (useFormation) {
        group->SetFormation(formationID);
    }
}

}  // namespace QarnFramework
