#pragma once

namespace QarnFramework {

/// Key repeat for the menu axes: a held axis steps at once, again after a first delay, and then at a steady rate.
class AxisRepeat {
public:
    static constexpr float kDeadZone = 0.3f;

    /// Starts over when both axes are at rest.
    void ReleaseIfResting(float horizontal, float vertical);
    bool IsDue() const;
    /// Notes that a step was taken.
    void Arm();

private:
    float timeout = 0;
    bool holding = false;
};

}  // namespace QarnFramework
