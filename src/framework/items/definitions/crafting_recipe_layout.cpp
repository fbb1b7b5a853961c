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
}

namespace {

std::string RecipeLayoutText(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    return texts.HasIndex(language) ? texts[language] : std::string();
}

}  // namespace

CraftingRecipeLayout::CraftingRecipeLayout()
    : text(PerLanguage("%n\n%d\n\nIngredient\n%in\n\nOutcome\n%out")),
      ingredientText(PerLanguage("%n (%)")),
      outcomeText(PerLanguage("%n (%)")) {}

void CraftingRecipeLayout::GetContent(Ref<Combatant> combatant, Ref<CraftingRecipeShortcut> recipe,
                                      std::string& outTitle, std::string& outText) {
    if (combatant && recipe) {
        GetContent(combatant, recipe->Setting(), outTitle, outText);
    }
}

// The title knows no list codes, so a "%in" in it reads as the recipe's icon code followed by "n".
void CraftingRecipeLayout::GetContent(Ref<Combatant> combatant, Ref<CraftingRecipe> recipe, std::string& outTitle,
                                      std::string& outText) {
    if (!combatant || !recipe) {
        return;
    }
    auto type = Qarn::CraftingTypes()->Get(recipe->typeID);
    if (useTitle) {
        outTitle = Text::Replace(RecipeLayoutText(title), {{"%n", recipe->GetName()},
                                                           {"%d", recipe->GetDescription()},
                                                           {"%i", recipe->GetIconTextCode()},
                                                           {"%tn", type->GetName()},
                                                           {"%td", type->GetDescription()},
                                                           {"%ti", type->GetIconTextCode()}});
    }
    std::string result = RecipeLayoutText(text);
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
        result = Text::Replace(std::move(result), code, value);
    }
    outText = result;
}

std::string CraftingRecipeLayout::GetItemListText(Ref<Combatant> combatant, const List<Ref<ItemGain>>& gains,
                                                  const List<std::string>& availText, bool useNotAvail,
                                                  const List<std::string>& notAvailText, bool skipZeroQuantity,
                                                  bool sepLine, const std::string& separator) {
    auto inventory = combatant->Inventory();
    std::string list;
    bool first = true;
    for (auto gain : gains) {
        const int quantity = gain->GetQuantity(combatant, combatant);
        if (skipZeroQuantity && quantity <= 0) {
            continue;
        }
        auto pattern = RecipeLayoutText(availText);
        if (useNotAvail && !RecipeLayoutText(notAvailText).empty() && !gain->Has(inventory)) {
            pattern = RecipeLayoutText(notAvailText);
        }
        if (!first) {
            list += sepLine ? "\n" : separator;
        }
        first = false;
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
