#pragma once

namespace QarnFramework {

/// What an item does with its ability.
enum class ItemAbilityType : int { None, Learn, Use };

/// Whether a piece takes one of the parts of its set, or all of them.
enum class EquipType : int { Single, Multi };

/// What becomes of a piece that is worn out.
enum class EquipmentDurabilityType : int { NoBonuses, Unequip, Destroy, None };

/// Which of a level's random bonuses are rolled.
enum class AddRandomBonus : int { All, Random, First };

/// `Exact` allows no leftovers on the crafting list; `Multi` crafts for as long as it can.
enum class CraftingListCreationType : int { Exact, One, Multi };

enum class LootVariableOrigin : int { Global, Combatant, Spawner };

}  // namespace QarnFramework
