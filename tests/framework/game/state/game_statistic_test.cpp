/*
 * Checks the statistic that counts battles, items, enemies and custom values during play. Each
 * test starts a project whose flags say what is logged, reports events to the statistic, and reads
 * the counts back through getters, text codes or saved data. Event reports for something that is
 * not logged must leave no trace. Lists have to keep a sensible length whatever index or save
 * comes in.
 */
#include "framework/game/state/game_statistic.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

class GameStatisticTest : public FrameworkTest {
protected:
    /// A project with this many items, whose statistic counts what the flags say.
    void StartWith(int itemCount, std::initializer_list<bool GameStatistic::*> flags) {
        auto items = Make<ItemsSettings>();
        for (int i = 0; i < itemCount; ++i) {
            items->data.Add(Make<Item>());
        }
        SetData(SettingsKind::ItemsSettings, items);
        auto settings = Make<GameSettings>();
        // Each flag is a pointer to a bool member of the statistic, so a test names just what it
        // wants logged. The flags are set before Start, as part of the settings.
        for (const auto flag : flags) {
            (*settings->statistic).*flag = true;
        }
        SetData(SettingsKind::GameSettings, settings);
        Start();
        statistic = Qarn::Statistic();
        statistic->Clear();
    }

    // Takes its own copy, because GetStatisticText replaces the codes in the string it is given.
    std::string Text(std::string text) {
        statistic->GetStatisticText(text);
        return text;
    }

    Ref<GameStatistic> statistic;
};

TEST_F(GameStatisticTest, OnlyWhatIsLoggedIsCounted) {
    StartWith(2, {&GameStatistic::logBattles, &GameStatistic::logSingleItems, &GameStatistic::logSingleEnemies});
    statistic->BattleStarted();
    statistic->BattleWon();
    statistic->ItemUsed(1);
    // The project has two items, so index 5 is past the end. It is neither counted nor added to
    // the list, and reads as 0.
    statistic->ItemUsed(5);
    statistic->EnemyKilled(0);
    statistic->EnemyKilled(0);
    EXPECT_EQ(statistic->GetBattles(), 1);
    EXPECT_EQ(statistic->GetWonBattles(), 0);
    EXPECT_EQ(statistic->GetUsedItems(), 0);
    EXPECT_EQ(statistic->GetUsedItem(1), 1);
    EXPECT_EQ(statistic->GetUsedItem(5), 0);
    // The battle codes have no closing sign, so the one after battles.total stays in the text as
    // "1#". Codes with an index do end in one, which is used up with the number. An enemy that was
    // never killed shows 0.
    EXPECT_EQ(Text("#*battles.total# #*battles.won #*killed.enemy0# #*killed.enemy0# #*killed.enemy7#"), "1# 0 2 2 0");

    // A clear keeps what is not logged.
    statistic->logSingleItems = false;
    statistic->Clear();
    EXPECT_EQ(statistic->GetBattles(), 0);
    EXPECT_EQ(statistic->GetUsedItem(1), 1);
}

TEST_F(GameStatisticTest, CustomStatisticsGrowAsFarAsAReasonableIndex) {
    StartWith(0, {&GameStatistic::logCustom});
    // The list grows just far enough to hold the index: six entries, 0 to 5. Reading index 9
    // afterwards gives 0 without making it longer.
    statistic->CustomChanged(5, 2);
    EXPECT_EQ(statistic->GetCustom(5), 2);
    EXPECT_EQ(statistic->SaveGame()->GetOr("custom", List<int>()).Count(), 6);
    EXPECT_EQ(Text("#*custom5# #*custom9#"), "2 0");

    // Growing the list to this index would take billions of entries, so the change is refused with
    // a warning. A negative index is dropped as well, and the list keeps its six entries.
    statistic->CustomChanged(2'000'000'000, 1);
    EXPECT_TRUE(TestLog::TakeWarning("Custom statistic 2000000000"));
    statistic->CustomChanged(-1, 1);
    EXPECT_EQ(statistic->SaveGame()->GetOr("custom", List<int>()).Count(), 6);
}

// Custom statistics are counted up to the index that the setting `customStatisticIndex` allows; one past it is not
// counted, with a warning that names the limit.
TEST_F(GameStatisticTest, CustomStatisticsAreCountedUpToTheIndexThatTheSettingAllows) {
    StartWith(0, {&GameStatistic::logCustom});
    EXPECT_EQ(Engine::Limits().customStatisticIndex, 1'000'000);
    // With the limit at 10, index 10 is counted and index 11 is not. The limit is therefore the
    // last index allowed, not the number of entries.
    ForEachSetting(&Engine::InputLimits::customStatisticIndex, {10, 1'000'000}, [&](int setting) {
        statistic->CustomChanged(setting, 2);
        EXPECT_EQ(statistic->GetCustom(setting), 2);
        // Taking the warnings also empties the log, so the list compared below comes from the next
        // change alone.
        EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
        statistic->CustomChanged(setting + 1, 2);
        EXPECT_EQ(statistic->GetCustom(setting + 1), 0);
        EXPECT_EQ(TestLog::TakeWarnings(),
                  List<std::string>{"Custom statistic " + ToString(setting + 1) + " is beyond the last one allowed, " +
                                    ToString(setting) + " (customStatisticIndex)."});
    });
}

TEST_F(GameStatisticTest, ASaveOfAnotherProjectFitsTodaysLists) {
    StartWith(2, {&GameStatistic::logSingleItems, &GameStatistic::logSingleEnemies, &GameStatistic::logUsedItems});
    auto saved = Make<DataObject>();
    saved->Set("usedItems", 7);
    // One entry more than the project has items: the list is cut to {4, 5}. The enemy counts are
    // not cut to the items, and all four of them remain.
    saved->Set("singleItems", List<int>({4, 5, 6}));
    saved->Set("singleEnemies", List<int>({1, 2, 3, 4}));
    statistic->LoadGame(saved);
    EXPECT_EQ(statistic->GetUsedItems(), 7);
    EXPECT_EQ(statistic->SaveGame()->GetOr("singleItems", List<int>()), List<int>({4, 5}));
    EXPECT_EQ(statistic->GetKilledEnemy(3), 4);

    auto shorter = Make<DataObject>();
    // A list that is too short is filled up with 0. The 5 of the load before must not show
    // through, so the result is {9, 0}.
    shorter->Set("singleItems", List<int>({9}));
    statistic->LoadGame(shorter);
    EXPECT_EQ(statistic->SaveGame()->GetOr("singleItems", List<int>()), List<int>({9, 0}));
}

}  // namespace
}  // namespace QarnFramework
