#include "framework/combatants/abilities/ability.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/items/definitions/item_type.h"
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

QARN_CLASS(PassiveAbility, BaseData) {
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(bonus, effectUseAbilityVariables, autoEffects);
}

QARN_CLASS(AbilityLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(lvlPoints, addGameEvent, removeGameEvent, buyPriceValue, ownDescription, active, passive,
                variableUsePrevious, variableSettings);
}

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
    QARN_HOLDS(dummyShortcut);
}

QARN_CLASS(AbilityType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
}

// Passive parts

void PassiveAbility::GetBonus(Ref<StatusPreviewInformation> info) {
    bonus->GetBonus(info);
    autoEffects->GetBonus(info);
}

// Levels

void AbilityLevel::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kBuyPrice("buyPrice");
    static const DataKey kVariableSave("variableSave");
    if (auto price = data->Find<int>(kBuyPrice)) {
        buyPriceValue = Make<FloatValue>(static_cast<float>(*price));
    }
    if (data->Contains(DataKind::Bool, kVariableSave)) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
}

int AbilityLevel::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData) {
    const float price = buyPriceValue ? buyPriceValue->GetValue(user, user, localVariables, selectedData) : 0;
    return std::max(0, ToInt(std::isfinite(price) ? price : 0));
}

Ref<AbilityLevel> AbilityLevel::GetCopy() {
    auto copy = Make<AbilityLevel>();
    copy->SetData(GetData());
    return copy;
}

// Definitions

void Ability::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    static const DataKey kUsePortrait("usePortrait");
    if (data->Contains(DataKind::Bool, kUsePortrait)) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

bool Ability::IsUseable(UseableIn useIn) {
    if (useIn == useableIn) {
        return true;
    }
    if (useIn == UseableIn::None || useableIn == UseableIn::None) {
        return false;
    }
    return useIn == UseableIn::Both || useableIn == UseableIn::Both;
}

Ref<AbilityLevel> Ability::GetLevel(int index) {
    if (level.IsEmpty()) {
        return {};
    }
    return level[std::clamp(index, 0, level.Count() - 1)];
}

Ref<KeyEventSetting> Ability::GetCustomEvent(const std::string& eventKey) {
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
    return type ? type->itemTypeID : 0;
}

std::string Ability::GetName(int levelNumber) {
    return Text::Replace(GetName(), "%", FormatLevel(levelNumber));
}

std::string Ability::GetShortName(int levelNumber) {
    return Text::Replace(GetShortName(), "%", FormatLevel(levelNumber));
}

Ref<DisplayContent> Ability::GetContent(int levelNumber) {
    auto content = GetContent();
    if (content) {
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
    if (level.IsEmpty()) {
        return text;
    }
    auto first = level[0];
    if (text.find("%bonus") != std::string::npos) {
        auto info = Make<StatusPreviewInformation>();
        if (first->passive) {
            first->passive->GetBonus(info);
        }
        text = info->GetBonusTexts(text);
    }
    if (first->variableSettings && first->variableSettings->useVariableDescription &&
        Text::Contains(text, TextCode::Variable)) {
        if (!dummyShortcut) {
            dummyShortcut = Make<AbilityShortcut>(RealID(), 1, AbilityState::None);
        }
        TextHelper::ReplaceVariables(text, dummyShortcut->Variables());
    }
    return text;
}

std::string Ability::GetIconTextCode() {
    return "#ability.icon" + std::to_string(RealID()) + "#";
}

std::string Ability::GetInfo(Ref<Combatant> combatant) {
    if (!dummyShortcut) {
        dummyShortcut = Make<AbilityShortcut>(RealID(), 1, AbilityState::None);
    }
    return dummyShortcut->GetUseCostText(combatant);
}

// Types

std::string AbilityType::GetIconTextCode() {
    return "#abilitytype.icon" + std::to_string(RealID()) + "#";
}

Ref<ItemType> AbilityType::ItemType() {
    return Qarn::ItemTypes()->Get(itemTypeID);
}

}  // namespace QarnFramework
