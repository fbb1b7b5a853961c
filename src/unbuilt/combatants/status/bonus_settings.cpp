/*
 * Passes DifficultyBonus data to BaseData and answers BonusSettings requests through
 * Unbuilt::Result, with no state shared between the two.
 */
#include "framework/combatants/status/bonus_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DifficultyBonus::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DifficultyBonus&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Nothing is returned after this call, so the declared return type has to stay void.
    BaseData::SetData(a0);
}

auto QarnFramework::BonusSettings::GetBonus(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::BonusSettings&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    // a0 is not passed on, so calls with different previews ask for the same result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BonusSettings&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>("BonusSettings.GetBonus");
}
