/*
 * Describes each item-related registry to its base class: the data file its entries come from and,
 * where entries are grouped, the field that holds an entry's type and the kind of data that type
 * refers to. The constructors only pass this description on, and the base registries work from it.
 * Items, currencies, weapons and armors share the item types as their grouping, while crafting
 * recipes have crafting types of their own.
 */
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(ItemTypesSettings, LanguageRegistry<ItemType>) {}

ItemTypesSettings::ItemTypesSettings() : LanguageRegistry({.file = "itemTypes"}) {}

QARN_CLASS(ItemsSettings, LanguageRegistry<Item>) {}

ItemsSettings::ItemsSettings()
    : LanguageRegistry({.file = "items", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

// The rates lie beside the currencies in a list of their own and match them only by index, so a
// change to the currencies' order has to be made in the rates too.
QARN_CLASS(CurrenciesSettings, LanguageRegistry<Currency>) {
    QARN_STORED(exchangeRate);
    QARN_MEANS(exchangeRate,
               "Each currency's worth against the first, by the currencies' order, as a new game "
               "starts; shops and events convert by it, and events can change it.");
}

CurrenciesSettings::CurrenciesSettings()
    : LanguageRegistry({.file = "currencies", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

QARN_CLASS(EquipmentPartsSettings, LanguageRegistry<EquipmentPart>) {}

EquipmentPartsSettings::EquipmentPartsSettings() : LanguageRegistry({.file = "equipmentParts"}) {}

QARN_CLASS(WeaponsSettings, LanguageRegistry<Weapon>) {}

WeaponsSettings::WeaponsSettings()
    : LanguageRegistry({.file = "weapons", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

QARN_CLASS(ArmorsSettings, LanguageRegistry<Armor>) {}

ArmorsSettings::ArmorsSettings()
    : LanguageRegistry({.file = "armors", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

QARN_CLASS(CraftingTypesSettings, LanguageRegistry<CraftingType>) {}

CraftingTypesSettings::CraftingTypesSettings() : LanguageRegistry({.file = "craftingTypes"}) {}

QARN_CLASS(CraftingRecipesSettings, LanguageRegistry<CraftingRecipe>) {}

// The type field is called typeID here, not itemType, and holds an index into the crafting types.
CraftingRecipesSettings::CraftingRecipesSettings()
    : LanguageRegistry({.file = "craftingRecipes", .typeField = "typeID", .typeKind = QarnDataType::CraftingType}) {}

QARN_CLASS(LootSettings, Registry<Loot>) {}

// A plain registry gives its own label and default entry name, which the language registries here
// leave to their base.
LootSettings::LootSettings() : Registry({.file = "loot", .label = "Loot", .defaults = {"Default Loot"}}) {}

QARN_CLASS(ShopsSettings, LanguageRegistry<ShopSetting>) {}

ShopsSettings::ShopsSettings() : LanguageRegistry({.file = "shops"}) {}

QARN_CLASS(ShopLayoutsSettings, Registry<ShopLayout>) {}

ShopLayoutsSettings::ShopLayoutsSettings()
    : Registry({.file = "shopLayouts", .label = "ShopLayout", .defaults = {"Default Layout"}}) {}

}  // namespace QarnFramework
