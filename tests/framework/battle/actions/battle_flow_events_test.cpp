#include "framework/battle/actions/battle_flow_events.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {
namespace {

template <class T>
Ref<T> FlowEventOf(Ref<Events::Steps::BaseEventStep> step) {
    auto event = Make<T>();
    event->step = {step};
    event->startIndex = 0;
    return event;
}

// The opening holds the event block and keeps its actors registered until it ends; the arena hears once.
TEST_F(ActionsTest, TheBattleStartEventHoldsTheEventBlockAndLocksItsActorsWhileItRuns) {
    StartFight(BattleSystemType::TurnBased);
    auto hold = Hold();
    auto opening = FlowEventOf<BattleStartEvent>(hold);
    auto arena = Make<StarterProbe>();
    auto handler = Qarn::Game()->Combatants();
    opening->StartEvent(arena, nullptr);
    EXPECT_TRUE(Qarn::Control()->InEvent());
    EXPECT_EQ(opening->GetActorCombatant(2), wolves);
    EXPECT_TRUE(opening->GetActorCombatant(1).IsEmpty()) << "nobody fights beside the heroes";
    for (auto combatant : Everyone()) {
        EXPECT_TRUE(handler->IsLocked(combatant)) << combatant->GetName();
    }
    hold->done = true;
    opening->Tick(0.1f);  // whoever starts an event ticks it
    EXPECT_EQ(arena->ended, 1);
    EXPECT_FALSE(Qarn::Control()->InEvent());
    for (auto combatant : Everyone()) {
        EXPECT_FALSE(handler->IsLocked(combatant)) << combatant->GetName();
    }
}

// The player group's actor in the opening and in the closing is its battle group itself: who joins or leaves it while
// the event runs joins or leaves the actor, and what a selection drops from the actor the group no longer holds.
TEST_F(ActionsTest, ABattleFlowEventsPlayerActorIsThePlayerGroupsOwnBattleGroup) {
    auto players = Qarn::Game()->PlayerHandler()->ActiveGroup();
    ASSERT_EQ(players->GetBattle(), heroes);
    const std::pair<const char*, Ref<BattleFlowEvent>> events[] = {{"opening", FlowEventOf<BattleStartEvent>(Hold())},
                                                                   {"closing", FlowEventOf<BattleEndEvent>(Hold())}};
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        event->StartEvent(Make<StarterProbe>(), nullptr);
        auto actor = event->SharedActorCombatant(0);
        ASSERT_TRUE(actor);
        players->LeaveBattle(heroes[1], /*destroyModel=*/false);
        EXPECT_EQ(actor->Items(), List<Ref<Combatant>>{heroes[0]});
        players->JoinBattle(heroes[1]);
        EXPECT_EQ(actor->Items(), heroes) << "who joins during the event is the actor's";
        const Ref<Combatant> none;
        players->GetBattle().Insert(0, none);
        players->GetBattle().Add(none);
        EXPECT_EQ(Make<EventObjectSetting>()->GetCombatant(event), heroes);
        EXPECT_EQ(players->GetBattle(), heroes) << "the empty entries are gone from the group's battle group too";
        EXPECT_TRUE(event->SharedActorCombatant(1).IsNull()) << "the other actors are worked out anew on each call";
        event->StopEvent(/*clearStarter=*/true);
    }
}

TEST_F(ActionsTest, AFlowEventWithoutStepsEndsAtOnceForItsStarter) {
    auto closing = Make<BattleEndEvent>();
    auto arena = Make<StarterProbe>();
    closing->StartEvent(arena, nullptr);
    EXPECT_EQ(arena->ended, 1);
    EXPECT_FALSE(Qarn::Control()->InEvent());
}

// A camera reset in the closing returns the camera to where it stood before the battle, as the arena saved it.
TEST_F(ActionsTest, TheBattleEndEventsCameraResetReturnsToThePlacementFromBeforeTheBattle) {
    auto camera = Make<WorldObject>("Main Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform()->SetPosition({5, 5, 5});
    auto hold = Hold();
    auto closing = FlowEventOf<BattleEndEvent>(hold);
    closing->SetInitialCameraPosition(nullptr, {1, 2, 3}, Quaternion(), 60);
    closing->StartEvent(Make<StarterProbe>(), nullptr);
    closing->ResetCameraPosition();
    EXPECT_EQ(camera->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(camera->fieldOfView, 60);
    hold->done = true;
    closing->Tick(0.1f);
}

TEST_F(ActionsTest, APhaseEventsActorsAreTheFactionsMembersOfThePhase) {
    auto hold = Hold();
    auto phase = FlowEventOf<PhaseChangeEvent>(hold);
    phase->SetMembers(Make<SharedList<Ref<Combatant>>>(wolves));
    auto system = Make<StarterProbe>();
    phase->StartEvent(system, nullptr);
    EXPECT_EQ(phase->GetActorCombatant(0), wolves);
    EXPECT_TRUE(phase->GetActorCombatant(1).IsEmpty());
    EXPECT_EQ(phase->GetActorName(1), "") << "the camera has no name to show";
    EXPECT_EQ(phase->GetActorObject(0).Count(), 2);
    EXPECT_EQ(phase->GetWaypoint(0).Count(), 2);
    EXPECT_TRUE(Qarn::Control()->InEvent());
    hold->done = true;
    phase->Tick(0.1f);
    EXPECT_EQ(system->ended, 1);
    EXPECT_FALSE(Qarn::Control()->InEvent());
}

// The phase's actor 0 is the phase battle's list itself: what the battle changes in it the event's steps see, and what
// a selection drops from the actor the battle no longer holds.
TEST_F(ActionsTest, APhaseEventsMembersAreThePhaseBattlesOwnList) {
    const Ref<Combatant> none;
    auto members = Make<SharedList<Ref<Combatant>>>(List<Ref<Combatant>>{none, wolves[0], none, wolves[1], none});
    auto phase = FlowEventOf<PhaseChangeEvent>(Hold());
    phase->SetMembers(members);
    auto actor = Make<EventObjectSetting>();
    ASSERT_EQ(actor->type, EventObjectType::Actor);
    ASSERT_EQ(actor->aID, 0);
    EXPECT_EQ(actor->GetCombatant(phase), wolves);
    EXPECT_EQ(members->Items(), wolves) << "the empty entries are gone from the battle's list too";
    members->Remove(wolves[0]);
    EXPECT_EQ(phase->GetActorCombatant(0), List<Ref<Combatant>>{wolves[1]});
    EXPECT_EQ(phase->GetWaypoint(0).Count(), 1);
}

}  // namespace
}  // namespace QarnFramework
