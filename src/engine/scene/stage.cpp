#include "engine/scene/stage.h"

#include <typeindex>

#include "engine/scene/leaving_list.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

struct Destruction {
    Ref<EngineObject> object;
    double due = 0;
};

/// A component in the list of one per-frame call; the list of the enabled ones keeps it alive. `order` is the
/// component's place among the enabled ones, which a gap keeps as well, so that the list stays sorted by it.
struct Called {
    Component* component = nullptr;
    int order = 0;
    bool started = false;
};

/// Where a walk of one per-frame call is.
struct Walk {
    bool active = false;
    /// The place of the enabled component that the walk reached last.
    int order = -1;
    /// The first entry of the call's rejoined components that the walk has not reached.
    int nextJoining = 0;
};

/// The enabled components whose class has one per-frame call, in the order in which they were enabled. Those that
/// rejoined it since the lists were last tidied wait in a short list of their own, also in that order, and a walk
/// takes from both by their places.
struct CallList {
    List<Called> called;
    List<Called> joining;
    Walk walk;
    void (*watch)() = nullptr;
    bool joiningUnsorted = false;
    bool changed = false;
};

struct State {
    LeavingList<Transform> roots;
    /// The enabled components, in the order in which they were enabled. A disabled component leaves a gap until the
    /// frame is over, so the list can change while it is walked.
    List<Ref<Component>> enabled;
    bool enabledHasGaps = false;
    std::array<CallList, kFrameCallCount> calls;
    List<Ref<Component>> awaitingFirstFrame;
    /// Set while wakes are held back.
    std::optional<List<Ref<Component>>> held;
    List<Destruction> destructions;
    Callback<void(bool)> destroyingDue;
};

State state;
/// Outside the state, which a reset starts afresh, so that a revision is never seen twice. None is 0.
std::uint64_t revision = 1;

/// Numbers the component calls of the walks, so that a component can tell whether the call before its own came right
/// before it. `previous` is none once anything but a walk's calls may have run since that call ended.
struct CallChain {
    std::uint64_t count = 0;
    std::uint64_t current = 0;
    std::uint64_t previous = 0;
};

CallChain chain;

/// The per-frame calls that a class of component has no callback of its own for, one bit each, and whether it has a
/// first frame and a readiness test of its own, by the exact class of the components that reached the empty bodies:
/// the components of such a class made later are left out of them from the first, rather than each called once to
/// find that out. Outside the state, since a class keeps its callbacks.
struct ClassSkips {
    std::unordered_map<std::type_index, std::uint8_t> calls;
    /// The class looked up last, since components of one class come in runs, as the nodes of a model do.
    const std::type_info* lastClass = nullptr;
    std::uint8_t* lastCalls = nullptr;
};

ClassSkips classSkips;

std::uint8_t& SkippedByClass(const Component& component) {
    const std::type_info& type = typeid(component);
    if (&type != classSkips.lastClass) {
        classSkips.lastCalls = &classSkips.calls[std::type_index(type)];
        classSkips.lastClass = &type;
    }
    return *classSkips.lastCalls;
}

constexpr std::uint8_t kEveryFrameCall = (1 << kFrameCallCount) - 1;
constexpr std::uint8_t kNoFirstFrame = 1 << kFrameCallCount;
constexpr std::uint8_t kNoReadinessTest = 1 << (kFrameCallCount + 1);
/// A class with all these skips has nothing to do in its first frame or after it.
constexpr std::uint8_t kNothingToDo = kEveryFrameCall | kNoFirstFrame | kNoReadinessTest;

CallList& CallListOf(FrameCall call) {
    return state.calls[static_cast<int>(call)];
}

int Bit(int call) {
    return 1 << call;
}

int JoiningIndexOf(const List<Called>& joining, const Component& component) {
    for (int i = 0; i < joining.Count(); ++i) {
        if (joining[i].component == &component) {
            return i;
        }
    }
    return -1;
}

/// The first entry placed after `order`.
int JoiningPlaceAfter(const List<Called>& joining, int order) {
    int low = 0;
    int high = joining.Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (joining[middle].order <= order) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

/// Puts the rejoined components in their order; a walk under way goes on after the place that it reached.
void SortJoining(CallList& list) {
    if (std::exchange(list.joiningUnsorted, false)) {
        list.joining.SortBy([](const Called& entry) { return entry.order; });
        if (list.walk.active) {
            list.walk.nextJoining = JoiningPlaceAfter(list.joining, list.walk.order);
        }
    }
}

void RunWatch(CallList& list) {
    if (list.watch != nullptr) {
        Guarded(nullptr, list.watch);
        chain.previous = 0;
    }
}

void CallComponent(Component& component, void (Component::*callback)()) {
    const std::uint64_t outer = std::exchange(chain.current, ++chain.count);
    try {
        (component.*callback)();
    } catch (...) {
        LogCurrentException(&component);
    }
    chain.previous = std::exchange(chain.current, outer);
}

/// The entry that a walk reaches next, from either list by its place, or none once both are done. `count` ends the
/// walk where the call's list ended when it began, and `orderEnd` where the enabled ones did.
std::optional<Called> NextCalled(CallList& list, int& next, int count, int orderEnd) {
    if (list.joiningUnsorted) {
        SortJoining(list);
    }
    const bool joiningLeft = list.walk.nextJoining < list.joining.Count();
    if (joiningLeft && (next >= count || list.joining[list.walk.nextJoining].order < list.called[next].order)) {
        const Called entry = list.joining[list.walk.nextJoining++];
        return entry.order < orderEnd ? std::optional(entry) : std::nullopt;
    }
    if (next >= count) {
        return std::nullopt;
    }
    return list.called[next++];
}

/// Both lists in one, by their places.
List<Called> Merged(const List<Called>& called, const List<Called>& joining) {
    List<Called> merged;
    merged.Reserve(called.Count() + joining.Count());
    int joined = 0;
    for (const Called& entry : called) {
        for (; joined < joining.Count() && joining[joined].order < entry.order; ++joined) {
            merged.Add(joining[joined]);
        }
        merged.Add(entry);
    }
    for (; joined < joining.Count(); ++joined) {
        merged.Add(joining[joined]);
    }
    return merged;
}

bool IsBuiltIn(const Ref<Component>& component) {
    return component->GetClassInfo().Namespace() == "Engine";
}

}  // namespace

LeavingList<Transform>& Stage::Roots() {
    return state.roots;
}

void Stage::Sync(const List<Ref<Component>>& components) {
    Revise();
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

void Stage::Sync(Component& component) {
    Revise();
    if (state.held) {
        state.held->Add(&component);
        return;
    }
    component.SyncWithObject();
}

std::uint64_t Stage::Revision() {
    return revision;
}

void Stage::Revise() {
    ++revision;
}

void Stage::WakeTogether(FunctionRef<void()> build) {
    auto outer = std::exchange(state.held, List<Ref<Component>>());
    Guarded(nullptr, build);
    Sync(*std::exchange(state.held, std::move(outer)));
}

void Stage::TakeOut(Component& component, int call) {
    CallList& list = state.calls[call];
    if (const int slot = std::exchange(component.callSlots[call], -1); slot >= 0) {
        list.called[slot].component = nullptr;
        list.changed = true;
    }
    if ((component.joiningCalls & Bit(call)) != 0) {
        component.joiningCalls &= ~Bit(call);
        list.joining[JoiningIndexOf(list.joining, component)].component = nullptr;
    }
}

void Stage::TidyCallList(int call) {
    CallList& list = state.calls[call];
    SortJoining(list);
    List<Called> merged = list.joining.IsEmpty() ? std::move(list.called) : Merged(list.called, list.joining);
    merged.RemoveIf([](const Called& entry) { return entry.component == nullptr; });
    for (int i = 0; i < merged.Count(); ++i) {
        Component& component = *merged[i].component;
        component.callSlots[call] = i;
        component.joiningCalls &= ~Bit(call);
        merged[i].order = component.stageSlot;
        merged[i].started = component.lifeStage == Component::LifeStage::Started;
    }
    list.called = std::move(merged);
    list.joining.Clear();
    list.changed = false;
}

void Stage::Enlist(Component& component) {
    static_assert(std::tuple_size_v<decltype(component.callSlots)> == kFrameCallCount);
    const bool started = component.lifeStage == Component::LifeStage::Started;
    const std::uint8_t classSkips = SkippedByClass(component);
    component.skippedCalls |= classSkips & kEveryFrameCall;
    component.stageSlot = state.enabled.Count();
    state.enabled.Add(&component);
    for (int call = 0; call < kFrameCallCount; ++call) {
        if ((component.skippedCalls & Bit(call)) == 0) {
            List<Called>& called = state.calls[call].called;
            component.callSlots[call] = called.Count();
            called.Add({&component, component.stageSlot, started});
        }
    }
    if (component.lifeStage != Component::LifeStage::Awake) {
        return;
    }
    // One whose class has nothing to do in its first frame or after it starts now: its first frame would only mark it
    // as started, and no per-frame call holds it.
    if (classSkips == kNothingToDo) {
        component.lifeStage = Component::LifeStage::Started;
    } else {
        state.awaitingFirstFrame.Add(&component);
    }
}

void Stage::Delist(Component& component) {
    state.enabled[std::exchange(component.stageSlot, -1)] = {};
    state.enabledHasGaps = true;
    for (int call = 0; call < kFrameCallCount; ++call) {
        TakeOut(component, call);
    }
}

void Stage::Skip(Component& component, FrameCall call) {
    component.skippedCalls |= Bit(static_cast<int>(call));
    SkippedByClass(component) |= Bit(static_cast<int>(call));
    TakeOut(component, static_cast<int>(call));
}

void Stage::SkipFirstFrame(Component& component) {
    SkippedByClass(component) |= kNoFirstFrame;
}

void Stage::SkipReadinessTest(Component& component) {
    SkippedByClass(component) |= kNoReadinessTest;
}

void Stage::Leave(Component& component, FrameCall call) {
    TakeOut(component, static_cast<int>(call));
}

void Stage::Rejoin(Component& component, FrameCall call) {
    const int index = static_cast<int>(call);
    if (component.stageSlot < 0 || (component.skippedCalls & Bit(index)) != 0 || component.InCall(call)) {
        return;
    }
    CallList& list = state.calls[index];
    const int order = component.stageSlot;
    // One that comes back behind the walk must go before its next entry; the list is put in order where it is next
    // read, so that many coming back at once cost one sort.
    list.joiningUnsorted |= (!list.joining.IsEmpty() && order < list.joining.Last().order) ||
                            (list.walk.active && order <= list.walk.order);
    list.joining.Add({&component, order, component.lifeStage == Component::LifeStage::Started});
    component.joiningCalls |= Bit(index);
    list.changed = true;
}

void Stage::SetWatch(FrameCall call, void (*watch)()) {
    CallListOf(call).watch = watch;
}

void Stage::RunFirstFrames() {
    const auto waits = [](const Component& component) {
        return component.IsActiveAndEnabled() && component.lifeStage == Component::LifeStage::Awake;
    };
    List<Ref<Component>>& waiting = state.awaitingFirstFrame;
    // Callbacks may add to the list, walk it themselves or reset the stage, so each step reads it afresh. The entry of
    // a component that has started or is ending, which can never wait again, is emptied where it is looked at, so
    // that the tidying after the walk reads again only the components left waiting.
    for (int i = 0; i < waiting.Count(); ++i) {
        if (waiting[i].IsNull()) {
            continue;
        }
        if (const Component& looked = *waiting[i]; !waits(looked)) {
            if (looked.lifeStage != Component::LifeStage::Awake) {
                waiting[i].Reset();
            }
            continue;
        }
        const Ref<Component> component = waiting[i];
        if (!component->ReadyToStart()) {
            continue;
        }
        // Nothing between here and its first frame's callback can make the component unusable, so it is checked once.
        Component& starting = *component;
        starting.lifeStage = Component::LifeStage::Started;
        for (int call = 0; call < kFrameCallCount; ++call) {
            CallList& list = state.calls[call];
            if (const int slot = starting.callSlots[call]; slot >= 0) {
                list.called[slot].started = true;
            }
            if ((starting.joiningCalls & Bit(call)) != 0) {
                list.joining[JoiningIndexOf(list.joining, starting)].started = true;
            }
        }
        Guarded(&starting, [&] { component->OnFirstFrame(); });
        if (i < waiting.Count() && waiting[i] == component) {
            waiting[i].Reset();
        }
    }
    // What is left awake and enabled was not ready, and is asked again in the next frame.
    waiting.RemoveIf([&](const Ref<Component>& component) { return component.IsNull() || !waits(*component); });
}

void Stage::CallEach(FrameCall call) {
    // Here rather than beside the other constants, since only the stage may name these bodies of `Component`.
    constexpr void (Component::*callbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                  &Component::OnFrameEnd, &Component::OnDrawGUI};
    static_assert(std::size(callbacks) == kFrameCallCount, "a body of Component for each frame call, in its order");
    const auto callback = callbacks[static_cast<int>(call)];
    CallList& list = CallListOf(call);
    // One that is enabled again meanwhile moves past both ends, and so is not called twice.
    const int count = list.called.Count();
    const int orderEnd = state.enabled.Count();
    const Walk outer = std::exchange(list.walk, {.active = true});
    chain.previous = 0;
    RunWatch(list);
    int next = 0;
    while (const std::optional<Called> entry = NextCalled(list, next, count, orderEnd)) {
        list.walk.order = entry->order;
        if (entry->component == nullptr || !entry->started) {
            continue;
        }
        CallComponent(*entry->component, callback);
        RunWatch(list);
    }
    chain.previous = 0;
    list.walk = outer;
    if (outer.active) {
        list.walk.nextJoining = JoiningPlaceAfter(list.joining, outer.order);
    }
}

std::uint64_t Stage::CallUnderWay() {
    return chain.current;
}

bool Stage::FollowsDirectly(std::uint64_t call) {
    return chain.current != 0 && call != 0 && chain.previous == call;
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
    if (std::ranges::any_of(state.destructions.Span(),
                            [](const Destruction& entry) { return Time::HasReached(entry.due); })) {
        Guarded(nullptr, [] { state.destroyingDue(true); });
        for (auto [object, due] : state.destructions) {
            if (Time::HasReached(due)) {
                Dispose(object);
            }
        }
        Guarded(nullptr, [] { state.destroyingDue(false); });
    }
    state.destructions.RemoveIf([](const Destruction& entry) { return !entry.object || Time::HasReached(entry.due); });
}

Callback<void(bool)>& Stage::DestroyingDue() {
    return state.destroyingDue;
}

void Stage::Compact() {
    const bool renumber = std::exchange(state.enabledHasGaps, false);
    if (renumber) {
        state.enabled.RemoveIf([](const Ref<Component>& component) { return component.IsNull(); });
        for (int i = 0; i < state.enabled.Count(); ++i) {
            state.enabled[i]->stageSlot = i;
        }
    }
    for (int call = 0; call < kFrameCallCount; ++call) {
        if (renumber || state.calls[call].changed) {
            TidyCallList(call);
        }
    }
}

void Stage::Reset() {
    // What is made while the rest is destroyed never wakes, so this comes to an end.
    state.held.emplace();
    while (Roots().Count() > 0) {
        for (auto root : List(Roots().Items())) {
            Dispose(root->Object());
        }
    }
    state = {};
}

}  // namespace Engine
