#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/game/state/state_enums.h"

namespace QarnFramework {

/// Counts what the project wants counted during a game: kills, items, battles and custom numbers.
class GameStatistic : public BaseData, public virtual ISaveData {
    QARN_DECLARE(GameStatistic);

public:
    bool logKilledEnemies = false;
    bool logSingleEnemies = false;
    bool logUsedItems = false;
    bool logSingleItems = false;
    bool logCreatedItems = false;
    bool logSingleCreated = false;
    bool logTotalBattleGains = false;
    bool logSingleBattleGains = false;
    bool logBattles = false;
    bool logWonBattles = false;
    bool logLostBattles = false;
    bool logEscapedBattles = false;
    bool logCustom = false;

    GameStatistic();

    void EnemyKilled(int id);
    void ItemUsed(int id);
    void ItemCreated(int id, int quantity, ItemDropType type);
    void ItemGained(int id, int quantity, ItemDropType type);
    void BattleStarted();
    void BattleWon();
    void BattleLost();
    void BattleEscaped();
    /// Grows the list of custom statistics as far as the index, up to a limit that guards against runaway indices.
    void CustomChanged(int index, int add);

    int GetKilledEnemies() { return Get(StatisticType::TotalKilled); }
    int GetUsedItems() { return Get(StatisticType::TotalUsed); }
    int GetCreatedItems() { return Get(StatisticType::TotalCreated); }
    int GetGainedItems() { return Get(StatisticType::TotalGained); }
    int GetBattles() { return Get(StatisticType::TotalBattles); }
    int GetWonBattles() { return Get(StatisticType::WonBattles); }
    int GetLostBattles() { return Get(StatisticType::LostBattles); }
    int GetEscapedBattles() { return Get(StatisticType::EscapedBattles); }

    int GetKilledEnemy(int id) { return Get(StatisticType::SingleKilled, id); }
    int GetUsedItem(int id) { return Get(StatisticType::SingleUsed, id); }
    int GetCreatedItem(int id) { return Get(StatisticType::SingleCreatedItem, id); }
    int GetCreatedWeapon(int id) { return Get(StatisticType::SingleCreatedWeapon, id); }
    int GetCreatedArmor(int id) { return Get(StatisticType::SingleCreatedArmor, id); }
    int GetCreatedAIBehaviour(int id) { return Get(StatisticType::SingleCreatedAIBehaviour, id); }
    int GetCreatedAIRuleset(int id) { return Get(StatisticType::SingleCreatedAIRuleset, id); }
    int GetCreatedCraftingRecipes(int id) { return Get(StatisticType::SingleCreatedCraftingRecipes, id); }
    int GetGainedItem(int id) { return Get(StatisticType::SingleGainedItem, id); }
    int GetGainedWeapon(int id) { return Get(StatisticType::SingleGainedWeapon, id); }
    int GetGainedArmor(int id) { return Get(StatisticType::SingleGainedArmor, id); }
    int GetGainedAIBehaviour(int id) { return Get(StatisticType::SingleGainedAIBehaviour, id); }
    int GetGainedAIRuleset(int id) { return Get(StatisticType::SingleGainedAIRuleset, id); }
    int GetGainedCraftingRecipes(int id) { return Get(StatisticType::SingleGainedCraftingRecipes, id); }
    int GetCustom(int index) { return Get(StatisticType::Custom, index); }

    /// The index selects the entry of a statistic that is kept for each; totals ignore it. 0 outside.
    int Get(StatisticType type, int index = 0);
    void Clear(StatisticType type, int index);
    void Clear();
    /// Replaces the text codes that start with "#*".
    void GetStatisticText(std::string& text);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    List<int>& Counts(StatisticType type);
    /// Adds to the entry, when the list has it.
    void Add(StatisticType type, int id, int amount);

    static constexpr int kTypeCount = EnumCount<StatisticType>();

    std::array<List<int>, kTypeCount> counts;  ///< By type; a total has one element.
};

}  // namespace QarnFramework
