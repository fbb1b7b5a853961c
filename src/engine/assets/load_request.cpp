/*
 * Lets a routine wait, one frame at a time, until the work calls `Finish`.
 */
#include "engine/assets/load_request.h"

namespace Engine {

QARN_CLASS(LoadRequest, Managed) {}

Routine LoadRequest::Wait() {
    while (!done) {
        co_await NextFrame();
    }
}

void LoadRequest::Finish() {
    progress = 1;
    done = true;
}

}  // namespace Engine
