/*
 * Serves the next-step calls of BaseAIActionStep and BaseAICheckStep, asking Unbuilt::Result for a
 * value of the declared type under a class and method label. Both classes offer the same three
 * methods, yet the definitions are independent and keep no link between a SetNext and a later
 * GetNext.
 */
#include "framework/battle/ai/base_ai_step.h"

#include "unbuilt/unbuilt.h"

// The index a0 is not checked or used, so negative and oversized values follow the same path as
// valid ones.
auto QarnFramework::AI::Steps::BaseAIActionStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().GetNext(std::declval<int>())) {
    // The label carries only the class name and leaves out the AI::Steps qualification, so a class
    // of the same name elsewhere would produce the same text.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().GetNext(
        std::declval<int>()))>("BaseAIActionStep.GetNext");
}

auto QarnFramework::AI::Steps::BaseAIActionStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().GetNextName(
        std::declval<int>()))>("BaseAIActionStep.GetNextName");
}

// Both parameters are int, so swapping them at a call site goes unnoticed by the compiler.
auto QarnFramework::AI::Steps::BaseAIActionStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().SetNext(std::declval<int>(),
                                                                                    std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAIActionStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseAIActionStep.SetNext");
}

// Resolved against BaseAICheckStep, so its return type may differ from that of the action step
// even though the parameters agree.
auto QarnFramework::AI::Steps::BaseAICheckStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().GetNext(
        std::declval<int>()))>("BaseAICheckStep.GetNext");
}

auto QarnFramework::AI::Steps::BaseAICheckStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().GetNextName(
        std::declval<int>()))>("BaseAICheckStep.GetNextName");
}

// Nothing is stored by this body: neither a0 nor a1 reaches a member or the label.
auto QarnFramework::AI::Steps::BaseAICheckStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().SetNext(std::declval<int>(),
                                                                                   std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AI::Steps::BaseAICheckStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseAICheckStep.SetNext");
}
