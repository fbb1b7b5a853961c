#include "framework/menu/parts/button_list_menu_item.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ButtonListMenuItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ButtonListMenuItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
