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

private:
    /// A user passed over is never counted; one whose range fails counts as out of range.
    enum class ReachState : int { Found, PassOver, Fails };

    /// What measures for one user: target settings with their shortcut, or a range of its own.
    struct Reach {
        ReachState state = ReachState::Fails;
        Ref<Combatant> from;
        Ref<IShortcut> shortcut;
        Ref<TargetSettings> settings;
        Ref<BattleRangeSetting> range;

        QARN_TRACED(from, shortcut, settings, range);
    };

    /// A slot's shortcut measures from the slot's owner in the list forms.
    Reach Resolve(Ref<Combatant> user, bool fromSlotOwner) const;
    bool CombatantInReach(const Reach& reach, Ref<Combatant> target) const;
    bool CellInReach(const Reach& reach, Ref<BattleGridCellComponent> cell) const;
    bool ObjectInReach(const Reach& reach, Ref<WorldObject> target) const;
};

}  // namespace QarnFramework
