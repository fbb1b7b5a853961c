/*
 * Holds the settings for picking one combatant out of a group: a mode and the numbers it can draw
 * on, with separate lookups for the battle group and the group.
 */
#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

enum class GroupMemberSelectionType : int { Combatant = 0, Leader = 1, Index = 2, Offset = 3 };

/// Names one member of the user's own group.
class GroupMemberSelection : public BaseData {
    QARN_DECLARE(GroupMemberSelection);

public:
    GroupMemberSelectionType type = GroupMemberSelectionType::Combatant;
    int combatantID = 0;
    int index = 0;
    int offset = 0;

    Ref<Combatant> GetBattleGroupMember(Ref<Combatant> user);
    Ref<Combatant> GetGroupMember(Ref<Combatant> user);
};

}  // namespace QarnFramework
