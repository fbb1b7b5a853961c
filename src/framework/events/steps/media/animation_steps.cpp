/*
 * Plays or stops animations on the objects an event selects and can hold the event until the
 * longest one is over. The walking steps share one path: objects are picked, each goes through
 * Handle, which passes its length to Remember, and at the end the maximum is stored and then
 * waited for. That maximum lives in the step's own field `longest`, so it has to be cleared
 * between walks. The steps for dead combatants do the same in a single Execute with a local
 * maximum, leaving only the playing to their subclasses. Both paths end in AnimationStepWait,
 * which moves the event on to `next`.
 */
#include "framework/events/steps/media/animation_steps.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/animation_helper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AnimationWalkStep, ObjectWalkStep) {
    QARN_STORED(animate, wait, waitNormalizedTime, storeDuration);
    QARN_MEANS(animate, "The objects that play the animation, one after another.");
    QARN_MEANS(wait, "The event waits for the longest animation played, times `waitNormalizedTime`, before `next`.");
    QARN_MEANS(waitNormalizedTime, "With `wait`, the share of the animation's length waited: 1 the whole, 0.5 half.");
    QARN_MEANS(storeDuration, "Stores the longest animation's length in seconds in a variable, where one is named.");
}

QARN_CLASS(CombatantAnimationStep, AnimationWalkStep) {
    // The number is tied to the AnimationType data here, while `stop` is a plain stored field. The
    // waiting and storing fields are listed in the parent's block.
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(stop);
    QARN_MEANS(typeID, "The animation type each combatant plays from its own animations.");
    QARN_MEANS(stop, "Stops the combatants' animation of that type in place of playing it.");
}

QARN_CLASS(LegacyAnimationStep, AnimationWalkStep) {
    QARN_STORED(legacy, randomTime);
    QARN_MEANS(legacy, "The clip each object's clip player plays, and how.");
    QARN_MEANS(randomTime, "The clip starts at a random place in it.");
}

QARN_CLASS(StateMachineAnimationStep, AnimationWalkStep) {
    QARN_STORED(durationType, duration, durationUseState, durationClipName, playMode, name, layer, transitionDuration,
                setNormalizedTime, normalizedTime, parameter);
    QARN_MEANS(durationType, "Whether the length waited for is `duration` or the length of a clip of the animator.");
    QARN_MEANS(duration, "With the Fixed `durationType`, the seconds taken as the animation's length.");
    QARN_MEANS(durationUseState,
               "The length is that of the clip named as the state `name`; off, of `durationClipName`.");
    QARN_MEANS(durationClipName, "Without `durationUseState`, the clip whose length is taken.");
    QARN_MEANS(
        playMode,
        "Whether the animator cross-fades into the state `name`, plays it at once, or only has its parameters set.");
    QARN_MEANS(name, "The animator state played.");
    QARN_MEANS(layer, "The animator layer the state is played on; -1 the first that has it.");
    QARN_MEANS(transitionDuration,
               "With the cross-fade `playMode`, how long the fade into the state takes, as a share of the current "
               "state's length.");
    QARN_MEANS(setNormalizedTime,
               "The state starts at `normalizedTime` of its length; off, where the animator puts it.");
    QARN_MEANS(normalizedTime, "With `setNormalizedTime`, the share of the state's length it starts at, 0 to 1.");
    QARN_MEANS(parameter, "Animator parameters set before the state plays.");
}

QARN_CLASS(AutoAnimationEventStep, InstantStep) {
    QARN_STORED(autoMoveAnimation, usedObject);
    QARN_MEANS(
        autoMoveAnimation,
        "The combatants play their idle, walk and run animations by themselves as they move; off, they stop doing so.");
    QARN_MEANS(usedObject, "The combatants changed.");
}

QARN_CLASS(DeadAnimationStep, BaseEventStep) {
    QARN_STORED(wait, waitNormalizedTime, usedObject, storeDuration);
    QARN_MEANS(wait, "The event waits for the longest animation played, times `waitNormalizedTime`, before `next`.");
    QARN_MEANS(waitNormalizedTime, "With `wait`, the share of the animation's length waited: 1 the whole, 0.5 half.");
    QARN_MEANS(usedObject, "The combatants that play the animation; only those that are dead play it.");
    QARN_MEANS(storeDuration, "Stores the longest animation's length in seconds in a variable, where one is named.");
}

QARN_CLASS(DeathAnimationEventStep, DeadAnimationStep) {
    QARN_STORED(stopMoveAnimations, stopAutoAnimation);
    QARN_MEANS(stopMoveAnimations,
               "Stops the combatants' sprint, run, walk and idle animations before the death plays.");
    QARN_MEANS(stopAutoAnimation, "The combatants stop playing their move animations by themselves.");
}

QARN_CLASS(ReviveAnimationEventStep, DeadAnimationStep) {
    QARN_STORED(startAutoAnimation);
    QARN_MEANS(startAutoAnimation, "The combatants play their move animations by themselves again.");
}

namespace {

bool AnimationStepIsDead(const Ref<Combatant>& combatant) {
    return combatant->Status()->IsDead();
}

/// Waits the length times the factor, when there is a length; else goes on at once.
void AnimationStepWait(Ref<BaseEvent> event, bool wait, float length, float factor, int next) {
    // Only the length is tested, so a factor of 0 still goes through StartTime, with 0 seconds.
    // Exactly one of the two calls is made, since each of them carries `next`.
    if (wait && length > 0) {
        event->StartTime(length * factor, next);
    } else {
        event->StepFinished(next);
    }
}

}  // namespace

// Walks that remember the longest animation

List<Ref<WorldObject>> AnimationWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, animate);
}

void AnimationWalkStep::PrepareWalk(Ref<BaseEvent> /*event*/) {
    // Remember only ever raises the value, so without this reset a long animation from an earlier
    // walk would hide the shorter ones of this one.
    longest = 0;
}

void AnimationWalkStep::EndWalk(Ref<BaseEvent> event) {
    // Has to run before FinishWalk, which clears `longest`. When the step only stops, the variable
    // keeps the value it had and is not overwritten with 0.
    if (!OnlyStops()) {
        storeDuration->Store(event, longest);
    }
}

void AnimationWalkStep::FinishWalk(Ref<BaseEvent> event) {
    // The length is copied out so that the field is already cleared when the event is told to go
    // on. With a longest of 4 seconds and a `waitNormalizedTime` of 0.5, the event waits 2
    // seconds; a step that only stops passes 0 and goes on at once.
    const float length = OnlyStops() ? 0.0F : longest;
    longest = 0;
    AnimationStepWait(event, wait, length, waitNormalizedTime, next);
}

List<Ref<WorldObject>> CombatantAnimationStep::ObjectsToWalk(Ref<BaseEvent> event) {
    // Selects combatants, not plain objects, then hands the walk their world objects, because the
    // walk deals in objects. Handle looks the combatant up again from each one.
    return SelectedCombatants(event, animate).Map([](const Ref<Combatant>& combatant) {
        return combatant->WorldObject();
    });
}

void CombatantAnimationStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    auto combatant = ComponentHelper::GetCombatant(object);
    // An object without a combatant or without animations is passed over and adds no length, while
    // the walk goes on with the others.
    if (!combatant || !combatant->Animations()) {
        return;
    }
    // Stopping remembers nothing, which agrees with OnlyStops: in that mode there is nothing to
    // store or wait for.
    if (stop) {
        combatant->Animations()->Stop(typeID);
    } else {
        Remember(combatant->Animations()->Play(typeID).length);
    }
}

void LegacyAnimationStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    auto player = ComponentHelper::GetInChildren<ClipPlayer>(object);
    if (!player) {
        return;
    }
    // Init gets the combatant and the player before Play uses the same settings object. That
    // object is shared by the whole walk, so Init is repeated for each object and not done once.
    legacy->Init(ComponentHelper::GetCombatant(object), player);
    // The length is remembered in Stop mode as well, but OnlyStops then keeps EndWalk and
    // FinishWalk from using it.
    Remember(legacy->Play(player, randomTime).length);
}

void StateMachineAnimationStep::SetData(Ref<DataObject> data) {
    AnimationWalkStep::SetData(data);
    // Data may hold a `usePlay` flag in place of a play mode. It is read after the parent's
    // SetData so that a true flag overrides the `playMode` loaded there; a false or absent flag
    // leaves that mode alone.
    bool usePlay = false;
    if (data->Get("usePlay", usePlay) && usePlay) {
        playMode = StateMachinePlayMode::Play;
    }
}

void StateMachineAnimationStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    auto animator = ComponentHelper::GetInChildren<Animator>(object);
    if (!animator) {
        return;
    }
    // The length comes from the settings or from a clip, not from the play call, so it is
    // remembered even when `playMode` is None and only parameters are set. A fixed duration is
    // evaluated anew for each object.
    if (durationType == StateMachineDurationType::Fixed) {
        Remember(duration->GetValue(event));
    } else {
        // With `durationUseState` the state's name serves as a clip name, so the clip has to be
        // named like the state for its length to be found.
        Remember(AnimationHelper::GetClipLength(animator, durationUseState ? name : durationClipName->GetValue(event)));
    }
    // Parameters go in ahead of the play call, so the animator already has the new values when the
    // state starts.
    for (auto entry : parameter) {
        entry->Set(animator);
    }
    // An empty optional means that no start place was chosen, which differs from 0, the very start
    // of the state.
    const auto from = setNormalizedTime ? std::optional<float>(normalizedTime) : std::nullopt;
    if (playMode != StateMachinePlayMode::None) {
        AnimationHelper::TracePlayState(animator, name, layer);
    }
    if (playMode == StateMachinePlayMode::CrossFade) {
        animator->CrossFade(name, transitionDuration, layer, from);
    } else if (playMode == StateMachinePlayMode::Play) {
        animator->Play(name, layer, from);
    }
    // The pause before the next object counts toward the time that is still to wait.
    if (timeBetween > 0 && !IsLastObject()) {
        // With a pause of 0.5 and lengths of 3 and 1, the first object leaves 3 - 0.5 = 2.5, and
        // the second keeps max(2.5, 1) = 2.5, the time the first still has to run. The last object
        // has no pause after it, so nothing is taken off. The value may drop below 0;
        // AnimationStepWait treats that as no length.
        longest -= timeBetween;
    }
}

// Combatant animation flags and the dead

void AutoAnimationEventStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // Combatants without animations are skipped, and the rest still get the flag.
        if (combatant->Animations()) {
            combatant->Animations()->SetAutoMoveAnimation(autoMoveAnimation);
        }
    }
}

void DeadAnimationStep::Execute(Ref<BaseEvent> event) {
    float length = 0;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // The death test applies to reviving as well: a combatant whose status is no longer dead
        // is skipped, so a revive animation has to be played while the status still says dead.
        if (combatant->Animations() && AnimationStepIsDead(combatant)) {
            length = std::max(length, Animate(combatant));
        }
    }
    // Stores the full length, before the wait factor is applied: lengths of 1.2 and 2 with a
    // factor of 0.5 store 2 and wait 1 second. If nobody qualifies, 0 is stored and the event goes
    // on at once.
    storeDuration->Store(event, length);
    AnimationStepWait(event, wait, length, waitNormalizedTime, next);
}

float DeathAnimationEventStep::Animate(Ref<Combatant> combatant) {
    auto animations = combatant->Animations();
    auto types = Qarn::AnimationTypes();
    if (stopMoveAnimations) {
        // The move animations are stopped before the death animation is played, so the stops
        // cannot come after its start.
        for (int type : {types->sprintID, types->runID, types->walkID, types->idleID}) {
            animations->Stop(type);
        }
    }
    // Independent of the stops above: those end what is playing now, while this keeps the
    // combatant from starting move animations by itself later.
    if (stopAutoAnimation) {
        animations->SetAutoMoveAnimation(false);
    }
    return animations->Play(types->deathID).length;
}

float ReviveAnimationEventStep::Animate(Ref<Combatant> combatant) {
    auto animations = combatant->Animations();
    if (startAutoAnimation) {
        // Counterpart of `stopAutoAnimation` in the death step. If that step switched the flag
        // off, it stays off here unless `startAutoAnimation` is set.
        animations->SetAutoMoveAnimation(true);
    }
    return animations->Play(Qarn::AnimationTypes()->reviveID).length;
}

}  // namespace QarnFramework::Events::Steps
