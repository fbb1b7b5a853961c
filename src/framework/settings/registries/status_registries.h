#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class StatusValuesSettings : public LanguageRegistry<StatusValueSetting> {
    QARN_DECLARE(StatusValuesSettings);

public:
    StatusValuesSettings();

    /// None for an index out of range.
    Ref<StatusValue> Create(int index, Ref<Combatant> owner);
    /// Drops the barriers of a status value whose type was changed.
    void SetStatusValueType(int index, StatusValueType type);
};

class StatusEffectsSettings : public LanguageRegistry<StatusEffectSetting> {
    QARN_DECLARE(StatusEffectsSettings);

public:
    StatusEffectsSettings();

    /// Applies and removes the effects that come and go by themselves.
    void CheckAuto(Ref<Combatant> combatant);
    /// Has those effects checked whenever something that they depend on changes.
    void RegisterStatusChanges(Ref<Combatant> combatant);
    void UnregisterStatusChanges(Ref<Combatant> combatant);

private:
    /// The requirements whose changes can make an effect come or go by itself.
    static List<Ref<StatusRequirement>> AutoRequirements(Ref<StatusEffectSetting> setting);
};

class StatusBonusesSettings : public Registry<StatusBonus> {
    QARN_DECLARE(StatusBonusesSettings);

public:
    StatusBonusesSettings();
};

class StatusDevelopmentsSettings : public Registry<StatusDevelopment> {
    QARN_DECLARE(StatusDevelopmentsSettings);

public:
    StatusDevelopmentsSettings();

    // These keep each development in line with the list of status values while that is edited.
    void StatusValueAdded();
    void SetStatusValueType(int index, StatusValueType type);
    void StatusValueMinMaxChanged(int index, int min, int max);

protected:
    /// A new development learns every status value there is.
    Ref<BaseData> NewEntry(const std::string& name) override;
};

class AbilityTypesSettings : public LanguageRegistry<AbilityType> {
    QARN_DECLARE(AbilityTypesSettings);

public:
    AbilityTypesSettings();
};

class AbilitiesSettings : public LanguageRegistry<Ability> {
    QARN_DECLARE(AbilitiesSettings);

public:
    AbilitiesSettings();
};

class AbilityTreesSettings : public LanguageRegistry<AbilityTree> {
    QARN_DECLARE(AbilityTreesSettings);

public:
    AbilityTreesSettings();

    /// Drops the learn costs in a status value whose type was changed.
    void SetStatusValueType(int index, StatusValueType type);
};

}  // namespace QarnFramework
