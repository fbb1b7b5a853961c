/*
 * Implements weapon and armour definitions: loading them, deciding who can wear them and where,
 * and producing their texts, models and portraits. Wearing is decided in two steps, first by the
 * combatant's own settings through the virtual `CanCombatantEquip`, then by the part sets. Names
 * and contents have a level put in for a placeholder, using the format of the concrete class.
 * Descriptions are built from the first level and from one cached sample piece, while models and
 * portraits prefer a level's own settings and fall back on the definition's.
 */
#include "framework/items/definitions/equipment.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/goods_definition.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/items/trade/collection_texts.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(Equipment, GoodsDefinition) {
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(oneTimeEquip, levelFormat, modelSettings, equipRequirements, partSet, lvlType, incrDurabNotification,
                decrDurabNotification, outwornNotification, ownConsoleLevelUp, consoleLevelUp, ownConsoleIncrDurab,
                consoleIncreaseDurability, ownConsoleDecrDurab, consoleDecreaseDurability, ownConsoleOutworn,
                consoleOutworn, level);
    // Held but left out of the stored fields, since `GetDescription` can make it again when it is
    // missing.
    QARN_HOLDS(descriptionInstance);
    QARN_MEANS(oneTimeEquip, "Once equipped, a piece taken off does not go back to the inventory: it is gone.");
    QARN_MEANS(levelFormat, "The number pattern of its level, with `ownNumberFormat`.");
    QARN_MEANS(modelSettings,
               "The model shown where it lies in a scene, on viewers and in portraits, unless a level "
               "has its own.");
    QARN_MEANS(equipRequirements,
               "The status a combatant needs to wear it, unless a level has its own; with "
               "`autoUnequip` a wearer who no longer meets it takes it off.");
    QARN_MEANS(partSet,
               "The equipment parts it can be worn on: it can be equipped where one of these sets fits the "
               "combatant.");
    QARN_MEANS(lvlType,
               "How a piece rises through `level`: not at all, by itself as the wearer gains `expID`, by "
               "spending `expID`, or (a weapon) by being used.");
    QARN_MEANS(expID, "The status value whose gains raise the level by itself, or that is spent to raise it.");
    QARN_MEANS(incrDurabNotification, "With `ownNotifications`, the notice when a piece's durability rises.");
    QARN_MEANS(decrDurabNotification, "With `ownNotifications`, the notice when a piece's durability falls.");
    QARN_MEANS(outwornNotification, "With `ownNotifications`, the notice when a piece's durability runs out.");
    QARN_MEANS(ownConsoleLevelUp,
               "A piece's level-up is told in the console by `consoleLevelUp` in place of the "
               "console settings' text for weapons or armours.");
    QARN_MEANS(consoleLevelUp, "With `ownConsoleLevelUp`, the console line of a level-up.");
    QARN_MEANS(ownConsoleIncrDurab, "A rise in durability is told in the console by `consoleIncreaseDurability`.");
    QARN_MEANS(consoleIncreaseDurability, "With `ownConsoleIncrDurab`, the console line of a rise in durability.");
    QARN_MEANS(ownConsoleDecrDurab, "A fall in durability is told in the console by `consoleDecreaseDurability`.");
    QARN_MEANS(consoleDecreaseDurability, "With `ownConsoleDecrDurab`, the console line of a fall in durability.");
    QARN_MEANS(ownConsoleOutworn, "A piece wearing out is told in the console by `consoleOutworn`.");
    QARN_MEANS(consoleOutworn, "With `ownConsoleOutworn`, the console line of a piece wearing out.");
    QARN_MEANS(level, "The levels a piece can have, from the first: what each gives, needs and costs.");
}

QARN_CLASS(Weapon, Equipment) {
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(ownAttack, baseAttack, ownCounter, counterAttack, ownAnims, ownAnimsBattle);
    QARN_MEANS(ownAttack,
               "While worn on a part that counts, the wearer's base attacks are `baseAttack` in place of its own; "
               "the first such piece, by part, gives them.");
    QARN_MEANS(baseAttack, "The base attacks, in the order they follow each other, with `ownAttack`.");
    QARN_MEANS(ownCounter,
               "While worn on a part that counts, the wearer's counter attack is `counterAttack` in place of its "
               "own; the first such piece, by part, gives it.");
    QARN_MEANS(counterAttack, "The counter attack, with `ownCounter`.");
    QARN_MEANS(ownAnims,
               "While worn on a part that counts, the wearer's animations take in `animationID`, ahead of its own.");
    QARN_MEANS(animationID, "The animations the weapon gives its wearer, with `ownAnims`.");
    QARN_MEANS(ownAnimsBattle,
               "In battle, while worn on a part that counts, the wearer's animations take in `animationBattleID` as "
               "well.");
    QARN_MEANS(animationBattleID, "The animations the weapon gives its wearer in battle, with `ownAnimsBattle`.");
}

QARN_CLASS(Armor, Equipment) {}

// Gives a new definition a part set and a level at index 0, so the description and the part checks
// have something to work on before data is loaded.
Equipment::Equipment() : partSet{Make<EquipableOn>()}, level{Make<EquipmentLevel>()} {}

// Older project data kept the requirements, the first part set and the default model on the definition itself.
void Equipment::SetData(Ref<DataObject> data) {
    // Has to come first: the blocks below replace fields that the general loading has just filled,
    // and in the other order their results could be overwritten.
    GoodsDefinition::SetData(data);
    // The flag on the definition itself marks the older layout. The new requirements object then
    // reads its own fields straight from the definition's data.
    if (data->Contains(DataKind::Bool, "autoUnequip")) {
        equipRequirements = Make<EquipRequirements>();
        equipRequirements->SetData(data);
    }
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    // Tests for the absence of the nested object, not for an old key, so data that has neither
    // form also gets fresh settings here. The model inside them reads from the definition's data,
    // where the older layout kept its values.
    if (!data->GetFile("modelSettings")) {
        modelSettings = Make<EquipmentModelSettings>();
        modelSettings->model->SetData(data);
    }
    // The older layout is known by a bool array under this key; the new set is loaded from the
    // same data object.
    if (data->Contains(DataKind::BoolArray, "equipPart")) {
        auto first = Make<EquipableOn>();
        first->SetData(data);
        if (partSet.IsEmpty()) {
            partSet.Add(first);
        } else {
            // Replaces the first set instead of adding one, because the constructor has already
            // put a default there. Sets A and B become the loaded set and B; adding would leave A
            // as an extra way to wear the piece.
            partSet[0] = first;
        }
    }
}

// Where it may be worn

bool Equipment::CanEquip(int equipmentID, Ref<Combatant> combatant) {
    // The combatant's settings come first and can rule the piece out whatever its part sets say.
    if (!CanCombatantEquip(equipmentID, combatant)) {
        return false;
    }
    // One fitting set is enough. With no sets the loop finds nothing and the piece cannot be worn.
    for (auto set : partSet) {
        if (set->CanEquip(combatant)) {
            return true;
        }
    }
    return false;
}

bool Equipment::IsEquipableOn(int partID, Ref<Combatant> combatant, Ref<EquipableOn>& set, int& index) {
    // Sets are tried in list order, so their order decides which one is reported when several take
    // the part. If sets 1 and 2 both fit, `index` is 1.
    for (int i = 0; i < partSet.Count(); ++i) {
        if (partSet[i]->IsEquipableOn(partID, combatant)) {
            set = partSet[i];
            index = i;
            return true;
        }
    }
    // Both outputs are reset so that no earlier value survives a failed search. Index 0 is also a
    // valid hit, so callers must go by the return value or by `set` being null.
    set = {};
    index = 0;
    return false;
}

bool Equipment::IsEquipableOn(int partID) {
    // Asks about the part alone, with no combatant, so a true result does not mean that a given
    // combatant can wear the piece there.
    return partSet.Any([&](const Ref<EquipableOn>& set) { return set->IsEquipableOn(partID); });
}

bool Equipment::IsEquipable(const List<bool>& parts) {
    return partSet.Any([&](const Ref<EquipableOn>& set) { return set->IsEquipable(parts); });
}

bool Weapon::CanCombatantEquip(int equipmentID, Ref<Combatant> combatant) {
    // The ID and the combatant are tested before the combatant is dereferenced, so a negative ID
    // or a null combatant gives false.
    return equipmentID >= 0 && combatant && combatant->Equipment()->Settings()->IsWeaponEquipable(equipmentID);
}

bool Armor::CanCombatantEquip(int equipmentID, Ref<Combatant> combatant) {
    // Same guards as for weapons, but asking the armour side of the combatant's settings; keep the
    // two in step.
    return equipmentID >= 0 && combatant && combatant->Equipment()->Settings()->IsArmorEquipable(equipmentID);
}

// Texts

std::string Equipment::GetName(int levelNumber) {
    // Starts from the plain name without a level and puts the level in at "%". The number is
    // formatted as passed, with no shift between index and level number.
    auto name = GetName();
    CollectionTexts::PutCode(name, "%", [&] { return FormatLevel(levelNumber); });
    return name;
}

std::string Equipment::GetShortName(int levelNumber) {
    auto name = GetShortName();
    CollectionTexts::PutCode(name, "%", [&] { return FormatLevel(levelNumber); });
    return name;
}

Ref<DisplayContent> Equipment::GetContent(int levelNumber) {
    auto content = GetContent();
    if (content) {
        // The content is cloned before its text changes. Replacing "%" in the original would write
        // this level's number into it and leave no placeholder for the next level asked for.
        content = content->Clone();
        content->text = Text::Replace(content->text, "%", FormatLevel(levelNumber));
    }
    return content;
}

namespace {

std::string NumberFormatOf(bool own, const std::string& ownFormat, const std::string& projectFormat) {
    return own ? ownFormat : projectFormat;
}

/// The durability codes of a description, with the values of a piece that wears out, else all zero.
std::string ReplaceDurabilityCodes(std::string text, bool useDurability, float durability, float maxDurability) {
    // Zeroing both values lets the codes still be replaced, so a description shared with pieces
    // that do not wear out shows 0 instead of a raw code.
    if (!useDurability) {
        durability = 0;
        maxDurability = 0;
    }
    // The longer codes must go before the bare one. With a durability of 40, "%ed2" becomes
    // "40.00", "%ed1" becomes "40.0" and "%ed" becomes "40"; replacing "%ed" first would turn
    // "%ed2" into "402".
    for (const auto& [code, value] : {std::pair{"%md", maxDurability}, std::pair{"%ed", durability}}) {
        text = Text::Replace(text, std::string(code) + "2", FormatNumber(value, "0.00"));
        text = Text::Replace(text, std::string(code) + "1", FormatNumber(value, "0.0"));
        text = Text::Replace(text, code, FormatNumber(value, "0"));
    }
    return text;
}

}  // namespace

std::string Equipment::FormatLevel(int value) {
    // Fallback for a class without its own format; `Weapon` and `Armor` both override it and take
    // `levelFormat` or the project's pattern.
    return std::to_string(value);
}

std::string Weapon::FormatLevel(int value) {
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    // `ownNumberFormat` is one switch for both level and quantity, so turning it on makes
    // `quantityFormat` count as well.
    return FormatNumber(value, NumberFormatOf(ownNumberFormat, levelFormat, formats->weaponLevelFormat));
}

std::string Weapon::FormatQuantity(int value) {
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    return FormatNumber(value, NumberFormatOf(ownNumberFormat, quantityFormat, formats->weaponQuantityFormat));
}

std::string Armor::FormatLevel(int value) {
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    return FormatNumber(value, NumberFormatOf(ownNumberFormat, levelFormat, formats->armorLevelFormat));
}

std::string Armor::FormatQuantity(int value) {
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    // Mirrors the weapon version but reads the armour pattern, so a project can show the two kinds
    // differently.
    return FormatNumber(value, NumberFormatOf(ownNumberFormat, quantityFormat, formats->armorQuantityFormat));
}

std::string Equipment::FormatLevelPoints(int value) {
    // `expID` names the points' status value just for these two ways of levelling. Then the points
    // look as that value does elsewhere; otherwise they are printed as a plain number.
    if (lvlType == LevelUpType::Auto || lvlType == LevelUpType::Spend) {
        auto values = Qarn::StatusValues();
        // An ID that no longer matches a status value falls through to the plain number instead of
        // indexing outside the list.
        if (values->data.HasIndex(expID)) {
            return values->data[expID]->FormatValue(value);
        }
    }
    return std::to_string(value);
}

std::string Weapon::GetIconTextCode() {
    // The ID is built into the code, so weapon 3 gives "#weapon.icon3#". Armour uses its own
    // prefix, which keeps equal IDs of the two kinds apart.
    return "#weapon.icon" + std::to_string(ID()) + "#";
}

std::string Armor::GetIconTextCode() {
    return "#armor.icon" + std::to_string(ID()) + "#";
}

std::string Equipment::GetDescription() {
    std::string text = GoodsDefinition::GetDescription();
    // Everything below reads the first level, so without levels the text goes back with its codes
    // still in it.
    if (level.IsEmpty()) {
        return text;
    }
    // The method takes no level, so the first one stands for the whole definition, even if higher
    // levels give other bonuses.
    auto first = level[0];
    // The bonuses are gathered only when the text asks for them. The level's fixed bonuses and
    // those of its automatic effects go into the same preview object, so the text shows them
    // together.
    if (text.find("%bonus") != std::string::npos) {
        auto info = Make<StatusPreviewInformation>();
        first->bonus->GetBonus(info);
        first->autoEffects->GetBonus(info);
        text = info->GetBonusTexts(text);
    }
    // Made on first use and kept, so later calls read the same piece. `Type()` resolves to the
    // concrete class, which lets this shared method make a weapon or an armour.
    if (!descriptionInstance) {
        descriptionInstance = Make<EquipShortcut>(Type(), ID(), 1, 1);
    }
    auto piece = descriptionInstance;
    text = ReplaceDurabilityCodes(text, piece->UseDurability(), piece->Durability(), piece->MaxDurability());
    // Variables are put in last, after the bonus and durability codes, and only if the first level
    // has variable settings that ask for it.
    if (first->variableSettings && first->variableSettings->useVariableDescription) {
        TextHelper::ReplaceVariables(text, piece->Variables());
    }
    return text;
}

// Models and portraits

Ref<EquipmentModelSettings> Equipment::GetModelSettings(int levelIndex) {
    // Both the flag and the settings are needed: a level can have the flag off with settings
    // present, or the flag on with none. An index outside the list also ends at the definition's
    // model.
    if (level.HasIndex(levelIndex) && level[levelIndex]->ownModel && level[levelIndex]->modelSettings) {
        return level[levelIndex]->modelSettings;
    }
    return modelSettings;
}

Ref<IPortrait> Equipment::GetPortrait(int typeID, int levelIndex) {
    // Passes an empty variable source, for callers that have no particular piece at hand.
    return GetPortrait(Ref<IVariableSource>(), typeID, levelIndex);
}

Ref<IPortrait> Equipment::GetPortrait(Ref<IVariableSource> source, int typeID, int levelIndex) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    if (found) {
        // The portrait comes from the definition's list, but its model comes from the level, so
        // one portrait entry can serve levels that look different. When no portrait matches the
        // type, null is returned and no model is set.
        GetModelSettings(levelIndex)->SetPortraitModel(found, source);
    }
    return found;
}

}  // namespace QarnFramework
