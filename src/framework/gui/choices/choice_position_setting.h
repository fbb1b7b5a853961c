#pragma once

#include "framework/core/enums.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A fixed place for one choice in its box.
class ChoicePositionSetting : public BaseData {
    QARN_DECLARE(ChoicePositionSetting);

public:
    Vector2 position;
    AnchorPoint anchor = AnchorPoint::MiddleCenter;
    bool setSize = false;
    Vector2 size{50, 50};
};

/// A fixed place for one cell of a shortcut HUD.
class ShortcutPositionSetting : public ChoicePositionSetting {
    QARN_DECLARE(ShortcutPositionSetting);

public:
    bool setSlotIndex = false;
    int slotIndex = 0;
};

/// The turn of a circle of choices towards the new selection.
class ChoiceCircleInterpolation : public BaseData {
    QARN_DECLARE(ChoiceCircleInterpolation);

public:
    float time = 0.3f;
    EaseType interpolation = EaseType::Linear;
    bool block = false;  ///< No input is read while the circle turns.

    void Start(float startAngle, float turn);
    /// True once the turn has ended.
    bool Tick();
    float Offset() const { return offset; }

private:
    Interpolate::Function fade = nullptr;
    float time2 = 0;
    float offset = 0;
    float start = 0;
    float distance = 0;
};

}  // namespace QarnFramework
