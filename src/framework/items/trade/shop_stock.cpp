/*
 * Turns the entries of a shop's definition into the offers of a stock, and writes a finished stock
 * to saved games and reads it back. ShopBaseItem::AddShortcut runs the same steps for every kind
 * of entry: test whether it is offered, work out the quantity, create the content, set the price
 * and wrap it all up. The derived classes supply the content through CreateContent. Throughout, a
 * quantity of -1 stands for unlimited and a price of -1 for the content's own price. ShopData then
 * carries the wrapped offers, so loading restores them without rolling again.
 */
#include "framework/items/trade/shop_stock.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(ShopItem, ShopBaseItem) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_MEANS(itemID, "The item offered.");
}

QARN_CLASS(ShopWeapon, ShopBaseItem) {
    QARN_STORED_WITH(equipID, Id(QarnDataType::Weapon));
    QARN_STORED(level);
    QARN_MEANS(equipID, "The weapon offered.");
    QARN_MEANS(level, "The level of the weapon offered.");
}

QARN_CLASS(ShopArmor, ShopBaseItem) {
    QARN_STORED_WITH(equipID, Id(QarnDataType::Armor));
    QARN_STORED(level);
    QARN_MEANS(equipID, "The armour offered.");
    QARN_MEANS(level, "The level of the armour offered.");
}

QARN_CLASS(ShopAIBehaviour, ShopBaseItem) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_MEANS(aiBehaviourID, "The AI behaviour offered.");
}

QARN_CLASS(ShopAIRuleset, ShopBaseItem) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_MEANS(aiRulesetID, "The AI ruleset offered.");
}

QARN_CLASS(ShopCraftingRecipe, ShopBaseItem) {
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_MEANS(recipeID, "The crafting recipe offered.");
}

QARN_CLASS(ShopQuest, ShopBaseItem) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED(ignoreRequirements);
    QARN_MEANS(questID, "The quest that is sold.");
    QARN_MEANS(ignoreRequirements, "Offers and adds the quest even where the buyer does not meet its requirements.");
}

QARN_CLASS(ShopBaseItem, BaseData) {
    QARN_STORED(chance, limitQuantity, quantityValue, overridePrice, priceValue, useVariableConditions,
                variableCondition);
    QARN_MEANS(chance,
               "The chance, in percent, that the offer is put in the shop's stock each time the stock is made.");
    QARN_MEANS(limitQuantity, "Only `quantityValue` of the offer can be bought; off, any number.");
    QARN_MEANS(quantityValue,
               "How many are on offer, with `limitQuantity`, worked out for the leader of the player's group as the "
               "stock is made.");
    QARN_MEANS(overridePrice,
               "The offer costs `priceValue` in place of its own buying price; the shop's price changes still apply.");
    QARN_MEANS(priceValue,
               "The price of the offer, with `overridePrice`, worked out for the leader of the player's group as the "
               "stock is made.");
    QARN_MEANS(useVariableConditions,
               "The offer is put in the stock only while the game's variables meet `variableCondition`.");
    QARN_MEANS(variableCondition, "The conditions on the game's variables, with `useVariableConditions`.");
}

QARN_CLASS(ShopAbility, ShopBaseItem) {
    QARN_STORED(ability, isGroupAbility);
    QARN_MEANS(ability, "The ability and level offered; buying it teaches it to the buyer.");
    QARN_MEANS(isGroupAbility, "The bought ability is learned by the buyer's group, for all its members.");
}

QARN_CLASS(ShopCombatant, ShopBaseItem) {
    QARN_STORED(combatant);
    QARN_MEANS(combatant,
               "The combatant offered, made as this says when the offer is put in the shop; buying it makes it join "
               "the group.");
}

QARN_CLASS(ShopData, Managed) {
    QARN_HOLDS(items);
}

namespace {

// Quantities and prices are worked out for this combatant. It is null without an active group, and
// AddShortcut passes that on to the values as it is.
Ref<Combatant> ShopStockLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : nullptr;
}

/// Older data gave the quantity or price as a plain number.
void UpgradeShopNumber(Ref<DataObject> data, bool applies, const char* key, Ref<FloatValue>& value) {
    // The number is read only if its switch is on, and `value` is a reference, so the entry's own
    // field is replaced. With `limitQuantity` on, a plain `quantity` of 5 becomes a FloatValue of
    // 5; without the key, the field stays as loaded.
    int older = 0;
    if (applies && data->Get(key, older)) {
        value = Make<FloatValue>(static_cast<float>(older));
    }
}

}  // namespace

// One entry of the definition

void ShopBaseItem::SetData(Ref<DataObject> data) {
    // Must run first: the two calls below depend on `limitQuantity` and `overridePrice`, which are
    // loaded here.
    BaseData::SetData(data);
    UpgradeShopNumber(data, limitQuantity, "quantity", quantityValue);
    UpgradeShopNumber(data, overridePrice, "price", priceValue);
}

// Draws at random, so asking twice can give two answers; AddShortcut asks once per entry and
// stock. The chance is tested first, and if it fails the variables are not looked at. An entry
// with `useVariableConditions` on but no condition set counts as met.
bool ShopBaseItem::CanSell() {
    if (!Qarn::GameSettings()->CheckRandom(chance)) {
        return false;
    }
    return !useVariableConditions || !variableCondition || variableCondition->CheckVariables();
}

// Adds one offer or none. An entry is left out if CanSell refuses it or if CreateContent returns
// null, so the stock can be shorter than the definition.
void ShopBaseItem::AddShortcut(List<Ref<ShopWrapperShortcut>>& list) {
    if (!CanSell()) {
        return;
    }
    auto leader = ShopStockLeader();
    // The value is worked out once, when the stock is made, so later changes to the leader do not
    // alter the offer. `quantityValue` is touched only with `limitQuantity` on.
    const int quantity = limitQuantity ? ToInt(quantityValue->GetValue(leader)) : -1;
    auto content = CreateContent(quantity);
    if (!content) {
        return;
    }
    // Worked out after the content is known to exist, so a failed creation costs no price
    // calculation. A `priceValue` of 250 gives 250, while -1 leaves the content at its own buying
    // price.
    const int price = overridePrice ? ToInt(priceValue->GetValue(leader)) : -1;
    list.Add(Make<ShopWrapperShortcut>(content, price));
}

Ref<IShortcut> ShopItem::CreateContent(int quantity) {
    return Make<ItemShortcut>(itemID, quantity);
}

Ref<IShortcut> ShopWeapon::CreateContent(int quantity) {
    return Make<EquipShortcut>(EquipSet::Weapon, equipID, level, quantity);
}

Ref<IShortcut> ShopArmor::CreateContent(int quantity) {
    return Make<EquipShortcut>(EquipSet::Armor, equipID, level, quantity);
}

// Also accepts data that holds `abilityID` directly in the entry. The whole entry is then handed
// to the nested `ability`, which picks out its own fields; otherwise what the base call loaded
// stands.
void ShopAbility::SetData(Ref<DataObject> data) {
    ShopBaseItem::SetData(data);
    if (data->Contains<int>("abilityID")) {
        ability->SetData(data);
    }
}

Ref<IShortcut> ShopAbility::CreateContent(int quantity) {
    return Make<ShopAbilityShortcut>(ability->abilityID, ability->level, isGroupAbility, quantity);
}

// The combatant is created as soon as the stock is made, not at the purchase. It goes into a new
// group of its own, so it is not in the player's group while it is for sale. If creation fails,
// the null tells AddShortcut to skip the entry.
Ref<IShortcut> ShopCombatant::CreateContent(int quantity) {
    auto hired = combatant->Create(Make<Group>(), /*allowLevelZone=*/false, Vector3{});
    return hired ? Make<CombatantShortcut>(hired, quantity) : nullptr;
}

namespace {

/// A new AI entry holds at least one unit, but an unlimited offer of one that counts its units stays unlimited.
Ref<IShortcut> ShopKnowledgeOffer(Ref<KnowledgeShortcut> content, int quantity) {
    // Has to happen after construction, since the constructor raises the -1 to at least one unit.
    // A limited quantity such as 3 is left as the constructor set it.
    if (quantity == -1) {
        content->SetQuantity(-1);
    }
    return content;
}

}  // namespace

// The quantity is passed twice: once to build the shortcut, and once so that the helper can still
// see an original -1.
Ref<IShortcut> ShopAIBehaviour::CreateContent(int quantity) {
    return ShopKnowledgeOffer(Make<AIBehaviourShortcut>(aiBehaviourID, quantity), quantity);
}

Ref<IShortcut> ShopAIRuleset::CreateContent(int quantity) {
    return ShopKnowledgeOffer(Make<AIRulesetShortcut>(aiRulesetID, quantity), quantity);
}

// Passes the quantity straight on, -1 included, without the correction the two AI kinds need.
Ref<IShortcut> ShopCraftingRecipe::CreateContent(int quantity) {
    return Make<CraftingRecipeShortcut>(recipeID, quantity);
}

Ref<IShortcut> ShopQuest::CreateContent(int quantity) {
    return Make<QuestShortcut>(questID, ignoreRequirements, quantity);
}

// The stored stock

Ref<DataObject> ShopData::SaveGame() {
    // Stores the offers with the space limit, in list order, each entry writing its own data.
    // LoadGame reads the same two keys, so both must change together.
    auto data = Make<DataObject>();
    data->Set("spaceLimit", spaceLimit);
    data->Set("items", items->Map([](const Ref<ShopWrapperShortcut>& entry) { return entry->SaveGame(); }));
    return data;
}

void ShopData::LoadGame(Ref<DataObject> data) {
    // Created before the null check, so that `items` is a valid, empty list even when there is no
    // data. In that case `spaceLimit` keeps the value it had.
    items = Make<SharedList<Ref<ShopWrapperShortcut>>>();
    if (!data) {
        return;
    }
    data->Get("spaceLimit", spaceLimit);
    for (const auto& stored : data->GetFileArray("items")) {
        auto loaded = ShortcutHelper::Load(stored);
        // Stored entries that are not wrapped offers are wrapped here at their own price, so the
        // list ends up with one type throughout. Entries that fail to load are skipped: three
        // stored entries with one failure give a stock of two.
        if (auto entry = As<ShopWrapperShortcut>(loaded)) {
            items->Add(entry);
        } else if (loaded) {
            items->Add(Make<ShopWrapperShortcut>(loaded, -1));
        }
    }
}

}  // namespace QarnFramework
