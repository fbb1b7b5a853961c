/*
 * Chooses and plays the animations and sounds of one combatant's model. UpdateWorldObject binds
 * the model's clip player, animator or custom component, and UpdateAnimations gathers the settings
 * in order of precedence; playing, stopping and asking for a duration then walk that list. Tick
 * feeds the animator its parameters and, with automatic animations on, turns speed and action
 * state into moveMode, which remembers what was last chosen so that an animation isn't restarted
 * each frame. Clip fades run as routines and share the stopping list with
 * AnimationSetting::LegacyPlay, which takes a clip off it again.
 */
#include "framework/combatants/scene/combatant_animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/animation_setting.h"
#include "framework/combatants/scene/auto_animation_setting.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/helpers/animation_helper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantAnimations, Managed) {
    QARN_HOLDS(owner, autoAnimation, animation, animator, custom, settingsList, stateMachineXRotation,
               stateMachineYRotation, stateMachineZRotation);
}

namespace {

/// Below this horizontal speed a combatant stands.
constexpr float kAnimationStandSpeed = 0.2f;

// The first sound of the type decides, whatever its clip yields; later sounds of the same type are
// not tried.
Ref<AudioClip> FirstSoundOfType(const List<Ref<Sound>>& sounds, int soundTypeID) {
    for (auto sound : sounds) {
        if (sound->typeID == soundTypeID) {
            return sound->audioClip->Get();
        }
    }
    return {};
}

}  // namespace

CombatantAnimations::CombatantAnimations(Ref<Combatant> owner) : owner(owner) {
    const auto setting = owner->Setting();
    // The combatant's own settings need both the switch and an object to be used. Otherwise the
    // ones shared through the battle settings apply.
    autoAnimation = setting->ownAutoAnimation && setting->autoAnimation ? setting->autoAnimation
                                                                        : Qarn::BattleSettings()->autoAnimation;
    autoMoveAnimation = autoAnimation->enabled && autoAnimation->initialState;
}

// The model and the settings

void CombatantAnimations::UpdateWorldObject() {
    // All three are emptied first, so a new model or a removed one leaves no component of the old
    // model behind. The other methods test animation, animator and custom in this order and count
    // on at most one being set.
    animation.Set(owner, {});
    animator.Set(owner, {});
    custom.Set(owner, {});
    // Until Tick clears this flag, Play passes it on, and settings with randomFirstStartTime start
    // their animation at a random point.
    firstAnimationPlay = true;
    const auto object = owner->WorldObject();
    if (object) {
        const auto root = object->GetTransform()->Root()->Object();
        switch (owner->Setting()->animationSystem) {
            case AnimationSystem::Legacy:
                animation.Set(owner, object->GetComponent<ClipPlayer>());
                // The object itself has precedence. Only if it has no clip player does the search
                // widen to the whole hierarchy, starting from the root.
                if (!animation) {
                    animation.Set(owner, root->GetComponentInChildren<ClipPlayer>());
                }
                break;
            case AnimationSystem::StateMachine:
                animator.Set(owner, object->GetComponent<Animator>());
                if (!animator) {
                    animator.Set(owner, root->GetComponentInChildren<Animator>());
                }
                break;
            case AnimationSystem::Custom:
                if (!owner->Setting()->animationCustomName.empty()) {
                    custom.Set(owner, ComponentHelper::Get(object, owner->Setting()->animationCustomName));
                }
                break;
        }
    }
    // This must follow the binding above, since each setting is prepared for the component that is
    // bound. It also runs without a model, which clears the parameters claimed for the old one.
    UpdateAnimations();
    // A dead combatant's new model, as a load or a scene's start spawns it, lies as it fell rather than standing in
    // the pose that its animation system starts in.
    if (owner->Status()->IsDead()) {
        Play(Qarn::AnimationTypes()->deathID);
    }
    // Ticking at once lets the new model show its idle or move animation without waiting for the
    // next frame. It comes after the death animation because it may clear firstAnimationPlay.
    Tick();
}

void CombatantAnimations::UpdateAnimations() {
    // None differs from each mode that the idle and move choices return, so the next tick plays an
    // animation from the new settings even if the combatant goes on doing the same thing.
    moveMode = MoveAnimationMode::None;
    stateMachineHorizontalParameter.clear();
    stateMachineVerticalParameter.clear();
    stateMachineXRotation = {};
    stateMachineYRotation = {};
    stateMachineZRotation = {};

    // The order of this list is the precedence: status effects, equipment, battle, then field. If
    // a status effect and a weapon both have an entry for walking, the status effect's is played.
    List<Ref<AnimationSetting>> list;
    owner->Status()->Effects()->GetAnimationSettings(list);
    owner->Equipment()->GetAnimationSettings(list);
    const auto setting = owner->Setting();
    // A project without animation settings has none to add.
    const auto registry = Qarn::Animations();
    const auto battleSetting = registry->Get(setting->animationBattleID);
    // The battle setting goes ahead of the field setting but doesn't replace it, so a type that it
    // lacks, such as a jump, still comes from the field setting.
    if (owner->Battle()->InBattle() && setting->useBattleAnims && battleSetting) {
        list.Add(battleSetting);
    }
    if (const auto fieldSetting = registry->Get(setting->animationID)) {
        list.Add(fieldSetting);
    }
    settingsList = list;
    // New settings may have entries that the old ones lacked, or the reverse, so each type may be
    // reported once more.
    tracedUnplayed.Clear();

    for (auto entry : settingsList) {
        if (animation) {
            entry->LegacyInit(owner, animation);
        } else if (animator) {
            entry->StateMachineInit(owner, animator, stateMachineHorizontalParameter, stateMachineVerticalParameter,
                                    stateMachineXRotation, stateMachineYRotation, stateMachineZRotation);
        } else if (custom) {
            entry->CustomInit(custom);
        }
    }
}

void CombatantAnimations::CheckUpdateAnimations() {
    const auto effects = owner->Status()->Effects();
    const auto equipment = owner->Equipment();
    // Both flags are cleared before the one rebuild, so a change of effects and equipment in the
    // same frame costs a single pass.
    if (effects->UpdateAnimations() || equipment->UpdateAnimations()) {
        effects->SetUpdateAnimations(false);
        equipment->SetUpdateAnimations(false);
        UpdateAnimations();
    }
}

// Playing and stopping

bool CombatantAnimations::ValidType(int typeID) {
    // Type ids are indexes into the list of animation types. With 5 types, 0 to 4 are valid, while
    // 5 and the unset -1 are not.
    return typeID >= 0 && typeID < Qarn::AnimationTypes()->Count();
}

AnimInfo CombatantAnimations::Play(int typeID) {
    if (!ValidType(typeID)) {
        return AnimInfo::None();
    }
    AnimInfo info;
    // The first setting with an entry for the type ends the search, even if that entry's clip
    // turns out to be absent from the model. Later settings are a fallback for missing entries,
    // not for missing clips.
    for (auto entry : settingsList) {
        if (animation  ? entry->LegacyPlay(info, animation, typeID, owner, firstAnimationPlay)
            : animator ? entry->StateMachinePlay(info, animator, typeID, firstAnimationPlay)
            : custom   ? entry->CustomPlay(info, custom, typeID)
                       : false) {
            // An empty name points to an absent clip only with a clip player. A custom method
            // reports no name even when it runs, so it must not be traced here.
            if (PlayTrace::Events() && info.name.empty() && animation) {
                TraceUnplayed(typeID, entry);
            }
            return info;
        }
    }
    if (PlayTrace::Events()) {
        TraceUnplayed(typeID, {});
    }
    return AnimInfo::None();
}

// Writes to the play trace why a type shows nothing. It is given the setting when an entry was
// found but its clip was not, and an empty reference when no setting had an entry.
void CombatantAnimations::TraceUnplayed(int typeID, Ref<AnimationSetting> entryOf) {
    // A model without a way to animate is told of once, whatever type is asked for.
    const bool unanimated = !entryOf && !animation && !animator && !custom;
    // The key -1 is no valid type, so it can stand for the whole model. For a model that can't
    // animate at all, the first request is reported and those for other types are then silent.
    const int told = unanimated ? -1 : typeID;
    if (tracedUnplayed.Contains(told)) {
        return;
    }
    tracedUnplayed.Add(told);
    std::string reason;
    if (entryOf) {
        reason = "its animation setting \"" + entryOf->name + "\" names the clip \"" + entryOf->LegacyClipName(typeID) +
                 "\", which its model's clip player does not have";
    } else if (unanimated) {
        reason = "its model has no clip player, animator or custom animation component, so no other type plays either";
    } else {
        reason = "none of its " + ToString(settingsList.Count()) +
                 " animation settings (of its status effects, equipment, battle and field animations) has an entry "
                 "of that type for its model's " +
                 (animation  ? "clip player"
                  : animator ? "animator"
                             : "custom animation component");
    }
    PlayTrace::Write("animation of \"" + owner->GetName() + "\": plays nothing for the type \"" +
                     Qarn::AnimationTypes()->GetName(typeID) + "\", since " + reason);
}

// Unlike Play, this goes on through the whole list, because the animation may have been started
// from a setting that no longer comes first. The id isn't checked, which lets StopAll pass -1.
void CombatantAnimations::StopEntries(int typeID) {
    for (auto entry : settingsList) {
        if (animation) {
            entry->LegacyStop(animation, typeID, owner);
        } else if (animator) {
            entry->StateMachineStop(animator, typeID);
        } else if (custom) {
            entry->CustomStop(custom, typeID);
        }
    }
}

void CombatantAnimations::Stop(int typeID) {
    if (ValidType(typeID)) {
        StopEntries(typeID);
    }
}

// Goes straight to StopEntries, since Stop would reject -1 as an invalid type. Each setting then
// stops its first entry, and clearing moveMode makes the next automatic choice play afresh.
void CombatantAnimations::StopAll() {
    StopEntries(-1);
    moveMode = MoveAnimationMode::None;
}

float CombatantAnimations::GetAnimationDuration(int typeID) {
    if (!ValidType(typeID)) {
        return 0;
    }
    float duration = 0;
    for (auto entry : settingsList) {
        // Custom components have no length to ask for, so with one of them the loop finds nothing
        // and the result is 0.
        if ((animation && entry->LegacyGetDuration(duration, animation, typeID, owner)) ||
            (!animation && animator && entry->StateMachineGetDuration(duration, animator, typeID))) {
            return duration;
        }
    }
    return 0;
}

// Idle and movement

void CombatantAnimations::PlayIdle(int typeID) {
    // Movement is stopped before the id is checked, so an invalid idle type still ends the walk or
    // run; the other idles are then left as they are.
    StopMovement();
    if (!ValidType(typeID)) {
        return;
    }
    const auto types = Qarn::AnimationTypes();
    for (int idle : {types->actionCastIdleID, types->actionChooseIdleID, types->actionWaitIdleID, types->idleID,
                     types->turnEndedIdleID}) {
        // The requested idle is spared, so one that is already playing isn't stopped just before
        // it is played again.
        if (idle != typeID) {
            Stop(idle);
        }
    }
    Play(typeID);
}

// Stops the plain types as well as those of each enabled direction, because PlayMove may have
// chosen either and the choice isn't recorded. Directions that are switched off are never chosen,
// so they are passed over.
void CombatantAnimations::StopMovement() {
    const auto types = Qarn::AnimationTypes();
    Stop(types->sprintID);
    Stop(types->runID);
    Stop(types->walkID);
    if (autoAnimation->useForwardAnimations) {
        autoAnimation->forwardAnimations->Stop(owner);
    }
    if (autoAnimation->useBackwardAnimations) {
        autoAnimation->backwardAnimations->Stop(owner);
    }
    if (autoAnimation->useRightAnimations) {
        autoAnimation->rightAnimations->Stop(owner);
    }
    if (autoAnimation->useLeftAnimations) {
        autoAnimation->leftAnimations->Stop(owner);
    }
}

AnimInfo CombatantAnimations::PlayWalk() {
    return PlayMove(Qarn::AnimationTypes()->walkID, &MoveAnimations::walkID);
}

AnimInfo CombatantAnimations::PlayRun() {
    return PlayMove(Qarn::AnimationTypes()->runID, &MoveAnimations::runID);
}

AnimInfo CombatantAnimations::PlaySprint() {
    return PlayMove(Qarn::AnimationTypes()->sprintID, &MoveAnimations::sprintID);
}

// The member pointer says which of walkID, runID and sprintID to read from a direction's set, so
// the three speeds share one choice. Without a component there is no direction and the plain type
// plays.
AnimInfo CombatantAnimations::PlayMove(int typeID, int MoveAnimations::*directional) {
    int chosen = typeID;
    const auto component = owner->Object()->Component();
    if (component) {
        const Vector3 direction = component->LastDirectionLocal();
        const float forward = ForwardOf(direction);
        if (forward > 0 && autoAnimation->useForwardAnimations) {
            chosen = (*autoAnimation->forwardAnimations).*directional;
        } else if (forward < 0 && autoAnimation->useBackwardAnimations) {
            chosen = (*autoAnimation->backwardAnimations).*directional;
        }
        // Sideways is tested last and overrides forward or backward. A local direction with x 0.6
        // and forward 0.8 first picks the forward set, then the right one if that is enabled with
        // a minimum of 0.5. Right is asked before left.
        if (autoAnimation->useRightAnimations && direction.x >= autoAnimation->rightMinValue) {
            chosen = (*autoAnimation->rightAnimations).*directional;
        } else if (autoAnimation->useLeftAnimations && direction.x <= autoAnimation->leftMinValue) {
            chosen = (*autoAnimation->leftAnimations).*directional;
        }
    }
    return Play(chosen);
}

float CombatantAnimations::ForwardOf(const Vector3& direction) {
    // On the XY plane forward is y; on any other setting it is z. Sideways is x in both cases.
    return Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XY ? direction.y : direction.z;
}

// Gives the direction a number: 0 forward, 1 backward, 2 right, 3 left, and -1 for none. The tests
// and their order must stay the same as in PlayMove; otherwise MoveAnimation would miss a change
// of animation or restart one that hasn't changed.
int CombatantAnimations::MoveDirection(const Vector3& direction) {
    if (!autoAnimation->IsDirectional()) {
        return -1;
    }
    const float forward = ForwardOf(direction);
    int result = -1;
    if (forward > 0 && autoAnimation->useForwardAnimations) {
        result = 0;
    } else if (forward < 0 && autoAnimation->useBackwardAnimations) {
        result = 1;
    }
    if (autoAnimation->useRightAnimations && direction.x >= autoAnimation->rightMinValue) {
        result = 2;
    } else if (autoAnimation->useLeftAnimations && direction.x <= autoAnimation->leftMinValue) {
        result = 3;
    }
    return result;
}

// Every frame

void CombatantAnimations::Tick() {
    // A model without an animation system has nothing to feed, so its combatant's parts are not looked at.
    if ((!animation && !animator && !custom) || !Qarn::Game()->Running()) {
        return;
    }
    const auto component = owner->Object()->Component();
    // In battle a dead combatant gets no updates at all, so nothing here disturbs its death
    // animation.
    if (!component || (owner->Status()->IsDead() && owner->Battle()->InBattle())) {
        return;
    }
    if (animator) {
        FeedAnimator(component);
    }
    // Outside battle a dead combatant's model is still fed, but no idle or move animation stands it up again.
    if (autoMoveAnimation && autoAnimation->enabled && !owner->Status()->IsDead() && !AutoMoveAnimation(component)) {
        // While a change of speed is waiting, the first-play flag stays set, so the animation that
        // follows the wait can still begin at a random point.
        return;
    }
    firstAnimationPlay = false;
}

void CombatantAnimations::FeedAnimator(Ref<CombatantComponent> component) {
    // An empty name means that no setting claimed the parameter in StateMachineInit, and nothing
    // is written.
    if (!stateMachineHorizontalParameter.empty()) {
        AnimationHelper::TraceSetParameter(animator, stateMachineHorizontalParameter);
        animator->SetFloat(stateMachineHorizontalParameter, component->HorizontalSpeed());
    }
    if (!stateMachineVerticalParameter.empty()) {
        AnimationHelper::TraceSetParameter(animator, stateMachineVerticalParameter);
        animator->SetFloat(stateMachineVerticalParameter, component->VerticalSpeed());
    }
    if (const auto object = owner->WorldObject()) {
        const Vector3 angles = object->GetTransform()->EulerAngles();
        if (stateMachineXRotation) {
            stateMachineXRotation->SetParameter(animator, angles.x);
        }
        if (stateMachineYRotation) {
            stateMachineYRotation->SetParameter(animator, angles.y);
        }
        if (stateMachineZRotation) {
            stateMachineZRotation->SetParameter(animator, angles.z);
        }
    }
    // The checks run after the speeds and rotations are written, so a check that sets the same
    // parameter has the last word for this frame.
    for (auto entry : settingsList) {
        entry->CheckStateMachineStates(animator);
    }
}

bool CombatantAnimations::AutoMoveAnimation(Ref<CombatantComponent> component) {
    const float horizontal = component->HorizontalSpeed();
    const float vertical = component->VerticalSpeed();
    // Being in the air without any speed isn't treated as a jump or fall; such a combatant goes on
    // to the ground logic below.
    if (component->InAir() && (horizontal != 0 || vertical != 0)) {
        InAirAnimation(vertical);
        return true;
    }
    const auto types = Qarn::AnimationTypes();
    if (moveMode == MoveAnimationMode::Jump || moveMode == MoveAnimationMode::Fall) {
        Stop(types->jumpID);
        Stop(types->fallID);
        // Only time counted in Fall matters. With the default of 0.3, a fall of 0.4 seconds
        // chooses the landing animation and one of 0.2 goes to idle, as does a jump that ends
        // without a fall, since its time is 0.
        if (fallTime >= autoAnimation->minFallTime) {
            Play(types->landID);
            moveMode = MoveAnimationMode::Land;
        } else {
            PlayIdle(types->idleID);
            moveMode = MoveAnimationMode::Idle;
        }
    }
    if (autoAnimation->useSpeedChangeDelay && !SpeedChangeDelayOver(horizontal)) {
        return false;
    }
    // This is updated each frame that no delay holds back, so the delay compares neighboring
    // frames. Speeding up by 0.1 a frame never exceeds a minSpeedChange of 1, while a leap from 0
    // to 4 does and waits.
    lastSpeed = horizontal;
    if (horizontal > kAnimationStandSpeed) {
        MoveAnimation(horizontal, component->LastDirectionLocal());
    } else {
        IdleAnimation();
    }
    return true;
}

bool CombatantAnimations::SpeedChangeDelayOver(float horizontal) {
    if (speedChangeTime > 0) {
        speedChangeTime -= Engine::Time::Delta();
        if (speedChangeTime > 0) {
            return false;
        }
        // The speed isn't compared again when the time runs out. It would still differ from
        // lastSpeed and start the wait anew.
        return true;
    }
    if (std::abs(lastSpeed - horizontal) > autoAnimation->minSpeedChange) {
        speedChangeTime = autoAnimation->speedChangeDelay;
        return false;
    }
    return true;
}

// Chooses by speed and by the current mode, so that the margins work as a dead band. With run at
// 3, sprint at 6 and both margins 0.5, a runner sprints above 6.5, and a sprinter stays at 6.0 but
// runs at 5.4.
MoveAnimationMode CombatantAnimations::MoveModeFor(float speed) const {
    const auto& settings = *autoAnimation;
    if (speed > settings.minSprintSpeed + settings.sprintSpeedThreshold) {
        return MoveAnimationMode::Sprint;
    }
    if (speed > settings.minRunSpeed + settings.runSpeedThreshold &&
        (moveMode != MoveAnimationMode::Sprint || speed < settings.minSprintSpeed - settings.sprintSpeedThreshold)) {
        return MoveAnimationMode::Run;
    }
    // Inside the margin around the run speed the present mode is kept: a runner who slows from 4
    // to 2.8 still runs, and at 2.4 walks. A walker at 2.8 doesn't pass this test and goes on
    // walking.
    if ((moveMode == MoveAnimationMode::Run || moveMode == MoveAnimationMode::Sprint) &&
        speed >= settings.minRunSpeed - settings.runSpeedThreshold) {
        return moveMode;
    }
    return MoveAnimationMode::Walk;
}

void CombatantAnimations::MoveAnimation(float speed, const Vector3& direction) {
    const MoveAnimationMode mode = MoveModeFor(speed);
    const int moveDirection = MoveDirection(direction);
    // Nothing is played while mode and direction stay the same, since playing again each frame
    // would keep starting the animation over.
    if (mode == moveMode && moveDirection == lastDirection) {
        return;
    }
    moveMode = mode;
    lastDirection = moveDirection;
    // A model without the animation of a speed shows the nearest one it has.
    if (mode == MoveAnimationMode::Sprint) {
        if (PlaySprint() == AnimInfo::None() && PlayRun() == AnimInfo::None()) {
            PlayWalk();
        }
    } else if (mode == MoveAnimationMode::Run) {
        if (PlayRun() == AnimInfo::None()) {
            PlayWalk();
        }
    } else if (PlayWalk() == AnimInfo::None()) {
        PlayRun();
    }
}

void CombatantAnimations::IdleAnimation() {
    const auto types = Qarn::AnimationTypes();
    const auto actions = owner->Actions();
    MoveAnimationMode mode = MoveAnimationMode::Idle;
    int typeID = types->idleID;
    // The order of these tests is their precedence. A combatant that casts shows the casting idle
    // even when it is also choosing its next action, and the idle after a turn shows only when
    // none of the action states applies.
    if (actions->ActionState() == CombatantActionState::Casting && actions->GetCastingAction()) {
        mode = MoveAnimationMode::ActionCastIdle;
        typeID = types->actionCastIdleID;
    } else if (actions->Fired() && actions->ActionState() == CombatantActionState::Available) {
        mode = MoveAnimationMode::ActionWaitIdle;
        typeID = types->actionWaitIdleID;
    } else if (actions->IsChoosing()) {
        mode = MoveAnimationMode::ActionChooseIdle;
        typeID = types->actionChooseIdleID;
    } else if (owner->Battle()->TurnState() == CombatantTurnState::AfterTurn) {
        mode = MoveAnimationMode::TurnEndedIdle;
        typeID = types->turnEndedIdleID;
    }
    // The idle is played once, when the mode changes. Any movement sets another mode in between,
    // so stopping afterwards gets here with a different moveMode and plays the idle again.
    if (mode == moveMode) {
        return;
    }
    moveMode = mode;
    if (mode == MoveAnimationMode::TurnEndedIdle) {
        StopMovement();
        Play(typeID);
    } else {
        PlayIdle(typeID);
    }
}

// Rising counts as a jump whatever caused it. At a vertical speed of exactly 0, such as the top of
// a jump, the current mode is kept until the speed turns negative.
void CombatantAnimations::InAirAnimation(float vertical) {
    const auto types = Qarn::AnimationTypes();
    if (vertical > 0) {
        if (moveMode != MoveAnimationMode::Jump) {
            // Clearing the time here keeps an earlier fall from counting toward the landing of
            // this jump.
            fallTime = 0;
            Play(types->jumpID);
            moveMode = MoveAnimationMode::Jump;
        }
        return;
    }
    if (moveMode == MoveAnimationMode::Fall) {
        // Time adds up from the frame after the fall begins, and AutoMoveAnimation compares the
        // sum with minFallTime on landing.
        fallTime += Engine::Time::Delta();
    } else if (vertical < 0) {
        fallTime = 0;
        Play(types->fallID);
        Stop(types->jumpID);
        moveMode = MoveAnimationMode::Fall;
    }
}

// Fading out clips

void CombatantAnimations::LegacyFade(const std::string& name, float fadeLength) {
    // A name already on the list has had its fade, so a second request before the clip is played
    // again starts no further routine.
    if (!animation || stopping.Contains(name)) {
        return;
    }
    stopping.Add(name);
    if (const auto component = owner->Object()->Component()) {
        component->StartRoutine(FadeOut(name, fadeLength));
    }
}

// The name is taken by value because the routine outlives the call that started it. A reference
// could point to a string that is gone by the time the wait ends.
Routine CombatantAnimations::FadeOut(std::string name, float fadeLength) {
    if (animation) {
        animation->Blend(name, 0, fadeLength);
    }
    co_await Seconds(fadeLength);
    // Both conditions are tested anew after the wait, as the model may have lost its clip player
    // meanwhile, and a clip played again during the fade has left the list and must go on.
    if (animation && stopping.Contains(name)) {
        animation->Stop(name);
    }
}

// Called by AnimationSetting::LegacyPlay before it plays a clip. It cancels the stop still due at
// the end of a fade and lets the clip be faded again later.
void CombatantAnimations::LegacyRemoveStop(const std::string& name) {
    stopping.Remove(name);
}

// Sounds

Ref<AudioClip> CombatantAnimations::GetAudioClip(int soundTypeID) {
    if (soundTypeID < 0 || soundTypeID >= Qarn::SoundTypes()->Count()) {
        return {};
    }
    // Equipment comes before the combatant's own sounds, in the order of its slots. A slot counts
    // only while it is available, equipped and contributing, and one without a clip for the type
    // passes the search on to the next.
    for (auto slot : owner->Equipment()->Parts()) {
        if (slot && slot->Available() && slot->Equipped() && slot->Contribute()) {
            if (const auto level = slot->Equipment()->GetEquipmentLevel()) {
                if (const auto clip = FirstSoundOfType(level->battleSound, soundTypeID)) {
                    return clip;
                }
            }
        }
    }
    // The combatant's own battle sounds are the last resort; without a match there either, the
    // result is empty.
    return FirstSoundOfType(owner->Setting()->battleSound, soundTypeID);
}

}  // namespace QarnFramework
