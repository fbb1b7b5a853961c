/*
 * Routes the ShopAbilityShortcut methods defined here to Unbuilt::Result, which receives each
 * method's declared return type and a label naming it. The methods stand alone: none calls another
 * or leaves anything in the object for a later call.
 */
#include "framework/items/shortcuts/shop_ability_shortcut.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShopAbilityShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().GetCopy(std::declval<int>()))>(
        "ShopAbilityShortcut.GetCopy");
}

// The argument type is repeated in both decltype expressions. If the parameter changes, they have
// to change with it, or the lookup may fail or settle on another overload.
auto QarnFramework::ShopAbilityShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("ShopAbilityShortcut.IsEqual");
}

auto QarnFramework::ShopAbilityShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ShopAbilityShortcut.LoadGame");
}

auto QarnFramework::ShopAbilityShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().SaveGame())>(
        "ShopAbilityShortcut.SaveGame");
}

// The type lookup goes through a non-const reference, so if the header has both a const and a
// non-const overload, the non-const one is chosen, which is also the one defined here.
auto QarnFramework::ShopAbilityShortcut::Shown()
    -> decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().Shown()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbilityShortcut&>().Shown())>(
        "ShopAbilityShortcut.Shown");
}
