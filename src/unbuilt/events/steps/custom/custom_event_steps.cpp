/*
 * Two custom step classes, one named for combatants and one for selected data, offer the same set
 * of four methods. Each method forwards to Unbuilt::Result with its return type and a label
 * carrying its own class name. They share no helper, so an edit to one class has to be repeated in
 * the other if both are to stay alike.
 */
#include "framework/events/steps/custom/custom_event_steps.h"

#include "unbuilt/unbuilt.h"

// Continue does not look at whether Execute has run, and the event it receives is not read.
auto QarnFramework::Events::Steps::CustomCombatantEventStep::Continue(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Take care when copying a method between these classes: if this decltype still named the
    // other class and both return types matched, the code would compile. The same goes for the
    // label, which no compiler check covers.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CustomCombatantEventStep.Continue");
}

auto QarnFramework::Events::Steps::CustomCombatantEventStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CustomCombatantEventStep.Execute");
}

// The line break before .GetNodeDetails() in the body only splits a long expression; it is the
// same type query as in the signature.
auto QarnFramework::Events::Steps::CustomCombatantEventStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>()
                                        .GetNodeDetails())>("CustomCombatantEventStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::CustomCombatantEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomCombatantEventStep&>().Info())>(
        "CustomCombatantEventStep.Info");
}

// The signature matches the combatant step's Continue apart from the class, so the qualifier
// decides which class this definition belongs to.
auto QarnFramework::Events::Steps::CustomSelectedDataEventStep::Continue(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Continue(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CustomSelectedDataEventStep.Continue");
}

// No selected data is fetched from a0 or written to it in this body.
auto QarnFramework::Events::Steps::CustomSelectedDataEventStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CustomSelectedDataEventStep.Execute");
}

auto QarnFramework::Events::Steps::CustomSelectedDataEventStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>()
                                        .GetNodeDetails())>("CustomSelectedDataEventStep.GetNodeDetails");
}

// Info and GetNodeDetails take no event, so neither depends on an event being at hand, and neither
// builds its result from the other.
auto QarnFramework::Events::Steps::CustomSelectedDataEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CustomSelectedDataEventStep&>().Info())>(
        "CustomSelectedDataEventStep.Info");
}
