/*
 * Answers a yes/no question from a fixed flag, a game variable or a stored preference. The source
 * is read anew on each call, so a change in it shows at the next `GetValue`.
 */
#include "framework/values/variables/bool_value.h"

#include "engine/storage/preferences.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(BoolValue, BaseData) {
    QARN_STORED(type, value);
    QARN_STORED_WITH(key, Variable);
    QARN_MEANS(type,
               "Where the answer comes from: `value` itself, the game's switch `key`, or the preference `key` (on "
               "when above 0).");
    QARN_MEANS(value, "The answer, with `type` Value.");
    QARN_MEANS(key, "The game variable or preference read, with the other `type`s.");
}

bool BoolValue::GetValue() {
    switch (type) {
        case BoolValueType::Value:
            return value;
        case BoolValueType::GameVariable:
            return Qarn::Game()->Variables()->GetBool(key);
        // The preference is read as an integer and compared: 1 or 5 gives true, 0 or -1 gives
        // false.
        case BoolValueType::PreferenceStore:
            return Engine::Preferences::GetInt(key) > 0;
    }
    // Reached only if `type` holds none of the three cases; the answer is then false.
    return false;
}

std::string BoolValue::GetInfoText() {
    if (type == BoolValueType::Value) {
        return ToString(value);
    }
    return key + " (" + EnumName(type) + ")";
}

}  // namespace QarnFramework
