#include "framework/combatants/status/use_cost_display.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status/value_change.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(UseCostDisplay, BaseData) {
    QARN_STORED_WITH(minMaxRangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(setChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(useCount, Per(QarnDataType::Language));
    QARN_STORED_WITH(actionCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(weaponCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(armorCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(currencyCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(aiBehaviourCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(aiRulesetCost, Per(QarnDataType::Language));
    QARN_STORED_WITH(craftingRecipeCost, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation, useMinMaxRangeText, useCountFirst, showZeroActionCost, actionCostFirst,
                actionCostFormat, actionCostBattleType);
}

namespace {

std::string InLanguage(const List<std::string>& texts) {
    const int language = CurrentLanguage();
    return texts.GetOr(texts.HasIndex(language) ? language : 0);
}

std::string IntegerText(int value) {
    return FormatNumber(value, Qarn::TextDisplaySettings()->numberFormatting->intNumberFormat);
}

}  // namespace

void UseCostDisplay::AddSeparator(std::string& builder) {
    if (!builder.empty()) {
        builder += lineSeparation ? "\n" : separation;
    }
}

std::string UseCostDisplay::GetChangeText(Ref<StatusValueSetting> statusValue, int min, int max) {
    if (min == max) {
        return statusValue->FormatValue(min);
    }
    return Text::Replace(InLanguage(minMaxRangeText),
                         {{"%min", statusValue->FormatValue(min)}, {"%max", statusValue->FormatValue(max)}});
}

void UseCostDisplay::AddValueChange(std::string& builder, Ref<Combatant> user, Ref<ValueChange> valueChange,
                                    Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto value = user->Status()->Get(valueChange->statusID);
    auto setting = value->Setting();
    int min = 0;
    int max = 0;
    if (useMinMaxRangeText && valueChange->HasRandomDisplay()) {
        min = valueChange->GetDisplayChangeMin(user, user, 1.0f, 1.0f, localVariables, selectedData);
        max = valueChange->GetDisplayChangeMax(user, user, 1.0f, 1.0f, localVariables, selectedData);
    } else {
        min = max = valueChange->GetChange(user, user, 1.0f, 1.0f, localVariables, selectedData, {}, false);
    }
    const bool raises = (valueChange->IsAdd() && min >= 1) || (valueChange->IsSub() && min < 0);
    const std::string text = InLanguage(valueChange->IsSet() ? setChange : raises ? positiveChange : negativeChange);
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    builder += Text::Replace(text, {{"%n", setting->GetName()},
                                    {"%sn", setting->GetShortName()},
                                    {"%i", setting->GetIconTextCode()},
                                    {"%c", setting->FormatValue(value->GetValue())},
                                    {"%m", setting->FormatValue(value->GetMaxValue())},
                                    {"%", GetChangeText(setting, min, max)}});
}

void UseCostDisplay::AddStatusValue(std::string& builder, int statusID, int change, bool isAdd) {
    const std::string text = InLanguage(isAdd ? positiveChange : negativeChange);
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    if (statusID == -1) {
        builder += Text::Replace(text, {{"%n", ""}, {"%sn", ""}, {"%i", ""}, {"%", IntegerText(change)}});
        return;
    }
    auto setting = Qarn::StatusValues()->Get(statusID);
    builder += Text::Replace(text, {{"%n", setting->GetName()},
                                    {"%sn", setting->GetShortName()},
                                    {"%i", setting->GetIconTextCode()},
                                    {"%", setting->FormatValue(change)}});
}

void UseCostDisplay::AddItem(std::string& builder, int id, int quantity, ItemDropType type) {
    switch (type) {
        case ItemDropType::Item: {
            auto item = Qarn::Items()->Get(id);
            AddItem(builder, InLanguage(itemCost), item, item->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::Weapon: {
            auto weapon = Qarn::Weapons()->Get(id);
            AddItem(builder, InLanguage(weaponCost), weapon, weapon->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::Armor: {
            auto armor = Qarn::Armors()->Get(id);
            AddItem(builder, InLanguage(armorCost), armor, armor->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::Currency: {
            auto currency = Qarn::Currencies()->Get(id);
            AddItem(builder, InLanguage(currencyCost), currency, currency->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::AIBehaviour: {
            auto behaviour = Qarn::AIBehaviours()->Get(id);
            AddItem(builder, InLanguage(aiBehaviourCost), behaviour, behaviour->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::AIRuleset: {
            auto ruleset = Qarn::AIRulesets()->Get(id);
            AddItem(builder, InLanguage(aiRulesetCost), ruleset, ruleset->FormatQuantity(quantity));
            return;
        }
        case ItemDropType::CraftingRecipe: {
            auto recipe = Qarn::CraftingRecipes()->Get(id);
            AddItem(builder, InLanguage(craftingRecipeCost), recipe, recipe->FormatQuantity(quantity));
            return;
        }
    }
}

void UseCostDisplay::AddItem(std::string& builder, const std::string& text, Ref<IContentSimple> content,
                             const std::string& quantityText) {
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    const bool has = !content.IsNull();
    builder += Text::Replace(text, {{"%n", has ? content->GetName() : ""},
                                    {"%sn", has ? content->GetShortName() : ""},
                                    {"%i", has ? content->GetIconTextCode() : ""},
                                    {"%", quantityText}});
}

void UseCostDisplay::AddUseCount(std::string& builder, Ref<AbilityShortcut> ability) {
    const std::string text = InLanguage(useCount);
    if (ability.IsNull() || !ability->HasUseCount() || text.empty()) {
        return;
    }
    AddSeparator(builder);
    builder +=
        Text::Replace(text, {{"%m", IntegerText(ability->MaxUseCount())}, {"%", IntegerText(ability->UseCount())}});
}

void UseCostDisplay::AddActionCost(std::string& builder, float cost) {
    const std::string entry = GetActionCost(cost);
    if (!entry.empty()) {
        AddSeparator(builder);
        builder += entry;
    }
}

std::string UseCostDisplay::GetActionCost(float cost) {
    const std::string text = InLanguage(actionCost);
    if ((std::abs(cost) < 1e-6f && !showZeroActionCost) || text.empty()) {
        return {};
    }
    return Text::Replace(text, "%", FormatNumber(cost, actionCostFormat));
}

}  // namespace QarnFramework
