#pragma once

namespace QarnFramework {

/// How a combatant came to hold an ability.
enum class AbilityState : int { None, BaseAttack, CounterAttack, Class, Learned, Equipment, Temporary, Group };

/// Where the points for the next level of an ability or a piece of equipment come from.
enum class LevelUpType : int { None, Auto, Spend, Uses };

enum class ShortcutAbilityLinkType : int { BaseAttack, CounterAttack };

}  // namespace QarnFramework
