#pragma once

namespace QarnFramework {

class AbilityDevelopmentsSettings : public Registry<AbilityDevelopment> {
    QARN_DECLARE(AbilityDevelopmentsSettings);

public:
    AbilityDevelopmentsSettings()
        : Registry({.file = "abilityDevelopments",
                    .label = "AbilityDevelopment",
                    .defaults = {"Default Development"},
                    .added = "New Development"}) {}
};

}  // namespace QarnFramework
