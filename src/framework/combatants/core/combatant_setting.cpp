#include "framework/combatants/core/combatant_setting.h"

namespace QarnFramework {

QARN_CLASS(CombatantSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(startClassID, Id(QarnDataType::Class));
    QARN_STORED_WITH(startValue, Per(QarnDataType::StatusValue));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED_WITH(defenceAttributeID, Per(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(actionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED_WITH(logTextID, Id(QarnDataType::LogText));
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
}

}  // namespace QarnFramework
