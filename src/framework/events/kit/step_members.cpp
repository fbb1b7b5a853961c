/*
 * Finds the group a step works on and the members it means, either from an object selection or by
 * combatant id. An id that matches nobody leaves the member list empty while the group is still
 * returned.
 */
#include "framework/events/kit/step_members.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/events/actors/event_object_setting.h"

namespace QarnFramework::Events::Steps {

GroupMembers SelectedMembers(Ref<BaseEvent> event, Ref<EventGroupSelection> groupSelection, bool actor,
                             Ref<EventObjectSetting> usedObject, int combatantID, MemberLookup lookup) {
    GroupMembers found{OrDefault(groupSelection)->GetGroup(event), {}};
    if (actor) {
        // The id and lookup play no part here, and the members come from the selection without
        // being checked against the group. Empty entries are dropped, so callers can use each
        // member directly.
        found.members = OrDefault(usedObject)->GetCombatant(event).Filter([](const Ref<Combatant>& c) { return !!c; });
    } else if (auto member = FindMember(found.group, combatantID, lookup)) {
        found.members.Add(member);
    }
    return found;
}

Ref<Combatant> FindMember(Ref<QarnFramework::Group> group, int combatantID, MemberLookup lookup) {
    switch (lookup) {
        case MemberLookup::Active:
            return group->Get(combatantID);
        case MemberLookup::Inactive:
            return group->GetInactive(combatantID);
        case MemberLookup::Any:
            break;
    }
    return group->GetMember(combatantID);
}

}  // namespace QarnFramework::Events::Steps
