/*
 * Translates an animation type's id into something a model can play, by one of three ways: a clip
 * on a clip player, a state of an animator, or a method call on a component of the game's own.
 * Each way has its own list in AnimationSetting and its own play and stop operations, which look
 * up the first entry of the type and pass the work to it. The returned bool says whether an entry
 * existed, so a caller holding several settings can go on to the next one when it is false. Init
 * operations prepare the model before anything plays.
 */
#include "framework/combatants/scene/animation_setting.h"

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/legacy_animation.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/calls/call_method.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(CustomAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(playMethod, stopMethod);
    QARN_MEANS(typeID, "The animation type this entry plays; the first entry of a type is the one used.");
    QARN_MEANS(playMethod, "The method called on the model's own animation component to play the type.");
    QARN_MEANS(stopMethod, "The method called on the model's own animation component to stop the type.");
}

QARN_CLASS(AnimationType, BaseIndexData) {
    QARN_STORED(name);
    QARN_MEANS(name, "The animation type's name; combatants' animation settings and steps name it by its id.");
}

QARN_CLASS(AnimationSetting, BaseIndexData) {
    QARN_STORED(name, randomFirstStartTime, legacy, mSetSpeed, mSpeedValue, mSetAutoHorizontal, mAutoHoriziontal,
                mSetAutoVertical, mAutoVertical, mSetXRotation, mXRotation, mSetYRotation, mYRotation, mSetZRotation,
                mZRotation, stateMachine, stateMachineStateCheck, custom);
    QARN_MEANS(name,
               "The setting's name; combatants list the settings they use, the first with an entry of a type "
               "playing it.");
    QARN_MEANS(randomFirstStartTime,
               "An animation played before the combatant's first frame after its model appears starts at a random "
               "point, so that a crowd does not move in step.");
    QARN_MEANS(legacy, "The animation types and the clips they play, for a model played by clip.");
    QARN_MEANS(mSetSpeed,
               "Sets the animator's speed to `mSpeedValue`, times the game's animation factor, when the "
               "model is set up.");
    QARN_MEANS(mSpeedValue, "With `mSetSpeed`, the animator's speed, worked out for the combatant.");
    QARN_MEANS(mSetAutoHorizontal,
               "Each frame the combatant's horizontal speed is written to the animator's number `mAutoHoriziontal`, "
               "unless an earlier setting of the combatant already names one.");
    QARN_MEANS(mAutoHoriziontal, "With `mSetAutoHorizontal`, the animator's number that gets the horizontal speed.");
    QARN_MEANS(mSetAutoVertical,
               "Each frame the combatant's vertical speed is written to the animator's number `mAutoVertical`, unless "
               "an earlier setting already names one.");
    QARN_MEANS(mAutoVertical, "With `mSetAutoVertical`, the animator's number that gets the vertical speed.");
    QARN_MEANS(mSetXRotation,
               "Each frame the object's rotation about x is written to the animator as `mXRotation` says, unless an "
               "earlier setting already does.");
    QARN_MEANS(mXRotation, "With `mSetXRotation`, the parameter and the form in which the rotation is written.");
    QARN_MEANS(mSetYRotation,
               "Each frame the object's rotation about y is written to the animator as `mYRotation` says, unless an "
               "earlier setting already does.");
    QARN_MEANS(mYRotation, "With `mSetYRotation`, the parameter and the form in which the rotation is written.");
    QARN_MEANS(mSetZRotation,
               "Each frame the object's rotation about z is written to the animator as `mZRotation` says, unless an "
               "earlier setting already does.");
    QARN_MEANS(mZRotation, "With `mSetZRotation`, the parameter and the form in which the rotation is written.");
    QARN_MEANS(stateMachine, "The animation types and the animator states they play, for a model with an animator.");
    QARN_MEANS(
        stateMachineStateCheck,
        "Tests made each frame on the animator's current states, each setting parameters while its state plays.");
    QARN_MEANS(custom,
               "The animation types and the methods that play them, for a model with its own animation "
               "component.");
}

namespace {

/// The first entry of the type; type -1 takes the first entry of all.
template <class Entry>
Ref<Entry> FirstAnimationOfType(const List<Ref<Entry>>& entries, int typeID) {
    // List order decides between duplicates: with entries of types 4, 7 and 7, asking for 7 gives
    // the second entry and the third is never reached. Asking for -1 gives the entry of type 4.
    for (auto entry : entries) {
        if (typeID == -1 || entry->typeID == typeID) {
            return entry;
        }
    }
    return {};
}

}  // namespace

void CustomAnimation::Play(Ref<Component> component) {
    // The method is called on the component handed in, so one entry can serve many combatants that
    // share the setting.
    playMethod->Call(component);
}

void CustomAnimation::Stop(Ref<Component> component) {
    stopMethod->Call(component);
}

// Clip players

void AnimationSetting::LegacyInit(Ref<Combatant> combatant, Ref<ClipPlayer> animation) {
    // All entries are prepared, including later duplicates of a type that the lookup would pass
    // over.
    for (auto entry : legacy) {
        entry->Init(combatant, animation);
    }
}

bool AnimationSetting::LegacyPlay(AnimInfo& info, Ref<ClipPlayer> animation, int typeID, Ref<Combatant> user,
                                  bool randomFirstTime) {
    // Only stopping gives -1 a meaning. Playing screens out negative ids first, since the lookup
    // would otherwise answer -1 with the first entry in the list.
    const auto entry = typeID >= 0 ? FirstAnimationOfType(legacy, typeID) : Ref<LegacyAnimation>();
    if (!entry) {
        info = AnimInfo::None();
        return false;
    }
    // A fade-out of this clip may still be waiting to stop it. Taking the name off the combatant's
    // stopping list before playing keeps that routine from cutting off the clip that starts here.
    user->Animations()->LegacyRemoveStop(entry->name);
    // The random start needs both the caller's word that this is the model's first animation and
    // this setting's own switch.
    info = entry->Play(animation, randomFirstTime && randomFirstStartTime);
    return true;
}

bool AnimationSetting::LegacyStop(Ref<ClipPlayer> animation, int typeID, Ref<Combatant> user) {
    // No check for negative ids here: -1 is let through on purpose and stops the list's first
    // entry.
    const auto entry = FirstAnimationOfType(legacy, typeID);
    if (entry) {
        entry->Stop(animation, user);
    }
    return !entry.IsNull();
}

std::string AnimationSetting::LegacyClipName(int typeID) {
    const auto entry = FirstAnimationOfType(legacy, typeID);
    return entry ? entry->name : std::string();
}

bool AnimationSetting::LegacyGetDuration(float& duration, Ref<ClipPlayer> animation, int typeID,
                                         Ref<Combatant> /*user*/) {
    const auto entry = typeID >= 0 ? FirstAnimationOfType(legacy, typeID) : Ref<LegacyAnimation>();
    // Without an entry, duration keeps the value the caller gave it, so the caller must set it
    // beforehand and go by the returned bool.
    if (entry) {
        duration = entry->GetDuration(animation);
    }
    return !entry.IsNull();
}

// Animators

void AnimationSetting::StateMachineInit(Ref<Combatant> combatant, Ref<Animator> animator,
                                        std::string& horizontalParameter, std::string& verticalParameter,
                                        Ref<StateMachineAutoRotationParameter>& xParameter,
                                        Ref<StateMachineAutoRotationParameter>& yParameter,
                                        Ref<StateMachineAutoRotationParameter>& zParameter) {
    // The speed is worked out once, at setup. A value of 1.5 with an animation factor of 2 gives
    // an animator speed of 3, and a later change of either shows only after the next setup.
    if (mSetSpeed && mSpeedValue) {
        animator->speed = mSpeedValue->GetValue(combatant, combatant) * Qarn::Game()->AnimationFactor();
    }
    // The caller passes the same strings to one setting after another, so the first non-empty name
    // stays. A setting that has the switch on but an empty name claims nothing and leaves the
    // place to the next.
    if (mSetAutoHorizontal && horizontalParameter.empty()) {
        horizontalParameter = mAutoHoriziontal;
    }
    if (mSetAutoVertical && verticalParameter.empty()) {
        verticalParameter = mAutoVertical;
    }
    // The rotations follow the same rule, with an unset reference in place of an empty name. Each
    // axis is claimed separately, so x may come from one setting and y from another.
    if (mSetXRotation && !xParameter) {
        xParameter = mXRotation;
    }
    if (mSetYRotation && !yParameter) {
        yParameter = mYRotation;
    }
    if (mSetZRotation && !zParameter) {
        zParameter = mZRotation;
    }
}

bool AnimationSetting::StateMachinePlay(AnimInfo& info, Ref<Animator> animator, int typeID, bool randomFirstTime) {
    const auto entry = typeID >= 0 ? FirstAnimationOfType(stateMachine, typeID) : Ref<StateMachineAnimation>();
    if (!entry) {
        info = AnimInfo::None();
        return false;
    }
    // As with clips, the random start point takes both the caller's flag and the setting's switch.
    info = entry->Play(animator, randomFirstTime && randomFirstStartTime);
    return true;
}

bool AnimationSetting::StateMachineStop(Ref<Animator> animator, int typeID) {
    // As in LegacyStop, -1 is allowed and means the first entry of the list.
    const auto entry = FirstAnimationOfType(stateMachine, typeID);
    if (entry) {
        entry->Stop(animator);
    }
    return !entry.IsNull();
}

bool AnimationSetting::StateMachineGetDuration(float& duration, Ref<Animator> animator, int typeID) {
    const auto entry = typeID >= 0 ? FirstAnimationOfType(stateMachine, typeID) : Ref<StateMachineAnimation>();
    // The duration is written only when an entry exists, so a caller can pass the same variable on
    // to the next setting.
    if (entry) {
        duration = entry->GetDuration(animator);
    }
    return !entry.IsNull();
}

void AnimationSetting::CheckStateMachineStates(Ref<Animator> animator) {
    // All checks run, even after one has matched, so where two set the same parameter the later in
    // the list has the last word.
    for (auto check : stateMachineStateCheck) {
        check->Check(animator);
    }
}

// The game's own components

bool AnimationSetting::CustomPlay(AnimInfo& info, Ref<Component> component, int typeID) {
    // A called method reports neither a clip name nor a length, so the info carries just the
    // system. It is filled in before the lookup and therefore also when no entry is found.
    info = {AnimationSystem::Custom, {}, 0};
    const auto entry = typeID >= 0 ? FirstAnimationOfType(custom, typeID) : Ref<CustomAnimation>();
    if (entry) {
        entry->Play(component);
    }
    return !entry.IsNull();
}

bool AnimationSetting::CustomStop(Ref<Component> component, int typeID) {
    // The lookup takes -1 here too, so stopping everything reaches a custom component in the same
    // way as the other two systems.
    const auto entry = FirstAnimationOfType(custom, typeID);
    if (entry) {
        entry->Stop(component);
    }
    return !entry.IsNull();
}

}  // namespace QarnFramework
