/*
 * Fills text patterns with a recipe's data to give its title and description. GetContent takes the
 * patterns of the current game language, puts in the names, descriptions and icons of the recipe
 * and its crafting type, and has GetItemListText write the ingredients and then the outcomes, each
 * with their own patterns and switches. The results go into the caller's two strings. Codes are
 * replaced in a fixed order, because some of them are the beginning of others.
 */
#include "framework/items/definitions/crafting_recipe_layout.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

QARN_CLASS(CraftingRecipeLayout, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED_WITH(ingredientText, Per(QarnDataType::Language));
    QARN_STORED_WITH(ingNotAvailText, Per(QarnDataType::Language));
    QARN_STORED_WITH(outcomeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(outNotAvailText, Per(QarnDataType::Language));
    QARN_STORED(useTitle, ingSkipZeroQuantity, ingSepLine, ingSeparator, useIngNotAvail, outSkipZeroQuantity,
                outSepLine, outSeparator, useOutNotAvail);
    QARN_MEANS(useTitle, "The recipe's title is written by `title`; off, the title shown stays as it is.");
    QARN_MEANS(title,
               "With `useTitle`, the title in each language: %n, %d and %i are the recipe's name, description "
               "and icon, %tn, %td and %ti its crafting type's.");
    QARN_MEANS(text,
               "The recipe's text in each language: the codes of `title`, %in the list of ingredients and %out "
               "the list of outcomes.");
    QARN_MEANS(ingSkipZeroQuantity, "Ingredients needed 0 times are left out of the list.");
    QARN_MEANS(ingSepLine, "Each ingredient stands on a line of its own; off, `ingSeparator` stands between them.");
    QARN_MEANS(ingSeparator, "Without `ingSepLine`, the text between ingredients.");
    QARN_MEANS(ingredientText,
               "Each ingredient: %n, %d and %i its name, description and icon, % how many are needed, "
               "%a how many the combatant has.");
    QARN_MEANS(useIngNotAvail, "An ingredient the combatant does not have enough of is written by `ingNotAvailText`.");
    QARN_MEANS(ingNotAvailText,
               "With `useIngNotAvail`, a missing ingredient, with the codes of `ingredientText`; "
               "empty, `ingredientText` is used.");
    QARN_MEANS(outSkipZeroQuantity, "Outcomes of 0 are left out of the list.");
    QARN_MEANS(outSepLine, "Each outcome stands on a line of its own; off, `outSeparator` stands between them.");
    QARN_MEANS(outSeparator, "Without `outSepLine`, the text between outcomes.");
    QARN_MEANS(outcomeText,
               "Each outcome: %n, %d and %i its name, description and icon, % how many are made, %a how "
               "many the combatant has.");
    QARN_MEANS(useOutNotAvail, "An outcome the combatant does not have as many of is written by `outNotAvailText`.");
    QARN_MEANS(outNotAvailText,
               "With `useOutNotAvail`, such an outcome, with the codes of `outcomeText`; empty, "
               "`outcomeText` is used.");
}

namespace {

// The game language serves as the index into the texts. A list with no entry for it gives an empty
// string, not another language's text, and GetItemListText takes such an empty result to mean that
// there is no separate pattern for missing items.
std::string RecipeLayoutText(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    return texts.HasIndex(language) ? texts[language] : std::string();
}

}  // namespace

// Only these three texts get a default. `title` and both not-available texts start empty, so
// switching on `useIngNotAvail` or `useOutNotAvail` alone changes nothing until a text is entered.
// With the defaults, an ingredient named Herb that is needed 2 times reads "Herb (2)".
CraftingRecipeLayout::CraftingRecipeLayout()
    : text(PerLanguage("%n\n%d\n\nIngredient\n%in\n\nOutcome\n%out")),
      ingredientText(PerLanguage("%n (%)")),
      outcomeText(PerLanguage("%n (%)")) {}

// Unwraps the shortcut for the overload below, whose own check covers a shortcut that yields no
// recipe.
void CraftingRecipeLayout::GetContent(Ref<Combatant> combatant, Ref<CraftingRecipeShortcut> recipe,
                                      std::string& outTitle, std::string& outText) {
    if (combatant && recipe) {
        GetContent(combatant, recipe->Setting(), outTitle, outText);
    }
}

// The title knows no list codes, so a "%in" in it reads as the recipe's icon code followed by "n".
void CraftingRecipeLayout::GetContent(Ref<Combatant> combatant, Ref<CraftingRecipe> recipe, std::string& outTitle,
                                      std::string& outText) {
    // Leaves both strings as the caller passed them. Past this point `outText` is overwritten in
    // every case, `outTitle` only with `useTitle`.
    if (!combatant || !recipe) {
        return;
    }
    auto type = Qarn::CraftingTypes()->Get(recipe->typeID);
    // With the switch on, a language that has no title empties `outTitle`; the caller's title is
    // not kept as a fallback.
    if (useTitle) {
        outTitle = Text::Replace(RecipeLayoutText(title), {{"%n", recipe->GetName()},
                                                           {"%d", recipe->GetDescription()},
                                                           {"%i", recipe->GetIconTextCode()},
                                                           {"%tn", type->GetName()},
                                                           {"%td", type->GetDescription()},
                                                           {"%ti", type->GetIconTextCode()}});
    }
    std::string result = RecipeLayoutText(text);
    // The order matters: "%i" is the beginning of "%in", so the icon has to come after the
    // ingredient list. Were it first, "%in" would turn into the icon followed by a stray "n", and
    // the list would never appear. All values are built before the first replacement, so both
    // lists are worked out even if the text uses neither code.
    for (auto [code, value] :
         {std::pair<const char*, std::string>{"%n", recipe->GetName()},
          {"%d", recipe->GetDescription()},
          {"%tn", type->GetName()},
          {"%td", type->GetDescription()},
          {"%in", GetItemListText(combatant, recipe->ingredient, ingredientText, useIngNotAvail, ingNotAvailText,
                                  ingSkipZeroQuantity, ingSepLine, ingSeparator)},
          {"%out", GetItemListText(combatant, recipe->outcome, outcomeText, useOutNotAvail, outNotAvailText,
                                   outSkipZeroQuantity, outSepLine, outSeparator)},
          {"%ti", type->GetIconTextCode()},
          {"%i", recipe->GetIconTextCode()}}) {
        // Each pass works on the result of the one before, so codes inside inserted text are
        // filled in too if their turn is still to come: a "%i" in the recipe's description becomes
        // the icon.
        result = Text::Replace(std::move(result), code, value);
    }
    outText = result;
}

// Writes one entry per gain, in list order and without summing: an item listed twice gives two
// entries, each with its own quantity. An empty list, or one whose gains are all skipped, gives an
// empty string.
std::string CraftingRecipeLayout::GetItemListText(Ref<Combatant> combatant, const List<Ref<ItemGain>>& gains,
                                                  const List<std::string>& availText, bool useNotAvail,
                                                  const List<std::string>& notAvailText, bool skipZeroQuantity,
                                                  bool sepLine, const std::string& separator) {
    auto inventory = combatant->Inventory();
    std::string list;
    bool first = true;
    for (auto gain : gains) {
        const int quantity = gain->GetQuantity(combatant, combatant);
        // Negative quantities are skipped along with 0. `first` is cleared only further down, so a
        // skipped gain leaves no separator behind: quantities 2, 0 and 1 give two entries with one
        // separator between them.
        if (skipZeroQuantity && quantity <= 0) {
            continue;
        }
        auto pattern = RecipeLayoutText(availText);
        // The inventory is asked last, so the check is made only when the switch is on and the
        // current language has a text for missing items.
        if (useNotAvail && !RecipeLayoutText(notAvailText).empty() && !gain->Has(inventory)) {
            pattern = RecipeLayoutText(notAvailText);
        }
        if (!first) {
            list += sepLine ? "\n" : separator;
        }
        first = false;
        // The bare "%" has to come last, since the other codes all start with it. "%n (%)" becomes
        // "Herb (%)" and then "Herb (3)"; with the quantity first, it would end up as "3n (3)".
        for (auto [code, value] : {std::pair<const char*, std::string>{"%n", gain->GetName()},
                                   {"%d", gain->GetDescription()},
                                   {"%i", gain->GetIconTextCode()},
                                   {"%a", gain->FormatQuantity(inventory->GetGainCount(gain))},
                                   {"%", gain->FormatQuantity(quantity)}}) {
            pattern = Text::Replace(std::move(pattern), code, value);
        }
        list += pattern;
    }
    return list;
}

}  // namespace QarnFramework
