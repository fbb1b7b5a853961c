#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A gain or a drain per second.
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
    float valueChange = 0.0f;
    float time = 0.0f;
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
