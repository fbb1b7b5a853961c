/*
 * Gives InventoryNotificationSettings an empty constructor and forwards its data to BaseData.
 */
#include "framework/items/inventory/inventory_notification_settings.h"

#include "unbuilt/unbuilt.h"

// Assigns nothing itself, so a plain number or bool member gets a defined starting value only from
// an initialiser in the class definition.
QarnFramework::InventoryNotificationSettings::InventoryNotificationSettings() {}

auto QarnFramework::InventoryNotificationSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InventoryNotificationSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
