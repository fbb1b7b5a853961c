/*
 * Answers single questions about one combatant, from its abilities and battle state to its AI
 * slots, group, research and inventory. `SetData` loads a type's settings and takes over values
 * kept under other keys, `Check` reads the combatant's present state, and `Listen` adds or removes
 * a listener on a matching change event. Types with a flag such as `isValid` or `isEquipped`
 * compare the fact with it by `==`, so switching the flag off turns the question round. No result
 * is stored between calls. The AI, group and research types share one listening helper for each of
 * these areas.
 */
#include "framework/values/requirements/requirement_types.h"

#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/journal/research/research_handler.h"
#include "framework/values/requirements/status_changed.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework::Requirements {

QARN_CLASS(AbilityRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level, abilityCheck, isValid);
    QARN_MEANS(abilityID, "The ability looked for, at `level` or higher, in the list that `abilityCheck` names.");
    QARN_MEANS(level, "The lowest level of `abilityID` that counts as having it.");
    QARN_MEANS(abilityCheck,
               "Where the ability is looked for: any the combatant has, only those it learned, those its group "
               "learned, or its temporary ones.");
    QARN_MEANS(isValid, "On, the requirement is met when the ability is there; off, when it is not.");
}

QARN_CLASS(AbilityTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(useSubTypes, isValid, checkAttacks, checkCounter, checkClass, checkActive, checkPassive,
                checkTemporary);
    QARN_MEANS(abilityTypeID,
               "The ability type looked for among the lists the `check` keys choose; below 0, an ability of any type "
               "counts.");
    QARN_MEANS(useSubTypes, "An ability of a type below `abilityTypeID` counts too; off, only that type itself.");
    QARN_MEANS(isValid, "On, the requirement is met when such an ability is found; off, when none is.");
    QARN_MEANS(checkAttacks, "The combatant's base attacks are searched.");
    QARN_MEANS(checkCounter, "The combatant's counter attack is searched.");
    QARN_MEANS(checkClass, "The ability of the combatant's class is searched.");
    QARN_MEANS(checkActive, "The combatant's usable abilities are searched, filtered by `checkTemporary`.");
    QARN_MEANS(checkPassive, "The combatant's passive abilities are searched, filtered by `checkTemporary`.");
    QARN_MEANS(checkTemporary,
               "Whether temporary abilities among the usable and passive ones count: too, not at all, or only they.");
}

QARN_CLASS(ActionBarRequirementType, BaseStatusRequirementType) {
    QARN_STORED(usedActionBar, check);
    QARN_MEANS(usedActionBar,
               "`check` is made on the part of the action bar already spent this turn; off, on the action bar "
               "itself.");
    QARN_MEANS(check, "The comparison the combatant's action bar must pass.");
}

QARN_CLASS(GridMoveRangeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(maxGridMoveRange, check);
    QARN_MEANS(maxGridMoveRange,
               "`check` is made on the most the combatant may move on the grid; off, on what is left.");
    QARN_MEANS(check, "The comparison the combatant's grid move range must pass.");
}

QARN_CLASS(InActionRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isInAction);
    QARN_MEANS(isInAction,
               "On, met while the combatant casts, performs or ends an action; off, met while it is free to choose "
               "one.");
}

QARN_CLASS(InBattleRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isInBattle);
    QARN_MEANS(isInBattle, "On, met by a combatant that is fighting in a battle; off, met by one that is not.");
}

QARN_CLASS(IsCastingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isCasting);
    QARN_MEANS(isCasting, "On, met while the combatant casts an action; off, met while it does not.");
}

QARN_CLASS(IsChoosingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isChoosing);
    QARN_MEANS(isChoosing, "On, met while the combatant is choosing its next action; off, met while it is not.");
}

QARN_CLASS(TurnStateRequirementType, BaseStatusRequirementType) {
    QARN_STORED(turnState, isTurnStateValid);
    QARN_MEANS(turnState, "The point of the combatant's battle turn tested: before, during or after its turn.");
    QARN_MEANS(isTurnStateValid, "On, met when the combatant is at `turnState`; off, when it is anywhere else.");
}

QARN_CLASS(AIBehaviourRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(behaviourID, Id(QarnDataType::AIBehaviour));
    QARN_STORED(isEquipped);
    QARN_MEANS(behaviourID, "The AI behaviour looked for in the combatant's AI behaviour slots.");
    QARN_MEANS(isEquipped, "On, met when `behaviourID` is in a slot; off, when it is not.");
}

QARN_CLASS(AIBehaviourSlotCountRequirementType, BaseStatusRequirementType) {
    QARN_STORED(check);
    QARN_MEANS(check, "The comparison the number of the combatant's AI behaviour slots must pass.");
}

QARN_CLASS(AIRulesetRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(rulesetID, Id(QarnDataType::AIRuleset));
    QARN_STORED(isEquipped);
    QARN_MEANS(rulesetID, "The AI ruleset looked for in the combatant's AI ruleset slots.");
    QARN_MEANS(isEquipped, "On, met when `rulesetID` is in a slot; off, when it is not.");
}

QARN_CLASS(AIRulesetSlotCountRequirementType, BaseStatusRequirementType) {
    QARN_STORED(check);
    QARN_MEANS(check, "The comparison the number of the combatant's AI ruleset slots must pass.");
}

QARN_CLASS(AITypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(aiTypeID, Id(QarnDataType::AIType));
    QARN_STORED(useSubTypes, isEquipped);
    QARN_MEANS(aiTypeID, "The AI type looked for among the behaviours and rulesets in the combatant's AI slots.");
    QARN_MEANS(useSubTypes, "One of a type below `aiTypeID` counts too; off, only that type itself.");
    QARN_MEANS(isEquipped, "On, met when one of that type is in a slot; off, when none is.");
}

QARN_CLASS(GroupLeaderRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isLeader);
    QARN_MEANS(isLeader, "On, met when the combatant leads its group; off, when it does not.");
}

QARN_CLASS(GroupMemberIndexRequirementType, BaseStatusRequirementType) {
    QARN_STORED(index, isIndex, battleGroup);
    QARN_MEANS(index, "The place in the group's list tested, from 0; a combatant without a group has place -1.");
    QARN_MEANS(isIndex, "On, met when the combatant stands at `index`; off, when it stands anywhere else.");
    QARN_MEANS(battleGroup, "The place is counted among the group's battle members; off, among all its members.");
}

QARN_CLASS(GroupSizeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(battleGroup, check);
    QARN_MEANS(battleGroup, "The group's battle members are counted; off, all its members.");
    QARN_MEANS(check, "The comparison the size of the combatant's group must pass; without a group the size is 1.");
}

QARN_CLASS(ActivePlayerGroupRequirementType, BaseStatusRequirementType) {
    QARN_STORED(inActivePlayerGroup);
    QARN_MEANS(inActivePlayerGroup,
               "On, met when the combatant belongs to the group the player controls; off, when it does not.");
}

QARN_CLASS(CombatantRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(isCombatant, combatantScope);
    QARN_MEANS(combatantID, "The combatant looked for, where `combatantScope` says.");
    QARN_MEANS(isCombatant, "On, met when `combatantID` is found; off, when it is not.");
    QARN_MEANS(combatantScope,
               "Where `combatantID` is looked for: the combatant itself, or that part of its group (battle, all, "
               "outside battle, reserve, or all with the battle members first).");
}

QARN_CLASS(CombatantTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(combatantTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED(useSubTypes, isCombatantType);
    QARN_MEANS(combatantTypeID, "The combatant type the combatant is tested for.");
    QARN_MEANS(useSubTypes, "A combatant of a type below `combatantTypeID` counts too; off, only that type itself.");
    QARN_MEANS(isCombatantType, "On, met when the combatant is of that type; off, when it is not.");
}

QARN_CLASS(IsResearchingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isResearching);
    QARN_MEANS(isResearching, "On, met while any research of the combatant is running; off, while none is.");
}

QARN_CLASS(ResearchItemRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    // The string refers to the member `researchTreeID` by name, so renaming that member means
    // changing it here too.
    QARN_STORED_WITH(researchItem, SubId(QarnDataType::ResearchTree, "researchTreeID"));
    QARN_STORED(checkResearchCount, check, researchItemState);
    QARN_MEANS(researchTreeID, "The research tree that holds `researchItem`.");
    QARN_MEANS(researchItem, "The research item of `researchTreeID` whose state or count is tested.");
    QARN_MEANS(checkResearchCount,
               "`check` is made on how often the combatant researched the item; off, `researchItemState` is "
               "tested.");
    QARN_MEANS(check, "The comparison the item's research count must pass, with `checkResearchCount` on.");
    QARN_MEANS(researchItemState, "The state the item must be in, with `checkResearchCount` off.");
}

QARN_CLASS(ResearchTreeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    QARN_STORED(researchTreeState);
    QARN_MEANS(researchTreeID, "The research tree whose state is tested.");
    QARN_MEANS(researchTreeState, "The state the combatant's tree must be in: known, unknown or complete.");
}

QARN_CLASS(InventoryRequirementType, BaseStatusRequirementType) {
    QARN_STORED(itemCheck, inInventory);
    QARN_MEANS(itemCheck, "The item and quantity looked for in the combatant's inventory.");
    QARN_MEANS(inInventory, "On, met when the inventory holds `itemCheck`; off, when it does not.");
}

// Abilities

void AbilityRequirementType::SetData(Ref<DataObject> data) {
    // The base load comes first, so that the conversions below have the last word on `abilityID`,
    // `isValid` and `abilityCheck`.
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, abilityID);
    data->Get("abilityValid", isValid);
    // A record with `knowsAbility` overrides what `abilityValid` has set, and also replaces
    // `abilityCheck`.
    if (auto knows = data->Find<bool>("knowsAbility")) {
        isValid = *knows;
        // The `&&` binds before the `?`. With `knowsAbility` and `learned` both true, only learned
        // abilities count. With `knowsAbility` false, `learned` is disregarded: the check becomes
        // `Known` with `isValid` off, so the combatant must not have the ability from any source
        // that `Has` covers.
        abilityCheck = *knows && data->GetOr("learned", false) ? AbilityCheckType::Learned : AbilityCheckType::Known;
    }
}

bool AbilityRequirementType::Check(Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    switch (abilityCheck) {
        case AbilityCheckType::Known:
            // With `isValid` off and the ability missing, false equals false and the requirement
            // is met.
            return abilities->Has(abilityID, level) == isValid;
        case AbilityCheckType::Learned:
            return abilities->HasLearned(abilityID, level) == isValid;
        case AbilityCheckType::GroupAbility:
            // The parentheses are needed because `==` binds tighter than `&&`. Without them, a
            // combatant that has no group would fail even with `isValid` off; as written, it
            // counts as not having the ability, which then meets the requirement.
            return (combatant->HasGroup() && combatant->Group()->Abilities()->HasLearned(abilityID, level)) == isValid;
        case AbilityCheckType::Temporary:
            return abilities->HasTemporary(abilityID, level) == isValid;
    }
    // Reached only with a value that is none of the four cases; it fails whatever `isValid` says.
    return false;
}

void AbilityRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // Adding and removing go through the same line, and `add` decides between them. The callback
    // is bound anew on each call, so removal depends on the same listener and method being named
    // both times.
    Toggle(combatant->Abilities()->AbilitiesChanged(), QARN_BIND(listener, AbilitiesChanged), add);
}

bool AbilityTypeRequirementType::Check(Ref<Combatant> combatant) {
    // Gathers the matching abilities and asks only whether there are any. The arguments go by
    // position, and neighbouring switches are easily swapped unnoticed, so their order must stay
    // that of the parameters of `GetByType`.
    const bool has = !combatant->Abilities()
                          ->GetByType(useSubTypes, abilityTypeID, checkAttacks, checkCounter, checkClass, checkActive,
                                      checkPassive, checkTemporary)
                          .IsEmpty();
    // One match or several make no difference: three abilities found with `isValid` on pass, and
    // with it off they fail.
    return has == isValid;
}

void AbilityTypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Abilities()->AbilitiesChanged(), QARN_BIND(listener, AbilitiesChanged), add);
}

// Battle state

void ActionBarRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // Lets `check` take over a comparison and its number from the keys `comparison` and `value` of
    // this type's own record. It follows the base load, so the load cannot overwrite the result.
    check->UpgradeFloat(data, "comparison", "value");
}

bool ActionBarRequirementType::Check(Ref<Combatant> combatant) {
    auto battle = combatant->Battle();
    // `usedActionBar` chooses just the number to compare; the combatant is handed to the
    // comparison along with it.
    return check->Check(usedActionBar ? battle->UsedActionBar() : battle->ActionBar(), combatant);
}

void ActionBarRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // One event serves both settings of `usedActionBar`, so the listener need not be moved between
    // events when that differs.
    Toggle(combatant->Battle()->ActionBarChanged(), QARN_BIND(listener, CombatantActionBarChanged), add);
}

void GridMoveRangeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // The same two keys as for the action bar, again read after the base load.
    check->UpgradeFloat(data, "comparison", "value");
}

bool GridMoveRangeRequirementType::Check(Ref<Combatant> combatant) {
    auto battle = combatant->Battle();
    // Only the chosen range is read: the greatest one with `maxGridMoveRange` on, otherwise the
    // one that remains.
    return check->Check(maxGridMoveRange ? battle->GridMoveRangeMax() : battle->GridMoveRange(), combatant);
}

void GridMoveRangeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->GridMoveRangeChanged(), QARN_BIND(listener, CombatantGridMoveRangeChanged), add);
}

bool InActionRequirementType::Check(Ref<Combatant> combatant) {
    // Every state except `Available` counts as being in action, so a state added to the
    // enumeration would count too unless it is excluded here. A combatant that is `Available`
    // gives false, which meets the requirement only with `isInAction` off.
    return (combatant->Actions()->ActionState() != CombatantActionState::Available) == isInAction;
}

void InActionRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->ActionStateChanged(), QARN_BIND(listener, CombatantActionStateChanged), add);
}

bool InBattleRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->Battle()->InBattle() == isInBattle;
}

void InBattleRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // The event comes from the same battle part that `Check` reads, so the two must be changed
    // together.
    Toggle(combatant->Battle()->BattleStateChanged(), QARN_BIND(listener, CombatantBattleStateChanged), add);
}

bool IsCastingRequirementType::Check(Ref<Combatant> combatant) {
    // Asks about casting alone, so it is narrower than the action test above, which any state but
    // `Available` satisfies.
    return combatant->Actions()->IsCasting() == isCasting;
}

void IsCastingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->CastingStateChanged(), QARN_BIND(listener, CombatantCastingStateChanged), add);
}

bool IsChoosingRequirementType::Check(Ref<Combatant> combatant) {
    // Choosing has a query and an event of its own, and is not derived from the action state.
    return combatant->Actions()->IsChoosing() == isChoosing;
}

void IsChoosingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->ChoosingStateChanged(), QARN_BIND(listener, CombatantChoosingStateChanged), add);
}

void TurnStateRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // `turnEnded` goes into the flag, not into `turnState`: a stored false turns the test round,
    // so that the combatant must be anywhere but at `turnState`.
    data->Get("turnEnded", isTurnStateValid);
}

bool TurnStateRequirementType::Check(Ref<Combatant> combatant) {
    // The inner comparison finds out whether the combatant is at `turnState`, the outer one
    // applies the flag. A combatant at another point gives false, and false equals a flag that is
    // off, so the requirement is met.
    return (combatant->Battle()->TurnState() == turnState) == isTurnStateValid;
}

void TurnStateRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->TurnStateChanged(), QARN_BIND(listener, CombatantTurnStateChanged), add);
}

// Battle AI

namespace {

// Shared by the five AI types, which all depend on the same change event of the combatant's AI.
// The listener is therefore told of any change that raises it, and has to run `Check` to learn
// whether the result differs.
void ListenToAI(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, CombatantAIChanged);
    if (add) {
        combatant->AI()->Changed() += entry;
    } else {
        // The entry removed is a newly bound one, not the object that was added, so it has to
        // compare equal to the earlier one for the same listener.
        combatant->AI()->Changed() -= entry;
    }
}

/// Older slot counts were stored under one of two pairs of keys.
void UpgradeSlotCount(Ref<DataObject> data, Ref<ValueCheck> check) {
    // The presence of `aiSlotCount` decides: if a record holds both counts, that pair wins and
    // `slotCount` is not read. With neither, the second pair is still handed to `check`.
    if (data->Contains<int>("aiSlotCount")) {
        check->UpgradeInt(data, "aiSlotComparison", "aiSlotCount");
    } else {
        check->UpgradeInt(data, "comparison", "slotCount");
    }
}

}  // namespace

void AIBehaviourRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, behaviourID);
    // `aiEquipped` is another key for `isEquipped`, read after the base load so that it takes
    // precedence.
    data->Get("aiEquipped", isEquipped);
}

bool AIBehaviourRequirementType::Check(Ref<Combatant> combatant) {
    // With the behaviour in no slot and `isEquipped` off, false equals false and the requirement
    // is met.
    return combatant->AI()->IsAIBehaviourEquipped(behaviourID) == isEquipped;
}

void AIBehaviourRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AIBehaviourSlotCountRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // The ruleset count uses the same helper, so a change to the keys affects both slot count
    // types.
    UpgradeSlotCount(data, check);
}

bool AIBehaviourSlotCountRequirementType::Check(Ref<Combatant> combatant) {
    // Compares the length of the slot list; which behaviours are in the slots is not looked at.
    return check->Check(combatant->AI()->AIBehaviourSlot().Count(), combatant);
}

void AIBehaviourSlotCountRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AIRulesetRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, rulesetID);
    // Reads the same key as the behaviour type does, since each type has a record of its own and
    // the two cannot clash.
    data->Get("aiEquipped", isEquipped);
}

bool AIRulesetRequirementType::Check(Ref<Combatant> combatant) {
    // The ID is matched against rulesets only; a behaviour with the same number does not count.
    return combatant->AI()->IsAIRulesetEquipped(rulesetID) == isEquipped;
}

void AIRulesetRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AIRulesetSlotCountRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSlotCount(data, check);
}

bool AIRulesetSlotCountRequirementType::Check(Ref<Combatant> combatant) {
    // Mirrors the behaviour slot count, but on the separate list of ruleset slots.
    return check->Check(combatant->AI()->AIRulesetSlot().Count(), combatant);
}

void AIRulesetSlotCountRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AITypeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, aiTypeID);
    data->Get("aiEquipped", isEquipped);
}

bool AITypeRequirementType::Check(Ref<Combatant> combatant) {
    // The search through slots and subtypes is left to the AI; only the flag is applied here. With
    // `isEquipped` off, a single match is enough to fail the requirement.
    return combatant->AI()->IsAITypeEquipped(aiTypeID, useSubTypes) == isEquipped;
}

void AITypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

// Combatant and group

namespace {

// Shared by the five types below that depend on the combatant's group. The event belongs to the
// combatant, not to the group, so it can be listened to even while the combatant has none.
void ListenToGroup(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, CombatantGroupChanged);
    if (add) {
        combatant->GroupChanged() += entry;
    } else {
        combatant->GroupChanged() -= entry;
    }
}

// Without a group the list is empty, not an error, and the caller then finds no one in it.
List<Ref<Combatant>> MembersInScope(Ref<Combatant> combatant, MenuCombatantScope scope) {
    List<Ref<Combatant>> members;
    if (combatant->HasGroup()) {
        combatant->Group()->GetMembers(scope, members);
    }
    return members;
}

// A range test, so it relies on the order of the enumeration: `Current` must stay the first valid
// scope and `GroupBattleSorted` the last, with no gaps between them.
bool IsKnownScope(MenuCombatantScope scope) {
    return scope >= MenuCombatantScope::Current && scope <= MenuCombatantScope::GroupBattleSorted;
}

}  // namespace

bool ActivePlayerGroupRequirementType::Check(Ref<Combatant> combatant) {
    // Whether the combatant is in the player's group is read from the combatant's own state,
    // without comparing groups here.
    return combatant->IsPlayerControlled() == inActivePlayerGroup;
}

void ActivePlayerGroupRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

void CombatantRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, combatantID);
}

bool CombatantRequirementType::Check(Ref<Combatant> combatant) {
    // Must come before the flag is applied. Otherwise an unknown scope could end in an empty
    // search, and with `isCombatant` off that would meet the requirement; here it fails either
    // way.
    if (!IsKnownScope(combatantScope)) {
        return false;
    }
    // Handled without the member list, so a combatant that has no group can still be compared with
    // itself.
    if (combatantScope == MenuCombatantScope::Current) {
        return (combatant->ID() == combatantID) == isCombatant;
    }
    bool found = false;
    for (auto member : MembersInScope(combatant, combatantScope)) {
        // Empty places in the list are passed over, and the first hit settles the search.
        if (member && member->ID() == combatantID) {
            found = true;
            break;
        }
    }
    // A combatant without a group finds nobody, so for any scope but `Current` the result is false
    // with `isCombatant` on and true with it off.
    return found == isCombatant;
}

void CombatantRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

void CombatantTypeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, combatantTypeID);
}

bool CombatantTypeRequirementType::Check(Ref<Combatant> combatant) {
    const int typeID = combatant->TypeID();
    bool matches = typeID == combatantTypeID;
    // The type registry is asked only when the IDs differ and subtypes count. If the combatant has
    // type 5 and type 2 is wanted, type 5 is looked up and asked whether it lies below 2.
    if (!matches && useSubTypes) {
        matches = Qarn::CombatantTypes()->Get(typeID)->IsSubTypeOf(combatantTypeID);
    }
    return matches == isCombatantType;
}

bool GroupLeaderRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->IsLeader() == isLeader;
}

void GroupLeaderRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

bool GroupMemberIndexRequirementType::Check(Ref<Combatant> combatant) {
    // The starting value stands for having no group. With `index` at 0, such a combatant fails
    // while `isIndex` is on and passes while it is off; an `index` of -1 matches it.
    int position = -1;
    if (combatant->HasGroup()) {
        auto group = combatant->Group();
        // The same combatant can have different places in the two lists, so `index` has a meaning
        // only together with `battleGroup`.
        position = (battleGroup ? group->GetBattle() : group->GetGroup()).IndexOf(combatant);
    }
    return (position == index) == isIndex;
}

void GroupMemberIndexRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

void GroupSizeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // As with the AI slot counts, the longer key decides which pair is taken over, and it wins
    // when both are present.
    if (data->Contains<int>("groupSize")) {
        check->UpgradeInt(data, "groupSizeComparison", "groupSize");
    } else {
        check->UpgradeInt(data, "comparison", "size");
    }
}

bool GroupSizeRequirementType::Check(Ref<Combatant> combatant) {
    // A combatant on its own counts as a group of one, even with `battleGroup` on, so a check for
    // at least 2 fails.
    int size = 1;
    if (combatant->HasGroup()) {
        // Once there is a group, its own number replaces the 1: a group of four with no battle
        // members gives 0 with `battleGroup` on and 4 with it off.
        size = battleGroup ? combatant->Group()->BattleSize() : combatant->Group()->Size();
    }
    return check->Check(size, combatant);
}

void GroupSizeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

// Research

namespace {

// Shared by the three research types, which all read the same research part of the combatant. As
// with the AI helper, the event does not say which tree or item is meant, so the listener has to
// check again.
void ListenToResearch(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, CombatantResearchChanged);
    if (add) {
        combatant->Research()->Changed() += entry;
    } else {
        combatant->Research()->Changed() -= entry;
    }
}

}  // namespace

bool IsResearchingRequirementType::Check(Ref<Combatant> combatant) {
    // Turns the number of running researches into a yes or no before the flag is applied: two
    // running give true, as does one, and none gives false.
    return (combatant->Research()->InResearch() > 0) == isResearching;
}

void IsResearchingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToResearch(combatant, listener, add);
}

void ResearchItemRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, researchTreeID);
    // Only the comparison of the research count has keys of its own to take over;
    // `checkResearchCount` and `researchItemState` are not touched here.
    check->UpgradeInt(data, "researchCountComparison", "researchCount");
}

bool ResearchItemRequirementType::Check(Ref<Combatant> combatant) {
    auto research = combatant->Research();
    // Exactly one of the two tests is made, and the settings of the other have no effect. The
    // whole comparison is passed on, because the research part knows the count. There is no flag
    // to turn either result round.
    if (checkResearchCount) {
        return research->CheckItemResearchCount(researchTreeID, researchItem, check);
    }
    return research->CheckItemState(researchTreeID, researchItem, researchItemState);
}

void ResearchItemRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToResearch(combatant, listener, add);
}

void ResearchTreeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, researchTreeID);
}

bool ResearchTreeRequirementType::Check(Ref<Combatant> combatant) {
    // Also depends on the order of its enumeration: a state added before `Known` or after
    // `Complete` would fail here until the limits are moved. The test keeps such values from being
    // passed on to the research part.
    if (researchTreeState < ResearchTreeStateCheck::Known || researchTreeState > ResearchTreeStateCheck::Complete) {
        return false;
    }
    return combatant->Research()->CheckTreeState(researchTreeID, researchTreeState);
}

void ResearchTreeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToResearch(combatant, listener, add);
}

// Inventory

bool InventoryRequirementType::Check(Ref<Combatant> combatant) {
    // With `inInventory` off, holding less than the asked quantity is enough to meet the
    // requirement, so the combatant may still own some of the item.
    return itemCheck->Has(combatant->Inventory()) == inInventory;
}

void InventoryRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // The event is taken from the combatant and not from the inventory that `Check` reads through
    // it.
    Toggle(combatant->InventoryChanged(), QARN_BIND(listener, CombatantInventoryChanged), add);
}

}  // namespace QarnFramework::Requirements
