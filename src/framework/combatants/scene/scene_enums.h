/*
 * Names the choices used by movement and animation settings. The numbers are written out, so a new
 * entry placed between two others does not shift those after it.
 */
#pragma once

namespace QarnFramework {

// Value stands apart: MoveSpeed answers it with its own number, while the others are passed on to
// the combatant's object.
enum class MoveSpeedType : int { Walk = 0, Run = 1, Sprint = 2, Value = 3 };

enum class AnimationSystem : int { Legacy = 0, StateMachine = 1, Custom = 2 };

enum class MoveAnimationMode : int {
    None = 0,
    Idle = 1,
    Walk = 2,
    Run = 3,
    Sprint = 4,
    Jump = 5,
    Fall = 6,
    Land = 7,
    ActionChooseIdle = 8,
    ActionWaitIdle = 9,
    ActionCastIdle = 10,
    TurnEndedIdle = 11
};

enum class LegacyAnimationPlayMode : int {
    Play = 0,
    PlayQueued = 1,
    CrossFade = 2,
    CrossFadeQueued = 3,
    Blend = 4,
    // Starts no clip, so LegacyAnimationBase handles it before the others and gives it no
    // duration.
    Stop = 5
};

enum class StateMachinePlayMode : int { None = 0, Play = 1, CrossFade = 2 };

enum class StateMachineDurationType : int { Fixed = 0, AnimationClip = 1 };

enum class StateMachineParameterType : int { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

enum class StateMachineRotationType : int { FullDegree = 0, Direction4 = 1, Direction8 = 2 };

}  // namespace QarnFramework
