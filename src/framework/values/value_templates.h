/*
 * Declares two registries of reusable templates, one for variable conditions and one for status
 * requirements. They differ only in element type and in the options their constructors pass to
 * Registry.
 */
#pragma once

#include "framework/core/project/project_asset.h"
#include "framework/settings/registry.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

class VariableConditionTemplatesSettings : public Registry<VariableConditionTemplate> {
    QARN_DECLARE(VariableConditionTemplatesSettings);

public:
    // The options name the file and the label and supply a single default entry called "None".
    VariableConditionTemplatesSettings()
        : Registry({.file = "variableConditionTemplates", .label = "VariableConditionTemplate", .defaults = {"None"}}) {
    }
};

class StatusRequirementTemplatesSettings : public Registry<StatusRequirementTemplate> {
    QARN_DECLARE(StatusRequirementTemplatesSettings);

public:
    StatusRequirementTemplatesSettings()
        : Registry({.file = "statusRequirementTemplates", .label = "StatusRequirementTemplate", .defaults = {"None"}}) {
    }
};

}  // namespace QarnFramework
