/*
 * Plain selector values for the game's statistics, naming totals, single counts, battle outcomes
 * and a custom entry.
 */
#pragma once

namespace QarnFramework {

/// Selects one of the game's statistics.
enum class StatisticType : int {
    // Values follow from position, 0 here and 12 for `Custom`; an insertion shifts those after it.
    TotalKilled,
    SingleKilled,
    TotalUsed,
    SingleUsed,
    TotalCreated,
    SingleCreatedItem,
    SingleCreatedWeapon,
    SingleCreatedArmor,
    TotalBattles,
    WonBattles,
    LostBattles,
    EscapedBattles,
    Custom,
    SingleCreatedAIBehaviour,
    SingleCreatedAIRuleset,
    SingleCreatedCraftingRecipes,
    TotalGained,
    SingleGainedItem,
    SingleGainedWeapon,
    SingleGainedArmor,
    SingleGainedAIBehaviour,
    SingleGainedAIRuleset,
    SingleGainedCraftingRecipes
};

}  // namespace QarnFramework
