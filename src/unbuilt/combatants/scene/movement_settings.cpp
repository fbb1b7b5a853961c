/*
 * Loads movement settings by handing the data object straight to BaseData, with no field handling
 * of its own.
 */
#include "framework/combatants/scene/movement_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MovementSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MovementSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualifier keeps this from calling itself.
    BaseData::SetData(a0);
}
