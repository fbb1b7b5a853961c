#include "framework/combatants/group/player_group_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PlayerGroupSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerGroupSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
