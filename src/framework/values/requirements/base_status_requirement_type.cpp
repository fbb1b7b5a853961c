#include "framework/values/requirements/base_status_requirement_type.h"

namespace QarnFramework::Requirements {

QARN_CLASS(BaseStatusRequirementType, BaseTypeData) {}

QARN_CLASS(StatusRequirementSelection, BaseData) {
    QARN_STORED(type, settings);
}

}  // namespace QarnFramework::Requirements
