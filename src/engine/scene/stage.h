#pragma once

#include "engine/scene/fwd.h"

namespace Engine {

/// The callbacks that the stage makes to every enabled component, frame after frame.
enum class FrameCall : int { PhysicsStep, Frame, FrameEnd, DrawGUI };
inline constexpr int kFrameCallCount = 4;

/// The bookkeeping behind the open scenes: their roots, the components that get frame callbacks, and what is waiting to
/// be woken or destroyed. For the scene graph and the frame loop, not for game code.
class Stage {
public:
    static List<Ref<Transform>>& Roots();

    /// Lets each component wake, or become enabled or disabled, to match its object.
    static void Sync(const List<Ref<Component>>& components);
    /// Runs `build`, and only then wakes the components that it made.
    static void WakeTogether(FunctionRef<void()> build);

    static void Enlist(Component& component);
    static void Delist(Component& component);

    /// Gives the newly enabled components their first frame, and those that they enable in turn.
    static void RunFirstFrames();
    /// Calls the components that are enabled and past their first frame, in the order in which they were enabled.
    /// Those whose class has no such callback of its own are left out.
    static void CallEach(FrameCall call);
    /// Leaves the component out of that call from now on: its class does not override it.
    static void Skip(Component& component, FrameCall call);

    static void ScheduleDestruction(Ref<EngineObject> object, float delay);
    static void Dispose(Ref<EngineObject> object);
    static void DestroyDue();

    /// Call it between frames.
    static void Compact();
    /// Destroys every object.
    static void Reset();
};

}  // namespace Engine
