/*
 * Builds the text that lists what a use costs, one entry at a time, in a string that the caller
 * owns. Each Add method picks its template for the current language, leaves the string untouched
 * if that template is empty, and otherwise appends a separator and the filled-in template. The
 * entries stand in the order of the calls, so the caller has to apply `useCountFirst` and
 * `actionCostFirst`, which these methods do not read. Numbers are written by the status value's,
 * item's or general format, depending on the kind of cost.
 */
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

// Nearly all templates are lists with one text for each language, so they carry the language tag
// and are read through InLanguage. The options and the two plain strings, `separation` and
// `actionCostFormat`, are the same in every language.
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
    QARN_MEANS(minMaxRangeText,
               "The text of a cost that lies in a range, in each language: \"%min\" and \"%max\" its ends.");
    QARN_MEANS(negativeChange,
               "The text of a cost that lowers a status value, in each language: \"%n\" the value's name, \"%\" the "
               "cost, \"%c\" the value now, \"%m\" its most.");
    QARN_MEANS(positiveChange,
               "The text of a cost that raises a status value, in each language, with the codes of `negativeChange`.");
    QARN_MEANS(setChange,
               "The text of a cost that sets a status value, in each language, with the codes of `negativeChange`.");
    QARN_MEANS(useCount, "The text of an ability's uses, in each language: \"%\" the uses left, \"%m\" the most.");
    QARN_MEANS(
        actionCost,
        "The text of what a use costs in actions, in each language: \"%\" the cost, written by `actionCostFormat`.");
    QARN_MEANS(itemCost, "The text of an item used up, in each language: \"%n\" its name, \"%\" the quantity.");
    QARN_MEANS(weaponCost, "The text of a weapon used up, in each language, with the codes of `itemCost`.");
    QARN_MEANS(armorCost, "The text of armour used up, in each language, with the codes of `itemCost`.");
    QARN_MEANS(currencyCost, "The text of money paid, in each language, with the codes of `itemCost`.");
    QARN_MEANS(aiBehaviourCost, "The text of an AI behaviour used up, in each language, with the codes of `itemCost`.");
    QARN_MEANS(aiRulesetCost, "The text of an AI ruleset used up, in each language, with the codes of `itemCost`.");
    QARN_MEANS(craftingRecipeCost,
               "The text of a crafting recipe used up, in each language, with the codes of `itemCost`.");
    QARN_MEANS(lineSeparation,
               "Each cost stands on a line of its own; off, they follow each other split by `separation`.");
    QARN_MEANS(separation, "What stands between two costs, without `lineSeparation`.");
    QARN_MEANS(useMinMaxRangeText, "A cost that varies is shown as its range by `minMaxRangeText`; off, as one value.");
    QARN_MEANS(useCountFirst, "An ability's uses come before its other costs; off, after.");
    QARN_MEANS(showZeroActionCost, "A use that costs no actions still shows `actionCost`.");
    QARN_MEANS(actionCostFirst, "The action cost comes before the other costs; off, after.");
    QARN_MEANS(
        actionCostFormat,
        "How the action cost is written: \"0\" a digit always shown, \"#\" one shown if it matters, \".\" the point.");
    QARN_MEANS(actionCostBattleType, "Outside battle, the kind of battle system whose action costs are shown.");
}

namespace {

// Falls back to the first text when the current language has no entry: with three texts and
// language index 4, entry 0 is used. GetOr in place of plain indexing also covers a list with no
// entries at all.
std::string InLanguage(const List<std::string>& texts) {
    const int language = CurrentLanguage();
    return texts.GetOr(texts.HasIndex(language) ? language : 0);
}

// For numbers that belong to no status value, such as use counts, which have no format of their
// own.
std::string IntegerText(int value) {
    return FormatNumber(value, Qarn::TextDisplaySettings()->numberFormatting->intNumberFormat);
}

}  // namespace

// Call this only once it is certain that an entry follows; called earlier, it would leave a
// separator dangling when the entry is skipped. The first entry gets none, because the string is
// still empty. With a `separation` of ", ", the entries "3 HP" and "5 MP" become "3 HP, 5 MP".
void UseCostDisplay::AddSeparator(std::string& builder) {
    if (!builder.empty()) {
        builder += lineSeparation ? "\n" : separation;
    }
}

// Equal ends are written as one number, so a range that has shrunk to a single value does not read
// as "4-4". With ends 3 and 5, a template of "%min-%max" and a plain format, the result is "3-5".
std::string UseCostDisplay::GetChangeText(Ref<StatusValueSetting> statusValue, int min, int max) {
    if (min == max) {
        return statusValue->FormatValue(min);
    }
    return Text::Replace(InLanguage(minMaxRangeText),
                         {{"%min", statusValue->FormatValue(min)}, {"%max", statusValue->FormatValue(max)}});
}

// Describes a change that the user pays, so the user is passed as both sides of the calculation.
// The user must not be null and must have the status value named by the change.
void UseCostDisplay::AddValueChange(std::string& builder, Ref<Combatant> user, Ref<ValueChange> valueChange,
                                    Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto value = user->Status()->Get(valueChange->statusID);
    auto setting = value->Setting();
    int min = 0;
    int max = 0;
    // Two ends are worked out only if the option is on and the change can vary; otherwise both
    // ends get the same number, which makes GetChangeText write a single value.
    if (useMinMaxRangeText && valueChange->HasRandomDisplay()) {
        min = valueChange->GetDisplayChangeMin(user, user, 1.0f, 1.0f, localVariables, selectedData);
        max = valueChange->GetDisplayChangeMax(user, user, 1.0f, 1.0f, localVariables, selectedData);
    } else {
        min = max = valueChange->GetChange(user, user, 1.0f, 1.0f, localVariables, selectedData, {}, false);
    }
    // The direction depends on the operation and the sign together: adding 5 raises, subtracting 5
    // lowers, and subtracting -5 raises. Only the lower end is tested. Adding 0 does not count as
    // raising and uses `negativeChange`.
    const bool raises = (valueChange->IsAdd() && min >= 1) || (valueChange->IsSub() && min < 0);
    // Setting a value is tested first, since it has its own template and the direction plays no
    // part in it.
    const std::string text = InLanguage(valueChange->IsSet() ? setChange : raises ? positiveChange : negativeChange);
    // An empty template turns this kind of cost off. The check stands before AddSeparator so that
    // a skipped entry leaves no separator behind.
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    // The bare "%" is listed last because every other code starts with it; replaced first, it
    // would break up "%n" or "%m". A range is already complete when it is put in, since
    // GetChangeText fills its own template separately.
    builder += Text::Replace(text, {{"%n", setting->GetName()},
                                    {"%sn", setting->GetShortName()},
                                    {"%i", setting->GetIconTextCode()},
                                    {"%c", setting->FormatValue(value->GetValue())},
                                    {"%m", setting->FormatValue(value->GetMaxValue())},
                                    {"%", GetChangeText(setting, min, max)}});
}

// Works without a combatant, from an ID and a finished amount. The direction comes from `isAdd`
// alone; the sign of `change` is not examined, so the caller has to keep the two consistent.
void UseCostDisplay::AddStatusValue(std::string& builder, int statusID, int change, bool isAdd) {
    const std::string text = InLanguage(isAdd ? positiveChange : negativeChange);
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    // An ID of -1 stands for a cost without a status value. The registry is not asked, the name
    // and icon codes become blank, and the number takes the general integer format because there
    // is no definition to supply one.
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

// Looks the ID up in the registry that fits `type`, then hands the result to the overload that
// does the writing. The same ID means a different thing in each registry, so `type` has to belong
// to it.
void UseCostDisplay::AddItem(std::string& builder, int id, int quantity, ItemDropType type) {
    // Generic because each registry returns its own definition type. The quantity is formatted
    // here, while that type is still known; the overload receives only general content and a
    // finished string.
    const auto add = [&](const auto& cost, auto definition) {
        AddItem(builder, InLanguage(cost), definition, definition->FormatQuantity(quantity));
    };
    // There is no default case, so a type that is not listed appends nothing.
    switch (type) {
        case ItemDropType::Item:
            add(itemCost, Qarn::Items()->Get(id));
            return;
        case ItemDropType::Weapon:
            add(weaponCost, Qarn::Weapons()->Get(id));
            return;
        case ItemDropType::Armor:
            add(armorCost, Qarn::Armors()->Get(id));
            return;
        case ItemDropType::Currency:
            add(currencyCost, Qarn::Currencies()->Get(id));
            return;
        case ItemDropType::AIBehaviour:
            add(aiBehaviourCost, Qarn::AIBehaviours()->Get(id));
            return;
        case ItemDropType::AIRuleset:
            add(aiRulesetCost, Qarn::AIRulesets()->Get(id));
            return;
        case ItemDropType::CraftingRecipe:
            add(craftingRecipeCost, Qarn::CraftingRecipes()->Get(id));
            return;
    }
}

// Shared by all item kinds, so a change to the codes they accept belongs here and not in the
// switch.
void UseCostDisplay::AddItem(std::string& builder, const std::string& text, Ref<IContentSimple> content,
                             const std::string& quantityText) {
    if (text.empty()) {
        return;
    }
    AddSeparator(builder);
    // Missing content does not drop the entry: the name and icon codes become blank and the
    // quantity is still shown.
    const bool has = !content.IsNull();
    builder += Text::Replace(text, {{"%n", has ? content->GetName() : ""},
                                    {"%sn", has ? content->GetShortName() : ""},
                                    {"%i", has ? content->GetIconTextCode() : ""},
                                    {"%", quantityText}});
}

// Appends nothing for abilities without a use count, so it can be called for any ability, a null
// one included.
void UseCostDisplay::AddUseCount(std::string& builder, Ref<AbilityShortcut> ability) {
    const std::string text = InLanguage(useCount);
    // The null test has to precede HasUseCount, which is called on the ability.
    if (ability.IsNull() || !ability->HasUseCount() || text.empty()) {
        return;
    }
    AddSeparator(builder);
    // The longer code comes first again, so that "%" cannot take the start of "%m". With a count
    // of 2, a maximum of 5 and the template "%/%m", the entry reads "2/5" in a plain format.
    builder +=
        Text::Replace(text, {{"%m", IntegerText(ability->MaxUseCount())}, {"%", IntegerText(ability->UseCount())}});
}

// Gets the entry before touching the string, so a hidden cost adds no separator.
void UseCostDisplay::AddActionCost(std::string& builder, float cost) {
    const std::string entry = GetActionCost(cost);
    if (!entry.empty()) {
        AddSeparator(builder);
        builder += entry;
    }
}

// Returns the entry alone, without a separator, so it can also be used outside a list. An empty
// result means that nothing is to be shown.
std::string UseCostDisplay::GetActionCost(float cost) {
    const std::string text = InLanguage(actionCost);
    // Costs are fractions, so a small tolerance stands in for a test against exactly 0: a leftover
    // of 0.0000005 counts as free, while 0.5 is shown. `showZeroActionCost` lets a zero through,
    // but an empty template still hides it.
    if ((std::abs(cost) < 1e-6f && !showZeroActionCost) || text.empty()) {
        return {};
    }
    return Text::Replace(text, "%", FormatNumber(cost, actionCostFormat));
}

}  // namespace QarnFramework
