/*
 * Loads FindGroundSettings through BaseData and answers PlaceOnGround::Place through
 * Unbuilt::Result. Place does not read the settings, so these bodies need no set order.
 */
#include "framework/game/scenes/find_ground_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FindGroundSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FindGroundSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::PlaceOnGround::Place() -> decltype(std::declval<QarnFramework::PlaceOnGround&>().Place()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlaceOnGround&>().Place())>("PlaceOnGround.Place");
}
