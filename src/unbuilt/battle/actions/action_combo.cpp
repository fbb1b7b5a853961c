/*
 * Defines the constructors and methods of `ActionCombo`. The methods pass their declared return
 * type and their name to `Unbuilt::Result` and return its result, without touching the combo or
 * their arguments; the constructors have empty bodies. No order of calls is needed among them
 * here.
 */
#include "framework/battle/actions/action_combo.h"

#include "unbuilt/unbuilt.h"

// `a0` is not read, so this body takes nothing over from the saved data.
auto QarnFramework::ActionCombo::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActionCombo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ActionCombo.LoadGame");
}

auto QarnFramework::ActionCombo::SaveGame() -> decltype(std::declval<QarnFramework::ActionCombo&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().SaveGame())>("ActionCombo.SaveGame");
}

// Does not go through `LoadGame`: the members start as their own initializers leave them, whatever
// `a0` holds.
QarnFramework::ActionCombo::ActionCombo(Foundation::Ref<QarnFramework::DataObject> a0) {}

// A plain int picks this overload, as an exact match beats a conversion to `Ref`.
QarnFramework::ActionCombo::ActionCombo(int a0) {}

auto QarnFramework::ActionCombo::CheckStageIncrease(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::ActionCombo&>().CheckStageIncrease(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().CheckStageIncrease(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActionCombo.CheckStageIncrease");
}

// `a0` is not handed on, so the result cannot depend on the action passed in.
auto QarnFramework::ActionCombo::GetReplacementAction(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::ActionCombo&>().GetReplacementAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().GetReplacementAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActionCombo.GetReplacementAction");
}

auto QarnFramework::ActionCombo::Reset() -> decltype(std::declval<QarnFramework::ActionCombo&>().Reset()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().Reset())>("ActionCombo.Reset");
}

// Changes nothing in the combo itself, so repeated calls add up to no progress here.
auto QarnFramework::ActionCombo::Tick(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionCombo&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionCombo.Tick");
}
