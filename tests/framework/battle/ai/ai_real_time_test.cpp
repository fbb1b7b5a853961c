/*
 * Checks when a computer-controlled combatant acts in a real-time battle: its timeout is set by
 * hand, its AI is ticked by chosen amounts of time, and the count of its name in the recorded
 * order is compared.
 */
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {
namespace {

class AIRealTimeTest : public BattleSystemTest {};

TEST_F(AIRealTimeTest, AnEnemyChoosesAgainOnceItsTimeoutHasRunOutOrAtOnceForACounter) {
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
    // 0.4 s leaves 0.6 s of the timeout, so nothing is chosen yet; the next 0.7 s exceeds what is
    // left.
    tick(0.4f);
    EXPECT_FLOAT_EQ(ai->RealTimeTimeout(), 0.6f);
    EXPECT_EQ(acted(), 0);
    tick(0.7f);
    EXPECT_EQ(acted(), 1) << "the timeout ran out";

    ai->SetRealTimeTimeout(5.0f);
    Step();
    EXPECT_EQ(acted(), 1) << "not again before the timeout";
    // The 5 s timeout has not run out, so a 0.1 s tick can bring a choice only through the counter
    // target.
    ai->SetRealTimeCounterTarget(fighters[0]);
    tick(0.1f);
    EXPECT_EQ(acted(), 2) << "a counter is chosen at once";
}

}  // namespace
}  // namespace QarnFramework
