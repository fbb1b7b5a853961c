#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/markers.h"
#include "framework/core/records/step_exits.h"

namespace QarnFramework::AI::Steps {

/// A step of a battle AI graph. Steps hold no state, so one graph serves many combatants.
class BaseAIStep : public CoreAIStep {
    QARN_DECLARE(BaseAIStep);

public:
    bool active = true;
    int next = -1;

    /// Writes where the walk goes on, or yields the action that ends it.
    virtual Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) = 0;

    bool IsEnabled() override { return active; }
    std::string GetNextName(int /*index*/) override { return "Next"; }
    int GetNextCount() override { return 1; }
    int GetNext(int /*index*/) override { return next; }
    void SetNext(int /*index*/, int value) override { next = value; }
};

/// A step that succeeds or fails.
class BaseAICheckStep : public BaseAIStep {
    QARN_DECLARE(BaseAICheckStep);

public:
    int nextFail = -1;

    std::string GetNextName(int index) override { return CheckNextName(index); }
    int GetNextCount() override { return 2; }
    int GetNext(int index) override { return CheckGetNext(next, nextFail, index); }
    void SetNext(int index, int value) override { CheckSetNext(next, nextFail, index, value); }
};

/// A step that yields an action, or only tests whether it could.
class BaseAIActionStep : public BaseAICheckStep {
    QARN_DECLARE(BaseAIActionStep);

public:
    bool canUseCheckOnly = false;

    std::string GetNextName(int index) override;
    int GetNextCount() override { return canUseCheckOnly ? 2 : 1; }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

protected:
    /// What `Execute` ends with: picks the exit, and holds the action back if it is only a test.
    Ref<BaseAction> IsCanUseCheck(Ref<BaseAction> action, int& currentStep);
};

}  // namespace QarnFramework::AI::Steps
