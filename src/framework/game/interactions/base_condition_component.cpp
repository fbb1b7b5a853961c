/*
 * Tests an object's variable and quest conditions, and acts on the result. CheckConditions joins
 * both tests, and ConditionFailure words the first one that fails for the play trace. On the first
 * frame CheckAutoDestroy removes the object if they fail, or else may set up a repeated call of
 * AutoDestroy, which runs the same test again. SetVariables is the separate step for finished
 * work.
 */
#include "framework/game/interactions/base_condition_component.h"

#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(BaseConditionComponent, SceneID) {
    QARN_STORED(autoDestroy, repeatDestroy, destroyCheckTime, checkObjectVariables, variableCondition,
                setObjectVariables, variableSetter, questCondition);
    QARN_MEANS(autoDestroy,
               "Removes the whole object on its first frame when `variableCondition` or "
               "`questCondition` fails.");
    QARN_MEANS(repeatDestroy,
               "With `autoDestroy`, tests again every `destroyCheckTime` seconds, not only at the "
               "start.");
    QARN_MEANS(destroyCheckTime, "The seconds between the tests of `repeatDestroy`.");
    QARN_MEANS(checkObjectVariables, "Tests `variableCondition` on the object's own variables, not the game's.");
    QARN_MEANS(variableCondition, "Variables that must hold for it to start, and to stay with `autoDestroy`.");
    QARN_MEANS(setObjectVariables, "Sets `variableSetter` on the object's own variables, not the game's.");
    QARN_MEANS(variableSetter,
               "Variables set when its work is done, as when a battle is won or a door has led "
               "through.");
    QARN_MEANS(questCondition, "Quest states that must hold for it to start, and to stay with `autoDestroy`.");
}

bool BaseConditionComponent::CheckConditions() {
    return CheckVariables() && questCondition->Check();
}

bool BaseConditionComponent::CheckVariables() {
    if (!checkObjectVariables) {
        return variableCondition->CheckVariables();
    }
    // An object without object variables counts as failed, not as free of conditions.
    auto handler = ObjectVariablesComponent::GetInChildren(Object());
    return handler && variableCondition->CheckVariables(handler);
}

// Goes through the tests in the order of CheckVariables and CheckConditions, so a change there
// must be made here too, or the trace names the wrong cause.
std::string BaseConditionComponent::ConditionFailure() {
    auto handler = checkObjectVariables ? ObjectVariablesComponent::GetInChildren(Object()) : Qarn::Game()->Variables();
    if (checkObjectVariables && !handler) {
        return "checkObjectVariables is on, and its object has no object variables";
    }
    if (auto failure = variableCondition->Failure(handler); !failure.empty()) {
        return "its variableCondition fails: " + failure;
    }
    if (auto failure = questCondition->Failure(); !failure.empty()) {
        return "its questCondition fails: " + failure;
    }
    return "its conditions hold";
}

std::string BaseConditionComponent::TraceName() {
    return "\"" + Object()->Name() + "\" (" + GetClassInfo().SimpleName() + ")";
}

// With setObjectVariables on and no object variables found, nothing is set.
void BaseConditionComponent::SetVariables() {
    if (!setObjectVariables) {
        variableSetter->SetVariables();
    } else if (auto handler = ObjectVariablesComponent::GetInChildren(Object())) {
        variableSetter->SetVariables(handler);
    }
}

bool BaseConditionComponent::CheckAutoDestroy() {
    if (!autoDestroy) {
        return false;
    }
    if (!CheckConditions()) {
        if (PlayTrace::Events()) {
            PlayTrace::Write("interaction " + TraceName() + ": removes its object, as autoDestroy asks, since " +
                             ConditionFailure());
        }
        EngineWrapper::Destroy(Object());
        return true;
    }
    // AutoDestroy comes back through here on each repeat, and isInvoking keeps it from scheduling
    // another series. With destroyCheckTime 2, the tests follow 2, 4 and 6 seconds after this one.
    if (repeatDestroy && !isInvoking) {
        isInvoking = true;
        CallRepeatedly(destroyCheckTime, destroyCheckTime, QARN_BIND(this, AutoDestroy));
    }
    return false;
}

void BaseConditionComponent::AutoDestroy() {
    if (CheckAutoDestroy()) {
        EngineWrapper::Destroy(Object());
        CancelAutoDestroy();
    }
}

void BaseConditionComponent::CancelAutoDestroy() {
    // Names the same method as the CallRepeatedly above, which is how the series is found.
    // Clearing the flag lets a later CheckAutoDestroy schedule a new one.
    CancelCall(QARN_BIND(this, AutoDestroy));
    isInvoking = false;
}

void BaseConditionComponent::OnFirstFrame() {
    CheckAutoDestroy();
}

}  // namespace QarnFramework
