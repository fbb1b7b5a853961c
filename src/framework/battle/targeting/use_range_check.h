#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Tests whether a target is within reach of one of a user's actions.
class UseRangeCheck : public BaseData {
    QARN_DECLARE(UseRangeCheck);

public:
    UseRangeOriginType type = UseRangeOriginType::Ability;
    bool onlyCanTarget = false;
    Ref<BaseAttackSelection> attack;
    Ref<AbilitySelection> ability = MakeDefault();
    int itemID = 0;
    Ref<ShortcutSlot> slot;
    int templateID = 0;
    Ref<BattleRangeSetting> range;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> user, Ref<Combatant> target);
    /// Whether any of the users reaches any of the objects.
    bool Check(const List<Ref<Combatant>>& users, const List<Ref<WorldObject>>& targets);
    /// Adds the users that reach the target to `userList`, or without `filterInRange` those that do not.
    bool CheckGetUsers(const List<Ref<Combatant>>& users, Ref<WorldObject> target, List<Ref<Combatant>>& userList,
                       bool filterInRange);
    std::string GetInfoText() const;
};

}  // namespace QarnFramework
