/*
 * Declares the statistic steps with their settings and default values. Each step has its work in
 * Holds or Apply, which the base kinds call, and puts itself in the same step family through Info.
 * Two of them override SetData as well, to accept older data.
 */
#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variables_enums.h"

// Steps that read, test, clear and count the game's statistics.

namespace QarnFramework::Events::Steps {

// A condition step: Holds compares the selected count, and its answer decides the exit.
class CheckStatisticStep : public ConditionStep {
    QARN_DECLARE(CheckStatisticStep);

public:
    // Used without a null check in Holds, as is `check`, so both start with a default object.
    Ref<StatisticSelection> selection = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Statistic"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Clears every statistic, or the one selected.
class ClearStatisticStep : public InstantStep {
    QARN_DECLARE(ClearStatisticStep);

public:
    bool all = true;
    // Null by default, unlike the selections of the other steps, since it is not read while `all`
    // is on.
    Ref<StatisticSelection> selection;

    EventStepInfo Info() override { return InFamily(*this, "Game/Statistic"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Counts a custom statistic up by an amount.
class CustomStatisticStep : public InstantStep {
    QARN_DECLARE(CustomStatisticStep);

public:
    Ref<EventInteger> index = MakeDefault();
    Ref<EventInteger> add = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Statistic"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Copies a count into a variable at the moment the step runs; later changes of the statistic do
// not follow.
class StatisticToVariableStep : public InstantStep {
    QARN_DECLARE(StatisticToVariableStep);

public:
    Ref<StatisticSelection> selection = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    // Set overwrites the variable, so running the step again with an unchanged count gives the
    // same value; an adding operator would pile up.
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Statistic"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
