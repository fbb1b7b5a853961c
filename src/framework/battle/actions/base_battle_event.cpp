/*
 * Answers an event's questions about its actors from the combatants behind them, finds its camera
 * and switches the blocks its settings ask for. Names, portraits, text codes and objects go
 * through GetActorCombatant, which the derived events answer, so they follow one list per actor
 * number. The camera that was found stays in `camera`, which CameraObjects reads too.
 * ChangeSharedBlocks works in pairs, with 1 at the start of a run and -1 at its end.
 */
#include "framework/battle/actions/base_battle_event.h"

#include "engine/render/camera.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleEvent, BaseEvent) {
    QARN_STORED(blockMoveAI, blockActorMoveAI, blockControlMaps, closeAllDialogues, clearBlocks, mainCamera, cameraTag,
                cameraName);
    QARN_MEANS(blockMoveAI, "While the event runs, no combatant's move AI moves it.");
    QARN_MEANS(blockActorMoveAI, "Without `blockMoveAI`, only the actors' move AIs stop while the event runs.");
    QARN_MEANS(blockControlMaps, "The control maps answer no key while the event runs.");
    QARN_MEANS(closeAllDialogues, "At its end the event closes every box its steps opened that is still open.");
    QARN_MEANS(clearBlocks, "At its end the event lifts the player and camera blocks its steps set and left.");
    QARN_MEANS(mainCamera, "The steps move the game's main camera; off, the camera named by `cameraName`.");
    QARN_MEANS(cameraTag, "Without `mainCamera`, the camera is the first whose object has the tag `cameraName`.");
    QARN_MEANS(cameraName, "Without `mainCamera`, the name (or with `cameraTag` the tag) of the camera's object.");
}

// A match is kept in `camera`, so later calls skip the search and go to the base class, as calls
// with `mainCamera` do from the start. When no object matches, `camera` stays null and the next
// call searches again.
Ref<Transform> BaseBattleEvent::GetCamera() {
    if (camera || mainCamera) {
        return BaseEvent::GetCamera();
    }
    for (auto candidate : Engine::Camera::All()) {
        auto object = candidate->Object();
        if (cameraTag ? object->HasTag(cameraName) : object->Name() == cameraName) {
            camera = candidate->GetTransform();
            break;
        }
    }
    return camera;
}

// The actors are combatants, which lend their names, portraits and text codes.

std::string BaseBattleEvent::GetActorName(int index) {
    // The first combatant that is not null speaks for the whole actor; with none the name is
    // empty.
    for (auto combatant : GetActorCombatant(index)) {
        if (combatant) {
            return combatant->GetName();
        }
    }
    return {};
}

std::string BaseBattleEvent::GetActorShortName(int index) {
    for (auto combatant : GetActorCombatant(index)) {
        if (combatant) {
            return combatant->GetShortName();
        }
    }
    return {};
}

void BaseBattleEvent::ReplaceActorTextCodes(std::string& text, int index) {
    // The combatants work on the same string in list order, so a later one sees the text as the
    // earlier ones left it.
    for (auto combatant : GetActorCombatant(index)) {
        if (combatant) {
            combatant->ReplaceCustomTextCodes(text);
        }
    }
}

Ref<IPortrait> BaseBattleEvent::GetActorPortrait(int index, int typeID) {
    for (auto combatant : GetActorCombatant(index)) {
        // The search goes on past a combatant without a portrait of this type, so the portrait may
        // come from another combatant than the name.
        if (auto portrait = combatant ? combatant->GetPortrait(typeID) : nullptr) {
            return portrait;
        }
    }
    return nullptr;
}

BaseEvent::Objects BaseBattleEvent::GetActorObject(int index) {
    if (index == CameraActor()) {
        return CameraObjects();
    }
    return ObjectsOf(GetActorCombatant(index));
}

BaseEvent::Objects BaseBattleEvent::CameraObjects() {
    Objects objects;
    // Reads the field without searching, so the result is empty until `camera` has been set.
    if (camera) {
        objects.Add(camera->Object());
    }
    return objects;
}

void BaseBattleEvent::TraceNoActorCombatants(int index, std::string_view roles) {
    // Leaves before the message strings are built, so a step pays nothing for them while the trace
    // is off.
    if (!PlayTrace::Events()) {
        return;
    }
    if (index != CameraActor()) {
        TraceMissingFixedRole("actor", index, roles);
        return;
    }
    const std::string actor = "actor " + ToString(index);
    TraceRoleOnce(
        "actor", index,
        "uses " + actor + " for its combatants, but " + actor + " is the camera, so the step finds nobody there");
}

// Null combatants and those without a world object drop out, so an index in the result need not
// match one in `combatants`.
BaseEvent::Objects BaseBattleEvent::ObjectsOf(const List<Ref<Combatant>>& combatants) {
    Objects objects;
    for (auto combatant : combatants) {
        if (auto object = combatant ? combatant->WorldObject() : nullptr) {
            objects.Add(object);
        }
    }
    return objects;
}

BaseEvent::Objects BaseBattleEvent::BattleSpotsOf(const List<Ref<Combatant>>& combatants) {
    Objects spots;
    for (auto combatant : combatants) {
        // A missing combatant still takes its place: for A, null, C the result is A's spot, an
        // empty entry and C's spot, so index 2 means C in both lists.
        spots.Add(combatant ? combatant->Object()->BattleSpot() : nullptr);
    }
    return spots;
}

// Blocks that the settings ask for while the event runs.

void BaseBattleEvent::ChangeSharedBlocks(int add) {
    auto control = Qarn::Control();
    if (blockMoveAI) {
        control->SetBlockMoveAI(add);
    } else if (blockActorMoveAI) {
        // Both calls look the actors up, so the one with -1 must come while the event can still
        // name them. In a BattleEvent these three are the user, the targets and the camera; in a
        // BattleFlowEvent they are the player's group, its allies and its enemies.
        for (int index = 0; index < 3; ++index) {
            for (auto object : GetActorObject(index)) {
                if (auto moveAI = object ? ComponentHelper::GetInChildren<MoveAIComponent>(object) : nullptr) {
                    // A flag and not a count: 1 gives true and -1 gives false.
                    moveAI->SetBlocked(add > 0);
                }
            }
        }
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(add);
    }
}

}  // namespace QarnFramework
