/*
 * Writes the quantity of a shortcut as text, from templates kept per language and per kind of
 * thing. `QuantityTextSettings` finds the kind of the shortcut and chooses that kind's own
 * `QuantityText` or the default one. The chosen `QuantityText` then picks a template by the
 * quantity, takes the entry for the game's current language and replaces its codes with values
 * asked from the shortcut. Nothing is cached, so a changed language or quantity shows in the next
 * call.
 */
#include "framework/gui/text/quantity_text.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/collection_texts.h"

namespace QarnFramework {

QARN_CLASS(QuantityText, BaseData) {
    QARN_STORED(useQuantityZeroText, useQuantityOneText);
    // The three texts are lists with one entry per language, indexed by the game's language number
    // in `InLanguage`.
    QARN_STORED_WITH(quantityText, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityTextZero, Per(QarnDataType::Language));
    QARN_STORED_WITH(quantityTextOne, Per(QarnDataType::Language));
    QARN_MEANS(useQuantityZeroText, "A quantity of 0 is written with `quantityTextZero`.");
    QARN_MEANS(useQuantityOneText,
               "A quantity of 1 (and a thing without a quantity) is written with `quantityTextOne`.");
    QARN_MEANS(quantityText,
               "How a quantity is written: `%` gives the number, `%n`, `%sn`, `%d` and `%i` the thing's name, short "
               "name, description and icon.");
    QARN_MEANS(quantityTextZero,
               "The text for a quantity of 0, with `useQuantityZeroText`; the codes of `quantityText`.");
    QARN_MEANS(quantityTextOne,
               "The text for a quantity of 1, with `useQuantityOneText`; the codes of `quantityText`.");
}

// Each kind has a switch and a text, and its text is used only when the switch is on and the text
// is set. `defaultText` has to be set, since it is the fallback for all kinds and is used without
// a check.
QARN_CLASS(QuantityTextSettings, BaseData) {
    QARN_STORED(defaultText, ownAIBehaviourText, aiBehaviourText, ownAIRulesetText, aiRulesetText,
                ownCraftingRecipeText, craftingRecipeText, ownCurrencyText, currencyText, ownEquipmentText,
                equipmentText, ownItemText, itemText);
    QARN_MEANS(defaultText, "How quantities are written for every kind without a text of its own.");
    QARN_MEANS(ownAIBehaviourText,
               "Writes the quantities of AI behaviours with `aiBehaviourText` in place of `defaultText`.");
    QARN_MEANS(aiBehaviourText, "How quantities of AI behaviours are written, with `ownAIBehaviourText`.");
    QARN_MEANS(ownAIRulesetText,
               "Writes the quantities of AI rulesets with `aiRulesetText` in place of `defaultText`.");
    QARN_MEANS(aiRulesetText, "How quantities of AI rulesets are written, with `ownAIRulesetText`.");
    QARN_MEANS(ownCraftingRecipeText,
               "Writes the quantities of crafting recipes with `craftingRecipeText` in place of `defaultText`.");
    QARN_MEANS(craftingRecipeText, "How quantities of crafting recipes are written, with `ownCraftingRecipeText`.");
    QARN_MEANS(ownCurrencyText, "Writes the quantities of money with `currencyText` in place of `defaultText`.");
    QARN_MEANS(currencyText, "How quantities of money are written, with `ownCurrencyText`.");
    QARN_MEANS(ownEquipmentText,
               "Writes the quantities of weapons and armours with `equipmentText` in place of `defaultText`.");
    QARN_MEANS(equipmentText, "How quantities of weapons and armours are written, with `ownEquipmentText`.");
    QARN_MEANS(ownItemText, "Writes the quantities of items with `itemText` in place of `defaultText`.");
    QARN_MEANS(itemText, "How quantities of items are written, with `ownItemText`.");
}

namespace {

// A language without an entry gives an empty string; there is no falling back to another
// language's text.
std::string InLanguage(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    return texts.HasIndex(language) ? texts[language] : std::string();
}

}  // namespace

// Needs a shortcut, which is used without a check. The special texts for 0 and 1 apply only with
// their switches on; otherwise those quantities are written with `quantityText` like any other. A
// special text that is empty in the current language stays empty and is not replaced by
// `quantityText`.
std::string QuantityText::GetText(Ref<IShortcut> shortcut) const {
    int quantity = shortcut->Quantity();
    // A negative quantity stands for a thing without one and is treated as a single piece from
    // here on, both in choosing the text and in the number written.
    if (quantity < 0) {
        quantity = 1;
    }
    std::string text;
    int shown = quantity;
    if (quantity == 1 && useQuantityOneText) {
        text = InLanguage(quantityTextOne);
        shown = 1;
    } else if (quantity == 0 && useQuantityZeroText) {
        text = InLanguage(quantityTextZero);
        shown = 0;
    } else {
        text = InLanguage(quantityText);
    }
    // Each code goes into what the ones before it made, and the quantity goes in last, so a "%" that a name brings
    // along becomes the quantity too.
    CollectionTexts::PutCode(text, "%n", [&] { return shortcut->GetName(); });
    CollectionTexts::PutCode(text, "%sn", [&] { return shortcut->GetShortName(); });
    CollectionTexts::PutCode(text, "%d", [&] { return shortcut->GetDescription(); });
    CollectionTexts::PutCode(text, "%i", [&] { return shortcut->GetIconTextCode(); });
    // The bare "%" is also the first character of each other code, so replacing it earlier would
    // break them: with a quantity of 5, "%n" would turn into "5n" and the name would be lost. In
    // this order "%x %n" first becomes "%x Potion" and then "5x Potion".
    CollectionTexts::PutCode(text, "%", [&] { return shortcut->FormatQuantity(shown); });
    return text;
}

namespace {

// A switch that is on without a text set still leads to the default text, so a half-filled setting
// does not fail.
std::string OwnOrDefault(bool own, Ref<QuantityText> text, Ref<QuantityText> defaultText, Ref<IShortcut> shortcut) {
    return (own && text ? text : defaultText)->GetText(shortcut);
}

}  // namespace

// The checks run from top to bottom and the first match decides, so a shortcut type that fits two
// of them takes the earlier kind's text.
std::string QuantityTextSettings::GetText(Ref<IShortcut> shortcut) const {
    if (Is<ItemShortcut>(shortcut)) {
        return GetItemText(shortcut);
    }
    if (Is<EquipShortcut>(shortcut)) {
        return GetEquipmentText(shortcut);
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return GetCurrencyText(shortcut);
    }
    if (Is<CraftingRecipeShortcut>(shortcut)) {
        return GetCraftingRecipeText(shortcut);
    }
    if (Is<AIBehaviourShortcut>(shortcut)) {
        return GetAIBehaviourText(shortcut);
    }
    if (Is<AIRulesetShortcut>(shortcut)) {
        return GetAIRulesetText(shortcut);
    }
    // Reached by the kinds without a text of their own and by a null shortcut, which gives an
    // empty string instead of being passed on.
    return shortcut ? defaultText->GetText(shortcut) : std::string();
}

// This and the getters below can be called directly when the kind is already known. They do not
// check the shortcut's type, and unlike `GetText` they need one that is not null.
std::string QuantityTextSettings::GetItemText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownItemText, itemText, defaultText, shortcut);
}

// Weapons and armours share this one text and switch.
std::string QuantityTextSettings::GetEquipmentText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownEquipmentText, equipmentText, defaultText, shortcut);
}

std::string QuantityTextSettings::GetCurrencyText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownCurrencyText, currencyText, defaultText, shortcut);
}

std::string QuantityTextSettings::GetCraftingRecipeText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownCraftingRecipeText, craftingRecipeText, defaultText, shortcut);
}

std::string QuantityTextSettings::GetAIBehaviourText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownAIBehaviourText, aiBehaviourText, defaultText, shortcut);
}

// With `ownAIRulesetText` off, `aiRulesetText` is ignored even if it is filled in, and the ruleset
// is written like any kind without its own text.
std::string QuantityTextSettings::GetAIRulesetText(Ref<IShortcut> shortcut) const {
    return OwnOrDefault(ownAIRulesetText, aiRulesetText, defaultText, shortcut);
}

}  // namespace QarnFramework
