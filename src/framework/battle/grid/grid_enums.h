#pragma once

namespace QarnFramework {

enum class BattleGridType : int { Square, Hexagonal };

/// Vertical layouts are flat-topped and shift every other column; horizontal ones are pointy-topped and shift rows.
enum class HexagonalGridType : int { VerticalEven, VerticalOdd, HorizontalEven, HorizontalOdd };

enum class GridDirectionRotationType : int { Nearest, Left, Right, Target };

enum class GridShapeType : int { None, All, Range, Mask, Ring };

/// The budget of a move range search: what is left, a whole turn's, or none.
enum class MoveRangeType : int { Current, Max, All };

enum class GridPathCellSelection : int { Next, Last, All };

enum class AIGridMove : int { MoveTowardTarget, FleeFromTarget, Random, GridFormation, GridCellType };

/// The side of the target to move to.
enum class AIGridMoveTargetType : int { Nearest, North, East, South, West, Front, Back, Left, Right };

enum class AIGridMoveRangeType : int { Distance, BattleRangeTemplate, Custom };

enum class GridCellEventType : int { Ability, StatusEffect, GameEvent };

enum class GridCellEventStartType : int { None, Any, MoveTo, MoveOver, StartTurn, EndTurn, MoveFrom };

/// Who may be deployed on a cell; a `Combatant` cell brings its own.
enum class GridDeploymentType : int { None, Player, Ally, Enemy, All, Faction, Combatant };

/// The grid command that is running.
enum class GridSelectionType : int { None, Placement, Orientation, Move, Examine, Target };

enum class BattleGridFormationLeaderDeath : int { Keep, Break, Select };

enum class BattleGridFormationRotation : int { None, Leader, Select };

/// Whose presence on a position's cell keeps a formation from fitting.
enum class ConsiderFormationCombatants : int { None, All, IgnoreFormation };

enum class BaseGridHighlightType : int { Area, Selection, NoSelection };

/// Why a cell is highlighted.
enum class GridHighlightType : int {
    None,
    Placement,
    PlacementSelection,
    NoPlacementSelection,
    PlacementSelectionPlayer,
    PlacementSelectionAlly,
    PlacementSelectionEnemy,
    MoveRange,
    MoveRangeBlocked,
    MoveRangePassable,
    MoveSelection,
    NoMoveSelection,
    MovePath,
    MoveSelectionPlayer,
    MoveSelectionAlly,
    MoveSelectionEnemy,
    OrientationSelection,
    OrientationSelectionPlayer,
    OrientationSelectionAlly,
    OrientationSelectionEnemy,
    MarkedCell,
    UseRange,
    AffectRange,
    AvailableTargetPlayer,
    AvailableTargetAlly,
    AvailableTargetEnemy,
    TargetCellSelection,
    NoTargetCellSelection,
    TargetCellSelectionPlayer,
    TargetCellSelectionAlly,
    TargetCellSelectionEnemy,
    ExamineSelection,
    ExamineSelectionBlocked,
    ExamineMoveRange,
    ExamineMoveRangeBlocked,
    ExamineMoveRangePassable,
    ExamineUseRange,
    ExamineSelectionPlayer,
    ExamineSelectionAlly,
    ExamineSelectionEnemy,
    SelectingPlayer,
    SelectingAlly,
    SelectingEnemy,
    CellPlayer,
    CellPlayerTurnEnded,
    CellAlly,
    CellAllyTurnEnded,
    CellEnemy,
    CellEnemyTurnEnded,
    GridFormation,
    GridFormationPosition
};

}  // namespace QarnFramework
