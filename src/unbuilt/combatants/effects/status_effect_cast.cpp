#include "framework/combatants/effects/status_effect_cast.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AutoEffects::GetBonus(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::AutoEffects&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AutoEffects&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>("AutoEffects.GetBonus");
}

auto QarnFramework::StatusEffectCast::ChangeEffect(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1, bool a2,
                                                   Foundation::Ref<Foundation::Managed> a3,
                                                   Foundation::Ref<QarnFramework::VariableHandler> a4,
                                                   Foundation::Ref<QarnFramework::VariableHandler> a5,
                                                   Foundation::Ref<QarnFramework::SelectedDataHandler> a6)
    -> decltype(std::declval<QarnFramework::StatusEffectCast&>().ChangeEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectCast&>().ChangeEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusEffectCast.ChangeEffect");
}

auto QarnFramework::StatusEffectCast::CheckRequirements(Foundation::Ref<QarnFramework::Combatant> a0,
                                                        Foundation::Ref<QarnFramework::Combatant> a1,
                                                        Foundation::Ref<QarnFramework::VariableHandler> a2)
    -> decltype(std::declval<QarnFramework::StatusEffectCast&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectCast&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>()))>("StatusEffectCast.CheckRequirements");
}
