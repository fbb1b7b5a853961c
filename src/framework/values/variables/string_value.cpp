#include "framework/values/variables/string_value.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(StringValue, BaseData) {
    QARN_STORED(type, value);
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
    return {};
}

std::string StringValue::GetInfoText() {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::SceneName:
            return "Scene Name";
        default:
            return value + " (" + EnumName(type) + ")";
    }
}

}  // namespace QarnFramework
