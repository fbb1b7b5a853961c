/*
 * Supplies methods and constructors for six actions derived from BaseAction: changing a member,
 * death, defending, escaping, joining a battle and doing nothing. Each class defines ActionAdded,
 * ActionStartSetup, Calculate and CanUse, while ActionEndSetup, Shortcut and the target methods
 * appear for some of them. The methods go directly to Unbuilt::Result with a label naming the
 * class, and they neither call one another nor read their arguments. The constructors, placed at
 * the end, hand the first combatant to BaseAction, so creating an action does not pass through
 * Unbuilt::Result in this code.
 */
#include "framework/battle/actions/command_actions.h"

#include "unbuilt/unbuilt.h"

// Not called by the constructor, so creating a ChangeMemberAction and adding it remain two
// separate moments.
auto QarnFramework::ChangeMemberAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().ActionAdded())>(
        "ChangeMemberAction.ActionAdded");
}

// Runs independently of ActionAdded: it checks no flag to see whether that came first.
auto QarnFramework::ChangeMemberAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().ActionStartSetup())>(
        "ChangeMemberAction.ActionStartSetup");
}

// The callback takes a Ref to ActionResults and returns void, so results are meant to travel to
// the caller through its argument. This body does not invoke a4 itself. The same five parameters
// are used by the Calculate of the other actions here, and a change to the shape has to be made in
// the whole group.
auto QarnFramework::ChangeMemberAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    // The callback type in the probe keeps its const&, so the existing Callback object is matched
    // as an lvalue and no conversion from some other callable enters into choosing the overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "ChangeMemberAction.Calculate");
}

// The target is judged alone, without a list or settings. SetTarget and SetTargets do not call
// this, so they do not reject a combatant by themselves.
auto QarnFramework::ChangeMemberAction::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ChangeMemberAction.CanTarget");
}

// This class also has its own CanTarget. The two are not linked: CanUse takes no combatant and
// does not ask CanTarget about one.
auto QarnFramework::ChangeMemberAction::CanUse()
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().CanUse())>(
        "ChangeMemberAction.CanUse");
}

// Takes a single handle by value. It does not pass through SetTargets with a one-element list, so
// behaviour added to one of the two methods does not reach the other.
auto QarnFramework::ChangeMemberAction::SetTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ChangeMemberAction.SetTarget");
}

// The list is const and by reference: the caller keeps ownership, and code that wants the targets
// to outlive the call would have to copy them instead of keeping the reference.
auto QarnFramework::ChangeMemberAction::SetTargets(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::ChangeMemberAction&>().SetTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeMemberAction&>().SetTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "ChangeMemberAction.SetTargets");
}

// The lookup starts in DeathAction, so the deduced type is that of its own declaration, not of a
// version in a base class.
auto QarnFramework::DeathAction::ActionAdded() -> decltype(std::declval<QarnFramework::DeathAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DeathAction&>().ActionAdded())>(
        "DeathAction.ActionAdded");
}

// The closing counterpart of ActionStartSetup by name and shape alone: it does not test whether
// the start ran.
auto QarnFramework::DeathAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::DeathAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DeathAction&>().ActionEndSetup())>(
        "DeathAction.ActionEndSetup");
}

auto QarnFramework::DeathAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::DeathAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DeathAction&>().ActionStartSetup())>(
        "DeathAction.ActionStartSetup");
}

// The combatant list is const, but its elements are Refs. Constness of the list therefore guards
// its length and entries, and does not by itself promise that the combatants behind the handles
// stay unchanged.
auto QarnFramework::DeathAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::DeathAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DeathAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "DeathAction.Calculate");
}

// Takes the place of BaseAction::CanUse for calls made on a DeathAction, without delegating to it.
// A rule added to the base body would not apply here unless it were called explicitly.
auto QarnFramework::DeathAction::CanUse() -> decltype(std::declval<QarnFramework::DeathAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DeathAction&>().CanUse())>("DeathAction.CanUse");
}

auto QarnFramework::DefendAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::DefendAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().ActionAdded())>(
        "DefendAction.ActionAdded");
}

// Matches the ActionEndSetup of DeathAction, EscapeAction and NoneAction in form, yet is its own
// body; shared clean-up would have to go into each or into a common helper.
auto QarnFramework::DefendAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::DefendAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().ActionEndSetup())>(
        "DefendAction.ActionEndSetup");
}

auto QarnFramework::DefendAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::DefendAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().ActionStartSetup())>(
        "DefendAction.ActionStartSetup");
}

// The float and the bool stand next to each other and convert implicitly, so swapping them
// compiles. Passing true, 0.5f arrives as a1 = 1.0f and a2 = true, because a non-zero float
// becomes true.
auto QarnFramework::DefendAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::DefendAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "DefendAction.Calculate");
}

auto QarnFramework::DefendAction::CanUse() -> decltype(std::declval<QarnFramework::DefendAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().CanUse())>("DefendAction.CanUse");
}

// Takes no argument and builds nothing itself; the return type, including whether it is a handle
// or a reference, follows the header.
auto QarnFramework::DefendAction::Shortcut() -> decltype(std::declval<QarnFramework::DefendAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefendAction&>().Shortcut())>("DefendAction.Shortcut");
}

auto QarnFramework::EscapeAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::EscapeAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().ActionAdded())>(
        "EscapeAction.ActionAdded");
}

// Does not call StopAction or other BaseAction methods, so ending an escape has no effect on the
// base through this body.
auto QarnFramework::EscapeAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::EscapeAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().ActionEndSetup())>(
        "EscapeAction.ActionEndSetup");
}

auto QarnFramework::EscapeAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::EscapeAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().ActionStartSetup())>(
        "EscapeAction.ActionStartSetup");
}

// Here too the list may be empty without a special case, since its size is not looked at. The
// world object handle is likewise passed by value and not followed.
auto QarnFramework::EscapeAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::EscapeAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "EscapeAction.Calculate");
}

auto QarnFramework::EscapeAction::CanUse() -> decltype(std::declval<QarnFramework::EscapeAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().CanUse())>("EscapeAction.CanUse");
}

// Defined apart from the Shortcut of DefendAction and NoneAction. The label prefix "EscapeAction"
// is what identifies the caller's action type in Unbuilt::Result.
auto QarnFramework::EscapeAction::Shortcut() -> decltype(std::declval<QarnFramework::EscapeAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EscapeAction&>().Shortcut())>("EscapeAction.Shortcut");
}

auto QarnFramework::JoinBattleAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::JoinBattleAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::JoinBattleAction&>().ActionAdded())>(
        "JoinBattleAction.ActionAdded");
}

// JoinBattleAction pairs this with ActionAdded and does not call that method, so set-up work that
// must happen once has to be placed in one of the two deliberately.
auto QarnFramework::JoinBattleAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::JoinBattleAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::JoinBattleAction&>().ActionStartSetup())>(
        "JoinBattleAction.ActionStartSetup");
}

// The signature must stay identical to the Calculate of the sibling actions if they are to be
// called through one common interface. A differing parameter type would declare a separate
// function that hides the shared one instead of replacing it.
auto QarnFramework::JoinBattleAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::JoinBattleAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::JoinBattleAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "JoinBattleAction.Calculate");
}

// Has no access to the battle to be joined through a parameter, so a condition on it would have to
// be read from the object.
auto QarnFramework::JoinBattleAction::CanUse() -> decltype(std::declval<QarnFramework::JoinBattleAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::JoinBattleAction&>().CanUse())>(
        "JoinBattleAction.CanUse");
}

auto QarnFramework::NoneAction::ActionAdded() -> decltype(std::declval<QarnFramework::NoneAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().ActionAdded())>(
        "NoneAction.ActionAdded");
}

auto QarnFramework::NoneAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::NoneAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().ActionEndSetup())>(
        "NoneAction.ActionEndSetup");
}

// Even the do-nothing action has its own set-up methods, so code that drives actions need not
// treat NoneAction as a special case when calling them.
auto QarnFramework::NoneAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::NoneAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().ActionStartSetup())>(
        "NoneAction.ActionStartSetup");
}

// Gets no shortcut around the common form: control reaches Unbuilt::Result with the NoneAction
// label, and an empty target list does not lead to an early return.
auto QarnFramework::NoneAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::NoneAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "NoneAction.Calculate");
}

// Does not return a fixed answer. Despite the class name, the result comes from the labelled call
// like that of the other actions.
auto QarnFramework::NoneAction::CanUse() -> decltype(std::declval<QarnFramework::NoneAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().CanUse())>("NoneAction.CanUse");
}

auto QarnFramework::NoneAction::Shortcut() -> decltype(std::declval<QarnFramework::NoneAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoneAction&>().Shortcut())>("NoneAction.Shortcut");
}

// The base is built from a0 alone; the bool does not take part in that. While the BaseAction
// constructor runs, the object is not yet a DeathAction, so virtual calls made there would reach
// BaseAction's versions and not the ones defined above.
QarnFramework::DeathAction::DeathAction(Foundation::Ref<QarnFramework::Combatant> a0, bool a1) : BaseAction(a0) {}

// The base must be named in the initializer list because it needs the combatant. Leaving it out
// would ask for a default BaseAction constructor instead.
QarnFramework::DefendAction::DefendAction(Foundation::Ref<QarnFramework::Combatant> a0) : BaseAction(a0) {}

// Members of EscapeAction get no value here, so what they hold after construction is set by their
// initializers in the class definition or their own default constructors.
QarnFramework::EscapeAction::EscapeAction(Foundation::Ref<QarnFramework::Combatant> a0) : BaseAction(a0) {}

// Takes the same argument types as DeathAction's constructor, so the class name at the call site
// is what decides between the two; the bool has no influence on how the base is built.
QarnFramework::NoneAction::NoneAction(Foundation::Ref<QarnFramework::Combatant> a0, bool a1) : BaseAction(a0) {}

// The handle is passed by value twice, first into a0 and then on to the base, so the caller's own
// Ref is not modified by construction.
QarnFramework::JoinBattleAction::JoinBattleAction(Foundation::Ref<QarnFramework::Combatant> a0) : BaseAction(a0) {}

// Both parameters have the same type, and the first one becomes the base's combatant.
// ChangeMemberAction(x, y) builds BaseAction(x); swapping the arguments compiles just as well but
// gives BaseAction(y), an action that belongs to the other combatant.
QarnFramework::ChangeMemberAction::ChangeMemberAction(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Ref<QarnFramework::Combatant> a1)
    : BaseAction(a0) {}
