#pragma once

#include "framework/events/kit/step_kinds.h"

// Steps that learn, forget and test the player's logs and their texts.

namespace QarnFramework::Events::Steps {

/// A step on one log text, or with `completeLog` on a whole log.
class LogTextStep : public InstantStep {
    QARN_DECLARE(LogTextStep);

public:
    bool completeLog = false;
    int logText = 0;
    int log = 0;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Log"); }
};

class LearnLogTextStep : public LogTextStep {
    QARN_DECLARE(LearnLogTextStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ForgetLogTextStep : public LogTextStep {
    QARN_DECLARE(ForgetLogTextStep);

public:
    bool all = false;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class KnowsLogTextStep : public ConditionStep {
    QARN_DECLARE(KnowsLogTextStep);

public:
    bool any = false;
    bool completeLog = false;
    int logText = 0;
    int log = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Log"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
