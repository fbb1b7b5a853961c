/*
 * Registers the two template registries under their classes, with no stored fields added here.
 */
#include "framework/values/value_templates.h"

namespace QarnFramework {

QARN_CLASS(VariableConditionTemplatesSettings, Registry<VariableConditionTemplate>) {}

QARN_CLASS(StatusRequirementTemplatesSettings, Registry<StatusRequirementTemplate>) {}

}  // namespace QarnFramework
