/*
 * Loads a status requirement through `BaseData`, and answers the check and the registering for
 * status changes with a warning and a neutral value. The listener is not connected to the
 * combatant, so no change notice results from registering here. Loading is independent of the
 * rest: the other methods read none of the loaded members.
 */
#include "framework/values/requirements/status_requirement.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusRequirement::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusRequirement&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Runs the base version alone; without the prefix the method would call itself.
    BaseData::SetData(a0);
}

// a1 is not stored, so registering does not prolong the listener's life, and registering the same
// listener twice leaves no duplicate behind.
auto QarnFramework::StatusRequirement::RegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                             Foundation::Ref<QarnFramework::IStatusChanged> a1)
    -> decltype(std::declval<QarnFramework::StatusRequirement&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusRequirement&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>()))>("StatusRequirement.RegisterStatusChanges");
}

// Needs no matching registration: with nothing recorded there is nothing to search for, and an
// unknown listener is no special case.
auto QarnFramework::StatusRequirement::UnregisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                               Foundation::Ref<QarnFramework::IStatusChanged> a1)
    -> decltype(std::declval<QarnFramework::StatusRequirement&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusRequirement&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>()))>("StatusRequirement.UnregisterStatusChanges");
}

// Takes a whole list of requirements and a mode, but the list is not walked. An empty list and one
// with three requirements give the same answer, and a2 does not change it. With bool as the
// declared type that answer is false, also for the empty list.
auto QarnFramework::StatusRequirement::Check(
    Foundation::Ref<QarnFramework::Combatant> a0,
    Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const& a1, QarnFramework::Needed a2)
    -> decltype(std::declval<QarnFramework::StatusRequirement&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const&>(),
        std::declval<QarnFramework::Needed>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusRequirement&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const&>(),
        std::declval<QarnFramework::Needed>()))>("StatusRequirement.Check");
}
