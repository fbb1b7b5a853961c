/*
 * Lists which members of the grid settings are configuration and which belong to a running
 * command, and gives each configured field its explanatory text. The fields, their defaults and
 * the methods that use them are declared in the header, so a new setting needs its declaration
 * there as well as its entry and text here.
 */
#include "framework/battle/grid/battle_grid_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleGridSettings, BaseData) {
    QARN_STORED(type, squareDiagonalDistanceOne, hexagonalType, cellSize, cellOffset, horizontalPlane, rayLayerMask,
                rayDistance, cellSelection, orientationSelection, combatantPlacement, moveCommand, targetCellSelection,
                examine);
    // These two references change while a grid command runs, so they stay out of the stored list
    // above; selectionType, the third piece of that state, is in neither list.
    QARN_HOLDS(selectingCombatant, selectedCell);
    QARN_MEANS(type, "The shape of the battle grid's cells: square or hexagonal.");
    QARN_MEANS(squareDiagonalDistanceOne,
               "On a square grid, a diagonal neighbour counts as one step away, like a side neighbour.");
    QARN_MEANS(hexagonalType,
               "How a hexagonal grid's cells lie: flat or pointed on top, and whether the even or odd rows or columns "
               "are shifted.");
    QARN_MEANS(cellSize, "The size of one cell.");
    QARN_MEANS(cellOffset, "Extra room between neighbouring cells.");
    QARN_MEANS(horizontalPlane, "The plane the grid lies in, for grids that do not follow the game settings.");
    QARN_MEANS(rayLayerMask, "The layers that the pointer's ray can hit when pointing at cells.");
    QARN_MEANS(rayDistance, "How far the pointer's ray reaches when pointing at cells.");
    QARN_MEANS(cellSelection, "How a cell is selected: the cursor, keys and the selected cell's look.");
    QARN_MEANS(orientationSelection, "How a combatant chooses which way it faces.");
    QARN_MEANS(combatantPlacement, "How the player places combatants on the grid before a battle.");
    QARN_MEANS(moveCommand, "The grid move command: its range, costs, path and animation.");
    QARN_MEANS(targetCellSelection, "How a target cell is chosen for an action.");
    QARN_MEANS(examine, "The examine command: looking at cells and the combatants on them.");
}

}  // namespace QarnFramework
