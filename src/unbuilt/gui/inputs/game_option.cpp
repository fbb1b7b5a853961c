/*
 * Passes the data object straight to BaseData::SetData; the qualifier keeps the call from
 * resolving back to GameOption::SetData.
 */
#include "framework/gui/inputs/game_option.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameOption::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameOption&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
