#pragma once

#include "framework/core/engine_wrapper.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_check.h"

/// Values that draw a random number each time they are read, for tests of what leaves the game's draws as they were.
namespace DrawnValues {

/// A Random number value from `low` to `high`.
inline Ref<QarnFramework::FloatValue> Between(float low, float high) {
    auto drawn = Make<QarnFramework::FloatValue>();
    drawn->type = QarnFramework::NumberValueType::Random;
    drawn->value = low;
    drawn->value2 = high;
    return drawn;
}

/// A test that the number variable `key` equals a number drawn from 3 to 5.
inline Ref<QarnFramework::CheckGameVariable> NumberIsDrawn(const std::string& key) {
    auto check = Make<QarnFramework::CheckGameVariable>();
    check->key = Make<QarnFramework::StringValue>(key);
    check->variable->type = QarnFramework::GameVariableType::Float;
    check->variable->check = Make<QarnFramework::ValueCheck>();
    check->variable->check->value = Between(3, 5);
    return check;
}

/// How many random numbers were drawn since the last seed, by the engine and the game alike, and the next draw, which
/// this takes.
inline std::pair<std::int64_t, float> CountAndNext() {
    const std::int64_t count = QarnFramework::EngineWrapper::DrawCount();
    return {count, Engine::Random::Value()};
}

}  // namespace DrawnValues
