/*
 * Passes the data of three attribute status types to BaseData::SetData, with no handling that
 * differs between them.
 */
#include "framework/hud/combatant/attribute_status_parts.h"

#include "unbuilt/unbuilt.h"

// a0 goes on as received and is not inspected, so dealing with an empty handle is left to
// BaseData::SetData.
auto QarnFramework::AtkAttrHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AtkAttrHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::DefAttrHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DefAttrHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::DefIDHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DefIDHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
