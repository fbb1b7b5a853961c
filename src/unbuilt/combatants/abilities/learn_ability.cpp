#include "framework/combatants/abilities/learn_ability.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LearnAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LearnAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
