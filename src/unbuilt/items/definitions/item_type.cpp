/*
 * CraftingType::GetIconTextCode takes its result from Unbuilt::Result, which is given the declared
 * return type and a label.
 */
#include "framework/items/definitions/item_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CraftingType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::CraftingType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingType&>().GetIconTextCode())>(
        "CraftingType.GetIconTextCode");
}
