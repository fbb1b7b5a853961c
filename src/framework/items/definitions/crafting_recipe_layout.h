/*
 * Keeps the patterns and switches for writing out a crafting recipe, with the translatable texts
 * held as one entry per language. Ingredients and outcomes have matching sets of fields, which
 * GetContent hands to GetItemListText one set at a time.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Writes a recipe's title and description, with its ingredients and outcomes.
class CraftingRecipeLayout : public BaseData {
    QARN_DECLARE(CraftingRecipeLayout);

public:
    bool useTitle = false;
    List<std::string> title;
    List<std::string> text;

    bool ingSkipZeroQuantity = false;
    bool ingSepLine = true;
    std::string ingSeparator = ", ";
    List<std::string> ingredientText;
    bool useIngNotAvail = false;
    List<std::string> ingNotAvailText;

    bool outSkipZeroQuantity = false;
    bool outSepLine = true;
    std::string outSeparator = ", ";
    List<std::string> outcomeText;
    bool useOutNotAvail = false;
    List<std::string> outNotAvailText;

    CraftingRecipeLayout();

    void GetContent(Ref<Combatant> combatant, Ref<CraftingRecipeShortcut> recipe, std::string& outTitle,
                    std::string& outText);
    // `outTitle` keeps the caller's value unless `useTitle` is on, so it should already hold the
    // title to fall back on.
    void GetContent(Ref<Combatant> combatant, Ref<CraftingRecipe> recipe, std::string& outTitle, std::string& outText);
    // Takes its patterns and switches as arguments, so it depends on no layout object. `combatant`
    // must not be null, as its inventory is read at once.
    static std::string GetItemListText(Ref<Combatant> combatant, const List<Ref<ItemGain>>& gains,
                                       const List<std::string>& availText, bool useNotAvail,
                                       const List<std::string>& notAvailText, bool skipZeroQuantity, bool sepLine,
                                       const std::string& separator);
};

}  // namespace QarnFramework
