/*
 * Keeps a combatant's current class, with a level and stored experience for each class it has had,
 * and carries out class changes and class level-ups. `Change` works in two halves around the
 * switch of `currentClassID`: what depends on the old class is stored or taken back first, then
 * the new class's values are given. `LevelUp` raises the level by one and passes it on to status
 * development, abilities, texts and handlers. Saving covers the class ID and the two maps; the
 * class object is looked up again when needed.
 */
#include "framework/combatants/status/combatant_class.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/level_up_bonus.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantClass, Managed) {
    QARN_HOLDS(owner, currentClass, changedHandler, levelChangedHandler);
}

// `currentClass` is not touched: `Current` notices that its ID no longer fits and looks the class
// up again.
void CombatantClass::Init(int classID, int classLevel) {
    currentClassID = classID;
    currentClassLevel.Set(classID, classLevel);
}

// The owner and the handlers are kept, so the object can be filled again by `Init` or `LoadGame`.
void CombatantClass::Clear() {
    currentClassID = 0;
    currentClass = {};
    currentClassLevel.Clear();
    classLevelExp.Clear();
}

Ref<Class> CombatantClass::Current() {
    // The class is cached and checked against the ID on each call, so code that sets
    // `currentClassID` need not refresh it.
    if (!currentClass || currentClass->RealID() != currentClassID) {
        currentClass = Qarn::Classes()->Get(currentClassID);
    }
    return currentClass;
}

// Not a pure read: the first call for a class enters it at the owner's start level. `GetLevel`
// does not do this and returns 0 for a class without an entry.
int CombatantClass::Level() {
    if (!currentClassLevel.Contains(currentClassID)) {
        currentClassLevel.Set(currentClassID, owner->Setting()->startClassLevel);
    }
    return currentClassLevel.GetOr(currentClassID, 0);
}

std::string CombatantClass::LevelFormatted() {
    return owner->Setting()->FormatClassLevel(Level());
}

int CombatantClass::GetLevel(int classID) {
    return currentClassLevel.GetOr(classID, 0);
}

// Without a development the present level counts as the highest, so the class reads as fully
// levelled.
int CombatantClass::MaxLevel() {
    auto development = Current()->Development();
    return development ? development->maxLevel : Level();
}

// Changing class

void CombatantClass::Change(int classID, bool unequipAll, bool forgetAbilities, bool learnAbilities,
                            bool resetClassLevel, bool removeOldBonus, bool statusBonus, bool resetAtkAttrStart,
                            bool resetDefAttrStart) {
    owner->ClearControlMaps();
    if (unequipAll) {
        owner->Equipment()->UnequipAllAccess(owner);
    }
    // Must run before the switch, as it files the experience under `currentClassID`.
    StoreClassExperience();
    auto oldClass = Current();
    auto oldDevelopment = oldClass->Development();
    // Takes off the start values as read under the old class; the matching call after the switch
    // adds those read under the new one. If a start reads 10 before and 15 after, the base ends up
    // 5 higher.
    ShiftAttributeStarts(resetAtkAttrStart, resetDefAttrStart, -1.0f);
    if (forgetAbilities) {
        oldClass->abilityDevelopment->Forget(owner, /*isClassChange=*/true);
    }
    if (removeOldBonus && oldDevelopment) {
        TakeBackBonus(oldClass, oldDevelopment);
    }
    const int oldClassID = currentClassID;
    currentClassID = classID;
    currentClass = {};
    // Called for its side effect: a class taken for the first time gets its start level here,
    // before the code below relies on its entry.
    Level();
    if (owner->Abilities()) {
        owner->Abilities()->UpdateClassAbility();
    }
    owner->Equipment()->CheckAvailableParts(/*reset=*/false);
    auto newClass = Current();
    auto newDevelopment = newClass->Development();
    ShiftAttributeStarts(resetAtkAttrStart, resetDefAttrStart, 1.0f);
    // Has to come before `GiveClassValues`, which looks values up by level. Without the reset, a
    // class left at level 7 is resumed at level 7.
    if (resetClassLevel && newClass->useClassLevel) {
        currentClassLevel.Set(currentClassID, owner->Setting()->startClassLevel);
    }
    if (newDevelopment) {
        GiveClassValues(newClass, newDevelopment, statusBonus);
    }
    if (learnAbilities) {
        newClass->abilityDevelopment->Init(owner, /*isClassChange=*/true);
    }
    // A second pass, now that the new class's values and abilities are in place.
    owner->Equipment()->CheckAvailableParts(/*reset=*/true);
    if (owner->Shortcuts()) {
        owner->Shortcuts()->ChangeClass(oldClassID, newClass);
    }
    owner->Status()->MarkResetStatus();
    // Handlers are told last, so they see the finished change.
    changedHandler(owner, currentClassID);
    owner->FireChanged();
}

void CombatantClass::StoreClassExperience() {
    auto status = owner->Status();
    for (int id = 0; id < Qarn::StatusValues()->Count(); ++id) {
        auto value = status->Get(id);
        if (value->IsClassLevel()) {
            // There is one number per class, so if several status values are class-level ones, the
            // last by ID is kept.
            classLevelExp.Set(currentClassID, value->GetValue());
        }
    }
}

namespace {

// The sign picks the direction: -1 removes the start values from the base, 1 adds them.
void ShiftStarts(AttributeValues& attribute, float sign) {
    for (int sub = 0; sub < attribute.Count(); ++sub) {
        attribute.AddBaseValue(sub, sign * attribute.GetStartValue(sub));
    }
}

}  // namespace

void CombatantClass::ShiftAttributeStarts(bool attack, bool defence, float sign) {
    auto status = owner->Status();
    if (attack) {
        for (int index = 0; index < Qarn::AttackAttributes()->Count(); ++index) {
            ShiftStarts(*status->GetAttackAttribute(index), sign);
        }
    }
    if (defence) {
        for (int index = 0; index < Qarn::DefenceAttributes()->Count(); ++index) {
            ShiftStarts(*status->GetDefenceAttribute(index), sign);
        }
    }
}

// Asks the status for the bonus it has on record for this class and level, and works it out from
// the development if there is none. Giving and taking back both go through here, so they follow
// the same rule. The level comes from `GetLevel`, so the class needs its entry by then.
int CombatantClass::ClassBonus(Ref<Class> setting, Ref<StatusDevelopment> development, int statusID) {
    int bonus = 0;
    const int level = GetLevel(setting->RealID());
    if (!owner->Status()->GetClassDevelopmentBonus(bonus, setting->RealID(), level, statusID)) {
        bonus = development->GetValueAtLevel(owner, statusID, level, /*isBaseLevel=*/false);
    }
    return bonus;
}

// Base and current value move together, so the gap between them is not changed by the request
// itself. Flying texts and console lines are off, while the death and level-up checks stay on.
void CombatantClass::ChangeBaseAndValue(Ref<StatusValue> value, int change) {
    value->AddBaseValueAccess(change);
    value->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/true,
                          /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
}

void CombatantClass::TakeBackBonus(Ref<Class> oldClass, Ref<StatusDevelopment> development) {
    auto status = owner->Status();
    for (int id = 0; id < Qarn::StatusValues()->Count(); ++id) {
        auto value = status->Get(id);
        // Class-level values are skipped: `StoreClassExperience` has already saved them.
        if (!value->IsNormal()) {
            continue;
        }
        const int bonus = ClassBonus(oldClass, development, id);
        if (bonus != 0) {
            ChangeBaseAndValue(value, -bonus);
        }
    }
}

void CombatantClass::GiveClassValues(Ref<Class> newClass, Ref<StatusDevelopment> development, bool statusBonus) {
    auto status = owner->Status();
    const int level = Level();
    // Read before the loop below changes the status values.
    const int percentPoints = development->GetValueAtLevel(owner, -1, level, /*isBaseLevel=*/false);
    auto givenList = Make<SharedList<int>>(List<int>::Filled(Qarn::StatusValues()->Count(), 0));
    auto& given = givenList->Items();
    for (int id = 0; id < given.Count(); ++id) {
        auto value = status->Get(id);
        if (value->IsClassLevel()) {
            // Experience from an earlier time in this class wins over the development's value:
            // with 340 stored, the value resumes at 340.
            const auto stored = classLevelExp.Find(currentClassID);
            value->InitValue(stored ? *stored : development->GetValueAtLevel(owner, id, level, /*isBaseLevel=*/false));
        } else if (value->IsNormal() && statusBonus) {
            const int bonus = ClassBonus(newClass, development, id);
            if (bonus != 0) {
                // Noted so that the record matches what was really given. Entries stay 0 where
                // there was no bonus, and for the whole list when `statusBonus` is off.
                given[id] = bonus;
                ChangeBaseAndValue(value, bonus);
            }
        }
    }
    status->SetClassDevelopmentAtLevel(currentClassID, level, percentPoints, givenList);
}

// Class levels

std::string CombatantClass::LevelUp() {
    auto setting = owner->Setting();
    auto current = Current();
    auto development = current->Development();
    // An empty text means that nothing happened. With a highest level of 5, a call at level 4 goes
    // through and the next one stops here.
    if (!setting->canLevelUpClass || !development || Level() >= development->maxLevel) {
        return {};
    }
    // Raised before anything else, as the texts, the status increase and the handlers below all
    // work with the new level.
    currentClassLevel.Set(currentClassID, Level() + 1);
    const int level = Level();
    if (!setting->blockFlyingTextsLevelUp) {
        Qarn::Access()->Battle()->ShowClassLevelUpFlyingText(LevelFormatted(), owner, {});
    }
    auto texts = Qarn::BattleEnd()->levelUp;
    const std::string levelText = texts->GetClassLevelUpText(owner, currentClassID, level);
    // Kept as a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // and the status increase is to come before the abilities are learned.
    const std::string statusText = development->IncreaseStatus(owner, level, /*isBaseLevelUp=*/false);
    const std::string abilityText = current->abilityDevelopment->Learn(owner);
    const std::string text = texts->GetLevelText(owner, levelText, statusText, abilityText);
    auto console = Qarn::ConsoleSettings();
    if (console->displayLevelUp) {
        // The owner's line replaces the general one even when it is null, in which case nothing is
        // printed.
        auto line = setting->ownConsoleLevelUpClass ? setting->consoleLevelUpClass : console->levelUpClass;
        if (line) {
            line->Print(owner, current, LevelFormatted());
        }
    }
    // A class with `ownLvlUp` set and no bonus of its own gets none; the battle settings are not a
    // fallback for it.
    auto bonus = current->ownLvlUp ? current->lvlUp : Qarn::BattleSettings()->cLvlUp;
    if (bonus) {
        bonus->LevelUp(owner);
    }
    levelChangedHandler(owner, level);
    owner->FireChanged();
    return text;
}

// Sets the class-level values to what the development gives for the next level, 4 when at level 3,
// and leaves the level step itself to `LevelUp`.
std::string CombatantClass::ForceLevelUp() {
    auto development = Current()->Development();
    if (!owner->Setting()->canLevelUpClass || !development) {
        return {};
    }
    auto status = owner->Status();
    const int next = Level() + 1;
    for (int id = 0; id < Qarn::StatusValues()->Count(); ++id) {
        auto value = status->Get(id);
        if (value->IsClassLevel()) {
            value->SetValueAccess(development->GetValueAtLevel(owner, id, next, /*isBaseLevel=*/false),
                                  /*isCritical=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/false,
                                  /*showConsole=*/false, {});
        }
    }
    return LevelUp();
}

// Saving

Ref<DataObject> CombatantClass::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("currentClassID", currentClassID);
    data->Set("clvl", SaveMap(currentClassLevel));
    data->Set("clvlexp", SaveMap(classLevelExp));
    return data;
}

// Class IDs become decimal text, as the keys are strings; `LoadMap` turns them back into numbers.
Ref<DataObject> CombatantClass::SaveMap(const OrderedMap<int, int>& map) {
    auto data = Make<DataObject>();
    for (const auto& [classID, value] : map) {
        data->Set(std::to_string(classID), value);
    }
    return data;
}

void CombatantClass::LoadGame(Ref<DataObject> data) {
    // Done before the null check, so loading nothing also leaves no trace of the earlier state.
    Clear();
    if (!data) {
        return;
    }
    // Every combatant saves its classes with these keys.
    static const DataKey kCurrentClassID("currentClassID");
    // These must stay the same as the names written in `SaveGame`. Being static, they are built
    // once, on the first load.
    static const DataKey kLevels("clvl");
    static const DataKey kExperience("clvlexp");
    data->Get(kCurrentClassID, currentClassID);
    LoadMap(data->GetFile(kLevels), currentClassLevel);
    LoadMap(data->GetFile(kExperience), classLevelExp);
}

void CombatantClass::LoadMap(Ref<DataObject> data, OrderedMap<int, int>& map) {
    if (!data) {
        return;
    }
    const int count = Qarn::Classes()->Count();
    for (const auto& [key, value] : data->GetDataCopy<int>()) {
        const auto classID = ParseInt(key);
        // Entries are dropped if the key is no number or names no class: with five classes, "4" is
        // kept while "5", "-1" and "x" are passed over.
        if (classID && *classID >= 0 && *classID < count) {
            map.Set(*classID, value);
        }
    }
}

}  // namespace QarnFramework
