/*
 * Passes faction setting data to the BaseLanguageData base, and icon text code requests for
 * factions and their benefits to Unbuilt::Result.
 */
#include "framework/journal/factions/faction_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FactionBenefit::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::FactionBenefit&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionBenefit&>().GetIconTextCode())>(
        "FactionBenefit.GetIconTextCode");
}

QarnFramework::FactionSetting::FactionSetting() {}

auto QarnFramework::FactionSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::FactionSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionSetting&>().GetIconTextCode())>(
        "FactionSetting.GetIconTextCode");
}

// The call names the base explicitly, so it runs that version even if SetData is virtual.
auto QarnFramework::FactionSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FactionSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}

// Starting values come from the member declarations, as the body assigns none.
QarnFramework::FactionSympathy::FactionSympathy() {}
