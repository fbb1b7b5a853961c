/*
 * Defines methods for the command shortcuts, among them the defend, escape and none variants, as
 * one-statement bodies that pass a "Class.Method" label to Unbuilt::Result and return its result.
 * Each return type is looked up from the class declaration at compile time, so the header stays
 * the single place where it is set. Combatants, target lists and flags are accepted but not
 * inspected, and no member is read or written. DefendShortcut, EscapeShortcut and NoneShortcut
 * define the same five methods with the same parameters, so what separates them here is the class
 * used for the type lookup and the label.
 */
#include "framework/items/shortcuts/command_shortcut.h"

#include "unbuilt/unbuilt.h"

// This is the one method here owned by ActionCommandShortcut instead of CommandShortcut. When
// copying a body between the two, change the class inside both decltype expressions as well: a
// leftover name still compiles if both classes declare the same return type, and then silently
// ties this method to the wrong declaration.
auto QarnFramework::ActionCommandShortcut::GetUseCostText(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionCommandShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCommandShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionCommandShortcut.GetUseCostText");
}

// Lookup starts in CommandShortcut, and a member found there hides one of the same name in a base
// class. The result type is therefore the one CommandShortcut itself declares, even if a base
// declares something more general.
auto QarnFramework::CommandShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetContent())>(
        "CommandShortcut.GetContent");
}

// The body makes no copy and never reads a0, so GetCopy(1) and GetCopy(0) are the same call to
// Result. The int is passed on only as a type, through declval<int>(), and its value is dropped.
auto QarnFramework::CommandShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetCopy(std::declval<int>()))>(
        "CommandShortcut.GetCopy");
}

auto QarnFramework::CommandShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetDescription())>(
        "CommandShortcut.GetDescription");
}

// decltype keeps a reference if the declaration returns one, so Result is then instantiated with a
// reference type. Replacing it with plain auto would not do: the definition has to repeat the
// declared return type, not deduce its own.
auto QarnFramework::CommandShortcut::GetIcon() -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetIcon())>(
        "CommandShortcut.GetIcon");
}

auto QarnFramework::CommandShortcut::GetName() -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetName())>(
        "CommandShortcut.GetName");
}

// a1 can be in three states: no list, an empty list, or a list with entries. The first two are
// different values of the optional, but this body tests neither, so all three end in the same
// labelled call. It is also the one parameter in this file taken by const reference, so passing an
// existing optional does not copy the list inside it.
auto QarnFramework::CommandShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    // The const& has to be repeated inside declval. It makes the query pass a const lvalue, just
    // as a1 is declared; without it the query would pass an rvalue, which could select another
    // overload if one were added.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "CommandShortcut.GetPossibleTargets");
}

auto QarnFramework::CommandShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().GetShortName())>(
        "CommandShortcut.GetShortName");
}

// The parameter is the general IShortcut reference, not a CommandShortcut, so callers may pass any
// kind of shortcut. No cast or type test takes place here, and comparing an object with itself
// follows the same path as comparing it with null.
auto QarnFramework::CommandShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("CommandShortcut.IsEqual");
}

// No data object is built in this body and no member is read; the value returned comes entirely
// from Result.
auto QarnFramework::CommandShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::CommandShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CommandShortcut&>().SaveGame())>(
        "CommandShortcut.SaveGame");
}

// a1 and a2 are both bool, so the compiler won't notice if a caller swaps them. Here all four
// combinations of the two flags lead to the same call, and the combatant isn't consulted.
auto QarnFramework::DefendShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::DefendShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "DefendShortcut.CanUse");
}

// The definition needs a complete return type if it returns by value, although decltype alone
// would accept an incomplete one. The includes above must therefore bring in the full type, not
// just a forward declaration.
auto QarnFramework::DefendShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::DefendShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendShortcut&>().CastTimeSettings())>(
        "DefendShortcut.CastTimeSettings");
}

// Neither the combatant nor the battle system type influences the outcome, as there is no branch
// on a1. Its type still matters to the lookup, because it is part of what selects the overload.
auto QarnFramework::DefendShortcut::GetActionCost(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  QarnFramework::BattleSystemType a1)
    -> decltype(std::declval<QarnFramework::DefendShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>()))>(
        "DefendShortcut.GetActionCost");
}

auto QarnFramework::DefendShortcut::Texts() -> decltype(std::declval<QarnFramework::DefendShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendShortcut&>().Texts())>("DefendShortcut.Texts");
}

// The target list is taken by value, so the parameter is a List object of its own, unlike the
// const reference in GetPossibleTargets. An empty list is not treated specially, and no target is
// visited. CanUse is not called first: this body does not depend on its answer.
auto QarnFramework::DefendShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                        Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::DefendShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "DefendShortcut.Use");
}

// Matches DefendShortcut::CanUse except for the class name in its four places. The two share no
// helper, so a change to one does not carry over to the other.
auto QarnFramework::EscapeShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::EscapeShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "EscapeShortcut.CanUse");
}

auto QarnFramework::EscapeShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::EscapeShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeShortcut&>().CastTimeSettings())>(
        "EscapeShortcut.CastTimeSettings");
}

// The return type comes from EscapeShortcut's own declaration, so it may differ from that of
// DefendShortcut::GetActionCost without any edit here.
auto QarnFramework::EscapeShortcut::GetActionCost(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  QarnFramework::BattleSystemType a1)
    -> decltype(std::declval<QarnFramework::EscapeShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>()))>(
        "EscapeShortcut.GetActionCost");
}

auto QarnFramework::EscapeShortcut::Texts() -> decltype(std::declval<QarnFramework::EscapeShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeShortcut&>().Texts())>("EscapeShortcut.Texts");
}

// The return statement also fits a void declaration: a void function may return an expression of
// type void. That lets this body keep the same form whether or not Use gives back a value.
auto QarnFramework::EscapeShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                        Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::EscapeShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "EscapeShortcut.Use");
}

// NoneShortcut gets no special answer such as a fixed false; it goes through Result exactly as the
// defend and escape variants do.
auto QarnFramework::NoneShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::NoneShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "NoneShortcut.CanUse");
}

auto QarnFramework::NoneShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::NoneShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneShortcut&>().CastTimeSettings())>(
        "NoneShortcut.CastTimeSettings");
}

auto QarnFramework::NoneShortcut::GetActionCost(Foundation::Ref<QarnFramework::Combatant> a0,
                                                QarnFramework::BattleSystemType a1)
    -> decltype(std::declval<QarnFramework::NoneShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>()))>(
        "NoneShortcut.GetActionCost");
}

// The label names the class that defines the method, not the dynamic type of the object. A class
// derived from NoneShortcut that inherits this method would still pass "NoneShortcut.Texts".
auto QarnFramework::NoneShortcut::Texts() -> decltype(std::declval<QarnFramework::NoneShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneShortcut&>().Texts())>("NoneShortcut.Texts");
}

// Neither a0 nor a1 is touched, so a null user or an empty list changes nothing in the path taken.
// The two arguments are still constructed for the call and destroyed after it, since both are
// passed by value.
auto QarnFramework::NoneShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                      Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::NoneShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "NoneShortcut.Use");
}
