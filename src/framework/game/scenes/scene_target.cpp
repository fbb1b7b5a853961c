/*
 * Works out a scene's name, loads the scene and puts the player or another object in its place
 * there. Loading and placing are separate steps: `LoadScene` places nobody, and the caller follows
 * it with `SpawnPlayer` or `Spawn`. Both of these choose the place by `type`, but the first leaves
 * the work to the player handler while the second moves a given object's transform. Copies and
 * saved games use the same data record.
 */
#include "framework/game/scenes/scene_target.h"

#include "engine/scene/transform.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(SceneTarget, BaseData) {
    QARN_STORED_WITH(spawnID, Plain);
    QARN_STORED_WITH(variableKey, Variable);
    QARN_STORED(isVar, sceneName, loadSceneMode, loadAsync, type, position, yRot);
    QARN_MEANS(spawnID,
               "With the SpawnID `type`, the `sceneID` of the spawn point in the new scene where the "
               "player appears; a negative one places nobody.");
    QARN_MEANS(variableKey, "With the Variable `type`, the game variable that holds the position, a vector3.");
    QARN_MEANS(isVar, "Reads the scene's name from the game variable that `sceneName` names.");
    QARN_MEANS(sceneName,
               "The scene to load, by its file name without the extension; a target without one leads "
               "nowhere.");
    QARN_MEANS(loadSceneMode, "Single replaces the scenes that are there; Additive loads it beside them.");
    QARN_MEANS(loadAsync, "Loads the scene while frames go on, in place of all at once.");
    QARN_MEANS(type,
               "Where the player appears: at a spawn point, at `position`, where the player last stood in "
               "that scene, or at a position a variable holds.");
    QARN_MEANS(position, "With the Position `type`, where the player appears.");
    QARN_MEANS(yRot, "With the Position `type`, the player's turn about the vertical axis, in degrees.");
}

namespace {

/// A path names the scene by its last part as well.
bool NamesScene(const std::string& name, const std::string& sceneName) {
    if (name == sceneName) {
        return true;
    }
    // For `Areas/North/Cave` the last slash is at index 11, so the part from index 12, `Cave`, is
    // compared. A name without a slash has only the full comparison above.
    const auto slash = name.rfind('/');
    return slash != std::string::npos && name.substr(slash + 1) == sceneName;
}

}  // namespace

// An empty `sceneName` fails in both modes, being neither a name nor a key. With `isVar` the
// variable must hold some text as well; whether a scene of that name can be loaded is not tested.
bool SceneTarget::Exists() {
    if (sceneName.empty()) {
        return false;
    }
    return !isVar || !Qarn::Game()->Variables()->GetString(sceneName).empty();
}

// The variable is read on each call, so a change to it between loading and spawning also changes
// which remembered position is looked up.
std::string SceneTarget::GetSceneName() {
    return isVar ? Qarn::Game()->Variables()->GetString(sceneName) : sceneName;
}

// Compares with the active scene alone: a scene that was added beside it and is not the active one
// counts as not loaded.
bool SceneTarget::IsLoaded() {
    return NamesScene(GetSceneName(), Scenes::Active().name);
}

bool SceneTarget::LoadScene() {
    const auto name = GetSceneName();
    if (loadAsync) {
        EngineWrapper::LoadSceneAsync(name, loadSceneMode);
    } else {
        EngineWrapper::LoadScene(name, loadSceneMode);
    }
    // Tells the mode and not success: true means the scenes that were there remain.
    return loadSceneMode == SceneLoadMode::Additive;
}

void SceneTarget::SpawnPlayer() {
    auto players = Qarn::Game()->PlayerHandler();
    // Places that come with a turn pass true and that turn; a variable's position and the fallback
    // below have none, and pass false and 0.
    switch (type) {
        case SceneTargetType::SpawnID:
            if (spawnID >= 0) {
                players->SpawnPlayer(spawnID);
            }
            break;
        case SceneTargetType::Position:
            players->SpawnPlayer(position, true, yRot, false, Vector3::One());
            break;
        case SceneTargetType::ScenePosition:
            if (auto remembered = Qarn::Game()->Scene()->GetScenePosition(GetSceneName())) {
                players->SpawnPlayer(remembered->position, true, remembered->yRot, false, Vector3::One());
            } else {
                // A scene with no remembered position puts the player at the origin.
                players->SpawnPlayer(Vector3(), false, 0, false, Vector3::One());
            }
            break;
        case SceneTargetType::Variable:
            players->SpawnPlayer(Qarn::Game()->Variables()->GetVector3(variableKey), false, 0, false, Vector3::One());
            break;
    }
}

void SceneTarget::Spawn(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    auto transform = object->GetTransform();
    // Replaces the turn about the vertical axis and keeps the other two angles: an object at (10,
    // 30, 0) placed with 90 ends at (10, 90, 0).
    const auto place = [&transform](Vector3 at, float yRotation) {
        auto angles = transform->EulerAngles();
        angles.y = yRotation;
        transform->SetPositionAndRotation(at, Quaternion::Euler(angles));
    };
    switch (type) {
        case SceneTargetType::SpawnID:
            // A negative ID skips the search, and with no point found the object stays where it
            // is.
            if (auto point = spawnID >= 0 ? SpawnPoint::GetSpawnPoint(spawnID) : Ref<SpawnPoint>()) {
                auto pointTransform = point->GetTransform();
                place(pointTransform->Position(), pointTransform->EulerAngles().y);
            }
            break;
        case SceneTargetType::Position:
            place(position, yRot);
            break;
        case SceneTargetType::ScenePosition:
            if (auto remembered = Qarn::Game()->Scene()->GetScenePosition(GetSceneName())) {
                place(remembered->position, remembered->yRot);
            } else {
                place(Vector3(), 0);
            }
            break;
        case SceneTargetType::Variable:
            // The variable holds a position only, so the object keeps its rotation.
            transform->SetPosition(Qarn::Game()->Variables()->GetVector3(variableKey));
            break;
    }
}

Ref<SceneTarget> SceneTarget::GetCopy() {
    auto copy = Make<SceneTarget>();
    copy->SetData(GetData());
    return copy;
}

Ref<DataObject> SceneTarget::SaveGame() {
    return GetData();
}

// Without data the present values stay, so a save that lacks this target does not reset it.
void SceneTarget::LoadGame(Ref<DataObject> data) {
    if (data) {
        SetData(data);
    }
}

}  // namespace QarnFramework
