/*
 * Defines ten step methods around combatant status and the blocking of reuse: two SelectedIDs and
 * eight Apply. Each takes an event handle and returns the result of one Unbuilt::Result call made
 * with its own label. The steps are independent of one another in this code: none calls another,
 * no field links them, and no order is needed between them.
 */
#include "framework/events/steps/status/combatant_status_steps.h"

#include "unbuilt/unbuilt.h"

// Called by none of the methods defined alongside it, BlockReuseStep::Apply included, so a change
// here is felt only through this method's own callers.
auto QarnFramework::Events::Steps::BlockAbilityReuseStep::SelectedIDs(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BlockAbilityReuseStep&>().SelectedIDs(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BlockAbilityReuseStep&>().SelectedIDs(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BlockAbilityReuseStep.SelectedIDs");
}

// Same signature as the ability version, but with its own class in the label, so requests for item
// IDs and ability IDs stay distinguishable in the helper.
auto QarnFramework::Events::Steps::BlockItemReuseStep::SelectedIDs(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BlockItemReuseStep&>().SelectedIDs(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BlockItemReuseStep&>().SelectedIDs(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BlockItemReuseStep.SelectedIDs");
}

// Makes no call to SelectedIDs and loops over no IDs, so an empty list or a duplicate ID has no
// path of its own here.
auto QarnFramework::Events::Steps::BlockReuseStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::BlockReuseStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::BlockReuseStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("BlockReuseStep.Apply");
}

// There is no try block, so an exception raised in the helper would pass straight to the caller.
// This body has changed nothing of its own by then and has nothing to roll back.
auto QarnFramework::Events::Steps::ChangeClassStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeClassStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeClassStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeClassStep.Apply");
}

// Does not depend on an earlier BlockReuseStep: clearing with no block set, or clearing twice in a
// row, follows the same single path.
auto QarnFramework::Events::Steps::ClearReuseStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ClearReuseStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ClearReuseStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ClearReuseStep.Apply");
}

// The signature carries no level, so a target level would have to come from the step's fields or
// the event. LevelUpStep is not called either, so levels are not counted up one at a time in this
// body.
auto QarnFramework::Events::Steps::InitializeToLevelStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::InitializeToLevelStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::InitializeToLevelStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("InitializeToLevelStep.Apply");
}

// The keywords virtual and override belong to the in-class declaration and cannot be repeated on a
// definition outside the class, so look there to see whether Apply overrides a base method.
auto QarnFramework::Events::Steps::LevelUpStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LevelUpStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LevelUpStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LevelUpStep.Apply");
}

auto QarnFramework::Events::Steps::RegenerateStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RegenerateStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RegenerateStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RegenerateStep.Apply");
}

// Does not run ClearReuseStep or RegenerateStep, so within this code a reset does not bring either
// of them with it.
auto QarnFramework::Events::Steps::ResetCombatantStatusStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ResetCombatantStatusStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ResetCombatantStatusStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ResetCombatantStatusStep.Apply");
}

// decltype carries over the return type but not the exception specification. If the declaration is
// ever marked noexcept, this definition has to say so too.
auto QarnFramework::Events::Steps::ReviveStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ReviveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ReviveStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ReviveStep.Apply");
}
