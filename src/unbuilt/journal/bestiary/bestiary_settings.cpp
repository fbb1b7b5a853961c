/*
 * Loads the bestiary settings by passing the data object to BaseData::SetData, with no step added.
 */
#include "framework/journal/bestiary/bestiary_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BestiarySettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiarySettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
