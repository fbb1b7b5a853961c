/*
 * Passes data given to InteractionSettings on to BaseData::SetData.
 */
#include "framework/game/interactions/interaction_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InteractionSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InteractionSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier selects that class's version; a bare SetData(a0) would find this
    // method again and recurse without end. Nothing is returned, so the declared return type has
    // to stay void.
    BaseData::SetData(a0);
}
