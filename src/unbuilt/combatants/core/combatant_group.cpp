/*
 * Gives CombatantGroup an out-of-line constructor and passes loaded CombatantGroupMember data to
 * BaseData.
 */
#include "framework/combatants/core/combatant_group.h"

#include "unbuilt/unbuilt.h"

// Being user-provided, this constructor suppresses zero-filling: a built-in field without a
// default member initializer stays indeterminate, even with CombatantGroup().
QarnFramework::CombatantGroup::CombatantGroup() {}

auto QarnFramework::CombatantGroupMember::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantGroupMember&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
