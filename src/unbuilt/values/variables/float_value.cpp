/*
 * Asks Unbuilt::Result for the value of a FloatValue, whichever combatants are given.
 */
#include "framework/values/variables/float_value.h"

#include "unbuilt/unbuilt.h"

// Both parameters have the same type, so a caller that swaps them still compiles; this body reads
// neither.
auto QarnFramework::FloatValue::GetValue(Foundation::Ref<QarnFramework::Combatant> a0,
                                         Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::FloatValue&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValue&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("FloatValue.GetValue");
}
