/*
 * Covers the steps that read, change and compare status values and attributes. Two methods take a
 * Combatant handle and are named ReadValue; the other five take an event, four as Apply and one as
 * Holds. All seven pass only a label to Unbuilt::Result and return its result, so no value is
 * carried from one step to the next through this code.
 */
#include "framework/events/steps/status/status_value_steps.h"

#include "unbuilt/unbuilt.h"

// Works from a Combatant handle, not an event, so the caller must already have settled which
// combatant is meant. The declval arguments name Combatant for the same reason and cannot be
// copied over unchanged from an Apply.
auto QarnFramework::Events::Steps::AtkAttributeToVariableStep::ReadValue(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::AtkAttributeToVariableStep&>().ReadValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::AtkAttributeToVariableStep&>().ReadValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AtkAttributeToVariableStep.ReadValue");
}

// Does not call ReadValue, so the attack and defence versions of that method are not reached from
// this body.
auto QarnFramework::Events::Steps::AttributeToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::AttributeToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::AttributeToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("AttributeToVariableStep.Apply");
}

auto QarnFramework::Events::Steps::ChangeDefenceAttributeStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeDefenceAttributeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeDefenceAttributeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeDefenceAttributeStep.Apply");
}

// No bounds are applied here: a change that would take a value below zero or past a maximum has no
// case of its own.
auto QarnFramework::Events::Steps::ChangeStatusValueStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeStatusValueStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeStatusValueStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeStatusValueStep.Apply");
}

// The comparison is not spelled out in this body, so equal values have no branch of their own; the
// answer is the helper's result.
auto QarnFramework::Events::Steps::CompareStatusValueStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CompareStatusValueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CompareStatusValueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CompareStatusValueStep.Holds");
}

// Separate from the attack version, with no shared lookup, so a change to how one attribute is
// read has to be repeated in the other.
auto QarnFramework::Events::Steps::DefAttributeToVariableStep::ReadValue(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DefAttributeToVariableStep&>().ReadValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DefAttributeToVariableStep&>().ReadValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DefAttributeToVariableStep.ReadValue");
}

// Stores no variable itself and does not use AttributeToVariableStep, though both have the same
// Apply signature.
auto QarnFramework::Events::Steps::StatusValueToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StatusValueToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatusValueToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("StatusValueToVariableStep.Apply");
}
