/*
 * Declares two data records for wording quantities: one holds text lists for the general case,
 * zero and one, the other a default record plus a flag and a record for each of six kinds. Both
 * turn a shortcut into a string.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The pattern that words the quantity of a shortcut.
class QuantityText : public BaseData {
    QARN_DECLARE(QuantityText);

public:
    bool useQuantityZeroText = false;
    bool useQuantityOneText = false;
    // Only this list starts with text, built from "%"; the zero and one lists start empty, with
    // their flags off.
    List<std::string> quantityText = PerLanguage("%");
    List<std::string> quantityTextZero;
    List<std::string> quantityTextOne;

    std::string GetText(Ref<IShortcut> shortcut) const;
};

/// The quantity patterns for each kind of shortcut.
class QuantityTextSettings : public BaseData {
    QARN_DECLARE(QuantityTextSettings);

public:
    // The one record created along with its owner; the six below have no initializer and start
    // with their flag off.
    Ref<QuantityText> defaultText = MakeDefault();
    bool ownAIBehaviourText = false;
    Ref<QuantityText> aiBehaviourText;
    bool ownAIRulesetText = false;
    Ref<QuantityText> aiRulesetText;
    bool ownCraftingRecipeText = false;
    Ref<QuantityText> craftingRecipeText;
    bool ownCurrencyText = false;
    Ref<QuantityText> currencyText;
    bool ownEquipmentText = false;
    Ref<QuantityText> equipmentText;
    bool ownItemText = false;
    Ref<QuantityText> itemText;

    std::string GetText(Ref<IShortcut> shortcut) const;
    std::string GetItemText(Ref<IShortcut> shortcut) const;
    std::string GetEquipmentText(Ref<IShortcut> shortcut) const;
    std::string GetCurrencyText(Ref<IShortcut> shortcut) const;
    std::string GetCraftingRecipeText(Ref<IShortcut> shortcut) const;
    std::string GetAIBehaviourText(Ref<IShortcut> shortcut) const;
    std::string GetAIRulesetText(Ref<IShortcut> shortcut) const;
};

}  // namespace QarnFramework
