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

class CombatantsSettings : public LanguageRegistry<CombatantSetting> {
    QARN_DECLARE(CombatantsSettings);

public:
    CombatantsSettings();

    /// None for an index out of range. Game code creates combatants through the access handler instead.
    Ref<Combatant> Create(int index, Ref<Group> group, bool showNotification, bool showConsole);

    /// Drops what the combatants say about a status value whose type was changed.
    void SetStatusValueType(int index, StatusValueType type);
    /// Moves start levels into the changed level range of a status development.
    void StatusDevelopmentLevels(int index);
};

class CombatantGroupsSettings : public Registry<CombatantGroup> {
    QARN_DECLARE(CombatantGroupsSettings);

public:
    CombatantGroupsSettings();
};

class ClassesSettings : public LanguageRegistry<Class> {
    QARN_DECLARE(ClassesSettings);

public:
    ClassesSettings();
};

/// The kinds of animation, and which of them play the roles that the framework itself knows.
class AnimationTypesSettings : public Registry<AnimationType> {
    QARN_DECLARE(AnimationTypesSettings);

public:
    int idleID = 0;
    int walkID = 1;
    int runID = 2;
    int sprintID = 3;
    int jumpID = 4;
    int fallID = 5;
    int landID = 6;
    int actionChooseIdleID = 0;
    int actionWaitIdleID = 0;
    int actionCastIdleID = 0;
    int turnEndedIdleID = 0;
    int deathID = 9;
    int reviveID = 10;
    int victoryID = 11;

    AnimationTypesSettings();

    void SetData(Ref<DataObject> source) override;

private:
    void UpgradeDamageAnimations(Ref<DataObject> older);
};

class AnimationsSettings : public Registry<AnimationSetting> {
    QARN_DECLARE(AnimationsSettings);

public:
    AnimationsSettings();
};

class SoundTypesSettings : public Registry<SoundType> {
    QARN_DECLARE(SoundTypesSettings);

public:
    SoundTypesSettings();
};

class FactionsSettings : public LanguageRegistry<FactionSetting> {
    QARN_DECLARE(FactionsSettings);

public:
    FactionsSettings();
};

class FactionBenefitsSettings : public LanguageRegistry<FactionBenefit> {
    QARN_DECLARE(FactionBenefitsSettings);

public:
    FactionBenefitsSettings();
};

}  // namespace QarnFramework
