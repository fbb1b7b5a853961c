#include "framework/battle/grid/battle_grid_cell_type.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellTypeSingle, BaseData) {}

QARN_CLASS(BattleGridCellType, BaseLanguageData) {}

QARN_CLASS(BattleGridCellTypesSettings, LanguageRegistry<BattleGridCellType>) {}

}  // namespace QarnFramework
