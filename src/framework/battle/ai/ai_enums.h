#pragma once

namespace QarnFramework {

enum class AIRuleType : int {
    Action,
    BattleAI,
    BlockAbility,
    BlockAttack,
    BlockCounterAttack,
    BlockItem,
    Target,
    MoveAI
};

/// Whom a rule targets; the last two mean those a group member targets, and those who target that member.
enum class AIRuleTargetType : int { Self, Ally, Enemy, All, MemberTarget, TargetingMember };

enum class BattleAITargetType : int { Self, Ally, Enemy, All, None };

/// What a check step does with the targets found so far.
enum class FoundTargets : int { Keep, Check, Clear, CheckKeep };

/// Whose battle history a step reads.
enum class BattleAITargetOrigin : int { User, Leader, Group, Allies, Enemies, FoundTargets };

enum class WeightedGroupType : int { Smallest, Largest };

/// Which cluster of combatants is taken, by its distance from the user.
enum class DistanceType : int { Nearest, NearestAverage, Farthest, FarthestAverage, All };

}  // namespace QarnFramework
