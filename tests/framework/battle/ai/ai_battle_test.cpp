#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/steps/action_steps.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/game/control/control_handler.h"
#include "framework/settings/registries/battle_registries.h"

namespace QarnFramework {
namespace {

/// The AI of fighters in running battles.
class AIBattleTest : public BattleSystemTest {};

TEST_F(AIBattleTest, AnEnemyChoosesAgainOnceItsTimeoutHasRunOutOrAtOnceForACounter) {
    StartProject();
    Fighter("A", 0);
    auto enemy = Fighter("X", 1, Enemies());
    StartBattle(BattleSystemType::RealTime);
    Qarn::Battle()->Settings()->useAIRange = false;
    Qarn::Control()->SetInBattle(1);  // as the arena does
    auto ai = enemy->AI();
    const auto acted = [this]() {
        return static_cast<int>(order->names.Filter([](const std::string& name) { return name == "X"; }).Count());
    };
    const auto tick = [&](float seconds) {
        KeepDefending();
        ai->Tick(seconds);
    };

    ai->SetRealTimeTimeout(1.0f);
    tick(0.4f);
    EXPECT_FLOAT_EQ(ai->RealTimeTimeout(), 0.6f);
    EXPECT_EQ(acted(), 0);
    tick(0.7f);
    EXPECT_EQ(acted(), 1) << "the timeout ran out";

    ai->SetRealTimeTimeout(5.0f);
    Step();
    EXPECT_EQ(acted(), 1) << "not again before the timeout";
    ai->SetRealTimeCounterTarget(fighters[0]);
    tick(0.1f);
    EXPECT_EQ(acted(), 2) << "a counter is chosen at once";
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
    ASSERT_TRUE(ai->IsAIBehaviourEquipped(0));

    const float cost = Make<DefendAction>(enemy)->ActionCost();
    for (auto [used, pays] : {std::pair{1.0f - cost, true}, std::pair{1.5f - cost, false}}) {
        enemy->Battle()->SetActionBar(1);
        enemy->Battle()->SetUsedActionBar(used);
        auto action = ai->GetAction({enemy}, {fighters[0]}, /*checkTime=*/false, /*checkUseCosts=*/false);
        EXPECT_EQ(Is<DefendAction>(action), pays) << used;
        EXPECT_EQ(Is<NoneAction>(action), !pays) << used;
    }
}

}  // namespace
}  // namespace QarnFramework
