#include "framework/items/definitions/currency.h"

#include "unbuilt/unbuilt.h"
auto QarnFramework::Currency::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::Currency&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Currency&>().GetIconTextCode())>(
        "Currency.GetIconTextCode");
}

auto QarnFramework::Currency::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Currency&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Currency&>().GetPortrait(std::declval<int>()))>(
        "Currency.GetPortrait");
}

auto QarnFramework::Currency::GetTypeContent() -> decltype(std::declval<QarnFramework::Currency&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Currency&>().GetTypeContent())>(
        "Currency.GetTypeContent");
}

auto QarnFramework::Currency::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Currency&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}
