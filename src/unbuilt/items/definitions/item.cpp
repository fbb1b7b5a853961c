#include "framework/items/definitions/item.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Item::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::Item&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Item&>().FormatQuantity(std::declval<int>()))>(
        "Item.FormatQuantity");
}

auto QarnFramework::Item::GetDescription() -> decltype(std::declval<QarnFramework::Item&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Item&>().GetDescription())>("Item.GetDescription");
}

auto QarnFramework::Item::GetIconTextCode() -> decltype(std::declval<QarnFramework::Item&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Item&>().GetIconTextCode())>("Item.GetIconTextCode");
}

auto QarnFramework::Item::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Item&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Item&>().GetPortrait(std::declval<int>()))>(
        "Item.GetPortrait");
}

auto QarnFramework::Item::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Item&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    GoodsDefinition::SetData(a0);
}
