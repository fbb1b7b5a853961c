/*
 * Declares the registries of combatant types, status types and status effect types. All three take
 * their behaviour from `LanguageRegistry` and add only a constructor, so they differ in the type
 * of their entries and in the file name that the constructor passes on.
 */
#pragma once

#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/project/project_asset.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

class CombatantTypesSettings : public LanguageRegistry<CombatantType> {
    QARN_DECLARE(CombatantTypesSettings);

public:
    CombatantTypesSettings();
};

class StatusTypesSettings : public LanguageRegistry<StatusType> {
    QARN_DECLARE(StatusTypesSettings);

public:
    StatusTypesSettings();
};

class StatusEffectTypesSettings : public LanguageRegistry<StatusEffectType> {
    QARN_DECLARE(StatusEffectTypesSettings);

public:
    StatusEffectTypesSettings();
};

}  // namespace QarnFramework
