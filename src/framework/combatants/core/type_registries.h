#pragma once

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
