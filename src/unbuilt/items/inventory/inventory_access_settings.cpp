/*
 * Forwards settings data to the base class and sends the GetAll call to Unbuilt::Result, with both
 * return types taken from the class declaration.
 */
#include "framework/items/inventory/inventory_access_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InventoryAccessSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InventoryAccessSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier is needed: a plain SetData(a0) would find this method first and
    // call itself without end.
    BaseData::SetData(a0);
}

auto QarnFramework::InventoryAccessSettings::GetAll(Foundation::Ref<QarnFramework::Inventory> a0, int a1, bool a2,
                                                    Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a3)
    -> decltype(std::declval<QarnFramework::InventoryAccessSettings&>().GetAll(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>())) {
    // Only the label is handed on, so a3 keeps the contents the caller gave it, and a null a0
    // takes the same path.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessSettings&>().GetAll(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>()))>(
        "InventoryAccessSettings.GetAll");
}
