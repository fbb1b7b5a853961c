#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// An attack that a combatant makes by itself at an interval.
class AutoAttack : public BaseData {
    QARN_DECLARE(AutoAttack);

public:
    AutoAttackType type = AutoAttackType::None;
    AutoAttackTargetType targetType = AutoAttackTargetType::All;
    Ref<ActiveAbilitySelection> ability = MakeDefault();
    Ref<ShortcutSlot> shortcutSlot;
    Ref<FloatValue> intervalValue = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<AbilityShortcut> GetAbility(Ref<Combatant> user);
    float GetInterval(Ref<Combatant> user);
    /// Nothing when the ability cannot be used or finds no target in range.
    Ref<BaseAction> GetAction(Ref<Combatant> user);
};

}  // namespace QarnFramework
