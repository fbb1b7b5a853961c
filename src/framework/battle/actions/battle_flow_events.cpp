/*
 * Runs the events that a battle plays around its turns: its opening, its outcome and the phases of
 * a faction. StartEvent raises the blocks and locks the actors before the steps begin, and
 * EndEvent undoes both before it tells the starter. The flow events find their actors from the
 * active player group, while a phase's event reads the member list it was given with SetMembers.
 * Waypoints build on the same actor lists, so the two agree on who takes part.
 */
#include "framework/battle/actions/battle_flow_events.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework {

QARN_CLASS(BattleFlowEvent, BaseBattleEvent) {
    QARN_STORED(blockPlayer, blockCamera);
    QARN_MEANS(blockPlayer, "The player's control does nothing while the event runs.");
    QARN_MEANS(blockCamera, "The camera's control does nothing while the event runs.");
}

QARN_CLASS(BattleStartEvent, BattleFlowEvent) {}

QARN_CLASS(BattleEndEvent, BattleFlowEvent) {}

QARN_CLASS(PhaseChangeEvent, BattleFlowEvent) {
    QARN_HOLDS(factionMembers);
}

// Running.

void BattleFlowEvent::StartEvent(Ref<IEventStarter> newStarter, Ref<Managed> /*startingObject*/) {
    if (!AcceptStarter(newStarter)) {
        return;
    }
    starter = newStarter;
    ClearModelSlots();
    // Blocks and locks are in place before the base class starts the steps, so the first step
    // already runs under them.
    ChangeFlowBlocks(1);
    LockActors(true);
    BaseEvent::StartEvent();
}

void BattleFlowEvent::EndEvent() {
    if (!BeginEnding()) {
        return;
    }
    executing = false;
    timeRunning = false;
    if (closeAllDialogues) {
        CloseAllGUIBoxes();
    }
    DestroySpawnedModels();
    // Undoes the start in reverse order: first the locks, then the blocks. The blocks that steps
    // left behind go last.
    LockActors(false);
    ChangeFlowBlocks(-1);
    if (clearBlocks) {
        ClearStepBlocks();
    }
    // The fields are cleared before EventEnded and the wishes copied first. A starter that starts
    // this event again from there keeps the values it sets, and they do not affect this run's game
    // over or exit.
    auto told = starter;
    const bool wantsGameOver = gameOver;
    const bool wantsExit = exitGame;
    calledEvent = nullptr;
    starter = nullptr;
    if (told) {
        told->EventEnded();
    }
    if (wantsGameOver) {
        Qarn::Game()->GameOver();
    } else if (wantsExit) {
        Qarn::Game()->LoadMainMenuScene();
    }
}

// Called with 1 and then -1, so the counts balance as long as the settings stay the same during
// the run. The event block is raised whatever the settings say.
void BattleFlowEvent::ChangeFlowBlocks(int add) {
    auto control = Qarn::Control();
    control->SetEventBlock(add);
    ChangeSharedBlocks(add);
    if (blockPlayer) {
        control->SetBlockPlayer(add, /*notify=*/true);
    }
    if (blockCamera) {
        control->SetBlockCamera(add, /*notify=*/true);
    }
}

void BattleFlowEvent::ChangeScene(Ref<SceneChanger> changer, int next) {
    // Set before the scene changes, so the event knows where to go on once the changer reports
    // back to it as its starter.
    currentStep = next;
    if (!changer) {
        // With no scene to load the event goes straight on with `next` and does not get stuck.
        StepFinished(next);
        return;
    }
    // The event's object has to outlive the scene it stands in, or nobody would be left to run the
    // remaining steps.
    DontDestroy();
    changer->SetStarter(this);
    changer->StartEvent(WorldObject());
}

// Actors: the player group, its allies and its enemies, and the camera.

namespace {

constexpr std::string_view flowActorRoles =
    "a battle's start or end event has actors 0 the player's group, 1 its allies, 2 its enemies and 3 the camera";
constexpr std::string_view flowWaypointRoles =
    "a battle's start or end event has waypoints 0, 1 and 2 the battle spots of actors 0, 1 and 2, and 3 the arena's "
    "centre";
constexpr std::string_view phaseActorRoles = "a phase's event has actors 0 the faction's members and 1 the camera";
constexpr std::string_view phaseWaypointRoles =
    "a phase's event has waypoints 0 the members' battle spots and 1 the arena's centre";

}  // namespace

std::string_view BattleFlowEvent::FixedRoles(std::string_view role) const {
    return role == "actor" ? flowActorRoles : role == "waypoint" ? flowWaypointRoles : std::string_view();
}

std::string_view PhaseChangeEvent::FixedRoles(std::string_view role) const {
    return role == "actor" ? phaseActorRoles : role == "waypoint" ? phaseWaypointRoles : std::string_view();
}

List<Ref<Combatant>> BattleFlowEvent::GetActorCombatant(int index) {
    // The sides are seen from the active player group, so without one there are no actors at all.
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    if (!group) {
        return {};
    }
    if (index == 0) {
        return group->GetBattle();
    }
    // Index 3, the camera, is turned away here as well, because it has no combatants.
    if (index != 1 && index != 2) {
        TraceNoActorCombatants(index, flowActorRoles);
        return {};
    }
    auto leader = group->Leader();
    auto others =
        Qarn::Game()->Combatants()->Get(leader, /*addPlayerGroup=*/false, nullptr,
                                        index == 1 ? Consider::No : Consider::Yes, Consider::Ignore, Consider::Yes, {});
    // Takes out everyone in the whole group, not just its battle members, so that nobody is actor
    // 0 and actor 1 at once. With a group of A, B and C, found allies A and D leave D.
    others.RemoveIf([&](const Ref<Combatant>& combatant) { return group->GetGroup().Contains(combatant); });
    return others;
}

Ref<SharedList<Ref<Combatant>>> BattleFlowEvent::SharedActorCombatant(int index) {
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    // Actors 1 and 2 are put together anew on each call, so there is no lasting list to share and
    // the result is null.
    return index == 0 && group ? group->SharedBattle() : Ref<SharedList<Ref<Combatant>>>();
}

BaseEvent::Objects BattleFlowEvent::GetWaypoint(int index) {
    if (index >= 0 && index <= 2) {
        // Keeps the empty entries of BattleSpotsOf, so spot 1 belongs to combatant 1 of the same
        // actor.
        return BattleSpotsOf(GetActorCombatant(index));
    }
    if (index == 3) {
        return {Qarn::Battle()->GetArenaCenter()};
    }
    TraceMissingFixedRole("waypoint", index, flowWaypointRoles);
    return {};
}

// The opening.

void BattleStartEvent::LockActors(bool lock) {
    for (int index = 0; index < 3; ++index) {
        if (lock) {
            LockCombatants(index);
        } else {
            UnlockCombatants(index);
        }
    }
}

void BattleStartEvent::LockCombatants(int index) {
    auto handler = Qarn::Game()->Combatants();
    for (auto combatant : GetActorCombatant(index)) {
        if (combatant) {
            handler->Lock(combatant);
        }
    }
}

void BattleStartEvent::UnlockCombatants(int index) {
    auto handler = Qarn::Game()->Combatants();
    // Works on the actors as they are at this moment, since the lookup is made again and not
    // remembered from the locking.
    for (auto combatant : GetActorCombatant(index)) {
        if (combatant) {
            handler->Unlock(combatant);
        }
    }
}

// The closing.

void BattleEndEvent::SetInitialCameraPosition(Ref<Transform> parent, const Vector3& position,
                                              const Quaternion& rotation, float fieldOfView) {
    SetInitialCamera(parent, position, rotation, fieldOfView);
}

// A faction's phase.

List<Ref<Combatant>> PhaseChangeEvent::GetActorCombatant(int index) {
    // The phase's event has one group of combatants; index 1 is its camera and gives an empty
    // list.
    if (index != 0) {
        TraceNoActorCombatants(index, phaseActorRoles);
        return {};
    }
    auto members = SharedActorCombatant(index);
    // Hands out the items of the shared list, or an empty list when SetMembers was not called.
    return members ? members->Items() : List<Ref<Combatant>>();
}

// Returns the held list itself, so a step that changes it changes the phase's members as well.
Ref<SharedList<Ref<Combatant>>> PhaseChangeEvent::SharedActorCombatant(int index) {
    return index == 0 ? factionMembers : Ref<SharedList<Ref<Combatant>>>();
}

BaseEvent::Objects PhaseChangeEvent::GetWaypoint(int index) {
    if (index == 0) {
        return BattleSpotsOf(GetActorCombatant(0));
    }
    if (index == 1) {
        return {Qarn::Battle()->GetArenaCenter()};
    }
    TraceMissingFixedRole("waypoint", index, phaseWaypointRoles);
    return {};
}

}  // namespace QarnFramework
