/*
 * Declares a combatant's speed and movement settings, and a small record that picks one of those
 * speeds or a fixed one. The settings hold base values; the getters take the combatant so that its
 * bonuses count at the time of the call.
 */
#pragma once

#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// How fast a kind of combatant moves, and what moves it.
class MovementSettings : public BaseData {
    QARN_DECLARE(MovementSettings);

public:
    // Must stay at or below `max`, since both bound the same clamp.
    float min = 1.0f;
    float max = 10.0f;
    bool usePositionChange = true;
    // The initializer runs for each object, so no two settings share these values by default.
    Ref<FloatValue> walkSpeed = Make<FloatValue>(3.0f);
    Ref<FloatValue> runSpeed = Make<FloatValue>(6.0f);
    Ref<FloatValue> sprintSpeed = Make<FloatValue>(9.0f);
    bool useMoveAI = false;
    int moveAI = 0;
    bool useBattleMoveAI = false;
    int battleMoveAI = 0;
    bool ownFindGround = false;
    Ref<FindGroundSettings> findGround;

    void SetData(Ref<DataObject> data) override;
    Ref<FindGroundSettings> FindGround();
    float GetWalkSpeed(Ref<Combatant> combatant);
    float GetRunSpeed(Ref<Combatant> combatant);
    float GetSprintSpeed(Ref<Combatant> combatant);

private:
    // Shared by the three getters, so a change to the limits or the rounding of speeds here
    // reaches them all.
    float ClampedSpeed(Ref<FloatValue> value, Ref<Combatant> combatant, float bonus) const;
};

/// One of a combatant's three speeds, or a fixed one.
class MoveSpeed : public BaseData {
    QARN_DECLARE(MoveSpeed);

public:
    MoveSpeedType type = MoveSpeedType::Run;
    // Read just when `type` is Value; with the default type Run, this 5 has no effect.
    float speed = 5.0f;

    MoveSpeed() = default;
    MoveSpeed(MoveSpeedType type, float speed) : type(type), speed(speed) {}

    float GetSpeed(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
