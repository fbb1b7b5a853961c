#include "framework/combatants/abilities/active_ability.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActiveAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActiveAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
