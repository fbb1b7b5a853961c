/*
 * Runs a thousand seeded battles, led by the AI on both sides, through six setups of the battle
 * systems and checks that each one ends and leaves nothing behind. A round spawns both groups,
 * lets an arena start the fight and steps until the starter is told of the end. It then checks
 * that no control block is left and takes the fighters, the groups and the arena apart again. The
 * counts of living objects are compared only after the last round, so a reference kept in any
 * round shows up there.
 */
#include <chrono>

#include "engine/scene/world_object.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/phase_combatant_choice.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

/// Fighters of the one kind, unshielded, each with a fire spell as its base attack, led by the battle AI on both sides.
class BattleSoakTest : public BattleAITest {
protected:
    BattleSoakTest() {
        // Unshielded and frail: one fire spell fells a fighter, which keeps the battles short.
        startValues = {80, 0, 0, 0, 0};
        auto attack = Make<DataObject>();
        attack->Set("abilityID", kFire);
        attack->Set("level", 1);
        kind->Set("baseAttack", List<Ref<DataObject>>{attack});
        // Lets the AI lead the fighters of the player's group as well, since nobody gives them
        // commands here.
        kind->Set("aiControlledPlayer", true);
    }

    static Ref<Combatant> Spawned(Ref<Group> group, Vector3 position) {
        auto combatant = Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
        auto status = combatant->Status();
        status->Init(1);
        // The death check is left out because the consumable values are only filled by the next
        // call. The object is spawned last, when the status is ready.
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        combatant->AI()->SetAIControlled(true);
        combatant->Object()->Spawn(position, false, 0, false, Vector3(1, 1, 1));
        return combatant;
    }

    // The mode is written to the turn-based system in each round. For the other types it is only a
    // filler, and the name serves the trace and the summary.
    struct Setup {
        BattleSystemType type;
        TurnBasedMode mode;
        const char* name;
    };

    // The test picks a row by the seed and divides by 6 and 24 to choose the group sizes, so a
    // change in the number of rows has to be carried over to those divisors.
    static constexpr Setup kSetups[] = {
        {BattleSystemType::TurnBased, TurnBasedMode::Classic, "turn-based classic"},
        {BattleSystemType::TurnBased, TurnBasedMode::Active, "turn-based active"},
        {BattleSystemType::TurnBased, TurnBasedMode::MultiTurns, "turn-based multi-turn"},
        {BattleSystemType::ActiveTime, TurnBasedMode::Classic, "active time"},
        {BattleSystemType::Phase, TurnBasedMode::Classic, "phase"},
        {BattleSystemType::RealTime, TurnBasedMode::Classic, "real time"},
    };
};

TEST_F(BattleSoakTest, ManySeededBattlesOfAIAgainstAIAllEndAndLiftEveryBlock) {
    StartAI();
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    auto battle = Qarn::Battle();
    battle->Settings()->useAIRange = false;
    auto systems = battle->SystemSettings();
    // Both blocks are switched on so that the end of a turn-based battle has something to lift.
    systems->turnBased->playerControl = BattleControlBlock::Battle;
    systems->turnBased->cameraControl = BattleControlBlock::Battle;
    systems->activeTime->initialValueTime = 50;
    systems->phase->combatantChoice->forceAICombatants = true;
    // Static, so that the handler below can reach them without a capture. It counts each end and
    // keeps the first outcome that is not None.
    static BattleOutcome outcome;
    static int ends;
    battle->BattleEnded() += [] {
        ends++;
        if (outcome == BattleOutcome::None) {
            outcome = Qarn::Battle()->Outcome();
        }
    };
    auto control = Qarn::Control();
    constexpr int kBattles = 1000;
    constexpr int kFrameBound = 6000;
    const auto began = std::chrono::steady_clock::now();
    std::map<std::string, int> outcomes;
    // Once a battle is over, neither the battle, its system nor the player's control keeps anything of it.
    const int combatantsBefore = LiveCount<Combatant>();
    const int groupsBefore = LiveCount<Group>();
    const int objectsBefore = LiveCount<WorldObject>();

    for (int seed = 0; seed < kBattles; seed++) {
        Engine::Random::Seed(seed);
        const auto& setup = kSetups[seed % std::size(kSetups)];
        // The setup changes with each seed, the heroes after 6 seeds and the foes after 24, so 96
        // seeds cover each mix of setup and sizes from 1 to 4. Seed 29 gives row 5, real time,
        // with 1 hero against 2 foes.
        const int heroCount = 1 + (seed / 6) % 4;
        const int foeCount = 1 + (seed / 24) % 4;
        const std::string what = "seed " + std::to_string(seed) + ", " + setup.name + ", " + std::to_string(heroCount) +
                                 " against " + std::to_string(foeCount);
        SCOPED_TRACE(what);
        systems->turnBased->mode = setup.mode;
        auto players = Qarn::Game()->ActiveGroup();
        auto pack = Make<Group>(1);
        List<Ref<Combatant>> fighters;
        for (int i = 0; i < heroCount; i++) {
            fighters.Add(Spawned(players, {float(i), 0, 0}));
        }
        for (int i = 0; i < foeCount; i++) {
            fighters.Add(Spawned(pack, {float(i), 0, 4}));
        }
        // Reset before the arena starts the fight, as the handler only takes an outcome while this
        // one is None.
        outcome = BattleOutcome::None;
        ends = 0;
        auto arena = NewObject("Arena", {0, 0, 2})->AddComponent<BattleComponent>();
        arena->useSceneID = false;
        arena->battleType = setup.type;
        auto starter = Make<StarterProbe>();
        arena->StartGroup(pack, starter);
        ASSERT_TRUE(battle->IsBattleRunning());

        int frames = 0;
        while (frames < kFrameBound && starter->ended == 0) {
            Step();
            frames++;
        }
        // The loop also stops at the bound, and this tells the two cases apart: a battle has to
        // end before its 6000th step.
        ASSERT_LT(frames, kFrameBound) << "the battle does not end";
        // The extra steps give a second report to the starter time to arrive, which the exact
        // count of 1 would then reveal.
        Step(3);
        ASSERT_EQ(starter->ended, 1);
        ASSERT_GE(ends, 1);
        ASSERT_TRUE(outcome == BattleOutcome::Victory || outcome == BattleOutcome::Defeat ||
                    outcome == BattleOutcome::Escape)
            << int(outcome);
        outcomes[std::string(setup.name) + " " + std::to_string(int(outcome))]++;
        ASSERT_FALSE(control->InBattle());
        ASSERT_FALSE(control->Blocked());
        ASSERT_FALSE(control->CameraBlocked());
        ASSERT_FALSE(control->MoveAIBlocked());
        ASSERT_FALSE(control->ControlMapsBlocked());
        ASSERT_FALSE(control->InEvent());
        ASSERT_FALSE(control->InMenu());
        ASSERT_TRUE(Qarn::Game()->Combatants()->GetInBattle().IsEmpty());

        for (auto fighter : fighters) {
            fighter->Group()->Remove(fighter, /*setGroup=*/true, /*destroyModel=*/true, /*showNotification=*/false,
                                     /*showConsole=*/false);
            // Leaving the group does not take the fighter off the combatant handler's list, so it
            // is removed from both. Its object is destroyed only if it still has one.
            Qarn::Game()->Combatants()->Remove(fighter);
            if (auto object = fighter->Object()->WorldObject()) {
                Engine::Destroy(object);
            }
        }
        // The player group is empty now, so nobody is left to be the player.
        control->ResetControlledPlayer();
        // The local references are dropped here and the objects get two steps to go away, so the
        // next round starts from an empty field.
        fighters.Clear();
        pack = {};
        Engine::Destroy(arena->Object());
        Step(2);
    }
    EXPECT_EQ(LiveCount<Combatant>(), combatantsBefore);
    EXPECT_EQ(LiveCount<Group>(), groupsBefore);
    EXPECT_EQ(LiveCount<WorldObject>(), objectsBefore);
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string summary;
    for (const auto& [key, count] : outcomes) {
        summary += key + ": " + std::to_string(count) + "\n";
    }
    // The time and the tally of outcomes are only printed; neither can fail the test.
    std::printf("%d battles in %.1f s\n%s", kBattles, took, summary.c_str());
}

}  // namespace QarnFramework
