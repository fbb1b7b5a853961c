/*
 * Starts battles with a player fighter A and an enemy X, then ticks the AI of X by hand to see
 * when it chooses an action and what it chooses. In the real-time tests a choice shows as an entry
 * named X in the order's list of names. The turn-based tests read the decision time or ask the AI
 * for its action directly. Conditions that would hold the enemy back for another reason, such as
 * useAIRange, are switched off unless they are what is tested.
 */
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/steps/action_steps.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/control_handler.h"
#include "framework/settings/registries/battle_registries.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// The AI of fighters in running battles.
class AIBattleTest : public BattleSystemTest {};

TEST_F(AIBattleTest, AnEnemyChoosesAgainOnceItsTimeoutHasRunOutOrAtOnceForACounter) {
    StartProject();
    Fighter("A", 0);
    auto enemy = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::RealTime);
    // With the range rule on, an enemy far from the player's leader does nothing, and the timeout
    // could not be seen at work.
    Qarn::Battle()->Settings()->useAIRange = false;
    Qarn::Control()->SetInBattle(1);  // as the arena does
    auto ai = enemy->AI();
    // Counts since the start of the test, because the list is never cleared: the expected values
    // below are running totals.
    const auto acted = [this]() {
        return static_cast<int>(order->names.Filter([](const std::string& name) { return name == "X"; }).Count());
    };
    const auto tick = [&](float seconds) {
        KeepDefending();
        ai->Tick(seconds);
    };

    ai->SetRealTimeTimeout(1.0f);
    // 1.0 less 0.4 leaves 0.6, so no choice yet. The tick of 0.7 goes past the rest, and the enemy
    // acts once.
    tick(0.4f);
    EXPECT_FLOAT_EQ(ai->RealTimeTimeout(), 0.6f);
    EXPECT_EQ(acted(), 0);
    tick(0.7f);
    EXPECT_EQ(acted(), 1) << "the timeout ran out";

    ai->SetRealTimeTimeout(5.0f);
    Step();
    EXPECT_EQ(acted(), 1) << "not again before the timeout";
    // Only 0.1 of the 5 seconds is ticked after this, so the second choice can't come from the
    // timeout.
    ai->SetRealTimeCounterTarget(fighters[0]);
    tick(0.1f);
    EXPECT_EQ(acted(), 2) << "a counter is chosen at once";
}

/// Traced, an enemy in a real-time battle that does not come to choose says why, once until the cause changes.
TEST_F(AIBattleTest, TheTraceSaysWhyAnEnemyDoesNotChooseInRealTime) {
    StartProject();
    Fighter("A", 0);
    auto enemy = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::RealTime);
    Qarn::Control()->SetInBattle(1);  // as the arena does
    struct Case {
        const char* name;
        bool aggressive;
        bool useAIRange;
        // An empty text means that no line is expected, either because the cause is the same as in
        // the case before or because the enemy acts.
        std::string why;
        int acted;
    };
    // The order matters, since each case starts from what the one before has reported. The second
    // repeats the first to show the silence, and the last removes both causes.
    const Case cases[] = {
        {"not aggressive", false, false, "it is not aggressive, as its aggressionType asks", 0},
        {"the same again", false, false, "", 0},
        {"far from the player", true, true,
         "the leader of the player's group is not within the battle's aiRange (useAIRange)", 0},
        {"free to act", true, false, "", 1},
    };
    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        enemy->SetIsAggressive(test.aggressive);
        Qarn::Battle()->Settings()->useAIRange = test.useAIRange;
        // Without a timeout left to run, waiting can't be the reason for doing nothing.
        enemy->AI()->SetRealTimeTimeout(0);
        KeepDefending();
        enemy->AI()->Tick(0.1f);
        // Keeps only the lines that give a reason; the trace may log others for the same tick.
        const auto lines =
            TestLog::TakeInfos().Filter([](const std::string& line) { return line.find("does nothing") != line.npos; });
        EXPECT_EQ(lines, test.why.empty() ? List<std::string>{}
                                          : List<std::string>{"trace ai for \"X\": does nothing, since " + test.why});
        EXPECT_EQ(order->names.Filter([](const std::string& name) { return name == "X"; }).Count(), test.acted);
    }
    PlayTrace::Set(false, false);
}

TEST_F(AIBattleTest, AnEnemyThinksForItsDecisionTimeInATurnBasedBattleToo) {
    StartProject();
    Fighter("A", 0);
    auto enemy = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::TurnBased);
    Qarn::Battle()->Settings()->useAIRange = false;
    Qarn::Control()->SetInBattle(1);  // as the arena does
    KeepDefending();
    enemy->Actions()->SetIsChoosing(true);
    auto ai = enemy->AI();
    // 0.5 less 0.2 leaves 0.3. The next tick of 0.4 is longer than that and the time stops at 0
    // instead of going to -0.1.
    ai->SetDecisionTime(0.5f);
    ai->Tick(0.2f);
    EXPECT_FLOAT_EQ(ai->DecisionTime(), 0.3f) << "the tick counts the time down outside real time";
    ai->Tick(0.4f);
    EXPECT_EQ(ai->DecisionTime(), 0.0f) << "and stops it once it has run out";
    ai->Tick(0.4f);
    EXPECT_EQ(ai->DecisionTime(), 0.0f) << "a time that has run out is not counted further";
}

TEST_F(AIBattleTest, AnActionThatTheTurnCannotPayForBecomesDoingNothing) {
    auto graphs = Make<BattleAIsSettings>();
    auto defend = Make<AI::Steps::DefendStep>();
    auto graph = Make<BattleAI>("Defend");
    // The graph is this one step, and startIndex 0 makes the decision begin there. The behaviour's
    // selection leads to the graph with its default values, so defending is all that the AI can
    // come up with.
    graph->step = {defend};
    graph->startIndex = 0;
    graphs->data = {graph};
    SetData(SettingsKind::BattleAIsSettings, graphs);
    auto behaviours = Make<AIBehavioursSettings>();
    auto behaviour = Make<AIBehaviour>();
    auto selection = Make<BattleAISelection>();
    behaviour->battleAI = {selection};
    behaviours->data = {behaviour};
    SetData(SettingsKind::AIBehavioursSettings, behaviours);
    StartProject();
    Fighter("A", 0);
    auto enemy = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::TurnBased);
    Qarn::Battle()->Settings()->useAIRange = false;
    auto ai = enemy->AI();
    auto slot = Make<AIBehaviourSlotSetting>();
    ai->AddAIBehaviourSlots({slot});
    // Without an equipped behaviour the AI would have no defend step to reach, and the results
    // below would say nothing about the cost.
    ASSERT_TRUE(ai->IsAIBehaviourEquipped(0));

    // Read from the action itself, so the amounts below fit whatever defending costs.
    const float cost = Make<DefendAction>(enemy)->ActionCost();
    // The bar holds 1. Using 1 - cost leaves exactly the cost, which is enough; using 1.5 - cost
    // leaves half a point too little. With a cost of 1, that is 1 left against 0.5 left.
    for (auto [used, pays] : {std::pair{1.0f - cost, true}, std::pair{1.5f - cost, false}}) {
        enemy->Battle()->SetActionBar(1);
        enemy->Battle()->SetUsedActionBar(used);
        // The check of use costs is off, so it is the action bar that turns the choice down. The
        // caller then gets a NoneAction and not null.
        auto action = ai->GetAction({enemy}, {fighters[0]}, /*checkTime=*/false, /*checkUseCosts=*/false);
        EXPECT_EQ(Is<DefendAction>(action), pays) << used;
        EXPECT_EQ(Is<NoneAction>(action), !pays) << used;
    }
}

}  // namespace
}  // namespace QarnFramework
