/*
 * Keeps the goods, equipment, knowledge and money of a combatant, a group or an item box, and
 * decides what fits, what leaves and when listeners hear of it. Money is kept here as amounts by
 * currency ID; everything else sits in one collection per kind, and a shortcut is stripped of its
 * shop wrapper and sent to the collection that matches its class. CheckSpace() works out
 * totalSpace anew and compares it with the running occupiedSpace, so code that reads totalSpace
 * directly sees the figure of the last check. Changes set a flag, and FireChanged() turns that
 * flag into one event, at once or after a wait depending on owners and open transfers.
 */
#include "framework/items/inventory/inventory.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(Inventory, Managed) {
    QARN_HOLDS(itemBox, owner, group, items, weapons, armors, crafting, aiBehaviours, aiRulesets, changedHandler,
               contentChangedHandler);
}

namespace {

Ref<InventorySettings> Settings() {
    return Qarn::InventorySettings();
}

/// A wrapper stands for what it offers; anything else for itself.
Ref<IShortcut> Unwrapped(Ref<IShortcut> shortcut) {
    auto wrapper = As<ShopWrapperShortcut>(shortcut);
    // One layer is taken off. A wrapper that holds nothing gives an empty result, which is why
    // Add(), Remove() and GetCount() test the shortcut after this call and not before it.
    return wrapper ? wrapper->Shortcut() : shortcut;
}

// An exact match passes even for a type that is not registered; the walk up the parents needs the
// registered type. With type 7 below type 3, a query for 3 matches an entry of type 7 if
// checkParent is set, and fails without it.
bool IsItemTypeOrBelow(int entryType, int typeID, bool checkParent) {
    if (entryType == typeID) {
        return true;
    }
    auto type = Qarn::ItemTypes()->Get(entryType);
    return checkParent && type && type->IsSubTypeOf(typeID);
}

// Empty members are filtered out here, so callers can use each member without testing it. No group
// gives an empty list, which makes their loops do nothing.
List<Ref<Combatant>> MembersOf(Ref<Group> group) {
    return group ? group->GetGroup().Filter([](Ref<Combatant> member) { return !member.IsNull(); })
                 : List<Ref<Combatant>>();
}

}  // namespace

// Asking for no space adds nothing, but under a limit it works out totalSpace and brings the full
// casts in line. GetAllowedCount() reads totalSpace without working it out, so it needs this first
// value.
void Inventory::OnConstructed() {
    Managed::OnConstructed();
    if (itemBox || owner || group) {
        CheckSpace(0, false);
    }
}

// Goes through ExistingCollection() so that emptying does not create collections. The space
// figures are reset last, so they end at 0 whatever the collections did to them, and totalSpace
// stays 0 until the next CheckSpace() under a limit. With lastTimestamp at -1, even a game time of
// 0 is accepted as the next stamp.
void Inventory::Clear() {
    lastTimestamp = -1;
    money.Clear();
    for (auto type : {ItemDropType::Item, ItemDropType::Weapon, ItemDropType::Armor, ItemDropType::AIBehaviour,
                      ItemDropType::AIRuleset, ItemDropType::CraftingRecipe}) {
        if (auto collection = ExistingCollection(type)) {
            collection->Clear();
        }
    }
    occupiedSpace = 0;
    totalSpace = 0;
}

// Money is left out of this sum. IsEmpty() does ask about it, so an inventory that holds nothing
// but coins counts 0 and is still not empty.
int Inventory::Count() {
    int count = 0;
    for (auto collection : ExistingCollections()) {
        count += collection->Count();
    }
    return count;
}

bool Inventory::IsEmpty() {
    return ExistingCollections().All([](Ref<BaseInventoryCollection> collection) { return collection->IsEmpty(); }) &&
           MoneyCount() == 0;
}

// Collections, made on first use

namespace {

// Takes the field itself by reference, so the new collection is stored there and later calls get
// the same one. Asking through the accessors below therefore changes the inventory; code that must
// not create anything uses ExistingCollection() or ExistingCollections().
template <class Collection>
Ref<Collection> MadeOnFirstUse(Ref<Collection>& collection, Ref<Inventory> owner) {
    if (!collection) {
        collection = Make<Collection>(owner);
    }
    return collection;
}

}  // namespace

Ref<ItemInventory> Inventory::Items() {
    return MadeOnFirstUse(items, Ref<Inventory>(this));
}

Ref<WeaponInventory> Inventory::Weapons() {
    return MadeOnFirstUse(weapons, Ref<Inventory>(this));
}

Ref<ArmorInventory> Inventory::Armors() {
    return MadeOnFirstUse(armors, Ref<Inventory>(this));
}

Ref<CraftingInventory> Inventory::Crafting() {
    return MadeOnFirstUse(crafting, Ref<Inventory>(this));
}

Ref<AIBehaviourInventory> Inventory::AIBehaviours() {
    return MadeOnFirstUse(aiBehaviours, Ref<Inventory>(this));
}

Ref<AIRulesetInventory> Inventory::AIRulesets() {
    return MadeOnFirstUse(aiRulesets, Ref<Inventory>(this));
}

// Currency gives an empty result because money has no collection; GetGainCount() and Get() test
// for that. The switch has no default branch, so a compiler that warns about unhandled enumerators
// can point here when a new drop type is added.
Ref<BaseInventoryCollection> Inventory::Collection(ItemDropType type) {
    switch (type) {
        case ItemDropType::Item:
            return Items();
        case ItemDropType::Weapon:
            return Weapons();
        case ItemDropType::Armor:
            return Armors();
        case ItemDropType::AIBehaviour:
            return AIBehaviours();
        case ItemDropType::AIRuleset:
            return AIRulesets();
        case ItemDropType::CraftingRecipe:
            return Crafting();
        case ItemDropType::Currency:
            break;
    }
    return {};
}

// Hands out the field as it stands, which is empty for a kind that was not used yet, so callers
// have to test the result.
Ref<BaseInventoryCollection> Inventory::ExistingCollection(ItemDropType type) {
    switch (type) {
        case ItemDropType::Item:
            return items;
        case ItemDropType::Weapon:
            return weapons;
        case ItemDropType::Armor:
            return armors;
        case ItemDropType::AIBehaviour:
            return aiBehaviours;
        case ItemDropType::AIRuleset:
            return aiRulesets;
        case ItemDropType::CraftingRecipe:
            return crafting;
        case ItemDropType::Currency:
            break;
    }
    return {};
}

List<Ref<BaseInventoryCollection>> Inventory::ExistingCollections() {
    List<Ref<BaseInventoryCollection>> list;
    // Each field is converted to the base reference by hand because a braced list needs one common
    // element type. The order is the same as in Collections().
    for (Ref<BaseInventoryCollection> collection :
         {Ref<BaseInventoryCollection>(items), Ref<BaseInventoryCollection>(weapons),
          Ref<BaseInventoryCollection>(armors), Ref<BaseInventoryCollection>(aiBehaviours),
          Ref<BaseInventoryCollection>(aiRulesets), Ref<BaseInventoryCollection>(crafting)}) {
        if (collection) {
            list.Add(collection);
        }
    }
    return list;
}

/// The collections that a query asks for, in the order in which queries walk them.
List<Ref<BaseInventoryCollection>> Inventory::Collections(const ContentKinds& kinds) {
    // These accessors create what is missing, so even a pure query can leave new, empty
    // collections behind. Money is not covered: callers that support kinds.money walk the amounts
    // themselves.
    List<Ref<BaseInventoryCollection>> list;
    if (kinds.items) {
        list.Add(Items());
    }
    if (kinds.weapons) {
        list.Add(Weapons());
    }
    if (kinds.armors) {
        list.Add(Armors());
    }
    if (kinds.aiBehaviours) {
        list.Add(AIBehaviours());
    }
    if (kinds.aiRulesets) {
        list.Add(AIRulesets());
    }
    if (kinds.craftingRecipes) {
        list.Add(Crafting());
    }
    return list;
}

/// The collection that takes the shortcut; empty for money and anything foreign.
Ref<BaseInventoryCollection> Inventory::CollectionFor(Ref<IShortcut> shortcut) {
    if (Is<ItemShortcut>(shortcut)) {
        return Items();
    }
    // Equipment that is neither weapon nor armor gets an empty result, and Add() then refuses it.
    // The casts give the branches of the conditional one common type.
    if (auto equip = As<EquipShortcut>(shortcut)) {
        return equip->IsType(EquipSet::Weapon)  ? Ref<BaseInventoryCollection>(Weapons())
               : equip->IsType(EquipSet::Armor) ? Ref<BaseInventoryCollection>(Armors())
                                                : Ref<BaseInventoryCollection>();
    }
    if (Is<AIBehaviourShortcut>(shortcut)) {
        return AIBehaviours();
    }
    if (Is<AIRulesetShortcut>(shortcut)) {
        return AIRulesets();
    }
    if (Is<CraftingRecipeShortcut>(shortcut)) {
        return Crafting();
    }
    return {};
}

// Owner

Ref<Combatant> Inventory::GetOwner() {
    // A single owner comes first, and a group is represented by its leader. Currency limits and
    // chance checks of a group inventory are therefore worked out for the leader. A box without
    // either has no owner, so callers must cope with an empty result.
    if (owner) {
        return owner;
    }
    return group ? group->Leader() : Ref<Combatant>();
}

Ref<IContentSimple> Inventory::GetContent() {
    if (itemBox) {
        return itemBox->Content();
    }
    return GetOwner();
}

bool Inventory::IsPlayerOwned() {
    auto game = Qarn::Game();
    auto active = game ? game->ActiveGroup() : Ref<QarnFramework::Group>();
    // This test has to come before the comparison: without an active group, an inventory that has
    // no group would compare equal to it, empty against empty, and pass as the player's.
    if (!active) {
        return false;
    }
    return (owner && owner->Group() == active) || group == active;
}

// Space and limits

// A limit switched on without a value to work it out from limits nothing, as if it were off.
bool Inventory::HasLimit() {
    // The two limits are independent: the one in the settings needs an owner side, while a box
    // brings its own switch and works with the limit in the settings turned off.
    return (Settings()->limit && Settings()->limitValue && HasOwners()) || (itemBox && itemBox->UseSpaceLimit());
}

// Tells whether the space fits and, with add set, books it if it does. A call with add unset is
// not free of effects: it still refreshes totalSpace and the full casts of the holders. The casts
// come after the booking because they are worked out from occupiedSpace, and they are refreshed
// for a refused request too, since the limit itself may have changed.
bool Inventory::CheckSpace(float space, bool add) {
    if (!HasLimit()) {
        // The sum is kept up even while nothing limits it, so that a limit that starts to apply
        // later compares against what is really held.
        if (add) {
            occupiedSpace += space;
        }
        return true;
    }
    if (owner) {
        totalSpace = owner->GetInventoryLimit();
        bool fits = Fits(space, /*blockOverflow=*/Settings()->blockAdd);
        if (fits && add) {
            occupiedSpace += space;
            owner->UI()->MarkChangeInventory();
        }
        ApplyFullCasts(owner);
        return fits;
    }
    if (group) {
        totalSpace = 0;
        auto members = MembersOf(group);
        // With a leader limit of 20 and two more members at 10 each, the group has room for 20 if
        // only the leader counts, and for 40 otherwise. The space is shared in both cases, so the
        // interface of each member is marked after a booking.
        if (Settings()->limitOnlyLeader) {
            auto leader = group->Leader();
            totalSpace = leader ? leader->GetInventoryLimit() : 0;
        } else {
            for (auto member : members) {
                totalSpace += member->GetInventoryLimit();
            }
        }
        bool fits = Fits(space, /*blockOverflow=*/Settings()->blockAdd);
        if (fits && add) {
            occupiedSpace += space;
            for (auto member : members) {
                member->UI()->MarkChangeInventory();
            }
        }
        for (auto member : members) {
            ApplyFullCasts(member);
        }
        return fits;
    }
    // A box refuses any overflow.
    totalSpace = itemBox->GetInventoryLimit();
    bool fits = Fits(space, /*blockOverflow=*/true);
    if (fits && add) {
        occupiedSpace += space;
    }
    return fits;
}

// Zero or negative space passes first, so giving space back works even when the inventory is over
// its limit. Filling up exactly is allowed: 7 held plus 3 fits into 10. Adding 4 instead makes 11,
// which passes only when overflow is not blocked.
bool Inventory::Fits(float space, bool blockOverflow) const {
    return space <= 0 || occupiedSpace + space <= totalSpace || !blockOverflow;
}

// The last cast whose threshold is reached applies; every other one is taken away.
void Inventory::ApplyFullCasts(Ref<Combatant> combatant) {
    auto casts = Settings()->fullCast;
    if (casts.IsEmpty() || !combatant) {
        return;
    }
    float fill = occupiedSpace / totalSpace * 100;
    auto effects = combatant->Status()->Effects();
    bool applied = false;
    // Walking from the end makes the last reached entry win, so the list has to be sorted by
    // rising percent for the highest threshold to apply. With thresholds 50, 80 and 100 and 45 of
    // 50 held, the fill is 90: the cast at 100 is removed, the one at 80 is added, and the one at
    // 50 is removed although it is reached as well.
    for (int i = casts.Count() - 1; i >= 0; --i) {
        auto cast = casts[i];
        if (!applied && cast->percent <= fill) {
            applied = true;
            effects->Add(cast->effectID, combatant, {}, /*force=*/false, /*isAuto=*/false, Ref<Managed>(this), {}, {});
        } else {
            effects->Remove(cast->effectID, /*force=*/false, /*single=*/false, Ref<Managed>(this));
        }
    }
}

// Books the space of the entry's whole quantity without asking any limit, unlike CheckSpace(). The
// sum can pass totalSpace this way.
void Inventory::AddOccupiedSpace(Ref<IInventoryShortcut> entry) {
    occupiedSpace += entry->GetOccupiedSpace(entry->Quantity());
}

// Tells how many more may be added. -1 means no limit and 0 means none, so callers must test for a
// negative result before comparing amounts. Knowledge is unlimited here, and an empty or foreign
// shortcut gets 0.
int Inventory::GetAllowedCount(Ref<IShortcut> shortcut) {
    shortcut = Unwrapped(shortcut);
    if (!shortcut) {
        return 0;
    }
    if (Is<KnowledgeShortcut>(shortcut)) {
        return -1;
    }
    if (Is<MoneyShortcut>(shortcut)) {
        auto currency = Qarn::Currencies()->Get(shortcut->ID());
        int limit = currency ? currency->GetQuantityLimit(GetOwner()) : -1;
        // The floor of 0 matters because a negative result would read as unlimited. With a limit
        // of 999, holding 950 leaves 49, and holding 1200 leaves 0. A limit of 0 or below counts
        // as no limit.
        return limit > 0 ? std::max(limit - GetMoney(shortcut->ID()), 0) : -1;
    }
    auto goods = As<GoodsShortcut>(shortcut);
    auto collection = CollectionFor(shortcut);
    if (!goods || !collection || !goods->Definition()) {
        return 0;
    }
    // Stays at -1 when space does not restrict the count. The room is measured against the
    // totalSpace of the last CheckSpace(); CanCollect() runs that check first, so its answer rests
    // on a fresh figure.
    int spaceCount = -1;
    if (HasLimit() && Settings()->blockAdd) {
        // An inventory over its limit (a lowered limit, a load) has no room left, not an unlimited one.
        spaceCount = goods->GetQuantityForSpace(std::max(totalSpace - occupiedSpace, 0.0f));
    }
    int countAllowed = collection->GetAllowedCount(goods->ID(), goods->Definition()->QuantityLimit());
    if (spaceCount < 0) {
        return countAllowed;
    }
    // The tighter of the two limits wins, but -1 must not take part in the minimum, as it would
    // beat any real count. Room for 5 with 3 allowed gives 3; room for 5 with -1 allowed gives 5.
    return countAllowed >= 0 ? std::min(spaceCount, countAllowed) : spaceCount;
}

// Cuts a wanted amount down to what is allowed: 10 wanted with 4 allowed gives 4, and with -1
// allowed the full 10. A quantity of -1 stands for the shortcut's own, read before any wrapper is
// taken off.
int Inventory::GetAllowedQuantity(Ref<IShortcut> shortcut, int quantity) {
    if (quantity == -1 && shortcut) {
        quantity = shortcut->Quantity();
    }
    int allowed = GetAllowedCount(shortcut);
    return allowed < 0 || allowed >= quantity ? quantity : allowed;
}

// Changes the shortcut that was passed in, which must not be empty. An amount within the limit
// stays as it is, and so does any amount when there is no limit.
void Inventory::CheckQuantity(Ref<IShortcut> shortcut) {
    int allowed = GetAllowedCount(shortcut);
    if (allowed >= 0 && allowed < shortcut->Quantity()) {
        shortcut->SetQuantity(allowed);
    }
}

// All or nothing: if 10 are wanted and 4 are allowed, the answer is no. The default quantity is
// read before unwrapping, so a wrapper's own quantity is what counts. Knowledge passes without a
// look at space or count. For goods, the space check also brings totalSpace up to date before
// GetAllowedQuantity() relies on it.
bool Inventory::CanCollect(Ref<IShortcut> shortcut, int quantity) {
    if (!shortcut) {
        return false;
    }
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    shortcut = Unwrapped(shortcut);
    if (!shortcut) {
        return false;
    }
    if (!Is<KnowledgeShortcut>(shortcut) && !Is<MoneyShortcut>(shortcut)) {
        auto goods = As<GoodsShortcut>(shortcut);
        if (!goods || !CollectionFor(shortcut) || !CheckSpace(goods->GetOccupiedSpace(quantity), false)) {
            return false;
        }
    }
    return Is<KnowledgeShortcut>(shortcut) || GetAllowedQuantity(shortcut, quantity) >= quantity;
}

// Access forms: each goes through the replaceable handler

bool Inventory::AddAccess(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) {
    return Qarn::Access()->Inventory()->Add(Ref<Inventory>(this), shortcut, showNotification, showConsole,
                                            markNewContent);
}

void Inventory::RemoveAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) {
    Qarn::Access()->Inventory()->Remove(Ref<Inventory>(this), shortcut, quantity, showNotification, showConsole);
}

void Inventory::DropAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) {
    Qarn::Access()->Inventory()->Drop(Ref<Inventory>(this), shortcut, quantity, showNotification, showConsole);
}

void Inventory::AddMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) {
    Qarn::Access()->Inventory()->AddMoney(Ref<Inventory>(this), id, quantity, showNotification, showConsole);
}

void Inventory::SubMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) {
    Qarn::Access()->Inventory()->SubMoney(Ref<Inventory>(this), id, quantity, showNotification, showConsole);
}

void Inventory::SetMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) {
    Qarn::Access()->Inventory()->SetMoney(Ref<Inventory>(this), id, quantity, showNotification, showConsole);
}

// Adding and removing

bool Inventory::Add(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) {
    shortcut = Unwrapped(shortcut);
    if (!shortcut) {
        return false;
    }
    // Money is reported as added whatever AddMoney() does with the amount, since no result is read
    // from it.
    if (Is<MoneyShortcut>(shortcut)) {
        AddMoney(shortcut->ID(), shortcut->Quantity(), showNotification, showConsole);
        return true;
    }
    auto collection = CollectionFor(shortcut);
    if (!collection) {
        return false;
    }
    bool added = collection->Add(As<IInventoryShortcut>(shortcut), showNotification, showConsole, markNewContent);
    // Knowledge counts as added even when its collection answers no, which matches CanCollect(),
    // where knowledge passes as well.
    return Is<KnowledgeShortcut>(shortcut) || added;
}

void Inventory::Add(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole) {
    // The result is dropped, so a refused entry does not keep the later ones from being tried.
    for (auto shortcut : list) {
        AddAccess(shortcut, showNotification, showConsole, /*markNewContent=*/true);
    }
}

void Inventory::Add(const List<Ref<ItemGain>>& gains, bool showNotification, bool showConsole) {
    // Chances are in play here, so a gain in the list need not end up in the inventory.
    for (auto gain : gains) {
        gain->Add(Ref<Inventory>(this), /*useChance=*/true, showNotification, showConsole);
    }
}

// Moves the contents over and leaves the other inventory empty, so it must not be this same
// inventory. The kinds the other one never used are skipped, while Collection() creates the
// receiving side if needed. Money goes over without notifications or console lines.
void Inventory::Add(Ref<Inventory> other) {
    if (!other) {
        return;
    }
    for (auto [id, quantity] : other->money) {
        AddMoneyAccess(id, quantity, false, false);
    }
    for (auto type : {ItemDropType::Item, ItemDropType::Weapon, ItemDropType::Armor, ItemDropType::AIBehaviour,
                      ItemDropType::AIRuleset, ItemDropType::CraftingRecipe}) {
        if (auto collection = other->ExistingCollection(type)) {
            Collection(type)->Add(collection);
        }
    }
    other->Clear();
}

void Inventory::Remove(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) {
    shortcut = Unwrapped(shortcut);
    if (!shortcut) {
        return;
    }
    // Has to come before the money branch and the collection call, which both take a real amount.
    // Nothing is returned about how much left; Drop() finds that out by counting before and after.
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    if (Is<MoneyShortcut>(shortcut)) {
        SubMoney(shortcut->ID(), quantity, showNotification, showConsole);
    } else if (auto collection = CollectionFor(shortcut)) {
        collection->Remove(As<IInventoryShortcut>(shortcut), quantity, showNotification, showConsole);
    }
}

void Inventory::Remove(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole) {
    const LeavingTogether together(this);
    for (auto shortcut : list) {
        RemoveAccess(shortcut, -1, showNotification, showConsole);
    }
}

void Inventory::RemoveItemType(int typeID, bool removeSubTypes, bool removeMoney, bool removeItems, bool removeWeapons,
                               bool removeArmor, bool showNotification, bool showConsole) {
    if (removeMoney) {
        // The matching IDs are gathered first because setting an amount may change the money map,
        // which must not happen while it is being walked. Currencies without a known definition or
        // type are left alone.
        List<int> ids;
        for (auto [id, quantity] : money) {
            auto currency = Qarn::Currencies()->Get(id);
            auto type = currency ? Qarn::ItemTypes()->Get(currency->itemType) : Ref<ItemType>();
            if (type && (type->RealID() == typeID || (removeSubTypes && type->IsSubTypeOf(typeID)))) {
                ids.Add(id);
            }
        }
        for (int id : ids) {
            SetMoneyAccess(id, 0, showNotification, showConsole);
        }
    }
    if (removeItems) {
        Items()->RemoveItemType(typeID, removeSubTypes, showNotification, showConsole);
    }
    if (removeWeapons) {
        Weapons()->RemoveItemType(typeID, removeSubTypes, showNotification, showConsole);
    }
    if (removeArmor) {
        Armors()->RemoveItemType(typeID, removeSubTypes, showNotification, showConsole);
    }
}

// Drops only what really left the inventory, so a drop can never make goods out of nothing.
void Inventory::Drop(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) {
    if (!shortcut) {
        return;
    }
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    // A single owner drops the goods in person. For a group, the first member present in the world
    // does it, and the group must hold the full amount or nothing happens. An inventory with
    // neither, such as a box, drops nothing.
    Ref<Combatant> dropper = owner;
    if (!owner) {
        if (!group) {
            return;
        }
        dropper = MembersOf(group).Find([](Ref<Combatant> member) { return !member->WorldObject().IsNull(); });
        if (!dropper || !Has(shortcut, quantity)) {
            return;
        }
    }
    int before = GetCount(shortcut);
    RemoveAccess(shortcut, quantity, showNotification, showConsole);
    // Measured, not assumed, because RemoveAccess() runs through a replaceable handler and reports
    // nothing back. If 5 were asked for and 3 left, the copy placed in the scene holds 3.
    int removed = before - GetCount(shortcut);
    auto object = dropper->WorldObject();
    if (removed < 1 || object.IsNull()) {
        return;
    }
    auto transform = object->GetTransform();
    auto rotation = Settings()->dropUseRotation ? transform->EulerAngles() : Vector3{};
    // -1 is passed on when despawning is off or has no value to work it out from.
    float despawnTime = -1;
    if (Settings()->dropDespawnInventory && Settings()->dropDespawnInventoryTime) {
        despawnTime = Settings()->dropDespawnInventoryTime->GetValue(dropper, dropper);
    }
    // The copy is made from the unwrapped shortcut, so the goods land in the scene and not the
    // shop's wrapper around them.
    Qarn::Game()->Scene()->Drop(Unwrapped(shortcut)->GetCopy(removed), transform->Position(), rotation, despawnTime);
}

void Inventory::Drop(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole) {
    const LeavingTogether together(this);
    for (auto shortcut : list) {
        DropAccess(shortcut, -1, showNotification, showConsole);
    }
}

// Counting

int Inventory::GetCount(Ref<IShortcut> shortcut) {
    shortcut = Unwrapped(shortcut);
    if (!shortcut) {
        return 0;
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return GetMoney(shortcut->ID());
    }
    auto collection = CollectionFor(shortcut);
    // Goes by ID alone, so pieces of equipment with different levels are counted together. Has()
    // is the one that takes the level into account.
    return collection ? collection->GetCount(shortcut->ID()) : 0;
}

int Inventory::GetGainCount(Ref<ItemGain> gain) {
    if (!gain) {
        return 0;
    }
    if (gain->IsCurrency()) {
        return GetMoney(gain->id);
    }
    auto collection = Collection(gain->type);
    return collection ? collection->GetCount(gain->id) : 0;
}

bool Inventory::Has(Ref<IShortcut> shortcut, int quantity) {
    if (!shortcut) {
        return false;
    }
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return HasEnoughMoney(shortcut->ID(), quantity);
    }
    // Equipment is asked for through its own collection type because the level must go along; the
    // general Contains() below takes just an ID and an amount.
    if (auto equip = As<EquipShortcut>(shortcut)) {
        auto collection = equip->IsType(EquipSet::Weapon)  ? Ref<EquipmentInventory>(Weapons())
                          : equip->IsType(EquipSet::Armor) ? Ref<EquipmentInventory>(Armors())
                                                           : Ref<EquipmentInventory>();
        return collection && collection->HasEquip(equip->ID(), equip->Level(), quantity);
    }
    if (Is<ShopWrapperShortcut>(shortcut)) {
        return false;
    }
    auto collection = CollectionFor(shortcut);
    return collection && collection->Contains(shortcut->ID(), quantity);
}

bool Inventory::Has(const List<Ref<IShortcut>>& list) {
    return list.All([this](Ref<IShortcut> shortcut) { return Has(shortcut, -1); });
}

bool Inventory::Has(const List<Ref<ItemGain>>& gains) {
    auto user = GetOwner();
    // A gain whose chance check fails is not demanded, so it cannot make the answer no. The check
    // runs again on each call, for the owner or the group's leader.
    return gains.All([&](Ref<ItemGain> gain) { return !gain->CheckChance(user, user) || gain->Has(this); });
}

Ref<IInventoryShortcut> Inventory::Get(ItemDropType type, const std::string& guid) {
    auto collection = Collection(type);
    return collection ? collection->Find(guid) : Ref<IInventoryShortcut>();
}

// Listing

void Inventory::GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IShortcut>>& list) {
    // Results are appended to the list, money first. The money shortcuts are built on the spot
    // from ID and amount, so changing one does not change the money held here. Amounts below 1 are
    // listed only if emptyMoney asks for them.
    if (kinds.money) {
        for (auto [id, quantity] : money) {
            if ((quantity >= 1 || kinds.emptyMoney) && CurrencyMatches(id, typeID, checkParent)) {
                list.Add(Make<MoneyShortcut>(id, quantity));
            }
        }
    }
    for (auto collection : Collections(kinds)) {
        collection->GetByItemType(typeID, checkParent, list);
    }
}

// The same walk for the other list type, as a list of one reference type cannot stand in for a
// list of another. A change to one overload has to be made in both.
void Inventory::GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
    if (kinds.money) {
        for (auto [id, quantity] : money) {
            if ((quantity >= 1 || kinds.emptyMoney) && CurrencyMatches(id, typeID, checkParent)) {
                list.Add(Make<MoneyShortcut>(id, quantity));
            }
        }
    }
    for (auto collection : Collections(kinds)) {
        collection->GetByItemType(typeID, checkParent, list);
    }
}

bool Inventory::CurrencyMatches(int id, int typeID, bool checkParent) {
    // -1 stands for any type and passes even for a currency without a definition. Any other type
    // needs the definition to compare with.
    if (typeID == -1) {
        return true;
    }
    auto currency = Qarn::Currencies()->Get(id);
    return currency && IsItemTypeOrBelow(currency->itemType, typeID, checkParent);
}

void Inventory::GetItemTypes(int parentType, List<int>& list, bool onlySellable, ContentKinds kinds) {
    if (kinds.money && !onlySellable) {
        for (auto [id, quantity] : money) {
            auto currency = Qarn::Currencies()->Get(id);
            auto type = currency ? Qarn::ItemTypes()->Get(currency->itemType) : Ref<ItemType>();
            if (type && (quantity >= 1 || kinds.emptyMoney)) {
                type->AddTypeToList(parentType, list);
            }
        }
    }
    for (auto collection : Collections(kinds)) {
        collection->GetItemTypes(parentType, list, onlySellable);
    }
}

bool Inventory::HasItemType(bool checkParent, int typeID, bool onlySellable, ContentKinds kinds, bool checkNewContent) {
    for (auto collection : Collections(kinds)) {
        if (collection->HasItemType(checkParent, typeID, onlySellable, checkNewContent)) {
            return true;
        }
    }
    // Money has no part in the question about new content, so it can answer only the plain one.
    // HasNewItemTypes() leaves it out as well.
    if (checkNewContent || !kinds.money) {
        return false;
    }
    for (auto [id, quantity] : money) {
        if ((quantity >= 1 || kinds.emptyMoney) && CurrencyMatches(id, typeID, checkParent)) {
            return true;
        }
    }
    return false;
}

bool Inventory::HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable, ContentKinds kinds) {
    return Collections(kinds).Any([&](Ref<BaseInventoryCollection> collection) {
        return collection->HasNewItemTypes(checkParent, types, onlySellable);
    });
}

bool Inventory::HasSellable(ContentKinds kinds, const std::optional<List<int>>& itemTypes) {
    return Collections(kinds).Any(
        [&](Ref<BaseInventoryCollection> collection) { return collection->HasSellable(itemTypes); });
}

void Inventory::GetSellable(List<Ref<ShopWrapperShortcut>>& list, ContentKinds kinds,
                            const std::optional<List<int>>& itemTypes) {
    for (auto collection : Collections(kinds)) {
        collection->GetSellable(list, itemTypes);
    }
}

List<Ref<IShortcut>> Inventory::GetStealable(bool addItems, bool addWeapons, bool addArmors) {
    List<Ref<IShortcut>> list;
    ContentKinds kinds;
    kinds.items = addItems;
    kinds.weapons = addWeapons;
    kinds.armors = addArmors;
    for (auto collection : Collections(kinds)) {
        collection->GetStealable(list);
    }
    return list;
}

// Equipment

int Inventory::GetEquippedCount(EquipSet type, int id) {
    // Counts filled part slots across the wearers, so a group in which three members each wear the
    // piece in one slot gives 3. Without owner and group there are no wearers and the result is 0.
    List<Ref<Combatant>> wearers = owner ? List<Ref<Combatant>>{owner} : MembersOf(group);
    int parts = Qarn::EquipmentParts()->Count();
    int count = 0;
    for (auto wearer : wearers) {
        for (int partID = 0; partID < parts; ++partID) {
            auto slot = wearer->Equipment()->Parts().GetOr(partID);
            auto equip = slot && slot->Equipped() ? slot->Equipment() : Ref<EquipShortcut>();
            if (equip && equip->IsType(type) && equip->ID() == id) {
                ++count;
            }
        }
    }
    return count;
}

int Inventory::GetEquippedWeaponCount(int id) {
    return GetEquippedCount(EquipSet::Weapon, id);
}

int Inventory::GetEquippedArmorCount(int id) {
    return GetEquippedCount(EquipSet::Armor, id);
}

// Finds the inventory's own entry that equals the given one, looking through weapons before
// armors. Callers get the entry held here and not the shortcut they passed in.
Ref<EquipShortcut> Inventory::GetEquipment(Ref<EquipShortcut> equip) {
    if (!equip) {
        return {};
    }
    for (Ref<EquipmentInventory> collection : {Ref<EquipmentInventory>(Weapons()), Ref<EquipmentInventory>(Armors())}) {
        for (auto entry : collection->Typed(collection->GetAll())) {
            if (entry->IsEqual(equip)) {
                return entry;
            }
        }
    }
    return {};
}

List<Ref<EquipShortcut>> Inventory::GetEquipmentByPart(int partID, bool addWeapons, bool addArmors) {
    List<Ref<EquipShortcut>> list;
    if (addWeapons) {
        Weapons()->GetByEquipmentPart(partID, list);
    }
    if (addArmors) {
        Armors()->GetByEquipmentPart(partID, list);
    }
    return list;
}

bool Inventory::HasEquipment() {
    return !Weapons()->IsEmpty() || !Armors()->IsEmpty();
}

bool Inventory::HasEquippedEquipment() {
    // Looks at what combatants wear, whereas HasEquipment() looks at what lies in the collections.
    List<Ref<Combatant>> wearers = owner ? List<Ref<Combatant>>{owner} : MembersOf(group);
    return wearers.Any([](Ref<Combatant> wearer) {
        return wearer->Equipment()->Parts().Any([](Ref<EquipPartSlot> slot) { return slot && slot->Equipped(); });
    });
}

// Changes

Inventory::~Inventory() {
    // Takes a still marked inventory out of withChangesToFire; otherwise the count would stay one
    // too high after it is gone.
    SetMarkFireChanged(false);
}

void Inventory::SetMarkFireChanged(bool value) {
    // The count moves only when the flag really flips. Marking twice adds 1 once, and clearing an
    // unmarked inventory takes nothing away, so the flag must not be set past this method.
    if (std::exchange(markFireChanged, value) != value) {
        withChangesToFire += value ? 1 : -1;
    }
}

// Without owners and outside a transfer the event goes out at once. With owners the flag waits for
// a call of FireChanged(), so several changes in between end in a single event. During a transfer
// it waits until the outermost one ends.
void Inventory::MarkFireChanged() {
    SetMarkFireChanged(true);
    if (!HasOwners() && transfers == 0) {
        FireChanged();
    }
}

// Calls may nest, and only the outermost pair reaches the collections: two begins and two ends
// give one BeginRemovals() and one EndRemovals(). Each call needs its matching EndLeaving(), or
// the removals stay open.
void Inventory::BeginLeaving() {
    if (leaving++ == 0) {
        for (auto collection : ExistingCollections()) {
            collection->BeginRemovals();
        }
    }
}

void Inventory::EndLeaving() {
    if (--leaving == 0) {
        for (auto collection : ExistingCollections()) {
            collection->EndRemovals();
        }
    }
}

Inventory::Transfer::Transfer(Ref<Inventory> inventory) : inventory(inventory) {
    // Raised before anything else, so a change marked from here on is held back and does not fire
    // halfway through.
    inventory->transfers++;
    inventory->BeginLeaving();
}

// What the changes set off may throw, as any callback may; it is logged, as the engine does around a callback.
Inventory::Transfer::~Transfer() {
    // While an outer transfer is open, it still holds its own count on leaving, so EndLeaving()
    // here just lowers the number and sets nothing off. That is why this branch can stay outside
    // the try block.
    if (--inventory->transfers > 0) {
        inventory->EndLeaving();
        return;
    }
    // A destructor must not let an exception out, as that would end the program. The removals are
    // closed first, so that changes they bring about are marked before the event for an inventory
    // without owners goes out.
    try {
        inventory->EndLeaving();
        if (!inventory->HasOwners()) {
            inventory->FireChanged();
        }
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void Inventory::FireChanged() {
    if (!markFireChanged) {
        return;
    }
    // Cleared before the handlers run. A handler that changes the inventory marks it afresh and
    // gets its own event; clearing afterwards would swallow that mark.
    SetMarkFireChanged(false);
    changedHandler();
    if (owner) {
        owner->FireInventoryChanged();
    } else {
        for (auto member : MembersOf(group)) {
            member->FireInventoryChanged();
        }
    }
}

void Inventory::FireChanged(ItemDropType type, int id, int level, int quantity, Ref<IShortcut> shortcut,
                            bool showNotification, bool showConsole) {
    // The detailed event goes out right away for each change, while the general one may wait.
    // Listeners of the general event can therefore get one call for several of these.
    contentChangedHandler(Ref<Inventory>(this), type, id, level, quantity, shortcut, showNotification, showConsole);
    MarkFireChanged();
}

void Inventory::CheckDataChanged(ContentKinds kinds) {
    for (auto collection : Collections(kinds)) {
        collection->CheckDataChanged();
    }
}

// Within one inventory the time stamps strictly increase, even within a frame.
void Inventory::SetTimestamp(Ref<ITimestamp> entry) {
    auto game = Qarn::Game();
    float time = game ? game->GameTime() : 0;
    // The clock may stand still within a frame, so the last stamp decides. If the time is 5 and
    // the last stamp was 5, the entry gets 5.01 and the next one 5.02. Should the clock then read
    // 5.01, it is still behind and 5.03 follows. Without a game the time is 0 and the stamps climb
    // by these steps alone.
    if (time <= lastTimestamp) {
        time = lastTimestamp + 0.01f;
    }
    lastTimestamp = time;
    entry->SetTimestamp(time);
}

void Inventory::AutoAddShortcut(Ref<IShortcut> shortcut) {
    List<Ref<Combatant>> receivers = owner ? List<Ref<Combatant>>{owner} : MembersOf(group);
    for (auto receiver : receivers) {
        if (auto slots = receiver->Shortcuts()) {
            slots->AutoAdd(receiver, shortcut);
        }
        // The group is taken from the receiver and not from this inventory, because a combatant
        // with an inventory of its own can still belong to a group whose shared slots want the
        // shortcut.
        auto receiverGroup = receiver->Group();
        if (receiverGroup && receiverGroup->Shortcuts()) {
            receiverGroup->Shortcuts()->AutoAdd(receiver, shortcut);
        }
    }
}

}  // namespace QarnFramework
