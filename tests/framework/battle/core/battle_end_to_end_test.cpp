#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

namespace {

/// Writes down whose action starts, in order.
class TurnLog : public Managed {
    QARN_DECLARE(TurnLog);

public:
    List<std::string> names;

    void StateChanged(Ref<Combatant> combatant) {
        if (combatant->Actions()->ActionState() == CombatantActionState::InAction) {
            names.Add(combatant->GetName());
        }
    }
};

}  // namespace

QARN_CLASS(TurnLog, Managed) {}

/// Two heroes against two wolves of the one kind, each with 100 health and, as its base attack, a fire spell of 60.
class BattleEndToEndTest : public BattleAITest {
protected:
    Ref<TurnLog> log = Make<TurnLog>();

    BattleEndToEndTest() {
        auto attack = Make<DataObject>();
        attack->Set("abilityID", kFire);
        attack->Set("level", 1);
        kind->Set("baseAttack", List<Ref<DataObject>>{attack});
        kind->Set("aiControlledPlayer", true);
    }

    Ref<Combatant> Spawned(Ref<Group> group, const std::string& name, Vector3 position) {
        auto combatant = Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
        combatant->SetRenameableName(name);
        auto status = combatant->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        combatant->AI()->SetAIControlled(true);
        combatant->Object()->Spawn(position, false, 0, false, Vector3(1, 1, 1));
        combatant->Actions()->ActionStateChanged() += QARN_BIND(log, StateChanged);
        return combatant;
    }
};

TEST_F(BattleEndToEndTest, ATurnBasedArenaBattleEndsInVictoryAndLeavesNothingBlocked) {
    StartAI();
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    auto battle = Qarn::Battle();
    battle->Settings()->useAIRange = false;
    auto turnBased = battle->SystemSettings()->turnBased;
    turnBased->playerControl = BattleControlBlock::Battle;
    turnBased->cameraControl = BattleControlBlock::Battle;
    auto players = Qarn::Game()->ActiveGroup();
    auto heroes = List<Ref<Combatant>>{Spawned(players, "Ann", {0, 0, 0}), Spawned(players, "Bo", {1, 0, 0})};
    auto pack = Make<Group>(1);
    auto wolves = List<Ref<Combatant>>{Spawned(pack, "Cy", {0, 0, 6}), Spawned(pack, "Di", {1, 0, 6})};
    static BattleOutcome outcome;
    outcome = BattleOutcome::None;
    battle->BattleEnded() += [] {
        if (outcome == BattleOutcome::None) {
            outcome = Qarn::Battle()->Outcome();
        }
    };

    auto arena = NewObject("Arena", {0, 0, 3})->AddComponent<BattleComponent>();
    arena->useSceneID = false;
    auto starter = Make<StarterProbe>();
    // Every chance, pick and target of the battle draws the middle of its range, so that the fight always runs alike.
    Engine::Random::InjectAlways(0.5f);
    arena->StartGroup(pack, starter);
    ASSERT_TRUE(battle->IsBattleRunning());
    EXPECT_TRUE(Qarn::Control()->Blocked()) << "the battle holds the player";
    ASSERT_TRUE(StepUntil([&] { return starter->ended > 0; }, 60));
    Step(3);

    EXPECT_EQ(outcome, BattleOutcome::Victory);
    EXPECT_EQ(starter->ended, 1);
    for (auto wolf : wolves) {
        EXPECT_TRUE(wolf->Status()->IsDead());
    }
    auto control = Qarn::Control();
    EXPECT_FALSE(control->InBattle());
    EXPECT_FALSE(control->Blocked());
    EXPECT_FALSE(control->CameraBlocked());
    EXPECT_FALSE(control->MoveAIBlocked());
    EXPECT_FALSE(control->InEvent());
    EXPECT_TRUE(control->CanInteract());
    EXPECT_FALSE(battle->InBattle());
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetInBattle().IsEmpty());
    std::string order;
    for (const auto& name : log->names) {
        order += name + " ";
    }
    // The heroes go first and both burn the same wolf, whose 100 health the second 60 takes: its death plays as an
    // action of its own. The other wolf hits Bo, and falls to the heroes' second round.
    EXPECT_EQ(order, "Ann Bo Di Cy Ann Bo Cy ");
}

}  // namespace QarnFramework
