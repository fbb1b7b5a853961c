/*
 * Drives an animator from stored data: it sets parameters, starts states and reports how long an
 * animation counts as lasting. Loading goes through `SetData`, which also works out the hashes
 * that `Set` and `Check` rely on later. Playing a type applies its layer weight and parameters
 * before it starts the state, then returns the name and duration to the caller. Stopping a type
 * and checking a state end in the same ordered run over a list of parameters.
 */
#include "framework/combatants/scene/state_machine_animation.h"

#include "engine/animation/animator.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/animation_helper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

// The three values `bVal`, `iVal` and `fVal` lie side by side, and `type` picks which one is used;
// the others are ignored, and a trigger uses none of them.
QARN_CLASS(StateMachineParameter, BaseData) {
    QARN_STORED_WITH(parameterID, Plain);
    QARN_STORED(name, useHashID, type, bToggle, bVal, add, iVal, fVal);
    QARN_MEANS(parameterID,
               "Stored and shown in the reference; nothing in play reads the stored number: with `useHashID` it is "
               "worked out from `name` on load.");
    QARN_MEANS(name, "The name of the animator's parameter that is set.");
    QARN_MEANS(useHashID, "Finds the parameter by a number made from `name` once, in place of by its name each time.");
    QARN_MEANS(type,
               "The kind of the parameter: a bool, a whole number, a decimal number, or a trigger that is set off.");
    QARN_MEANS(bToggle, "With the Bool `type`, the parameter flips to the other value, in place of `bVal`.");
    QARN_MEANS(bVal, "With the Bool `type` and without `bToggle`, the value set.");
    QARN_MEANS(add, "With a number `type`, `iVal` or `fVal` is added to the parameter, in place of set.");
    QARN_MEANS(iVal, "With the Int `type`, the whole number set or added.");
    QARN_MEANS(fVal, "With the Float `type`, the number set or added.");
}

QARN_CLASS(StateMachineStateCheck, BaseData) {
    QARN_STORED_WITH(stateID, Plain);
    QARN_STORED(name, layer, layerName, checkTransition, inTransition, parameter);
    QARN_MEANS(stateID,
               "Stored and shown in the reference; nothing in play reads the stored number: it is worked "
               "out from `layerName` and `name` on load.");
    QARN_MEANS(name, "The state tested for, by its name within `layerName`.");
    QARN_MEANS(layer, "The number of the animator's layer whose current state is tested.");
    QARN_MEANS(layerName, "The name of the layer the state belongs to, used with `name` to know the state.");
    QARN_MEANS(checkTransition,
               "The parameters are set only while the layer's transition state matches `inTransition`.");
    QARN_MEANS(inTransition, "With `checkTransition`, whether the layer must be in a transition (on) or out of one.");
    QARN_MEANS(parameter, "The animator's parameters set each frame that the state plays and the test holds.");
}

QARN_CLASS(StateMachineAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(name, layer, setLayerWeight, layerWeight, durationType, duration, durationUseSpeed, durationUseState,
                durationClipName, playMode, transitionDuration, setNormalizedTime, normalizedTime, playParameter,
                stopParameter);
    QARN_MEANS(typeID, "The animation type this entry plays; the first entry of a type is the one used.");
    QARN_MEANS(name, "The animator state played, and with `durationUseState` the clip whose length is the duration.");
    QARN_MEANS(layer, "The number of the animator's layer the state plays on.");
    QARN_MEANS(setLayerWeight, "Sets the layer's weight to `layerWeight` when the type plays.");
    QARN_MEANS(layerWeight, "With `setLayerWeight`, the layer's weight.");
    QARN_MEANS(durationType,
               "How long the animation counts as lasting, for what waits on it: `duration`, or the length of a clip.");
    QARN_MEANS(duration, "With the Fixed `durationType`, the time in seconds the animation counts as lasting.");
    QARN_MEANS(durationUseSpeed, "With the Fixed `durationType`, `duration` is multiplied by the animator's speed.");
    QARN_MEANS(durationUseState,
               "With the AnimationClip `durationType`, the clip of the state `name` gives the length; off, "
               "`durationClipName`.");
    QARN_MEANS(durationClipName, "With `durationUseState` off, the clip whose length is the duration.");
    QARN_MEANS(playMode,
               "How the state starts: None sets only `playParameter`, Play jumps to it, CrossFade blends to it over "
               "`transitionDuration`.");
    QARN_MEANS(transitionDuration, "With the CrossFade `playMode`, how long the blend into the state takes.");
    QARN_MEANS(setNormalizedTime, "Starts the state at `normalizedTime` rather than at its beginning.");
    QARN_MEANS(normalizedTime, "With `setNormalizedTime`, the point the state starts at, 0 its beginning, 1 its end.");
    QARN_MEANS(playParameter, "The animator's parameters set, in order, when the type plays.");
    QARN_MEANS(stopParameter, "The animator's parameters set, in order, when the type stops; only they stop it.");
}

QARN_CLASS(StateMachineAutoRotationParameter, BaseData) {
    QARN_STORED(type, parameterName);
    QARN_MEANS(type,
               "The form of the rotation written: degrees as a decimal number, or one of 4 or 8 directions as a whole "
               "number.");
    QARN_MEANS(parameterName, "The animator's parameter the rotation is written to.");
}

namespace {

/// Sets each parameter in order.
void SetStateMachineParameters(const List<Ref<StateMachineParameter>>& parameters, Ref<Animator> animator) {
    // Order matters when a parameter is listed twice, as a later entry works on what the earlier
    // one left: two toggles of the same bool cancel each other out.
    for (auto parameter : parameters) {
        parameter->Set(animator);
    }
}

}  // namespace

// Parameters

void StateMachineParameter::SetData(Ref<DataObject> data) {
    // The base has to read `name` and `useHashID` first, as the hash is made from them. It also
    // replaces whatever number was stored, so a stale one does no harm.
    BaseData::SetData(data);
    if (useHashID) {
        parameterID = Animator::Hash(name);
    }
}

void StateMachineParameter::Set(Ref<Animator> animator) {
    // Reading and writing below share this key. With `useHashID`, a `name` changed after loading
    // has no effect on the key until `SetData` runs again.
    const ParameterKey key = useHashID ? ParameterKey(parameterID) : ParameterKey(name);
    AnimationHelper::TraceSetParameter(animator, key, name);
    switch (type) {
        case StateMachineParameterType::Bool:
            // A toggle reads the animator's present value, so `bVal` plays no part in it.
            animator->SetBool(key, bToggle ? !animator->GetBool(key) : bVal);
            break;
        case StateMachineParameterType::Int:
            // With `iVal` at 2 and the parameter at 3, `add` gives 5; without it the parameter
            // becomes 2. The Float case works the same way.
            animator->SetInt(key, add ? animator->GetInt(key) + iVal : iVal);
            break;
        case StateMachineParameterType::Float:
            animator->SetFloat(key, add ? animator->GetFloat(key) + fVal : fVal);
            break;
        case StateMachineParameterType::Trigger:
            animator->SetTrigger(key);
            break;
    }
}

void StateMachineAutoRotationParameter::SetParameter(Ref<Animator> animator, float rotation) {
    AnimationHelper::TraceSetParameter(animator, parameterName);
    switch (type) {
        case StateMachineRotationType::FullDegree:
            // The helper adjusts `rotation` in place. The parameter is a copy, so the caller's
            // angle does not change.
            ValueHelper::SecureRotation(rotation);
            animator->SetFloat(parameterName, rotation);
            break;
        case StateMachineRotationType::Direction4:
            // The direction forms hand over the angle as it came, without the adjustment made for
            // degrees, and write a whole number, so the animator's parameter must be an Int here
            // and a Float for degrees.
            animator->SetInt(parameterName, ValueHelper::Get4Directional(rotation));
            break;
        case StateMachineRotationType::Direction8:
            animator->SetInt(parameterName, ValueHelper::Get8Directional(rotation));
            break;
    }
}

void StateMachineStateCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The hash covers the full path, such as "Base Layer.Idle" for the layer "Base Layer" and the
    // state "Idle". It must follow the base call, which reads both names.
    stateID = Animator::Hash(layerName + "." + name);
}

// Made to be called again and again: nothing remembers that the state was already seen, so the
// parameters are set on each call that passes, and an entry with `add` or `bToggle` acts each
// time.
void StateMachineStateCheck::Check(Ref<Animator> animator) {
    // `layer` picks where to look and `layerName` is part of the hash, so both must mean the same
    // layer or the test does not match.
    if (animator->CurrentStateHash(layer) != stateID) {
        return;
    }
    // Without `checkTransition` the state alone is enough. With it on and `inTransition` off, the
    // parameters are set only while the layer is not blending.
    if (!checkTransition || animator->IsInTransition(layer) == inTransition) {
        SetStateMachineParameters(parameter, animator);
    }
}

// The animation of a type

void StateMachineAnimation::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool usePlay = false;
    // Older data has a `usePlay` flag. When it is true it wins over the `playMode` just read; when
    // it is false or absent, `playMode` stays as loaded.
    if (data->Get("usePlay", usePlay) && usePlay) {
        playMode = StateMachinePlayMode::Play;
    }
}

AnimInfo StateMachineAnimation::Play(Ref<Animator> animator, bool randomTime) {
    if (setLayerWeight) {
        animator->SetLayerWeight(layer, layerWeight);
    }
    // Runs before the state is started and in every play mode, None included.
    SetStateMachineParameters(playParameter, animator);
    std::optional<float> startTime;
    // A random start goes before `setNormalizedTime`: with `randomTime` on, a `normalizedTime` of
    // 0.5 is ignored. With neither, `startTime` stays empty and is passed on as such, which is not
    // the same as passing 0.
    if (randomTime) {
        startTime = EngineWrapper::Range(0.0f, 1.0f);
    } else if (setNormalizedTime) {
        startTime = normalizedTime;
    }
    if (playMode != StateMachinePlayMode::None) {
        AnimationHelper::TracePlayState(animator, name, layer);
    }
    if (playMode == StateMachinePlayMode::CrossFade) {
        animator->CrossFade(name, transitionDuration, layer, startTime);
    } else if (playMode == StateMachinePlayMode::Play) {
        animator->Play(name, layer, startTime);
    }
    // The name is the full path, such as "Base Layer.Walk", and is filled in along with the
    // duration even when the None mode started no state.
    return {AnimationSystem::StateMachine, animator->LayerName(layer) + "." + name, GetDuration(animator)};
}

// Does not touch the layer's weight or the current state, so a weight set by `Play` stays until
// something else changes it.
void StateMachineAnimation::Stop(Ref<Animator> animator) {
    SetStateMachineParameters(stopParameter, animator);
}

float StateMachineAnimation::GetDuration(Ref<Animator> animator) {
    switch (durationType) {
        case StateMachineDurationType::Fixed:
            return durationUseSpeed ? duration * animator->speed : duration;
        case StateMachineDurationType::AnimationClip:
            // The helper takes the animator's speed into account.
            return AnimationHelper::GetClipLength(animator, durationUseState ? name : durationClipName);
    }
    // Reached only by a `durationType` that is neither of the two cases, which then counts as
    // lasting no time.
    return 0;
}

}  // namespace QarnFramework
