/*
 * Defines members of AbilityShortcut, which follow one pattern apart from OnConstructed and the
 * constructor: the body passes the method's declared return type and an AbilityShortcut.Method
 * label to Unbuilt::Result and returns what that yields. OnConstructed instead runs the
 * InstanceShortcut step, and the constructor has an empty body. The bodies share no state: none
 * reads or writes a field by name, and none calls another AbilityShortcut method at run time.
 * Results that look related, such as a minimum and a maximum, are therefore obtained
 * independently. Signatures are tied to the header through decltype, while the labels are plain
 * text kept in step by hand.
 */
#include "framework/items/shortcuts/ability_shortcut.h"

#include "unbuilt/unbuilt.h"

// The part of a member definition after its qualified name is looked up in the scope of the class.
// That is why the decltype expression may name the method even where the header declares it
// protected or private.
auto QarnFramework::AbilityShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The template argument repeats the expression of the trailing return type, so the type
    // requested from Unbuilt::Result and the type this function returns agree. Editing only one of
    // them would let the two drift apart.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.BuyPrice");
}

// Both values of a1 lead to the same call, and the menu part handle in a0 is not dereferenced
// here. The label carries only class and method, so it does not show which menu part or flag the
// call was made with.
auto QarnFramework::AbilityShortcut::CallCombatantSelection(Foundation::Ref<QarnFramework::BaseMenuPart> a0, bool a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "AbilityShortcut.CallCombatantSelection");
}

// This query takes no Combatant, while CanLevelUpSpend and CheckLevelUp do. None of the three
// calls another, so an answer from one is not derived from the others in these bodies.
auto QarnFramework::AbilityShortcut::CanLevelUp()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CanLevelUp()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CanLevelUp())>(
        "AbilityShortcut.CanLevelUp");
}

auto QarnFramework::AbilityShortcut::CanLevelUpSpend(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.CanLevelUpSpend");
}

// a0 and a1 share one type and differ only by position. The order in the std::declval list has no
// visible effect while the types are equal, so it is the parameter list that callers have to
// follow.
auto QarnFramework::AbilityShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.CanTarget");
}

// The four combinations of a1 and a2 share one path. For instance, (false, false) and (true, true)
// both reach Unbuilt::Result with the same label, since the flags are not part of what is passed
// on.
auto QarnFramework::AbilityShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "AbilityShortcut.CanUse");
}

auto QarnFramework::AbilityShortcut::CancelCastingText()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CancelCastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CancelCastingText())>(
        "AbilityShortcut.CancelCastingText");
}

// decltype keeps the declared form of the result: a method declared to return T& gives T&, and one
// declared to return T gives T. A reference return in the header is therefore not silently turned
// into a copy by this definition.
auto QarnFramework::AbilityShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CastTimeSettings())>(
        "AbilityShortcut.CastTimeSettings");
}

auto QarnFramework::AbilityShortcut::CastingText()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CastingText())>(
        "AbilityShortcut.CastingText");
}

// The int is neither clamped nor compared with MinLevelPoints or MaxLevelPoints in this body, so
// values outside that range are not filtered out here.
auto QarnFramework::AbilityShortcut::CheckLevelUp(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "AbilityShortcut.CheckLevelUp");
}

auto QarnFramework::AbilityShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetContent())>(
        "AbilityShortcut.GetContent");
}

// This body does not invoke the AbilityShortcut constructor and does not interpret a0. Zero, one
// and negative arguments all produce the same call.
auto QarnFramework::AbilityShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetCopy(std::declval<int>()))>(
        "AbilityShortcut.GetCopy");
}

auto QarnFramework::AbilityShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetDescription())>(
        "AbilityShortcut.GetDescription");
}

auto QarnFramework::AbilityShortcut::GetIcon() -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetIcon())>(
        "AbilityShortcut.GetIcon");
}

auto QarnFramework::AbilityShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetIconTextCode())>(
        "AbilityShortcut.GetIconTextCode");
}

// The combatant is taken as a handle by value, so this function has its own handle for the length
// of the call. The body does not keep it, so nothing here holds on to a0 after the return.
auto QarnFramework::AbilityShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.GetLevelUpCostString");
}

// GetMaxReuseTime and GetReuseTime take the same argument but are separate calls. Neither body
// compares its result with the other, so no ordering between the two values is enforced here.
auto QarnFramework::AbilityShortcut::GetMaxReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetMaxReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.GetMaxReuseTime");
}

auto QarnFramework::AbilityShortcut::GetName() -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetName())>(
        "AbilityShortcut.GetName");
}

// a0 is passed to neither a lookup nor a bounds check in this body, so it is not treated as an
// index here.
auto QarnFramework::AbilityShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPortrait(std::declval<int>()))>(
        "AbilityShortcut.GetPortrait");
}

// The optional lets a caller pass std::nullopt for no list at all, which is distinct from an
// engaged optional holding an empty list. Because a1 is a const reference, the body could not
// change the caller's list through it.
auto QarnFramework::AbilityShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "AbilityShortcut.GetPossibleTargets");
}

// The std::declval list mirrors the parameter list: a0 supplies the Combatant and a1 the
// PreviewSelection. A third parameter would need a third entry both in the trailing return type
// and in the template argument below.
auto QarnFramework::AbilityShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("AbilityShortcut.GetPreview");
}

auto QarnFramework::AbilityShortcut::GetReuseTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetReuseTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.GetReuseTime");
}

// The combatant and the int both take part in choosing the overload, but neither value reaches the
// label. Calls with different a1 values therefore cannot be told apart by the text given to
// Unbuilt::Result.
auto QarnFramework::AbilityShortcut::GetReuseTimeText(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetReuseTimeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "AbilityShortcut.GetReuseTimeText");
}

// There is no fallback from the short name to GetName here. The two methods use separate labels
// and neither calls the other.
auto QarnFramework::AbilityShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetShortName())>(
        "AbilityShortcut.GetShortName");
}

auto QarnFramework::AbilityShortcut::GetTypeContent()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetTypeContent())>(
        "AbilityShortcut.GetTypeContent");
}

auto QarnFramework::AbilityShortcut::GetUseCostText(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetUseCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.GetUseCostText");
}

// InitialVariableSettings and VariableSettings are independent members with their own declared
// return types. Changing one in the header alters only the matching definition here.
auto QarnFramework::AbilityShortcut::InitialVariableSettings()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().InitialVariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().InitialVariableSettings())>(
        "AbilityShortcut.InitialVariableSettings");
}

// The handle is to IShortcut, not AbilityShortcut, so the parameter type does not guarantee that
// both sides are of the same class. No identity shortcut exists in this body: comparing an object
// with itself takes the same path as comparing two different ones.
auto QarnFramework::AbilityShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("AbilityShortcut.IsEqual");
}

// IsGroupTarget, IsNoneTarget and IsSingleTarget are three separate queries. Nothing in these
// bodies makes them exclusive of one another, so that exactly one of them holds is not a rule
// enforced here.
auto QarnFramework::AbilityShortcut::IsGroupTarget()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsGroupTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsGroupTarget())>(
        "AbilityShortcut.IsGroupTarget");
}

auto QarnFramework::AbilityShortcut::IsNoneTarget()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsNoneTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsNoneTarget())>(
        "AbilityShortcut.IsNoneTarget");
}

auto QarnFramework::AbilityShortcut::IsReuseTime(QarnFramework::EndAfter a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsReuseTime(std::declval<QarnFramework::EndAfter>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsReuseTime(
        std::declval<QarnFramework::EndAfter>()))>("AbilityShortcut.IsReuseTime");
}

auto QarnFramework::AbilityShortcut::IsSingleTarget()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsSingleTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsSingleTarget())>(
        "AbilityShortcut.IsSingleTarget");
}

auto QarnFramework::AbilityShortcut::IsUseable(QarnFramework::UseableIn a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsUseable(std::declval<QarnFramework::UseableIn>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsUseable(
        std::declval<QarnFramework::UseableIn>()))>("AbilityShortcut.IsUseable");
}

// a0 is not unpacked and no field is assigned, so this body itself leaves the object's fields as
// they were. The label names the method but not the data object that was passed.
auto QarnFramework::AbilityShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AbilityShortcut.LoadGame");
}

// MaxLevelPoints and MinLevelPoints are obtained through separate calls, with no check here that
// the minimum does not exceed the maximum.
auto QarnFramework::AbilityShortcut::MaxLevelPoints()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().MaxLevelPoints()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().MaxLevelPoints())>(
        "AbilityShortcut.MaxLevelPoints");
}

auto QarnFramework::AbilityShortcut::MinLevelPoints()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().MinLevelPoints()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().MinLevelPoints())>(
        "AbilityShortcut.MinLevelPoints");
}

// Unlike the other methods here, this one has no return statement. That is valid only because the
// type derived from the header is void; if the declaration were given a value to return, the body
// would need a return statement as well.
auto QarnFramework::AbilityShortcut::OnConstructed()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().OnConstructed()) {
    // The qualified name selects the InstanceShortcut version directly and bypasses virtual
    // dispatch. An unqualified OnConstructed() would name this same method and recurse without
    // end.
    InstanceShortcut::OnConstructed();
}

// The handle in a0 is not stored in a field by this body, so nothing here records which combatant
// the call was made for. UnregisterStatusChanges takes its combatant as an argument as well and
// does not consult this method.
auto QarnFramework::AbilityShortcut::RegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.RegisterStatusChanges");
}

auto QarnFramework::AbilityShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().SaveGame())>(
        "AbilityShortcut.SaveGame");
}

// SpendExperience does not first ask UsesExperience or CanLevelUpSpend. In these bodies the three
// are independent, so a caller that needs one of those answers has to make that call itself.
auto QarnFramework::AbilityShortcut::SpendExperience(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.SpendExperience");
}

// The string type is spelled through std::__cxx11, the inline namespace libstdc++ uses for its
// newer string ABI. With that ABI it is the same type as std::string, so callers can pass a
// std::string; a standard library without that namespace would not accept this spelling.
auto QarnFramework::AbilityShortcut::StartKeyEvent(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Foundation::Managed> a1, Foundation::Ref<Foundation::Managed> a2,
    Foundation::Ref<QarnFramework::VariableHandler> a3, Foundation::Callback<void()> a4)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().StartKeyEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>())) {
    // a1 and a2 are both plain Managed handles and can be swapped without a compile error, whereas
    // a3 and a4 have types of their own. The body neither invokes nor stores the a4 callback, so
    // it does not run from here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().StartKeyEvent(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>()))>("AbilityShortcut.StartKeyEvent");
}

// a1 and a2 are adjacent ints, so the compiler accepts them in either order. The body does not
// compare them, which means a call with equal values, such as (5, 5), is handled like one with
// different values, such as (5, 6).
auto QarnFramework::AbilityShortcut::StatusValueChanged(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "AbilityShortcut.StatusValueChanged");
}

auto QarnFramework::AbilityShortcut::ToggleTargetRange()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().ToggleTargetRange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().ToggleTargetRange())>(
        "AbilityShortcut.ToggleTargetRange");
}

auto QarnFramework::AbilityShortcut::TypeID() -> decltype(std::declval<QarnFramework::AbilityShortcut&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().TypeID())>(
        "AbilityShortcut.TypeID");
}

// No registration record is looked up, so a call without an earlier RegisterStatusChanges, or a
// second call for the same combatant, takes the same path as the first.
auto QarnFramework::AbilityShortcut::UnregisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.UnregisterStatusChanges");
}

// The target list is received by value and is not iterated here, so an empty list, a single target
// and a list with repeated entries are not treated differently. CanUse, CanTarget and InRange are
// not called from this body either, so it does no checking of the user or targets of its own.
auto QarnFramework::AbilityShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                         Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "AbilityShortcut.Use");
}

// The combatant and the int are both needed to select this overload. SpendExperience takes only
// the combatant, so the two signatures cannot be exchanged.
auto QarnFramework::AbilityShortcut::UsesExperience(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "AbilityShortcut.UsesExperience");
}

auto QarnFramework::AbilityShortcut::VariableSettings()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().VariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().VariableSettings())>(
        "AbilityShortcut.VariableSettings");
}

// GetActiveLevel, GetPassiveLevel and LevelFormatted each go to Unbuilt::Result separately.
// LevelFormatted does not build its result from the other two in this code.
auto QarnFramework::AbilityShortcut::GetActiveLevel()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetActiveLevel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetActiveLevel())>(
        "AbilityShortcut.GetActiveLevel");
}

// The argument is not written to a field here, and GetActiveLevel does not read one, so these two
// bodies share no level value.
auto QarnFramework::AbilityShortcut::SetUseLevel(int a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().SetUseLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().SetUseLevel(std::declval<int>()))>(
        "AbilityShortcut.SetUseLevel");
}

// If the header declares a handle or reference type for the result, that exact type is what both
// decltype expressions produce. Callers that chain onto Setting() see the declared type and not
// one chosen here.
auto QarnFramework::AbilityShortcut::Setting() -> decltype(std::declval<QarnFramework::AbilityShortcut&>().Setting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().Setting())>(
        "AbilityShortcut.Setting");
}

auto QarnFramework::AbilityShortcut::GetPassiveLevel()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPassiveLevel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetPassiveLevel())>(
        "AbilityShortcut.GetPassiveLevel");
}

auto QarnFramework::AbilityShortcut::LevelFormatted()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().LevelFormatted()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().LevelFormatted())>(
        "AbilityShortcut.LevelFormatted");
}

// a0 is a handle to the general Managed type, and the body does no downcast on it. The object
// expression in decltype is valid whether the header declares this method static or not, because
// C++ allows a static member to be called through an object.
auto QarnFramework::AbilityShortcut::GetAbilityShortcut(Foundation::Ref<Foundation::Managed> a0)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().GetAbilityShortcut(
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().GetAbilityShortcut(
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("AbilityShortcut.GetAbilityShortcut");
}

auto QarnFramework::AbilityShortcut::IsPassive()
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().IsPassive()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().IsPassive())>(
        "AbilityShortcut.IsPassive");
}

// This takes the same pair of parameters as GetPossibleTargets but does not call it, so no target
// list is built here just to test whether it is empty. As the signatures are written out
// separately, a change to the optional list type has to be made in both methods.
auto QarnFramework::AbilityShortcut::HasPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().HasPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().HasPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "AbilityShortcut.HasPossibleTargets");
}

// Both handles are Combatants, so their order is fixed by position alone. CanTarget has the same
// signature, but neither method consults the other here; the label is what distinguishes the two
// calls.
auto QarnFramework::AbilityShortcut::InRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AbilityShortcut&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityShortcut&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityShortcut.InRange");
}

// There is no initializer list and the body is empty, so bases and members get their default
// initialization or the initializers written in the class. The three arguments are not copied into
// fields here, and this body does not call OnConstructed.
QarnFramework::AbilityShortcut::AbilityShortcut(int a0, int a1, QarnFramework::AbilityState a2) {}
