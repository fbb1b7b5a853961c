/*
 * Runs one hero's attack on one wolf through a table of cases and checks what UseCounter returns,
 * how many random draws it takes and whether the hero ends up as the wolf's real-time counter
 * target. The cases share the fixture's combatants, the settings and the random state, so the loop
 * sets or resets what it depends on before each roll and ends the battle after it.
 */
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

// A wolf that a hero attacks rolls its counter chance once; what a success means depends on the battle's kind.
TEST_F(BattleCoreTest, ACounterRollIsOneDrawAndARealTimeSuccessOnlyMarksTheAttacker) {
    struct Case {
        const char* name;
        std::optional<BattleSystemType> battle;  // none: no battle runs
        bool systemCounters, dead;
        float chance, draw;
        bool counters;
        int draws;
        bool marked;  // the attacker is kept as the wolf's real-time counter target
    };
    // A draw from 0 to 1 is weighed against a chance out of 100: with a chance of 50, a draw of
    // 0.5 succeeds and 0.51 fails. A forbidden counter or a dead wolf ends the matter before the
    // draw, hence 0 draws. Outside battle the systems' settings play no part, so the last case
    // counters although both are false.
    const Case cases[] = {
        {"turn based, roll at the chance", BattleSystemType::TurnBased, true, false, 50, 0.5f, true, 1, false},
        {"turn based, roll above the chance", BattleSystemType::TurnBased, true, false, 50, 0.51f, false, 1, false},
        {"a roll at the lowest never succeeds", BattleSystemType::TurnBased, true, false, 100, 0, false, 1, false},
        {"real time, success", BattleSystemType::RealTime, true, false, 100, 1, false, 1, true},
        {"real time, failure", BattleSystemType::RealTime, true, false, 0, 1, false, 1, false},
        {"the battle allows no counters", BattleSystemType::TurnBased, false, false, 100, 1, false, 0, false},
        {"the wolf is dead", BattleSystemType::TurnBased, true, true, 100, 1, false, 0, false},
        {"outside battle", std::nullopt, false, false, 100, 1, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Qarn::BattleSystem()->turnBased->canCounter = c.systemCounters;
        Qarn::BattleSystem()->realTime->canCounter = c.systemCounters;
        Qarn::BattleSettings()->counterChance = Make<FloatValue>(c.chance);
        if (c.battle) {
            StartFight(*c.battle);
            ASSERT_TRUE(TheBattle()->IsBattleRunning());
        }
        auto wolf = wolves[0];
        // A mark left by the real-time success would otherwise show up in the cases after it.
        wolf->AI()->SetRealTimeCounterTarget({});
        if (c.dead) {
            wolf->Status()->SetDeathState(CombatantDeathState::Dead);
        }
        Engine::Random::Seed(1);  // forgets a draw that the case before decided and did not take
        Draws({c.draw});
        const auto before = EngineWrapper::DrawCount();
        EXPECT_EQ(wolf->Abilities()->UseCounter(heroes[0]), c.counters);
        EXPECT_EQ(EngineWrapper::DrawCount() - before, c.draws);
        EXPECT_EQ(wolf->AI()->RealTimeCounterTarget() == heroes[0], c.marked);
        // The same wolf serves each case, so the one that died must live again before the next
        // fight starts.
        wolf->Status()->SetDeathState(CombatantDeathState::Alive);
        if (c.battle) {
            TheBattle()->ClearBattle();
        }
    }
}

}  // namespace
}  // namespace QarnFramework
