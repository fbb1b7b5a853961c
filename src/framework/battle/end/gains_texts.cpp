#include "framework/battle/end/gains_texts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleGainsText, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(gainText, Per(QarnDataType::Language));
    QARN_STORED_WITH(moneyText, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemText, Per(QarnDataType::Language));
    QARN_STORED_WITH(experienceText, Per(QarnDataType::Language));
    QARN_STORED_WITH(normalSVText, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
}

QARN_CLASS(CombatantGainsText, BaseData) {
    QARN_STORED_WITH(gainText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gainLevelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(experienceText, Per(QarnDataType::Language));
    QARN_STORED_WITH(normalSVText, Per(QarnDataType::Language));
    QARN_STORED(combineLevelUps, box);
}

QARN_CLASS(LevelUpText, BaseData) {
    QARN_STORED_WITH(levelUpSeparator, Per(QarnDataType::Language));
    QARN_STORED_WITH(levelText, Per(QarnDataType::Language));
    QARN_STORED_WITH(levelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(classLevelUpText, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(abilityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(groupAbilityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(abilityTreeText, Per(QarnDataType::Language));
    QARN_STORED(combineLevelUps);
}

}  // namespace QarnFramework
