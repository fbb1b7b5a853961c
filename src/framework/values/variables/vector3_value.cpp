/*
 * Turns a stored choice of source into a vector, or into a short text describing that choice.
 * `GetValue` reads the live game through `Qarn::Game()` for variables and positions, while
 * `GetInfoText` uses nothing but the stored settings. A source that has nothing to offer gives a
 * default vector instead of failing.
 */
#include "framework/values/variables/vector3_value.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(Vector3Value, BaseData) {
    QARN_STORED(type, value);
    QARN_STORED_WITH(variableKey, Variable);
    QARN_STORED(xMin, xMax, yMin, yMax, zMin, zMax);
    QARN_MEANS(type,
               "Where the vector comes from: `value` itself, the game's vector variable `variableKey`, the position "
               "remembered for the current scene, the player's position, or drawn at random in the `Min`/`Max` "
               "ranges; 0 where there is none.");
    QARN_MEANS(value, "The vector, with `type` Value.");
    QARN_MEANS(variableKey, "The game's vector variable read, with `type` GameVariable.");
    QARN_MEANS(xMin, "The least x of a random vector; each axis is drawn on its own.");
    QARN_MEANS(xMax, "The most x of a random vector.");
    QARN_MEANS(yMin, "The least y of a random vector.");
    QARN_MEANS(yMax, "The most y of a random vector.");
    QARN_MEANS(zMin, "The least z of a random vector.");
    QARN_MEANS(zMax, "The most z of a random vector.");
}

namespace {

// The look-up goes by the name of the scene active at the moment of the call, so the same setting
// can give another position after a scene change.
Vector3 RememberedScenePosition() {
    auto remembered = Qarn::Game()->Scene()->GetScenePosition(Engine::Scenes::Active().name);
    return remembered ? remembered->position : Vector3();
}

// The player may be absent, so it is tested before its transform is touched.
Vector3 PlayerPosition() {
    auto player = Qarn::Game()->GetPlayer();
    return player ? player->GetTransform()->Position() : Vector3();
}

}  // namespace

// Nothing is cached: each call reads its source again, and a Random one draws again. A caller that
// needs the same random vector twice must keep the first result.
Vector3 Vector3Value::GetValue() {
    switch (type) {
        case Vector3ValueType::Value:
            return value;
        case Vector3ValueType::GameVariable:
            return Qarn::Game()->Variables()->GetVector3(variableKey);
        case Vector3ValueType::ScenePosition:
            return RememberedScenePosition();
        case Vector3ValueType::PlayerPosition:
            return PlayerPosition();
        // Separate draws fill a box, not a sphere: with each axis from -1 to 1, a result near the
        // corner (1, 1, 1) lies about 1.73 from the centre.
        case Vector3ValueType::Random: {
            const float x = EngineWrapper::Range(xMin, xMax);
            const float y = EngineWrapper::Range(yMin, yMax);
            const float z = EngineWrapper::Range(zMin, zMax);
            return {x, y, z};
        }
    }
    // Reached only when `type` holds a number outside the enum, since each named case returns.
    return {};
}

std::string Vector3Value::GetInfoText() {
    switch (type) {
        case Vector3ValueType::Value:
            return "(" + ToString(value.x) + ", " + ToString(value.y) + ", " + ToString(value.z) + ")";
        case Vector3ValueType::GameVariable:
            return variableKey;
        // Shows the ranges, not a drawn vector, in the form (xMin~xMax, yMin~yMax, zMin~zMax).
        case Vector3ValueType::Random:
            return "(" + ToString(xMin) + "~" + ToString(xMax) + ", " + ToString(yMin) + "~" + ToString(yMax) + ", " +
                   ToString(zMin) + "~" + ToString(zMax) + ")";
        // These positions are known only from the running game, so the text falls back to the name
        // of the type.
        case Vector3ValueType::ScenePosition:
        case Vector3ValueType::PlayerPosition:
            break;
    }
    return EnumName(type);
}

}  // namespace QarnFramework
