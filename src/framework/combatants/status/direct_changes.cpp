/*
 * Applies configured changes to a combatant's status values, either over time or at once. A timed
 * change gathers elapsed time and fractions of points in a progress record that the combatant's
 * status keeps, and passes on whole points. A setter works out a single amount and adds it, takes
 * it off or sets it. Neither writes to its own fields while doing so, so one settings object can
 * serve several combatants.
 */
#include "framework/combatants/status/direct_changes.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data_type.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StatusTimeChange, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(ignoreBarrier, showText, showConsole, forcePerSecond, value, minCheck, minValue, maxCheck, maxValue);
    QARN_MEANS(statusID, "The status value that changes over time.");
    QARN_MEANS(ignoreBarrier, "The change passes through barriers that would take it first.");
    QARN_MEANS(showText, "Shows a flying text for each change.");
    QARN_MEANS(showConsole, "Writes each change into the console.");
    QARN_MEANS(forcePerSecond, "Changes once a second by `value`; off, a little each frame, a whole point at a time.");
    QARN_MEANS(value, "How much it changes each second, worked out for the combatant; below 0 it falls.");
    QARN_MEANS(minCheck, "The change pauses while the value is below `minValue`.");
    QARN_MEANS(minValue, "The value below which the change pauses, with `minCheck`.");
    QARN_MEANS(maxCheck, "The change pauses while the value is above `maxValue`.");
    QARN_MEANS(
        maxValue,
        "The value above which the change pauses, with `maxCheck`; the change pauses at the value's maximum too.");
}

QARN_CLASS(StatusValueSetter, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(simpleOperator, value, setIn, ignoreBarrier, showText, showConsole);
    QARN_MEANS(statusID, "The status value that changes.");
    QARN_MEANS(simpleOperator, "Whether `value` is added, taken off, or set outright.");
    QARN_MEANS(value, "The amount, or a percent of the value's maximum by `setIn`.");
    QARN_MEANS(setIn, "Whether `value` is an amount or a percent of the maximum.");
    QARN_MEANS(ignoreBarrier, "The change passes through barriers that would take it first.");
    QARN_MEANS(showText, "Shows a flying text for the change.");
    QARN_MEANS(showConsole, "Writes the change into the console.");
}

// Timed changes

void StatusTimeChange::Tick(float deltaTime, Ref<Combatant> combatant) {
    auto status = combatant->Status();
    auto statusValue = status->Get(statusID);
    // A pause leaves the progress untouched: the time and fraction gathered so far count again
    // once it ends.
    if (Paused(statusValue)) {
        return;
    }
    StatusTimeProgress progress = status->GetTimeChangeProgress(this);
    float duration = deltaTime;
    if (forcePerSecond) {
        progress.time += deltaTime;
        if (progress.time < 1.0f) {
            status->SetTimeChangeProgress(this, progress);
            return;
        }
        // Takes off one second instead of clearing, so the surplus counts towards the next step:
        // 0.9 plus a frame of 0.3 gives 1.2, one step, and 0.2 left. A tick makes at most one
        // step, however long the frame.
        progress.time -= 1.0f;
        duration = 1.0f;
    }
    const int points = Points(duration, combatant, progress);
    // Stored even when no whole point is due; otherwise a slow change would lose its fraction each
    // frame and never add up to a point.
    status->SetTimeChangeProgress(this, progress);
    if (points != 0) {
        statusValue->AddValueAccess(points, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/false,
                                    ignoreBarrier, showText, showConsole, {});
    }
}

bool StatusTimeChange::Paused(Ref<StatusValue> statusValue) {
    // Both limits are exclusive: with `minValue` 10, the value 10 still changes and 9 pauses.
    const int current = statusValue->GetValue();
    return (minCheck && current < minValue) || (maxCheck && current > maxValue) || statusValue->MaxReached();
}

int StatusTimeChange::Points(float duration, Ref<Combatant> combatant, StatusTimeProgress& progress) {
    progress.valueChange += value->GetValue(combatant, combatant) * duration;
    // Rounds towards zero, so a falling value loses a point only once a whole one has gathered. At
    // -2.5 a second in full-second steps, the first gives -2 and keeps -0.5; the second reaches
    // -3.0, gives -3 and keeps 0.
    const int points = progress.valueChange < 0.0f ? CeilToInt(progress.valueChange) : FloorToInt(progress.valueChange);
    progress.valueChange -= static_cast<float>(points);
    return points;
}

// Plain setters

void StatusValueSetter::Change(Ref<Combatant> target) {
    auto statusValue = target->Status()->Get(statusID);
    // Other kinds of value are left alone without any report to the caller.
    if (!statusValue->IsConsumable()) {
        return;
    }
    // Multiplies before dividing, as 15 / 100 in whole numbers would already be 0. 15 percent of
    // 250 is 3750 / 100, which gives 37 with the fraction dropped.
    const int amount =
        setIn == ValueSetter::Value ? value : SaturatingMultiply(value, statusValue->GetMaxValue()) / 100;
    if (simpleOperator == SimpleOperator::Set) {
        statusValue->SetValueAccess(amount, /*isCritical=*/false, ignoreBarrier, showText, showConsole, {});
        return;
    }
    const int change = simpleOperator == SimpleOperator::Sub ? -amount : amount;
    statusValue->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                                ignoreBarrier, showText, showConsole, {});
}

}  // namespace QarnFramework
