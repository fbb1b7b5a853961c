/*
 * Passes LearnStatusValue data to BaseData, leaves StatusDevelopment members to their declared
 * initialisers and routes level lookups to Unbuilt::Result.
 */
#include "framework/combatants/status/status_development.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LearnStatusValue::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LearnStatusValue&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

QarnFramework::StatusDevelopment::StatusDevelopment() {}

auto QarnFramework::StatusDevelopment::GetValueAtLevel(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                       bool a3)
    -> decltype(std::declval<QarnFramework::StatusDevelopment&>().GetValueAtLevel(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>())) {
    // a1 and a2 are both ints, so swapped arguments still compile. Neither is checked against a
    // range here, so zero and negative values are accepted as they come.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusDevelopment&>().GetValueAtLevel(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>()))>("StatusDevelopment.GetValueAtLevel");
}
