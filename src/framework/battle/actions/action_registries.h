/*
 * Sets up the project's combos and damage types as two registries, each with its own file and
 * label. The combos start from a default name alone, while the damage types build their default
 * entry in code to set its animation types.
 */
#pragma once

#include "framework/battle/actions/action_combo.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/core/project/project_asset.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

class ActionCombosSettings : public Registry<ActionComboSettings> {
    QARN_DECLARE(ActionCombosSettings);

public:
    ActionCombosSettings()
        : Registry({.file = "actionCombos", .label = "ActionComboSetting", .defaults = {"Default Combo"}}) {}
};

class DamageTypesSettings : public Registry<DamageType> {
    QARN_DECLARE(DamageTypesSettings);

public:
    DamageTypesSettings() : Registry({.file = "damageTypes", .label = "DamageType"}) {}

protected:
    void AddDefaultEntries() override;
};

}  // namespace QarnFramework
