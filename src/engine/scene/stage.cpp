#include "engine/scene/stage.h"

#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

struct Destruction {
    Ref<EngineObject> object;
    double due = 0;
};

/// An enabled component. Whether it is past its first frame is kept here as well, so that a walk reads the component
/// itself only to call it.
struct Enlisted {
    Ref<Component> component;
    bool started = false;
};

/// A component in the list of one per-frame call; the list of the enabled ones keeps it alive.
struct Called {
    Component* component = nullptr;
    bool started = false;
};

struct State {
    List<Ref<Transform>> roots;
    /// A disabled component leaves a gap until the frame is over, so the list can change while it is walked.
    List<Enlisted> enabled;
    /// For each per-frame call, the enabled components whose class has it, in the same order and with gaps alike.
    std::array<List<Called>, kFrameCallCount> calls;
    bool hasGaps = false;
    List<Ref<Component>> awaitingFirstFrame;
    /// Set while wakes are held back.
    std::optional<List<Ref<Component>>> held;
    List<Destruction> destructions;
};

State state;

constexpr std::array<void (Component::*)(), kFrameCallCount> kCallbacks{&Component::OnPhysicsStep, &Component::OnFrame,
                                                                        &Component::OnFrameEnd, &Component::OnDrawGUI};

List<Called>& CallList(FrameCall call) {
    return state.calls[static_cast<int>(call)];
}

/// The component in that place of the call's list, if it is there and past its first frame.
Component* StartedAt(const List<Called>& called, int slot) {
    const Called& entry = called[slot];
    return entry.started ? entry.component : nullptr;
}

/// How far ahead a walk asks for the components that it is going to call, so that their memory is there in time.
constexpr int kCallsAhead = 4;

void PrefetchAhead(const List<Called>& called, int slot) {
    if (!called.HasIndex(slot)) {
        return;
    }
    if (const auto* component = reinterpret_cast<const char*>(called[slot].component)) {
        __builtin_prefetch(component);
        __builtin_prefetch(component + 64);
    }
}

bool IsBuiltIn(const Ref<Component>& component) {
    return component->GetClassInfo().Namespace() == "Engine";
}

}  // namespace

List<Ref<Transform>>& Stage::Roots() {
    return state.roots;
}

void Stage::Sync(const List<Ref<Component>>& components) {
    if (state.held) {
        state.held->AddRange(components);
        return;
    }
    // The engine's own come first, so that game code which wakes finds the cameras and colliders in place.
    for (bool builtIn : {true, false}) {
        for (auto component : components) {
            if (IsBuiltIn(component) == builtIn) {
                component->SyncWithObject();
            }
        }
    }
}

void Stage::WakeTogether(FunctionRef<void()> build) {
    auto outer = std::exchange(state.held, List<Ref<Component>>());
    Guarded(nullptr, build);
    Sync(*std::exchange(state.held, std::move(outer)));
}

void Stage::Enlist(Component& component) {
    static_assert(std::tuple_size_v<decltype(component.callSlots)> == kFrameCallCount);
    const bool started = component.lifeStage == Component::LifeStage::Started;
    component.stageSlot = state.enabled.Count();
    state.enabled.Add({&component, started});
    for (int call = 0; call < kFrameCallCount; ++call) {
        if ((component.skippedCalls & (1 << call)) == 0) {
            component.callSlots[call] = state.calls[call].Count();
            state.calls[call].Add({&component, started});
        }
    }
    if (component.lifeStage == Component::LifeStage::Awake) {
        state.awaitingFirstFrame.Add(&component);
    }
}

void Stage::Delist(Component& component) {
    state.enabled[std::exchange(component.stageSlot, -1)] = {};
    for (int call = 0; call < kFrameCallCount; ++call) {
        if (const int slot = std::exchange(component.callSlots[call], -1); slot >= 0) {
            state.calls[call][slot] = {};
        }
    }
    state.hasGaps = true;
}

void Stage::Skip(Component& component, FrameCall call) {
    const int index = static_cast<int>(call);
    component.skippedCalls |= 1 << index;
    if (const int slot = std::exchange(component.callSlots[index], -1); slot >= 0) {
        state.calls[index][slot] = {};
        state.hasGaps = true;
    }
}

void Stage::RunFirstFrames() {
    for (auto component : state.awaitingFirstFrame) {
        if (component->IsActiveAndEnabled() && component->lifeStage == Component::LifeStage::Awake) {
            component->lifeStage = Component::LifeStage::Started;
            state.enabled[component->stageSlot].started = true;
            for (int call = 0; call < kFrameCallCount; ++call) {
                if (const int slot = component->callSlots[call]; slot >= 0) {
                    state.calls[call][slot].started = true;
                }
            }
            Guarded(component.Get(), [&] { component->OnFirstFrame(); });
        }
    }
    state.awaitingFirstFrame.Clear();
}

void Stage::CallEach(FrameCall call) {
    const auto callback = kCallbacks[static_cast<int>(call)];
    const List<Called>& called = CallList(call);
    // One that is enabled again meanwhile moves past `count`, and so is not called twice.
    const int count = called.Count();
    for (int i = 0; i < count; ++i) {
        PrefetchAhead(called, i + kCallsAhead);
        if (Component* component = StartedAt(called, i)) {
            try {
                (component->*callback)();
            } catch (...) {
                LogCurrentException(component);
            }
        }
    }
}

void Stage::ScheduleDestruction(Ref<EngineObject> object, float delay) {
    state.destructions.Add({object, Time::PreciseNow() + std::max(0.0f, delay)});
}

void Stage::Dispose(Ref<EngineObject> object) {
    if (object) {
        object->Dispose();
    }
}

void Stage::DestroyDue() {
    for (auto [object, due] : state.destructions) {
        if (Time::HasReached(due)) {
            Dispose(object);
        }
    }
    state.destructions.RemoveIf([](const Destruction& entry) { return !entry.object || Time::HasReached(entry.due); });
}

void Stage::Compact() {
    if (std::exchange(state.hasGaps, false)) {
        state.enabled.RemoveIf([](const Enlisted& entry) { return entry.component.IsNull(); });
        for (int i = 0; i < state.enabled.Count(); ++i) {
            state.enabled[i].component->stageSlot = i;
        }
        for (int call = 0; call < kFrameCallCount; ++call) {
            List<Called>& called = state.calls[call];
            called.RemoveIf([](const Called& entry) { return entry.component == nullptr; });
            for (int i = 0; i < called.Count(); ++i) {
                called[i].component->callSlots[call] = i;
            }
        }
    }
}

void Stage::Reset() {
    // What is made while the rest is destroyed never wakes, so this comes to an end.
    state.held.emplace();
    while (!state.roots.IsEmpty()) {
        for (auto root : List(state.roots)) {
            Dispose(root->Object());
        }
    }
    state = {};
}

}  // namespace Engine
