/*
 * Defines members of `AbilityAction` that, except for `OnConstructed`, only hand their own return
 * type and their name as text to `Unbuilt::Result` and return what it gives. They read neither
 * their arguments nor the state of the action, and none calls another. The return types are taken
 * from the declarations in the class, so a new return type there needs no edit here, while a
 * changed parameter has to be changed in the signature and in both `decltype` expressions.
 */
#include "framework/battle/actions/ability_action.h"

#include "unbuilt/unbuilt.h"

// `decltype` only looks at the type of the call inside it. Nothing is run and no action is made,
// so naming the method within its own signature is no recursion.
auto QarnFramework::AbilityAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().ActionAdded()) {
    // The text is a plain literal that the compiler does not tie to the method, so a rename has to
    // change it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().ActionAdded())>(
        "AbilityAction.ActionAdded");
}

// Returning the call also works if the declared type is void, provided that `Result` is void for
// it too. The same form therefore serves methods with and without a value.
auto QarnFramework::AbilityAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().ActionEndSetup())>(
        "AbilityAction.ActionEndSetup");
}

auto QarnFramework::AbilityAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().ActionStartSetup())>(
        "AbilityAction.ActionStartSetup");
}

// The `declval<bool>()` stands for `a0` in the inner call, since overloads are chosen by the types
// of the arguments.
auto QarnFramework::AbilityAction::AutoActivateUserDamageDealers(bool a0)
    -> decltype(std::declval<QarnFramework::AbilityAction&>().AutoActivateUserDamageDealers(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().AutoActivateUserDamageDealers(
        std::declval<bool>()))>("AbilityAction.AutoActivateUserDamageDealers");
}

// The `declval` arguments repeat the parameter types in order, with `const&` where the list and
// the callback are taken by reference. This body does not call `a4`, so a caller gets no results
// through it from here.
auto QarnFramework::AbilityAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::AbilityAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "AbilityAction.Calculate");
}

// The `Ref` is taken by value, so its `declval` carries no reference sign, unlike the lists taken
// by `const&`.
auto QarnFramework::AbilityAction::CheckDamageDealer(Foundation::Ref<QarnFramework::DamageDealer> a0)
    -> decltype(std::declval<QarnFramework::AbilityAction&>().CheckDamageDealer(
        std::declval<Foundation::Ref<QarnFramework::DamageDealer>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().CheckDamageDealer(
        std::declval<Foundation::Ref<QarnFramework::DamageDealer>>()))>("AbilityAction.CheckDamageDealer");
}

auto QarnFramework::AbilityAction::ConsumeCosts()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().ConsumeCosts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().ConsumeCosts())>(
        "AbilityAction.ConsumeCosts");
}

// `decltype` keeps a reference or const in the declared type. A plain `auto` would deduce the type
// from the body and no longer match the declaration.
auto QarnFramework::AbilityAction::GetActivationTags()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().GetActivationTags()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().GetActivationTags())>(
        "AbilityAction.GetActivationTags");
}

auto QarnFramework::AbilityAction::GetDamageDealerActivation()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().GetDamageDealerActivation()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().GetDamageDealerActivation())>(
        "AbilityAction.GetDamageDealerActivation");
}

auto QarnFramework::AbilityAction::GetTargetSettings()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().GetTargetSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().GetTargetSettings())>(
        "AbilityAction.GetTargetSettings");
}

// `a0` is not passed on, so the answer cannot depend on which type is asked for.
auto QarnFramework::AbilityAction::IsType(QarnFramework::ActionType a0)
    -> decltype(std::declval<QarnFramework::AbilityAction&>().IsType(std::declval<QarnFramework::ActionType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().IsType(
        std::declval<QarnFramework::ActionType>()))>("AbilityAction.IsType");
}

auto QarnFramework::AbilityAction::OnConstructed()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().OnConstructed()) {
    // The class name in front picks the base version. Without it the call would find this same
    // method and recurse without end.
    TargetRangeAction::OnConstructed();
}

// The flag comes before the list here, whereas `Calculate` takes its list first; both `decltype`
// expressions have to keep this order.
auto QarnFramework::AbilityAction::PredetermineResults(
    bool a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1)
    -> decltype(std::declval<QarnFramework::AbilityAction&>().PredetermineResults(
        std::declval<bool>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().PredetermineResults(
        std::declval<bool>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "AbilityAction.PredetermineResults");
}

auto QarnFramework::AbilityAction::SelectedData()
    -> decltype(std::declval<QarnFramework::AbilityAction&>().SelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().SelectedData())>(
        "AbilityAction.SelectedData");
}

auto QarnFramework::AbilityAction::Shortcut() -> decltype(std::declval<QarnFramework::AbilityAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityAction&>().Shortcut())>(
        "AbilityAction.Shortcut");
}
