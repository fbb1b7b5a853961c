#pragma once

namespace QarnFramework {

enum class BattleSystemType : int { TurnBased = 0, ActiveTime = 1, RealTime = 2, Phase = 3 };

enum class BattleOutcome : int { None = 0, Victory = 1, Escape = 2, Defeat = 3, LeaveArena = 4 };

/// Which side struck first.
enum class GroupAdvantageType : int { None = 0, Player = 1, Enemy = 2 };

/// What makes two enemies namesakes.
enum class EnemyCountingType : int { ID = 0, Name = 1 };

/// When a battle takes the player's or the camera's control away.
enum class BattleControlBlock : int { None = 0, Battle = 1, AllActions = 2, PlayerActions = 3 };

/// When a combatant in its turn gets that control back.
enum class AllowTurnControl : int { None = 0, Always = 1, WhileChoosing = 2, WhileInAction = 3 };

enum class AutoGridMoveType : int { None = 0, FirstAction = 1, Always = 2 };

enum class ActionTimeDecreaseType : int { Always = 0, WhileChoosing = 1, WhileInAction = 2 };

enum class UseBlockType : int { Ability = 0, Item = 1 };

enum class GridUseBattleType : int { NoGrid = 0, NearestGrid = 1, DefinedGrid = 2 };

enum class CombatantTurnState : int { BeforeTurn = 0, InTurn = 1, AfterTurn = 2 };

enum class CombatantActionState : int { Available = 0, Casting = 1, InAction = 2, EndingAction = 3 };

enum class GridMoveState : int { Available = 0, Selected = 1, Performed = 2 };

enum class NextBattleActionChange : int { Add = 0, Set = 1, First = 2 };

/// Where an event puts the action that it makes: with the user, among its next actions, or beside the running one.
enum class BattleActionAddType : int { Try = 0, NextAction = 1, SubAction = 2 };

}  // namespace QarnFramework
