#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// A component that carries out a movement over the frames after a step has started it. It rests during a pause.
class TimedMover : public Component {
    QARN_DECLARE(TimedMover);

public:
    void OnFrame() override;

protected:
    /// One frame that is not paused.
    virtual void Move(float delta) = 0;

    void StartClock(float duration);
    /// Adds to the elapsed time and says whether the duration is over.
    bool AdvanceClock(float delta);

    float time = 0;
    float time2 = 0;
};

}  // namespace QarnFramework
