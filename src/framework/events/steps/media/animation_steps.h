#pragma once

#include "framework/combatants/scene/legacy_animation.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_inputs.h"
#include "framework/events/values/event_values.h"

// Steps that play and stop the animations of combatants and scene objects.

namespace QarnFramework::Events::Steps {

/// A walk that remembers the longest animation it played, and may wait for it at the end.
class AnimationWalkStep : public ObjectWalkStep {
    QARN_DECLARE(AnimationWalkStep);

public:
    Ref<EventObjectSetting> animate = MakeDefault();
    bool wait = false;
    float waitNormalizedTime = 1;
    Ref<StoreAnimationDuration> storeDuration = MakeDefault();

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void PrepareWalk(Ref<BaseEvent> event) override;
    /// Stores the length unless the step only stopped.
    void EndWalk(Ref<BaseEvent> event) override;
    /// Waits for the length when asked to.
    void FinishWalk(Ref<BaseEvent> event) override;
    /// Whether the step only stops animations, which have no length to store or wait for.
    virtual bool OnlyStops() const { return false; }
    void Remember(float length) { longest = std::max(longest, length); }

    float longest = 0;
};

/// Plays or stops an animation type on each selected combatant.
class CombatantAnimationStep : public AnimationWalkStep {
    QARN_DECLARE(CombatantAnimationStep);

public:
    int typeID = 0;
    bool stop = false;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    bool OnlyStops() const override { return stop; }
};

/// Plays a clip on each object's clip player.
class LegacyAnimationStep : public AnimationWalkStep {
    QARN_DECLARE(LegacyAnimationStep);

public:
    Ref<LegacyAnimationBase> legacy = MakeDefault();
    bool randomTime = false;

    bool ExecuteOnStop() override { return legacy->playType == LegacyAnimationPlayMode::Stop; }
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    bool OnlyStops() const override { return legacy->playType == LegacyAnimationPlayMode::Stop; }
};

/// Sets parameters of each object's animator and plays or cross-fades one of its states.
class StateMachineAnimationStep : public AnimationWalkStep {
    QARN_DECLARE(StateMachineAnimationStep);

public:
    StateMachineDurationType durationType = StateMachineDurationType::Fixed;
    Ref<EventFloat> duration = MakeDefault();
    bool durationUseState = true;
    Ref<EventString> durationClipName = MakeDefault();
    StateMachinePlayMode playMode = StateMachinePlayMode::None;
    std::string name;
    int layer = 0;
    float transitionDuration = 0.1F;
    bool setNormalizedTime = false;
    float normalizedTime = 0;
    List<Ref<StateMachineParameter>> parameter;

    void SetData(Ref<DataObject> data) override;
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

/// Turns the automatic move animations of the selected combatants on or off.
class AutoAnimationEventStep : public InstantStep {
    QARN_DECLARE(AutoAnimationEventStep);

public:
    bool autoMoveAnimation = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Plays one animation type on the dead among the selected combatants, and may wait for the longest.
class DeadAnimationStep : public BaseEventStep {
    QARN_DECLARE(DeadAnimationStep);

public:
    bool wait = false;
    float waitNormalizedTime = 1;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<StoreAnimationDuration> storeDuration = MakeDefault();

    void Execute(Ref<BaseEvent> event) final;

protected:
    /// Readies one dead combatant and plays its animation, giving the animation's length.
    virtual float Animate(Ref<Combatant> combatant) = 0;
};

class DeathAnimationEventStep : public DeadAnimationStep {
    QARN_DECLARE(DeathAnimationEventStep);

public:
    bool stopMoveAnimations = false;
    bool stopAutoAnimation = false;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    float Animate(Ref<Combatant> combatant) override;
};

class ReviveAnimationEventStep : public DeadAnimationStep {
    QARN_DECLARE(ReviveAnimationEventStep);

public:
    bool startAutoAnimation = false;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Animation"); }

protected:
    float Animate(Ref<Combatant> combatant) override;
};

}  // namespace QarnFramework::Events::Steps
