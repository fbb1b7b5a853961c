/*
 * Passes the data of the attack and defence attribute bonuses to BaseData and routes the random
 * status value bonus to Unbuilt::Result. The three classes share no state here.
 */
#include "framework/combatants/status/random_bonuses.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::RandomAttackAttributeBonus::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::RandomAttackAttributeBonus&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::RandomDefenceAttributeBonus::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::RandomDefenceAttributeBonus&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Same delegation as for the attack bonus, but each class has its own body, so change both
    // together.
    BaseData::SetData(a0);
}

auto QarnFramework::RandomStatusValueBonus::GetBonus(Foundation::List<int>& a0)
    -> decltype(std::declval<QarnFramework::RandomStatusValueBonus&>().GetBonus(
        std::declval<Foundation::List<int>&>())) {
    // The list has to be an lvalue, and this method itself adds no entry to it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomStatusValueBonus&>().GetBonus(
        std::declval<Foundation::List<int>&>()))>("RandomStatusValueBonus.GetBonus");
}
