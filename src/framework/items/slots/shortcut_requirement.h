/*
 * Declares a stored condition record for shortcuts: the kind to test for, four property filters
 * that start at Ignore, and an optional test of variables, with separate checks for a whole
 * shortcut, its variables and equipment.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/items/slots/slots_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Tests a shortcut's kind and properties; slot displays choose their look by it.
class ShortcutRequirement : public BaseData {
    QARN_DECLARE(ShortcutRequirement);

public:
    ShortcutRequirementType type = ShortcutRequirementType::None;
    Consider isPassiveAbility = Consider::Ignore;
    Consider hasAbilityUseCount = Consider::Ignore;
    Consider hasReuse = Consider::Ignore;
    Consider hasEquipDurability = Consider::Ignore;
    bool useShortcutVariables = false;
    // Starts as a default object, even while `useShortcutVariables` is false.
    Ref<VariableCondition> variableCondition = MakeDefault();

    bool Check(Ref<IShortcut> shortcut);
    bool CheckVariables(Ref<IShortcut> shortcut);
    bool CheckEquip(Ref<EquipShortcut> equip);
};

}  // namespace QarnFramework
