#include "framework/items/inventory/inventory_access_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InventoryAccessSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InventoryAccessSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
