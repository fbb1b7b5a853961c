#include "framework/battle/display/look_at_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LookAtSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LookAtSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::LookAtActionBlock::IsBlocked(Foundation::Ref<QarnFramework::BaseAction> a0) const
    -> decltype(std::declval<const QarnFramework::LookAtActionBlock&>().IsBlocked(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LookAtActionBlock&>().IsBlocked(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("LookAtActionBlock.IsBlocked");
}
