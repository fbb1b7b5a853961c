#pragma once

#include "support/engine_test.h"

namespace SceneTests {

using namespace Engine;

class IMarked {
public:
    virtual ~IMarked() = default;
};

/// Writes its callbacks into one journal, as "name:callback".
class Probe : public Component {
    QARN_DECLARE(Probe);

public:
    static inline std::string journal;
    /// The entries since the last call, separated by spaces.
    static std::string TakeJournal() { return Text::Trim(std::exchange(journal, "")); }

    /// Runs `action` inside the next callback of that name.
    void On(const std::string& callback, std::function<void()> action) { actions.Set(callback, action); }
    void Note(const std::string& callback);

    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("on"); }
    bool ReadyToStart() override { return ready; }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnFrameEnd() override { Note("end"); }
    void OnQuit() override { Note("quit"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }

    void Ping() { Note("ping"); }

    /// What `ReadyToStart` answers.
    bool ready = true;
    void Hit(float damage) { Note("hit" + ToString(damage)); }

private:
    OrderedMap<std::string, std::function<void()>> actions;
};

class MarkedProbe : public Probe, public virtual IMarked {
    QARN_DECLARE(MarkedProbe);
};

/// Has a frame callback and no other per-frame callback; writes into the probes' journal.
class FrameProbe : public Component {
    QARN_DECLARE(FrameProbe);

public:
    void OnFrame() override { Probe::journal += Name() + ":frame "; }
    void Rejoin(FrameCall call) { RejoinCall(call); }
};

/// A probe that can leave its per-frame calls and rejoin them.
class RestingProbe : public Probe {
    QARN_DECLARE(RestingProbe);

public:
    void Leave(FrameCall call) { LeaveCall(call); }
    void Rejoin(FrameCall call) { RejoinCall(call); }
    static void Watch(FrameCall call, void (*watch)()) { WatchCall(call, watch); }
};

class ProbeTest : public EngineTest {
protected:
    /// Leaves the journal empty.
    static Ref<Probe> NewProbe(Ref<WorldObject> object) {
        const auto probe = object->AddComponent<Probe>();
        Probe::TakeJournal();
        return probe;
    }

    void SetUp() override { Probe::TakeJournal(); }
};

}  // namespace SceneTests
