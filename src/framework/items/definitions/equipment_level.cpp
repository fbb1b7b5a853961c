#include "framework/items/definitions/equipment_level.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(EquipmentAbility, BaseData) {
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(ability, learnType, learnPoints, needed, statusRequirement);
}

QARN_CLASS(EquipmentLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(lvlPoints, initGameEvent, equipGameEvent, unequipGameEvent, ownDescription, ownModel, modelSettings,
                ownPrice, price, ownEquipRequirements, equipRequirements, useDurability, autoInitDurability,
                durabilityType, maxDurability, svBonusType, svBonusCount, svBonusAddPrevious, randomSVBonus,
                atkAttrBonusType, atkAttrBonusCount, atkAttrBonusAddPrevious, randomAtkAttrBonus, defAttrBonusType,
                defAttrBonusCount, defAttrBonusAddPrevious, randomDefAttrBonus, setAtkAttribute, setDefAttribute,
                bonus);
    QARN_STORED(effectUseEquipVariables, autoEffects, equipmentAbility, battleSound, variableUsePrevious,
                variableSettings);
}

QARN_CLASS(EquipRequirements, BaseData) {
    QARN_STORED(autoUnequip, needed, statusRequirement);
}

// Requirements

bool EquipRequirements::Check(Ref<Combatant> combatant) {
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

void EquipRequirements::RegisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto requirement : statusRequirement) {
        requirement->RegisterStatusChanges(combatant, listener);
    }
}

void EquipRequirements::UnregisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto requirement : statusRequirement) {
        requirement->UnregisterStatusChanges(combatant, listener);
    }
}

// Lent abilities

void EquipmentAbility::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (auto abilityID = data->Find<int>("abilityID")) {
        ability = Make<AbilitySelection>();
        ability->abilityID = *abilityID;
        ability->level = data->GetOr("abilityLevel", 1);
    }
}

bool EquipmentAbility::CanUseSkill(Ref<Combatant> combatant) {
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

void EquipmentAbility::Learn(Ref<Combatant> combatant) {
    ability->Learn(combatant, /*isGroupAbility=*/false, /*showNotification=*/true, /*showConsole=*/true);
}

// Levels

void EquipmentLevel::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains(DataKind::Bool, "variableSave")) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
    if (data->Contains(DataKind::ObjectArray, "setDefenceAttribute")) {
        setDefAttribute = DefenceAttributeSelection::UpgradeData(data, "setDefenceAttribute");
    }
    if (data->GetOr("ownViewerModel", false)) {
        ownModel = true;
    }
    if (ownModel && !modelSettings) {
        modelSettings = Make<EquipmentModelSettings>();
        modelSettings->model->SetData(data);
    }
    equipGameEvent->Upgrade(data, "equipGameEvent");
    unequipGameEvent->Upgrade(data, "unequipGameEvent");
}

Ref<EquipmentLevel> EquipmentLevel::GetCopy() {
    auto copy = Make<EquipmentLevel>();
    copy->SetData(GetData());
    return copy;
}

namespace {

/// Rolls a level's random bonuses of one kind. Each roll tells whether it added something.
template <class Bonus, class Values>
void RollBonuses(AddRandomBonus type, int count, const List<Ref<Bonus>>& bonuses, Values& values) {
    switch (type) {
        case AddRandomBonus::All:
            for (auto bonus : bonuses) {
                bonus->GetBonus(values);
            }
            break;
        case AddRandomBonus::Random: {
            if (bonuses.IsEmpty()) {
                return;
            }
            if (count == 1) {
                bonuses[EngineWrapper::Range(0, bonuses.Count())]->GetBonus(values);
                return;
            }
            List<Ref<Bonus>> left = bonuses;
            for (int drawn = 0; drawn < count && !left.IsEmpty(); ++drawn) {
                const int index = EngineWrapper::Range(0, left.Count());
                left[index]->GetBonus(values);
                left.RemoveAt(index);
            }
            break;
        }
        case AddRandomBonus::First: {
            int added = 0;
            for (auto bonus : bonuses) {
                if (bonus->GetBonus(values) && ++added >= count) {
                    return;
                }
            }
            break;
        }
    }
}

}  // namespace

void EquipmentLevel::GetRandomStatusValueBonus(List<int>& values) {
    RollBonuses(svBonusType, svBonusCount, randomSVBonus, values);
}

void EquipmentLevel::GetRandomAttackAttributeBonus(List<Ref<AttributeChange>>& attributes) {
    RollBonuses(atkAttrBonusType, atkAttrBonusCount, randomAtkAttrBonus, attributes);
}

void EquipmentLevel::GetRandomDefenceAttributeBonus(List<Ref<AttributeChange>>& attributes) {
    RollBonuses(defAttrBonusType, defAttrBonusCount, randomDefAttrBonus, attributes);
}

}  // namespace QarnFramework
