/*
 * Answers the requirement check on a combatant with a warning and a neutral value, reading neither
 * the combatant nor the variables.
 */
#include "framework/values/requirements/simple_combatant_requirement.h"

#include "unbuilt/unbuilt.h"

// Empty references are not dereferenced here. With bool as the declared type the answer is false,
// so the requirement counts as not met.
auto QarnFramework::SimpleCombatantRequirement::Check(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Ref<QarnFramework::VariableHandler> a1)
    -> decltype(std::declval<QarnFramework::SimpleCombatantRequirement&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SimpleCombatantRequirement&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("SimpleCombatantRequirement.Check");
}
