/*
 * Declares the animation classes by name, so that headers can refer to them without their
 * definitions.
 */
#pragma once

namespace Engine {

class AnimationClip;
class AnimationTrack;
class Animator;
class AnimatorCondition;
class AnimatorGraph;
class AnimatorLayer;
class AnimatorParameter;
class AnimatorState;
class AnimatorTransition;
class ClipPlayer;
class ClipState;
class ParticleSystem;
class PoseBlender;

}  // namespace Engine
