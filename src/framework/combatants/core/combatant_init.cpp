#include "framework/combatants/core/combatant_init.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LevelInitSettings, BaseData) {
    QARN_STORED_WITH(key, Variable);
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(type, onlyBattle, minOffset, maxOffset, minRandom, maxRandom, formulaInitialValue);
}

QARN_CLASS(CombatantInit, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
    QARN_STORED_WITH(levelKey, Variable);
    QARN_STORED_WITH(levelFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(classKey, Variable);
    QARN_STORED_WITH(classFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(learnAbilities, useStartInventory, useStartEquipment, useInitEvent, blockConditionalModels,
                useLevelZone, levelInit, levelOnlyBattle, levelMinOffset, levelMaxOffset, levelMinRandom,
                levelMaxRandom, levelFormulaInitialValue, classUseLevelZone, classInit, classOnlyBattle, classMinOffset,
                classMaxOffset, classMinRandom, classMaxRandom, classFormulaInitialValue);
}

}  // namespace QarnFramework
