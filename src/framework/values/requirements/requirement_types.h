#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/items/fwd.h"
#include "framework/journal/research/research_enums.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirements_enums.h"
#include "framework/values/variables/variables_enums.h"

// The single conditions from which status requirements are built. Each says which changes of a combatant can alter
// its outcome.

namespace QarnFramework::Requirements {

// Abilities

class AbilityRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AbilityRequirementType);

public:
    int abilityID = 0;
    int level = 1;
    AbilityCheckType abilityCheck = AbilityCheckType::Known;
    bool isValid = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class AbilityTypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AbilityTypeRequirementType);

public:
    int abilityTypeID = 0;
    bool useSubTypes = false;
    bool isValid = true;
    bool checkAttacks = false;
    bool checkCounter = false;
    bool checkClass = false;
    bool checkActive = true;
    bool checkPassive = true;
    IncludeCheckType checkTemporary = IncludeCheckType::Yes;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

// Battle state

class ActionBarRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ActionBarRequirementType);

public:
    bool usedActionBar = false;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class GridMoveRangeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(GridMoveRangeRequirementType);

public:
    bool maxGridMoveRange = false;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class InActionRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(InActionRequirementType);

public:
    bool isInAction = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class InBattleRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(InBattleRequirementType);

public:
    bool isInBattle = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class IsCastingRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(IsCastingRequirementType);

public:
    bool isCasting = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class IsChoosingRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(IsChoosingRequirementType);

public:
    bool isChoosing = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class TurnStateRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(TurnStateRequirementType);

public:
    CombatantTurnState turnState = CombatantTurnState::AfterTurn;
    bool isTurnStateValid = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

// Battle AI

class AIBehaviourRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AIBehaviourRequirementType);

public:
    int behaviourID = 0;
    bool isEquipped = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class AIBehaviourSlotCountRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AIBehaviourSlotCountRequirementType);

public:
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class AIRulesetRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AIRulesetRequirementType);

public:
    int rulesetID = 0;
    bool isEquipped = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class AIRulesetSlotCountRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AIRulesetSlotCountRequirementType);

public:
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class AITypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AITypeRequirementType);

public:
    int aiTypeID = 0;
    bool useSubTypes = false;
    bool isEquipped = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

// Equipment and inventory

class ArmorItemTypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ArmorItemTypeRequirementType);

public:
    int itemTypeID = 0;
    bool useSubTypes = false;
    bool isEquipped = true;
    bool checkEquipmentPart = false;
    int equipmentPartID = 0;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class ArmorRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ArmorRequirementType);

public:
    int armorID = 0;
    int level = 1;
    bool isEquipped = true;
    bool checkEquipmentPart = false;
    int equipmentPartID = 0;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class WeaponItemTypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(WeaponItemTypeRequirementType);

public:
    int itemTypeID = 0;
    bool useSubTypes = false;
    bool isEquipped = true;
    bool checkEquipmentPart = false;
    int equipmentPartID = 0;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class WeaponRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(WeaponRequirementType);

public:
    int weaponID = 0;
    int level = 1;
    bool isEquipped = true;
    bool checkEquipmentPart = false;
    int equipmentPartID = 0;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class InventoryRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(InventoryRequirementType);

public:
    Ref<ItemGain> itemCheck = MakeDefault();
    bool inInventory = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

// Status

class AttackAttributeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(AttackAttributeRequirementType);

public:
    Ref<AttackAttributeSelection> selection = MakeDefault();
    AttributeGetValue getValue = AttributeGetValue::CurrentValue;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckPreview(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class DefenceAttributeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(DefenceAttributeRequirementType);

public:
    Ref<DefenceAttributeSelection> selection = MakeDefault();
    bool checkValue = false;
    AttributeGetValue getValue = AttributeGetValue::CurrentValue;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckPreview(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;

private:
    bool Test(Ref<Combatant> combatant, bool preview);
};

class ClassRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ClassRequirementType);

public:
    int checkClass = 0;
    bool isClass = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class DeathRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(DeathRequirementType);

public:
    bool isDead = true;
    MenuCombatantScope deadScope = MenuCombatantScope::Current;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class LevelRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(LevelRequirementType);

public:
    Ref<ValueCheck> check = MakeDefault();
    bool classLevel = false;
    bool checkDefinedClassLevel = false;
    int useClass = 0;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class StatusEffectRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(StatusEffectRequirementType);

public:
    int statusEffectID = 0;
    bool applied = false;
    bool checkStacked = false;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class StatusEffectTypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(StatusEffectTypeRequirementType);

public:
    int effectTypeID = 0;
    bool isApplied = false;
    bool checkCount = false;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class StatusValueRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(StatusValueRequirementType);

public:
    int statusValueID = 0;
    StatusValueGetValue getValue = StatusValueGetValue::CurrentValue;
    bool compareWithOther = false;
    ValueCheckType otherCheckType = ValueCheckType::IsEqual;
    int otherStatusValueID = 0;
    StatusValueGetValue otherGetValue = StatusValueGetValue::CurrentValue;
    int otherStatusValueID2 = 0;
    StatusValueGetValue otherGetValue2 = StatusValueGetValue::CurrentValue;
    ValueSetter setter = ValueSetter::Value;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;
    bool CheckPreview(Ref<Combatant> combatant) override;
    bool CheckBestiary(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;

private:
    bool Test(Ref<Combatant> combatant, bool preview);
};

// Combatant and group

class ActivePlayerGroupRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ActivePlayerGroupRequirementType);

public:
    bool inActivePlayerGroup = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class CombatantRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(CombatantRequirementType);

public:
    int combatantID = 0;
    bool isCombatant = true;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

/// Its outcome changes with no event; its owner tests it again for other reasons.
class CombatantTypeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(CombatantTypeRequirementType);

public:
    int combatantTypeID = 0;
    bool useSubTypes = false;
    bool isCombatantType = true;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant>, Ref<IStatusChanged>, bool) override {}
};

class GroupLeaderRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(GroupLeaderRequirementType);

public:
    bool isLeader = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class GroupMemberIndexRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(GroupMemberIndexRequirementType);

public:
    int index = 0;
    bool isIndex = true;
    bool battleGroup = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class GroupSizeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(GroupSizeRequirementType);

public:
    bool battleGroup = true;
    Ref<ValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

// Research

class IsResearchingRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(IsResearchingRequirementType);

public:
    bool isResearching = true;

    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class ResearchItemRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ResearchItemRequirementType);

public:
    int researchTreeID = 0;
    int researchItem = 0;
    bool checkResearchCount = false;
    Ref<ValueCheck> check = MakeDefault();
    ResearchItemState researchItemState = ResearchItemState::Unresearched;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

class ResearchTreeRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(ResearchTreeRequirementType);

public:
    int researchTreeID = 0;
    ResearchTreeStateCheck researchTreeState = ResearchTreeStateCheck::Known;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant) override;

protected:
    void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) override;
};

}  // namespace QarnFramework::Requirements
