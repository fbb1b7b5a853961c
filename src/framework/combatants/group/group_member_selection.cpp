/*
 * Turns a stored choice of group member into an actual combatant, seen from a given user. `type`
 * decides which one of the other fields is read, if any. One method looks among those who fight,
 * the other in the whole group; both need a user who has a group, as neither is tested for null.
 */
#include "framework/combatants/group/group_member_selection.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GroupMemberSelection, BaseData) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(type, index, offset);
    QARN_MEANS(type,
               "Which member of the user's group is meant: one combatant by `combatantID`, the leader, the one at "
               "`index`, or the one `offset` places from the user.");
    QARN_MEANS(combatantID, "The combatant meant, with that `type`.");
    QARN_MEANS(index, "The member's place in the group, from 0, with that `type`.");
    QARN_MEANS(offset, "How many places from the user, before or after, with that `type`.");
}

Ref<Combatant> GroupMemberSelection::GetBattleGroupMember(Ref<Combatant> user) {
    const Ref<Group> group = user->Group();
    switch (type) {
        case GroupMemberSelectionType::Combatant:
            return group->GetBattle(combatantID);
        case GroupMemberSelectionType::Leader:
            return group->BattleLeader();
        case GroupMemberSelectionType::Index:
            // An index outside the battle group gives its first entry, not null.
            return group->BattleMemberAt(index);
        case GroupMemberSelectionType::Offset:
            return group->GetOffset(user, offset, /*battleGroup=*/true);
    }
    return {};
}

Ref<Combatant> GroupMemberSelection::GetGroupMember(Ref<Combatant> user) {
    const Ref<Group> group = user->Group();
    switch (type) {
        case GroupMemberSelectionType::Combatant:
            return group->Get(combatantID);
        case GroupMemberSelectionType::Leader:
            // During a battle this is the battle leader as well, so both methods can then give the
            // same combatant.
            return group->Leader();
        case GroupMemberSelectionType::Index:
            return group->MemberAt(index);
        case GroupMemberSelectionType::Offset:
            // Steps wrap round: in a group of three, an offset of 1 from the last member gives the
            // first.
            return group->GetOffset(user, offset, /*battleGroup=*/false);
    }
    return {};
}

}  // namespace QarnFramework
