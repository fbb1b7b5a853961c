/*
 * Passes the data of a RandomFloat on to BaseData::SetData and adds no step of its own.
 */
#include "framework/values/variables/random_values.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::RandomFloat::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::RandomFloat&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
