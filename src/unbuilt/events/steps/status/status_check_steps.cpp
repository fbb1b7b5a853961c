/*
 * Pairs a check step that has a single Execute with a fork step that has the same four methods as
 * HasInInventoryForkStep. All five methods go to Unbuilt::Result with their own label and return
 * type. The fork's methods do not call one another, so counting branches, asking for their exits
 * or texts, and executing can happen in any order here.
 */
#include "framework/events/steps/status/status_check_steps.h"

#include "unbuilt/unbuilt.h"

// Defines Execute, not the Holds found in CheckPlayerStep and CompareStatusValueStep, so its
// return type follows the declaration of Execute and need not match that of a Holds.
auto QarnFramework::Events::Steps::CheckStatusStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckStatusStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckStatusStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckStatusStep.Execute");
}

// BranchCount, BranchExit and BranchText read no common list of branches, so these bodies do not
// enforce that the count agrees with the indexes given to the other two.
auto QarnFramework::Events::Steps::StatusForkStep::BranchCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchCount())>(
        "StatusForkStep.BranchCount");
}

auto QarnFramework::Events::Steps::StatusForkStep::BranchExit(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchExit(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchExit(
        std::declval<int>()))>("StatusForkStep.BranchExit");
}

// The label names the method and not the branch: BranchText(2) and BranchText(3) both reach the
// helper as StatusForkStep.BranchText.
auto QarnFramework::Events::Steps::StatusForkStep::BranchText(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().BranchText(
        std::declval<int>()))>("StatusForkStep.BranchText");
}

auto QarnFramework::Events::Steps::StatusForkStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StatusForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("StatusForkStep.Execute");
}
