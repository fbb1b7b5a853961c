/*
 * Gives, takes, drops, tests and names one configured thing, which is found by its kind and its id
 * together. The changing methods share one path: Passes settles the chance, then CreateShortcut
 * works out the quantity for the event and packs it with kind, id and level for the inventory or
 * the scene. Has leaves the chance out, so a test of held things does not depend on luck. The
 * texts come from the registry that fits the kind, with weapons and armours handled first because
 * their names depend on the level.
 */
#include "framework/events/values/event_item_gain.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

namespace {

/// Calls `visit` with the registry of the kind of thing, or gives the empty text for an unknown kind.
template <class Visit>
std::string OnRegistry(ItemDropType type, Visit visit) {
    // The registries are of different types, so `visit` is a generic callable that is instantiated
    // for each of them. The switch has to cover the same kinds that IsKnownType accepts.
    switch (type) {
        case ItemDropType::Item:
            return visit(Qarn::Items());
        case ItemDropType::Weapon:
            return visit(Qarn::Weapons());
        case ItemDropType::Armor:
            return visit(Qarn::Armors());
        case ItemDropType::Currency:
            return visit(Qarn::Currencies());
        case ItemDropType::AIBehaviour:
            return visit(Qarn::AIBehaviours());
        case ItemDropType::AIRuleset:
            return visit(Qarn::AIRulesets());
        case ItemDropType::CraftingRecipe:
            return visit(Qarn::CraftingRecipes());
    }
    return {};
}

}  // namespace

QARN_CLASS(EventItemGain, BaseData) {
    QARN_STORED(type);
    // The id has no meaning without `type`: 3 is item 3 under one kind and weapon 3 under another.
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(level, quantityValue, chanceValue, next);
    QARN_MEANS(
        type,
        "Says what `id` is: an item, weapon or armour, a currency, an AI behaviour or ruleset, or a crafting recipe.");
    QARN_MEANS(id, "The thing of kind `type` that is given, taken, dropped or looked for.");
    QARN_MEANS(level, "The level of the weapon or armour, for its name and its values.");
    QARN_MEANS(quantityValue, "How many are given, taken or dropped, or at least held for a test to pass.");
    QARN_MEANS(chanceValue,
               "The chance in percent that the entry counts, drawn each time; an entry whose draw fails is left out.");
    QARN_MEANS(next,
               "In a fork that tests held things, the step that follows when this entry is the first held; other "
               "steps ignore it.");
}

// Also accepts plain numbers under "quantity" and "chance" and wraps them as constant values. This
// comes after the base class's reading, so a plain number found here replaces the value object; a
// "quantity" of 5 becomes an EventInteger of 5. A missing key leaves its field as it was.
void EventItemGain::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    int quantity = 0;
    if (data->Get("quantity", quantity)) {
        quantityValue = Make<EventInteger>(quantity);
    }
    float chance = 0;
    if (data->Get("chance", chance)) {
        chanceValue = Make<EventFloat>(chance);
    }
}

// Makes a new draw at each call, so two calls for the same gain can differ. Code that acts on the
// outcome should draw once and keep the result.
bool EventItemGain::CheckChance(Ref<BaseEvent> event) {
    return Qarn::GameSettings()->CheckRandom(chanceValue->GetValue(event));
}

// The quantity is evaluated at the time of the call, and later changes to what it depends on do
// not reach the shortcut.
Ref<IShortcut> EventItemGain::CreateShortcut(Ref<BaseEvent> event) {
    return ShortcutHelper::Create(type, id, level, quantityValue->GetValue(event));
}

// When the chance is not used, the left side settles the result: `chanceValue` is not evaluated
// and no random number is drawn.
bool EventItemGain::Passes(Ref<BaseEvent> event, bool useChance) {
    return !useChance || CheckChance(event);
}

// The result tells whether the chance let the entry through, not what the inventory did with it.
// After a failed draw the quantity is not evaluated and the inventory is not touched.
bool EventItemGain::Add(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification,
                        bool showConsole) {
    if (!Passes(event, useChance)) {
        return false;
    }
    inventory->AddAccess(CreateShortcut(event), showNotification, showConsole, /*markNewContent=*/true);
    return true;
}

// Follows the same order as Add, with the draw first, so a failed draw takes nothing away.
bool EventItemGain::Remove(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification,
                           bool showConsole) {
    if (!Passes(event, useChance)) {
        return false;
    }
    inventory->RemoveAccess(CreateShortcut(event), -1, showNotification, showConsole);
    return true;
}

bool EventItemGain::Drop(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification,
                         bool showConsole) {
    if (!Passes(event, useChance)) {
        return false;
    }
    inventory->DropAccess(CreateShortcut(event), -1, showNotification, showConsole);
    return true;
}

// Unlike the other overload this one returns nothing, so the caller cannot tell a failed draw from
// a drop.
void EventItemGain::Drop(Ref<BaseEvent> event, bool useChance, Vector3 position, Vector3 rotation, float despawnTime) {
    if (Passes(event, useChance)) {
        Qarn::Game()->Scene()->Drop(CreateShortcut(event), position, rotation, despawnTime);
    }
}

// Compares against the quantity worked out for this event and draws no chance, so asking does not
// use up a random number.
bool EventItemGain::Has(Ref<BaseEvent> event, Ref<Inventory> inventory) {
    return InventoryHolds(inventory, type, id, level, quantityValue->GetValue(event));
}

// A failed draw leaves `list` as it is. Since entries are appended, one list can be passed through
// several gains to collect them all.
void EventItemGain::GetFromInventory(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance,
                                     List<Ref<IShortcut>>& list) {
    if (Passes(event, useChance)) {
        CollectHeldContent(inventory, type, id, level, quantityValue->GetValue(event), list);
    }
}

std::string EventItemGain::GetName() {
    // Weapons and armours are taken out before OnRegistry because their GetName needs the level,
    // which the shared call for the other kinds does not pass.
    if (IsWeapon()) {
        return Qarn::Weapons()->Get(id)->GetName(level);
    }
    if (IsArmor()) {
        return Qarn::Armors()->Get(id)->GetName(level);
    }
    return OnRegistry(type, [&](auto registry) { return registry->Get(id)->GetName(); });
}

std::string EventItemGain::GetShortName() {
    if (IsWeapon()) {
        return Qarn::Weapons()->Get(id)->GetShortName(level);
    }
    if (IsArmor()) {
        return Qarn::Armors()->Get(id)->GetShortName(level);
    }
    return OnRegistry(type, [&](auto registry) { return registry->Get(id)->GetShortName(); });
}

std::string EventItemGain::FormatQuantity(int quantity) {
    // Tested first because OnRegistry would give an empty text for an unknown kind, and the number
    // would be lost. Such a kind uses the general item quantity format instead of that of an
    // entry.
    if (!IsKnownType()) {
        return FormatNumber(quantity, Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
    }
    return OnRegistry(type, [&](auto registry) { return registry->Get(id)->FormatQuantity(quantity); });
}

std::string EventItemGain::GetInfoText() {
    // Without this test an unknown kind would give a lone space and the quantity, since the
    // appending overload writes those for every kind.
    if (!IsKnownType()) {
        return {};
    }
    std::string text;
    GetInfoText(text);
    return text;
}

// Adds to the end of `text` without clearing it, so the caller can put several gains or a heading
// into one string.
void EventItemGain::GetInfoText(std::string& text) {
    text += OnRegistry(type, [&](auto registry) { return registry->GetName(id); });
    text += " " + quantityValue->GetInfoText();
}

// The range test relies on Item being the lowest and CraftingRecipe the highest value of the enum.
// A kind added outside these bounds would count as unknown here even with a case in OnRegistry.
bool EventItemGain::IsKnownType() const {
    return type >= ItemDropType::Item && type <= ItemDropType::CraftingRecipe;
}

}  // namespace QarnFramework
