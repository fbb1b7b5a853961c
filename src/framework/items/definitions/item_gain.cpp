/*
 * Turns a stored reference to inventory content, made of a kind, a number in that kind's list and
 * a level, into shortcuts, and puts those into an inventory or takes them out. The three record
 * types differ in where quantity and chance come from: fixed numbers, formulas worked out for the
 * inventory's owner, or formulas for a given user and target. Adding and removing follow one path:
 * roll the chance if asked, make the shortcut, hand it to the inventory. Questions about what is
 * held go by kind through `InventoryHolds` and `CollectHeldContent`, except for costs, which ask
 * the inventory about a shortcut. A new kind of content needs a case in each switch here.
 */
#include "framework/items/definitions/item_gain.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(ContentReference, BaseData) {
    // The number means nothing without the kind: 3 as an item and 3 as a weapon are entries of
    // different lists. The string has to match the name of the `type` member.
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level);
    QARN_MEANS(type, "Which list `id` is a number of: items, weapons, armours, currencies and the rest.");
    QARN_MEANS(id, "The entry of the list that `type` names.");
    QARN_MEANS(level, "The level of equipment, or of an ability, that is given or taken.");
}

QARN_CLASS(ItemGainSimple, ContentReference) {
    QARN_STORED(quantity, chance);
    QARN_MEANS(quantity,
               "How many are given, taken or needed, or how much money; an item dropped on an interaction "
               "must be at least this many.");
    QARN_MEANS(chance, "Where a chance is checked, the chance in percent that they are given or taken at all.");
}

QARN_CLASS(ItemGain, ContentReference) {
    // These names differ from the older keys `quantity` and `chance`, which is how `SetData` can
    // tell the older form apart.
    QARN_STORED(quantityValue, chanceValue);
    QARN_MEANS(quantityValue, "How many are given, or how much money; 1 unless written.");
    QARN_MEANS(chanceValue, "The chance in percent that they are given at all; 100 unless written.");
}

QARN_CLASS(ItemCost, ContentReference) {
    QARN_STORED(quantityValue, chanceValue);
    QARN_MEANS(quantityValue,
               "How many are used up, or how much money, worked out for the user and target; the use "
               "needs at least this many.");
    QARN_MEANS(chanceValue, "Where a chance is checked, the chance in percent that they are used up at all.");
}

// Costs

// Older data held a fixed quantity and chance.
void ItemCost::SetData(Ref<DataObject> data) {
    // The base runs first, so that the older keys, where present, have the last word over the
    // formula values.
    ContentReference::SetData(data);
    // The older chance is read only together with an older quantity. A record with quantity 3 and
    // no chance becomes 3 at 100 percent; a chance alone is not looked at, whereas
    // `ItemGain::SetData` reads the two keys separately.
    if (auto quantity = data->Find<int>("quantity")) {
        quantityValue = Make<FloatValue>(static_cast<float>(*quantity));
        chanceValue = Make<FloatValue>(data->GetOr("chance", 100.0f));
    }
}

Ref<IShortcut> ItemCost::CreateShortcut(Ref<Combatant> user, Ref<Combatant> target) {
    const int quantity = ToInt(quantityValue->GetValue(user, target));
    return ShortcutHelper::Create(type, id, level, quantity);
}

bool ItemCost::CheckChance(Ref<Combatant> user, Ref<Combatant> target) {
    return Qarn::GameSettings()->CheckRandom(chanceValue->GetValue(user, target));
}

bool ItemCost::Has(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target) {
    auto shortcut = CreateShortcut(user, target);
    // Content that no shortcut can be made for counts as not held, so a use that needs it is
    // refused. The chance plays no part: a cost that is rarely taken must still be held.
    return shortcut && inventory->Has(shortcut);
}

bool ItemCost::Remove(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
                      bool showNotification, bool showConsole) {
    // False means only that the roll failed. Once the roll is passed or skipped the answer is
    // true, even if no shortcut could be made and nothing was taken.
    if (useChance && !CheckChance(user, target)) {
        return false;
    }
    auto shortcut = CreateShortcut(user, target);
    if (shortcut) {
        inventory->RemoveAccess(shortcut, shortcut->Quantity(), showNotification, showConsole);
    }
    return true;
}

bool ItemCost::AllHeld(const List<Ref<ItemCost>>& costs, Ref<Combatant> combatant) {
    auto inventory = combatant->Inventory();
    // Each cost is compared with the whole inventory by itself, not as a running total: with 5
    // held, two costs of 3 of the same item both pass.
    return costs.All([&](const Ref<ItemCost>& cost) { return cost->Has(inventory, combatant, combatant); });
}

bool ItemCost::PayAll(const List<Ref<ItemCost>>& costs, Ref<Combatant> combatant, bool showNotification,
                      bool showConsole) {
    auto inventory = combatant->Inventory();
    for (auto cost : costs) {
        // Tested again before each payment, because earlier costs have already changed the
        // inventory. With 5 held and two costs of 3 of the same item, each at 100 percent, the
        // first leaves 2 and the second ends the loop with false.
        if (!cost->Has(inventory, combatant, combatant)) {
            return false;
        }
        // The result is dropped on purpose of the loop's rule: a failed roll makes this cost free
        // and the next one is still due. An empty list is paid at once.
        cost->Remove(inventory, combatant, combatant, /*useChance=*/true, showNotification, showConsole);
    }
    return true;
}

bool ItemCost::Add(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
                   bool showNotification, bool showConsole) {
    if (useChance && !CheckChance(user, target)) {
        return false;
    }
    auto shortcut = CreateShortcut(user, target);
    if (shortcut) {
        inventory->AddAccess(shortcut, showNotification, showConsole, /*markNewContent=*/true);
    }
    return true;
}

// Texts and holdings by kind

namespace {

// Gives only the opening part of the text code; `GetIconTextCode` adds the number and the closing
// sign. Null marks a kind without a code.
const char* ItemGainIconCode(ItemDropType type) {
    switch (type) {
        case ItemDropType::Item:
            return "#item.icon";
        case ItemDropType::Weapon:
            return "#weapon.icon";
        case ItemDropType::Armor:
            return "#armor.icon";
        case ItemDropType::Currency:
            return "#currency.icon";
        case ItemDropType::AIBehaviour:
            return "#aibehaviour.icon";
        case ItemDropType::AIRuleset:
            return "#airuleset.icon";
        case ItemDropType::CraftingRecipe:
            return "#craftingrecipe.icon";
    }
    return nullptr;
}

// Looks the number up in the list of its kind and returns the common base, so callers that need
// more than names and descriptions have to cast.
Ref<BaseLanguageData> ItemGainDefinition(ItemDropType type, int id) {
    switch (type) {
        case ItemDropType::Item:
            return Qarn::Items()->Get(id);
        case ItemDropType::Weapon:
            return Qarn::Weapons()->Get(id);
        case ItemDropType::Armor:
            return Qarn::Armors()->Get(id);
        case ItemDropType::Currency:
            return Qarn::Currencies()->Get(id);
        case ItemDropType::AIBehaviour:
            return Qarn::AIBehaviours()->Get(id);
        case ItemDropType::AIRuleset:
            return Qarn::AIRulesets()->Get(id);
        case ItemDropType::CraftingRecipe:
            return Qarn::CraftingRecipes()->Get(id);
    }
    return {};
}

}  // namespace

std::string ContentReference::GetName() {
    if (IsWeapon() || IsArmor()) {
        return As<Equipment>(ItemGainDefinition(type, id))->GetName(level);
    }
    // The remaining kinds have no level in their names. A number without an entry gives an empty
    // name.
    auto definition = ItemGainDefinition(type, id);
    return definition ? definition->GetName() : std::string();
}

std::string ContentReference::GetDescription() {
    auto definition = ItemGainDefinition(type, id);
    return definition ? definition->GetDescription() : std::string();
}

std::string ContentReference::GetIconTextCode() {
    const char* code = ItemGainIconCode(type);
    // Item 5 becomes `#item.icon5#`. A kind without a code gives an empty string rather than a
    // bare number.
    return code ? code + std::to_string(id) + "#" : std::string();
}

std::string ContentReference::FormatQuantity(int quantity) {
    auto definition = ItemGainDefinition(type, id);
    // Each cast gives an empty `Ref` when the definition is of another family, so the first that
    // fits does the formatting. When none fits, the general item format at the end is used.
    if (auto goods = As<GoodsDefinition>(definition)) {
        return goods->FormatQuantity(quantity);
    }
    if (auto currency = As<Currency>(definition)) {
        return currency->FormatQuantity(quantity);
    }
    if (auto knowledge = As<KnowledgeDefinition>(definition)) {
        return knowledge->FormatQuantity(quantity);
    }
    return FormatNumber(quantity, Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
}

bool InventoryHolds(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity) {
    // Comes before the inventory is touched, so a formula that works out to 0 asks for nothing and
    // passes whatever the kind. Only weapons and armours look at `level` below.
    if (quantity < 1) {
        return true;
    }
    switch (type) {
        case ItemDropType::Item:
            return inventory->Items()->Contains(id, quantity);
        case ItemDropType::Weapon:
            return inventory->Weapons()->HasEquip(id, level, quantity);
        case ItemDropType::Armor:
            return inventory->Armors()->HasEquip(id, level, quantity);
        case ItemDropType::Currency:
            return inventory->HasEnoughMoney(id, quantity);
        case ItemDropType::AIBehaviour:
            return inventory->AIBehaviours()->Contains(id, quantity);
        case ItemDropType::AIRuleset:
            return inventory->AIRulesets()->Contains(id, quantity);
        case ItemDropType::CraftingRecipe:
            return inventory->Crafting()->Contains(id, quantity);
    }
    return false;
}

void CollectHeldContent(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity,
                        List<Ref<IShortcut>>& list) {
    switch (type) {
        case ItemDropType::Item:
            inventory->Items()->Get(id, quantity, list);
            break;
        case ItemDropType::Weapon:
            inventory->Weapons()->Get(id, level, quantity, list);
            break;
        case ItemDropType::Armor:
            inventory->Armors()->Get(id, level, quantity, list);
            break;
        case ItemDropType::Currency:
            // Money is a single amount, not a list of entries, so the limit is applied here: asked
            // for 500 with 120 held, this adds a shortcut for 120. With no money held, a shortcut
            // for 0 is still added.
            list.Add(Make<MoneyShortcut>(id, std::min(quantity, inventory->GetMoney(id))));
            break;
        case ItemDropType::AIBehaviour:
            inventory->AIBehaviours()->Get(id, quantity, list);
            break;
        case ItemDropType::AIRuleset:
            inventory->AIRulesets()->Get(id, quantity, list);
            break;
        case ItemDropType::CraftingRecipe:
            inventory->Crafting()->Get(id, quantity, list);
            break;
    }
}

bool ContentReference::HeldIn(Ref<Inventory> inventory, int quantity) {
    return InventoryHolds(inventory, type, id, level, quantity);
}

void ContentReference::CollectFrom(Ref<Inventory> inventory, int quantity, List<Ref<IShortcut>>& list) {
    CollectHeldContent(inventory, type, id, level, quantity, list);
}

// Fixed gains

Ref<IShortcut> ItemGainSimple::CreateShortcut() {
    return ShortcutHelper::Create(type, id, level, quantity);
}

bool ItemGainSimple::CheckChance() {
    return Qarn::GameSettings()->CheckRandom(chance);
}

bool ItemGainSimple::Add(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole) {
    // The roll comes first, so a failed one makes no shortcut and leaves the inventory alone. As
    // with costs, true does not prove that something was added.
    if (useChance && !CheckChance()) {
        return false;
    }
    if (auto shortcut = CreateShortcut()) {
        inventory->AddAccess(shortcut, showNotification, showConsole, /*markNewContent=*/true);
    }
    return true;
}

bool ItemGainSimple::Remove(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole) {
    if (useChance && !CheckChance()) {
        return false;
    }
    if (auto shortcut = CreateShortcut()) {
        // The amount is read back from the shortcut, so the content and the number that the
        // inventory gets cannot disagree.
        inventory->RemoveAccess(shortcut, shortcut->Quantity(), showNotification, showConsole);
    }
    return true;
}

bool ItemGainSimple::Has(Ref<Inventory> inventory) {
    return HeldIn(inventory, quantity);
}

bool ItemGainSimple::CheckDropInteract(Ref<IShortcut> shortcut) {
    // Tests what all kinds share; the switch then checks the kind, since equal numbers in
    // different lists are different content. With a quantity of 2, a dragged stack of 5 passes and
    // a single one does not.
    if (!shortcut || shortcut->ID() != id || shortcut->Quantity() < quantity) {
        return false;
    }
    // Empty for anything that is not equipment, which is why both cases that use it test it first.
    // They want the exact level; a higher one does not count.
    auto equipment = As<EquipShortcut>(shortcut);
    switch (type) {
        case ItemDropType::Currency:
            return Is<MoneyShortcut>(shortcut);
        case ItemDropType::Item:
            return Is<ItemShortcut>(shortcut);
        case ItemDropType::Weapon:
            return equipment && equipment->IsType(EquipSet::Weapon) && equipment->Level() == level;
        case ItemDropType::Armor:
            return equipment && equipment->IsType(EquipSet::Armor) && equipment->Level() == level;
        case ItemDropType::AIBehaviour:
            return Is<AIBehaviourShortcut>(shortcut);
        case ItemDropType::AIRuleset:
            return Is<AIRulesetShortcut>(shortcut);
        case ItemDropType::CraftingRecipe:
            return Is<CraftingRecipeShortcut>(shortcut);
    }
    return false;
}

// Gains worked out for a user and a target

// Older data held a fixed quantity and chance.
void ItemGain::SetData(Ref<DataObject> data) {
    ContentReference::SetData(data);
    if (auto quantity = data->Find<int>("quantity")) {
        quantityValue = Make<FloatValue>(static_cast<float>(*quantity));
    }
    if (auto chance = data->Find<float>("chance")) {
        chanceValue = Make<FloatValue>(*chance);
    }
}

int ItemGain::GetQuantity(Ref<Combatant> user, Ref<Combatant> target) {
    // A formula can go below zero, and the floor turns -2 into 0. `Has` then answers true, since
    // any quantity below 1 counts as held.
    return std::max(0, ToInt(quantityValue->GetValue(user, target)));
}

float ItemGain::GetChance(Ref<Combatant> user, Ref<Combatant> target) {
    // A fixed chance needs no content, so no shortcut is made for it. A formula gets one built
    // just for this answer, with the quantity worked out for the same user and target.
    if (!chanceValue->IsFormula()) {
        return chanceValue->GetValue(user, target);
    }
    return ChanceFor(user, target, CreateShortcut(user, target));
}

float ItemGain::ChanceFor(Ref<Combatant> user, Ref<Combatant> target, Ref<IShortcut> shortcut) {
    auto selected = SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(shortcut));
    return chanceValue->GetValue(user, target, Ref<VariableHandler>(), selected);
}

bool ItemGain::CheckChance(Ref<Combatant> user, Ref<Combatant> target) {
    return Qarn::GameSettings()->CheckRandom(GetChance(user, target));
}

Ref<IShortcut> ItemGain::CreateShortcut(Ref<Combatant> user, Ref<Combatant> target) {
    return ShortcutHelper::Create(type, id, level, GetQuantity(user, target));
}

// A formula chance may look at the content, so the content is made before the roll.
Ref<IShortcut> ItemGain::CreateShortcutChance(Ref<Combatant> user, Ref<Combatant> target) {
    // The shortcut that the formula looked at is the one returned. Going through `CheckChance`
    // instead would build one for the roll and another for the result. With a fixed chance the
    // roll goes first, so a failed one builds nothing.
    if (chanceValue->IsFormula()) {
        auto shortcut = CreateShortcut(user, target);
        return Qarn::GameSettings()->CheckRandom(ChanceFor(user, target, shortcut)) ? shortcut : Ref<IShortcut>();
    }
    return CheckChance(user, target) ? CreateShortcut(user, target) : Ref<IShortcut>();
}

Ref<ItemGainSimple> ItemGain::ToSimpleGain(Ref<Combatant> combatant) {
    auto simple = Make<ItemGainSimple>();
    simple->type = type;
    simple->id = id;
    simple->level = level;
    // Freezes both formulas at their present results, with the combatant as user and target; later
    // changes to the combatant do not reach the copy. The chance is stored, not rolled, so whoever
    // uses the copy still has to roll it.
    simple->quantity = GetQuantity(combatant, combatant);
    simple->chance = GetChance(combatant, combatant);
    return simple;
}

Ref<IShortcut> ItemGain::ShortcutFor(Ref<Inventory> inventory, bool useChance) {
    auto owner = inventory->GetOwner();
    return useChance ? CreateShortcutChance(owner, owner) : CreateShortcut(owner, owner);
}

bool ItemGain::Add(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole) {
    auto shortcut = ShortcutFor(inventory, useChance);
    // With a chance, an empty shortcut gives false whether the roll failed or no content could be
    // made. Without one, the second case passes this test and ends in true with nothing added.
    // `Remove` answers the same way.
    if (useChance && !shortcut) {
        return false;
    }
    if (shortcut) {
        inventory->AddAccess(shortcut, showNotification, showConsole, /*markNewContent=*/true);
    }
    return true;
}

bool ItemGain::Remove(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole) {
    auto shortcut = ShortcutFor(inventory, useChance);
    if (useChance && !shortcut) {
        return false;
    }
    if (shortcut) {
        inventory->RemoveAccess(shortcut, shortcut->Quantity(), showNotification, showConsole);
    }
    return true;
}

bool ItemGain::Has(Ref<Inventory> inventory) {
    auto owner = inventory->GetOwner();
    // Asks by kind, number and level without making a shortcut, and leaves the chance out.
    return HeldIn(inventory, GetQuantity(owner, owner));
}

void ItemGain::GetFromInventory(Ref<Inventory> inventory, bool useChance, List<Ref<IShortcut>>& list) {
    auto owner = inventory->GetOwner();
    // One roll decides for the whole quantity, and a failed one leaves `list` as it was. For a
    // formula, the shortcut made for the roll is thrown away; what goes into the list comes from
    // the inventory.
    if (useChance && !CheckChance(owner, owner)) {
        return;
    }
    CollectFrom(inventory, GetQuantity(owner, owner), list);
}

}  // namespace QarnFramework
