/*
 * Treats plain lists of shortcuts like small inventories, and finds what a combatant now holds for
 * a remembered shortcut. Adding, counting and removing share one matching rule for plain entries,
 * so they agree on which entries belong together. Shop offers have a rule of their own that
 * includes the price, and an optional index narrows the search for a stack. Stacking and removal
 * change the quantities of the entries in place, and removal also lowers the quantity of the
 * shortcut passed in.
 */
#include "engine/storage/input_limits.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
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
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/journal/factions/faction_handler.h"

namespace QarnFramework {

namespace {

/// Money, AI contents and recipes are one entry per ID, whatever else differs.
bool StacksByID(Ref<IShortcut> shortcut) {
    return Is<MoneyShortcut>(shortcut) || Is<KnowledgeShortcut>(shortcut);
}

// For these kinds an equal ID is not enough to share an entry; Matches asks IsEqual.
bool StacksByEquality(Ref<IShortcut> shortcut) {
    return Is<ItemShortcut>(shortcut) || Is<EquipShortcut>(shortcut);
}

// IDs are counted per kind, so item 3 and currency 3 must not match. AI behaviours, rulesets and
// recipes are told apart for the same reason, although StacksByID treats them alike. A kind that
// is not listed matches nothing.
bool SameKind(Ref<IShortcut> entry, Ref<IShortcut> shortcut) {
    if (Is<ItemShortcut>(shortcut)) {
        return Is<ItemShortcut>(entry);
    }
    if (Is<EquipShortcut>(shortcut)) {
        return Is<EquipShortcut>(entry);
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return Is<MoneyShortcut>(entry);
    }
    if (Is<AIBehaviourShortcut>(shortcut)) {
        return Is<AIBehaviourShortcut>(entry);
    }
    if (Is<AIRulesetShortcut>(shortcut)) {
        return Is<AIRulesetShortcut>(entry);
    }
    return Is<CraftingRecipeShortcut>(shortcut) && Is<CraftingRecipeShortcut>(entry);
}

// An empty reference on either side is no match, so the walks over a list may meet empty entries.
bool Matches(Ref<IShortcut> entry, Ref<IShortcut> shortcut) {
    if (!entry || !shortcut || !SameKind(entry, shortcut)) {
        return false;
    }
    if (StacksByEquality(shortcut)) {
        return entry->IsEqual(shortcut);
    }
    return StacksByID(shortcut) && entry->ID() == shortcut->ID();
}

// The first match takes the whole quantity: an entry of 3 given 2 more holds 5. The shortcut
// itself stays out of the list, so on false the caller has to add it.
bool StackIntoFirstMatch(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut) {
    for (auto entry : list) {
        if (Matches(entry, shortcut)) {
            entry->SetQuantity(entry->Quantity() + shortcut->Quantity());
            return true;
        }
    }
    return false;
}

// A shortcut that is no inventory shortcut has no add type and is kept as an entry of its own.
InventoryAddType AddTypeOf(Ref<IShortcut> shortcut) {
    auto stack = As<IInventoryShortcut>(shortcut);
    return stack ? stack->InventoryAddType() : InventoryAddType::Add;
}

// Adds copies of one unit each and leaves the original out of the list: a quantity of 3 becomes
// three entries if there is room. A quantity of zero or less adds nothing.
template <class T>
void AppendUnits(List<Ref<T>>& list, Ref<T> shortcut) {
    const int made = ShortcutHelper::RoomForEntries(list.Count(), shortcut->Quantity(), *shortcut);
    for (int i = 0; i < made; ++i) {
        list.Add(As<T>(shortcut->GetCopy(1)));
    }
}

}  // namespace

int ShortcutHelper::RoomForEntries(int entries, int wanted, IShortcut& shortcut) {
    const int most = Engine::Limits().itemEntries;
    // With a limit of 100, a list of 98 has room for 2, so 5 wanted entries are cut to 2 with a
    // warning. The clamp gives 0 rather than a negative room when the list is already over the
    // limit.
    const int room = std::max(most - entries, 0);
    if (wanted > room) {
        LogWarning("Only " + ToString(room) + " of " + ToString(wanted) + " entries of \"" + shortcut.GetName() +
                   "\" are made: a list of items holds no more than " + ToString(most) + " entries (itemEntries).");
    }
    return std::min(wanted, room);
}

void ShortcutHelper::Add(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut, bool useAddType) {
    if (!shortcut) {
        return;
    }
    if (!useAddType) {
        list.Add(shortcut);
    } else if (StacksByEquality(shortcut)) {
        switch (AddTypeOf(shortcut)) {
            case InventoryAddType::AutoStack:
                if (!StackIntoFirstMatch(list, shortcut)) {
                    list.Add(shortcut);
                }
                break;
            case InventoryAddType::AutoSplit:
                AppendUnits(list, shortcut);
                break;
            default:
                list.Add(shortcut);
                break;
        }
    } else if (!StacksByID(shortcut) || !StackIntoFirstMatch(list, shortcut)) {
        // Reached by kinds without a stacking rule, and by those that stack by ID when no entry
        // took the quantity.
        list.Add(shortcut);
    }
}

void ShortcutHelper::Add(List<Ref<ShopWrapperShortcut>>& list, Ref<ShopWrapperShortcut> shortcut, bool useAddType,
                         const OfferStacks* stacks) {
    if (!shortcut) {
        return;
    }
    auto item = As<ItemShortcut>(shortcut->Shortcut());
    // Offers without a positive quantity stay separate, since -1 means unlimited: stacking one
    // onto 5 units would leave 4. Offers of anything but items are not merged either.
    if (!useAddType || shortcut->Quantity() <= 0 || !item) {
        list.Add(shortcut);
        return;
    }
    switch (item->InventoryAddType()) {
        case InventoryAddType::AutoStack:
            // The index only narrows the candidates. Its key holds neither the quantity nor the
            // item's other properties, so each candidate is still checked in full.
            for (auto entry : stacks ? stacks->Of(shortcut) : list) {
                if (entry->Quantity() > 0 && Is<ItemShortcut>(entry->Shortcut()) && entry->IsEqual(shortcut)) {
                    entry->SetQuantity(entry->Quantity() + shortcut->Quantity());
                    return;
                }
            }
            // `stacks` is read-only here, so the caller has to pass a newly appended offer to Keep
            // before later calls can stack onto it.
            list.Add(shortcut);
            break;
        case InventoryAddType::AutoSplit:
            AppendUnits(list, shortcut);
            break;
        default:
            list.Add(shortcut);
            break;
    }
}

// Keeping the offers in stock order makes the first match in a group the same one that a walk over
// the whole stock would find.
OfferStacks::OfferStacks(const List<Ref<ShopWrapperShortcut>>& stock) {
    for (const Ref<ShopWrapperShortcut>& offer : stock) {
        Keep(offer);
    }
}

void OfferStacks::Keep(const Ref<ShopWrapperShortcut>& offer) {
    // Only an offer of an item is stacked onto.
    if (offer && Is<ItemShortcut>(offer->Shortcut())) {
        offers[KeyOf(*offer)].Add(offer);
    }
}

// Returns a reference into the index, or a shared empty list when nothing fits. It uses find, so a
// lookup adds no group.
const List<Ref<ShopWrapperShortcut>>& OfferStacks::Of(const Ref<ShopWrapperShortcut>& offer) const {
    static const List<Ref<ShopWrapperShortcut>> none;
    const auto found = offer && offer->Shortcut() ? offers.find(KeyOf(*offer)) : offers.end();
    return found == offers.end() ? none : found->second;
}

/// Two offers stack when their prices are the same and their items are equal, which are of one id.
std::int64_t OfferStacks::KeyOf(const ShopWrapperShortcut& offer) {
    // The ID fills the upper 32 bits and the price the lower: ID 2 at price 10 gives 8589934602.
    // The unsigned cast matters for a price of -1, whose sign bits would otherwise spread over the
    // ID.
    return (static_cast<std::int64_t>(offer.Shortcut()->ID()) << 32) | static_cast<std::uint32_t>(offer.OwnPrice());
}

void ShortcutHelper::RemoveInventory(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut) {
    if (!shortcut || !(StacksByEquality(shortcut) || StacksByID(shortcut))) {
        return;
    }
    // To remove 5 from entries of 3 and 4, the first is dropped and 2 remain to be removed; the
    // second then falls to 2 and the walk ends. If the list runs out first, `shortcut` holds the
    // amount not found.
    for (int i = 0; i < list.Count(); ++i) {
        if (Matches(list[i], shortcut) && RemoveQuantity(list, shortcut, i)) {
            return;
        }
    }
}

// An entry that is used up leaves the list, and the walk goes on with the one that took its place.
bool ShortcutHelper::RemoveQuantity(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut, int& i) {
    auto entry = list[i];
    if (entry->Quantity() < shortcut->Quantity()) {
        shortcut->SetQuantity(shortcut->Quantity() - entry->Quantity());
        // Removes at the current index, then steps back to make up for the caller's increment. At
        // the first entry `i` is briefly -1, so it must be incremented before it is used again.
        list.RemoveAt(i--);
        return false;
    }
    // The last step leaves the quantity of `shortcut` as it was, so completion shows in the return
    // value and not in a quantity of zero.
    entry->SetQuantity(entry->Quantity() - shortcut->Quantity());
    if (entry->Quantity() < 1) {
        list.RemoveAt(i--);
    }
    return true;
}

// Sums over all matching entries, since split units or separately added stacks may be spread over
// the list.
int ShortcutHelper::GetCount(const List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut) {
    int count = 0;
    for (auto entry : list) {
        if (Matches(entry, shortcut)) {
            count += entry->Quantity();
        }
    }
    return count;
}

// Renewing

namespace {

// The GUID finds the very instance, which keeps its own use level. Only a substitute found through
// the ability itself is set to the remembered level.
Ref<IShortcut> RenewedAbility(Ref<Combatant> combatant, Ref<AbilityShortcut> ability) {
    if (auto same = combatant->Abilities()->Get(ability->GUID())) {
        return same;
    }
    auto renewed = combatant->Abilities()->Get(ability);
    if (renewed) {
        renewed->SetUseLevel(ability->Level());
    }
    return renewed;
}

// Once the remembered stack is gone, another of the same item ID can take its place, provided the
// inventory still has the item.
Ref<IShortcut> RenewedItem(Ref<Combatant> combatant, Ref<ItemShortcut> item) {
    auto inventory = combatant->Inventory();
    if (auto same = inventory->Items()->Get(item->GUID())) {
        return same;
    }
    return inventory->Has(item) ? Ref<IShortcut>(inventory->Items()->Get(item->ID())) : Ref<IShortcut>();
}

// The set decides which collection is searched by GUID. Equipment that is neither weapon nor armor
// cannot be renewed.
Ref<IShortcut> RenewedEquipment(Ref<Combatant> combatant, Ref<EquipShortcut> equip) {
    auto inventory = combatant->Inventory();
    Ref<EquipmentInventory> collection;
    if (equip->IsType(EquipSet::Weapon)) {
        collection = inventory->Weapons();
    } else if (equip->IsType(EquipSet::Armor)) {
        collection = inventory->Armors();
    } else {
        return {};
    }
    if (auto same = collection->Get(equip->GUID())) {
        return same;
    }
    return inventory->Has(equip) ? Ref<IShortcut>(inventory->GetEquipment(equip)) : Ref<IShortcut>();
}

/// A money slot stands for the whole purse, so it stays while any of the currency is left, however much was spent.
Ref<IShortcut> RenewedMoney(Ref<Combatant> combatant, int currencyID) {
    auto inventory = combatant->Inventory();
    return inventory->GetMoney(currencyID) >= 1 ? Ref<IShortcut>(inventory->GetMoneyShortcut(currencyID))
                                                : Ref<IShortcut>();
}

}  // namespace

Ref<IShortcut> ShortcutHelper::GetRenewedShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (!combatant || !shortcut) {
        return {};
    }
    // A link is updated in place and returned itself, so the caller keeps the same object. It is
    // tested ahead of the plain ability, which is looked up anew.
    if (auto link = As<AbilityLinkShortcut>(shortcut)) {
        link->UpdateAbility(combatant);
        return link;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return RenewedAbility(combatant, ability);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return RenewedItem(combatant, item);
    }
    if (auto equip = As<EquipShortcut>(shortcut)) {
        return RenewedEquipment(combatant, equip);
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return RenewedMoney(combatant, shortcut->ID());
    }
    // Commands are not tied to possession and come back unchanged; any kind left over gives an
    // empty result.
    return Is<CommandShortcut>(shortcut) ? shortcut : Ref<IShortcut>();
}

void ShortcutHelper::TakeFromFaction(Ref<IShortcut> shortcut, int ownerFactionID, int takerFactionID) {
    auto factions = Qarn::Game()->Faction();
    // Tested ahead of the general stack case, so money is reported without a sympathy change. A
    // shortcut that is neither is not reported at all.
    if (Is<MoneyShortcut>(shortcut)) {
        factions->MoneyTaken(ownerFactionID, takerFactionID);
    } else if (auto stack = As<StackShortcut>(shortcut)) {
        factions->ItemTaken(ownerFactionID, takerFactionID, stack->SympathyChange());
    }
}

}  // namespace QarnFramework
