/*
 * Carries a component through its life and hands the rest to shared services: routines, delayed
 * calls and the stage. SyncWithObject compares the component's own flag with its object's state
 * and wakes, enables or disables it to match, and EndLife closes that path for good. The default
 * bodies of the per-frame callbacks report to the stage that the class has no override.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/stage.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(Component, EngineObject) {
    QARN_HOLDS(ownerObject);
    QARN_METHODS(IsEnabled, SetEnabled);
}

const Ref<Transform>& Component::GetTransform() const {
    return ownerObject->GetTransform();
}

const std::string& Component::Name() {
    return ownerObject.IsNull() ? EngineObject::Name() : ownerObject->Name();
}
void Component::SetName(const std::string& value) {
    ownerObject->SetName(value);
}

void Component::SetEnabled(bool value) {
    // Setting the value it already has ends here, so no callback repeats.
    if (std::exchange(enabledFlag, value) == value) {
        return;
    }
    Stage::Revise();
    // A sleeping component just keeps the flag; SyncWithObject reads it after waking the
    // component.
    if (lifeStage != LifeStage::Asleep) {
        SyncWithObject();
    }
}

Routine Component::StartRoutine(Routine routine) {
    return routine.TieTo(this);
}
void Component::StopAllRoutines() {
    Routines::StopAllOf(this);
}

void Component::CallAfter(float delay, Callback<void()> call) {
    DelayedCalls::Add(this, call, delay, std::nullopt);
}

void Component::CallRepeatedly(float delay, float interval, Callback<void()> call) {
    // A negative interval counts as 0, which repeats the call once a frame.
    DelayedCalls::Add(this, call, delay, std::max(0.0f, interval));
}

bool Component::HasPendingCall(const Callback<void()>& call) const {
    return DelayedCalls::IsPending(*this, call);
}
void Component::CancelCall(const Callback<void()>& call) {
    DelayedCalls::Cancel(*this, call);
}
void Component::CancelCalls() {
    DelayedCalls::CancelAll(*this);
}

bool Component::InCall(FrameCall call) const {
    const int bit = 1 << static_cast<int>(call);
    // Either mark is enough, since a rejoined component may have its joining bit before the lists
    // are tidied. FrameEnd, for example, has value 2 and so bit 4.
    return callSlots[static_cast<int>(call)] >= 0 || (joiningCalls & bit) != 0;
}
void Component::LeaveCall(FrameCall call) {
    Stage::Leave(*this, call);
}
void Component::RejoinCall(FrameCall call) {
    Stage::Rejoin(*this, call);
}

void Component::WatchCall(FrameCall call, void (*watch)()) {
    Stage::SetWatch(call, watch);
}

void Component::OnFirstFrame() {
    Stage::SkipFirstFrame(*this);
}
bool Component::ReadyToStart() {
    Stage::SkipReadinessTest(*this);
    return true;
}

void Component::OnPhysicsStep() {
    Stage::Skip(*this, FrameCall::PhysicsStep);
}
void Component::OnFrame() {
    Stage::Skip(*this, FrameCall::Frame);
}
void Component::OnFrameEnd() {
    Stage::Skip(*this, FrameCall::FrameEnd);
}
void Component::OnDrawGUI() {
    Stage::Skip(*this, FrameCall::DrawGUI);
}

// Every callback may change anything, so each step reads the state afresh.
void Component::SyncWithObject() {
    if (lifeStage == LifeStage::Asleep && ownerObject->activeInHierarchy && !ownerObject->ending) {
        // The stage of life changes before OnWake runs, so a sync caused by that callback cannot
        // wake the component twice.
        lifeStage = LifeStage::Awake;
        Guarded(this, [this] { OnWake(); });
    }
    if (lifeStage == LifeStage::Asleep || lifeStage == LifeStage::Ending) {
        return;
    }
    if (!ownerObject->activeInHierarchy) {
        StopAllRoutines();
        Disable();
    } else if (!enabledFlag) {
        Disable();
    } else if (!IsActiveAndEnabled() && !ownerObject->ending) {
        Stage::Enlist(*this);
        Guarded(this, [this] { OnEnabled(); });
    }
}

void Component::Disable() {
    if (IsActiveAndEnabled()) {
        // It leaves the stage first, so a nested Disable from OnDisabled finds nothing left to do.
        Stage::Delist(*this);
        Guarded(this, [this] { OnDisabled(); });
    }
}

void Component::EndLife() {
    // Ending is set before the callbacks, so whatever they change, SyncWithObject returns without
    // enabling the component again. One that never woke gets neither OnDisabled nor OnDestroyed.
    const LifeStage before = std::exchange(lifeStage, LifeStage::Ending);
    if (before != LifeStage::Asleep && before != LifeStage::Ending) {
        Disable();
        Guarded(this, [this] { OnDestroyed(); });
    }
}

void Component::Dispose() {
    // A second request made from within OnDisabled or OnDestroyed stops here.
    if (lifeStage == LifeStage::Ending) {
        return;
    }
    EndLife();
    // Removal waits for the callbacks, which can still find the component on its object.
    if (!ownerObject.IsNull()) {
        ownerObject->components.Remove(this);
    }
    MarkDestroyed();
}

}  // namespace Engine
