/*
 * Carries out the steps that test, clear, count and copy the game's statistics. A count is read
 * through the step's StatisticSelection, then either compared by an EventValueCheck or written to
 * a number variable. Clearing everything and counting a custom statistic go straight to the shared
 * statistic object instead.
 */
#include "framework/events/steps/game/statistic_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_inputs.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_statistic.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckStatisticStep, ConditionStep) {
    QARN_STORED(selection, check);
    QARN_MEANS(selection,
               "Which of the game's statistics is tested: a total, the count of one combatant, item or the like, or a "
               "custom one.");
    QARN_MEANS(check, "How the count is compared, and with what.");
}

QARN_CLASS(ClearStatisticStep, InstantStep) {
    QARN_STORED(all, selection);
    QARN_MEANS(all, "Clears every statistic of the game, not only `selection`.");
    QARN_MEANS(selection, "Without `all`, the statistic set back to 0.");
}

QARN_CLASS(CustomStatisticStep, InstantStep) {
    QARN_STORED(index, add);
    QARN_MEANS(index, "The number of the custom statistic counted.");
    QARN_MEANS(add, "The amount added to the custom statistic.");
}

QARN_CLASS(StatisticToVariableStep, InstantStep) {
    QARN_STORED(selection, variableOrigin, key, floatOperator);
    QARN_MEANS(selection, "The statistic whose count is stored.");
    QARN_MEANS(variableOrigin, "Whose variables get the count.");
    QARN_MEANS(key, "The key of the number variable that gets it.");
    QARN_MEANS(floatOperator, "How the count goes into the variable: set, added and so on.");
}

// After the base call has read the data, `check` takes over the older form, in which the number
// lay under `value`.
void CheckStatisticStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventInteger(data, "check", "value");
}

// Older data kept the origin's settings flat on the step; they are moved into `variableOrigin`
// once the base call is done.
void StatisticToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

bool CheckStatisticStep::Holds(Ref<BaseEvent> event) {
    return check->Check(selection->Get(event), event);
}

void ClearStatisticStep::Apply(Ref<BaseEvent> event) {
    if (all) {
        Qarn::Statistic()->Clear();
    } else {
        // `selection` is null until it is set, because `all` is on by default; OrDefault supplies
        // one for a step that never got its own.
        OrDefault(selection)->Clear(event);
    }
}

void CustomStatisticStep::Apply(Ref<BaseEvent> event) {
    const int statistic = index->GetValue(event);
    const int amount = add->GetValue(event);
    Qarn::Statistic()->CustomChanged(statistic, amount);
}

void StatisticToVariableStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    // Number variables are floats, so counts above 16,777,216 may be rounded. With an adding
    // operator, a count of 12 turns a variable of 3 into 15.
    const auto counted = static_cast<float>(selection->Get(event));
    variableOrigin->ChangeFloat(event, name, counted, floatOperator);
}

}  // namespace QarnFramework::Events::Steps
