/*
 * Answers the ShopWrapperShortcut methods through Unbuilt::Result, and gives the class a
 * constructor with an empty body. Each method hands over two things: its return type, looked up in
 * the class declaration, and a fixed label made of class and method name. The shortcut and number
 * given to the constructor play no part in later calls, and no method passes its arguments or the
 * object itself on to Result.
 */
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"

#include "unbuilt/unbuilt.h"

// a0 does not influence the price: the result depends only on the return type and the label, so
// calls for two different combatants follow one path. SellPrice has the same shape and differs
// only in the member it looks up and the label it passes.
auto QarnFramework::ShopWrapperShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ShopWrapperShortcut.BuyPrice");
}

auto QarnFramework::ShopWrapperShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().FormatQuantity(
        std::declval<int>()))>("ShopWrapperShortcut.FormatQuantity");
}

// a0 is not compared with Quantity() or checked against zero, so GetCopy(0), GetCopy(1) and
// GetCopy(-1) all reach the same call.
auto QarnFramework::ShopWrapperShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetCopy(std::declval<int>()))>(
        "ShopWrapperShortcut.GetCopy");
}

auto QarnFramework::ShopWrapperShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ShopWrapperShortcut.GetInfo");
}

auto QarnFramework::ShopWrapperShortcut::GetOccupiedSpace(int a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetOccupiedSpace(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().GetOccupiedSpace(
        std::declval<int>()))>("ShopWrapperShortcut.GetOccupiedSpace");
}

auto QarnFramework::ShopWrapperShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("ShopWrapperShortcut.IsEqual");
}

// The label leaves out the QarnFramework namespace and uses a dot instead of "::", so a text
// search for the C++ qualified name will not find it.
auto QarnFramework::ShopWrapperShortcut::ItemTypeID()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().ItemTypeID())>(
        "ShopWrapperShortcut.ItemTypeID");
}

// The Ref is a by-value parameter, so a0 is this call's own handle and is destroyed on return; the
// body keeps no copy of it in the object.
auto QarnFramework::ShopWrapperShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ShopWrapperShortcut.LoadGame");
}

// MarkEachAdd, MarkEachChange and MarkFirstAdd are easy to mix up because their bodies have one
// shape. The method name occurs four times in each: in the definition, the return type, the
// template argument and the label. The compiler checks the first three against the class, but a
// wrong label still compiles.
auto QarnFramework::ShopWrapperShortcut::MarkEachAdd()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkEachAdd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkEachAdd())>(
        "ShopWrapperShortcut.MarkEachAdd");
}

auto QarnFramework::ShopWrapperShortcut::MarkEachChange()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkEachChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkEachChange())>(
        "ShopWrapperShortcut.MarkEachChange");
}

auto QarnFramework::ShopWrapperShortcut::MarkFirstAdd()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkFirstAdd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().MarkFirstAdd())>(
        "ShopWrapperShortcut.MarkFirstAdd");
}

// Does not consult a stored count. After SetQuantity(5), this call still passes only its return
// type and its label, and the 5 is not carried over.
auto QarnFramework::ShopWrapperShortcut::Quantity()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Quantity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Quantity())>(
        "ShopWrapperShortcut.Quantity");
}

auto QarnFramework::ShopWrapperShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SaveGame())>(
        "ShopWrapperShortcut.SaveGame");
}

auto QarnFramework::ShopWrapperShortcut::SellPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ShopWrapperShortcut.SellPrice");
}

// This type lookup is independent of SellPrice, and the body does not call SellPrice to reach its
// answer.
auto QarnFramework::ShopWrapperShortcut::Sellable()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Sellable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Sellable())>(
        "ShopWrapperShortcut.Sellable");
}

auto QarnFramework::ShopWrapperShortcut::SetQuantity(int a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SetQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().SetQuantity(
        std::declval<int>()))>("ShopWrapperShortcut.SetQuantity");
}

auto QarnFramework::ShopWrapperShortcut::Split(int a0)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Split(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().Split(std::declval<int>()))>(
        "ShopWrapperShortcut.Split");
}

// UnmarkSelection and UnmarkView take the same parameters in the same order, so swapping their
// names inside a decltype would still compile if both return the same type. Keep the looked-up
// member and the label in step with the method being defined.
auto QarnFramework::ShopWrapperShortcut::UnmarkSelection(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "ShopWrapperShortcut.UnmarkSelection");
}

auto QarnFramework::ShopWrapperShortcut::UnmarkView(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "ShopWrapperShortcut.UnmarkView");
}

// A constructor has no return type, so there is nothing to look up and Result is not involved.
// With no initialiser list, bases and members start from their in-class initialisers or default
// initialisation, and neither a0 nor a1 is stored.
QarnFramework::ShopWrapperShortcut::ShopWrapperShortcut(Foundation::Ref<QarnFramework::IShortcut> a0, int a1) {}

auto QarnFramework::ShopWrapperShortcut::CurrencyID()
    -> decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().CurrencyID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopWrapperShortcut&>().CurrencyID())>(
        "ShopWrapperShortcut.CurrencyID");
}
