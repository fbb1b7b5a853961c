#include "framework/menu/dialogues/menu_action_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MenuActionSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuActionSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
