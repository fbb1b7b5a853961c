/*
 * Turns a designer's choice of number source into a float. The shorter `GetValue` overloads fill
 * in the arguments they lack and end in the longest one, which hands the fields to
 * `NumberSource::Read` along with its own ways to look up a variable and work out a formula.
 * `GetInfoText` goes through `NumberSource::Text` in the same manner.
 */
#include "framework/values/variables/float_value.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/number_source.h"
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

float FloatValue::GetValue(Ref<Combatant> user) {
    // The user stands in as the target too, so a formula that reads its target reads the user.
    return GetValue(user, user, {}, {});
}

float FloatValue::GetValue(Ref<Combatant> user, Ref<Combatant> target) {
    return GetValue(user, target, {}, {});
}

float FloatValue::GetValue(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                           Ref<SelectedDataHandler> selectedData) {
    // The lambdas run only for the source they serve, so `id` is not looked up while `type` is
    // Random, for example. Capturing by reference holds because `Read` calls them before it
    // returns. `clockSum` keeps its default, which adds a clock's offset in double.
    return NumberSource::Read(
        type, *this, {.rounding = rounding}, [this] { return Qarn::Game()->Variables()->GetFloat(name); },
        [&] {
            return Qarn::Formulas()->Get(id)->Calculate(
                FormulaCall(initialValue, user, target, localVariables, selectedData));
        });
}

std::string FloatValue::GetInfoText() {
    // A variable is shown by its key, not by its current value.
    return NumberSource::Text(type, *this, [this] { return name; });
}

}  // namespace QarnFramework
