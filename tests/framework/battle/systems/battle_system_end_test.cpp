/*
 * Plays a whole battle of two heroes against two monsters under each battle system and checks that
 * it ends in victory with nothing left running. The settings are written before the project
 * starts; then a loop gives idle fighters their next action and steps one frame at a time until
 * the battle has an outcome.
 */
#include "framework/battle/systems/battle_system_test.h"
#include "framework/battle/systems/phase_combatant_choice.h"

namespace QarnFramework {

QARN_CLASS(FellingAction, PlainAction) {}

namespace {

// `mode` matters to the turn-based system only; the cases of other systems carry Classic to fill
// the place.
struct EndCase {
    BattleSystemType type;
    TurnBasedMode mode;
};

/// The heroes fell the monsters one after another, whichever system runs the battle.
class BattleSystemEndTest : public BattleSystemTest, public testing::WithParamInterface<EndCase> {
protected:
    // The first living monster in list order, so X is aimed at before Y. Null once all are dead,
    // which stops the heroes from queueing more.
    Ref<Combatant> NextVictim(const List<Ref<Combatant>>& monsters) {
        for (auto monster : monsters) {
            if (!monster->Status()->IsDead()) {
                return monster;
            }
        }
        return {};
    }
};

TEST_P(BattleSystemEndTest, FellingEveryMonsterWinsTheBattle) {
    const auto& [type, mode] = GetParam();
    systems->turnBased->mode = mode;
    systems->activeTime->timeFormulaID = 0;
    systems->activeTime->startFormulaID = 1;
    // With both borders and the maximum at 100, a combatant chooses and acts on a full bar; a gain
    // of 30 a tick gets there on the fourth.
    systems->activeTime->menuBorder = 100;
    systems->activeTime->actionBorder = 100;
    systems->activeTime->maxTimebar = 100;
    // Nobody answers a choice dialogue in the loop below, so the phase must not wait for the
    // player's pick.
    systems->phase->combatantChoice->useCombatantChoice = false;
    StartProject();
    auto a = Fighter("A", 0);
    auto b = Fighter("B", 1);
    auto monsters = Enemies();
    List<Ref<Combatant>> foes = {Fighter("X", 2, monsters), Fighter("Y", 3, monsters)};
    StartBattle(type);
    auto battle = Qarn::Battle();
    // The bound turns a battle that never ends into a failed expectation instead of a test that
    // hangs.
    for (int frame = 0; frame < 900 && battle->Outcome() == BattleOutcome::None; ++frame) {
        for (auto hero : {a, b}) {
            // The check for a next action keeps a hero from piling up one action a frame while it
            // waits for its turn.
            if (auto victim = NextVictim(foes); victim && hero->Actions()->GetNextAction().IsNull()) {
                if (type == BattleSystemType::RealTime) {
                    // Real time performs an action as it is added to the battle's queue, so there
                    // is no turn for which the hero would have to keep it.
                    battle->Actions()->Add(Make<FellingAction>(hero, victim));
                } else {
                    hero->Actions()->AddNextAction(Make<FellingAction>(hero, victim), NextBattleActionChange::Add);
                }
            }
        }
        for (auto foe : foes) {
            if (!foe->Status()->IsDead() && foe->Actions()->GetNextAction().IsNull()) {
                foe->Actions()->AddNextAction(Make<PlainAction>(foe), NextBattleActionChange::Add);
            }
        }
        Step();
    }
    EXPECT_EQ(battle->Outcome(), BattleOutcome::Victory);
    EXPECT_FALSE(battle->IsBattleRunning());
    EXPECT_FALSE(battle->Actions()->HasActive());
    // Nobody's turn is pending in a battle that is over, so the system holds none of its fighters any longer.
    if (type != BattleSystemType::RealTime) {
        // Real time is left out because its chooser is the player's leader at all times.
        EXPECT_TRUE(battle->System()->SelectingCombatant().IsNull());
    }
    EXPECT_TRUE(systems->turnBased->GetTurnOrder(/*addSelecting=*/true, -1, /*usePreview=*/false).IsEmpty());
    EXPECT_EQ(systems->phase->CurrentFactionID(), -1);
}

INSTANTIATE_TEST_SUITE_P(Systems, BattleSystemEndTest,
                         testing::Values(EndCase{BattleSystemType::TurnBased, TurnBasedMode::Classic},
                                         EndCase{BattleSystemType::TurnBased, TurnBasedMode::Active},
                                         EndCase{BattleSystemType::TurnBased, TurnBasedMode::MultiTurns},
                                         EndCase{BattleSystemType::ActiveTime, TurnBasedMode::Classic},
                                         EndCase{BattleSystemType::Phase, TurnBasedMode::Classic},
                                         EndCase{BattleSystemType::RealTime, TurnBasedMode::Classic}));

}  // namespace
}  // namespace QarnFramework
