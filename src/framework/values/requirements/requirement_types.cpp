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
}

QARN_CLASS(AbilityTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(useSubTypes, isValid, checkAttacks, checkCounter, checkClass, checkActive, checkPassive,
                checkTemporary);
}

QARN_CLASS(ActionBarRequirementType, BaseStatusRequirementType) {
    QARN_STORED(usedActionBar, check);
}

QARN_CLASS(GridMoveRangeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(maxGridMoveRange, check);
}

QARN_CLASS(InActionRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isInAction);
}

QARN_CLASS(InBattleRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isInBattle);
}

QARN_CLASS(IsCastingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isCasting);
}

QARN_CLASS(IsChoosingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isChoosing);
}

QARN_CLASS(TurnStateRequirementType, BaseStatusRequirementType) {
    QARN_STORED(turnState, isTurnStateValid);
}

QARN_CLASS(AIBehaviourRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(behaviourID, Id(QarnDataType::AIBehaviour));
    QARN_STORED(isEquipped);
}

QARN_CLASS(AIBehaviourSlotCountRequirementType, BaseStatusRequirementType) {
    QARN_STORED(check);
}

QARN_CLASS(AIRulesetRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(rulesetID, Id(QarnDataType::AIRuleset));
    QARN_STORED(isEquipped);
}

QARN_CLASS(AIRulesetSlotCountRequirementType, BaseStatusRequirementType) {
    QARN_STORED(check);
}

QARN_CLASS(AITypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(aiTypeID, Id(QarnDataType::AIType));
    QARN_STORED(useSubTypes, isEquipped);
}

QARN_CLASS(GroupLeaderRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isLeader);
}

QARN_CLASS(GroupMemberIndexRequirementType, BaseStatusRequirementType) {
    QARN_STORED(index, isIndex, battleGroup);
}

QARN_CLASS(GroupSizeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(battleGroup, check);
}

QARN_CLASS(ActivePlayerGroupRequirementType, BaseStatusRequirementType) {
    QARN_STORED(inActivePlayerGroup);
}

QARN_CLASS(CombatantRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(isCombatant, combatantScope);
}

QARN_CLASS(CombatantTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(combatantTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED(useSubTypes, isCombatantType);
}

QARN_CLASS(IsResearchingRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isResearching);
}

QARN_CLASS(ResearchItemRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    QARN_STORED_WITH(researchItem, SubId(QarnDataType::ResearchTree, "researchTreeID"));
    QARN_STORED(checkResearchCount, check, researchItemState);
}

QARN_CLASS(ResearchTreeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(researchTreeID, Id(QarnDataType::ResearchTree));
    QARN_STORED(researchTreeState);
}

QARN_CLASS(InventoryRequirementType, BaseStatusRequirementType) {
    QARN_STORED(itemCheck, inInventory);
}

// Abilities

void AbilityRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, abilityID);
    data->Get("abilityValid", isValid);
    if (auto knows = data->Find<bool>("knowsAbility")) {
        isValid = *knows;
        abilityCheck = *knows && data->GetOr("learned", false) ? AbilityCheckType::Learned : AbilityCheckType::Known;
    }
}

bool AbilityRequirementType::Check(Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    switch (abilityCheck) {
        case AbilityCheckType::Known:
            return abilities->Has(abilityID, level) == isValid;
        case AbilityCheckType::Learned:
            return abilities->HasLearned(abilityID, level) == isValid;
        case AbilityCheckType::GroupAbility:
            return (combatant->HasGroup() && combatant->Group()->Abilities()->HasLearned(abilityID, level)) == isValid;
        case AbilityCheckType::Temporary:
            return abilities->HasTemporary(abilityID, level) == isValid;
    }
    return false;
}

void AbilityRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Abilities()->AbilitiesChanged(), QARN_BIND(listener, AbilitiesChanged), add);
}

bool AbilityTypeRequirementType::Check(Ref<Combatant> combatant) {
    const bool has = !combatant->Abilities()
                          ->GetByType(useSubTypes, abilityTypeID, checkAttacks, checkCounter, checkClass, checkActive,
                                      checkPassive, checkTemporary)
                          .IsEmpty();
    return has == isValid;
}

void AbilityTypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Abilities()->AbilitiesChanged(), QARN_BIND(listener, AbilitiesChanged), add);
}

// Battle state

void ActionBarRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    check->UpgradeFloat(data, "comparison", "value");
}

bool ActionBarRequirementType::Check(Ref<Combatant> combatant) {
    auto battle = combatant->Battle();
    return check->Check(usedActionBar ? battle->UsedActionBar() : battle->ActionBar(), combatant);
}

void ActionBarRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->ActionBarChanged(), QARN_BIND(listener, CombatantActionBarChanged), add);
}

void GridMoveRangeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    check->UpgradeFloat(data, "comparison", "value");
}

bool GridMoveRangeRequirementType::Check(Ref<Combatant> combatant) {
    auto battle = combatant->Battle();
    return check->Check(maxGridMoveRange ? battle->GridMoveRangeMax() : battle->GridMoveRange(), combatant);
}

void GridMoveRangeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->GridMoveRangeChanged(), QARN_BIND(listener, CombatantGridMoveRangeChanged), add);
}

bool InActionRequirementType::Check(Ref<Combatant> combatant) {
    return (combatant->Actions()->ActionState() != CombatantActionState::Available) == isInAction;
}

void InActionRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->ActionStateChanged(), QARN_BIND(listener, CombatantActionStateChanged), add);
}

bool InBattleRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->Battle()->InBattle() == isInBattle;
}

void InBattleRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->BattleStateChanged(), QARN_BIND(listener, CombatantBattleStateChanged), add);
}

bool IsCastingRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->Actions()->IsCasting() == isCasting;
}

void IsCastingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->CastingStateChanged(), QARN_BIND(listener, CombatantCastingStateChanged), add);
}

bool IsChoosingRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->Actions()->IsChoosing() == isChoosing;
}

void IsChoosingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Actions()->ChoosingStateChanged(), QARN_BIND(listener, CombatantChoosingStateChanged), add);
}

void TurnStateRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    data->Get("turnEnded", isTurnStateValid);
}

bool TurnStateRequirementType::Check(Ref<Combatant> combatant) {
    return (combatant->Battle()->TurnState() == turnState) == isTurnStateValid;
}

void TurnStateRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Battle()->TurnStateChanged(), QARN_BIND(listener, CombatantTurnStateChanged), add);
}

// Battle AI

namespace {

void ListenToAI(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, CombatantAIChanged);
    if (add) {
        combatant->AI()->Changed() += entry;
    } else {
        combatant->AI()->Changed() -= entry;
    }
}

/// Older slot counts were stored under one of two pairs of keys.
void UpgradeSlotCount(Ref<DataObject> data, Ref<ValueCheck> check) {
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
    data->Get("aiEquipped", isEquipped);
}

bool AIBehaviourRequirementType::Check(Ref<Combatant> combatant) {
    return combatant->AI()->IsAIBehaviourEquipped(behaviourID) == isEquipped;
}

void AIBehaviourRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AIBehaviourSlotCountRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSlotCount(data, check);
}

bool AIBehaviourSlotCountRequirementType::Check(Ref<Combatant> combatant) {
    return check->Check(combatant->AI()->AIBehaviourSlot().Count(), combatant);
}

void AIBehaviourSlotCountRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

void AIRulesetRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, rulesetID);
    data->Get("aiEquipped", isEquipped);
}

bool AIRulesetRequirementType::Check(Ref<Combatant> combatant) {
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
    return combatant->AI()->IsAITypeEquipped(aiTypeID, useSubTypes) == isEquipped;
}

void AITypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToAI(combatant, listener, add);
}

// Combatant and group

namespace {

void ListenToGroup(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, CombatantGroupChanged);
    if (add) {
        combatant->GroupChanged() += entry;
    } else {
        combatant->GroupChanged() -= entry;
    }
}

List<Ref<Combatant>> MembersInScope(Ref<Combatant> combatant, MenuCombatantScope scope) {
    List<Ref<Combatant>> members;
    if (combatant->HasGroup()) {
        combatant->Group()->GetMembers(scope, members);
    }
    return members;
}

bool IsKnownScope(MenuCombatantScope scope) {
    return scope >= MenuCombatantScope::Current && scope <= MenuCombatantScope::GroupBattleSorted;
}

}  // namespace

bool ActivePlayerGroupRequirementType::Check(Ref<Combatant> combatant) {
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
    if (!IsKnownScope(combatantScope)) {
        return false;
    }
    if (combatantScope == MenuCombatantScope::Current) {
        return (combatant->ID() == combatantID) == isCombatant;
    }
    bool found = false;
    for (auto member : MembersInScope(combatant, combatantScope)) {
        if (member && member->ID() == combatantID) {
            found = true;
            break;
        }
    }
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
    int position = -1;
    if (combatant->HasGroup()) {
        auto group = combatant->Group();
        position = (battleGroup ? group->GetBattle() : group->GetGroup()).IndexOf(combatant);
    }
    return (position == index) == isIndex;
}

void GroupMemberIndexRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

void GroupSizeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    if (data->Contains<int>("groupSize")) {
        check->UpgradeInt(data, "groupSizeComparison", "groupSize");
    } else {
        check->UpgradeInt(data, "comparison", "size");
    }
}

bool GroupSizeRequirementType::Check(Ref<Combatant> combatant) {
    int size = 1;
    if (combatant->HasGroup()) {
        size = battleGroup ? combatant->Group()->BattleSize() : combatant->Group()->Size();
    }
    return check->Check(size, combatant);
}

void GroupSizeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToGroup(combatant, listener, add);
}

// Research

namespace {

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
    return (combatant->Research()->InResearch() > 0) == isResearching;
}

void IsResearchingRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToResearch(combatant, listener, add);
}

void ResearchItemRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, researchTreeID);
    check->UpgradeInt(data, "researchCountComparison", "researchCount");
}

bool ResearchItemRequirementType::Check(Ref<Combatant> combatant) {
    auto research = combatant->Research();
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
    return itemCheck->Has(combatant->Inventory()) == inInventory;
}

void InventoryRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->InventoryChanged(), QARN_BIND(listener, CombatantInventoryChanged), add);
}

}  // namespace QarnFramework::Requirements
