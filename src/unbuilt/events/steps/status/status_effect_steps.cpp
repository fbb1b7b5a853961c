/*
 * Provides Apply for two steps that change status effects, each handing its label and return type
 * to Unbuilt::Result and sharing no state with the other.
 */
#include "framework/events/steps/status/status_effect_steps.h"

#include "unbuilt/unbuilt.h"

// Does no arithmetic on a duration, so a zero or negative change has no special branch in this
// body.
auto QarnFramework::Events::Steps::ChangeEffectDurationStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeEffectDurationStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeEffectDurationStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeEffectDurationStep.Apply");
}

// Changing an effect does not go through ChangeEffectDurationStep, so an edit to the duration step
// leaves this one untouched.
auto QarnFramework::Events::Steps::ChangeStatusEffectStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeStatusEffectStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeStatusEffectStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeStatusEffectStep.Apply");
}
