/*
 * Runs whole turn-based battles on the shared fixture and compares the probe's log with a
 * spelled-out sequence. One test covers the turn modes and their options, the other sets turn
 * starts against action starts. Settings go in before StartProject, fighters are made after it,
 * and StartBattle then joins them.
 */
#include "framework/battle/systems/battle_system_test.h"

namespace QarnFramework {

QARN_CLASS(ActionOrderProbe, Managed) {
    QARN_HOLDS(names, turnsAndActions);
}

QARN_CLASS(PlainAction, BaseAction) {}

namespace {

/// The player's A (speed 30) and B (11) against the monsters X (19) and Y (5); everybody defends.
class BattleSystemOrderTest : public BattleSystemTest {
protected:
    // The fighters join as A B X Y, so an expected A X B Y shows that speed decides, not the order
    // of joining. X and Y share one group, as Enemies makes a new one on each call.
    void Line() {
        Fighter("A", 0);
        Fighter("B", 1);
        auto monsters = Enemies();
        Fighter("X", 2, monsters);
        Fighter("Y", 3, monsters);
    }

    // Holds for one-letter names with one space between them: "A X A B A X" has 11 characters, and
    // (11 + 1) / 2 = 6 actions.
    static int Count(const std::string& expected) { return static_cast<int>(expected.size() + 1) / 2; }
};

struct TurnBasedCase {
    TurnBasedMode mode;
    bool dynamicCombat;
    bool invertTurnOrder;
    std::string expected;
};

class TurnBasedOrderTest : public BattleSystemOrderTest, public testing::WithParamInterface<TurnBasedCase> {};

TEST_P(TurnBasedOrderTest, CombatantsActInTheOrderOfTheirTurnValues) {
    const auto& [mode, dynamicCombat, invertTurnOrder, expected] = GetParam();
    systems->turnBased->mode = mode;
    systems->turnBased->dynamicCombat = dynamicCombat;
    systems->turnBased->invertTurnOrder = invertTurnOrder;
    systems->turnBased->turnFormulaID = 0;
    StartProject();
    Line();
    StartBattle(BattleSystemType::TurnBased);
    EXPECT_EQ(Joined(Perform(Count(expected))), expected);
}

// The plain MultiTurns row begins: A 30, X 19, B 11, Y 5 gives A; A 30, X 38, B 22, Y 10 gives X;
// A 60, X 19, B 33, Y 15 gives A.
INSTANTIATE_TEST_SUITE_P(Modes, TurnBasedOrderTest,
                         testing::Values(TurnBasedCase{TurnBasedMode::Classic, false, false, "A X B Y A X B Y"},
                                         TurnBasedCase{TurnBasedMode::Classic, true, false, "A X B Y A X B Y"},
                                         TurnBasedCase{TurnBasedMode::Active, false, false, "A X B Y A X B Y"},
                                         TurnBasedCase{TurnBasedMode::Active, true, false, "A X B Y A X B Y"},
                                         // Every turn adds each speed; who acts starts again from 0.
                                         TurnBasedCase{TurnBasedMode::MultiTurns, false, false, "A X A B A X"},
                                         // Waiting values: the lowest acts, the others wait that much less, and
                                         // who acted waits its speed again.
                                         TurnBasedCase{TurnBasedMode::MultiTurns, false, true, "Y Y B Y X Y"}));

TEST_F(BattleSystemOrderTest, TurnsStartAllAtOnceOnlyWhereAsked) {
    struct Case {
        bool autoStartTurn;
        const char* expected;
    };
    for (auto [autoStartTurn, expected] : {Case{false, "+A A +X X +B B +Y Y"}, Case{true, "+A +X +B +Y A X B Y"}}) {
        SCOPED_TRACE(autoStartTurn);
        systems->turnBased->mode = TurnBasedMode::Active;
        systems->turnBased->autoStartTurn = autoStartTurn;
        // Project and fighters are made in the first pass only, so the option is also set on the
        // running settings below.
        if (!Qarn::Battle()) {
            StartProject();
            Line();
        }
        order->turnsAndActions.Clear();
        order->names.Clear();
        Qarn::Battle()->SystemSettings()->turnBased->autoStartTurn = autoStartTurn;
        StartBattle(BattleSystemType::TurnBased);
        Perform(4);
        auto log = order->turnsAndActions;
        // Four turn starts and four action starts are compared; min keeps Resize from lengthening
        // a shorter log.
        log.Resize(std::min(log.Count(), 8));
        EXPECT_EQ(Joined(log), expected);
        Qarn::Battle()->ClearBattle();
    }
}

}  // namespace
}  // namespace QarnFramework
