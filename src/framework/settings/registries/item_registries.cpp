#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

ItemTypesSettings::ItemTypesSettings() : LanguageRegistry({.file = "itemTypes"}) {}

ItemsSettings::ItemsSettings()
    : LanguageRegistry({.file = "items", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

CurrenciesSettings::CurrenciesSettings()
    : LanguageRegistry({.file = "currencies", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

EquipmentPartsSettings::EquipmentPartsSettings() : LanguageRegistry({.file = "equipmentParts"}) {}

WeaponsSettings::WeaponsSettings()
    : LanguageRegistry({.file = "weapons", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

ArmorsSettings::ArmorsSettings()
    : LanguageRegistry({.file = "armors", .typeField = "itemType", .typeKind = QarnDataType::ItemType}) {}

CraftingTypesSettings::CraftingTypesSettings() : LanguageRegistry({.file = "craftingTypes"}) {}

CraftingRecipesSettings::CraftingRecipesSettings()
    : LanguageRegistry({.file = "craftingRecipes", .typeField = "typeID", .typeKind = QarnDataType::CraftingType}) {}

LootSettings::LootSettings() : Registry({.file = "loot", .label = "Loot", .defaults = {"Default Loot"}}) {}

ShopsSettings::ShopsSettings() : LanguageRegistry({.file = "shops"}) {}

ShopLayoutsSettings::ShopLayoutsSettings()
    : Registry({.file = "shopLayouts", .label = "ShopLayout", .defaults = {"Default Layout"}}) {}

}  // namespace QarnFramework
