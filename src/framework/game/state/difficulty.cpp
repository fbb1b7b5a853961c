#include "framework/game/state/difficulty.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(DifficultyFaction, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED_WITH(statusMultiplier, Per(QarnDataType::StatusValue, 1));
    QARN_STORED_WITH(atkAttrMultiplier, Per(QarnDataType::AttackAttributes, 1));
    QARN_STORED_WITH(defAttrMultiplier, Per(QarnDataType::DefenceAttributes, 1));
}

QARN_CLASS(DifficultyCheck, BaseData) {
    QARN_STORED_WITH(difficulty, Id(QarnDataType::Difficulty));
    QARN_STORED_WITH(difficulty2, Id(QarnDataType::Difficulty));
    QARN_STORED(type);
}

QARN_CLASS(Difficulty, BaseLanguageData) {
    QARN_STORED(timeFactor, movementFactor, battleFactor, animationFactor, faction);
}

}  // namespace QarnFramework
