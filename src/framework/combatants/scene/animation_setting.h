#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Something a combatant can be seen doing, such as walking or attacking.
class AnimationType : public BaseIndexData {
    QARN_DECLARE(AnimationType);

public:
    std::string name;

    AnimationType() = default;
    explicit AnimationType(const std::string& name) : name(name) {}
};

/// An animation that a component of the game's own plays when one of its methods is called.
class CustomAnimation : public BaseData {
    QARN_DECLARE(CustomAnimation);

public:
    int typeID = 0;
    Ref<CallMethod> playMethod = MakeDefault();
    Ref<CallMethod> stopMethod = MakeDefault();

    void Play(Ref<Component> component);
    void Stop(Ref<Component> component);
};

/// Maps animation types to a model's animations, once for each animation system. The operations act on the first entry
/// of a type and tell whether there was one; stopping type -1 takes the first entry of all.
class AnimationSetting : public BaseIndexData {
    QARN_DECLARE(AnimationSetting);

public:
    std::string name;
    bool randomFirstStartTime = false;
    List<Ref<LegacyAnimation>> legacy;
    bool mSetSpeed = false;
    Ref<FloatValue> mSpeedValue;
    bool mSetAutoHorizontal = false;
    std::string mAutoHoriziontal;
    bool mSetAutoVertical = false;
    std::string mAutoVertical;
    bool mSetXRotation = false;
    Ref<StateMachineAutoRotationParameter> mXRotation;
    bool mSetYRotation = false;
    Ref<StateMachineAutoRotationParameter> mYRotation;
    bool mSetZRotation = false;
    Ref<StateMachineAutoRotationParameter> mZRotation;
    List<Ref<StateMachineAnimation>> stateMachine;
    List<Ref<StateMachineStateCheck>> stateMachineStateCheck;
    List<Ref<CustomAnimation>> custom;

    AnimationSetting() = default;
    explicit AnimationSetting(const std::string& name) : name(name) {}

    void LegacyInit(Ref<Combatant> combatant, Ref<ClipPlayer> animation);
    bool LegacyPlay(AnimInfo& info, Ref<ClipPlayer> animation, int typeID, Ref<Combatant> user, bool randomFirstTime);
    bool LegacyStop(Ref<ClipPlayer> animation, int typeID, Ref<Combatant> user);
    /// The clip that the first entry of the type names, or nothing.
    std::string LegacyClipName(int typeID);
    bool LegacyGetDuration(float& duration, Ref<ClipPlayer> animation, int typeID, Ref<Combatant> user);

    /// Fills those of the parameters that no earlier setting has claimed.
    void StateMachineInit(Ref<Combatant> combatant, Ref<Animator> animator, std::string& horizontalParameter,
                          std::string& verticalParameter, Ref<StateMachineAutoRotationParameter>& xParameter,
                          Ref<StateMachineAutoRotationParameter>& yParameter,
                          Ref<StateMachineAutoRotationParameter>& zParameter);
    bool StateMachinePlay(AnimInfo& info, Ref<Animator> animator, int typeID, bool randomFirstTime);
    bool StateMachineStop(Ref<Animator> animator, int typeID);
    bool StateMachineGetDuration(float& duration, Ref<Animator> animator, int typeID);
    void CheckStateMachineStates(Ref<Animator> animator);

    /// A component of the game's own needs no preparing.
    void CustomInit(Ref<Component> /*component*/) {}
    bool CustomPlay(AnimInfo& info, Ref<Component> component, int typeID);
    bool CustomStop(Ref<Component> component, int typeID);
};

}  // namespace QarnFramework
