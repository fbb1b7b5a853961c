/*
 * Runs a scene event from start to end around the step loop of its base class. A start clears what
 * earlier runs bound, fills actors and waypoints from the starter, raises the configured control
 * blocks and then enters the base event. The end undoes this in turn: it removes spawned models,
 * lifts the blocks, tells the starter, and last carries out a game over, exit or teleport that was
 * asked for on the way. Steps in between reach actors, waypoints, camera, shops and scene changes
 * through the methods here, by index or by the exits saved in `currentStep` and `currentStepFail`.
 */
#include "framework/events/core/game_event.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/global_event.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/event_interaction.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/teleport.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(GameEvent, BaseEvent) {
    QARN_STORED(blockingEvent, blockMoveAI, blockActorMoveAI, blockControlMaps, clearFoundObjects, closeAllDialogues,
                blockPlayer, blockCamera, clearBlocks, mainCamera, cameraTag, cameraName, actor, waypoint);
    QARN_HOLDS(shopScreen);
    QARN_MEANS(blockingEvent, "While the event runs, no interaction, menu or other blocking event can start.");
    QARN_MEANS(blockMoveAI, "While the event runs, no combatant's move AI moves it.");
    QARN_MEANS(blockActorMoveAI, "Without `blockMoveAI`, only the actors' move AIs stop while the event runs.");
    QARN_MEANS(blockControlMaps, "The control maps answer no key while the event runs.");
    QARN_MEANS(clearFoundObjects, "The event starts with no found objects left from an earlier run.");
    QARN_MEANS(closeAllDialogues, "At its end the event closes every box its steps opened that is still open.");
    QARN_MEANS(blockPlayer, "The player's control does nothing while the event runs.");
    QARN_MEANS(blockCamera, "The camera's control does nothing while the event runs.");
    QARN_MEANS(clearBlocks, "At its end the event lifts the player and camera blocks its steps set and left.");
    QARN_MEANS(mainCamera, "The steps move the game's main camera; off, the camera named by `cameraName`.");
    QARN_MEANS(cameraTag, "Without `mainCamera`, the camera is the first whose object has the tag `cameraName`.");
    QARN_MEANS(cameraName, "Without `mainCamera`, the name (or with `cameraTag` the tag) of the camera's object.");
    QARN_MEANS(actor, "The objects and combatants the steps act on, named by their index in this list.");
    QARN_MEANS(waypoint, "Places the steps move to, named by their index; found in the scene or given by the starter.");
}

// Starting.

void GameEvent::StartEvent(Ref<IEventStarter> newStarter, Ref<Managed> startingObject) {
    if (!AcceptStarter(newStarter)) {
        return;
    }
    // The starter is set before binding because `BindFromStarter` reads it, and old bindings are
    // cleared before new ones are made, or the clearing would wipe them.
    starter = newStarter;
    ClearPreviousRuns();
    BindFromStarter(startingObject);
    StartEventSetup();
}

// Binds just the two objects it is given. It does not go through `BindFromStarter`, so no roles or
// waypoints are searched for in the scene at this point, and a null argument leaves its roles as
// cleared.
void GameEvent::StartEvent(Ref<IEventStarter> newStarter, Ref<Managed> eventObject, Ref<Managed> startingObject) {
    if (!AcceptStarter(newStarter)) {
        return;
    }
    starter = newStarter;
    ClearPreviousRuns();
    for (auto role : actor) {
        if (role->type == ActorType::Object && role->isEventObject && eventObject) {
            role->SetObject(eventObject);
        } else if (role->type == ActorType::StartingObject && startingObject) {
            role->SetObject(startingObject);
        }
    }
    StartEventSetup();
}

void GameEvent::ClearPreviousRuns() {
    for (auto role : actor) {
        role->Clear();
    }
    for (auto place : waypoint) {
        place->Clear();
    }
    ClearModelSlots();
}

void GameEvent::BindFromStarter(Ref<Managed> startingObject) {
    if (!starter) {
        return;
    }
    // An interaction carries its own slot lists and is bound by index instead, so the general path
    // below is skipped entirely.
    if (auto interaction = As<EventInteraction>(starter)) {
        BindInteractionSlots(interaction, startingObject);
        return;
    }
    const bool global = Is<GlobalEvent>(starter);
    auto user = WorldObject();
    for (auto role : actor) {
        if (role->type == ActorType::StartingObject) {
            BindStartingObject(role, startingObject);
        } else if (role->type == ActorType::Object) {
            // A global event has no object of its own to offer, so its event-object roles are not
            // given the user. Such a role, or one whose starter has no object, is still searched
            // for if `isFindObject` is set.
            if (!global && role->isEventObject && user) {
                role->SetObject(user);
            } else if (role->isFindObject) {
                role->FindObject(user);
            }
        }
    }
    for (auto place : waypoint) {
        if (place->findObject) {
            place->FindObject(user);
        }
    }
}

// Slots pair up by position: actor 2 of the event takes slot 2 of the interaction, and an event
// with more entries than the interaction leaves the extra ones unbound. For an object role the
// order of the tests is the order of precedence: the interaction's own object, then a search, then
// the slot.
void GameEvent::BindInteractionSlots(Ref<EventInteraction> interaction, Ref<Managed> startingObject) {
    auto user = WorldObject();
    for (int i = 0; i < actor.Count(); ++i) {
        auto role = actor[i];
        if (role->type == ActorType::StartingObject) {
            BindStartingObject(role, startingObject);
        } else if (role->type != ActorType::Object) {
            continue;
        } else if (role->isEventObject) {
            role->SetObject(interaction->Object());
        } else if (role->isFindObject) {
            role->FindObject(user);
        } else if (auto slot = interaction->actor.GetOr(i)) {
            role->SetObject(slot->Object());
        }
    }
    for (int i = 0; i < waypoint.Count(); ++i) {
        if (waypoint[i]->findObject) {
            waypoint[i]->FindObject(user);
        } else if (auto slot = interaction->waypoint.GetOr(i)) {
            waypoint[i]->SetObject(slot->Object());
        }
    }
    for (int i = 0; i < model.Count(); ++i) {
        // Only slots that the interaction fills are replaced; the others keep what the event
        // holds. The same goes for the audio clips below.
        if (auto template_ = interaction->model.GetOr(i)) {
            model[i]->SetModel(template_);
        }
    }
    for (int i = 0; i < audioClip.Count(); ++i) {
        if (auto clip = interaction->audioClip.GetOr(i)) {
            audioClip[i]->SetClip(clip);
        }
    }
}

void GameEvent::BindStartingObject(Ref<EventActor> role, Ref<Managed> startingObject) {
    // A missing starting object leaves the role as `ClearPreviousRuns` left it.
    if (startingObject) {
        role->SetObject(startingObject);
    }
}

void GameEvent::StartEventSetup() {
    // Drops a teleport asked for by an earlier run, which `EndEvent` would otherwise use again.
    teleportID = -1;
    // Comes after binding, since blocking the actors' move AIs needs their objects, and before the
    // base start, so that the first steps already run under the blocks.
    ChangeBlocks(1);
    if (clearFoundObjects) {
        FoundObjects()->lists.Clear();
    }
    BaseEvent::StartEvent();
}

/// Raises what the settings ask for with 1, and lifts it again with -1.
void GameEvent::ChangeBlocks(int add) {
    auto control = Qarn::Control();
    // Every block raised here with 1 is lifted by the -1 from `EndEvent`. The settings must stay
    // the same in between, or the event lifts a block it never raised or leaves one standing.
    if (blockingEvent) {
        control->SetEventBlock(add);
    }
    if (blockMoveAI) {
        control->SetBlockMoveAI(add);
    } else if (blockActorMoveAI) {
        // The actors' AIs take an on/off state and no count, so 1 becomes true and -1 becomes
        // false.
        BlockActorMoveAI(add > 0);
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(add);
    }
    if (blockPlayer) {
        control->SetBlockPlayer(add, /*notify=*/true);
    }
    if (blockCamera) {
        control->SetBlockCamera(add, /*notify=*/true);
    }
}

void GameEvent::BlockActorMoveAI(bool blocked) {
    for (auto role : actor) {
        for (auto object : role->GetObject(this)) {
            // A role can stand for several objects, null ones among them, and the move AI may sit
            // on a child of the object. Objects without one are passed over.
            if (auto moveAI = object ? ComponentHelper::GetInChildren<MoveAIComponent>(object) : nullptr) {
                moveAI->SetBlocked(blocked);
            }
        }
    }
}

// Ending.

void GameEvent::EndEvent() {
    // An ending that is refused leaves before anything is undone, so the blocks are not lifted a
    // second time for one start.
    if (!BeginEnding()) {
        return;
    }
    executing = false;
    timeRunning = false;
    if (closeAllDialogues) {
        CloseAllGUIBoxes();
    }
    DestroySpawnedModels();
    // Lifted before the starter is told. A starter that starts this event again from its notice
    // then raises the blocks anew, and this -1 cannot cancel them.
    ChangeBlocks(-1);
    if (clearBlocks) {
        ClearStepBlocks();
    }
    // The starter may start this event again from its notice, so what the end does is taken first.
    auto told = starter;
    const bool wantsGameOver = gameOver;
    const bool wantsExit = exitGame;
    const int teleport = teleportID;
    calledEvent = nullptr;
    // Cleared before the notice as well: a restart from inside `TellEnded` sets a new starter,
    // which clearing afterwards would erase.
    starter = nullptr;
    if (told) {
        // The starter learns whether something still follows. Teleport 0 is a valid index, so
        // `teleport` = 0 makes `nothingAfter` false and only a negative value means none.
        TellEnded(told, /*nothingAfter=*/!wantsGameOver && !wantsExit && teleport < 0);
    }
    // At most one of these happens: a game over wins over an exit to the main menu, and both win
    // over a teleport.
    if (wantsGameOver) {
        Qarn::Game()->GameOver();
    } else if (wantsExit) {
        Qarn::Game()->LoadMainMenuScene();
    } else if (teleport >= 0) {
        Qarn::Teleports()->Get(teleport)->Use();
    }
}

void GameEvent::StopEvent(bool clearStarter) {
    BaseEvent::StopEvent(clearStarter);
    // Tested after the base class has stopped the event, because a step that is still waiting can
    // keep it executing. With the starter kept, the event is not handed over.
    if (clearStarter && Executing()) {
        if (auto ticker = Qarn::GameEventTicker()) {
            ticker->Adopt(this);
        }
    }
}

// Searching again.

void GameEvent::ReFindActors() {
    auto user = WorldObject();
    for (auto role : actor) {
        role->FindObject(user);
    }
}

void GameEvent::ReFindWaypoints() {
    auto user = WorldObject();
    for (auto place : waypoint) {
        place->FindObject(user);
    }
}

// Scene changes and shops.

void GameEvent::ChangeScene(Ref<SceneChanger> sceneChanger, int next) {
    // The exit is saved before the changer runs, as the event goes on from there later. Without a
    // changer there is nothing to wait for, and the event goes on at `next` immediately.
    currentStep = next;
    if (!sceneChanger) {
        StepFinished(next);
        return;
    }
    // Survival of the scene load and the changer's way back to this event must both be arranged
    // before the changer starts.
    DontDestroy();
    sceneChanger->SetStarter(this);
    sceneChanger->StartEvent(WorldObject());
}

void GameEvent::OpenShop(int shopID, const std::string& shopSceneID, int factionID, int next, int nextFail) {
    // Both exits are saved for `CloseShop`, which picks one: with `next` = 4 and `nextFail` = 7, a
    // purchase goes on at step 4 and leaving empty-handed at step 7.
    currentStep = next;
    currentStepFail = nextFail;
    shopScreen = Qarn::Access()->Inventory()->OpenShop(this, shopID, shopSceneID, factionID);
}

void GameEvent::CloseShop(bool bought) {
    // Cleared before `StepFinished`, which runs later steps: one of them may open another shop,
    // and clearing afterwards would drop its screen.
    shopScreen = nullptr;
    StepFinished(bought ? currentStep : currentStepFail);
}

// The camera.

Ref<Transform> GameEvent::GetCamera() {
    // A camera that is already set, by an earlier search for instance, is left to the base class
    // and not searched for again.
    if (camera || mainCamera) {
        return BaseEvent::GetCamera();
    }
    for (auto candidate : Engine::Camera::All()) {
        auto object = candidate->Object();
        if (cameraTag ? object->HasTag(cameraName) : object->Name() == cameraName) {
            // The first match is kept for later calls. When none matches, `camera` stays null and
            // the next call searches again.
            camera = candidate->GetTransform();
            break;
        }
    }
    return camera;
}

// Actors and waypoints by index.

Ref<EventActor> GameEvent::ActorAt(int index) {
    // The index comes from a step's settings and may name no entry. The getters below then return
    // an empty result instead of failing, and the play trace records the miss.
    auto role = actor.GetOr(index);
    if (!role) {
        TraceMissingRole("actor", index, actor.Count());
    }
    return role;
}

std::string GameEvent::GetActorName(int index) {
    auto role = ActorAt(index);
    return role ? role->GetName(this) : std::string();
}

std::string GameEvent::GetActorShortName(int index) {
    auto role = ActorAt(index);
    return role ? role->GetShortName(this) : std::string();
}

void GameEvent::ReplaceActorTextCodes(std::string& text, int index) {
    if (auto role = ActorAt(index)) {
        role->ReplaceCustomTextCodes(text, this);
    }
}

Ref<IPortrait> GameEvent::GetActorPortrait(int index, int typeID) {
    auto role = ActorAt(index);
    return role ? role->GetPortrait(typeID, this) : nullptr;
}

BaseEvent::Objects GameEvent::GetActorObject(int index) {
    auto role = ActorAt(index);
    return role ? role->GetObject(this) : Objects();
}

List<Ref<Combatant>> GameEvent::GetActorCombatant(int index) {
    auto role = ActorAt(index);
    return role ? role->GetCombatant(this) : List<Ref<Combatant>>();
}

BaseEvent::Objects GameEvent::GetWaypoint(int index) {
    auto place = waypoint.GetOr(index);
    // Waypoints have this one getter, so the miss is traced here and not in a helper like
    // `ActorAt`.
    if (!place) {
        TraceMissingRole("waypoint", index, waypoint.Count());
        return {};
    }
    return place->GetObject(this);
}

}  // namespace QarnFramework
