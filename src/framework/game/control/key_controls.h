#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A control that plays a sound when it is used.
class AudibleControl : public BaseData {
    QARN_DECLARE(AudibleControl);

public:
    Ref<AssetSource<AudioClip>> audioClip = MakeDefault();
    int channel = 0;
    float volume = 1;

    void PlayClip();
};

/// An axis, read from one input key or from a plus key and a minus key.
class AxisControl : public AudibleControl {
    QARN_DECLARE(AxisControl);

public:
    bool useAxis = false;
    int axisKey = 0;
    int plusKey = 0;
    int minusKey = 0;

    void SetData(Ref<DataObject> data) override;

    bool HasInput();
    float GetAxis(bool negatePlusMinus);
};

/// A state that a key toggles, or holds for as long as it has input.
class ToggleKeySetting : public AudibleControl {
    QARN_DECLARE(ToggleKeySetting);

public:
    bool toggleStartState = true;
    bool useKey = false;
    int keyID = 0;
    bool onlyWhileKey = false;

    void SetData(Ref<DataObject> data) override;

    void GetToggleState(bool& state);
};

/// A speed, and another for while a key has input.
class SpeedControl : public BaseData {
    QARN_DECLARE(SpeedControl);

public:
    float speed = 5;
    bool useInputKey = false;
    int inputKey = 0;
    float inputSpeed = 10;

    SpeedControl() = default;
    explicit SpeedControl(float speed) : speed(speed), inputSpeed(2 * speed) {}

    float GetSpeed();
};

}  // namespace QarnFramework
