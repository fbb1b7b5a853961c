/*
 * Turns saved data or a drop type into shortcut instances, and tells shortcuts apart by their
 * concrete class. Loading runs in stages: the saved type name is resolved to a registered class, a
 * fresh instance reads its own data, and its ID is then checked against the project's definitions.
 * A stage that fails yields an empty reference, so callers of the loader need one null test. The
 * kind tests work by casts and read the shortcut without changing it.
 */
#include "framework/items/shortcuts/shortcut_helper.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/records/data_serializer.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

namespace {

// The framework's own class wins: "ItemShortcut" is first looked up as
// "QarnFramework.ItemShortcut". Only when that is not registered does the first class with the
// same simple name count.
const ClassInfo* FindShortcutClass(const std::string& name) {
    if (auto own = ClassRegistry::Find("QarnFramework." + name)) {
        return own;
    }
    auto any = ClassRegistry::FindBySimpleName(name);
    return any.empty() ? nullptr : any.front();
}

// IDs count from zero: with 5 definitions 0 to 4 pass while -1 and 5 fail, and a count of 0
// rejects every ID.
bool IsDefinitionIndex(int id, int count) {
    return id >= 0 && id < count;
}

}  // namespace

// Loading

Ref<IShortcut> ShortcutHelper::Load(Ref<DataObject> data) {
    if (!data) {
        return {};
    }
    std::string name;
    data->Get(DataSerializer::TYPE, name);
    // Data that names another sort of class stops here, before anything is created. An empty name
    // fails the test too.
    if (!name.ends_with("Shortcut")) {
        return {};
    }
    auto info = FindShortcutClass(name);
    if (!info || !info->CanCreate()) {
        return {};
    }
    // The name's ending proves nothing about the type, so the cast decides whether the new object
    // really is a shortcut.
    auto shortcut = As<IShortcut>(info->Create());
    if (!shortcut) {
        return {};
    }
    // Has to come before the checks below, which look at the loaded content and ID rather than at
    // those of a fresh instance.
    shortcut->LoadGame(data);
    // An offer whose content no longer loads would stand empty in a shop's stock.
    if (auto offer = As<ShopWrapperShortcut>(shortcut); offer && !offer->Shortcut()) {
        return {};
    }
    return CheckValidID(shortcut) ? shortcut : Ref<IShortcut>();
}

// Judges an offer by its content. True only means that no check objected: an empty reference and
// kinds without a registry test pass as well, so Load sorts out empty results itself.
bool ShortcutHelper::CheckValidID(Ref<IShortcut> shortcut) {
    if (auto wrapper = As<ShopWrapperShortcut>(shortcut)) {
        shortcut = wrapper->Shortcut();
    }
    if (!shortcut) {
        return true;
    }
    if (Is<ItemShortcut>(shortcut)) {
        return IsDefinitionIndex(shortcut->ID(), Qarn::Items()->Count());
    }
    if (Is<AbilityShortcut>(shortcut)) {
        return IsDefinitionIndex(shortcut->ID(), Qarn::Abilities()->Count());
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return IsDefinitionIndex(shortcut->ID(), Qarn::Currencies()->Count());
    }
    // Weapons and armors are counted in separate registries, so the set picks the count. Equipment
    // of neither set falls through to true.
    if (auto equip = As<EquipShortcut>(shortcut)) {
        if (equip->IsType(EquipSet::Weapon)) {
            return IsDefinitionIndex(equip->ID(), Qarn::Weapons()->Count());
        }
        if (equip->IsType(EquipSet::Armor)) {
            return IsDefinitionIndex(equip->ID(), Qarn::Armors()->Count());
        }
    }
    return true;
}

// The ID is not compared with the registries here. Currency with ID 2, level 5 and quantity 100
// becomes a MoneyShortcut of 2 and 100, and the level is dropped.
Ref<IShortcut> ShortcutHelper::Create(ItemDropType type, int id, int level, int quantity) {
    switch (type) {
        case ItemDropType::Item:
            return Make<ItemShortcut>(id, quantity);
        case ItemDropType::Weapon:
            return Make<EquipShortcut>(EquipSet::Weapon, id, level, quantity);
        case ItemDropType::Armor:
            return Make<EquipShortcut>(EquipSet::Armor, id, level, quantity);
        case ItemDropType::Currency:
            return Make<MoneyShortcut>(id, quantity);
        case ItemDropType::AIBehaviour:
            return Make<AIBehaviourShortcut>(id, quantity);
        case ItemDropType::AIRuleset:
            return Make<AIRulesetShortcut>(id, quantity);
        case ItemDropType::CraftingRecipe:
            return Make<CraftingRecipeShortcut>(id, quantity);
    }
    return {};
}

// Kinds

bool ShortcutHelper::IsInventoryShortcut(Ref<IShortcut> shortcut) {
    return Is<ItemShortcut>(shortcut) || Is<EquipShortcut>(shortcut) || Is<MoneyShortcut>(shortcut) ||
           Is<AIBehaviourShortcut>(shortcut) || Is<AIRulesetShortcut>(shortcut) || Is<CraftingRecipeShortcut>(shortcut);
}

// Money needs no combatant. Abilities, items and equipment pass by being held, so without a
// combatant that test cannot succeed for them.
bool ShortcutHelper::CanAssignShortcutSlot(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (!shortcut) {
        return false;
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return true;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        if (combatant && combatant->Abilities()->Has(ability)) {
            return true;
        }
    } else if (Is<ItemShortcut>(shortcut) || Is<EquipShortcut>(shortcut)) {
        if (combatant && combatant->Inventory()->Has(shortcut)) {
            return true;
        }
    }
    return Is<AbilityLinkShortcut>(shortcut) || Is<CommandShortcut>(shortcut);
}

// Writes `type` only on success, so the caller's value survives a false result. Money is left out
// here, and GetItemDropType adds it back as Currency.
bool ShortcutHelper::GetStatisticDropType(Ref<IShortcut> shortcut, ItemDropType& type) {
    auto stack = As<StackShortcut>(shortcut);
    auto kind = stack && !Is<MoneyShortcut>(shortcut) ? stack->DropType() : std::nullopt;
    if (kind) {
        type = *kind;
    }
    return kind.has_value();
}

bool ShortcutHelper::GetItemDropType(Ref<IShortcut> shortcut, ItemDropType& type) {
    if (Is<MoneyShortcut>(shortcut)) {
        type = ItemDropType::Currency;
        return true;
    }
    return GetStatisticDropType(shortcut, type);
}

// A missing setting counts as visible, as does every kind other than items and abilities.
bool ShortcutHelper::IsHidden(Ref<IShortcut> shortcut) {
    if (auto item = As<ItemShortcut>(shortcut)) {
        return item->Setting() && item->Setting()->hidden;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->Setting() && ability->Setting()->hidden;
    }
    return false;
}

}  // namespace QarnFramework
