#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variables_enums.h"

/// The sources a designer's number is read from, for every kind of number that offers them: a plain value, the
/// battle AI's and a formula's. Each kind brings what it does its own way: where it finds a variable, how it works
/// out a formula, and its arithmetic. The kinds read their fields by the same names: `name`, `isInt`, `id`,
/// `offset`, `isUTC`, `value` and `value2`.
namespace QarnFramework::NumberSource {

/// Where a calendar clock's offset is added: to the clock's seconds in double, or after they are cut to a float. The
/// two differ in the last places of a date, and each kind of number keeps the one its games were made with.
enum class ClockSum { InDouble, InFloat };

struct Arithmetic {
    /// Applied to whatever the source gives; a constant is never rounded.
    Rounding rounding = Rounding::None;
    ClockSum clockSum = ClockSum::InDouble;
};

inline float ClockWithOffset(double seconds, float offset, ClockSum sum) {
    return sum == ClockSum::InDouble ? static_cast<float>(seconds + offset) : static_cast<float>(seconds) + offset;
}

/// The number from its source; `variable()` and `formula()` are asked only by the sources that name them. A kind
/// that no source has gives 0.
template <class Number, class Variable, class FormulaResult>
float Read(NumberValueType kind, const Number& number, Arithmetic arithmetic, Variable&& variable,
           FormulaResult&& formula) {
    const auto rounded = [&](float read) { return ValueHelper::GetRounded(read, arithmetic.rounding); };
    switch (kind) {
        case NumberValueType::Value:
            return number.value;
        case NumberValueType::GameVariable:
            return rounded(variable());
        case NumberValueType::PreferenceStore:
            return rounded(number.isInt ? static_cast<float>(Engine::Preferences::GetInt(number.name))
                                        : Engine::Preferences::GetFloat(number.name));
        case NumberValueType::Formula:
            return rounded(formula());
        case NumberValueType::GameTime:
            return rounded(Qarn::Game()->GameTime() + number.offset);
        case NumberValueType::TimeOfDay:
            return rounded(ClockWithOffset(Engine::Clock::LocalSecondsOfDay(), number.offset, arithmetic.clockSum));
        case NumberValueType::DateAndTime:
            return rounded(ClockWithOffset(Engine::Clock::Seconds(number.isUTC), number.offset, arithmetic.clockSum));
        case NumberValueType::Random:
            return rounded(EngineWrapper::Range(number.value, number.value2));
        case NumberValueType::DeltaTime:
            return rounded(Engine::Time::Delta() + number.offset);
    }
    return 0.0f;
}

/// What the editor and the play trace show of the source; `variable()` names a variable source.
template <class Number, class VariableText>
std::string Text(NumberValueType kind, const Number& number, VariableText&& variable) {
    switch (kind) {
        case NumberValueType::Value:
            return ToString(number.value);
        case NumberValueType::GameVariable:
            return variable();
        case NumberValueType::PreferenceStore:
            return number.name;
        case NumberValueType::Formula:
            return Qarn::Formulas()->GetName(number.id);
        case NumberValueType::GameTime:
            return "Game time + " + ToString(number.offset);
        case NumberValueType::TimeOfDay:
            return "Real time since midnight + " + ToString(number.offset);
        case NumberValueType::DateAndTime:
            return "Real date/time + " + ToString(number.offset);
        case NumberValueType::Random:
            return ToString(number.value) + "~" + ToString(number.value2);
        case NumberValueType::DeltaTime:
            return "Delta time + " + ToString(number.offset);
    }
    return number.name;
}

}  // namespace QarnFramework::NumberSource
