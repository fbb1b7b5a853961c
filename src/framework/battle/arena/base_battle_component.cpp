/*
 * Ties an interaction to the game's record of finished battles: SetSceneID writes an entry under
 * scene name and scene ID, and Hindrance refuses a start while that entry stands.
 */
#include "framework/battle/arena/base_battle_component.h"

#include "engine/scene/scenes.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleComponent, BaseInteraction) {}

void BaseBattleComponent::OnWake() {
    BaseInteraction::OnWake();
    sceneName = Scenes::Active().name;
}

// The base's reasons come first, so a fought battle is named only when nothing else stands in the
// way.
const char* BaseBattleComponent::Hindrance(EventStartType type, Ref<WorldObject> startingObject) {
    if (const char* why = BaseInteraction::Hindrance(type, startingObject)) {
        return why;
    }
    return IsSceneIDSet() ? kFoughtAlready : nullptr;
}

bool BaseBattleComponent::IsSceneIDSet() {
    return useSceneID && Qarn::Game()->Scene()->IsBattleFinished(sceneName, sceneID);
}

void BaseBattleComponent::SetSceneID(bool finished) {
    if (useSceneID) {
        Qarn::Game()->Scene()->BattleFinished(sceneName, sceneID, finished);
    }
}

}  // namespace QarnFramework
