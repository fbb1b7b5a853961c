#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(StatusRequirement, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::StatusRequirementTemplate));
}

}  // namespace QarnFramework
