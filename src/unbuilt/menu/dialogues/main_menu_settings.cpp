#include "framework/menu/dialogues/main_menu_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MainMenuSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MainMenuSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
