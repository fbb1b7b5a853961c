/*
 * Forms the CombatantHandler surface for registering, finding, locking and updating combatants and
 * groups, with each method passing through Unbuilt::Result. The helper is given the declared
 * return type and a label, and its result is returned unchanged; the arguments do not reach it.
 * Lookups come in families that share parameter order, some returning their result and some also
 * taking lists by reference. No handler field is touched directly here, so these bodies themselves
 * enforce no call order.
 */
#include "framework/combatants/core/combatant_handler.h"

#include "unbuilt/unbuilt.h"

// The flag a1 has no counterpart in AddInBattle or Remove. The trailing return type repeats the
// parameter types, so a changed parameter has to be updated in the parameter list, in the decltype
// and in the Result argument.
auto QarnFramework::CombatantHandler::Add(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    // The Result argument is the same expression as the trailing return type, so the value needs
    // no conversion on the way out. This also works when the declared type is void, since a void
    // function may return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>("CombatantHandler.Add");
}

// Takes a Group handle where Add takes a Combatant. The separate name means the choice does not
// depend on overload resolution between the two handle types.
auto QarnFramework::CombatantHandler::AddGroup(Foundation::Ref<QarnFramework::Group> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().AddGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().AddGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("CombatantHandler.AddGroup");
}

// Has no flag, unlike Add, so a call copied from Add with two arguments does not compile here.
auto QarnFramework::CombatantHandler::AddInBattle(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().AddInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().AddInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.AddInBattle");
}

// Takes no combatant, so a caller cannot narrow the check to one of them through this call.
auto QarnFramework::CombatantHandler::CheckDeath()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().CheckDeath()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().CheckDeath())>(
        "CombatantHandler.CheckDeath");
}

// Numbers and pointers convert to bool without a diagnostic being required: Clear(0) passes false,
// while Clear(2) and a non-null pointer pass true.
auto QarnFramework::CombatantHandler::Clear(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Clear(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Clear(std::declval<bool>()))>(
        "CombatantHandler.Clear");
}

// No combatant is passed in, so assigning the identifier to one is left to the caller, for example
// through Combatant::SetGUID.
auto QarnFramework::CombatantHandler::CreateGUID()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().CreateGUID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().CreateGUID())>(
        "CombatantHandler.CreateGUID");
}

// The group counterpart of CreateGUID, with the same empty parameter list. Mixing the two up would
// compile if their declared return types agree.
auto QarnFramework::CombatantHandler::CreateGroupGUID()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().CreateGroupGUID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().CreateGroupGUID())>(
        "CombatantHandler.CreateGroupGUID");
}

// Takes no argument naming a battle, and this body makes no check that one is running.
auto QarnFramework::CombatantHandler::EndBattle()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().EndBattle())>(
        "CombatantHandler.EndBattle");
}

// Carries no detail about what changed, since there is no parameter for it. Contrast GUIDChanged,
// which names the combatant concerned.
auto QarnFramework::CombatantHandler::FireChanged()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().FireChanged()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().FireChanged())>(
        "CombatantHandler.FireChanged");
}

// The string is a const reference. If the caller passes the combatant's own stored string, a1
// aliases that storage, so a write to it during the call would show through a1 as well.
auto QarnFramework::CombatantHandler::GUIDChanged(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GUIDChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // Both arguments are spelled out so that the decltype names a complete call; default arguments
    // in the class would not take part in forming it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GUIDChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantHandler.GUIDChanged");
}

// First of nine Get overloads, told apart by their parameter types and count. This one starts from
// a position and takes no list to fill, so its result comes back through the return value. The
// three adjacent Consider parameters share one type, so swapping a4, a5 and a6 compiles silently.
auto QarnFramework::CombatantHandler::Get(
    Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1, bool a2,
    Foundation::Ref<QarnFramework::IRange> a3, QarnFramework::Consider a4, QarnFramework::Consider a5,
    QarnFramework::Consider a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a7)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::IRange>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The argument types inside decltype choose the overload. If one were changed to suit another
    // Get, the type could quietly come from that overload instead, and the return types of the
    // nine need not agree.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::IRange>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.Get");
}

// The position lookup with a list put in front, which shifts the other parameters by one: the
// position moves from a0 to a1 and the callback from a7 to a8. The list is a non-const reference,
// so it has to be a named list owned by the caller.
auto QarnFramework::CombatantHandler::Get(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0, Engine::Vector3 const& a1,
    Foundation::Ref<QarnFramework::Combatant> a2, bool a3, Foundation::Ref<QarnFramework::IRange> a4,
    QarnFramework::Consider a5, QarnFramework::Consider a6, QarnFramework::Consider a7,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a8)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::IRange>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // List& in declval yields an lvalue, as the parameter needs. Without the & the expression
    // would be an rvalue and this overload would drop out of consideration.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::IRange>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.Get");
}

// Takes two lists of the same type by non-const reference, so exchanging a0 and a1 compiles, and
// passing one list for both makes them aliases. It has two Consider parameters where the
// neighbouring overloads with a range have three, so Consider arguments cannot be carried over one
// for one.
auto QarnFramework::CombatantHandler::Get(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a1, Foundation::Ref<QarnFramework::Combatant> a2,
    bool a3, Foundation::Ref<QarnFramework::IRange> a4, QarnFramework::Consider a5, QarnFramework::Consider a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a7)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The second List& is what separates this call from the overload below, whose second parameter
    // is a combatant handle.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.Get");
}

// Centres on a combatant handle instead of a position, but otherwise keeps the order of the
// position lookup: flag, range, three Consider values, callback. The callback receives two
// combatants and returns bool; the types do not tell which of the two plays which role.
auto QarnFramework::CombatantHandler::Get(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0, Foundation::Ref<QarnFramework::Combatant> a1,
    bool a2, Foundation::Ref<QarnFramework::IRange> a3, QarnFramework::Consider a4, QarnFramework::Consider a5,
    QarnFramework::Consider a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a7)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.Get");
}

// The short form with a list: no reference combatant, range or callback, so filtering can be
// steered by the flag and the two Consider values alone.
auto QarnFramework::CombatantHandler::Get(Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0, bool a1,
                                          QarnFramework::Consider a2, QarnFramework::Consider a3)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>())) {
    // With four arguments and a bool in second place, this call cannot be taken for the overloads
    // that expect a combatant, a position or a second list there.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>()))>("CombatantHandler.Get");
}

// Same parameters as the list version above minus the leading list, so a1 there is a0 here and the
// callback is a6. GetNearest and GetRandom share this exact parameter list, so switching between
// the three is a change of name at the call site.
auto QarnFramework::CombatantHandler::Get(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, Foundation::Ref<QarnFramework::IRange> a2,
    QarnFramework::Consider a3, QarnFramework::Consider a4, QarnFramework::Consider a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a6)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The callback is written with its full signature. It is part of the type, so a callback over
    // grid cells, as GetInGridRange uses, is a different type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.Get");
}

// The counterpart of the short list form without the list. Its leading bool can attract unintended
// arguments, since numbers and pointers convert to bool.
auto QarnFramework::CombatantHandler::Get(bool a0, QarnFramework::Consider a1, QarnFramework::Consider a2)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(std::declval<bool>(),
                                                                     std::declval<QarnFramework::Consider>(),
                                                                     std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<bool>(), std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>()))>(
        "CombatantHandler.Get");
}

// An int matches exactly here. A lone bool prefers the bool overload if the class makes that
// callable with one argument; otherwise it promotes, so Get(true) would arrive as 1.
auto QarnFramework::CombatantHandler::Get(int a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(std::declval<int>())) {
    // declval<int>() stands for an int rvalue, which keeps this expression on the int overload and
    // away from the bool one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(std::declval<int>()))>(
        "CombatantHandler.Get");
}

// Pass a real std::string rather than a literal. A literal decays to a pointer, and a pointer
// converts to bool by a standard conversion, which ranks ahead of building a string. If the bool
// overload is callable with one argument, Get("x") would go there with true.
auto QarnFramework::CombatantHandler::Get(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The label is the same for the nine Get overloads, so it identifies the method name but not
    // which overload was entered.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantHandler.Get");
}

// Whether callers get a copy or a reference is settled by the class declaration, and decltype
// preserves that choice. With a declared reference, writing auto at the call site still makes a
// copy, while auto& does not.
auto QarnFramework::CombatantHandler::GetAll() -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetAll()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetAll())>(
        "CombatantHandler.GetAll");
}

// Shares its full parameter list with GetFactions, so the compiler cannot catch one being used for
// the other unless their return types differ. It has two Consider values, one fewer than
// GetNearest.
auto QarnFramework::CombatantHandler::GetByFaction(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, Foundation::Ref<QarnFramework::IRange> a2,
    QarnFramework::Consider a3, QarnFramework::Consider a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a5)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetByFaction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The combatant is passed as a handle by value, while the callback goes by const reference, so
    // the callback is not copied merely by making the call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetByFaction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetByFaction");
}

// a0 is a bare int with no range check here. Other integers and a bool convert to it, so a wrong
// value does not show up as a type error.
auto QarnFramework::CombatantHandler::GetFactionGroups(int a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactionGroups(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactionGroups(
        std::declval<int>()))>("CombatantHandler.GetFactionGroups");
}

// Adds an int between the combatant and the flag compared with GetByFaction. Since int and bool
// convert to each other, a swapped pair compiles: passing true, 3 for a1, a2 arrives as a1 = 1 and
// a2 = true.
auto QarnFramework::CombatantHandler::GetFactionMembers(
    Foundation::Ref<QarnFramework::Combatant> a0, int a1, bool a2, Foundation::Ref<QarnFramework::IRange> a3,
    QarnFramework::Consider a4, QarnFramework::Consider a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a6)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactionMembers(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The order int then bool has to be repeated exactly. Because the two convert implicitly, a
    // swapped pair in this expression could still compile and hide the mismatch with the parameter
    // list.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactionMembers(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetFactionMembers");
}

// Matches GetByFaction parameter for parameter. The label and the name in the decltype are what
// separate the two bodies, so both need changing when one is copied from the other.
auto QarnFramework::CombatantHandler::GetFactions(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, Foundation::Ref<QarnFramework::IRange> a2,
    QarnFramework::Consider a3, QarnFramework::Consider a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a5)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactions(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The compiler checks the method name in the decltype but not the one in the label string, so
    // a rename in the class leaves the label stale until it is edited by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetFactions(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetFactions");
}

// Looks up by string as one of the Get overloads does, but under its own name, so there is no bool
// overload to compete and a string literal converts to std::string as expected.
auto QarnFramework::CombatantHandler::GetGroup(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetGroup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetGroup(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantHandler.GetGroup");
}

// Three flags followed by two ints make this the easiest signature to misorder. Passing 2 for a4
// and true for a5 compiles and arrives as a4 = true and a5 = 1. The callback differs from the
// other lookups: it takes a combatant and two grid cells, so a two-combatant filter cannot be
// reused as it stands.
auto QarnFramework::CombatantHandler::GetInGridRange(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0, Foundation::Ref<QarnFramework::Combatant> a1,
    bool a2, bool a3, bool a4, int a5, int a6, QarnFramework::Consider a7, QarnFramework::Consider a8,
    QarnFramework::Consider a9,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)> const& a10)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetInGridRange(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)> const&>())) {
    // The template argument mirrors the eleven parameters a0 to a10 in order. A missing one would
    // make the expression ill-formed, unless the class supplies a default for it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetInGridRange(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)> const&>()))>("CombatantHandler.GetInGridRange");
}

// Takes the parameters of the combatant-based Get in the same order and has no list to fill, so
// whatever is found has to come back through the return type.
auto QarnFramework::CombatantHandler::GetNearest(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, Foundation::Ref<QarnFramework::IRange> a2,
    QarnFramework::Consider a3, QarnFramework::Consider a4, QarnFramework::Consider a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a6)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetNearest(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The three Consider values are indistinguishable by type here too, so changing their order in
    // the class gives no compile error in this file.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetNearest(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetNearest");
}

// Puts three extra parameters in front of the GetNearest list: a combatant, an int and a sort
// type. From a3 on the two match, so a3 here corresponds to a0 there and a9 to a6. The two
// combatant handles a0 and a3 have the same type, so exchanging them compiles.
auto QarnFramework::CombatantHandler::GetOffset(
    Foundation::Ref<QarnFramework::Combatant> a0, int a1, QarnFramework::TargetSelectionSortType a2,
    Foundation::Ref<QarnFramework::Combatant> a3, bool a4, Foundation::Ref<QarnFramework::IRange> a5,
    QarnFramework::Consider a6, QarnFramework::Consider a7, QarnFramework::Consider a8,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a9)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetOffset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<QarnFramework::TargetSelectionSortType>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    // The int is signed, so the signature admits negative and zero values as well as positive
    // ones; this body does not clamp a1.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetOffset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<QarnFramework::TargetSelectionSortType>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetOffset");
}

// Same parameter list as GetNearest, including the filter callback, so one prepared set of
// arguments serves both. No seed or generator can be passed in, so a caller cannot fix the outcome
// through this signature.
auto QarnFramework::CombatantHandler::GetRandom(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, Foundation::Ref<QarnFramework::IRange> a2,
    QarnFramework::Consider a3, QarnFramework::Consider a4, QarnFramework::Consider a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::Combatant>)> const& a6)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GetRandom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GetRandom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::IRange>>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::Combatant>)> const&>()))>(
        "CombatantHandler.GetRandom");
}

// The group version of GUIDChanged. The handle type differs, so passing a combatant is rejected
// unless a conversion to a Group handle exists.
auto QarnFramework::CombatantHandler::GroupGUIDChanged(
    Foundation::Ref<QarnFramework::Group> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().GroupGUIDChanged(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The const in the string type has to stay: a non-const reference in declval would still bind
    // to the parameter, but would no longer mirror the signature.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().GroupGUIDChanged(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantHandler.GroupGUIDChanged");
}

// The query of the locking trio. It shares its one parameter type with Lock and Unlock, and the
// definition has no const, so a const declaration would have to be matched here.
auto QarnFramework::CombatantHandler::IsLocked(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().IsLocked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().IsLocked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.IsLocked");
}

// No guard object is taken or built here, so nothing in this body releases a lock at the end of a
// scope; a caller pairs it with Unlock explicitly, on early exits as well.
auto QarnFramework::CombatantHandler::Lock(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Lock(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Lock(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.Lock");
}

// Names one combatant by handle, with no argument for the old or new state, so the change itself
// is not described by the call.
auto QarnFramework::CombatantHandler::NotifyFactionAggressionStateChange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().NotifyFactionAggressionStateChange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().NotifyFactionAggressionStateChange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "CombatantHandler.NotifyFactionAggressionStateChange");
}

// Because the handle is passed by value, the caller still holds its own handle after the call and
// should not read the call as clearing it.
auto QarnFramework::CombatantHandler::Remove(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.Remove");
}

// Removes by group handle, not by identifier. A caller that has just the string would go through
// GetGroup first.
auto QarnFramework::CombatantHandler::RemoveGroup(Foundation::Ref<QarnFramework::Group> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().RemoveGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().RemoveGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("CombatantHandler.RemoveGroup");
}

// The battle-side counterpart of AddInBattle, with a separate name and label from Remove, so a
// caller must choose between the two deliberately.
auto QarnFramework::CombatantHandler::RemoveInBattle(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().RemoveInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().RemoveInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.RemoveInBattle");
}

// Takes no positions or combatants, so what is to be spawned cannot be chosen through the
// arguments.
auto QarnFramework::CombatantHandler::SpawnBattle()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().SpawnBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().SpawnBattle())>(
        "CombatantHandler.SpawnBattle");
}

// Has an empty parameter list like SpawnBattle and EndBattle, and this body does not test whether
// either has run before.
auto QarnFramework::CombatantHandler::StartRealTimeAreaBattle()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().StartRealTimeAreaBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().StartRealTimeAreaBattle())>(
        "CombatantHandler.StartRealTimeAreaBattle");
}

// No time step is passed in, so per-frame code cannot hand over its delta through this call.
auto QarnFramework::CombatantHandler::Tick() -> decltype(std::declval<QarnFramework::CombatantHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Tick())>("CombatantHandler.Tick");
}

// This body does not compare a0 with an earlier Lock, so matching the two calls is the caller's
// responsibility.
auto QarnFramework::CombatantHandler::Unlock(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().Unlock(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().Unlock(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHandler.Unlock");
}

// Kept apart from Tick, and neither body calls the other, so code that drives the handler has to
// call both if it wants both.
auto QarnFramework::CombatantHandler::UpdateAnimations()
    -> decltype(std::declval<QarnFramework::CombatantHandler&>().UpdateAnimations()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHandler&>().UpdateAnimations())>(
        "CombatantHandler.UpdateAnimations");
}
