/*
 * Passes the DamageDealerAction methods to Unbuilt::Result, each under its own label. The bodies
 * are independent of one another: they share no state directly, ignore their arguments and take
 * their return types from the class declaration.
 */
#include "framework/battle/actions/damage_dealer_action.h"

#include "unbuilt/unbuilt.h"

// The callback a4 is neither invoked nor passed on, so nothing in this body reports results
// through it. The combatant list is likewise not walked, which makes an empty list no special
// case.
auto QarnFramework::DamageDealerAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "DamageDealerAction.Calculate");
}

// Makes no decision about the combatant itself; the answer is whatever Result yields for the
// declared return type.
auto QarnFramework::DamageDealerAction::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DamageDealerAction.CanTarget");
}

// Does not read back a flag set through SetConsumeDone; the two are linked by name only in this
// code.
auto QarnFramework::DamageDealerAction::ConsumeDone()
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().ConsumeDone()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().ConsumeDone())>(
        "DamageDealerAction.ConsumeDone");
}

auto QarnFramework::DamageDealerAction::EventEnded()
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().EventEnded())>(
        "DamageDealerAction.EventEnded");
}

// Does not call Calculate or CanTarget, so performing the action triggers neither from here.
auto QarnFramework::DamageDealerAction::PerformAction()
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().PerformAction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().PerformAction())>(
        "DamageDealerAction.PerformAction");
}

// The bool is not stored by this body, and true and false follow one path.
auto QarnFramework::DamageDealerAction::SetConsumeDone(bool a0)
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().SetConsumeDone(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().SetConsumeDone(
        std::declval<bool>()))>("DamageDealerAction.SetConsumeDone");
}

// ItemAction has a method of the same name, so the class prefix in the label is what keeps the two
// distinct.
auto QarnFramework::DamageDealerAction::Shortcut()
    -> decltype(std::declval<QarnFramework::DamageDealerAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealerAction&>().Shortcut())>(
        "DamageDealerAction.Shortcut");
}
