/*
 * Defines what a class gives its combatants and the record by which a combatant moves from one
 * class to another. Loading runs the stored fields first and then converts older keys into them,
 * so the rest of the code sees one layout. `Class` also fills bonus placeholders in its
 * description and looks up its level development on first use. `ClassChange` holds only choices,
 * and the combatant's own class object does the work.
 */
#include "framework/combatants/core/class.h"

#include "framework/battle/core/battle_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(Class, BaseLanguageData) {
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED(useClassAbility, classAbility, ownBM, battleMenu, equipment, bonus, autoEffects, useClassLevel,
                ownLvlUp, lvlUp, abilityDevelopment, ownShortcutListCount, shortcutListCount, replaceDefaultShortcuts,
                defaultShortcut, replaceDefaultAutoAddSlots, autoAddShortcuts, replaceDefaultAutoArrangeSlots,
                autoArrangeShortcuts);
    QARN_HOLDS(currentDevelopment);
    QARN_MEANS(controlMap, "Control maps that combatants of this class use, besides their own.");
    QARN_MEANS(atkAttrStart,
               "Start values of attack attributes for combatants of this class, where the combatant "
               "gives none of its own.");
    QARN_MEANS(defAttrStart,
               "Start values of defence attributes for combatants of this class, where the combatant "
               "gives none of its own.");
    QARN_MEANS(statusDevelopmentID, "With `useClassLevel`, the status development by which the class levels up.");
    QARN_MEANS(useClassAbility, "Gives combatants of this class `classAbility` while they have the class.");
    QARN_MEANS(classAbility, "The ability that the class gives, with `useClassAbility`.");
    QARN_MEANS(ownBM, "Uses `battleMenu` in place of the battle settings' menu, unless the combatant has its own.");
    QARN_MEANS(battleMenu, "The battle menu for each battle system, with `ownBM`.");
    QARN_MEANS(equipment, "Which weapons and armours combatants of this class may equip.");
    QARN_MEANS(bonus, "Status bonuses that the class adds to its combatants.");
    QARN_MEANS(autoEffects, "Status effects that the class puts on or takes off its combatants by conditions.");
    QARN_MEANS(useClassLevel, "The class has levels of its own, gained by experience along `statusDevelopmentID`.");
    QARN_MEANS(ownLvlUp, "A class level up gives `lvlUp` in place of the battle settings' class level up.");
    QARN_MEANS(lvlUp, "What a class level up gives and shows, with `ownLvlUp`.");
    QARN_MEANS(abilityDevelopment, "Abilities that combatants of this class learn, by level or class level.");
    QARN_MEANS(ownShortcutListCount,
               "Gives its combatants `shortcutListCount` shortcut lists in place of the "
               "shortcut settings' number.");
    QARN_MEANS(shortcutListCount, "How many shortcut lists, with `ownShortcutListCount`.");
    QARN_MEANS(replaceDefaultShortcuts,
               "Its `defaultShortcut` replace the shortcut settings' defaults, in place of "
               "following them.");
    QARN_MEANS(defaultShortcut, "Shortcuts put into slots when a combatant of this class starts.");
    QARN_MEANS(replaceDefaultAutoAddSlots,
               "Its `autoAddShortcuts` replace the shortcut settings' ones, in place "
               "of following them.");
    QARN_MEANS(autoAddShortcuts, "Slots that new abilities and items go into by themselves.");
    QARN_MEANS(replaceDefaultAutoArrangeSlots,
               "Its `autoArrangeShortcuts` replace the shortcut settings' ones, in "
               "place of following them.");
    QARN_MEANS(autoArrangeShortcuts,
               "Slots whose shortcuts close up their gaps, moving to the front, when a "
               "shortcut is taken out of them.");
}

// None of the switches acts by itself here; they take effect together when `Change` passes them
// on.
QARN_CLASS(ClassChange, BaseData) {
    QARN_STORED_WITH(newClass, Id(QarnDataType::Class));
    QARN_STORED(unequipAll, forget, learn, reset, rem, add, resetAtkAttrStart, resetDefAttrStart);
    QARN_MEANS(newClass, "The class the combatant changes to.");
    QARN_MEANS(unequipAll, "Everything the combatant wears goes into its inventory first.");
    QARN_MEANS(forget, "The combatant forgets the abilities its old class taught it.");
    QARN_MEANS(learn, "The combatant learns the abilities its new class teaches up to its level.");
    QARN_MEANS(
        reset,
        "With a new class that has class levels, the class level starts again at the combatant's start class level.");
    QARN_MEANS(rem, "The status value bonuses of the old class's development are taken back.");
    QARN_MEANS(add, "The new class's development gives its status value bonuses.");
    QARN_MEANS(resetAtkAttrStart, "The attack attributes' start values move from the old class's to the new class's.");
    QARN_MEANS(resetDefAttrStart, "The defence attributes' start values move from the old class's to the new class's.");
}

void Class::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // Must follow the base call: the battle menu step reads `ownBM`, which that call fills, and
    // the converted values have to replace what it set.
    ReadOlderKeys(data);
}

void Class::ReadOlderKeys(Ref<DataObject> data) {
    // An array of bools right under the class marks the older equipment layout. A new object takes
    // the place of the loaded one, so nothing from the two layouts mixes.
    if (data->ContainsArray<bool>("equipPart")) {
        equipment = Make<AvailableEquipment>();
        data->Get("equipPart", equipment->equipPart);
        data->Get("weapon", equipment->weapon);
        data->Get("armor", equipment->armor);
    }
    // A count stored without its switch would be ignored, so the switch is turned on for it. Data
    // that has the switch keeps its value, even false: a count of 4 alone gives true, a count of 4
    // with false stays false.
    if (!data->Contains<bool>("ownShortcutListCount") && data->Contains<int>("shortcutListCount")) {
        ownShortcutListCount = true;
    }
    // The older menu keys lie directly in the class's data, so the whole record is handed to the
    // new selection, which picks out its own. A class with `ownBM` off skips this.
    if (ownBM && data->Contains<int>("menuID")) {
        battleMenu = Make<BattleMenuSelection>();
        battleMenu->SetData(data);
    }
}

std::string Class::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    // The preview is built only when the text asks for it. The search finds the bare beginning, so
    // longer placeholders that start with `%bonus` count too.
    if (text.find("%bonus") != std::string::npos) {
        // No combatant is involved, so the preview starts from an empty reference. The class bonus
        // and the automatic effects go into the same preview before the texts are filled in, so
        // that both are counted.
        auto preview = Make<StatusPreviewInformation>(Ref<Combatant>());
        bonus->GetBonus(preview);
        autoEffects->GetBonus(preview);
        text = preview->GetBonusTexts(text);
    }
    return text;
}

std::string Class::GetIconTextCode() {
    // A class with the real id 7 gives `#class.icon7#`.
    return "#class.icon" + std::to_string(RealID()) + "#";
}

Ref<StatusDevelopment> Class::Development() {
    // Callers must expect an empty result, which is the answer for each class without levels of
    // its own.
    if (!useClassLevel) {
        return {};
    }
    // A development that was found is kept, so a later change of `statusDevelopmentID` has no
    // effect on this instance. A lookup that found nothing is tried again on the next call.
    if (currentDevelopment.IsNull()) {
        currentDevelopment = Qarn::StatusDevelopments()->Get(statusDevelopmentID);
    }
    return currentDevelopment;
}

void ClassChange::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kClassID("classID");
    // Read after the base call, so that a class stored under the key `classID` ends up in
    // `newClass`, the only field that `Change` and `GetInfoText` use.
    data->Get(kClassID, newClass);
}

void ClassChange::Change(Ref<Combatant> combatant) {
    if (combatant) {
        // The eight switches are matched by position and are all bools, so two in the wrong order
        // would still compile. Keep the order in step with the combatant's class object when
        // adding or moving one.
        combatant->Class()->Change(newClass, unequipAll, forget, learn, reset, rem, add, resetAtkAttrStart,
                                   resetDefAttrStart);
    }
}

std::string ClassChange::GetInfoText() {
    // Names the new class only; the switches leave no trace in the text.
    return Qarn::Classes()->GetName(newClass);
}

}  // namespace QarnFramework
