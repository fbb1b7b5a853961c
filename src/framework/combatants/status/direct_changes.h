#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What a timed change has counted for one combatant: the part of a point not yet applied, and the part of a second.
struct StatusTimeProgress {
    float valueChange = 0.0f;
    float time = 0.0f;
};

/// A gain or a drain per second. Combatants of the same kind share the entry; each keeps its own progress.
class StatusTimeChange : public BaseData {
    QARN_DECLARE(StatusTimeChange);

public:
    int statusID = 0;
    bool ignoreBarrier = false;
    bool showText = false;
    bool showConsole = false;
    bool forcePerSecond = false;
    Ref<FloatValue> value = MakeDefault();
    bool minCheck = false;
    int minValue = 0;
    bool maxCheck = false;
    int maxValue = 9999;

    void Tick(float deltaTime, Ref<Combatant> combatant);

private:
    bool Paused(Ref<StatusValue> statusValue);
    /// The whole points that have built up over `duration`; the rest stays in `progress`.
    int Points(float duration, Ref<Combatant> combatant, StatusTimeProgress& progress);
};

/// Changes a consumable value by a fixed amount or a share of its maximum.
class StatusValueSetter : public BaseData {
    QARN_DECLARE(StatusValueSetter);

public:
    int statusID = 0;
    SimpleOperator simpleOperator = SimpleOperator::Add;
    int value = 0;
    ValueSetter setIn = ValueSetter::Value;
    bool ignoreBarrier = false;
    bool showText = true;
    bool showConsole = true;

    void Change(Ref<Combatant> target);
};

}  // namespace QarnFramework
