/*
 * Answers the targeting calls of TargetRangeAction by handing each one to Unbuilt::Result, with
 * the method's return type as template argument and a "Class.Method" label as the only runtime
 * argument. No body reads its parameters, touches a member or calls a sibling, so there is no
 * shared state and no required call order here. Return types are not written out: decltype asks
 * the class declaration what the same call would return, so a changed return type in the header is
 * picked up without an edit. A changed parameter list must be carried into the signature, the
 * trailing decltype and the template argument alike.
 */
#include "framework/battle/actions/target_range_action.h"

#include "unbuilt/unbuilt.h"

// The operand of decltype is never evaluated, so naming AutoTarget inside its own return type is a
// type query and not recursion. The three lists share one type, so the compiler cannot notice if a
// caller passes them in the wrong order.
auto QarnFramework::TargetRangeAction::AutoTarget(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
                                                  Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
                                                  Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().AutoTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    // This decltype has to name the same call as the trailing return type above. If the two drift
    // apart, Result is instantiated for another type and the return either fails to compile or
    // converts silently.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().AutoTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetRangeAction.AutoTarget");
}

// The handle arrives by value, and declval of the plain Ref type yields an rvalue, which is enough
// to initialise a by-value parameter in the type query.
auto QarnFramework::TargetRangeAction::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetRangeAction.CanTarget");
}

// With no parameters, the query needs only the object. std::declval<TargetRangeAction&>() supplies
// one without a constructor call, so the pattern does not depend on the class being default
// constructible.
auto QarnFramework::TargetRangeAction::CanUse()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().CanUse())>(
        "TargetRangeAction.CanUse");
}

// The parameter is a non-const reference, so callers must pass a modifiable Vector3 variable and
// not a temporary. This body leaves that vector unchanged.
auto QarnFramework::TargetRangeAction::ClampToRange(Engine::Vector3& a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().ClampToRange(std::declval<Engine::Vector3&>())) {
    // The ampersand in declval<Engine::Vector3&> matters: without it declval yields an rvalue,
    // which cannot bind to a non-const reference, and the query would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().ClampToRange(
        std::declval<Engine::Vector3&>()))>("TargetRangeAction.ClampToRange");
}

// Whatever type the header declares, including a reference, reaches Result intact, because
// decltype of a call keeps the declared reference where plain auto deduction would drop it.
auto QarnFramework::TargetRangeAction::CreateStatusChangeInfos()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().CreateStatusChangeInfos()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().CreateStatusChangeInfos())>(
        "TargetRangeAction.CreateStatusChangeInfos");
}

// Has the same parameter list as AutoTarget, so calling one in place of the other compiles without
// complaint. The label passed below is what tells the two apart at run time.
auto QarnFramework::TargetRangeAction::ForceFoundTargets(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a2)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().ForceFoundTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().ForceFoundTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetRangeAction.ForceFoundTargets");
}

// One of two InRange overloads. The declval argument type selects which one decltype asks about,
// so this query must keep Vector3 const& to resolve to the position version.
auto QarnFramework::TargetRangeAction::InRange(Engine::Vector3 const& a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().InRange(std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().InRange(
        std::declval<Engine::Vector3 const&>()))>("TargetRangeAction.InRange");
}

// Combatant overload of InRange. Its return type is looked up separately from the position
// overload, so the header may declare different types for the two.
auto QarnFramework::TargetRangeAction::InRange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Both overloads pass the identical label "TargetRangeAction.InRange", so the label alone does
    // not reveal whether a position or a combatant was given.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetRangeAction.InRange");
}

// IsGroupTarget, IsNoneTarget and IsSingleTarget are answered independently. None consults the
// others, so nothing in these bodies makes their answers mutually exclusive.
auto QarnFramework::TargetRangeAction::IsGroupTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().IsGroupTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().IsGroupTarget())>(
        "TargetRangeAction.IsGroupTarget");
}

auto QarnFramework::TargetRangeAction::IsNoneTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().IsNoneTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().IsNoneTarget())>(
        "TargetRangeAction.IsNoneTarget");
}

auto QarnFramework::TargetRangeAction::IsSingleTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().IsSingleTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().IsSingleTarget())>(
        "TargetRangeAction.IsSingleTarget");
}

// If the header declares this void, the return statement below is still valid, since C++ lets a
// void function return an expression of type void. The same form can therefore serve setters and
// queries.
auto QarnFramework::TargetRangeAction::SetGroupTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetGroupTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetGroupTarget())>(
        "TargetRangeAction.SetGroupTarget");
}

// The label uses the word Individual while the matching query uses Single, so a search for one
// term will not find the other.
auto QarnFramework::TargetRangeAction::SetIndividualTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetIndividualTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetIndividualTarget())>(
        "TargetRangeAction.SetIndividualTarget");
}

auto QarnFramework::TargetRangeAction::SetRandomTarget()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetRandomTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetRandomTarget())>(
        "TargetRangeAction.SetRandomTarget");
}

// Takes one combatant, whereas SetTargets takes a list. They are separately named methods and
// neither forwards to the other.
auto QarnFramework::TargetRangeAction::SetTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetRangeAction.SetTarget");
}

// Accepts the range through the ITargetRange type. The handle is not kept by this body, so its
// lifetime here ends with the call.
auto QarnFramework::TargetRangeAction::SetTargetRange(Foundation::Ref<QarnFramework::ITargetRange> a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTargetRange(
        std::declval<Foundation::Ref<QarnFramework::ITargetRange>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTargetRange(
        std::declval<Foundation::Ref<QarnFramework::ITargetRange>>()))>("TargetRangeAction.SetTargetRange");
}

// The list comes in by const reference, so the call itself copies no elements and the caller's
// list cannot be changed through a0.
auto QarnFramework::TargetRangeAction::SetTargets(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().SetTargets(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetRangeAction.SetTargets");
}

auto QarnFramework::TargetRangeAction::TargetNone()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().TargetNone()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().TargetNone())>(
        "TargetRangeAction.TargetNone");
}

// The label is a plain string literal that the compiler does not compare with the method name, so
// renaming the method means editing the text by hand too.
auto QarnFramework::TargetRangeAction::ToggleTargetRange()
    -> decltype(std::declval<QarnFramework::TargetRangeAction&>().ToggleTargetRange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetRangeAction&>().ToggleTargetRange())>(
        "TargetRangeAction.ToggleTargetRange");
}
