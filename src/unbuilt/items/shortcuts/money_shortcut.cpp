/*
 * Supplies bodies for MoneyShortcut methods that all work the same way: each returns
 * Unbuilt::Result, instantiated with the method's own declared return type and given a
 * "Class.Method" text label. The return types are read from the class declaration through
 * decltype, so the header has to be included before the first definition. No body reads a field,
 * uses its arguments or calls another method, so the methods share no state here and need no
 * particular order of calls.
 */
#include "framework/items/shortcuts/money_shortcut.h"

#include "unbuilt/unbuilt.h"

// The trailing return type asks what type a call to this method would have, which leaves the
// header as the place where that type is spelled out. decltype does not evaluate its operand, so
// naming FormatQuantity inside its own signature causes no recursion, and std::declval gives a
// MoneyShortcut reference without an object being created.
auto QarnFramework::MoneyShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().FormatQuantity(std::declval<int>())) {
    // The text argument says nothing about the return type, so the type is passed explicitly. For
    // a method declared to return bool, for instance, the decltype yields bool and the call
    // becomes Result<bool>(label).
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().FormatQuantity(std::declval<int>()))>(
        "MoneyShortcut.FormatQuantity");
}

auto QarnFramework::MoneyShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetContent())>(
        "MoneyShortcut.GetContent");
}

// std::declval<int>() stands for an int argument without a value, so overload resolution picks the
// version that takes an int, the same one being defined here.
auto QarnFramework::MoneyShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetCopy(std::declval<int>()))>(
        "MoneyShortcut.GetCopy");
}

auto QarnFramework::MoneyShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetDescription())>(
        "MoneyShortcut.GetDescription");
}

// Unlike a plain auto return, decltype of a call keeps a reference or const reference exactly as
// declared, so the definition matches the header whichever form it uses.
auto QarnFramework::MoneyShortcut::GetIcon() -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetIcon())>("MoneyShortcut.GetIcon");
}

auto QarnFramework::MoneyShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetIconTextCode())>(
        "MoneyShortcut.GetIconTextCode");
}

auto QarnFramework::MoneyShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoneyShortcut.GetInfo");
}

auto QarnFramework::MoneyShortcut::GetName() -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetName())>("MoneyShortcut.GetName");
}

auto QarnFramework::MoneyShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetPortrait(std::declval<int>()))>(
        "MoneyShortcut.GetPortrait");
}

auto QarnFramework::MoneyShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetShortName())>(
        "MoneyShortcut.GetShortName");
}

auto QarnFramework::MoneyShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().GetTypeContent())>(
        "MoneyShortcut.GetTypeContent");
}

auto QarnFramework::MoneyShortcut::IsDropable()
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().IsDropable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().IsDropable())>(
        "MoneyShortcut.IsDropable");
}

// a0 is never dereferenced, so the path is the same whatever it refers to, this object included.
auto QarnFramework::MoneyShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("MoneyShortcut.IsEqual");
}

auto QarnFramework::MoneyShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("MoneyShortcut.LoadGame");
}

auto QarnFramework::MoneyShortcut::SaveGame() -> decltype(std::declval<QarnFramework::MoneyShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().SaveGame())>(
        "MoneyShortcut.SaveGame");
}

// Returning the call directly also suits a method declared void, because C++ lets a void function
// return an expression of type void.
auto QarnFramework::MoneyShortcut::SetQuantity(int a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().SetQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().SetQuantity(std::declval<int>()))>(
        "MoneyShortcut.SetQuantity");
}

auto QarnFramework::MoneyShortcut::Split(int a0)
    -> decltype(std::declval<QarnFramework::MoneyShortcut&>().Split(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().Split(std::declval<int>()))>(
        "MoneyShortcut.Split");
}

auto QarnFramework::MoneyShortcut::TypeID() -> decltype(std::declval<QarnFramework::MoneyShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoneyShortcut&>().TypeID())>("MoneyShortcut.TypeID");
}
