#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A flat and a percent bonus on one status value.
class StatusValueBonus : public BaseData {
    QARN_DECLARE(StatusValueBonus);

public:
    int statusID = 0;
    int bonus = 0;
    float bonusPercent = 0.0f;
    bool percentMultiply = false;
};

/// Shifts how much of the changes to a status value get through.
class StatusChangeModifier : public BaseData {
    QARN_DECLARE(StatusChangeModifier);

public:
    int statusID = 0;
    float bonusPercent = 0.0f;
    ChangeBlock changeType = ChangeBlock::None;
};

/// A bonus for each sub-attribute of an attack attribute.
class AtkAttrBonus : public BaseData {
    QARN_DECLARE(AtkAttrBonus);

public:
    int attributeID = 0;
    List<float> bonus;

    void CheckBonusLength();
};

/// A bonus for each sub-attribute of a defence attribute.
class DefAttrBonus : public BaseData {
    QARN_DECLARE(DefAttrBonus);

public:
    int attributeID = 0;
    List<float> bonus;

    void CheckBonusLength();
};

/// A set of bonuses on chances, speeds, status values and attributes.
class StatusBonusSetting : public BaseData {
    QARN_DECLARE(StatusBonusSetting);

public:
    float hitBonus = 0.0f;
    float counterBonus = 0.0f;
    float criticalBonus = 0.0f;
    float blockBonus = 0.0f;
    float escapeBonus = 0.0f;
    float walkBonus = 0.0f;
    float runBonus = 0.0f;
    float sprintBonus = 0.0f;
    float itemStealBonus = 0.0f;
    float moneyStealBonus = 0.0f;
    float itemLimitBonus = 0.0f;
    float randomBattleBonus = 0.0f;
    float expFactorBonus = 0.0f;
    float gridMoveRangeBonus = 0.0f;
    List<Ref<StatusValueBonus>> statusBonus;
    List<Ref<StatusChangeModifier>> statusChangeModifier;
    List<Ref<AtkAttrBonus>> atkAttrBonus;
    List<Ref<DefAttrBonus>> defAttrBonus;

    void GetStatusBonus(Ref<StatusPreviewInformation> info);
    void GetChanceBonus(List<float>& chance);
    void GetAttackAttributeBonus(List<Ref<AttributeChange>>& bonus);
    void GetDefenceAttributeBonus(List<Ref<AttributeChange>>& bonus);
    void GetConsumableChangeModifiers(List<float>& positiveChange, List<float>& negativeChange);
};

/// A named set of bonuses that others refer to.
class StatusBonus : public BaseIndexData {
    QARN_DECLARE(StatusBonus);

public:
    std::string name;
    Ref<StatusBonusSetting> setting = MakeDefault();

    StatusBonus() = default;
    explicit StatusBonus(const std::string& name) : name(name) {}
};

/// A named bonus that counts only under a difficulty or a requirement.
class DifficultyBonus : public BaseData {
    QARN_DECLARE(DifficultyBonus);

public:
    int bonusID = 0;
    bool useDifficulty = false;
    int difficulty = 0;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    /// Nothing while the bonus does not count.
    Ref<StatusBonus> GetStatusBonus(Ref<Combatant> combatant);
};

/// The bonuses of a combatant, a class, a passive ability, a piece of equipment or a status effect.
class BonusSettings : public BaseData {
    QARN_DECLARE(BonusSettings);

public:
    bool useCustomBonus = false;
    Ref<StatusBonusSetting> custom;
    List<Ref<DifficultyBonus>> bonuses;

    void GetBonus(Ref<StatusPreviewInformation> info);
    void GetStatusValueBonus(Ref<Combatant> user, int statusValueID, int& value);

private:
    static void AddFlatBonus(Ref<StatusBonusSetting> setting, int statusValueID, int& value);
};

}  // namespace QarnFramework
