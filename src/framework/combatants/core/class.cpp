#include "framework/combatants/core/class.h"

#include "framework/battle/core/battle_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(Class, BaseLanguageData) {
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED(useClassAbility, classAbility, ownBM, battleMenu, equipment, bonus, autoEffects, useClassLevel,
                ownLvlUp, lvlUp, abilityDevelopment, ownShortcutListCount, shortcutListCount, replaceDefaultShortcuts,
                defaultShortcut, replaceDefaultAutoAddSlots, autoAddShortcuts, replaceDefaultAutoArrangeSlots,
                autoArrangeShortcuts);
    QARN_HOLDS(currentDevelopment);
}

QARN_CLASS(ClassChange, BaseData) {
    QARN_STORED_WITH(newClass, Id(QarnDataType::Class));
    QARN_STORED(unequipAll, forget, learn, reset, rem, add, resetAtkAttrStart, resetDefAttrStart);
}

void Class::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    ReadOlderKeys(data);
}

void Class::ReadOlderKeys(Ref<DataObject> data) {
    if (data->ContainsArray<bool>("equipPart")) {
        equipment = Make<AvailableEquipment>();
        data->Get("equipPart", equipment->equipPart);
        data->Get("weapon", equipment->weapon);
        data->Get("armor", equipment->armor);
    }
    if (!data->Contains<bool>("ownShortcutListCount") && data->Contains<int>("shortcutListCount")) {
        ownShortcutListCount = true;
    }
    if (ownBM && data->Contains<int>("menuID")) {
        battleMenu = Make<BattleMenuSelection>();
        battleMenu->SetData(data);
    }
}

std::string Class::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    if (text.find("%bonus") != std::string::npos) {
        auto preview = Make<StatusPreviewInformation>(Ref<Combatant>());
        bonus->GetBonus(preview);
        autoEffects->GetBonus(preview);
        text = preview->GetBonusTexts(text);
    }
    return text;
}

std::string Class::GetIconTextCode() {
    return "#class.icon" + std::to_string(RealID()) + "#";
}

Ref<StatusDevelopment> Class::Development() {
    if (!useClassLevel) {
        return {};
    }
    if (currentDevelopment.IsNull()) {
        currentDevelopment = Qarn::StatusDevelopments()->Get(statusDevelopmentID);
    }
    return currentDevelopment;
}

void ClassChange::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kClassID("classID");
    data->Get(kClassID, newClass);
}

void ClassChange::Change(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Class()->Change(newClass, unequipAll, forget, learn, reset, rem, add, resetAtkAttrStart,
                                   resetDefAttrStart);
    }
}

std::string ClassChange::GetInfoText() {
    return Qarn::Classes()->GetName(newClass);
}

}  // namespace QarnFramework
