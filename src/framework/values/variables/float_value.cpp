#include "framework/values/variables/float_value.h"

#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/value_meanings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(FloatValue, BaseData) {
    QARN_STORED(type);
    QARN_STORED_WITH(name, Variable);
    QARN_STORED(isInt);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(initialValue, offset, isUTC, value, value2, rounding);
    ValueMeaning::NumberSourceKeys<Self>(builder);
    QARN_MEANS(type,
               "Where the number comes from: the constant `value`, a game variable or preference named `name`, the "
               "formula `id`, the game's time, the time of day, the date, a draw between `value` and `value2`, or the "
               "frame's time.");
    QARN_MEANS(name,
               "The key of the number: the game variable's with the Game Variable `type`, the preference's with the "
               "Preference Store `type`.");
    QARN_MEANS(id,
               "With the Formula `type`, the formula that gives the number, worked out for the user and target of "
               "whatever asks for it.");
    QARN_MEANS(initialValue, "With the Formula `type`, the value the formula starts from.");
    QARN_MEANS(rounding, "How the number is rounded before it is used; a constant `value` is never rounded.");
}

namespace {

float PreferenceNumber(const std::string& key, bool isInt) {
    return isInt ? static_cast<float>(Engine::Preferences::GetInt(key)) : Engine::Preferences::GetFloat(key);
}

}  // namespace

float FloatValue::GetValue(Ref<Combatant> user) {
    return GetValue(user, user, {}, {});
}

float FloatValue::GetValue(Ref<Combatant> user, Ref<Combatant> target) {
    return GetValue(user, target, {}, {});
}

float FloatValue::GetValue(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                           Ref<SelectedDataHandler> selectedData) {
    const auto rounded = [this](double number) {
        return ValueHelper::GetRounded(static_cast<float>(number), rounding);
    };
    switch (type) {
        case NumberValueType::Value:
            return value;
        case NumberValueType::GameVariable:
            return rounded(Qarn::Game()->Variables()->GetFloat(name));
        case NumberValueType::PreferenceStore:
            return rounded(PreferenceNumber(name, isInt));
        case NumberValueType::Formula:
            return rounded(Qarn::Formulas()->Get(id)->Calculate(
                FormulaCall(initialValue, user, target, localVariables, selectedData)));
        case NumberValueType::GameTime:
            return rounded(Qarn::Game()->GameTime() + offset);
        case NumberValueType::TimeOfDay:
            return rounded(Engine::Clock::LocalSecondsOfDay() + offset);
        case NumberValueType::DateAndTime:
            return rounded(Engine::Clock::Seconds(isUTC) + offset);
        case NumberValueType::Random:
            return rounded(EngineWrapper::Range(value, value2));
        case NumberValueType::DeltaTime:
            return rounded(Engine::Time::Delta() + offset);
    }
    return 0.0f;
}

std::string FloatValue::GetInfoText() {
    switch (type) {
        case NumberValueType::Value:
            return ToString(value);
        case NumberValueType::GameVariable:
        case NumberValueType::PreferenceStore:
            return name;
        case NumberValueType::Formula:
            return Qarn::Formulas()->GetName(id);
        case NumberValueType::Random:
            return ToString(value) + "~" + ToString(value2);
        case NumberValueType::GameTime:
            return "Game time + " + ToString(offset);
        case NumberValueType::TimeOfDay:
            return "Real time since midnight + " + ToString(offset);
        case NumberValueType::DateAndTime:
            return "Real date/time + " + ToString(offset);
        case NumberValueType::DeltaTime:
            return "Delta time + " + ToString(offset);
    }
    return name;
}

}  // namespace QarnFramework
