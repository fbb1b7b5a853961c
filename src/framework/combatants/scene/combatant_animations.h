#pragma once

#include "engine/animation/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/scene/anim_info.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The part that plays animation types on a combatant's model, and picks idle and move animations by itself.
class CombatantAnimations : public Managed {
    QARN_DECLARE(CombatantAnimations);

public:
    explicit CombatantAnimations(Ref<Combatant> owner);

    void Tick();
    void UpdateWorldObject();
    /// Collects the animation settings of effects, weapons and the combatant, in that order of precedence.
    void UpdateAnimations();
    void CheckUpdateAnimations();

    AnimInfo Play(int typeID);
    void Stop(int typeID);
    void StopAll();
    float GetAnimationDuration(int typeID);
    void PlayIdle(int typeID);
    void StopMovement();
    AnimInfo PlayWalk();
    AnimInfo PlayRun();
    AnimInfo PlaySprint();
    bool AutoMoveAnimation() const { return autoMoveAnimation; }
    void SetAutoMoveAnimation(bool value) { autoMoveAnimation = value; }

    void LegacyFade(const std::string& name, float fadeLength);
    void LegacyRemoveStop(const std::string& name);

    Ref<AudioClip> GetAudioClip(int soundTypeID);

private:
    static bool ValidType(int typeID);
    /// Type -1 stops the first entry of every setting.
    void StopEntries(int typeID);
    /// The move type, or the directional set's one that the last movement asks for.
    AnimInfo PlayMove(int typeID, int MoveAnimations::*directional);
    static float ForwardOf(const Vector3& direction);
    int MoveDirection(const Vector3& direction);
    void FeedAnimator(Ref<CombatantComponent> component);
    /// False when the speed-change delay ends the tick early.
    bool AutoMoveAnimation(Ref<CombatantComponent> component);
    bool SpeedChangeDelayOver(float horizontal);
    MoveAnimationMode MoveModeFor(float speed) const;
    void MoveAnimation(float speed, const Vector3& direction);
    void IdleAnimation();
    void InAirAnimation(float vertical);
    Routine FadeOut(std::string name, float fadeLength);
    /// Tells the play trace, once for each type until the settings change, why a type played nothing.
    void TraceUnplayed(int typeID, Ref<AnimationSetting> entryOf);

    // What every frame reads comes first.
    // The model's animation system, which every frame feeds.
    TimedWork<TickPart::Animations, Ref<ClipPlayer>> animation;
    TimedWork<TickPart::Animations, Ref<Animator>> animator;
    TimedWork<TickPart::Animations, Ref<Component>> custom;
    Ref<Combatant> owner;
    Ref<AutoAnimationSetting> autoAnimation;
    bool firstAnimationPlay = false;
    List<Ref<AnimationSetting>> settingsList;
    List<int> tracedUnplayed;
    MoveAnimationMode moveMode = MoveAnimationMode::None;
    int lastDirection = -1;
    float fallTime = 0.0f;
    float speedChangeTime = 0.0f;
    float lastSpeed = 0.0f;
    List<std::string> stopping;  ///< The clips that are fading out.
    std::string stateMachineHorizontalParameter;
    std::string stateMachineVerticalParameter;
    Ref<StateMachineAutoRotationParameter> stateMachineXRotation;
    Ref<StateMachineAutoRotationParameter> stateMachineYRotation;
    Ref<StateMachineAutoRotationParameter> stateMachineZRotation;

    bool autoMoveAnimation = false;
};

}  // namespace QarnFramework
