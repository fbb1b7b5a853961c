/*
 * Defines the methods of MarkNewContent in two groups, each method forwarding its label to
 * Unbuilt::Result. The parameterless ones are non-const, while the mark and unmark ones are const
 * and take an IMarkNewContent. No body reads or writes a field, and no method relies on another
 * having run first.
 */
#include "framework/gui/contents/mark_new_content.h"

#include "unbuilt/unbuilt.h"

// Using decltype instead of plain auto keeps references in the return type. If the member is
// declared to return int&, decltype of the call is int&, whereas plain auto would deduce int and
// no longer match the declaration.
auto QarnFramework::MarkNewContent::AIBehaviour()
    -> decltype(std::declval<QarnFramework::MarkNewContent&>().AIBehaviour()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().AIBehaviour())>(
        "MarkNewContent.AIBehaviour");
}

auto QarnFramework::MarkNewContent::AIRuleset()
    -> decltype(std::declval<QarnFramework::MarkNewContent&>().AIRuleset()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().AIRuleset())>(
        "MarkNewContent.AIRuleset");
}

auto QarnFramework::MarkNewContent::Armor() -> decltype(std::declval<QarnFramework::MarkNewContent&>().Armor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().Armor())>("MarkNewContent.Armor");
}

// Only the return type and the label separate this from its parameterless neighbours, so a new
// method of this kind needs its own name in three spots: the definition, both decltype expressions
// and the string.
auto QarnFramework::MarkNewContent::CraftingRecipe()
    -> decltype(std::declval<QarnFramework::MarkNewContent&>().CraftingRecipe()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().CraftingRecipe())>(
        "MarkNewContent.CraftingRecipe");
}

auto QarnFramework::MarkNewContent::Item() -> decltype(std::declval<QarnFramework::MarkNewContent&>().Item()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().Item())>("MarkNewContent.Item");
}

// The trailing const is part of the signature and must agree with the class declaration; without
// it this would define a different member function, which the compiler rejects if the class does
// not declare it.
auto QarnFramework::MarkNewContent::MarkEachAdd(Foundation::Ref<QarnFramework::IMarkNewContent> a0) const
    -> decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkEachAdd(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>())) {
    // The object is declared const here to mirror the const method. With a non-const object,
    // overload resolution would prefer a non-const overload of the same name if there were one,
    // and the type could then come from the wrong function.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkEachAdd(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>()))>("MarkNewContent.MarkEachAdd");
}

auto QarnFramework::MarkNewContent::MarkEachChange(Foundation::Ref<QarnFramework::IMarkNewContent> a0) const
    -> decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkEachChange(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkEachChange(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>()))>("MarkNewContent.MarkEachChange");
}

// Shares its parameter list and constness with MarkEachAdd and MarkEachChange. It does not call
// either of them, so a change to one is not picked up by the others.
auto QarnFramework::MarkNewContent::MarkFirstAdd(Foundation::Ref<QarnFramework::IMarkNewContent> a0) const
    -> decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkFirstAdd(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MarkNewContent&>().MarkFirstAdd(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>()))>("MarkNewContent.MarkFirstAdd");
}

// a1 arrives by value and is not range-checked or used as an index here, so zero and negative
// numbers follow the same path as any other.
auto QarnFramework::MarkNewContent::UnmarkSelection(Foundation::Ref<QarnFramework::IMarkNewContent> a0, int a1) const
    -> decltype(std::declval<const QarnFramework::MarkNewContent&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MarkNewContent&>().UnmarkSelection(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>(), std::declval<int>()))>(
        "MarkNewContent.UnmarkSelection");
}

auto QarnFramework::MarkNewContent::UnmarkView(Foundation::Ref<QarnFramework::IMarkNewContent> a0, int a1) const
    -> decltype(std::declval<const QarnFramework::MarkNewContent&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>(), std::declval<int>())) {
    // UnmarkView and UnmarkSelection take identical arguments, so the compiler would not notice if
    // their labels were swapped.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MarkNewContent&>().UnmarkView(
        std::declval<Foundation::Ref<QarnFramework::IMarkNewContent>>(), std::declval<int>()))>(
        "MarkNewContent.UnmarkView");
}

auto QarnFramework::MarkNewContent::Weapon() -> decltype(std::declval<QarnFramework::MarkNewContent&>().Weapon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MarkNewContent&>().Weapon())>("MarkNewContent.Weapon");
}
