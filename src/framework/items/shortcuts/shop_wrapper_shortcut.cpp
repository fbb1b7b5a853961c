/*
 * Turns a shortcut into a shop offer with its own buy price, new-content mark and timestamp.
 * Prices start from the offer's or the content's figure and pass through the shop's modifiers when
 * a shop is set. The content's class decides its kind, its item type and whether a combatant can
 * buy it, so a new kind of content may need a branch in each of those methods. Quantity and stack
 * calls go on to the content, and saving nests the content's data inside the offer's.
 */
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(ShopWrapperShortcut, ForwardingShortcut) {
    QARN_HOLDS(shortcut, shop, quantityChanged);
}

ShopWrapperShortcut::ShopWrapperShortcut(Ref<IShortcut> shortcut, int price) : shortcut(shortcut), price(price) {
    // The offer starts with the content's mark and then keeps its own, which LoadGame() can
    // overwrite.
    if (auto marked = As<IMarkNewContent>(shortcut)) {
        isNewContent = marked->IsNewContent();
    }
}

// Prices

int ShopWrapperShortcut::BuyPrice(Ref<Combatant> user) {
    // A price of -1 leaves the figure to the content. The condition is the whole || expression, so
    // an empty offer uses price even at -1 and does not reach the call. Without a shop, price 50
    // gives 50, and -1 around a MoneyShortcut gives 1.
    const int own = price != -1 || !shortcut ? price : shortcut->BuyPrice(user);
    return shop ? shop->GetModifiedBuyPrice(user, own) : own;
}

int ShopWrapperShortcut::SellPrice(Ref<Combatant> user) {
    // price is for buying only; a sale starts from the content's own sell price.
    const int own = shortcut ? shortcut->SellPrice(user) : 0;
    return shop ? shop->GetModifiedSellPrice(user, own) : own;
}

int ShopWrapperShortcut::CurrencyID() {
    auto setting = shop ? shop->Setting() : nullptr;
    return setting ? setting->currencyID : 0;
}

std::string ShopWrapperShortcut::GetInfo(Ref<Combatant> combatant) {
    auto currency = Qarn::Currencies()->Get(CurrencyID());
    const int cost = BuyPrice(combatant);
    return currency ? currency->FormatQuantity(cost) : std::to_string(cost);
}

// What is on offer

bool ShopWrapperShortcut::IsItem() {
    return Is<ItemShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsWeapon() {
    // Weapons and armor share EquipShortcut, so the cast alone does not tell them apart and
    // IsType() settles it.
    auto equip = As<EquipShortcut>(shortcut);
    return equip && equip->IsType(EquipSet::Weapon);
}

bool ShopWrapperShortcut::IsArmor() {
    auto equip = As<EquipShortcut>(shortcut);
    return equip && equip->IsType(EquipSet::Armor);
}

bool ShopWrapperShortcut::IsAIBehaviour() {
    return Is<AIBehaviourShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsAIRuleset() {
    return Is<AIRulesetShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsCraftingRecipe() {
    return Is<CraftingRecipeShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsAbility() {
    return Is<ShopAbilityShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsCombatant() {
    return Is<CombatantShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsQuest() {
    return Is<QuestShortcut>(shortcut);
}

bool ShopWrapperShortcut::IsSameType(Ref<ShopWrapperShortcut> other) {
    auto theirs = other ? other->Shortcut() : nullptr;
    // Two empty offers count as the same type; an empty and a filled one do not.
    if (!shortcut || !theirs) {
        return !shortcut && !theirs;
    }
    // Compares the identity of the two class records, so no cast to a common base is involved.
    return &shortcut.Owner()->GetClassInfo() == &theirs.Owner()->GetClassInfo();
}

int ShopWrapperShortcut::ItemTypeID() {
    // Abilities, combatants and quests are asked through their definitions. Other content answers
    // by itself, with ItemTypeID() for inventory shortcuts and TypeID() as the last resort. An
    // empty offer or a missing definition gives 0.
    if (auto ability = As<ShopAbilityShortcut>(shortcut)) {
        auto definition = Qarn::Abilities()->Get(ability->ID());
        return definition ? definition->ItemTypeID() : 0;
    }
    if (auto hired = As<CombatantShortcut>(shortcut)) {
        auto combatant = hired->Combatant();
        return combatant && combatant->Setting() ? combatant->Setting()->ItemTypeID() : 0;
    }
    if (auto quest = As<QuestShortcut>(shortcut)) {
        auto setting = quest->Setting();
        return setting ? setting->ItemTypeID() : 0;
    }
    if (auto stored = As<IInventoryShortcut>(shortcut)) {
        return stored->ItemTypeID();
    }
    return shortcut ? shortcut->TypeID() : 0;
}

Ref<QarnFramework::ItemType> ShopWrapperShortcut::ItemType() {
    return Qarn::ItemTypes()->Get(ItemTypeID());
}

// Buying

const char* ShopWrapperShortcut::BuyHindrance(Ref<Combatant> combatant) {
    // The method returns null when nothing stands in the way, otherwise the reason as text. String
    // literals last as long as the program, so these pointers stay valid after the call. Apart
    // from abilities, combatants and quests, filled offers can reach the combatant's inventory,
    // which makes a non-null combatant a precondition.
    constexpr const char* kHad = "the buyer has it already";
    if (auto ability = As<ShopAbilityShortcut>(shortcut)) {
        return ability->CanBuy(combatant) ? nullptr
                                          : "the buyer may not learn it (it is known already, or its "
                                            "requirements fail)";
    }
    if (IsCombatant()) {
        return nullptr;
    }
    if (auto quest = As<QuestShortcut>(shortcut)) {
        // The quest log is checked first, so a quest already there gives that reason even if its
        // requirements fail as well.
        if (Qarn::Game()->Quests()->HasQuest(quest->ID())) {
            return "the quest is in the quest log already";
        }
        return quest->CheckRequirements(combatant) ? nullptr : "the quest's requirements fail";
    }
    if (auto behaviour = As<AIBehaviourShortcut>(shortcut)) {
        auto setting = behaviour->Setting();
        // A counted behaviour can be bought again. An uncounted one, or one whose setting is
        // missing, is refused once the inventory contains 1.
        return (setting && setting->useQuantity) ||
                       !combatant->Inventory()->AIBehaviours()->Contains(behaviour->ID(), 1)
                   ? nullptr
                   : kHad;
    }
    if (auto ruleset = As<AIRulesetShortcut>(shortcut)) {
        auto setting = ruleset->Setting();
        return (setting && setting->useQuantity) || !combatant->Inventory()->AIRulesets()->Contains(ruleset->ID(), 1)
                   ? nullptr
                   : kHad;
    }
    if (auto recipe = As<CraftingRecipeShortcut>(shortcut)) {
        auto setting = recipe->Setting();
        return (setting && setting->consume) || !combatant->Inventory()->Crafting()->Contains(recipe->ID(), 1) ? nullptr
                                                                                                               : kHad;
    }
    // Must stay ahead of the inventory question below, which passes the content on.
    if (!shortcut) {
        return "it holds nothing";
    }
    // Only a count of 0 refuses; a negative count passes like a positive one.
    return combatant->Inventory()->GetAllowedCount(shortcut) != 0 ? nullptr : kInventoryTakesNone;
}

bool ShopWrapperShortcut::IsSingleQuantity() {
    // A missing setting answers false, so only a definition that is present and uncounted makes
    // the offer single.
    if (auto behaviour = As<AIBehaviourShortcut>(shortcut)) {
        auto setting = behaviour->Setting();
        return setting && !setting->useQuantity;
    }
    if (auto ruleset = As<AIRulesetShortcut>(shortcut)) {
        auto setting = ruleset->Setting();
        return setting && !setting->useQuantity;
    }
    if (auto recipe = As<CraftingRecipeShortcut>(shortcut)) {
        auto setting = recipe->Setting();
        return setting && !setting->consume;
    }
    return false;
}

// Quantities and stacks: the content's own

int ShopWrapperShortcut::Quantity() {
    return shortcut ? shortcut->Quantity() : 0;
}

void ShopWrapperShortcut::SetQuantity(int value) {
    if (shortcut) {
        shortcut->SetQuantity(value);
    }
}

std::string ShopWrapperShortcut::FormatQuantity(int quantity) {
    return shortcut ? shortcut->FormatQuantity(quantity) : std::to_string(quantity);
}

Ref<IShortcut> ShopWrapperShortcut::GetCopy(int quantity) {
    // The copy keeps price, so one at -1 goes on asking its content. The shop is not passed on,
    // and without one the prices come back unmodified.
    return Make<ShopWrapperShortcut>(shortcut ? shortcut->GetCopy(quantity) : nullptr, price);
}

Ref<IInventoryShortcut> ShopWrapperShortcut::Split(int newQuantity) {
    if (shortcut) {
        // Splitting 3 from 10 leaves 7 here and asks the content for a copy of 3, which goes into
        // a new offer at the same price.
        shortcut->SetQuantity(shortcut->Quantity() - newQuantity);
    }
    return Make<ShopWrapperShortcut>(shortcut ? shortcut->GetCopy(newQuantity) : nullptr, price);
}

bool ShopWrapperShortcut::IsEqual(Ref<IShortcut> other) {
    auto offer = As<ShopWrapperShortcut>(other);
    // Shop, mark and timestamp are not compared. An empty offer equals nothing, another empty one
    // included.
    return offer && offer->price == price && shortcut && shortcut->IsEqual(offer->shortcut);
}

float ShopWrapperShortcut::GetOccupiedSpace(int quantity) {
    auto stored = As<IInventoryShortcut>(shortcut);
    return quantity < 1 || !stored ? 0 : stored->GetOccupiedSpace(quantity);
}

bool ShopWrapperShortcut::Sellable() {
    auto stored = As<IInventoryShortcut>(shortcut);
    return stored && stored->Sellable();
}

// New-content marks follow the shops' rule

bool ShopWrapperShortcut::MarkFirstAdd() {
    return MarkNewContent::Shop()->MarkFirstAdd(Ref<IMarkNewContent>(this));
}

bool ShopWrapperShortcut::MarkEachAdd() {
    return MarkNewContent::Shop()->MarkEachAdd(Ref<IMarkNewContent>(this));
}

bool ShopWrapperShortcut::MarkEachChange() {
    return MarkNewContent::Shop()->MarkEachChange(Ref<IMarkNewContent>(this));
}

bool ShopWrapperShortcut::UnmarkView(Ref<Combatant> owner, int unmarkID) {
    // The shops' rule decides first. If it refuses, the content is left alone; otherwise the
    // content is asked too, but its answer does not change the result.
    if (!MarkNewContent::Shop()->UnmarkView(Ref<IMarkNewContent>(this), unmarkID)) {
        return false;
    }
    if (auto stored = As<IInventoryShortcut>(shortcut)) {
        stored->UnmarkView(owner, unmarkID);
    }
    return true;
}

bool ShopWrapperShortcut::UnmarkSelection(Ref<Combatant> owner, int unmarkID) {
    if (!MarkNewContent::Shop()->UnmarkSelection(Ref<IMarkNewContent>(this), unmarkID)) {
        return false;
    }
    if (auto stored = As<IInventoryShortcut>(shortcut)) {
        stored->UnmarkSelection(owner, unmarkID);
    }
    return true;
}

// Saving

Ref<DataObject> ShopWrapperShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("price", price);
    data->Set("isNewContent", isNewContent);
    data->Set("timestamp", timestamp);
    WriteTypeName(data);
    // An empty offer writes no shortcut entry. The shop is not saved either, and LoadGame() leaves
    // that link as it is.
    if (shortcut) {
        data->Set("shortcut", shortcut->SaveGame());
    }
    return data;
}

void ShopWrapperShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("price", price);
    data->Get("isNewContent", isNewContent);
    data->Get("timestamp", timestamp);
    // Replaces the content object instead of loading into the old one, so a reference taken
    // earlier through Shortcut() does not follow the change.
    shortcut = ShortcutHelper::Load(data->GetFile("shortcut"));
}

}  // namespace QarnFramework
