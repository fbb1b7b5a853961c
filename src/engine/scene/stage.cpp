#include "engine/scene/stage.h"

#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

struct Destruction {
    Ref<EngineObject> object;
    double due = 0;
};

struct State {
    List<Ref<Transform>> roots;
    /// A disabled component leaves a gap until the frame is over, so the list can change while it is walked.
    List<Ref<Component>> enabled;
    bool hasGaps = false;
    List<Ref<Component>> awaitingFirstFrame;
    /// Set while wakes are held back.
    std::optional<List<Ref<Component>>> held;
    List<Destruction> destructions;
};

State state;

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
    component.stageSlot = state.enabled.Count();
    state.enabled.Add(&component);
    if (component.lifeStage == Component::LifeStage::Awake) {
        state.awaitingFirstFrame.Add(&component);
    }
}

void Stage::Delist(Component& component) {
    state.enabled[std::exchange(component.stageSlot, -1)].Reset();
    state.hasGaps = true;
}

void Stage::RunFirstFrames() {
    for (auto component : state.awaitingFirstFrame) {
        if (component->IsActiveAndEnabled() && component->lifeStage == Component::LifeStage::Awake) {
            component->lifeStage = Component::LifeStage::Started;
            Guarded(component.Get(), [&] { component->OnFirstFrame(); });
        }
    }
    state.awaitingFirstFrame.Clear();
}

void Stage::CallEach(void (Component::*callback)()) {
    // One that is enabled again meanwhile moves past `count`, and so is not called twice.
    const int count = state.enabled.Count();
    for (int i = 0; i < count; ++i) {
        Component* component = state.enabled[i].Get();
        if (component && component->lifeStage == Component::LifeStage::Started) {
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
        state.enabled.RemoveIf([](const Ref<Component>& component) { return component.IsNull(); });
        for (int i = 0; i < state.enabled.Count(); ++i) {
            state.enabled[i]->stageSlot = i;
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
