#pragma once

#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework::Events::Steps {

/// Which members of a group a look-up by combatant id finds.
enum class MemberLookup : int { Active, Inactive, Any };

/// The group that a step chose, and the members it found there.
struct GroupMembers {
    Ref<QarnFramework::Group> group;
    List<Ref<Combatant>> members;
    QARN_TRACED(group, members);
};

/// With `actor` the combatants of the selection, else the first member of the selected group with that combatant id.
GroupMembers SelectedMembers(Ref<BaseEvent> event, Ref<EventGroupSelection> groupSelection, bool actor,
                             Ref<EventObjectSetting> usedObject, int combatantID, MemberLookup lookup);
/// The member of a combatant id, found as `lookup` says; none when there is no such member.
Ref<Combatant> FindMember(Ref<QarnFramework::Group> group, int combatantID, MemberLookup lookup);

}  // namespace QarnFramework::Events::Steps
