/*
 * Declares the records that say what a piece of equipment costs, looks like, requires, adds and
 * lends at a given level. EquipmentLevel is the outer record and refers to the other two, through
 * one EquipRequirements and a list of EquipmentAbility. Wearing a piece and using an ability it
 * lends are separate tests, since both inner records carry their own `needed` mode and list of
 * status requirements.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/definitions/definitions_enums.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What a combatant must meet to wear a piece.
class EquipRequirements : public BaseData {
    QARN_DECLARE(EquipRequirements);

public:
    bool autoUnequip = false;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;

    bool Check(Ref<Combatant> combatant);
    // Pairs with UnregisterChanges, which takes the same combatant and listener to undo the
    // registration.
    void RegisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    void UnregisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
};

/// An ability that a worn piece lends, and that may be learned for good by collecting points.
class EquipmentAbility : public BaseData {
    QARN_DECLARE(EquipmentAbility);

public:
    Ref<AbilitySelection> ability = MakeDefault();
    LevelUpType learnType = LevelUpType::None;
    int expID = 0;
    // The record has no field for points collected so far, so a combatant's progress has to be
    // kept outside it.
    int learnPoints = 0;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;

    void SetData(Ref<DataObject> data) override;

    bool CanUseSkill(Ref<Combatant> combatant);
    void Learn(Ref<Combatant> combatant);
};

/// What a piece of equipment is and gives at one level.
class EquipmentLevel : public BaseData {
    QARN_DECLARE(EquipmentLevel);

public:
    int lvlPoints = 0;  ///< The total at which this level begins.
    Ref<AssetSource<QarnGameEvent>> initGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> equipGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> unequipGameEvent = MakeDefault();
    bool ownDescription = false;
    List<std::string> description;
    bool ownModel = false;
    // Starts null, as `price`, `equipRequirements` and `maxDurability` do, unlike the members
    // built with MakeDefault; test it before use.
    Ref<EquipmentModelSettings> modelSettings;
    bool ownPrice = false;
    Ref<PriceSettings> price;
    bool ownEquipRequirements = false;
    Ref<EquipRequirements> equipRequirements;

    bool useDurability = false;
    bool autoInitDurability = false;
    EquipmentDurabilityType durabilityType = EquipmentDurabilityType::NoBonuses;
    Ref<FloatValue> maxDurability;

    // Status values, attack attributes and defence attributes each repeat this pattern of type,
    // count, add-previous flag and list, so a change to one group usually concerns all three.
    AddRandomBonus svBonusType = AddRandomBonus::All;
    int svBonusCount = 1;
    bool svBonusAddPrevious = true;
    List<Ref<RandomStatusValueBonus>> randomSVBonus;
    AddRandomBonus atkAttrBonusType = AddRandomBonus::All;
    int atkAttrBonusCount = 1;
    bool atkAttrBonusAddPrevious = true;
    List<Ref<RandomAttackAttributeBonus>> randomAtkAttrBonus;
    AddRandomBonus defAttrBonusType = AddRandomBonus::All;
    int defAttrBonusCount = 1;
    bool defAttrBonusAddPrevious = true;
    List<Ref<RandomDefenceAttributeBonus>> randomDefAttrBonus;

    // Holds numbers, where EquipableOn holds one flag for each part: {2} here corresponds to
    // {false, false, true} there.
    List<int> addEquipmentPart;
    List<int> blockedEquipmentPart;
    List<Ref<AttackAttributeSelection>> setAtkAttribute;
    List<Ref<DefenceAttributeSelection>> setDefAttribute;
    Ref<BonusSettings> bonus = MakeDefault();
    bool effectUseEquipVariables = false;
    Ref<AutoEffects> autoEffects = MakeDefault();
    List<Ref<EquipmentAbility>> equipmentAbility;
    List<Ref<Sound>> battleSound;
    bool variableUsePrevious = true;
    Ref<ShortcutVariableChanges> variableSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    Ref<EquipmentLevel> GetCopy();
    // Works on the caller's list through the reference and returns nothing, like the two attribute
    // methods below.
    void GetRandomStatusValueBonus(List<int>& values);
    void GetRandomAttackAttributeBonus(List<Ref<AttributeChange>>& attributes);
    void GetRandomDefenceAttributeBonus(List<Ref<AttributeChange>>& attributes);
};

}  // namespace QarnFramework
