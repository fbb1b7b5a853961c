/*
 * Works out how fast a combatant moves and how it finds the ground. Each of the three speed
 * getters passes its own value and the matching status bonus to ClampedSpeed, which keeps the sum
 * within `min` and `max`. MoveSpeed sits on top as a choice between a fixed number and a speed
 * asked of the combatant's object. Loading also carries older entries for the ground check and the
 * move AI over to the present fields.
 */
#include "framework/combatants/scene/movement_settings.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/find_ground_settings.h"

namespace QarnFramework {

QARN_CLASS(MovementSettings, BaseData) {
    QARN_STORED_WITH(moveAI, Id(QarnDataType::MoveAI));
    QARN_STORED_WITH(battleMoveAI, Id(QarnDataType::MoveAI));
    QARN_STORED(min, max, usePositionChange, walkSpeed, runSpeed, sprintSpeed, useMoveAI, useBattleMoveAI,
                ownFindGround, findGround);
    QARN_MEANS(min, "The slowest any of its speeds may be, after bonuses.");
    QARN_MEANS(max, "The fastest any of its speeds may be, after bonuses.");
    QARN_MEANS(
        usePositionChange,
        "Its speed is measured from how its position changes, also when a mover, controller or body could report it.");
    QARN_MEANS(walkSpeed, "Its walking speed, worked out for it, with its walk bonus added.");
    QARN_MEANS(runSpeed, "Its running speed, worked out for it, with its run bonus added.");
    QARN_MEANS(sprintSpeed, "Its sprinting speed, worked out for it, with its sprint bonus added.");
    QARN_MEANS(useMoveAI, "It is given the move AI `moveAI` when it spawns, unless its spawner sets or blocks one.");
    QARN_MEANS(moveAI, "Its move AI, with `useMoveAI`.");
    QARN_MEANS(useBattleMoveAI, "With `useMoveAI`, it changes to `battleMoveAI` while in battle.");
    QARN_MEANS(battleMoveAI, "Its move AI in battle, with `useBattleMoveAI`.");
    QARN_MEANS(ownFindGround, "Finds the ground by `findGround` in place of the battle settings' way.");
    QARN_MEANS(findGround, "How it finds the ground below it, with `ownFindGround`.");
}

void MovementSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kUseGroundRaycast("useGroundRaycast");
    static const DataKey kMoveID("moveID");
    bool useGroundRaycast = false;
    // What counts is that the entry is there, not whether it is true: the value read is not used
    // afterwards. The ground settings then load from this same data object, because the older
    // entries lie beside the others and not in a group of their own.
    if (data->Get(kUseGroundRaycast, useGroundRaycast)) {
        ownFindGround = true;
        findGround = Make<FindGroundSettings>();
        findGround->SetData(data);
    }
    // The battle entry is looked at just when "moveID" was found. Data without it keeps the
    // `battleMoveAI` that the base call left.
    if (data->Get(kMoveID, moveAI)) {
        data->Get("battleMoveID", battleMoveAI);
    }
}

Ref<FindGroundSettings> MovementSettings::FindGround() {
    return ownFindGround ? findGround : Qarn::BattleSettings()->findGround;
}

float MovementSettings::ClampedSpeed(Ref<FloatValue> value, Ref<Combatant> combatant, float bonus) const {
    // The bonus is added before the limits apply, so no bonus can push a speed past them. With the
    // default limits of 1 and 10, a walk of 3 with a bonus of -2.5 comes to 0.5 and is raised to
    // 1, while a sprint of 9 with a bonus of 4 comes to 13 and is cut to 10. The value must not be
    // null, and `min` must not be above `max`, for which std::clamp has no defined result.
    return std::clamp(value->GetValue(combatant, combatant) + bonus, min, max);
}

float MovementSettings::GetWalkSpeed(Ref<Combatant> combatant) {
    return ClampedSpeed(walkSpeed, combatant, combatant->Status()->GetWalkBonus());
}

float MovementSettings::GetRunSpeed(Ref<Combatant> combatant) {
    // The combatant is needed for the bonus as well as for the value, so unlike
    // MoveSpeed::GetSpeed this getter cannot be called without one.
    return ClampedSpeed(runSpeed, combatant, combatant->Status()->GetRunBonus());
}

float MovementSettings::GetSprintSpeed(Ref<Combatant> combatant) {
    return ClampedSpeed(sprintSpeed, combatant, combatant->Status()->GetSprintBonus());
}

QARN_CLASS(MoveSpeed, BaseData) {
    QARN_STORED(type, speed);
    QARN_MEANS(type, "Whether the speed is `speed` itself or the combatant's own walk, run or sprint speed.");
    QARN_MEANS(speed, "The speed, with the value `type`.");
}

float MoveSpeed::GetSpeed(Ref<Combatant> combatant) {
    // A fixed speed is returned as it stands, with no bonus or limits and no need for a combatant.
    if (type == MoveSpeedType::Value) {
        return speed;
    }
    // Without a combatant, or with one that has no object, the speed is 0, so the caller gets no
    // movement instead of a failure.
    return combatant && combatant->Object() ? combatant->Object()->GetMoveSpeed(type) : 0;
}

}  // namespace QarnFramework
