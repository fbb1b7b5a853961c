/*
 * Passes the data object given to AutoAttack straight to BaseData::SetData, adding no step of its
 * own.
 */
#include "framework/combatants/abilities/auto_attack.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AutoAttack::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AutoAttack&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
