/*
 * Routes content creation for the shop's stock types, and the saving and loading of ShopData, to
 * Unbuilt::Result, with a Class.Method string that tells which definition was reached. The
 * CreateContent definitions share one shape: an int comes in, and the return type is read back
 * from the class declaration. Loaded item data takes another path, running from ShopAbility
 * through ShopBaseItem to BaseData. No body here reads or writes a field itself.
 */
#include "framework/items/trade/shop_stock.h"

#include "unbuilt/unbuilt.h"

// The same call is spelled in two decltypes, once for the return type and once for the template
// argument, and both resolve to the type declared in the header. Neither is evaluated, so the
// method does not call itself.
auto QarnFramework::ShopAIBehaviour::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopAIBehaviour&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAIBehaviour&>().CreateContent(
        std::declval<int>()))>("ShopAIBehaviour.CreateContent");
}

// The string is written by hand and nothing ties it to the method, so a rename has to change it
// too.
auto QarnFramework::ShopAIRuleset::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopAIRuleset&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAIRuleset&>().CreateContent(std::declval<int>()))>(
        "ShopAIRuleset.CreateContent");
}

auto QarnFramework::ShopAbility::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopAbility&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopAbility&>().CreateContent(std::declval<int>()))>(
        "ShopAbility.CreateContent");
}

// Data climbs two levels: this call reaches ShopBaseItem::SetData, which passes its argument to
// BaseData::SetData. There is no return statement, so the declared return type has to stay void.
auto QarnFramework::ShopAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    ShopBaseItem::SetData(a0);
}

auto QarnFramework::ShopArmor::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopArmor&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopArmor&>().CreateContent(std::declval<int>()))>(
        "ShopArmor.CreateContent");
}

// A change here also reaches ShopAbility, whose SetData ends in this call.
auto QarnFramework::ShopBaseItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopBaseItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::ShopCombatant::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopCombatant&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopCombatant&>().CreateContent(std::declval<int>()))>(
        "ShopCombatant.CreateContent");
}

auto QarnFramework::ShopCraftingRecipe::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopCraftingRecipe&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopCraftingRecipe&>().CreateContent(
        std::declval<int>()))>("ShopCraftingRecipe.CreateContent");
}

// The declval argument takes the place of a0 when the overload is chosen, so a new parameter type
// has to be repeated in both decltypes.
auto QarnFramework::ShopData::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ShopData.LoadGame");
}

auto QarnFramework::ShopData::SaveGame() -> decltype(std::declval<QarnFramework::ShopData&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopData&>().SaveGame())>("ShopData.SaveGame");
}

auto QarnFramework::ShopItem::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopItem&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopItem&>().CreateContent(std::declval<int>()))>(
        "ShopItem.CreateContent");
}

auto QarnFramework::ShopQuest::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopQuest&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopQuest&>().CreateContent(std::declval<int>()))>(
        "ShopQuest.CreateContent");
}

auto QarnFramework::ShopWeapon::CreateContent(int a0)
    -> decltype(std::declval<QarnFramework::ShopWeapon&>().CreateContent(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWeapon&>().CreateContent(std::declval<int>()))>(
        "ShopWeapon.CreateContent");
}
