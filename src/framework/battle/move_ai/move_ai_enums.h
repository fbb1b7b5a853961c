#pragma once

namespace QarnFramework {

/// Which reactions a move AI may start by itself: all, none, or one.
enum class MoveAIUseMode : int { Auto, Idle, Hunt, Flee, Caution, Protect };

/// What a move AI is doing.
enum class MoveAIMode : int { Idle, Waypoint, Follow, GiveWay, Hunt, Flee, CautionHunt, CautionFlee, Protect };

enum class MoveComponentType : int { Default, NavMeshAgent, Custom };

enum class MoveDetectionType : int { Sight, Movement, CombatantTrigger };

enum class MoveConditionType : int { Level, ClassLevel, GroupSize, Status };

}  // namespace QarnFramework
