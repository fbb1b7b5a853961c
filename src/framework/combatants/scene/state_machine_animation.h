/*
 * Declares the stored pieces that link animation types to an animator. A `StateMachineAnimation`
 * holds lists of `StateMachineParameter` for its start and its stop, and a
 * `StateMachineStateCheck` holds one for as long as a state plays. The angle feed stands apart and
 * keeps only a type and a name. The hashes are filled in by `SetData`, so an object has to go
 * through it before it is used.
 */
#pragma once

#include "framework/combatants/scene/anim_info.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A change to one parameter of an animator.
class StateMachineParameter : public BaseData {
    QARN_DECLARE(StateMachineParameter);

public:
    std::string name;
    // On by default, so a parameter that has not been through `SetData` would be looked up by the
    // initial `parameterID` of 0.
    bool useHashID = true;
    StateMachineParameterType type = StateMachineParameterType::Bool;
    bool bToggle = false;
    bool bVal = false;
    bool add = false;
    int iVal = 0;
    float fVal = 0.0f;
    int parameterID = 0;

    void SetData(Ref<DataObject> data) override;
    void Set(Ref<Animator> animator);
};

/// Feeds an angle of the model into an animator, in degrees or as a direction.
class StateMachineAutoRotationParameter : public BaseData {
    QARN_DECLARE(StateMachineAutoRotationParameter);

public:
    StateMachineRotationType type = StateMachineRotationType::FullDegree;
    std::string parameterName;

    void SetParameter(Ref<Animator> animator, float rotation);
};

/// Sets parameters while an animator is in a certain state.
class StateMachineStateCheck : public BaseData {
    QARN_DECLARE(StateMachineStateCheck);

public:
    std::string name;
    int layer = 0;
    // Part of the hashed state path, so it must match the animator's own layer name exactly.
    std::string layerName = "Base Layer";
    bool checkTransition = false;
    bool inTransition = false;
    List<Ref<StateMachineParameter>> parameter;
    int stateID = 0;

    void SetData(Ref<DataObject> data) override;
    void Check(Ref<Animator> animator);
};

/// The animator state and parameters of an animation type.
class StateMachineAnimation : public BaseData {
    QARN_DECLARE(StateMachineAnimation);

public:
    int typeID = 0;
    std::string name;
    int layer = 0;
    bool setLayerWeight = false;
    float layerWeight = 1.0f;
    StateMachineDurationType durationType = StateMachineDurationType::Fixed;
    float duration = 0.0f;
    bool durationUseSpeed = false;
    bool durationUseState = true;
    std::string durationClipName;
    // By default a type starts no state by itself and acts only through its parameters and layer
    // weight.
    StateMachinePlayMode playMode = StateMachinePlayMode::None;
    float transitionDuration = 0.1f;
    bool setNormalizedTime = false;
    float normalizedTime = 0.0f;
    List<Ref<StateMachineParameter>> playParameter;
    // An empty list makes `Stop` do nothing.
    List<Ref<StateMachineParameter>> stopParameter;

    void SetData(Ref<DataObject> data) override;
    AnimInfo Play(Ref<Animator> animator, bool randomTime);
    void Stop(Ref<Animator> animator);
    float GetDuration(Ref<Animator> animator);
};

}  // namespace QarnFramework
