/*
 * Sets up the registry of `AbilityDevelopment` entries: the constructor hands the base a file, a
 * label, one default entry and the name for newly added entries.
 */
#pragma once

#include "framework/combatants/abilities/learn_ability.h"
#include "framework/core/project/project_asset.h"
#include "framework/settings/registry.h"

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
