#include "framework/menu/core/content_sorters.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SortingOptionSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SortingOptionSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
