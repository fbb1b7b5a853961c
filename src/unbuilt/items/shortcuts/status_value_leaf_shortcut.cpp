/*
 * Implements the StatusValueLeafShortcut methods as single calls to Unbuilt::Result, covering its
 * texts, icon, preview, identity and comparison. Control goes straight from the caller to Result
 * and back, with the return type taken from the class declaration and a label saying which method
 * was called. No getter builds on another, so a change to one body does not alter what the others
 * return.
 */
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"

#include "unbuilt/unbuilt.h"

// When a method returns a class by value, defining it needs that class to be complete. The type
// never appears by name here, so its full definition has to arrive through the included headers; a
// forward declaration would satisfy the header but not this definition.
auto QarnFramework::StatusValueLeafShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetContent())>(
        "StatusValueLeafShortcut.GetContent");
}

auto QarnFramework::StatusValueLeafShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetCopy(
        std::declval<int>()))>("StatusValueLeafShortcut.GetCopy");
}

auto QarnFramework::StatusValueLeafShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetDescription())>(
        "StatusValueLeafShortcut.GetDescription");
}

// The result is not cached in the object: a second call goes through Result again with the same
// label.
auto QarnFramework::StatusValueLeafShortcut::GetIcon()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetIcon())>(
        "StatusValueLeafShortcut.GetIcon");
}

// The label is separate from GetIcon's, although one name begins with the other; an exact match on
// the label tells them apart, while a prefix match would not.
auto QarnFramework::StatusValueLeafShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetIconTextCode())>(
        "StatusValueLeafShortcut.GetIconTextCode");
}

auto QarnFramework::StatusValueLeafShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusValueLeafShortcut.GetInfo");
}

// The combatant is not queried for a level or for funds, so the text does not vary with a0. A
// change to the declared text type in the header reaches this definition on the next build without
// an edit here.
auto QarnFramework::StatusValueLeafShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusValueLeafShortcut.GetLevelUpCostString");
}

auto QarnFramework::StatusValueLeafShortcut::GetName()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetName())>(
        "StatusValueLeafShortcut.GetName");
}

// The order of the two std::declval arguments must follow the parameter list, combatant first and
// selection second. Both are Ref types but to different classes, so the reversed order would
// describe a different call.
auto QarnFramework::StatusValueLeafShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                        Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("StatusValueLeafShortcut.GetPreview");
}

auto QarnFramework::StatusValueLeafShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetShortName())>(
        "StatusValueLeafShortcut.GetShortName");
}

auto QarnFramework::StatusValueLeafShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().GetTypeContent())>(
        "StatusValueLeafShortcut.GetTypeContent");
}

// Calling ID() inside decltype only inspects its type; the same expression in the body outside
// decltype would call the method again without end.
auto QarnFramework::StatusValueLeafShortcut::ID()
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().ID())>(
        "StatusValueLeafShortcut.ID");
}

// Does not compare ID() values or look at the type of a0; the answer is whatever Result gives for
// the declared return type.
auto QarnFramework::StatusValueLeafShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeafShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("StatusValueLeafShortcut.IsEqual");
}
