#pragma once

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
