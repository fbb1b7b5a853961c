/*
 * Registers the probe classes and journals their callbacks.
 */
#include "engine/scene/probe.h"

namespace SceneTests {

QARN_CLASS(Probe, Component) {
    QARN_METHODS(Ping, Hit);
}
QARN_CLASS(MarkedProbe, Probe) {}
QARN_CLASS(FrameProbe, Component) {}
QARN_CLASS(RestingProbe, Probe) {}

void Probe::Note(const std::string& callback) {
    journal += Name() + ":" + callback + " ";
    if (const auto action = actions.GetOr(callback)) {
        // Removed first, so that the action may set another for the same callback.
        actions.Remove(callback);
        action();
    }
}

}  // namespace SceneTests
