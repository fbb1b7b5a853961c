/*
 * Declares the registries for item data, from item types to shop layouts, each a thin class that
 * fixes the entry type and describes its file in the constructor. Most build on LanguageRegistry,
 * which names entries in each language; loot and shop layouts use the plain Registry. Only the
 * currencies hold further data beside their entries.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class ItemTypesSettings : public LanguageRegistry<ItemType> {
    QARN_DECLARE(ItemTypesSettings);

public:
    ItemTypesSettings();
};

class ItemsSettings : public LanguageRegistry<Item> {
    QARN_DECLARE(ItemsSettings);

public:
    ItemsSettings();
};

// The exchange rates start as a single 1, the first currency's worth against itself. Each further
// currency needs its own number at the same index, so three currencies go with three rates.
class CurrenciesSettings : public LanguageRegistry<Currency> {
    QARN_DECLARE(CurrenciesSettings);

public:
    /// One for each currency.
    List<float> exchangeRate = {1};

    CurrenciesSettings();
};

class EquipmentPartsSettings : public LanguageRegistry<EquipmentPart> {
    QARN_DECLARE(EquipmentPartsSettings);

public:
    EquipmentPartsSettings();
};

class WeaponsSettings : public LanguageRegistry<Weapon> {
    QARN_DECLARE(WeaponsSettings);

public:
    WeaponsSettings();
};

class ArmorsSettings : public LanguageRegistry<Armor> {
    QARN_DECLARE(ArmorsSettings);

public:
    ArmorsSettings();
};

class CraftingTypesSettings : public LanguageRegistry<CraftingType> {
    QARN_DECLARE(CraftingTypesSettings);

public:
    CraftingTypesSettings();
};

class CraftingRecipesSettings : public LanguageRegistry<CraftingRecipe> {
    QARN_DECLARE(CraftingRecipesSettings);

public:
    CraftingRecipesSettings();
};

// Built on the plain Registry, so a loot entry has one name rather than one for each language.
class LootSettings : public Registry<Loot> {
    QARN_DECLARE(LootSettings);

public:
    LootSettings();
};

class ShopsSettings : public LanguageRegistry<ShopSetting> {
    QARN_DECLARE(ShopsSettings);

public:
    ShopsSettings();
};

class ShopLayoutsSettings : public Registry<ShopLayout> {
    QARN_DECLARE(ShopLayoutsSettings);

public:
    ShopLayoutsSettings();
};

}  // namespace QarnFramework
