#include "framework/combatants/effects/status_effect_cast.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AutoEffects::GetBonus(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::AutoEffects&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AutoEffects&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>("AutoEffects.GetBonus");
}
