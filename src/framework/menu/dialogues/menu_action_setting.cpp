/*
 * Decides whether a menu's configured action is open to an entry, and carries that action out.
 * `CanUse` and `Use` both switch on `type`, so a new kind of action needs a case in each. The
 * acting combatant comes from the screen that the menu part belongs to. Use, quantity transfers
 * and level ups have helpers of their own; the other kinds are handled in the switch or passed to
 * another dialogue or the event ticker. The functions in `MenuActionRules` are shared with other
 * menus.
 */
#include "framework/menu/dialogues/menu_action_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/assign_shortcut_menu.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(MenuActionSetting, BaseData) {
    // The id refers to a combatant selection and is used only when `ownSelection` is set.
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(type, quantity, ownSelection, gameEvent, shortcutMenu);
    QARN_MEANS(type,
               "What the action does with the entry: use it, give it, remove or drop it, go back, cancel, level it up, "
               "put it in a shortcut slot, add it to the crafting list, nothing, or start an event.");
    QARN_MEANS(
        quantity,
        "How many are given, removed, dropped or added to the crafting list; none uses the default for that kind.");
    QARN_MEANS(ownSelection, "Giving asks by the combatant selection `selectionID` instead of the menu settings' one.");
    QARN_MEANS(selectionID, "The combatant selection that asks whom to give to, with `ownSelection`.");
    QARN_MEANS(gameEvent, "The event started with the event kind, with the entry as its selected data \"action\".");
    QARN_MEANS(shortcutMenu, "The menu that asks which shortcut slot the entry goes into, with the assign kind.");
}

namespace MenuActionRules {

// Gives an empty reference when there is no part or the part has no screen, so callers can pass a
// part that is not yet attached.
Ref<Combatant> MenuUser(Ref<BaseMenuPart> part) {
    return part && part->Screen() ? part->Screen()->Combatant() : Ref<Combatant>();
}

bool UserCanUse(Ref<IShortcut> shortcut, Ref<Combatant> user) {
    return shortcut && shortcut->CanUse(user, /*checkTime=*/false, /*checkUseCosts=*/true);
}

// Only abilities and equipment can level up here; another kind of shortcut, or an empty one, gives
// false.
bool CanLevelUp(Ref<IShortcut> shortcut, Ref<Combatant> user) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->CanLevelUpSpend(user);
    }
    if (auto equipment = As<EquipShortcut>(shortcut)) {
        return equipment->CanLevelUpSpend(user);
    }
    return false;
}

}  // namespace MenuActionRules

using namespace MenuActionRules;

namespace {

// Without a part or a screen the answer is false, so the event starts as one outside a pause.
bool InPause(Ref<BaseMenuPart> part) {
    return part && part->Screen() && part->Screen()->pauseGame;
}

// Giving needs individual inventories as well as an entry that comes from an inventory.
bool CanGive(Ref<IShortcut> shortcut) {
    return Qarn::InventorySettings()->IsIndividual() && ShortcutHelper::IsInventoryShortcut(shortcut);
}

/// Whether the shortcut is used on the menu user without asking for a target.
bool UsedOnUser(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part) {
    // The part's own setting wins: when it is on, the shortcut is not asked at all. Needs a valid
    // part.
    if (part->OnScreenCombatant()) {
        return true;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->OnScreenCombatant();
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return item->OnScreenCombatant();
    }
    // Other kinds of shortcut have no such setting, so they go on to the combatant selection.
    return false;
}

}  // namespace

// Older data stored the event asset itself.
void MenuActionSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // `type` is tested after the base call has read it. The second test picks out data that holds
    // the asset directly under the key; newer data is left as the base call loaded it.
    if (type == MenuActionType::GameEvent && data->Contains<QarnGameEvent>("gameEvent")) {
        // `gameEvent` has no default object, so one is made before the upgrade can fill it.
        gameEvent = Make<AssetSource<QarnGameEvent>>();
        gameEvent->Upgrade(data, "gameEvent");
    }
}

bool MenuActionSetting::CanUse(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part) const {
    auto user = MenuUser(part);
    switch (type) {
        case MenuActionType::Use:
            return UserCanUse(shortcut, user);
        case MenuActionType::Give:
        case MenuActionType::CraftingList:
            // Both kinds need an entry that comes from an inventory; only giving also asks for
            // individual inventories.
            return type == MenuActionType::Give ? CanGive(shortcut) : ShortcutHelper::IsInventoryShortcut(shortcut);
        case MenuActionType::Remove:
        case MenuActionType::Drop:
            return shortcut && shortcut->IsDropable();
        case MenuActionType::Back:
        case MenuActionType::Cancel:
            // Going back and cancelling do not act on an entry, so no entry is usable for them.
            return false;
        case MenuActionType::LevelUp:
            return CanLevelUp(shortcut, user);
        case MenuActionType::AssignShortcut:
            return ShortcutHelper::CanAssignShortcutSlot(user, shortcut);
        case MenuActionType::None:
            // An entry counts as usable although `Use` does nothing with it.
            return true;
        case MenuActionType::GameEvent:
            // Depends on the event alone: the entry is not looked at, so the action is open to
            // every entry or to none.
            return !AssetOf(gameEvent).IsNull();
    }
    return false;
}

bool MenuActionSetting::Use(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<SubMenu> subMenu, bool useAction) {
    auto user = MenuUser(part);
    switch (type) {
        case MenuActionType::Use:
            return UseShortcut(shortcut, part, user, useAction);
        case MenuActionType::Give:
            if (CanGive(shortcut)) {
                // The selection configured here replaces the menu settings' one only with
                // `ownSelection`; an id stored without the flag is ignored.
                const int id = ownSelection ? selectionID : Qarn::GUI()->Settings()->comGiveID;
                Qarn::CombatantSelections()->Get(id)->ShowGive(shortcut, part, quantity);
            }
            // False also after the selection has opened, since at that point nothing has been
            // given yet.
            return false;
        case MenuActionType::Remove:
        case MenuActionType::Drop:
            // Tested again here, because `CallQuantity` reads the shortcut without a null check.
            if (shortcut && shortcut->IsDropable()) {
                CallQuantity(shortcut, part, user);
            }
            return false;
        case MenuActionType::Back:
        case MenuActionType::Cancel:
        case MenuActionType::None:
            return false;
        case MenuActionType::LevelUp:
            LevelUp(shortcut, user);
            return true;
        case MenuActionType::AssignShortcut:
            if (shortcutMenu) {
                shortcutMenu->Show(shortcut, part, subMenu, useAction);
            }
            return true;
        case MenuActionType::CraftingList:
            CallQuantity(shortcut, part, user);
            return true;
        case MenuActionType::GameEvent: {
            auto asset = AssetOf(gameEvent);
            if (!asset) {
                return false;
            }
            // The entry travels along as selected data, so the event can refer to it as "action".
            // The part's `MarkRefresh` is bound as a callback, because the event may change what
            // the list shows.
            Qarn::GameEventTicker()->StartEvent(asset, user,
                                                SelectedDataHelper::CreateSelectedData("action", As<Managed>(shortcut)),
                                                InPause(part), QARN_BIND(part, MarkRefresh));
            return true;
        }
    }
    return false;
}

bool MenuActionSetting::UseShortcut(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<Combatant> user,
                                    bool useAction) {
    // Everything below relies on this test, which also rules out an empty shortcut.
    if (!UserCanUse(shortcut, user)) {
        return false;
    }
    // Without a fixed target the use is handed to the combatant selection and the result is false,
    // as nothing has been used yet. A shortcut that cannot open a selection is left unused.
    if (!UsedOnUser(shortcut, part)) {
        if (auto selection = As<ICallCombatantSelection>(shortcut)) {
            selection->CallCombatantSelection(part, useAction);
        }
        return false;
    }
    // The use drops the members it cannot reach from the list it gets, so the group's own list is never handed over.
    List<Ref<Combatant>> targets;
    auto range = As<ITargetRange>(shortcut);
    if (range && range->IsGroupTarget()) {
        targets = List<Ref<Combatant>>(user->Group()->GetBattle());
    } else {
        // A shortcut that has no target range lands here too, so the user becomes the single
        // target.
        targets.Add(user);
    }
    Qarn::Access()->Action()->UseShortcut(shortcut, user, targets, useAction);
    return true;
}

// Builds a transfer whose callbacks decide what it does. For the crafting list only `add` is set,
// so the inventory keeps its items; for removing and dropping only `remove` is set, and
// `QuantityData` takes a missing `add` as accepted. Needs a user and a shortcut.
void MenuActionSetting::CallQuantity(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<Combatant> user) {
    auto inventory = user->Inventory();
    AddQuantity add;
    RemoveQuantity remove;
    // The crafting list keeps this mode, so without a `quantity` of its own it asks by the default
    // for giving.
    QuantitySelectionMode mode = QuantitySelectionMode::Give;
    if (type == MenuActionType::CraftingList) {
        add = QARN_BIND(inventory->Crafting(), AddCraftingItemDelegate);
    } else if (type == MenuActionType::Remove) {
        mode = QuantitySelectionMode::Remove;
        remove = QARN_BIND(inventory, RemoveAccess);
    } else {
        mode = QuantitySelectionMode::Drop;
        remove = QARN_BIND(inventory, DropAccess);
    }
    // The stack in the entry limits the quantity, while the inventory's count is the amount held.
    // With an entry of 5 and 12 held, up to 5 can be chosen. Currency 0, the money and the buy
    // price only feed the texts here, because none of these modes moves money.
    auto data = Make<QuantityData>(user, /*inPause=*/true, Ref<IQuantityCallback>(), shortcut, shortcut->Quantity(),
                                   inventory->GetCount(shortcut), 0, inventory->GetMoney(0), shortcut->BuyPrice(user),
                                   mode, add, remove);
    if (quantity) {
        quantity->Call(data);
    } else {
        QuantityCall::CallDefault(data);
    }
}

// A piece of a stack is split off before it levels; a lone piece leaves the inventory and comes back. The piece goes
// back in only through the inventory, which has made room for it: it is never lost.
void MenuActionSetting::LevelUp(Ref<IShortcut> shortcut, Ref<Combatant> user) {
    auto access = Qarn::Access()->Action();
    auto equipment = As<EquipShortcut>(shortcut);
    // Shortcuts other than equipment are levelled in place, with no detour through the inventory.
    if (!equipment) {
        if (auto levelUp = As<ILevelUpSpend>(shortcut)) {
            access->SpendExperience(user, levelUp);
        }
        return;
    }
    auto inventory = user->Inventory();
    Ref<EquipShortcut> piece;
    if (equipment->Quantity() < 2) {
        // Removed before it levels, so the inventory does not hold the piece while it changes.
        // Notifications stay off, since the piece comes straight back.
        inventory->Remove(equipment, equipment->Quantity(), /*showNotification=*/false, /*showConsole=*/false);
        piece = equipment;
    } else {
        // The copy is taken while the stack is still whole. From a stack of 3, one piece is copied
        // and levelled and 2 stay behind unchanged.
        piece = As<EquipShortcut>(equipment->GetCopy(1));
        inventory->Remove(equipment, 1, /*showNotification=*/false, /*showConsole=*/false);
    }
    access->SpendExperience(user, piece);
    // Runs whatever came of spending the experience, so a piece that did not level returns as
    // well.
    inventory->AddAccess(piece, /*showNotification=*/false, /*showConsole=*/false, /*markNewContent=*/false);
}

}  // namespace QarnFramework
