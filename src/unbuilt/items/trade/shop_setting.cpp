/*
 * Passes setting data on to the BaseLanguageData base and answers the icon text code request
 * through Unbuilt::Result.
 */
#include "framework/items/trade/shop_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShopSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ShopSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopSetting&>().GetIconTextCode())>(
        "ShopSetting.GetIconTextCode");
}

// The base prefix matters: a plain SetData(a0) would call this same method again without end.
auto QarnFramework::ShopSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}
