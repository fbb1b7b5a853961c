/*
 * Answers the loading of animation type data with a warning and a neutral value.
 */
#include "framework/settings/registries/combatant_registries.h"

#include "unbuilt/unbuilt.h"

// a0 is not handed to a base class, unlike in `Formula::SetData`, so this call loads no data into
// the settings.
auto QarnFramework::AnimationTypesSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AnimationTypesSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AnimationTypesSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AnimationTypesSettings.SetData");
}
