#include "framework/menu/core/menu_screen.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MenuScreen::EventEnded() -> decltype(std::declval<QarnFramework::MenuScreen&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().EventEnded())>("MenuScreen.EventEnded");
}

auto QarnFramework::MenuScreen::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuScreen&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

auto QarnFramework::MenuScreen::Show() -> decltype(std::declval<QarnFramework::MenuScreen&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().Show())>("MenuScreen.Show");
}
