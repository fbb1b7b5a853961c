/*
 * Forwards the member functions of GoodsShortcut, InstanceShortcut and StackShortcut to the
 * template Unbuilt::Result, passing each one's own return type as the template argument and a
 * "Class.Method" text as the only run-time argument. Whatever that call returns goes straight back
 * to the caller. Parameters are part of the signatures but are not read, so neither they nor the
 * object's fields influence what is passed on. The methods do not call one another and share no
 * state here, so this code sets no order of calls.
 */
#include "framework/items/shortcuts/instance_shortcut.h"

#include "unbuilt/unbuilt.h"

// The trailing return type asks the compiler what a call to this same method on a GoodsShortcut
// lvalue yields, so it repeats the type declared in the class. The operand of decltype is never
// evaluated, so this neither creates an object nor recurses. The class must already be declared at
// this point, which is why the header is included first.
auto QarnFramework::GoodsShortcut::GetIcon() -> decltype(std::declval<QarnFramework::GoodsShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().GetIcon())>("GoodsShortcut.GetIcon");
}

// The declval<int>() in the return type only supplies an argument type for overload lookup; it is
// unrelated to the value of a0. GetOccupiedSpace(5) and GetOccupiedSpace(0) therefore both pass
// just the type and the label.
auto QarnFramework::GoodsShortcut::GetOccupiedSpace(int a0)
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().GetOccupiedSpace(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().GetOccupiedSpace(
        std::declval<int>()))>("GoodsShortcut.GetOccupiedSpace");
}

// Takes a float where GetOccupiedSpace takes an int. The parameter list and both declval
// expressions have to change together, or the lookup may resolve to another overload or fail.
auto QarnFramework::GoodsShortcut::GetQuantityForSpace(float a0)
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().GetQuantityForSpace(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().GetQuantityForSpace(
        std::declval<float>()))>("GoodsShortcut.GetQuantityForSpace");
}

auto QarnFramework::GoodsShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().GetTypeContent()) {
    // The label is plain text that the compiler does not compare with the method, so renaming the
    // method means editing this string by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().GetTypeContent())>(
        "GoodsShortcut.GetTypeContent");
}

auto QarnFramework::GoodsShortcut::InventorySpacePerStack()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().InventorySpacePerStack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().InventorySpacePerStack())>(
        "GoodsShortcut.InventorySpacePerStack");
}

auto QarnFramework::GoodsShortcut::IsDropable()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().IsDropable()) {
    // The type is spelled out again because Result has no parameter from which it could be
    // deduced; the label has the same form whatever the method returns.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().IsDropable())>(
        "GoodsShortcut.IsDropable");
}

auto QarnFramework::GoodsShortcut::ItemTypeID()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().ItemTypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().ItemTypeID())>(
        "GoodsShortcut.ItemTypeID");
}

auto QarnFramework::GoodsShortcut::StackLimit()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().StackLimit()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().StackLimit())>(
        "GoodsShortcut.StackLimit");
}

// The string type is written with the inline namespace libstdc++ uses for its newer ABI, where it
// is the same type as std::string; this spelling ties the definition to that library and ABI. The
// string is taken by reference, while the two Managed handles, the variable handler and the
// callback are taken by value. This body does not invoke a4.
auto QarnFramework::GoodsShortcut::StartKeyEvent(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Foundation::Managed> a1, Foundation::Ref<Foundation::Managed> a2,
    Foundation::Ref<QarnFramework::VariableHandler> a3, Foundation::Callback<void()> a4)
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().StartKeyEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>())) {
    // The five declval arguments must follow the order of the parameter list. a1 and a2 share a
    // type, so the compiler would not notice if those two were exchanged.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().StartKeyEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>()))>("GoodsShortcut.StartKeyEvent");
}

auto QarnFramework::GoodsShortcut::Stealable() -> decltype(std::declval<QarnFramework::GoodsShortcut&>().Stealable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().Stealable())>(
        "GoodsShortcut.Stealable");
}

auto QarnFramework::GoodsShortcut::SympathyChange()
    -> decltype(std::declval<QarnFramework::GoodsShortcut&>().SympathyChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().SympathyChange())>(
        "GoodsShortcut.SympathyChange");
}

auto QarnFramework::GoodsShortcut::TypeID() -> decltype(std::declval<QarnFramework::GoodsShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GoodsShortcut&>().TypeID())>("GoodsShortcut.TypeID");
}

// From here the lookup object is an InstanceShortcut, so a return type declared in that class
// takes precedence over one it would inherit.
auto QarnFramework::InstanceShortcut::InitialVariableSettings()
    -> decltype(std::declval<QarnFramework::InstanceShortcut&>().InitialVariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InstanceShortcut&>().InitialVariableSettings())>(
        "InstanceShortcut.InitialVariableSettings");
}

// Binds the text by const reference and neither stores nor inspects it here, so an empty string
// takes the same path as a filled one.
auto QarnFramework::InstanceShortcut::SetRenameableDescription(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::InstanceShortcut&>().SetRenameableDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InstanceShortcut&>().SetRenameableDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "InstanceShortcut.SetRenameableDescription");
}

auto QarnFramework::InstanceShortcut::SetRenameableName(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::InstanceShortcut&>().SetRenameableName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // SetRenameableDescription has the same parameter list, so the label is what tells these two
    // calls apart when their return types agree.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InstanceShortcut&>().SetRenameableName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "InstanceShortcut.SetRenameableName");
}

auto QarnFramework::InstanceShortcut::Variables()
    -> decltype(std::declval<QarnFramework::InstanceShortcut&>().Variables()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InstanceShortcut&>().Variables())>(
        "InstanceShortcut.Variables");
}

// No range check is made on a0: zero, negative and positive values all lead to the same call.
auto QarnFramework::StackShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::StackShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().GetCopy(std::declval<int>()))>(
        "StackShortcut.GetCopy");
}

auto QarnFramework::StackShortcut::MarkEachAdd()
    -> decltype(std::declval<QarnFramework::StackShortcut&>().MarkEachAdd()) {
    // MarkEachAdd, MarkEachChange and MarkFirstAdd differ only in their label and in the return
    // type looked up, so a copied body needs both adjusted.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().MarkEachAdd())>(
        "StackShortcut.MarkEachAdd");
}

auto QarnFramework::StackShortcut::MarkEachChange()
    -> decltype(std::declval<QarnFramework::StackShortcut&>().MarkEachChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().MarkEachChange())>(
        "StackShortcut.MarkEachChange");
}

auto QarnFramework::StackShortcut::MarkFirstAdd()
    -> decltype(std::declval<QarnFramework::StackShortcut&>().MarkFirstAdd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().MarkFirstAdd())>(
        "StackShortcut.MarkFirstAdd");
}

auto QarnFramework::StackShortcut::SetQuantity(int a0)
    -> decltype(std::declval<QarnFramework::StackShortcut&>().SetQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().SetQuantity(std::declval<int>()))>(
        "StackShortcut.SetQuantity");
}

// Does not go through GetCopy or SetQuantity; the result comes directly from Unbuilt::Result, and
// no quantity is changed in this body.
auto QarnFramework::StackShortcut::Split(int a0)
    -> decltype(std::declval<QarnFramework::StackShortcut&>().Split(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().Split(std::declval<int>()))>(
        "StackShortcut.Split");
}

// The combatant handle is neither tested nor dereferenced, and a1 is not compared with anything
// before the call.
auto QarnFramework::StackShortcut::UnmarkSelection(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::StackShortcut&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "StackShortcut.UnmarkSelection");
}

auto QarnFramework::StackShortcut::UnmarkView(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::StackShortcut&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    // Shares its parameter types with UnmarkSelection, but each names its own method inside
    // decltype, so their return types may be changed independently in the class.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StackShortcut&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>("StackShortcut.UnmarkView");
}
