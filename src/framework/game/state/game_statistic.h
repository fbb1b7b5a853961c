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

    void EnemyKilled(int id);
    void ItemUsed(int id);
    void ItemCreated(int id, int quantity, ItemDropType type);
    void ItemGained(int id, int quantity, ItemDropType type);
    void BattleStarted();
    void BattleWon();
    void BattleLost();
    void BattleEscaped();
    void CustomChanged(int index, int add);

    /// The index selects the entry of a statistic that is kept for each; totals ignore it.
    int Get(StatisticType type, int index = 0);
    void Clear(StatisticType type, int index);
    void Clear();
    /// Replaces the text codes that start with "#*".
    void GetStatisticText(std::string& text);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    static constexpr int kTypeCount = static_cast<int>(StatisticType::SingleGainedCraftingRecipes) + 1;

    std::array<List<int>, kTypeCount> counts;  ///< By type; a total has one element.
};

}  // namespace QarnFramework
