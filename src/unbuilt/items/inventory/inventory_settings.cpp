/*
 * Forwards the data object given to InventorySettings to its base.
 */
#include "framework/items/inventory/inventory_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InventorySettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InventorySettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualifier prevents endless self-calls; the target here is BaseSettings, not BaseData.
    BaseSettings::SetData(a0);
}
