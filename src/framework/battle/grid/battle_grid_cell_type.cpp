#include "framework/battle/grid/battle_grid_cell_type.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridCellModel, BaseData) {
    QARN_STORED(model, autoAddBlinker, positionOffset, localPosition, useOriginalPosition, rotationOffset,
                useModelRotation, setScale, scale);
}

QARN_CLASS(GridCellTypeCost, BaseData) {
    QARN_STORED_WITH(cellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(blockMovement, moveCost, actionCost);
}

QARN_CLASS(BattleGridCellTypeSingle, BaseData) {
    QARN_STORED(model, highlightPositionOffset, highlightRotationOffset, lineHighlightPositionOffset, editorModel,
                randomModel, usePositionOffset, positionOffset, localPosition, blocked, passable, blockDiagonalMove,
                deployment, moveCost, actionCost, cellTypeCost, useObjectVariables, objectVariables, cellEvent);
    QARN_HOLDS(costLookup);
}

QARN_CLASS(GridCellTypeChance, BaseData) {
    QARN_STORED_WITH(cellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(chance);
}

QARN_CLASS(BattleGridCellTypeRandom, BaseData) {
    QARN_STORED_WITH(fallbackCellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(model, randomCellType);
}

QARN_CLASS(BattleGridCellType, BaseLanguageData) {
    QARN_STORED(isRandomCellType, randomCellType, singleCellType);
}

QARN_CLASS(BattleGridCellTypesSettings, LanguageRegistry<BattleGridCellType>) {}

}  // namespace QarnFramework
