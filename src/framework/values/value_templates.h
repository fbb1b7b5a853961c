#pragma once

namespace QarnFramework {

class VariableConditionTemplatesSettings : public Registry<VariableConditionTemplate> {
    QARN_DECLARE(VariableConditionTemplatesSettings);

public:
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
