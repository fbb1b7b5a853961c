#pragma once

#include "engine/animation/fwd.h"
#include "engine/assets/asset.h"

namespace Engine {

enum class AnimatorParameterKind : int { Bool, Int, Float, Trigger };
enum class AnimatorTest : int { IsSet, IsNotSet, Greater, Less, Equal, NotEqual };

class AnimatorParameter : public Managed {
    QARN_DECLARE(AnimatorParameter);

public:
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    /// The value at the start; 1 is true.
    float value = 0;
};

class AnimatorCondition : public Managed {
    QARN_DECLARE(AnimatorCondition);

public:
    std::string parameter;
    AnimatorTest test = AnimatorTest::IsSet;
    float value = 0;

    bool Accepts(double actual) const;
};

class AnimatorState : public Managed {
    QARN_DECLARE(AnimatorState);

public:
    std::string name;
    /// Without a clip the state lasts a second and poses nothing.
    Ref<AnimationClip> clip;
    /// Where `clip` is empty: the clip of this name among those of the animator, which are the clips of the model
    /// file that its object places.
    std::string clipName;
    float speed = 1;
};

class AnimatorTransition : public Managed {
    QARN_DECLARE(AnimatorTransition);

public:
    /// Empty for every state but the one it leads to.
    std::string from;
    std::string to;
    /// In seconds.
    float duration = 0.1f;
    /// The normalised time that the state must have reached.
    float exitTime = 0;
    /// All must hold. Taking the transition clears the triggers among them.
    List<Ref<AnimatorCondition>> conditions;
};

class AnimatorLayer : public Managed {
    QARN_DECLARE(AnimatorLayer);

public:
    std::string name = "Base Layer";
    float weight = 1;
    /// The layer starts in the first.
    List<Ref<AnimatorState>> states;
    /// The first that applies is taken.
    List<Ref<AnimatorTransition>> transitions;

    /// By its name, alone or after the layer's name and a dot.
    Ref<AnimatorState> FindState(const std::string& stateName) const;
    std::string PathOf(const AnimatorState& state) const;
};

/// The state machines that an `Animator` runs. Later layers cover earlier ones.
class AnimatorGraph : public Asset {
    QARN_DECLARE(AnimatorGraph);

public:
    List<Ref<AnimatorParameter>> parameters;
    List<Ref<AnimatorLayer>> layers;
};

}  // namespace Engine
