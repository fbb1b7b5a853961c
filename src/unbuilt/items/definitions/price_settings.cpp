#include "framework/items/definitions/price_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PriceSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PriceSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
