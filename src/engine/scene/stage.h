#pragma once

#include "engine/scene/frame_call.h"
#include "engine/scene/fwd.h"

namespace Engine {

/// The bookkeeping behind the open scenes: their roots, the components that get frame callbacks, and what is waiting to
/// be woken or destroyed. For the scene graph and the frame loop, not for game code.
class Stage {
public:
    /// The roots of the open scenes, in order; a root leaves it at the same cost wherever it stands.
    static LeavingList<Transform>& Roots();

    /// Lets each component wake, or become enabled or disabled, to match its object.
    static void Sync(const List<Ref<Component>>& components);
    /// The same for one component, such as one just attached.
    static void Sync(Component& component);
    /// Grows with every change after which a search may find an enabled component on an active object where it found
    /// none before: a component attached or enabled, objects activated, placed in a scene or given another parent.
    /// While it stays the same, a search that found no such component would find none again. It never goes back, and
    /// is never 0.
    static std::uint64_t Revision();
    /// Counts such a change; `Sync` counts its own.
    static void Revise();
    /// Runs `build`, and only then wakes the components that it made.
    static void WakeTogether(FunctionRef<void()> build);

    static void Enlist(Component& component);
    static void Delist(Component& component);

    /// Gives the newly enabled components their first frame, and those that they enable in turn.
    static void RunFirstFrames();
    /// Calls the components that are enabled and past their first frame, in the order in which they were enabled.
    /// Those whose class has no such callback of its own are left out.
    static void CallEach(FrameCall call);
    /// Leaves the component out of that call from now on, and the other components of its class from their enabling
    /// on: its class does not override it.
    static void Skip(Component& component, FrameCall call);
    /// Learns that the component's class has no first frame of its own. The components of a class that has no first
    /// frame, no readiness test and none of the per-frame calls start as they are enabled, since nothing would be
    /// called in their first frame or after it.
    static void SkipFirstFrame(Component& component);
    /// Learns that the component's class has no readiness test of its own.
    static void SkipReadinessTest(Component& component);
    /// Leaves the component out of that call until it rejoins it or is enabled again.
    static void Leave(Component& component, FrameCall call);
    /// Brings an enabled component back into that call, in its place among the others by the order of enabling. A
    /// walk of that call under way reaches it if it has not passed that place yet.
    static void Rejoin(Component& component, FrameCall call);
    /// See `Component::WatchCall`.
    static void SetWatch(FrameCall call, void (*watch)());
    /// The number of the per-frame call that a walk is making to a component now, or 0 outside a walk's calls.
    static std::uint64_t CallUnderWay();
    /// Whether the call under way came right after the call of that number in the same walk, with nothing run since
    /// that call ended but the walk itself; so that the components of a class can share what one of them just found.
    static bool FollowsDirectly(std::uint64_t call);

    static void ScheduleDestruction(Ref<EngineObject> object, float delay);
    static void Dispose(Ref<EngineObject> object);
    static void DestroyDue();
    /// Raised with true before the objects whose time has come are destroyed, and with false once they have, so that
    /// what they take along as they go can leave together.
    static Callback<void(bool)>& DestroyingDue();

    /// Call it between frames.
    static void Compact();
    /// Destroys every object.
    static void Reset();

private:
    /// Takes the component out of the call's list, or out of those that rejoined it, leaving a gap.
    static void TakeOut(Component& component, int call);
    /// Drops the gaps of a call's list and takes in the components that rejoined it, each in its place.
    static void TidyCallList(int call);
};

}  // namespace Engine
