#include "framework/battle/end/gains_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantGainsText::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantGainsText&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
