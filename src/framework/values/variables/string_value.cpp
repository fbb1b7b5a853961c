/*
 * Resolves a text from one of four sources chosen by `type`, and describes that choice for
 * display. The source is read anew at each GetValue call, so the result follows changes to the
 * variable, the preference or the active scene. `value` serves as literal text or as lookup key,
 * and plays no part for the scene name.
 */
#include "framework/values/variables/string_value.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(StringValue, BaseData) {
    QARN_STORED(type, value);
    QARN_MEANS(type,
               "Where the text comes from: `value` itself, the game's text variable or the preference named by "
               "`value`, or the name of the scene being played.");
    QARN_MEANS(value, "The text itself, or the name of the variable or preference read, as `type` says.");
}

std::string StringValue::GetValue() {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::GameVariable:
            return Qarn::Game()->Variables()->GetString(value);
        case StringValueType::PreferenceStore:
            return Engine::Preferences::GetString(value);
        case StringValueType::SceneName:
            return Engine::Scenes::Active().name;
    }
    // Reached only when `type` holds a number that matches none of the cases; the text is then
    // empty.
    return {};
}

std::string StringValue::GetInfoText() {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::SceneName:
            return "Scene Name";
        case StringValueType::GameVariable:
        case StringValueType::PreferenceStore:
            break;
    }
    // The keyed sources break out to here, where the source's name is added so that a key is not
    // mistaken for literal text.
    return value + " (" + EnumName(type) + ")";
}

}  // namespace QarnFramework
