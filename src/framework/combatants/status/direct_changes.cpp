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
}

QARN_CLASS(StatusValueSetter, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(simpleOperator, value, setIn, ignoreBarrier, showText, showConsole);
}

// Timed changes

void StatusTimeChange::Tick(float deltaTime, Ref<Combatant> combatant) {
    auto status = combatant->Status();
    auto statusValue = status->Get(statusID);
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
        progress.time -= 1.0f;
        duration = 1.0f;
    }
    const int points = Points(duration, combatant, progress);
    status->SetTimeChangeProgress(this, progress);
    if (points != 0) {
        statusValue->AddValueAccess(points, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/false,
                                    ignoreBarrier, showText, showConsole, {});
    }
}

bool StatusTimeChange::Paused(Ref<StatusValue> statusValue) {
    const int current = statusValue->GetValue();
    return (minCheck && current < minValue) || (maxCheck && current > maxValue) || statusValue->MaxReached();
}

int StatusTimeChange::Points(float duration, Ref<Combatant> combatant, StatusTimeProgress& progress) {
    progress.valueChange += value->GetValue(combatant, combatant) * duration;
    const int points = progress.valueChange < 0.0f ? CeilToInt(progress.valueChange) : FloorToInt(progress.valueChange);
    progress.valueChange -= static_cast<float>(points);
    return points;
}

// Plain setters

void StatusValueSetter::Change(Ref<Combatant> target) {
    auto statusValue = target->Status()->Get(statusID);
    if (!statusValue->IsConsumable()) {
        return;
    }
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
