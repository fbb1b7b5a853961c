#include "framework/values/requirements/status_requirement.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusRequirement::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusRequirement&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
