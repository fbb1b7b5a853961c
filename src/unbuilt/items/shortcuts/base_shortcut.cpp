/*
 * Gives the BaseShortcut and ForwardingShortcut methods below a uniform body: it reads no argument
 * and no member, and returns what Unbuilt::Result yields for a type and a text label. The type is
 * taken from the method's own declaration through decltype, so the header decides it. The label is
 * the class name, a dot and the method name, without the namespace. No method here calls another
 * or changes the object, so these bodies impose no order of calls. std::declval and the framework
 * types reach this file through the two includes.
 */
#include "framework/items/shortcuts/base_shortcut.h"

#include "unbuilt/unbuilt.h"

// The trailing return type asks the compiler what calling this same method would return. An
// operand of decltype is never evaluated, so naming FormatQuantity inside its own signature and
// body causes no recursion and needs no real object. The number plays no part in the result: 5, 0
// and -3 all lead to the same call with the label "BaseShortcut.FormatQuantity".
auto QarnFramework::BaseShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::BaseShortcut&>().FormatQuantity(std::declval<int>())) {
    // Result gets its type explicitly because its sole argument is a string, which says nothing
    // about the type wanted. Using the same decltype expression as the signature keeps the two in
    // step when the header's return type changes.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseShortcut&>().FormatQuantity(std::declval<int>()))>(
        "BaseShortcut.FormatQuantity");
}

// A parameter's type is written three times: in the parameter list, in the return type and in the
// body. All three have to change together, since the declval arguments select the overload whose
// return type is used. a0 is never dereferenced here, so a null reference takes the same path as a
// set one.
auto QarnFramework::BaseShortcut::GetDrag(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BaseShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BaseShortcut.GetDrag");
}

// With no parameters, the type query is just a call on an lvalue from declval. The reference in
// BaseShortcut& makes that a call on a non-const object, matching this definition, which has no
// const qualifier.
auto QarnFramework::BaseShortcut::GetSelectedData()
    -> decltype(std::declval<QarnFramework::BaseShortcut&>().GetSelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseShortcut&>().GetSelectedData())>(
        "BaseShortcut.GetSelectedData");
}

// Nothing is read from a0 and no field is written, so the object is the same before and after as
// far as this body goes. If the header declares the return type as void, the return statement
// stays legal as long as the Result call is itself of type void.
auto QarnFramework::BaseShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BaseShortcut.LoadGame");
}

auto QarnFramework::BaseShortcut::SaveGame() -> decltype(std::declval<QarnFramework::BaseShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseShortcut&>().SaveGame())>("BaseShortcut.SaveGame");
}

// From here on the owner is ForwardingShortcut. The class name stands in four places per method:
// the definition, the return type, the body's type argument and the label. The compiler can't
// check the label, so a rename has to update it by hand.
auto QarnFramework::ForwardingShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ForwardingShortcut.BuyPrice");
}

// Despite the class name, the body asks no other shortcut for its content; the labelled Result
// call is all that happens. The same holds for the other ForwardingShortcut methods below.
auto QarnFramework::ForwardingShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetContent())>(
        "ForwardingShortcut.GetContent");
}

auto QarnFramework::ForwardingShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetDescription())>(
        "ForwardingShortcut.GetDescription");
}

auto QarnFramework::ForwardingShortcut::GetIcon()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetIcon())>(
        "ForwardingShortcut.GetIcon");
}

auto QarnFramework::ForwardingShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetIconTextCode())>(
        "ForwardingShortcut.GetIconTextCode");
}

// The declval argument is an rvalue of the Ref type, which fits a parameter taken by value. No
// temporary Ref is created for it, because the expression exists only for its type.
auto QarnFramework::ForwardingShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ForwardingShortcut.GetInfo");
}

auto QarnFramework::ForwardingShortcut::GetName()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetName())>(
        "ForwardingShortcut.GetName");
}

// a0 is not range-checked or used as an index here; indexes 0 and 7, for example, give the
// identical call.
auto QarnFramework::ForwardingShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetPortrait(
        std::declval<int>()))>("ForwardingShortcut.GetPortrait");
}

// Both argument types appear in the type query, in declaration order. Leaving one out or swapping
// them would make the query fail to compile or pick a different overload, possibly with another
// return type.
auto QarnFramework::ForwardingShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("ForwardingShortcut.GetPreview");
}

auto QarnFramework::ForwardingShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetShortName())>(
        "ForwardingShortcut.GetShortName");
}

auto QarnFramework::ForwardingShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().GetTypeContent())>(
        "ForwardingShortcut.GetTypeContent");
}

// The label ends in the method name exactly as written, so this one is "ForwardingShortcut.ID" and
// the one below is "ForwardingShortcut.TypeID". The two are told apart by that text even if their
// return types are the same.
auto QarnFramework::ForwardingShortcut::ID() -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().ID())>("ForwardingShortcut.ID");
}

auto QarnFramework::ForwardingShortcut::TypeID()
    -> decltype(std::declval<QarnFramework::ForwardingShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ForwardingShortcut&>().TypeID())>(
        "ForwardingShortcut.TypeID");
}
