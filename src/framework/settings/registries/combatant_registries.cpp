/*
 * Sets up the registries of combatants, their groups and classes, animations, sounds and factions.
 * For six of the eight, a constructor with a file name and perhaps a label and defaults is all
 * there is. The combatants registry also creates combatants from its entries, and corrects those
 * entries when a status value changes its type or a status development its level range. The
 * animation types registry also maps the framework's roles, such as walking or dying, to entries,
 * and moves animation IDs from older data to the damage types when it is loaded.
 */
#include "framework/settings/registries/combatant_registries.h"

#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantsSettings, LanguageRegistry<CombatantSetting>) {}

CombatantsSettings::CombatantsSettings()
    : LanguageRegistry({.file = "combatants", .typeField = "typeID", .typeKind = QarnDataType::CombatantType}) {}

QARN_CLASS(CombatantGroupsSettings, Registry<CombatantGroup>) {}

CombatantGroupsSettings::CombatantGroupsSettings()
    : Registry({.file = "combatantGroups", .label = "CombatantGroup", .defaults = {"Default Group"}}) {}

QARN_CLASS(ClassesSettings, LanguageRegistry<Class>) {}

ClassesSettings::ClassesSettings() : LanguageRegistry({.file = "classes"}) {}

// The roles point at entries of this same registry, and several may share one: the four battle
// idles start at 0, the same entry as `idleID`.
QARN_CLASS(AnimationTypesSettings, Registry<AnimationType>) {
    QARN_STORED_WITH(idleID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(walkID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(runID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(sprintID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(jumpID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(fallID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(landID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(actionChooseIdleID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(actionWaitIdleID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(actionCastIdleID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(turnEndedIdleID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(deathID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(reviveID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(victoryID, Id(QarnDataType::AnimationType));
    QARN_MEANS(idleID, "The animation type a combatant plays standing still, when no battle idle below applies.");
    QARN_MEANS(walkID, "The animation type a combatant plays moving at walking speed.");
    QARN_MEANS(runID, "The animation type a combatant plays moving at running speed.");
    QARN_MEANS(sprintID, "The animation type a combatant plays moving at sprinting speed.");
    QARN_MEANS(jumpID, "The animation type played while a combatant rises in the air.");
    QARN_MEANS(fallID, "The animation type played while a combatant falls.");
    QARN_MEANS(landID,
               "The animation type played on landing after a fall at least as long as the combatant's minimum fall "
               "time; a shorter fall goes straight back to idle.");
    QARN_MEANS(actionChooseIdleID, "The idle animation type while the combatant chooses its action in battle.");
    QARN_MEANS(actionWaitIdleID,
               "The idle animation type while the combatant waits with an action chosen but not yet performed.");
    QARN_MEANS(actionCastIdleID, "The idle animation type while the combatant casts an action.");
    QARN_MEANS(turnEndedIdleID, "The idle animation type after the combatant's turn has ended.");
    QARN_MEANS(deathID, "The animation type a combatant plays when it dies, and that death animation steps play.");
    QARN_MEANS(reviveID,
               "The animation type a combatant plays when an item or ability revives it, and that revive animation "
               "steps play.");
    QARN_MEANS(victoryID,
               "The animation type the living winners play at a battle's end, where the battle settings play victory "
               "animations.");
}

// The order of these names matters, because the role fields start with fixed positions in this
// list: "Idle" is 0, "Land" 6, "Death" 9, "Revive" 10 and "Victory" 11. A name inserted before
// "Death" would make the initial `deathID` point at a different animation type. "Damage", "Evade"
// and "Attack" have no role field here.
AnimationTypesSettings::AnimationTypesSettings()
    : Registry({.file = "animationTypes",
                .label = "AnimationType",
                .defaults = {"Idle", "Walk", "Run", "Sprint", "Jump", "Fall", "Land", "Damage", "Evade", "Death",
                             "Revive", "Victory", "Attack"}}) {}

QARN_CLASS(AnimationsSettings, Registry<AnimationSetting>) {}

AnimationsSettings::AnimationsSettings() : Registry({.file = "animations", .label = "AnimationSetting"}) {}

QARN_CLASS(SoundTypesSettings, Registry<SoundType>) {}

SoundTypesSettings::SoundTypesSettings()
    : Registry(
          {.file = "soundTypes",
           .label = "SoundType",
           .defaults = {"Damage", "Evade", "Death", "Use 1", "Use 2", "Use 3", "Attack 1", "Attack 2", "Attack 3"}}) {}

QARN_CLASS(FactionsSettings, LanguageRegistry<FactionSetting>) {}

FactionsSettings::FactionsSettings()
    : LanguageRegistry({.file = "factions", .defaults = {"Player", "Enemies", "Allies"}}) {}

QARN_CLASS(FactionBenefitsSettings, LanguageRegistry<FactionBenefit>) {}

FactionBenefitsSettings::FactionBenefitsSettings() : LanguageRegistry({.file = "factionBenefits"}) {}

Ref<Combatant> CombatantsSettings::Create(int index, Ref<Group> group, bool showNotification, bool showConsole) {
    // Checked first because `data[index]` below needs an existing entry; the caller has to expect
    // null.
    if (!HasEntry(index)) {
        return nullptr;
    }
    auto combatant = Make<Combatant>();
    combatant->BaseInit(data[index], index, group, showNotification, showConsole, /*loadGame=*/false);
    return combatant;
}

void AnimationTypesSettings::SetData(Ref<DataObject> source) {
    // The registry's own data is read first; the upgrade then needs only `source`, and is skipped
    // when that is null.
    Registry::SetData(source);
    if (source) {
        UpgradeDamageAnimations(source);
    }
}

// Older files named the damage, critical damage and evade animations here; they now belong to each damage type.
void AnimationTypesSettings::UpgradeDamageAnimations(Ref<DataObject> older) {
    auto damageTypes = Qarn::DamageTypes();
    // The presence of "damageID" marks older data. The damage types must already have entries at
    // this point: with none to receive the IDs, the method returns and they are not carried over.
    if (!older->Contains<int>("damageID") || !damageTypes || damageTypes->Count() == 0) {
        return;
    }
    // Only damage type 0 takes over the three older IDs; further damage types keep their own.
    auto damageType = damageTypes->Get(0);
    older->Get("damageID", damageType->damageAnimationTypeID);
    older->Get("criticalDamageID", damageType->criticalDamageAnimationTypeID);
    older->Get("evadeID", damageType->evadeAnimationTypeID);
}

}  // namespace QarnFramework

namespace QarnFramework {

void CombatantsSettings::SetStatusValueType(int index, StatusValueType) {
    // Whatever the new type, nothing that names the status value by its old one stays.
    const auto namesIt = [index](const auto& record) { return record && record->statusID == index; };
    for (auto setting : data) {
        // `startValue` is indexed by status value, so the number is set to 0 in place: for index
        // 1, 10, 20, 30 becomes 10, 0, 30. Removing it would shift the later values onto the wrong
        // status values. Combatants that use a status development are left as they are.
        if (setting->noStatusDevelopment && setting->startValue.HasIndex(index)) {
            setting->startValue[index] = 0;
        }
        // These records carry their own `statusID`, so whole records can go without disturbing the
        // meaning of the rest.
        setting->expReward.RemoveIf(namesIt);
        setting->fieldStatusChange.RemoveIf(namesIt);
        setting->battleStatusChange.RemoveIf(namesIt);
    }
}

void CombatantsSettings::StatusDevelopmentLevels(int index) {
    // The limits are read from the development itself, so its new range must be in place before
    // this call. With a range of 5 to 20, a start level of 3 becomes 5, 25 becomes 20 and 12
    // stays.
    auto development = Qarn::StatusDevelopments()->Get(index);
    for (auto setting : data) {
        if (setting->statusDevelopmentID != index) {
            continue;
        }
        if (setting->startLevel < development->minLevel) {
            setting->startLevel = development->minLevel;
        } else if (setting->startLevel > development->maxLevel) {
            setting->startLevel = development->maxLevel;
        }
    }
}

}  // namespace QarnFramework
