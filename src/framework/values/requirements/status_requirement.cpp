#include "framework/values/requirements/status_requirement.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusRequirement, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::StatusRequirementTemplate));
    QARN_STORED(requirementType, status, needed, req);
}

QARN_CLASS(StatusRequirementTemplate, BaseIndexData) {
    QARN_STORED(name, needed, req);
}

}  // namespace QarnFramework
