#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/component_search.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/frame_call.h"

namespace Engine {

/// A piece of an object's behaviour; made by `WorldObject::AddComponent`. What a callback throws is logged, and the
/// frame goes on.
class Component : public EngineObject, public ComponentQueries<Component> {
    QARN_DECLARE(Component);

public:
    /// Empty in the constructor and in `OnConstructed`; still there after destruction.
    const Ref<WorldObject>& Object() const { return ownerObject; }
    const Ref<Transform>& GetTransform() const;

    /// A component goes by its object's name.
    const std::string& Name() override;
    void SetName(const std::string& value) override;

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// True from `OnEnabled` to `OnDisabled`.
    bool IsActiveAndEnabled() const { return stageSlot >= 0; }

    /// Ends the routine when the component is destroyed or its object deactivated; disabling it does not.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after `delay` scaled seconds, in a later frame at the earliest, unless the component is destroyed by then.
    void CallAfter(float delay, Callback<void()> call);
    /// Calls after `delay`, then every `interval` scaled seconds but at most once a frame.
    void CallRepeatedly(float delay, float interval, Callback<void()> call);
    bool HasPendingCall(const Callback<void()>& call) const;
    void CancelCall(const Callback<void()>& call);
    void CancelCalls();

    /// Once, as soon as the object is active in a scene, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Only after `OnWake`. The object and all its components can still be used.
    virtual void OnDestroyed() {}

    virtual void OnTriggerEnter(Ref<Collider>) {}
    virtual void OnTriggerStay(Ref<Collider>) {}
    virtual void OnTriggerExit(Ref<Collider>) {}
    virtual void OnTriggerEnter2D(Ref<Collider2D>) {}
    virtual void OnTriggerStay2D(Ref<Collider2D>) {}
    virtual void OnTriggerExit2D(Ref<Collider2D>) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnParticleCollision(Ref<WorldObject>) {}

    /// Whether the stage makes that per-frame call to the component now.
    bool InCall(FrameCall call) const;

protected:
    void Dispose() override;
    /// Takes the component out of a per-frame call while it has nothing to do there, until `RejoinCall` or until it
    /// is enabled again. A walk of that call under way, its own included, does not call it again.
    void LeaveCall(FrameCall call);
    /// Back into the call in its place by the order of enabling; a walk under way reaches it unless it has passed it.
    /// Nothing happens while the component is disabled or its class has no such callback.
    void RejoinCall(FrameCall call);
    /// Runs `watch` before each walk of that call and after each component that it calls, until it is set to none;
    /// for a class whose components leave a call until a state of its own changes.
    static void WatchCall(FrameCall call, void (*watch)());

private:
    // An override of any of these may be public. From their bodies here the stage learns that a class has no such
    // callback of its own: it leaves a component out of a per-frame call once it reaches one, and a component whose
    // class has none of them starts as it is enabled. They are private so that an override cannot call them and teach
    // the stage wrongly.

    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame();
    /// Whether the component may have its first frame now. One that may not is asked again in the next frame, and
    /// until then has none of its per-frame calls.
    virtual bool ReadyToStart();
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    /// After every `OnFrame`, the delayed calls and the routines.
    virtual void OnFrameEnd();
    virtual void OnDrawGUI();

    friend class Stage;
    friend class WorldObject;
    friend class ComponentQueries<Component>;

    enum class LifeStage : std::uint8_t { Asleep, Awake, Started, Ending };

    /// Wakes, enables or disables the component, whichever its own and its object's state call for.
    void SyncWithObject();
    void Disable();
    void EndLife();
    WorldObject* SearchOrigin() const { return ownerObject.Get(); }

    Ref<WorldObject> ownerObject;
    /// The place among the enabled components, or -1.
    int stageSlot = -1;
    /// The place in the list of each per-frame call, or -1.
    std::array<int, 4> callSlots{-1, -1, -1, -1};
    /// The per-frame calls that the class does not override, one bit each.
    std::uint8_t skippedCalls = 0;
    /// The per-frame calls that the component has rejoined since the lists were last tidied, one bit each.
    std::uint8_t joiningCalls = 0;
    LifeStage lifeStage = LifeStage::Asleep;
    bool enabledFlag = true;
};

}  // namespace Engine
