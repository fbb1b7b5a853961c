#include "framework/combatants/status/status_change.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusChange::ApplyEffects(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1,
                                               Foundation::Ref<QarnFramework::VariableHandler> a2,
                                               Foundation::Ref<QarnFramework::SelectedDataHandler> a3)
    -> decltype(std::declval<QarnFramework::StatusChange&>().ApplyEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().ApplyEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.ApplyEffects");
}

auto QarnFramework::StatusChange::CanUse(Foundation::Ref<QarnFramework::Combatant> a0,
                                         Foundation::Ref<QarnFramework::VariableHandler> a1,
                                         Foundation::Ref<QarnFramework::SelectedDataHandler> a2)
    -> decltype(std::declval<QarnFramework::StatusChange&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.CanUse");
}

auto QarnFramework::StatusChange::GetAbilityCostText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                     Foundation::Ref<QarnFramework::AbilityShortcut> a1, float a2,
                                                     Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                     Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetAbilityCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetAbilityCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.GetAbilityCostText");
}

auto QarnFramework::StatusChange::GetChangeInfo(Foundation::Ref<QarnFramework::StatusValueChangeInformation> a0,
                                                Foundation::Ref<QarnFramework::Combatant> a1,
                                                Foundation::Ref<QarnFramework::Combatant> a2,
                                                Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetChangeInfo(
        std::declval<Foundation::Ref<QarnFramework::StatusValueChangeInformation>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetChangeInfo(
        std::declval<Foundation::Ref<QarnFramework::StatusValueChangeInformation>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.GetChangeInfo");
}

auto QarnFramework::StatusChange::GetItemCostText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::ItemShortcut> a1, float a2,
                                                  Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                  Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetItemCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetItemCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.GetItemCostText");
}

auto QarnFramework::StatusChange::GetStatusEffectChanges(QarnFramework::EffectCast a0)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetStatusEffectChanges(
        std::declval<QarnFramework::EffectCast>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetStatusEffectChanges(
        std::declval<QarnFramework::EffectCast>()))>("StatusChange.GetStatusEffectChanges");
}

auto QarnFramework::StatusChange::GetStatusEffectChanges(QarnFramework::EffectCast a0, Foundation::List<int>& a1)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetStatusEffectChanges(
        std::declval<QarnFramework::EffectCast>(), std::declval<Foundation::List<int>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetStatusEffectChanges(
        std::declval<QarnFramework::EffectCast>(), std::declval<Foundation::List<int>&>()))>(
        "StatusChange.GetStatusEffectChanges");
}

auto QarnFramework::StatusChange::GetUnmodifiedChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Ref<QarnFramework::Combatant> a1,
                                                       Foundation::Ref<QarnFramework::VariableHandler> a2,
                                                       Foundation::Ref<QarnFramework::SelectedDataHandler> a3,
                                                       Foundation::List<int>& a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetUnmodifiedChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<Foundation::List<int>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetUnmodifiedChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<Foundation::List<int>&>()))>(
        "StatusChange.GetUnmodifiedChanges");
}

auto QarnFramework::StatusChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::StatusChange::StartGameEvent(Foundation::Ref<QarnFramework::QarnGameEvent> a0,
                                                 Foundation::Ref<QarnFramework::Combatant> a1,
                                                 Foundation::Ref<QarnFramework::Combatant> a2,
                                                 Foundation::Ref<QarnFramework::SelectedDataHandler> a3,
                                                 Foundation::Ref<QarnFramework::VariableHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().StartGameEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().StartGameEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("StatusChange.StartGameEvent");
}

auto QarnFramework::StatusChange::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                      Foundation::Ref<QarnFramework::Combatant> a1,
                                      Foundation::Ref<Engine::WorldObject> a2, float a3, float a4,
                                      Foundation::Ref<QarnFramework::IStatusValueChangeSource> a5,
                                      Foundation::Ref<QarnFramework::ActionResults> a6, bool a7,
                                      Foundation::Ref<QarnFramework::DamageType> a8,
                                      Foundation::Ref<QarnFramework::VariableHandler> a9,
                                      Foundation::Ref<QarnFramework::SelectedDataHandler> a10)
    -> decltype(std::declval<QarnFramework::StatusChange&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusValueChangeSource>>(),
        std::declval<Foundation::Ref<QarnFramework::ActionResults>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::DamageType>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusValueChangeSource>>(),
        std::declval<Foundation::Ref<QarnFramework::ActionResults>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::DamageType>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.Use");
}

auto QarnFramework::TargetStatusChange::CanUse(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::TargetStatusChange&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetStatusChange&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TargetStatusChange.CanUse");
}

auto QarnFramework::TargetStatusChange::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                            Foundation::Ref<QarnFramework::Combatant> a1,
                                            Foundation::Ref<Engine::WorldObject> a2, float a3, float a4,
                                            Foundation::Ref<QarnFramework::IStatusValueChangeSource> a5,
                                            Foundation::Ref<QarnFramework::ActionResults> a6, bool a7,
                                            Foundation::Ref<QarnFramework::DamageType> a8,
                                            Foundation::Ref<QarnFramework::VariableHandler> a9,
                                            Foundation::Ref<QarnFramework::SelectedDataHandler> a10)
    -> decltype(std::declval<QarnFramework::TargetStatusChange&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusValueChangeSource>>(),
        std::declval<Foundation::Ref<QarnFramework::ActionResults>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::DamageType>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetStatusChange&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<float>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusValueChangeSource>>(),
        std::declval<Foundation::Ref<QarnFramework::ActionResults>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::DamageType>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("TargetStatusChange.Use");
}
