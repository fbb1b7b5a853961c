/*
 * Carries out the stealing part of an ability against one target: it rolls a chance, takes or
 * makes the loot, hands it to the user and tells the result in battle texts. `Steal` runs the item
 * attempt and then the money attempt, which do not depend on each other. In both, the target's
 * `stealContent` must allow the theft, its battle state must not bar a repeat, and the roll must
 * succeed. Only the item attempt uses `GetItem` and `TakeRandomItem`, which alter the target's
 * inventory only with `itemFromInventory`.
 */
#include "framework/combatants/abilities/steal_chance.h"

#include "framework/battle/core/battle_records.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/records/enum_converter.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StealChance, BaseData) {
    // The id means nothing without the kind: 3 as a weapon and 3 as an armour are looked up in
    // different lists.
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED(stealItem, itemChance, itemBonus, itemFromInventory, fixItem, itemType, stealMoney, moneyChance,
                moneyBonus, moneyFromInventory, fixMoney, money);
    QARN_MEANS(itemID, "With `fixItem`, the entry that is stolen, of the kind `itemType` names.");
    QARN_MEANS(currencyID, "With `fixMoney`, the currency that is stolen.");
    QARN_MEANS(stealItem, "A use may steal an item from each target, where the target allows it.");
    QARN_MEANS(itemChance, "The chance of stealing an item, before the user's steal bonus and `itemBonus`.");
    QARN_MEANS(itemBonus, "Added to the chance of stealing an item.");
    QARN_MEANS(
        itemFromInventory,
        "The stolen item is taken out of the target's inventory, which must hold it; otherwise a new one is made.");
    QARN_MEANS(fixItem, "Steals `itemID` in place of what the target allows or one of its items at random.");
    QARN_MEANS(itemType, "The kind of entry `itemID` is.");
    QARN_MEANS(stealMoney, "A use may steal money from each target, where the target allows it.");
    QARN_MEANS(moneyChance, "The chance of stealing money, before the user's steal bonus and `moneyBonus`.");
    QARN_MEANS(moneyBonus, "Added to the chance of stealing money.");
    QARN_MEANS(moneyFromInventory, "Money is taken from the target's inventory, and no more than it has.");
    QARN_MEANS(fixMoney, "Steals `money` of `currencyID` in place of what the target allows.");
    QARN_MEANS(money, "How much is stolen, with `fixMoney`.");
}

namespace {

/// Who loses sympathy for whom: the target's faction toward the user's.
void TakeFromTargetFaction(Ref<Combatant> user, Ref<Combatant> target, std::optional<float> itemSympathy) {
    auto game = Qarn::Game();
    // Without a faction handler, or a group on both sides, there is no pair of factions to change,
    // and the theft goes on without this step.
    if (!game || !game->Faction() || !user->HasGroup() || !target->HasGroup()) {
        return;
    }
    const int owner = target->Group()->FactionID();
    const int taker = user->Group()->FactionID();
    // The optional tells the case as well as the amount: a value, even 0, reports an item, and an
    // empty one reports money.
    if (itemSympathy) {
        game->Faction()->ItemTaken(owner, taker, *itemSympathy);
    } else {
        game->Faction()->MoneyTaken(owner, taker);
    }
}

// Gives the base chance, not a drawn number. An unset chance counts as 0, so bonuses alone can
// still make a theft possible.
float StealRoll(Ref<FloatValue> chance, Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                Ref<SelectedDataHandler> selectedData) {
    return chance ? chance->GetValue(user, target, localVariables, selectedData) : 0;
}

}  // namespace

// One use can take both an item and money from the same target. User and target must be set, since
// the attempts go straight to their members.
void StealChance::Steal(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData) {
    if (stealItem) {
        StealItem(user, target, localVariables, selectedData);
    }
    if (stealMoney) {
        StealMoney(user, target, localVariables, selectedData);
    }
}

void StealChance::StealItem(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                            Ref<SelectedDataHandler> selectedData) {
    auto allowed = target->Setting()->stealContent;
    auto battle = target->Battle();
    Ref<IInventoryShortcut> stolen;
    // The mark sits on the target's battle state, so with `stealItemOnce` a theft by one user also
    // bars later attempts by others.
    if (allowed->stealItem && !battle->ItemStolen()) {
        // The target's factor scales the whole sum, bonuses included: a base of 20, a status bonus
        // of 5, an `itemBonus` of 5 and a factor of 0.5 give 15.
        const float chance = (StealRoll(itemChance, user, target, localVariables, selectedData) +
                              user->Status()->GetItemStealBonus() + itemBonus) *
                             allowed->stealItemFactor;
        if (Qarn::GameSettings()->CheckRandom(chance)) {
            // The ability's fixed entry comes first, then the target's, and a random one only
            // without either. The target's fixed entry also goes through `GetItem`, so this
            // ability's `itemFromInventory` decides whether the target must hold it.
            stolen = fixItem                 ? GetItem(target, itemType, itemID)
                     : allowed->stealFixItem ? GetItem(target, allowed->stealItemType, allowed->stealItemID)
                                             : TakeRandomItem(target);
        }
    }
    // Still empty after a barred attempt, a failed roll or an entry that the target does not hold;
    // none of these uses up the one theft that `stealItemOnce` allows.
    if (stolen) {
        auto stack = As<StackShortcut>(stolen);
        // Money and entries that are no stack pass 0 and not an empty value, so currency stolen as
        // an item is still reported through `ItemTaken`.
        TakeFromTargetFaction(user, target, Is<MoneyShortcut>(stolen) || !stack ? 0.0f : stack->SympathyChange());
        user->Inventory()->AddAccess(stolen, /*showNotification=*/true, /*showConsole=*/true,
                                     /*markNewContent=*/true);
        if (allowed->stealItemOnce) {
            battle->SetItemStolen(true);
        }
    }
    auto texts = Qarn::BattleTexts();
    if (!texts->showInfo) {
        return;
    }
    // The fail text also covers a target that was already robbed; the nothing text is for one
    // whose settings allow no item theft.
    if (stolen) {
        texts->stealItemInfo->Show(user, stolen->GetName(), stolen);
    } else {
        (allowed->stealItem ? texts->stealItemFailInfo : texts->stealItemNothingInfo)->Show(user, "", {});
    }
}

// One of the stealable stacks, drawn at random; an empty inventory makes the attempt fail.
Ref<IInventoryShortcut> StealChance::TakeRandomItem(Ref<Combatant> target) {
    auto inventory = target->Inventory();
    auto stealable = inventory->GetStealable(/*addItems=*/true, /*addWeapons=*/true, /*addArmors=*/true);
    if (stealable.IsEmpty()) {
        return {};
    }
    auto picked = stealable[EngineWrapper::Range(0, stealable.Count())];
    // One unit is copied before the removal, so a stack of 5 gives up 1 and the user receives 1.
    // Without `itemFromInventory` the target keeps all 5, though it still had to hold something
    // stealable.
    auto copy = As<IInventoryShortcut>(picked->GetCopy(1));
    if (itemFromInventory) {
        inventory->RemoveAccess(picked, 1, /*showNotification=*/true, /*showConsole=*/true);
    }
    return copy;
}

Ref<IInventoryShortcut> StealChance::GetItem(Ref<Combatant> target, ItemDropTypeSimple type, int id) {
    auto inventory = target->Inventory();
    // Money is a balance per currency and has no entry to look up in the lists below, so it is
    // handled first. A balance of 0 fails the attempt before anything is subtracted.
    if (type == ItemDropTypeSimple::Currency) {
        if (itemFromInventory) {
            if (inventory->GetMoney(id) < 1) {
                return {};
            }
            inventory->SubMoneyAccess(id, 1, /*showNotification=*/true, /*showConsole=*/true);
        }
        return Make<MoneyShortcut>(id, 1);
    }
    if (!itemFromInventory) {
        return As<IInventoryShortcut>(ShortcutHelper::Create(EnumConverter::ConvertFromSimple(type), id, 1, 1));
    }
    Ref<IInventoryShortcut> held;
    switch (type) {
        case ItemDropTypeSimple::Weapon:
            held = inventory->Weapons()->Get(id);
            break;
        case ItemDropTypeSimple::Armor:
            held = inventory->Armors()->Get(id);
            break;
        default:
            held = inventory->Items()->Get(id);
            break;
    }
    if (!held) {
        return {};
    }
    auto copy = As<IInventoryShortcut>(held->GetCopy(1));
    inventory->RemoveAccess(held, 1, /*showNotification=*/true, /*showConsole=*/true);
    return copy;
}

void StealChance::StealMoney(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                             Ref<SelectedDataHandler> selectedData) {
    auto allowed = target->Setting()->stealContent;
    auto battle = target->Battle();
    int amount = 0;
    if (allowed->stealMoney && !battle->MoneyStolen()) {
        const float chance = (StealRoll(moneyChance, user, target, localVariables, selectedData) +
                              user->Status()->GetMoneyStealBonus() + moneyBonus) *
                             allowed->stealMoneyFactor;
        if (Qarn::GameSettings()->CheckRandom(chance)) {
            amount = fixMoney ? money : allowed->stealMoneyAmount;
        }
    }
    if (amount > 0) {
        auto inventory = target->Inventory();
        if (moneyFromInventory) {
            // The cap comes before the withdrawal so that both sides move the same sum: 50 asked
            // of a target with 30 takes 30 and gives 30.
            amount = std::min(amount, inventory->GetMoney(currencyID));
            inventory->SubMoneyAccess(currencyID, amount, /*showNotification=*/true, /*showConsole=*/true);
        }
        TakeFromTargetFaction(user, target, std::nullopt);
        user->Inventory()->AddMoneyAccess(currencyID, amount, /*showNotification=*/true, /*showConsole=*/true);
        if (allowed->stealMoneyOnce) {
            battle->SetMoneyStolen(true);
        }
    }
    auto texts = Qarn::BattleTexts();
    if (!texts->showInfo) {
        return;
    }
    auto currency = Qarn::Currencies()->Get(currencyID);
    // Tested afresh because the cap can lower the amount to 0, and then the fail text shows.
    if (amount >= 1) {
        texts->stealMoneyInfo->Show(user, currency ? currency->FormatQuantity(amount) : std::to_string(amount),
                                    currency);
    } else {
        (allowed->stealMoney ? texts->stealMoneyFailInfo : texts->stealMoneyNothingInfo)->Show(user, "", currency);
    }
}

}  // namespace QarnFramework
