/*
 * Gives the choices for ability costs, use counts, upgrades, auto attacks and item drops as scoped
 * enums with fixed int values, so turning one into a number or back takes an explicit cast.
 */
#pragma once

namespace QarnFramework {

// Yes has the value 0, so a zero-initialised value of this type means Yes.
enum class IncludeCheckType : int { Yes = 0, No = 1, Only = 2 };

/// When a battle action pays its costs.
enum class UseCostAutoConsumeType : int { No = 0, WithoutTargets = 1, Always = 2, OnSelection = 3 };

enum class UseCountResetType : int { All = 0, BattleStart = 1, BattleEnd = 2, TurnStart = 3, TurnEnd = 4 };

enum class UserVariableOrigin : int { Global = 0, Object = 1, Both = 2 };

enum class LearnCostType : int { StatusValue = 0, Item = 1 };

enum class UpgradeDisplayType : int { Upgradeable = 0, CostsFail = 1, RequirementsFail = 2, NoUpgrade = 3 };

enum class AutoAttackType : int { None = 0, BaseAttack = 1, CounterAttack = 2, Ability = 3, ShortcutSlotAbility = 4 };

enum class AutoAttackTargetType : int { All = 0, GroupTargets = 1, IndividualTargets = 2, GroupAndIndividual = 3 };

enum class ItemDropTypeSimple : int { Item = 0, Weapon = 1, Armor = 2, Currency = 3 };

}  // namespace QarnFramework
