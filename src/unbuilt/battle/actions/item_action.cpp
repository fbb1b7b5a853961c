/*
 * Supplies the ItemAction methods, nearly all of which return Unbuilt::Result for their declared
 * return type under a "Class.Method" label. OnConstructed is the exception and runs the
 * TargetRangeAction step instead. The forwarding bodies read no arguments and do not call one
 * another, so setup, calculation and cost consumption are not chained together here.
 */
#include "framework/battle/actions/item_action.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ItemAction::ActionAdded() -> decltype(std::declval<QarnFramework::ItemAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().ActionAdded())>(
        "ItemAction.ActionAdded");
}

// Does not check that ActionStartSetup ran first; the pairing suggested by the names is not
// enforced in either body.
auto QarnFramework::ItemAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::ItemAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().ActionEndSetup())>(
        "ItemAction.ActionEndSetup");
}

auto QarnFramework::ItemAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::ItemAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().ActionStartSetup())>(
        "ItemAction.ActionStartSetup");
}

// No damage dealer is looked up or switched in this body, and the flag does not select a branch.
auto QarnFramework::ItemAction::AutoActivateUserDamageDealers(bool a0)
    -> decltype(std::declval<QarnFramework::ItemAction&>().AutoActivateUserDamageDealers(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().AutoActivateUserDamageDealers(
        std::declval<bool>()))>("ItemAction.AutoActivateUserDamageDealers");
}

// Has the same parameter types in the same order as DamageDealerAction::Calculate, so a signature
// change to one is worth comparing with the other. The callback a4 is not invoked here, whatever
// the list holds.
auto QarnFramework::ItemAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::ItemAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "ItemAction.Calculate");
}

// Does not compare the dealer with the values from GetActivationTags or GetDamageDealerActivation;
// the Ref goes unused.
auto QarnFramework::ItemAction::CheckDamageDealer(Foundation::Ref<QarnFramework::DamageDealer> a0)
    -> decltype(std::declval<QarnFramework::ItemAction&>().CheckDamageDealer(
        std::declval<Foundation::Ref<QarnFramework::DamageDealer>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().CheckDamageDealer(
        std::declval<Foundation::Ref<QarnFramework::DamageDealer>>()))>("ItemAction.CheckDamageDealer");
}

// Repeated calls are not detected, since nothing in this body marks the costs as already consumed.
auto QarnFramework::ItemAction::ConsumeCosts() -> decltype(std::declval<QarnFramework::ItemAction&>().ConsumeCosts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().ConsumeCosts())>(
        "ItemAction.ConsumeCosts");
}

// Asking the declaration for the return type keeps this correct for a reference as well as a
// value, because decltype of a call preserves the reference.
auto QarnFramework::ItemAction::GetActivationTags()
    -> decltype(std::declval<QarnFramework::ItemAction&>().GetActivationTags()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().GetActivationTags())>(
        "ItemAction.GetActivationTags");
}

auto QarnFramework::ItemAction::GetDamageDealerActivation()
    -> decltype(std::declval<QarnFramework::ItemAction&>().GetDamageDealerActivation()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().GetDamageDealerActivation())>(
        "ItemAction.GetDamageDealerActivation");
}

auto QarnFramework::ItemAction::GetTargetSettings()
    -> decltype(std::declval<QarnFramework::ItemAction&>().GetTargetSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().GetTargetSettings())>(
        "ItemAction.GetTargetSettings");
}

// The enum value is not compared with anything here, so the outcome does not depend on a0 within
// this body.
auto QarnFramework::ItemAction::IsType(QarnFramework::ActionType a0)
    -> decltype(std::declval<QarnFramework::ItemAction&>().IsType(std::declval<QarnFramework::ActionType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().IsType(
        std::declval<QarnFramework::ActionType>()))>("ItemAction.IsType");
}

auto QarnFramework::ItemAction::OnConstructed()
    -> decltype(std::declval<QarnFramework::ItemAction&>().OnConstructed()) {
    // The explicit qualifier selects the TargetRangeAction version even if the method is virtual.
    // Without it the call would resolve to this method and recurse. Any ItemAction-specific
    // construction work that relies on that step belongs after this line.
    TargetRangeAction::OnConstructed();
}

// The flag comes first and the combatants second, whereas Calculate starts with the list. Both
// decltype expressions must follow the order used here, or the queried call would not match the
// declaration.
auto QarnFramework::ItemAction::PredetermineResults(
    bool a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1)
    -> decltype(std::declval<QarnFramework::ItemAction&>().PredetermineResults(
        std::declval<bool>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().PredetermineResults(
        std::declval<bool>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "ItemAction.PredetermineResults");
}

// Reads no item data; the label alone distinguishes it from the other forwards.
auto QarnFramework::ItemAction::Shortcut() -> decltype(std::declval<QarnFramework::ItemAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemAction&>().Shortcut())>("ItemAction.Shortcut");
}
