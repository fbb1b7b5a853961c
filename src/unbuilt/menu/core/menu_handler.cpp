/*
 * MenuHandler groups the requests that concern menus as a whole: closing menus and shops, showing
 * or closing the save and shop backgrounds, registering shops, and changing or testing the user.
 * After an empty constructor, its methods each turn a request into one Unbuilt::Result call typed
 * by the method's own declaration. They pass no state to each other, so AddShop leaves nothing for
 * RemoveShop or CloseAllShops to find.
 */
#include "framework/menu/core/menu_handler.h"

#include "unbuilt/unbuilt.h"

// The empty body adds no set-up, so members start from their in-class initialisers or default
// construction. A plain int or pointer member without an initialiser would be left indeterminate.
QarnFramework::MenuHandler::MenuHandler() {}

// const on the method and on the declval object go together; dropping the second could select a
// non-const overload with a different return type.
auto QarnFramework::MenuHandler::GetCurrentSortOption() const
    -> decltype(std::declval<const QarnFramework::MenuHandler&>().GetCurrentSortOption()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuHandler&>().GetCurrentSortOption())>(
        "MenuHandler.GetCurrentSortOption");
}

// Clear does not call CloseAllMenus or CloseAllShops, so clearing and closing are separate
// requests.
auto QarnFramework::MenuHandler::Clear() -> decltype(std::declval<QarnFramework::MenuHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().Clear())>("MenuHandler.Clear");
}

// Calling through an object expression is valid for static and non-static members alike, so this
// form suits either declaration. The definition itself may not repeat the word static. No instance
// is created or cached in this body.
auto QarnFramework::MenuHandler::Instance() -> decltype(std::declval<QarnFramework::MenuHandler&>().Instance()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().Instance())>("MenuHandler.Instance");
}

// Tick does not loop over menus or shops and does not reach the Tick methods of the menu parts
// from here.
auto QarnFramework::MenuHandler::Tick() -> decltype(std::declval<QarnFramework::MenuHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().Tick())>("MenuHandler.Tick");
}

// The flag is not passed on to the individual Close(bool) methods of the menu parts.
auto QarnFramework::MenuHandler::CloseAllMenus(bool a0)
    -> decltype(std::declval<QarnFramework::MenuHandler&>().CloseAllMenus(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().CloseAllMenus(std::declval<bool>()))>(
        "MenuHandler.CloseAllMenus");
}

// Shops are closed by their own request; CloseAllMenus does not include this call.
auto QarnFramework::MenuHandler::CloseAllShops()
    -> decltype(std::declval<QarnFramework::MenuHandler&>().CloseAllShops()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().CloseAllShops())>(
        "MenuHandler.CloseAllShops");
}

// No count of earlier ShowGeneralSaveBG calls is kept, so the two need not be balanced as far as
// these bodies go.
auto QarnFramework::MenuHandler::CloseGeneralSaveBG()
    -> decltype(std::declval<QarnFramework::MenuHandler&>().CloseGeneralSaveBG()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().CloseGeneralSaveBG())>(
        "MenuHandler.CloseGeneralSaveBG");
}

auto QarnFramework::MenuHandler::ShowGeneralSaveBG()
    -> decltype(std::declval<QarnFramework::MenuHandler&>().ShowGeneralSaveBG()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().ShowGeneralSaveBG())>(
        "MenuHandler.ShowGeneralSaveBG");
}

// The screen is not added to a container here, so passing the same shop twice is neither detected
// nor treated differently.
auto QarnFramework::MenuHandler::AddShop(Foundation::Ref<QarnFramework::ShopScreen> a0)
    -> decltype(std::declval<QarnFramework::MenuHandler&>().AddShop(
        std::declval<Foundation::Ref<QarnFramework::ShopScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().AddShop(
        std::declval<Foundation::Ref<QarnFramework::ShopScreen>>()))>("MenuHandler.AddShop");
}

// RemoveShop does not call this after the last shop goes, so hiding the shop background is a
// request of its own.
auto QarnFramework::MenuHandler::CloseGeneralShopBG()
    -> decltype(std::declval<QarnFramework::MenuHandler&>().CloseGeneralShopBG()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().CloseGeneralShopBG())>(
        "MenuHandler.CloseGeneralShopBG");
}

// There is no search for a0, so a shop that was never added takes the same path as one that was.
auto QarnFramework::MenuHandler::RemoveShop(Foundation::Ref<QarnFramework::ShopScreen> a0)
    -> decltype(std::declval<QarnFramework::MenuHandler&>().RemoveShop(
        std::declval<Foundation::Ref<QarnFramework::ShopScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().RemoveShop(
        std::declval<Foundation::Ref<QarnFramework::ShopScreen>>()))>("MenuHandler.RemoveShop");
}

// AddShop does not trigger this background; a caller that wants both has to ask for both.
auto QarnFramework::MenuHandler::ShowGeneralShopBG()
    -> decltype(std::declval<QarnFramework::MenuHandler&>().ShowGeneralShopBG()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().ShowGeneralShopBG())>(
        "MenuHandler.ShowGeneralShopBG");
}

// a1 and a2 are both bool and adjacent, so swapping them compiles without a warning; check their
// order against the header at the call site.
auto QarnFramework::MenuHandler::ChangeUser(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::MenuHandler&>().ChangeUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuHandler&>().ChangeUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "MenuHandler.ChangeUser");
}

// The two Consider arguments share a type and are told apart by position alone. The combatant is
// not compared with anything stored by ChangeUser.
auto QarnFramework::MenuHandler::IsUser(Foundation::Ref<QarnFramework::Combatant> a0, QarnFramework::Consider a1,
                                        QarnFramework::Consider a2) const
    -> decltype(std::declval<const QarnFramework::MenuHandler&>().IsUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuHandler&>().IsUser(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>()))>("MenuHandler.IsUser");
}
