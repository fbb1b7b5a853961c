/*
 * Routes action requests for battles and combatants to Unbuilt::Result, with a label made of class
 * and method name as the only runtime input. The return type of a method is looked up at compile
 * time through an unevaluated call to that same method, then reused as the helper's template
 * argument. Arguments therefore matter for matching the declaration, not for the value that comes
 * back. No body touches handler state or calls a sibling, so no call has to come before another.
 */
#include "framework/core/access/action_access_handler.h"

#include "unbuilt/unbuilt.h"

// The second macro argument is Managed, where AccessHandler uses BaseTypeData; with empty braces,
// no statement here sets up a handler field.
QARN_CLASS(QarnFramework::ActionAccessHandler, Managed) {}

// The trailing return type asks the compiler what the member declared in the header returns. That
// call is not executed, so naming the method in its own signature causes no recursion, and a
// changed return type in the header is picked up without an edit here.
auto QarnFramework::ActionAccessHandler::AddActionToBattle(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().AddActionToBattle(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // A return of this form is also legal when the type is void, since C++ lets a void function
    // return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().AddActionToBattle(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActionAccessHandler.AddActionToBattle");
}

// The parameter types appear in three places: the parameter list, the trailing type and the body.
// Changing one means changing all three, or the lookup may fail or settle on another overload.
auto QarnFramework::ActionAccessHandler::AddActionToCombatant(Foundation::Ref<QarnFramework::Combatant> a0,
                                                              Foundation::Ref<QarnFramework::BaseAction> a1, bool a2)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().AddActionToCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().AddActionToCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>()))>(
        "ActionAccessHandler.AddActionToCombatant");
}

// a1 and a2 are both bool, so a call with them reversed still compiles: Choose(c, true, false) and
// Choose(c, false, true) look equally valid to the compiler.
auto QarnFramework::ActionAccessHandler::Choose(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().Choose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().Choose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "ActionAccessHandler.Choose");
}

// Takes one flag fewer than Choose and does not call it, so a change made in Choose has no effect
// here.
auto QarnFramework::ActionAccessHandler::ChooseAuto(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().ChooseAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().ChooseAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "ActionAccessHandler.ChooseAuto");
}

// Both Refs are value parameters that end with the call; this body stores neither of them.
auto QarnFramework::ActionAccessHandler::SpendExperience(Foundation::Ref<QarnFramework::Combatant> a0,
                                                         Foundation::Ref<QarnFramework::ILevelUpSpend> a1)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ILevelUpSpend>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ILevelUpSpend>>()))>("ActionAccessHandler.SpendExperience");
}

// Takes the same parameter as AddActionToBattle. If their return types are equal too, the label is
// all that tells the two requests apart inside the helper.
auto QarnFramework::ActionAccessHandler::UnshiftActionToBattle(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().UnshiftActionToBattle(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().UnshiftActionToBattle(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActionAccessHandler.UnshiftActionToBattle");
}

// The fourteen parameters include four bools at a4 to a7, followed by floats a8 and a9. bool and
// float convert into each other implicitly, so an argument slipped one place can still compile:
// 0.5f landing in a7 becomes true, and true landing in a8 becomes 1.0f.
auto QarnFramework::ActionAccessHandler::UseAbility(
    Foundation::Ref<QarnFramework::AbilityShortcut> a0, Foundation::Ref<QarnFramework::Combatant> a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2, Foundation::Ref<Engine::WorldObject> a3,
    bool a4, bool a5, bool a6, bool a7, float a8, float a9, Foundation::Ref<QarnFramework::VariableHandler> a10,
    Foundation::Ref<QarnFramework::SelectedDataHandler> a11,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> a12,
    Foundation::Ref<QarnFramework::AbilityAction> a13)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseAbility(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityAction>>())) {
    // a2 is listed as List const& because declval of that type gives a const lvalue, just as the
    // parameter is declared; the plain List type would give an rvalue. The callback a12 is not
    // invoked by this body, so no ActionResults are delivered through it here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseAbility(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityAction>>()))>("ActionAccessHandler.UseAbility");
}

// Has three bools where UseAbility has four, so everything after a6 sits one index lower: the
// floats are a7 and a8, the callback is a11 and the ItemAction is a12. An argument list copied
// from UseAbility has one value too many.
auto QarnFramework::ActionAccessHandler::UseItem(
    Foundation::Ref<QarnFramework::ItemShortcut> a0, Foundation::Ref<QarnFramework::Combatant> a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2, Foundation::Ref<Engine::WorldObject> a3,
    bool a4, bool a5, bool a6, float a7, float a8, Foundation::Ref<QarnFramework::VariableHandler> a9,
    Foundation::Ref<QarnFramework::SelectedDataHandler> a10,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> a11,
    Foundation::Ref<QarnFramework::ItemAction> a12)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseItem(
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemAction>>())) {
    // An empty a2 takes the same path as a filled one, since the list is not inspected.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseItem(
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemAction>>()))>("ActionAccessHandler.UseItem");
}

// Accepts an IShortcut rather than the AbilityShortcut or ItemShortcut of the two methods above,
// and does not dispatch to either of them: the request ends in this body under its own label.
auto QarnFramework::ActionAccessHandler::UseShortcut(
    Foundation::Ref<QarnFramework::IShortcut> a0, Foundation::Ref<QarnFramework::Combatant> a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2, bool a3)
    -> decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseShortcut(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionAccessHandler&>().UseShortcut(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>()))>(
        "ActionAccessHandler.UseShortcut");
}
