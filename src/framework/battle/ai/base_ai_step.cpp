/*
 * Registers the stored fields of the step base classes and gives action steps their exits. With
 * `canUseCheckOnly` such a step has two exits, otherwise one, and the methods that name, read and
 * write exits by index have to follow the same switch as `IsCanUseCheck` does when the step runs.
 */
#include "framework/battle/ai/base_ai_step.h"

#include "framework/battle/actions/base_action.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(BaseAIStep, CoreAIStep) {
    QARN_STORED(active, next);
    QARN_MEANS(active, "Off, the walk skips the step and goes straight on to `next`.");
    QARN_MEANS(next, "The step the walk goes on to; -1 or none ends the walk without an action.");
}

QARN_CLASS(BaseAICheckStep, BaseAIStep) {
    QARN_STORED(nextFail);
    QARN_MEANS(nextFail, "The step the walk goes on to when this step fails; `next` is taken when it succeeds.");
}

QARN_CLASS(BaseAIActionStep, BaseAICheckStep) {
    QARN_STORED(canUseCheckOnly);
    QARN_MEANS(canUseCheckOnly,
               "Only tests whether the action could be used: the walk goes on to `next` if so and to `nextFail` if "
               "not, and the action is not taken.");
}

std::string BaseAIActionStep::GetNextName(int index) {
    if (!canUseCheckOnly) {
        return "Next";
    }
    return index == 0 ? "Useable" : index == 1 ? "Not Useable" : "Next";
}

int BaseAIActionStep::GetNext(int index) {
    return canUseCheckOnly ? BaseAICheckStep::GetNext(index) : next;
}

void BaseAIActionStep::SetNext(int index, int value) {
    if (canUseCheckOnly) {
        BaseAICheckStep::SetNext(index, value);
    } else {
        next = value;
    }
}

// With `next` 4 and `nextFail` 7, a null action leads to 7 in a pure test, but to 4 otherwise.
Ref<BaseAction> BaseAIActionStep::IsCanUseCheck(Ref<BaseAction> action, int& currentStep) {
    if (!canUseCheckOnly) {
        currentStep = next;
        return action;
    }
    currentStep = action ? next : nextFail;
    // Handing the action out here would end the graph, since `BattleAI::GetAction` stops at the
    // first one it gets.
    return {};
}

}  // namespace QarnFramework::AI::Steps
