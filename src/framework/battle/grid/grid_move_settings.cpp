/*
 * Decides where an AI combatant moves on the battle grid and builds the GridMoveAction that takes
 * it there; a small second class checks how far one step may climb or drop. GetMoveAction works
 * out the cells to avoid and the enemy distance check once, then hands them with one shared path
 * finder to the routine for the move type. Those routines choose goal cells and pass each to
 * MoveTowards, which asks the finder how far the mover gets. When a try fails, the search is
 * repeated under looser rules, and the finder must be cleared in between, because it keeps its
 * move range.
 */
#include "framework/battle/grid/grid_move_settings.h"

#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(GridMoveSettings, BaseData) {
    QARN_STORED_WITH(gridCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(moveType, targetType, ignoreBlockingCombatants, gridCellTypeNearest, gridCellTypeFromTarget,
                gridCellTypeUseDistance, gridCellTypeMinDistance, gridCellTypeMaxDistance, considerGridFormation,
                considerGridFormationCombatants, considerGridFormationReachable, considerGridFormationCellType,
                formationRotateToTarget, formationToNearest, blockTargetDiagonalDistance1, inMoveRange, directMoveOnly,
                markTargetCell, noMoveOver, avoidEnemies, avoidAllies, ignoreAvoidedCells, enemyAvoidRange,
                allyAvoidRange, targetCells, useEnemyDistance, enemyDistanceCheckPath, enemyDistanceIgnoreSizeCells,
                enemyDistanceMin, useEnemyDistanceMax);
    QARN_STORED(enemyDistanceMax, useLineOfSight, lineOfSight);
    QARN_MEANS(moveType,
               "Where the AI moves: towards its target, as far from it as it can, to a random cell, to its "
               "place in the group's grid formation, or to a cell of the type `gridCellTypeID`.");
    QARN_MEANS(targetType,
               "Moving towards the target, which side of it to go to: the nearest, a side of the grid "
               "(north, east, south, west) or a side of the target (front, back, left, right).");
    QARN_MEANS(ignoreBlockingCombatants,
               "When no free path reaches the target, a path through the combatants in the "
               "way is tried, and the mover goes as far along it as it can stand.");
    QARN_MEANS(gridCellTypeNearest,
               "To a cell type, the nearest such cell is tried first, and a mover already on one "
               "stays; off, the furthest first.");
    QARN_MEANS(gridCellTypeFromTarget, "To a cell type, the cells are looked for around the target, not the mover.");
    QARN_MEANS(gridCellTypeUseDistance,
               "To a cell type, only cells between `gridCellTypeMinDistance` and "
               "`gridCellTypeMaxDistance` cells away count; off, any on the grid.");
    QARN_MEANS(gridCellTypeMinDistance, "With `gridCellTypeUseDistance`, the least distance in cells.");
    QARN_MEANS(gridCellTypeMaxDistance, "With `gridCellTypeUseDistance`, the most distance in cells.");
    QARN_MEANS(gridCellTypeID, "To a cell type, the cell types the mover looks for.");
    QARN_MEANS(considerGridFormation,
               "A formation leader stops only where its whole formation fits around it, "
               "stepping back along the path until it does.");
    QARN_MEANS(considerGridFormationCombatants,
               "With `considerGridFormation`, which combatants on the formation's "
               "cells make it not fit: none, all, or all but its own members.");
    QARN_MEANS(considerGridFormationReachable,
               "With `considerGridFormation`, the formation fits only where its "
               "members can reach their cells.");
    QARN_MEANS(considerGridFormationCellType,
               "With `considerGridFormation`, the formation's cells must be of the cell "
               "types its places ask for.");
    QARN_MEANS(formationRotateToTarget,
               "With `considerGridFormation`, the formation is turned to face the target "
               "when it is fitted.");
    QARN_MEANS(formationToNearest,
               "To the formation place: when that cell is blocked, taken or marked by another AI, "
               "the nearest free cell to it is the goal instead.");
    QARN_MEANS(blockTargetDiagonalDistance1,
               "On a square grid, a diagonal neighbour does not count as one cell away "
               "for the cells around a target and the distances checked.");
    QARN_MEANS(inMoveRange,
               "Paths are searched only within what the mover can still move this turn; off, over the "
               "whole grid, and the mover goes as far as it can.");
    QARN_MEANS(directMoveOnly,
               "The mover moves only when it can reach the goal cell itself; off, it goes as far "
               "along the path as it can.");
    QARN_MEANS(markTargetCell,
               "The goal the mover could not reach this turn is marked for it, so other AIs leave it "
               "free.");
    QARN_MEANS(noMoveOver,
               "When the best path, which may lead over other combatants, gives no move, the search is "
               "made again with paths that pass over no one.");
    QARN_MEANS(avoidEnemies, "The cells within `enemyAvoidRange` of enemies are left out of the paths.");
    QARN_MEANS(avoidAllies, "The cells within `allyAvoidRange` of allies are left out of the paths.");
    QARN_MEANS(ignoreAvoidedCells,
               "When no move is found while avoiding cells, one is looked for again without "
               "avoiding them.");
    QARN_MEANS(enemyAvoidRange, "With `avoidEnemies`, the cells around each enemy that are avoided.");
    QARN_MEANS(allyAvoidRange, "With `avoidAllies`, the cells around each ally that are avoided.");
    QARN_MEANS(targetCells, "Moving towards the target, the cells around it that the mover may end on.");
    QARN_MEANS(useEnemyDistance,
               "The mover only ends on cells between `enemyDistanceMin` and, with "
               "`useEnemyDistanceMax`, `enemyDistanceMax` cells from every enemy.");
    QARN_MEANS(enemyDistanceCheckPath,
               "With `useEnemyDistance`, a mover that cannot reach its goal this turn steps back "
               "along the path to a cell that keeps the distance too.");
    QARN_MEANS(enemyDistanceIgnoreSizeCells,
               "With `useEnemyDistance`, the distance is from the enemy's own cell only, "
               "leaving out the cells its size takes.");
    QARN_MEANS(enemyDistanceMin, "With `useEnemyDistance`, the least distance in cells from every enemy.");
    QARN_MEANS(useEnemyDistanceMax,
               "With `useEnemyDistance`, the mover also stays within `enemyDistanceMax` of every "
               "enemy.");
    QARN_MEANS(enemyDistanceMax, "With `useEnemyDistanceMax`, the most distance in cells from every enemy.");
    QARN_MEANS(useLineOfSight,
               "To a cell type, only cells in line of sight of the cell they are looked for from "
               "count.");
    QARN_MEANS(lineOfSight, "With `useLineOfSight`, what blocks the line of sight.");
}

QARN_CLASS(GridMoveHeightLimit, BaseData) {
    QARN_STORED(limitUpwardMove, maxUpwardDistance, limitDownwardMove, maxDownwardDistance);
    QARN_MEANS(limitUpwardMove, "A step may climb at most `maxUpwardDistance`.");
    QARN_MEANS(maxUpwardDistance, "How high a step may climb, worked out for the mover, with `limitUpwardMove`.");
    QARN_MEANS(limitDownwardMove, "A step may drop at most `maxDownwardDistance`.");
    QARN_MEANS(maxDownwardDistance, "How far a step may drop, worked out for the mover, with `limitDownwardMove`.");
}

namespace {

using Cell = Ref<BattleGridCellComponent>;
using Cells = List<Cell>;

// A list that was never set and one that is empty mean the same to the callers: there is nothing
// to avoid, so a second search without avoiding would bring nothing new.
bool HasCells(const std::optional<Cells>& cells) {
    return cells && !cells->IsEmpty();
}

// Gives the formation only to its leader. Other members, combatants without a group and groups
// outside a formation get an empty reference, so they move without regard to the formation's
// shape.
Ref<GroupGridFormation> LedFormation(Ref<Combatant> combatant) {
    const auto group = combatant->Group();
    const auto formation = group && group->InGridFormation() ? group->GridFormation() : Ref<GroupGridFormation>{};
    return formation && formation->Leader() == combatant ? formation : Ref<GroupGridFormation>{};
}

/// Without a list of enemies, the distance is kept to those that fight the user in the battle.
List<Ref<Combatant>> BattleEnemies(Ref<Combatant> user) {
    return Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, Range::Battle(), Consider::Yes, Consider::No,
                                           Consider::Yes, {});
}

}  // namespace

// The height limit of one step.

void GridMoveHeightLimit::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    float upward = 1;
    // Data that holds the distances as plain numbers is turned into FloatValue objects here, after
    // the base class has read it. The upward number decides whether this happens at all; the
    // downward one starts at 1 for data that gives just the first.
    if (data && data->Get("maxUpwardDistance", upward)) {
        float downward = 1;
        data->Get("maxDownwardDistance", downward);
        maxUpwardDistance = Make<FloatValue>(upward);
        maxDownwardDistance = Make<FloatValue>(downward);
    }
}

// Compares the height of two cells for a single step. A step with a missing cell passes, as there
// is no height to compare. A difference equal to the limit is still allowed: with a limit of 2, a
// climb from height 1 to 3 passes and one from 1 to 3.5 does not.
bool GridMoveHeightLimit::Check(Ref<Combatant> combatant, Cell origin, Cell target) {
    if (!origin || !target) {
        return true;
    }
    const auto settings = BattleGridHelper::GridSettings();
    // Height is the axis that is not part of the horizontal plane: y for an XZ grid, z otherwise.
    // Without grid settings an XZ grid is assumed.
    const bool xz = !settings || PlaneOf(settings->horizontalPlane) == HorizontalPlaneType::XZ;
    const Vector3 from = origin->GetTransform()->Position();
    const Vector3 to = target->GetTransform()->Position();
    const float rise = xz ? to.y - from.y : to.z - from.z;
    if (limitUpwardMove && rise > maxUpwardDistance->GetValue(combatant, combatant)) {
        return false;
    }
    // A drop is a negative rise, hence the changed sign: from height 3 to 1 the rise is -2 and is
    // compared with the limit as 2. A climb gives a negative number here and so stays below any
    // limit of zero or more.
    return !(limitDownwardMove && -rise > maxDownwardDistance->GetValue(combatant, combatant));
}

// The automatic move.

void GridMoveSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (!data) {
        return;
    }
    int stopDistance = 0;
    // A stop distance given as a number becomes a cell area and replaces the targetCells the base
    // class has read. Above 1 the area is a ring: 1 gives a plain area of one cell, 3 gives a ring
    // at three. The base call must therefore come first.
    if (data->Get("stopDistance", stopDistance)) {
        targetCells = Make<GridCellAreaSettings>(stopDistance, /*ring=*/stopDistance > 1);
    }
    // The distance may also be stored under this other key, which is read into
    // gridCellTypeMaxDistance.
    data->Get("gridCellTypeDistance", gridCellTypeMaxDistance);
}

std::string GridMoveSettings::ToString() {
    switch (moveType) {
        case AIGridMove::MoveTowardTarget:
            return "Move toward target (" + EnumName(targetType) + ")";
        case AIGridMove::FleeFromTarget:
            return "Flee from target";
        case AIGridMove::Random:
            return "Random";
        case AIGridMove::GridFormation:
            return "Grid formation";
        case AIGridMove::GridCellType:
            break;
    }
    return "";
}

Ref<GridPathFinder> GridMoveSettings::NewFinder() {
    return Make<GridPathFinder>(/*keepBlockedCells=*/false, blockTargetDiagonalDistance1);
}

// Turns the formation rules on in the finder for a leader and otherwise leaves the finder alone.
// It has to run before the goals are tried, since the finder applies the rules when it looks for
// the last cell the mover can reach.
void GridMoveSettings::ConsiderFormation(Ref<GridPathFinder> finder, Ref<Combatant> user) {
    if (considerGridFormation && LedFormation(user)) {
        finder->SetConsiderGridFormation(true, considerGridFormationCombatants, considerGridFormationReachable,
                                         considerGridFormationCellType);
    }
}

// Tries to build the move towards one goal. The result is true only when an action was made, while
// reachable tells separately whether the finder found a way. The callers need both: false with
// reachable set means that the goal can be reached in principle but the mover would stay on its
// cell now.
bool GridMoveSettings::MoveTowards(Ref<GridPathFinder> finder, Ref<Combatant> user, Cell goal, Cell facingCell,
                                   const OptionalCells& ignoreCells, const OptionalCells& allowCells,
                                   Ref<Combatant> target, bool& reachable, Ref<GridMoveAction>& action,
                                   Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck) {
    // The finder steps back from the goal to a cell where the mover can stop. The facing cell and
    // the enemy check are handed over only when their options are on; an empty cell or check
    // leaves that rule out.
    const auto reached = finder->GetLastReachablePathCell(
        goal, directMoveOnly, reachable, formationRotateToTarget ? facingCell : Cell{}, ignoreCells, allowCells,
        enemyDistanceCheckPath ? enemyCheck : GridCellCheck{});
    // An end cell equal to the mover's own is no move, so no action is made for it and the caller
    // can go on to its next goal.
    if (!reachable || !reached || reached == user->Grid()->Cell()) {
        return false;
    }
    action = finder->GetMoveAction(reached, shortcut, target);
    // The goal is marked only if the mover stops short of it. With a goal six cells away and a
    // stop after four, the goal is marked; if the mover gets all the way, or marking is off, an
    // empty cell is passed instead.
    user->Grid()->SetCellMarkedForAI(markTargetCell && goal != reached ? goal : Cell{});
    return true;
}

// The cell has to suit every enemy in the list, so the first one that is too near or too far
// settles it. Enemies without a cell on the grid are skipped, and with an empty list any cell
// passes.
bool GridMoveSettings::PassesEnemyDistance(const List<Ref<Combatant>>& enemies, Cell cell) {
    for (const auto& enemy : enemies) {
        if (!enemy || !enemy->Grid()->Cell()) {
            continue;
        }
        if (enemyDistanceIgnoreSizeCells) {
            // Both ends of the range are allowed. With a minimum of 2 and a maximum of 4,
            // distances 2 and 4 pass while 1 and 5 fail; without useEnemyDistanceMax, 5 passes
            // too.
            const int distance = cell->CubeCoord().Distance(enemy->Grid()->Cell()->CubeCoord());
            if (distance < enemyDistanceMin || (useEnemyDistanceMax && distance > enemyDistanceMax)) {
                // One unsuitable enemy is enough to refuse the cell.
                return false;
            }
        } else if (!enemy->Grid()->CheckDistance(cell, blockTargetDiagonalDistance1, enemyDistanceMin,
                                                 useEnemyDistanceMax ? enemyDistanceMax : kMaxInt,
                                                 ValueCheckType::RangeInclusive, {})) {
            return false;
        }
    }
    return true;
}

// Collects the cells around allies and enemies that paths should leave out. Lists given by the
// caller are used as they are, even when empty; only a missing list is replaced by a search
// through the battle.
GridMoveSettings::OptionalCells GridMoveSettings::GetIgnoreCells(Ref<Combatant> user,
                                                                 const std::optional<List<Ref<Combatant>>>& allies,
                                                                 const std::optional<List<Ref<Combatant>>>& enemies) {
    OptionalCells result;
    const auto addAreas = [&](const List<Ref<Combatant>>& combatants, Ref<GridCellAreaSettings> area) {
        for (const auto& other : combatants) {
            // The user is left out because it may be in its own list of allies, and avoiding the
            // area around itself would block its way from the start.
            if (other && other != user && other->Grid()->Cell() && area) {
                // The list is created with the first area that is added, so the result stays unset
                // when neither option is on or no other combatant stands on the grid.
                if (!result) {
                    result.emplace();
                }
                area->GetCells(other, -1, {}, !blockTargetDiagonalDistance1, *result);
            }
        }
    };
    const auto inBattleRange = [&](Consider isEnemy) {
        return Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, Range::Battle(), isEnemy,
                                               Consider::Ignore, Consider::Ignore, {});
    };
    if (avoidAllies) {
        addAreas(allies ? *allies : inBattleRange(Consider::No), allyAvoidRange);
    }
    if (avoidEnemies) {
        addAreas(enemies ? *enemies : inBattleRange(Consider::Yes), enemyAvoidRange);
    }
    return result;
}

// The result and the action have to be read together. True with an action is a move to carry out;
// true with an empty action means that the mover is already well placed or cannot get on now;
// false means that this move type found nothing. The action is emptied first, so a caller never
// sees one from an earlier call.
bool GridMoveSettings::GetMoveAction(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                                     const std::optional<List<Ref<Combatant>>>& allies,
                                     const std::optional<List<Ref<Combatant>>>& enemies, Ref<GridMoveAction>& action,
                                     Ref<GridMoveShortcut> shortcut) {
    action = {};
    if (!user || !user->Grid()->CanMove()) {
        return false;
    }
    // An empty check stands for no distance rule, which is why it is tested with IsEmpty before
    // each direct call in this class.
    GridCellCheck enemyCheck;
    if (useEnemyDistance) {
        // The enemies are looked up once and bound to the check, so testing many cells does not
        // repeat the search through the combatants.
        enemyCheck = Bind(
            this, [this](List<Ref<Combatant>> enemyList, Cell cell) { return PassesEnemyDistance(enemyList, cell); },
            enemies ? *enemies : BattleEnemies(user));
    }
    const auto avoided = GetIgnoreCells(user, allies, enemies);
    const auto finder = NewFinder();
    // Wraps the fallback order of TryAvoidingFirst for the move types below. Moving towards a
    // target does not use it, as that type has more variants to try and keeps its own order.
    const auto attempt = [&](auto&& tryMove) { return TryAvoidingFirst(finder, avoided, action, tryMove); };
    switch (moveType) {
        case AIGridMove::MoveTowardTarget:
            return !targets.IsEmpty() && MoveTowardTarget(finder, user, targets, avoided, action, shortcut, enemyCheck);
        case AIGridMove::FleeFromTarget:
            return attempt([&](const OptionalCells& used) {
                return DoFleeFromTarget(finder, user, targets, used, action, shortcut, enemyCheck);
            });
        case AIGridMove::Random: {
            Cell facing;
            // A random move has no target of its own; the first target that stands on the grid
            // only gives the direction a led formation is turned to.
            for (const auto& target : targets) {
                if (target && target->Grid()->Cell()) {
                    facing = target->Grid()->Cell();
                    break;
                }
            }
            return attempt([&](const OptionalCells& used) {
                return DoMoveRandom(finder, user, used, action, shortcut, facing, enemyCheck);
            });
        }
        case AIGridMove::GridFormation: {
            const auto group = user->Group();
            if (!group || !group->InGridFormation()) {
                return false;
            }
            auto goal = group->GridFormation()->GetMoveToPositionCell(user);
            // The place in the formation is given up for a nearby cell if it is blocked, occupied,
            // marked for someone else or breaks the enemy distance. A mark set for this user does
            // not count, so it can keep heading for the goal it marked itself on an earlier turn.
            if (goal && formationToNearest &&
                (goal->IsBlocked() || !goal->IsEmpty() || (goal->MarkedForAI() && goal->MarkedForAI() != user) ||
                 (!enemyCheck.IsEmpty() && !enemyCheck(goal)))) {
                goal = BattleGridHelper::GetNearestFreeCell(
                    user->Grid()->Cell(), goal, BattleGridHelper::MoveCommand()->squareDiagonalMove, enemyCheck);
            }
            // Both the formation and the search for a nearest cell can come back without a cell,
            // so the test stands after both.
            if (!goal) {
                return false;
            }
            return attempt([&](const OptionalCells& used) {
                return DoGridFormation(finder, goal, user, used, action, shortcut, enemyCheck);
            });
        }
        case AIGridMove::GridCellType:
            return MoveByCellType(finder, user, targets, avoided, action, shortcut, enemyCheck);
    }
    return false;
}

// Runs tryMove up to three times: with the avoided cells, without them if that failed, and once
// more with no passing over others if a try succeeded but gave no action. For example, if avoiding
// fails and the second try reports success without an action, the third also runs without
// avoiding, because used has been reset by then.
bool GridMoveSettings::TryAvoidingFirst(Ref<GridPathFinder> finder, const OptionalCells& avoided,
                                        Ref<GridMoveAction>& action,
                                        FunctionRef<bool(const OptionalCells& used)> tryMove) {
    OptionalCells used = avoided;
    bool found = tryMove(used);
    if (!found && HasCells(avoided) && ignoreAvoidedCells) {
        used.reset();
        // The routines build a move range only if the finder has none. Without this call the
        // second try would search the range made with the avoided cells and fail in the same way.
        finder->Clear();
        found = tryMove(used);
    }
    if (found && !action && noMoveOver) {
        finder->SetNoMoveOver(true);
        finder->Clear();
        // The result is not taken over: the earlier success stands even if this try makes no
        // action either, and the mover then stays where it is.
        tryMove(used);
    }
    return found;
}

// Tries the variants of the search from the strictest to the loosest and stops at the first that
// succeeds. What it gives up, and in which order, is set by the list of attempts.
bool GridMoveSettings::MoveTowardTarget(Ref<GridPathFinder> finder, Ref<Combatant> user,
                                        const List<Ref<Combatant>>& targets, const OptionalCells& avoided,
                                        Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                                        GridCellCheck enemyCheck) {
    struct Attempt {
        bool withAvoided;
        bool ignoreCombatants;
    };
    // With both options on there are four attempts: avoiding cells; avoiding cells but through
    // combatants; no avoiding; no avoiding and through combatants. A path through others is thus
    // tried before the avoided cells are entered. With both off, just the first remains.
    List<Attempt> attempts = {{true, false}};
    if (ignoreBlockingCombatants) {
        attempts.Add({true, true});
    }
    if (HasCells(avoided) && ignoreAvoidedCells) {
        attempts.Add({false, false});
        if (ignoreBlockingCombatants) {
            attempts.Add({false, true});
        }
    }
    for (const auto& [withAvoided, ignoreCombatants] : attempts) {
        const OptionalCells used = withAvoided ? avoided : OptionalCells{};
        // Each attempt changes what the range may contain, so the one from the attempt before must
        // go.
        finder->Clear();
        if (DoMoveToTarget(finder, ignoreCombatants, user, targets, used, action, shortcut, enemyCheck)) {
            // Success without an action means that the best path gave no step. The same attempt is
            // repeated with the stricter path rule, and success is reported whatever comes of it.
            if (!action && noMoveOver) {
                finder->SetNoMoveOver(true);
                finder->Clear();
                DoMoveToTarget(finder, ignoreCombatants, user, targets, used, action, shortcut, enemyCheck);
            }
            return true;
        }
    }
    return false;
}

// Goes through the targets in their given order and, for each, through the cells around it that
// the mover may end on. The first goal that gives an action wins, so an earlier target is
// preferred even if a later one is nearer.
bool GridMoveSettings::DoMoveToTarget(Ref<GridPathFinder> finder, bool ignoreCombatants, Ref<Combatant> user,
                                      const List<Ref<Combatant>>& targets, const OptionalCells& ignoreCells,
                                      Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                                      GridCellCheck enemyCheck) {
    action = {};
    const auto userCell = user->Grid()->Cell();
    GridCellCheck areaCheck = enemyCheck;
    // Normally only unblocked, empty cells can be goals, besides the mover's own cell, which is
    // occupied by the mover itself and would otherwise drop out. When combatants are ignored,
    // taken cells stay in as goals too, and only the enemy distance still limits them.
    if (!ignoreCombatants) {
        areaCheck = Bind(
            this,
            [](Cell own, GridCellCheck passes, Cell cell) {
                return (cell == own || BattleGridHelper::IsUnblockedEmptyCell(cell)) &&
                       (passes.IsEmpty() || passes(cell));
            },
            userCell, enemyCheck);
    }
    // Set on every call, for on as well as off, because the finder is shared by all attempts and
    // would keep the value of the last one.
    finder->SetIgnoreBlockingCombatants(ignoreCombatants);
    ConsiderFormation(finder, user);
    if (targets.IsEmpty()) {
        return false;
    }
    bool reachable = false;
    for (const auto& target : targets) {
        if (!target || !target->Grid()->Cell() || !targetCells) {
            continue;
        }
        const auto targetCell = target->Grid()->Cell();
        Cells candidates;
        targetCells->GetCells(target, -1, areaCheck, !blockTargetDiagonalDistance1, candidates);
        if (candidates.IsEmpty()) {
            continue;
        }
        // The order decides which goal is tried first, and with it whether the mover is already in
        // the best place. In that case it stays, without an action.
        candidates.Sort(GridDistanceSorter(targetCell, userCell, /*inverse=*/false));
        if (candidates.First() == userCell) {
            return true;
        }
        // The choice of a side comes after the test above, so a mover on the first cell in the
        // order stays there even if it is not on the side that targetType asks for. The filter can
        // leave no cells, in which case the next target is tried.
        BattleGridHelper::FilterTargetCells(userCell, targetCell, candidates, targetType);
        if (candidates.IsEmpty()) {
            continue;
        }
        // The range is built with the candidates of one target. While cells are avoided it is
        // therefore made anew for each target; with nothing to avoid, the first range serves all
        // the targets of this call.
        if (HasCells(ignoreCells)) {
            finder->Clear();
        }
        if (!finder->MoveRangeCreated()) {
            finder->CreateMoveRange(user, RangeType(), ignoreCells, candidates);
        }
        for (const auto& goal : candidates) {
            // The goals before this one gave no move, so standing still is the best choice left
            // and counts as success.
            if (goal == userCell) {
                return true;
            }
            if (MoveTowards(finder, user, goal, targetCell, ignoreCells, candidates, target, reachable, action,
                            shortcut, enemyCheck)) {
                return true;
            }
        }
    }
    // No goal gave an action. If the finder reported a way all the same, this is a success without
    // a move, which lets the caller try again without passing over others.
    return reachable;
}

// Takes the targets in order and flees from the first one that allows a move; the places of the
// other targets are not weighed in. One move range serves all of them, since it depends on the
// mover and the avoided cells, not on the target.
bool GridMoveSettings::DoFleeFromTarget(Ref<GridPathFinder> finder, Ref<Combatant> user,
                                        const List<Ref<Combatant>>& targets, const OptionalCells& ignoreCells,
                                        Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                                        GridCellCheck enemyCheck) {
    action = {};
    ConsiderFormation(finder, user);
    if (targets.IsEmpty()) {
        return false;
    }
    bool reachable = false;
    for (const auto& target : targets) {
        if (!target || !target->Grid()->Cell()) {
            continue;
        }
        const auto targetCell = target->Grid()->Cell();
        if (!finder->MoveRangeCreated()) {
            finder->CreateMoveRange(user, RangeType(), ignoreCells, {});
        }
        // The enemy check goes into the choice itself, so the finder can pick a cell that keeps
        // the distance rather than have its one proposal refused afterwards.
        const auto goal = finder->GetMostDistantCell(targetCell, enemyCheck);
        if (!goal) {
            continue;
        }
        if (MoveTowards(finder, user, goal, targetCell, ignoreCells, {}, target, reachable, action, shortcut,
                        enemyCheck)) {
            return true;
        }
    }
    return reachable;
}

// Draws a single cell per call. If it turns out unsuitable, the call does not draw again but
// returns, and any further try is up to the caller.
bool GridMoveSettings::DoMoveRandom(Ref<GridPathFinder> finder, Ref<Combatant> user, const OptionalCells& ignoreCells,
                                    Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut, Cell facingCell,
                                    GridCellCheck enemyCheck) {
    action = {};
    ConsiderFormation(finder, user);
    if (!finder->MoveRangeCreated()) {
        finder->CreateMoveRange(user, RangeType(), ignoreCells, {});
    }
    if (finder->availableTargets.IsEmpty()) {
        return false;
    }
    // The list is known to hold at least one cell here, so there is an index to draw. The index
    // has to stay below the count: with five cells, 0 to 4.
    const auto goal = finder->availableTargets[EngineWrapper::Range(0, finder->availableTargets.Count())];
    if (!enemyCheck.IsEmpty() && !enemyCheck(goal)) {
        // The refused cell is taken out, so another draw from the same range cannot give it again.
        finder->availableTargets.Remove(goal);
        return false;
    }
    bool reachable = false;
    if (MoveTowards(finder, user, goal, facingCell, ignoreCells, {}, {}, reachable, action, shortcut, enemyCheck)) {
        return true;
    }
    // The same holds for a cell that gave no move, even when the finder did find a way to it and
    // reachable is returned as true.
    finder->availableTargets.Remove(goal);
    return reachable;
}

// Heads for one fixed goal, the user's place in the formation or the free cell chosen in its
// stead. The formation rules of a leader are not turned on here, since they are about finding room
// for a whole formation.
bool GridMoveSettings::DoGridFormation(Ref<GridPathFinder> finder, Cell goal, Ref<Combatant> user,
                                       const OptionalCells& ignoreCells, Ref<GridMoveAction>& action,
                                       Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck) {
    action = {};
    if (!finder->MoveRangeCreated()) {
        // The avoided cells take effect through the range; the call of MoveTowards below is not
        // given them again.
        finder->CreateMoveRange(user, RangeType(), ignoreCells, {});
    }
    bool reachable = false;
    // The order matters: MoveTowards fills in reachable, and only then is it read on the right. A
    // user that cannot step closer to a reachable place thus counts as done.
    return MoveTowards(finder, user, goal, {}, {}, {}, {}, reachable, action, shortcut, enemyCheck) || reachable;
}

// Tries the candidates in the order they come in, so the sorting done by MoveByCellType decides
// between near and far cells.
bool GridMoveSettings::DoGridCellType(Ref<GridPathFinder> finder, Ref<Combatant> user, const Cells& candidates,
                                      const OptionalCells& ignoreCells, Cell facingCell, Ref<GridMoveAction>& action,
                                      Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck) {
    action = {};
    ConsiderFormation(finder, user);
    if (!finder->MoveRangeCreated()) {
        finder->CreateMoveRange(user, RangeType(), ignoreCells, {});
    }
    if (candidates.IsEmpty()) {
        return false;
    }
    const auto userCell = user->Grid()->Cell();
    bool reachable = false;
    for (const auto& goal : candidates) {
        if (!goal) {
            continue;
        }
        // An occupied cell, or one marked for another combatant, is no goal. If the user itself is
        // the one standing there, it is already on a fitting cell and stays; the better candidates
        // before it have given no move by then.
        if (!goal->IsEmpty() || (goal->MarkedForAI() && goal->MarkedForAI() != user)) {
            if (goal == userCell) {
                return true;
            }
            continue;
        }
        if (MoveTowards(finder, user, goal, facingCell, ignoreCells, {}, {}, reachable, action, shortcut, enemyCheck)) {
            return true;
        }
    }
    return reachable;
}

// Gathers the cells of the wanted types as seen from an origin, either the mover's cell or that of
// each target, and tries them with the usual fallbacks.
bool GridMoveSettings::MoveByCellType(Ref<GridPathFinder> finder, Ref<Combatant> user,
                                      const List<Ref<Combatant>>& targets, const OptionalCells& avoided,
                                      Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                                      GridCellCheck enemyCheck) {
    const auto userCell = user->Grid()->Cell();
    // Candidates seen from one cell: of the types, free or the user's own, at the right distance and in sight.
    const auto candidatesAround = [&](Cell origin) {
        const GridCellCheck check = Bind(
            this,
            [this](Ref<Combatant> mover, Cell own, Cell from, GridCellCheck passes, Cell cell) {
                // The user's own cell is let through though it is occupied, so that staying can be
                // one of the choices. The line of sight comes last and is worked out only for
                // cells that pass the other tests.
                return (cell == own || BattleGridHelper::IsUnblockedEmptyCell(cell)) &&
                       (passes.IsEmpty() || passes(cell)) &&
                       (!useLineOfSight ||
                        BattleGridHelper::CheckLineOfSight(mover, from, cell, QARN_BIND(lineOfSight, BlocksLineOfSight),
                                                           lineOfSight->visibleCellArea));
            },
            user, userCell, origin, enemyCheck);
        // With distance limits only the surroundings of the origin are searched and the origin
        // itself is left out; otherwise the whole battle grid is, at any distance.
        auto cells = gridCellTypeUseDistance
                         ? BattleGridHelper::GetCellsOfType(origin, gridCellTypeID, gridCellTypeMinDistance,
                                                            gridCellTypeMaxDistance, /*addOrigin=*/false,
                                                            /*addBlocked=*/false, /*addNotPassable=*/false,
                                                            !blockTargetDiagonalDistance1, check)
                         : BattleGridHelper::GetCellsOfType(Qarn::Battle()->Grid(), gridCellTypeID, check);
        // Cells at distances 1, 3 and 5 are tried in that order with gridCellTypeNearest, and as
        // 5, 3, 1 without it.
        cells.Sort(GridDistanceSorter(origin, /*inverse=*/!gridCellTypeNearest));
        return cells;
    };
    const auto tryFrom = [&](const Cells& candidates, Cell facing) {
        // All the fallbacks are used up for one set of candidates before the caller goes on to the
        // next, so a target earlier in the list wins even if it takes entering avoided cells.
        return TryAvoidingFirst(finder, avoided, action, [&](const OptionalCells& used) {
            return DoGridCellType(finder, user, candidates, used, facing, action, shortcut, enemyCheck);
        });
    };
    if (gridCellTypeFromTarget) {
        for (const auto& target : targets) {
            // The candidates are gathered only for targets on the grid, as the search needs an
            // origin cell. The target's cell is also the one a led formation is turned to.
            if (target && target->Grid()->Cell() &&
                tryFrom(candidatesAround(target->Grid()->Cell()), target->Grid()->Cell())) {
                return true;
            }
        }
        return false;
    }
    // A mover already on a wanted type has nothing nearer to find, so the search is skipped. When
    // the furthest cell is wanted, it has to look in any case.
    if (gridCellTypeNearest && BattleGridHelper::IsCellType(userCell, gridCellTypeID)) {
        return true;
    }
    // Only the first target gives the facing; with no target, or none on the grid, the cell is
    // empty and the formation is fitted without turning.
    const Cell facing = targets.IsEmpty() || !targets.First() ? Cell{} : targets.First()->Grid()->Cell();
    return tryFrom(candidatesAround(userCell), facing);
}

}  // namespace QarnFramework
