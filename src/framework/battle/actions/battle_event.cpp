/*
 * Runs the steps of one battle action, from taking the action off the starter to telling that
 * starter that the event has ended. StartEvent sets the action, raises the blocks and decides on
 * the camera before the steps begin; each ExecuteNextStep then runs or skips one step until the
 * index leaves the list, which leads to EndEvent. Actors and waypoints are looked up through
 * `battleAction`, so they are there between those two points. `calcNeeded` carries the duty to
 * work out the action to the end, unless a dead user or a stop clears it.
 */
#include "framework/battle/actions/battle_event.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/core/event_step.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(BattleEvent, BaseBattleEvent) {
    QARN_HOLDS(battleAction);
    QARN_STORED(clearFoundObjects, resetCam, resetLook, calcNeeded, autoDamageDealers, allowDeadUser, ignoreCamBlock,
                noBlockChance);
    QARN_MEANS(clearFoundObjects, "The event starts with no found objects left from an earlier run.");
    QARN_MEANS(resetCam, "At its end the camera goes back to where it stood when the event started.");
    QARN_MEANS(resetLook, "At its end the fighters turn to face each other again, as for the action's user.");
    QARN_MEANS(calcNeeded, "If no step worked out the action, the event's end works it out on the action's targets.");
    QARN_MEANS(autoDamageDealers, "The user's damage dealers are active for the action while the event runs.");
    QARN_MEANS(allowDeadUser, "The event goes on when its user dies; off, it stops and the action is not worked out.");
    QARN_MEANS(ignoreCamBlock, "Moves the camera even where the battle camera blocks events, at `noBlockChance`.");
    QARN_MEANS(noBlockChance,
               "With `ignoreCamBlock`, the chance on the game's random range that the block is ignored.");
}

void BattleEvent::SetModels(const List<Ref<EventModel>>& models) {
    // The shorter list sets the limit: with three slots and two given models, slot 2 keeps its
    // own. The slot object stays and takes over just the asset, and a null on either side leaves
    // the slot as it is.
    for (int i = 0; i < model.Count() && i < models.Count(); ++i) {
        if (model[i] && models[i]) {
            model[i]->model = models[i]->model;
        }
    }
}

void BattleEvent::SetAudioClips(const List<Ref<EventAudio>>& clips) {
    for (int i = 0; i < audioClip.Count() && i < clips.Count(); ++i) {
        if (audioClip[i] && clips[i]) {
            audioClip[i]->audioClip = clips[i]->audioClip;
        }
    }
}

// Null without an action, so a user that is not null also proves that `battleAction` is set;
// GetActorCombatant and GetWaypoint rely on this.
Ref<Combatant> BattleEvent::User() {
    return battleAction ? battleAction->User() : nullptr;
}

bool BattleEvent::IsDeathAction() {
    return battleAction && battleAction->IsType(ActionType::Death);
}

// Running.

void BattleEvent::StartEvent(Ref<IEventStarter> newStarter, Ref<Managed> /*startingObject*/) {
    // A refused starter leaves the event untouched: no block is raised that an end would have to
    // lift.
    if (!AcceptStarter(newStarter)) {
        return;
    }
    starter = newStarter;
    ClearModelSlots();
    // An action brings itself. An event that calls this one lends its own action, so both work on
    // the same user and targets.
    if (auto action = As<BaseAction>(newStarter)) {
        battleAction = action;
    } else if (auto caller = As<BattleEvent>(newStarter)) {
        battleAction = caller->Action();
    }
    // Must follow the choice of the action, because `blockActorMoveAI` finds the actors through
    // it.
    ChangeSharedBlocks(1);
    DecideCamera();
    if (autoDamageDealers && battleAction) {
        battleAction->AutoActivateUserDamageDealers(true);
    }
    if (clearFoundObjects) {
        FoundObjects()->lists.Clear();
    }
    BaseEvent::StartEvent();
}

void BattleEvent::DecideCamera() {
    auto battleCamera = Qarn::BattleCamera();
    camBlocked = battleCamera->IsBlockEvents();
    // The chance is rolled just when there is a block to ignore and the setting is on. One roll
    // holds for the whole run, since `camBlocked` keeps the outcome.
    if (camBlocked && ignoreCamBlock && Qarn::GameSettings()->CheckRandom(noBlockChance)) {
        camBlocked = false;
    }
    if (!camBlocked) {
        battleCamera->BlockedByAnimation(true);
        // Remembers that this run raised the animation block, so that EndEvent lifts it once and
        // leaves it alone when the event had no camera.
        resetBlock = true;
    }
}

void BattleEvent::ExecuteNextStep() {
    if (!executing) {
        return;
    }
    stepFinished = false;
    // An index outside the list is the normal way to finish: with five steps, index 5 ends the
    // event.
    if (!step.HasIndex(currentStep)) {
        if (PlayTrace::Events()) {
            TraceEnd();
        }
        EndEvent();
        return;
    }
    auto user = User();
    // Checked before each step, so a user who dies during step 2 is noticed before step 3. The
    // event does not end at once: the remaining steps are still visited, and those with
    // ExecuteOnStop run. A death action is exempt, as its user is dead from the start.
    if (!allowDeadUser && !IsDeathAction() && user && user->Status()->IsDead()) {
        calcNeeded = false;
        stopFlag = true;
    }
    auto current = step[currentStep];
    // A disabled step is passed over in each case, while a death action runs its enabled steps
    // even with the stop flag set.
    if (current && current->IsEnabled() && (IsDeathAction() || !stopFlag || current->ExecuteOnStop())) {
        if (PlayTrace::Events()) {
            TraceRun();
        }
        current->Execute(this);
    } else {
        ExecuteNextStepStop();
    }
}

void BattleEvent::StopEvent(bool clearStarter) {
    // A death plays to its end whatever asks it to stop, and keeps its `calcNeeded`.
    if (IsDeathAction()) {
        return;
    }
    // Cleared before the base class stops the event, so that EndEvent does not work out an action
    // that was broken off.
    calcNeeded = false;
    BaseEvent::StopEvent(clearStarter);
}

void BattleEvent::EndEvent() {
    // Lets the ending run once; a call that BeginEnding refuses changes nothing.
    if (!BeginEnding()) {
        return;
    }
    executing = false;
    timeRunning = false;
    if (closeAllDialogues) {
        CloseAllGUIBoxes();
    }
    // A local reference serves the rest of the ending, while the field stays set for the lookups
    // that go through User.
    auto action = battleAction;
    if (autoDamageDealers && action) {
        action->AutoActivateUserDamageDealers(false);
    }
    // Every target gone is no reason to skip it: a death without attackers still plays its death here.
    if (calcNeeded && action && action->HasTargets()) {
        // Cleared before the call, so that an end or a step reached from inside Calculate finds
        // the work already taken.
        calcNeeded = false;
        action->Calculate(action->target, 1.0f, /*animate=*/true, nullptr, {});
    }
    // Has to come before `battleAction` is cleared: without a user GetActorObject finds no
    // fighters, and their move AIs would stay blocked.
    ChangeSharedBlocks(-1);
    if (clearBlocks) {
        ClearStepBlocks();
    }
    // Without the right to move the camera this run has nothing to put back.
    if (resetCam && camera && !camBlocked) {
        ResetCameraPosition();
    }
    if (resetBlock) {
        resetBlock = false;
        Qarn::BattleCamera()->BlockedByAnimation(false);
    }
    if (resetLook && action) {
        Qarn::Battle()->SetLooks(action->User());
    }
    DestroySpawnedModels();
    // The starter and both wishes are read before EventEnded, so what the starter does with this
    // event there cannot change them. When both wishes are set, game over wins and the main menu
    // is not loaded.
    auto told = starter;
    const bool wantsGameOver = gameOver;
    const bool wantsExit = exitGame;
    if (told) {
        told->EventEnded();
    }
    if (wantsGameOver) {
        Qarn::Game()->GameOver();
    } else if (wantsExit) {
        Qarn::Game()->LoadMainMenuScene();
    }
    calledEvent = nullptr;
    battleAction = nullptr;
    starter = nullptr;
}

// A blocked camera loses in each case. Otherwise the action that became active last may use it,
// and the others may too unless combat is dynamic, where several actions would pull at one camera.
bool BattleEvent::PerformCamera() {
    if (camBlocked) {
        return false;
    }
    auto battle = Qarn::Battle();
    if (battleAction && battle->Actions()->IsLatestActive(battleAction)) {
        return true;
    }
    return !battle->IsDynamicCombat();
}

std::string BattleEvent::WhyNoCamera() {
    if (camBlocked) {
        // `camBlocked` still being true with `ignoreCamBlock` on means that the roll in
        // DecideCamera failed.
        return ignoreCamBlock ? "the battle camera blocks the events' cameras, and the noBlockChance of ignoreCamBlock "
                                "missed"
                              : "the battle camera blocks the events' cameras, and ignoreCamBlock is off";
    }
    if (!PerformCamera()) {
        return "the battle is of dynamic combat, and the latest action to start, not this one, has the camera";
    }
    return BaseBattleEvent::WhyNoCamera();
}

// Actors and waypoints, from the action and the battle.

namespace {

constexpr std::string_view actorRoles =
    "an action's event has actors 0 the user, 1 the targets, 2 the camera, 3 the user's group, 4 the targets' groups, "
    "5 "
    "the user's allies, 6 the user's enemies and 7 all in the battle";
constexpr std::string_view waypointRoles =
    "an action's event has waypoints 0 the user's battle spot, 1 the targets' centre, 2 the arena's centre, 3 the "
    "targets' battle spots and 4 the centre of their battle spots";

}  // namespace

std::string_view BattleEvent::FixedRoles(std::string_view role) const {
    return role == "actor" ? actorRoles : role == "waypoint" ? waypointRoles : std::string_view();
}

List<Ref<Combatant>> BattleEvent::GetActorCombatant(int index) {
    auto user = User();
    // Without a user each index gives an empty list, even those for the targets and for all in the
    // battle.
    if (!user) {
        return {};
    }
    switch (index) {
        case 0:
            return {user};
        case 1:
            return battleAction->target;
        case 3:
            return user->Group()->GetBattle();
        case 4: {
            List<Ref<Combatant>> members;
            // Walks a copy of the targets. Two targets from one group of three would each bring
            // the whole group; AddUnique makes that three members instead of six.
            for (auto combatant : List<Ref<Combatant>>(battleAction->target)) {
                if (!combatant) {
                    continue;
                }
                for (auto member : combatant->Group()->GetBattle()) {
                    members.AddUnique(member);
                }
            }
            return members;
        }
        case 5:
            return InBattleAround(user, Consider::No);
        case 6:
            return InBattleAround(user, Consider::Yes);
        case 7:
            return InBattleAround(user, Consider::Ignore);
        default:
            // Index 2, the camera, lands here too, since it has an object but no combatants.
            TraceNoActorCombatants(index, actorRoles);
            return {};
    }
}

// `isEnemy` alone separates the three callers: No gives the allies, Yes the enemies and Ignore
// both sides.
List<Ref<Combatant>> BattleEvent::InBattleAround(Ref<Combatant> user, Consider isEnemy) {
    return Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, Range::Battle(), isEnemy, Consider::Ignore,
                                           Consider::Yes, {});
}

BaseEvent::Objects BattleEvent::GetActorObject(int index) {
    switch (index) {
        case 0: {
            auto user = User();
            auto object = user ? user->WorldObject() : nullptr;
            return object ? Objects{object} : Objects();
        }
        case 1:
            return TargetObjects();
        case 2:
            return CameraObjects();
        default:
            return BaseBattleEvent::GetActorObject(index);
    }
}

BaseEvent::Objects BattleEvent::TargetObjects() {
    Objects objects;
    if (!battleAction) {
        return objects;
    }
    // The object for a bare point is made once and stored in the action, so later calls and other
    // events of the same action get the same one. `rayObjectCreated` marks it as made here and not
    // picked in the scene.
    if (battleAction->rayTargetSet && !battleAction->rayObject) {
        auto point = Make<Engine::WorldObject>("_TargetPosition");
        point->GetTransform()->SetPosition(battleAction->rayPoint);
        battleAction->rayObject = point;
        battleAction->rayObjectCreated = true;
    }
    if (battleAction->rayTargetSet && battleAction->rayObject) {
        objects.Add(battleAction->rayObject);
    }
    for (auto object : ObjectsOf(battleAction->target)) {
        // If the ray object is itself the object of a target, it is listed once: ray object T and
        // targets T and S give T, S.
        objects.AddUnique(object);
    }
    return objects;
}

BaseEvent::Objects BattleEvent::GetWaypoint(int index) {
    auto user = User();
    if (!user) {
        return {};
    }
    auto battle = Qarn::Battle();
    auto targets = battleAction->target;
    switch (index) {
        case 0:
            return {user->Object()->BattleSpot()};
        case 1:
            return {battle->GetGroupCenter(targets)};
        case 2:
            return {battle->GetArenaCenter()};
        case 3: {
            Objects spots;
            // Empty entries are dropped here, so these waypoints can be fewer than the targets and
            // their indices need not match.
            for (auto spot : BattleSpotsOf(targets)) {
                if (spot) {
                    spots.Add(spot);
                }
            }
            return spots;
        }
        case 4:
            return {battle->GetGroupBaseCenter(targets)};
        default:
            TraceMissingFixedRole("waypoint", index, waypointRoles);
            return {};
    }
}

}  // namespace QarnFramework
