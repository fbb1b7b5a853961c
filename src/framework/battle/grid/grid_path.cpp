/*
 * Keeps one combatant's walk as a shared list of cells that shrinks as cells are taken, and
 * settles the walk at its end. The constructor trims the list and fixes the target cell, which is
 * kept apart from the list, so End can still place the user after the last cell has been taken. A
 * walk closes through End, which pays, or through Clear, which does not. CheckValidStart goes
 * between the two: it repairs the front of the list and falls back on Clear when nothing is left.
 */
#include "framework/battle/grid/grid_path.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"

namespace QarnFramework {

QARN_CLASS(GridPath, Managed) {
    QARN_HOLDS(user, path, targetCell);
}

GridPath::GridPath(Ref<Combatant> user, const List<Ref<BattleGridCellComponent>>& cells, float moveCost)
    : GridPath(user, Make<SharedList<Ref<BattleGridCellComponent>>>(cells), moveCost) {}

GridPath::GridPath(Ref<Combatant> user, Ref<SharedList<Ref<BattleGridCellComponent>>> cells, float moveCost)
    : user(user), path(cells), moveCost(moveCost) {
    // The move ends on the last cell that the user can stand on.
    while (path && !path->IsEmpty() &&
           (path->Last()->IsBlocked() || !user->Grid()->CanMoveTo(path->Last(), /*checkSize=*/false, -1))) {
        // With cells A, B, C and somebody in the way on C, the list becomes A, B and the target is
        // B. If no cell passes, the list ends up empty, there is no target and nothing is marked.
        path->RemoveAt(path->Count() - 1);
    }
    if (path && !path->IsEmpty()) {
        targetCell = path->Last();
        if (BattleGridHelper::MoveCommand()->markTargetCell) {
            targetCell->SetMarkedForCombatant(user);
        }
    }
}

void GridPath::Clear() {
    path = {};
    moveCost = 0;
    if (targetCell) {
        // The mark is taken off only while it still names this user, so a mark that another
        // combatant has put there since is kept.
        if (BattleGridHelper::MoveCommand()->markTargetCell && targetCell->MarkedForCombatant() == user) {
            targetCell->SetMarkedForCombatant({});
        }
        targetCell = {};
    }
}

void GridPath::ConsumeMoveCost() {
    const auto battle = user->Battle();
    battle->SetGridMoveRange(battle->GridMoveRange() - moveCost);
    // Zeroing the cost makes a second call harmless: a range of 5 and a cost of 3 leave 2, and the
    // next call subtracts 0. End can therefore follow an earlier payment without charging twice.
    moveCost = 0;
}

void GridPath::End() {
    if (ended) {
        return;
    }
    ended = true;
    if (targetCell) {
        // The cell has to be set before it is read back below, or the world object would be put on
        // the cell where the walk began.
        user->Grid()->SetCell(targetCell);
    }
    ConsumeMoveCost();
    const auto cell = user->Grid()->Cell();
    const auto object = user->Object()->WorldObject();
    if (cell && object) {
        object->GetTransform()->SetPosition(cell->GetTransform()->Position());
    }
}

// The front can be out of date when the user no longer stands where the path began. With B, C, D
// left and only C next to the user, B is dropped and the walk goes on with C, D. Diagonal
// neighbours count only when the move command allows diagonal moves.
bool GridPath::CheckValidStart() {
    const bool diagonal = BattleGridHelper::MoveCommand()->squareDiagonalMove;
    while (path && !path->IsEmpty()) {
        if (BattleGridHelper::IsNeighbourCell(user->Grid()->Cell(), path->First(), diagonal, {})) {
            return true;
        }
        path->RemoveAt(0);
    }
    Clear();
    return false;
}

Ref<BattleGridCellComponent> GridPath::GetNextPathCell(bool remove) {
    if (!path || path->IsEmpty()) {
        return {};
    }
    return remove ? path->TakeFirst() : path->First();
}

Ref<BattleGridCellComponent> GridPath::GetLastPathCell(bool remove) {
    if (!path || path->IsEmpty()) {
        return {};
    }
    return remove ? path->TakeLast() : path->Last();
}

Ref<SharedList<Ref<BattleGridCellComponent>>> GridPath::GetRemainingPath(bool remove) {
    auto remaining = path;
    if (remove) {
        path = {};
    }
    return remaining;
}

List<Ref<Combatant>> GridPath::CombatantsOn(const List<Ref<BattleGridCellComponent>>& cells, bool ignoreUser) {
    List<Ref<Combatant>> combatants;
    const CheckCombatant check = ignoreUser ? CheckCombatant(QARN_BIND(this, IsNotUser)) : CheckCombatant{};
    for (const auto& cell : cells) {
        cell->GetCombatants(combatants, check);
    }
    return combatants;
}

List<Ref<Combatant>> GridPath::GetNextPathCellCombatants(bool ignoreUser, bool remove) {
    const auto cell = GetNextPathCell(remove);
    return cell ? CombatantsOn({cell}, ignoreUser) : List<Ref<Combatant>>{};
}

List<Ref<Combatant>> GridPath::GetLastPathCellCombatants(bool ignoreUser, bool remove) {
    const auto cell = GetLastPathCell(remove);
    return cell ? CombatantsOn({cell}, ignoreUser) : List<Ref<Combatant>>{};
}

List<Ref<Combatant>> GridPath::GetRemainingPathCombatants(bool ignoreUser, bool remove) {
    const auto remaining = GetRemainingPath(remove);
    return remaining ? CombatantsOn(*remaining, ignoreUser) : List<Ref<Combatant>>{};
}

// Next and Last change the shared list for every holder, while All only drops this path's
// reference to it. None of them touches targetCell, from which End and Clear work. The check for
// an empty list keeps the Last case from using index -1.
void GridPath::RemoveCell(GridPathCellSelection selection) {
    if (!path || path->IsEmpty()) {
        return;
    }
    switch (selection) {
        case GridPathCellSelection::Next:
            path->RemoveAt(0);
            break;
        case GridPathCellSelection::Last:
            path->RemoveAt(path->Count() - 1);
            break;
        case GridPathCellSelection::All:
            path = {};
            break;
    }
}

}  // namespace QarnFramework
