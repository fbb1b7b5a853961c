/*
 * Declares the settings that decide whether a battle check passes, how long a combatant may take
 * over its turn, and how many actions it has at what cost. Battle systems hold the time and action
 * records and call them as a combatant's turn comes up.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Tests which kind of battle is running.
class BattleSystemCheck : public BaseData {
    QARN_DECLARE(BattleSystemCheck);

public:
    bool turnBased = true;
    bool activeTime = true;
    bool realTime = true;
    bool phase = true;
    Consider gridBattles = Consider::Ignore;

    BattleSystemCheck() = default;
    // Sets the four battle kinds alike and leaves gridBattles at Ignore. Passing false gives a
    // check that fails until a kind is marked.
    explicit BattleSystemCheck(bool all) : turnBased(all), activeTime(all), realTime(all), phase(all) {}

    bool Check();
};

/// A time limit on a combatant's turn.
class ActionTimeSettings : public BaseData {
    QARN_DECLARE(ActionTimeSettings);

public:
    // While this is off, CanDecrease is false and the time left does not keep a combatant from
    // choosing.
    bool useActionTime = false;
    bool keepUnusedTime = false;
    ActionTimeDecreaseType decreaseType = ActionTimeDecreaseType::Always;
    Ref<FloatValue> actionTime = Make<FloatValue>(1.0f);

    void SetActionTime(Ref<Combatant> combatant);
    bool CanDecrease(Ref<Combatant> combatant);
};

/// The action points of a turn, and what each kind of action costs.
class ActionsPerTurnSettings : public BaseData {
    QARN_DECLARE(ActionsPerTurnSettings);

public:
    Ref<FloatValue> actionsPerTurn = Make<FloatValue>(1.0f);
    bool addActionsPerTurn = false;
    // Created by default, unlike the costs per kind below, which start out empty. An empty one
    // falls back to this cost even when its switch is on.
    Ref<ActionCost> defaultActionCostSetting = MakeDefault();
    bool ownAbilityCost = false;
    Ref<ActionCost> defaultAbilityCostSetting;
    bool ownItemCost = false;
    Ref<ActionCost> defaultItemCostSetting;
    bool ownDefendCost = false;
    Ref<ActionCost> defendCostSetting;
    bool ownEscapeCost = false;
    Ref<ActionCost> escapeCostSetting;
    bool ownNoneCost = false;
    Ref<ActionCost> noneCostSetting;
    bool ownChangeMemberCost = false;
    Ref<ActionCost> changeMemberCostSetting;
    bool ownGridMoveCost = false;
    Ref<ActionCost> gridMoveCostSetting;

    void SetActionsPerTurn(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
