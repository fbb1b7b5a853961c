#pragma once

#include "engine/assets/fwd.h"

namespace Engine {

/// Work that is spread over frames. A routine waits for it with `co_await request->Wait()`.
class LoadRequest : public Managed {
    QARN_DECLARE(LoadRequest);

public:
    /// True after a failure too.
    bool IsDone() const { return done; }
    /// From 0 to 1.
    float Progress() const { return progress; }
    Routine Wait();

    void SetProgress(float value) { progress = value; }
    void Finish();

private:
    float progress = 0;
    bool done = false;
};

}  // namespace Engine
