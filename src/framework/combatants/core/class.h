#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

/// What a combatant is trained as: its class levels, abilities, equipment, bonuses and shortcuts.
class Class : public BaseLanguageData {
    QARN_DECLARE(Class);

public:
    bool useClassAbility = false;
    Ref<ActiveAbilitySelection> classAbility;
    bool ownBM = false;
    Ref<BattleMenuSelection> battleMenu;
    List<int> controlMap;
    Ref<AvailableEquipment> equipment = MakeDefault();
    List<Ref<AtkAttrStartValue>> atkAttrStart;
    List<Ref<DefAttrStartValue>> defAttrStart;
    Ref<BonusSettings> bonus = MakeDefault();
    Ref<AutoEffects> autoEffects = MakeDefault();

    bool useClassLevel = false;
    int statusDevelopmentID = 0;
    bool ownLvlUp = false;
    Ref<LevelUpBonus> lvlUp;
    Ref<LearnAbilitySetting> abilityDevelopment = MakeDefault();

    bool ownShortcutListCount = false;
    int shortcutListCount = 1;
    bool replaceDefaultShortcuts = false;
    List<Ref<ShortcutSlotAssignment>> defaultShortcut;
    bool replaceDefaultAutoAddSlots = false;
    List<Ref<AutoShortcutSlots>> autoAddShortcuts;
    bool replaceDefaultAutoArrangeSlots = false;
    List<Ref<AutoShortcutSlots>> autoArrangeShortcuts;

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    /// Nothing for a class without levels.
    Ref<StatusDevelopment> Development();

private:
    void ReadOlderKeys(Ref<DataObject> data);

    Ref<StatusDevelopment> currentDevelopment;
};

/// A change of class, and how much of the old class goes with it.
class ClassChange : public BaseData {
    QARN_DECLARE(ClassChange);

public:
    int newClass = 0;
    bool unequipAll = true;
    bool forget = false;
    bool learn = false;
    bool reset = false;
    bool rem = false;  ///< Takes back what the old class's levels gave.
    bool add = false;  ///< Grants what the new class's levels give.
    bool resetAtkAttrStart = false;
    bool resetDefAttrStart = false;

    void SetData(Ref<DataObject> data) override;
    void Change(Ref<Combatant> combatant);
    std::string GetInfoText();
};

}  // namespace QarnFramework
