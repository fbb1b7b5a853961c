/*
 * Declares which fields of abilities, their levels and their types are stored, and turns those
 * definitions into prices, names, descriptions and use checks. An ability owns a list of levels;
 * its description reads only the first, while GetLevel hands out the others. Both SetData
 * overrides let the base class read first and then replace single fields when the data has certain
 * other keys. Links to ability types, item types and status values are integer ids, looked up in
 * the Qarn registries when needed. Texts that need variables or use costs share one
 * AbilityShortcut per ability, built on first need.
 */
#include "framework/combatants/abilities/ability.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/shared_meanings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// Both equipment part lists hold plain ints, so the Id tag is what ties the numbers to
// EquipmentPart records.
QARN_CLASS(PassiveAbility, BaseData) {
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(bonus, effectUseAbilityVariables, autoEffects);
    QARN_MEANS(addEquipmentPart, "Equipment parts its holder gains while it holds the ability.");
    QARN_MEANS(blockedEquipmentPart, "Equipment parts its holder cannot equip while it holds the ability.");
    QARN_MEANS(bonus, "Status bonuses its holder gets while it holds the ability.");
    QARN_MEANS(effectUseAbilityVariables, "The conditions of `autoEffects` read the ability's own variables.");
    QARN_MEANS(autoEffects, "Status effects put on or taken off its holder by conditions while it holds the ability.");
}

QARN_CLASS(AbilityLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    // SetData can fill buyPriceValue and variableSettings a second time from other keys, after
    // these stored fields have been read.
    QARN_STORED(lvlPoints, addGameEvent, removeGameEvent, buyPriceValue, ownDescription, active, passive,
                variableUsePrevious, variableSettings);
    QARN_MEANS(description, "With `ownDescription`, this level's description, one for each language.");
    QARN_MEANS(lvlPoints,
               "The level points at which the ability reaches this level, gained by use or spent by `lvlType`.");
    QARN_MEANS(addGameEvent, "An event run when the ability is learnt at this level or reaches it.");
    QARN_MEANS(removeGameEvent, "An event run when the ability at this level is forgotten.");
    QARN_MEANS(buyPriceValue, "What this level costs where a shop sells the ability.");
    QARN_MEANS(ownDescription, "This level shows `description` in place of the ability's own.");
    QARN_MEANS(active, "What a use does at this level: targets, costs, changes, animations.");
    QARN_MEANS(passive, "What the ability gives while held at this level, when it is passive: bonuses and effects.");
    QARN_MEANS(variableUsePrevious,
               "The variable changes of every level up to this one apply in order, not only this level's.");
    QARN_MEANS(variableSettings, "Variables the ability carries at this level, and how they change with a use.");
}

// Many fields come in pairs: a bool whose name starts with "own" and the value it switches on.
// Code that reads such a value must test the bool first and otherwise take the shared setting, as
// FormatLevel does.
QARN_CLASS(Ability, BaseLanguageData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(ownDamageType, hidden, useableIn, allowLvlChange, allowDeadUser, selectionKeepOpen, ownSelection,
                useScreenCombatant, lvlType, ownNumberFormat, levelFormat, ownBattleInfoText, battleInfoText,
                ownNotifications, abilityLearned, abilityForgotten, groupAbilityLearned, groupAbilityForgotten,
                ownConsoleAddAction, consoleAddAction, ownConsoleAction, consoleAction, ownConsoleCast, consoleCast,
                ownConsoleCastCancel, consoleCastCancel, ownConsoleLearning, consoleLearning, ownConsoleGroupLearning,
                consoleGroupLearning);
    QARN_STORED(ownConsoleForgetting, consoleForgetting, ownConsoleGroupForgetting, consoleGroupForgetting,
                ownConsoleLevelUp, consoleLevelUp, portrait, customEvent, level);
    // Kept out of the stored lists because it is no part of the definition: GetDescription and
    // GetInfo build it from RealID() when they need it.
    QARN_HOLDS(dummyShortcut);
    QARN_MEANS(abilityType, "The ability type it is listed under in menus and battle menus.");
    QARN_MEANS(damageTypeID, "With `ownDamageType`, the damage type of its use, in place of its ability type's.");
    QARN_MEANS(selectionID,
               "With `ownSelection`, the combatant selection in which the player picks whom to use it on.");
    QARN_MEANS(expID, "With the Spend `lvlType`, the status value that is spent to raise the level.");
    QARN_MEANS(ownDamageType, "Uses `damageTypeID` in place of its ability type's damage type.");
    QARN_MEANS(hidden, "Leaves it out of menus and lists, though it is known.");
    QARN_MEANS(allowLvlChange, "The player may choose which of its learnt levels is used.");
    QARN_MEANS(ownSelection,
               "Picks its targets in the combatant selection `selectionID` in place of the menu settings' one.");
    QARN_MEANS(lvlType, "How it rises through `level`: not at all, by itself, by spending `expID`, or by being used.");
    QARN_MEANS(ownNumberFormat, "Writes its level by `levelFormat` in place of the text display settings' format.");
    QARN_MEANS(levelFormat, "The number pattern of its level, with `ownNumberFormat`.");
    QARN_MEANS(ownNotifications, "Shows its own notices below in place of the inventory settings' ones.");
    QARN_MEANS(abilityLearned, "The notice when a combatant learns it, with `ownNotifications`.");
    QARN_MEANS(abilityForgotten, "The notice when a combatant forgets it, with `ownNotifications`.");
    QARN_MEANS(groupAbilityLearned, "The notice when a group learns it, with `ownNotifications`.");
    QARN_MEANS(groupAbilityForgotten, "The notice when a group forgets it, with `ownNotifications`.");
    QARN_MEANS(ownConsoleLearning,
               "Writes `consoleLearning` when a combatant learns it, in place of the console settings' line.");
    QARN_MEANS(consoleLearning, "The console line when a combatant learns it, with `ownConsoleLearning`.");
    QARN_MEANS(ownConsoleGroupLearning,
               "Writes `consoleGroupLearning` when a group learns it, in place of the console settings' line.");
    QARN_MEANS(consoleGroupLearning, "The console line when a group learns it, with `ownConsoleGroupLearning`.");
    QARN_MEANS(ownConsoleForgetting,
               "Writes `consoleForgetting` when a combatant forgets it, in place of the console settings' line.");
    QARN_MEANS(consoleForgetting, "The console line when a combatant forgets it, with `ownConsoleForgetting`.");
    QARN_MEANS(ownConsoleGroupForgetting,
               "Writes `consoleGroupForgetting` when a group forgets it, in place of the console settings' line.");
    QARN_MEANS(consoleGroupForgetting, "The console line when a group forgets it, with `ownConsoleGroupForgetting`.");
    QARN_MEANS(ownConsoleLevelUp,
               "Writes `consoleLevelUp` when it rises a level, in place of the console settings' line.");
    QARN_MEANS(consoleLevelUp, "The console line when it rises a level, with `ownConsoleLevelUp`.");
    QARN_MEANS(portrait, "Pictures shown for it in boxes and menus, one for each portrait type.");
    QARN_MEANS(customEvent, "Events that menus and HUDs can start on it by their keys.");
    QARN_MEANS(level, "Its levels, from the first: what each use does and what each costs to reach.");
    DescribeUseTextMeanings<Self>(builder);
}

QARN_CLASS(AbilityType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    // Goes together with parentTypeID: ParentType() passes both on, so the parent id alone does
    // not make a type a sub type.
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
    QARN_MEANS(damageTypeID,
               "The damage type of the abilities of this type that have none of their own: the animations their use "
               "plays on the targets.");
    QARN_MEANS(itemTypeID, "The item type that shops sell abilities of this type under.");
}

// Passive parts

void PassiveAbility::GetBonus(Ref<StatusPreviewInformation> info) {
    // Both calls write into the same info object, so the caller gets the fixed bonuses and those
    // of the automatic effects together. Neither part is tested for null; a new PassiveAbility
    // gets both by default.
    bonus->GetBonus(info);
    autoEffects->GetBonus(info);
}

// Levels

void AbilityLevel::SetData(Ref<DataObject> data) {
    // Must run before the key checks below, which overwrite what it has read. In the other order
    // the values taken from those keys could be replaced again.
    BaseData::SetData(data);
    static const DataKey kBuyPrice("buyPrice");
    static const DataKey kVariableSave("variableSave");
    // An integer under this key becomes a constant FloatValue and wins over the price read above:
    // 120 gives a value of 120.0. Without the key the price stays as it was read.
    if (auto price = data->Find<int>(kBuyPrice)) {
        buyPriceValue = Make<FloatValue>(static_cast<float>(*price));
    }
    // Here the bool only shows that the variable settings lie directly in the level's own data.
    // The new settings object is therefore given the whole of that data, not a nested object.
    if (data->Contains(DataKind::Bool, kVariableSave)) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
}

// The price is worked out on each call, since it can depend on the user, the variables and the
// selected data.
int AbilityLevel::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData) {
    // The same combatant is passed for both combatant arguments, as a purchase has no separate
    // target. A level without a price value costs 0.
    const float price = buyPriceValue ? buyPriceValue->GetValue(user, user, localVariables, selectedData) : 0;
    // The finite check comes before the conversion because NaN or infinity has no integer value.
    // Such a price becomes 0, and so does a negative one: -5 gives 0, so buying never pays the
    // buyer.
    return std::max(0, ToInt(std::isfinite(price) ? price : 0));
}

Ref<AbilityLevel> AbilityLevel::GetCopy() {
    // Copies by way of the stored form, so a field that GetData does not write keeps its default
    // in the copy. SetData is the override above, with its extra keys.
    auto copy = Make<AbilityLevel>();
    copy->SetData(GetData());
    return copy;
}

// Definitions

void Ability::SetData(Ref<DataObject> data) {
    // The base reads the stored fields first, so that the portrait list made below is the one that
    // stays.
    BaseLanguageData::SetData(data);
    static const DataKey kUsePortrait("usePortrait");
    // When this bool is present, whether true or false, the portrait list is replaced as a whole
    // by the one UpgradeData builds from the two keys.
    if (data->Contains(DataKind::Bool, kUsePortrait)) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

bool Ability::IsUseable(UseableIn useIn) {
    // Equality comes first so that None matches None, which is how passive abilities are found.
    if (useIn == useableIn) {
        return true;
    }
    // Has to stand before the test for Both. Otherwise asking for None would accept an ability
    // useable in Both, and asking for Both would accept a passive one.
    if (useIn == UseableIn::None || useableIn == UseableIn::None) {
        return false;
    }
    // Two different values are left here, neither of them None, so they fit only if one of them is
    // Both.
    return useIn == UseableIn::Both || useableIn == UseableIn::Both;
}

Ref<AbilityLevel> Ability::GetLevel(int index) {
    // Besides giving an empty result, this keeps std::clamp from getting an upper bound of -1,
    // below its lower bound, which is undefined behaviour.
    if (level.IsEmpty()) {
        return {};
    }
    // With three levels, index 5 gives the last one at index 2, and -1 gives the first.
    return level[std::clamp(index, 0, level.Count() - 1)];
}

Ref<KeyEventSetting> Ability::GetCustomEvent(const std::string& eventKey) {
    // Keys are compared exactly, so upper and lower case count as different.
    return customEvent.Find([&](const Ref<KeyEventSetting>& setting) { return setting->eventKey == eventKey; });
}

int Ability::TypeID() {
    return abilityType;
}

Ref<IContentSimple> Ability::GetTypeContent() {
    return Qarn::AbilityTypes()->Get(abilityType);
}

int Ability::ItemTypeID() {
    auto type = Qarn::AbilityTypes()->Get(abilityType);
    // A type that is not found gives 0, which is also the default of itemTypeID.
    return type ? type->itemTypeID : 0;
}

std::string Ability::GetName(int levelNumber) {
    // The name carries the place of the level as a percent sign: "Fire %" at level 3 becomes "Fire
    // 3" if the level format writes a plain number. A name without the sign comes back unchanged.
    return Text::Replace(GetName(), "%", FormatLevel(levelNumber));
}

std::string Ability::GetShortName(int levelNumber) {
    return Text::Replace(GetShortName(), "%", FormatLevel(levelNumber));
}

Ref<DisplayContent> Ability::GetContent(int levelNumber) {
    auto content = GetContent();
    if (content) {
        // The text is changed on a clone, so the object from GetContent() keeps its percent sign.
        // If it were changed in place and handed out again, the next level would find nothing to
        // replace.
        content = content->Clone();
        content->text = Text::Replace(content->text, "%", FormatLevel(levelNumber));
    }
    return content;
}

std::string Ability::FormatLevel(int value) {
    return FormatNumber(
        value, ownNumberFormat ? levelFormat : Qarn::TextDisplaySettings()->numberFormatting->abilityLevelFormat);
}

std::string Ability::FormatLevelPoints(int value) {
    // Only these two kinds of levelling count in the status value expID, so their points are
    // written the way that value is. Other kinds, and an id that finds no status value, fall
    // through to the bare number.
    if (lvlType == LevelUpType::Auto || lvlType == LevelUpType::Spend) {
        if (auto experience = Qarn::StatusValues()->Get(expID)) {
            return experience->FormatValue(value);
        }
    }
    return std::to_string(value);
}

// The own instance that nobody holds; made once, when a text first needs its variables or costs.
std::string Ability::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    // Everything below reads level[0], so an ability without levels returns its text with any
    // codes still in it.
    if (level.IsEmpty()) {
        return text;
    }
    auto first = level[0];
    // The bonuses are gathered only if the text asks for them. They come from the first level's
    // passive part; without one the info stays empty, but the codes are still handed to
    // GetBonusTexts.
    if (text.find("%bonus") != std::string::npos) {
        auto info = Make<StatusPreviewInformation>();
        if (first->passive) {
            first->passive->GetBonus(info);
        }
        text = info->GetBonusTexts(text);
    }
    // Tested on the text after the bonuses went in, so variable codes that came with a bonus text
    // are replaced as well.
    if (first->variableSettings && first->variableSettings->useVariableDescription &&
        Text::Contains(text, TextCode::Variable)) {
        if (!dummyShortcut) {
            // Made at level 1, in keeping with the first level used above, and then kept.
            // Whichever of this method and GetInfo runs first creates it for both.
            dummyShortcut = Make<AbilityShortcut>(RealID(), 1, AbilityState::None);
        }
        TextHelper::ReplaceVariables(text, dummyShortcut->Variables());
    }
    return text;
}

std::string Ability::GetIconTextCode() {
    // For the id 12 this gives "#ability.icon12#". The text holds only the code, not the icon
    // itself.
    return "#ability.icon" + std::to_string(RealID()) + "#";
}

std::string Ability::GetInfo(Ref<Combatant> combatant) {
    // The same lazy creation as in GetDescription, so the two can be called in either order. The
    // costs shown are those of level 1, whatever level the combatant knows.
    if (!dummyShortcut) {
        dummyShortcut = Make<AbilityShortcut>(RealID(), 1, AbilityState::None);
    }
    return dummyShortcut->GetUseCostText(combatant);
}

// Types

std::string AbilityType::GetIconTextCode() {
    // Has its own prefix because abilities and ability types are numbered apart: id 12 can exist
    // in both, and here it gives "#abilitytype.icon12#".
    return "#abilitytype.icon" + std::to_string(RealID()) + "#";
}

Ref<ItemType> AbilityType::ItemType() {
    // Looked up anew on each call instead of being kept, so the result follows a change of
    // itemTypeID.
    return Qarn::ItemTypes()->Get(itemTypeID);
}

}  // namespace QarnFramework
