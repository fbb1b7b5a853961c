/*
 * Defines members of AbilityLeafShortcut, AbilityLinkShortcut and AbilityProxyShortcut that each
 * hand the call to Unbuilt::Result, giving it the method's own return type and a text label of the
 * form Class.Method. Control takes a single step: the arguments arrive, none is read, and what
 * Unbuilt::Result yields is returned. No member here touches a field or calls another member at
 * run time, so these bodies impose no order of calls. The return types are not written out; the
 * compiler works each one out from the class declaration in the header.
 */
#include "framework/items/shortcuts/ability_proxy_shortcut.h"

#include "unbuilt/unbuilt.h"

// The trailing return type asks what a call to this same method on an AbilityLeafShortcut lvalue
// would yield, which is the type declared in the class. The definition therefore follows the
// header when the declared return type changes. decltype does not evaluate its operand, so no
// object is needed and the method does not call itself.
auto QarnFramework::AbilityLeafShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetContent()) {
    // The GetContent call inside the template argument is unevaluated too, so only its type
    // reaches Unbuilt::Result. The one call made at run time is Unbuilt::Result with the label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetContent())>(
        "AbilityLeafShortcut.GetContent");
}

// std::declval<int>() puts the parameter into the type expression, so overload resolution looks
// for a GetCopy that accepts one int. If the signature changes, the argument list has to change in
// both decltype expressions as well, or they no longer describe a call to this overload.
auto QarnFramework::AbilityLeafShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetCopy(std::declval<int>())) {
    // The label is an ordinary literal that the compiler does not compare with the method, so a
    // rename has to change it by hand. The class part matters: AbilityLinkShortcut has a GetCopy
    // too, and only the prefix tells the two labels apart.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetCopy(std::declval<int>()))>(
        "AbilityLeafShortcut.GetCopy");
}

auto QarnFramework::AbilityLeafShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetDescription())>(
        "AbilityLeafShortcut.GetDescription");
}

// std::declval supplies an expression of the handle type without constructing a handle. It is
// legal only in unevaluated places such as decltype, so these expressions cannot be moved into
// ordinary statements of the body.
auto QarnFramework::AbilityLeafShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLeafShortcut.GetLevelUpCostString");
}

auto QarnFramework::AbilityLeafShortcut::GetName()
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetName())>(
        "AbilityLeafShortcut.GetName");
}

// The two std::declval arguments follow the order of a0 and a1, Combatant first and
// PreviewSelection second. Swapping them in the type expression would ask about a call with the
// types reversed, which this signature does not describe.
auto QarnFramework::AbilityLeafShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("AbilityLeafShortcut.GetPreview");
}

auto QarnFramework::AbilityLeafShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().GetShortName())>(
        "AbilityLeafShortcut.GetShortName");
}

// The parameter is a handle to the IShortcut interface, so a caller may compare against a shortcut
// of another class. The body makes no cast or type test before handing over to Unbuilt::Result.
auto QarnFramework::AbilityLeafShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeafShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("AbilityLeafShortcut.IsEqual");
}

// Both parameters have the same type, so only their position separates them, and the compiler
// cannot catch a caller that passes them the wrong way round.
auto QarnFramework::AbilityLinkShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLinkShortcut.CanTarget");
}

// The two flags are adjacent bools, so a call ending in (true, false) compiles just as well as one
// ending in (false, true). Their order has to be kept the same in the header, here and at the call
// sites.
auto QarnFramework::AbilityLinkShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "AbilityLinkShortcut.CanUse");
}

auto QarnFramework::AbilityLinkShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetCopy(std::declval<int>()))>(
        "AbilityLinkShortcut.GetCopy");
}

auto QarnFramework::AbilityLinkShortcut::GetDrag(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLinkShortcut.GetDrag");
}

auto QarnFramework::AbilityLinkShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLinkShortcut.GetLevelUpCostString");
}

// a1 is bound by const reference, so passing an existing optional does not copy its list. The type
// can tell std::nullopt, meaning no list was given, from a list with no entries; both take the
// same path through this body.
auto QarnFramework::AbilityLinkShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    // The const& is kept inside std::declval so that the expression is a const lvalue, just as a1
    // is. Without it the type expression would describe passing a temporary instead.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "AbilityLinkShortcut.GetPossibleTargets");
}

auto QarnFramework::AbilityLinkShortcut::GetUseCostText(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLinkShortcut.GetUseCostText");
}

auto QarnFramework::AbilityLinkShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("AbilityLinkShortcut.IsEqual");
}

// No particular UseableIn value is tested here, so adding a value to that type needs no change in
// this body.
auto QarnFramework::AbilityLinkShortcut::IsUseable(QarnFramework::UseableIn a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().IsUseable(
        std::declval<QarnFramework::UseableIn>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().IsUseable(
        std::declval<QarnFramework::UseableIn>()))>("AbilityLinkShortcut.IsUseable");
}

// Nothing is read from a0 and no field of the shortcut is assigned in this body. LoadGame and
// SaveGame do not refer to each other; the DataObject taken here and the type returned there are
// linked only through their declarations.
auto QarnFramework::AbilityLinkShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AbilityLinkShortcut.LoadGame");
}

auto QarnFramework::AbilityLinkShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().SaveGame())>(
        "AbilityLinkShortcut.SaveGame");
}

// a1 is a List taken by value, unlike the const reference in GetPossibleTargets, so the parameter
// is set up from the caller's list before the body runs. The matching std::declval has no const&
// for the same reason.
auto QarnFramework::AbilityLinkShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "AbilityLinkShortcut.Use");
}

// The class name stands in three places: the definition, the trailing return type and the template
// argument. All three have to name AbilityProxyShortcut, because naming a sibling class would pick
// up that class's return type, which need not match this declaration.
auto QarnFramework::AbilityProxyShortcut::GetMaxReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityProxyShortcut.GetMaxReuseTime");
}

auto QarnFramework::AbilityProxyShortcut::GetReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityProxyShortcut.GetReuseTime");
}

// a1 is not range checked here, so zero and negative values take the same path as positive ones.
auto QarnFramework::AbilityProxyShortcut::GetReuseTimeText(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "AbilityProxyShortcut.GetReuseTimeText");
}

auto QarnFramework::AbilityProxyShortcut::IsReuseTime(QarnFramework::EndAfter a0)
    -> decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().IsReuseTime(
        std::declval<QarnFramework::EndAfter>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().IsReuseTime(
        std::declval<QarnFramework::EndAfter>()))>("AbilityProxyShortcut.IsReuseTime");
}

// With no parameters, the object expression alone selects the member.
// std::declval<AbilityProxyShortcut&>() works even for a class that cannot be default constructed,
// because no instance is built.
auto QarnFramework::AbilityProxyShortcut::Shown()
    -> decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().Shown()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityProxyShortcut&>().Shown())>(
        "AbilityProxyShortcut.Shown");
}

// This member belongs to AbilityLinkShortcut although it follows the AbilityProxyShortcut
// definitions. The position of an out-of-class definition has no effect on ownership or dispatch;
// the qualified name and the label are what tie it to its class.
auto QarnFramework::AbilityLinkShortcut::UpdateAbility(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().UpdateAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLinkShortcut&>().UpdateAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLinkShortcut.UpdateAbility");
}
