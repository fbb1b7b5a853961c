/*
 * Turns the scene object it sits on into a combatant when its first frame comes. OnFirstFrame
 * either rebuilds the combatant from the scene's spawner data (Restore) or makes a new one in a
 * new group (Create), then applies the battle type, the waypoints and the link back to this
 * component. When the object is destroyed, StoreSpawned writes the combatant back under the same
 * scene name and spawnerID, which is where Restore looks the next time. GetBattleComponent
 * supplies the arena for a battle with this combatant. The combatant field ties these steps
 * together: while it is empty, nothing is set up or stored.
 */
#include "framework/combatants/scene/add_combatant.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(AddCombatant, BaseConditionComponent) {
    QARN_STORED(battleType, rememberCombatant, spawnerID);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(combatantSetting, battleComponentObject, setBCPos, setBCRot, useNearestArena, arenaRange, blockMoveAI,
                ownMoveAI);
    QARN_STORED_WITH(moveAIID, Id(QarnDataType::MoveAI));
    QARN_STORED(randomWaypointOrder, waypoints);
    QARN_MEANS(battleType,
               "The battle system that the combatant's group fights with, and that its battle component uses.");
    QARN_MEANS(rememberCombatant,
               "With a `spawnerID`, the combatant and its place are kept when the scene is left and come back with "
               "it; off, it is made anew each time.");
    QARN_MEANS(spawnerID,
               "The name under which `rememberCombatant` keeps the combatant in the scene; empty, nothing is kept.");
    QARN_MEANS(factionID, "The faction of the new group the combatant joins.");
    QARN_MEANS(combatantSetting,
               "The combatant that the object becomes as its scene starts, and how its level and start equipment are "
               "set; an object that already has a combatant is left alone.");
    QARN_MEANS(battleComponentObject,
               "The object whose battle component a battle with the combatant takes place in; none, the nearest one "
               "with `useNearestArena`, else a new one where the battle starts.");
    QARN_MEANS(setBCPos, "The battle component's object is moved to where the battle starts.");
    QARN_MEANS(setBCRot, "The battle component's object is turned the way the battle starts.");
    QARN_MEANS(useNearestArena,
               "Without a `battleComponentObject`, the nearest battle component within `arenaRange` is used.");
    QARN_MEANS(arenaRange, "With `useNearestArena`, how far the battle component may be from where the battle starts.");
    QARN_MEANS(blockMoveAI, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(ownMoveAI, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(moveAIID, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(randomWaypointOrder, "The combatant's move AI goes through `waypoints` in a random order.");
    QARN_MEANS(waypoints, "The places the combatant's move AI walks between; none keeps its own.");
    QARN_HOLDS(combatant);
}

void AddCombatant::OnFirstFrame() {
    // The authority to create spawns is asked first, so without it neither the auto-destroy check
    // nor the conditions are evaluated. Leaving here keeps combatant empty, and StoreSpawned then
    // has nothing to write.
    if (!Qarn::Access()->Combatant()->HasSpawnCreationAuthority() || CheckAutoDestroy() || !CheckConditions()) {
        return;
    }
    // The scene's name is kept now because OnDestroyed can run when another scene is already
    // active, and the data must go back under the name that Restore reads.
    sceneName = Scenes::Active().name;
    // An object that already carries a combatant component belongs to another combatant. The early
    // return leaves the combatant field empty, so this component doesn't store that one on
    // destruction either.
    if (Object()->GetComponent<CombatantComponent>()) {
        return;
    }
    const bool remembers = rememberCombatant && !spawnerID.empty();
    // A first visit has no data under the spawnerID, so Restore returns false and a new combatant
    // is made. Without remembering, Restore isn't even tried.
    if (!remembers || !Restore()) {
        Create();
    }
    if (!combatant) {
        return;
    }
    if (remembers) {
        combatant->Object()->SetRememberPosition(true);
    }
    // From here on a restored and a new combatant are treated alike, so the component's present
    // battle type and waypoints apply to a remembered combatant too.
    combatant->Group()->SetBattleType(battleType);
    if (const auto mover = combatant->Object()->MoveAI(); mover && !waypoints.IsEmpty()) {
        mover->SetWaypoints(waypoints, randomWaypointOrder);
    }
    if (const auto component = combatant->Object()->Component()) {
        component->SetAddCombatantComponent(this);
    }
    SetVariables();
}

bool AddCombatant::Restore() {
    const auto data = Qarn::Game()->Scene()->GetSpawnerData(sceneName, spawnerID);
    if (!data) {
        return false;
    }
    const auto group = Make<Group>(factionID);
    combatant = Make<Combatant>(data, /*loadPosition=*/false, group);
    // The loading constructor leaves joining to a loading group; here no group loads, so it joins now.
    Qarn::Access()->Group()->Join(group, combatant, /*showNotification=*/false, /*showConsole=*/false);
    // The world object has to be set before LoadPosition, which places it. That is why the
    // constructor above was told not to load the position: at that point the combatant had no
    // object yet.
    combatant->SetWorldObject(Object());
    combatant->Object()->LoadPosition(data);
    return true;
}

void AddCombatant::Create() {
    const auto group = Make<Group>(factionID);
    combatant = combatantSetting->CreateOn(Object(), group);
}

Ref<BattleComponent> AddCombatant::GetBattleComponent(const Vector3& position, const Vector3& rotation,
                                                      Ref<AutoStartBattleSettings> autoStart) {
    const auto arena = CombatantSpawner::FindBattleComponent(battleComponentObject, setBCPos, setBCRot, useNearestArena,
                                                             arenaRange, position, rotation, autoStart);
    // These values are written to whichever battle component was found, so one that was placed in
    // the scene with its own battle type or scene ID takes on these instead.
    arena->battleType = battleType;
    arena->useSceneID = false;
    arena->sceneID = -1;
    return arena;
}

void AddCombatant::StoreSpawned() {
    // This asks for the same two settings as OnFirstFrame does before restoring, so data is
    // written just when a later visit would read it.
    if (rememberCombatant && !spawnerID.empty() && combatant) {
        Qarn::Game()->Scene()->SetSpawnerData(sceneName, spawnerID, combatant->SaveGame());
    }
}

void AddCombatant::OnDestroyed() {
    BaseConditionComponent::OnDestroyed();
    // Loading a game tears down the old scene as well. Storing then would put the combatant's
    // state from before the load into the scene data, so nothing is written while a load runs.
    if (Qarn::SaveGame() && !Qarn::SaveGame()->IsLoading()) {
        StoreSpawned();
    }
}

}  // namespace QarnFramework
