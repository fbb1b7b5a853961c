#pragma once

namespace QarnFramework {

/// The reasons for a mouse cursor. Of those that apply, the lowest number is shown.
enum class CursorType : int {
    Custom,
    Default,
    TargetSelfValid,
    TargetAllyValid,
    TargetEnemyValid,
    TargetAllValid,
    TargetSelfInvalid,
    TargetAllyInvalid,
    TargetEnemyInvalid,
    TargetAllInvalid,
    TargetSelfNone,
    TargetAllyNone,
    TargetEnemyNone,
    TargetAllNone,
    AttackRange,
    InActionPlayer,
    InActionAlly,
    InActionEnemy,
    GridPlacementSelection,
    GridNoPlacementSelection,
    GridMoveSelection,
    GridNoMoveSelection,
    GridOrientationSelection,
    GridExamineSelection,
    GridExamineSelectionBlocked,
};

}  // namespace QarnFramework
