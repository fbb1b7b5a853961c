/*
 * Loads the parts of a shop layout by passing their data to a base class: the list and type parts
 * go through ShopPart, the mode button through BaseData.
 */
#include "framework/items/trade/shop_layout_parts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShopListPart::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopListPart&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Calls ShopPart rather than BaseData, so whatever ShopPart loads for shop parts is included.
    // Naming BaseData here would bypass that step.
    ShopPart::SetData(a0);
}

auto QarnFramework::ShopModeButton::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopModeButton&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The mode button goes directly to BaseData, unlike the list and type parts in this group.
    BaseData::SetData(a0);
}

// Members take their defaults, as there is no initializer list and the body is empty.
QarnFramework::ShopModeButton::ShopModeButton(QarnFramework::ShopMode a0) {}

QarnFramework::ShopNamePart::ShopNamePart() {}

auto QarnFramework::ShopTypePart::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopTypePart&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Keep the ShopPart:: qualifier: without it the call resolves to this override and never ends.
    ShopPart::SetData(a0);
}
