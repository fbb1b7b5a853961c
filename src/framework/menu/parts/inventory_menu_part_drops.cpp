/*
 * Turns drags between the item list and the world around it into gifts, uses, drops and moves
 * between inventories. Each handler first unwraps the shortcut and its owner from the drag and
 * leaves if there is none. Gifts and drops into the scene do not change an inventory directly:
 * they go through a quantity call, which receives the adding and removing methods already bound to
 * the inventories concerned. A drop on the item box works the other way and brings a stack into
 * the inventory of the menu user.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/parts/inventory_menu_part.h"

namespace QarnFramework::Menu::Parts {

// Dragging content out of the part

bool InventoryMenuPart::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!combatant || !drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    // If giving is off, or this combatant may not receive, the drop falls through to using the
    // item on them.
    if (dropGive && Qarn::MenuSettings()->CanGive(combatant)) {
        auto owner = wrapper->User();
        auto receiver = combatant->Inventory();
        // Nothing changes hands here, yet the drop counts as handled; otherwise the item would be
        // used on the combatant instead.
        if (combatant == owner || receiver->GetAllowedCount(shortcut) == 0) {
            return true;
        }
        auto user = MenuUser();
        // Two limits go in, what the receiver can still take and what the stack holds: room for 3
        // and a stack of 5 pass 3 and 5. The amount leaves the inventory of the shortcut's owner,
        // who need not be the menu user.
        auto data = Make<QuantityData>(user, PauseGame(), Ref<IQuantityCallback>(), shortcut,
                                       receiver->GetAllowedQuantity(shortcut, -1), shortcut->Quantity(), 0,
                                       receiver->GetMoney(0), shortcut->BuyPrice(user), QuantitySelectionMode::Give,
                                       QARN_BIND(receiver, AddAccess), QARN_BIND(owner->Inventory(), RemoveAccess));
        CallQuantity(giveQuantity, data);
        return true;
    }
    if (!wrapper->UseOn(combatant, animateUse)) {
        return false;
    }
    // Reached only after a use that worked, so a refused one leaves the menu open.
    CloseAfterUse();
    return true;
}

bool InventoryMenuPart::DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!dropToWorld || !drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    auto owner = wrapper->User();
    if (!shortcut || !shortcut->IsDropable() || !owner) {
        return false;
    }
    auto user = MenuUser();
    auto inventory = owner->Inventory();
    // Removing and dropping differ in this bound method and in the selection mode below. Both
    // follow `dropRemove` and have to change together.
    RemoveQuantity remove;
    if (dropRemove) {
        remove = QARN_BIND(inventory, RemoveAccess);
    } else {
        remove = QARN_BIND(inventory, DropAccess);
    }
    // Nobody receives the item, so the adding callback stays empty and the stack itself sets both
    // limits: a stack of 5 passes 5 twice.
    auto data = Make<QuantityData>(
        user, PauseGame(), Ref<IQuantityCallback>(), shortcut, shortcut->Quantity(), shortcut->Quantity(), 0,
        user ? user->Inventory()->GetMoney(0) : 0, shortcut->BuyPrice(user),
        dropRemove ? QuantitySelectionMode::Remove : QuantitySelectionMode::Drop, AddQuantity(), remove);
    CallQuantity(dropQuantity, data);
    return true;
}

// Dropping on the part

// A worn piece comes off into its owner's inventory first; one that may not come off stays where it is. Of a stack
// from another inventory, what the menu user's inventory cannot take stays with its owner.
void InventoryMenuPart::ChoiceDropped(int /*index*/, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                      GUIBoxAudioType& /*playDropAudio*/) {
    Ref<ShortcutHUDWrapper> wrapper;
    // Only the item box accepts drops; one on the type box ends here.
    if (origin.IsNull() || origin != contentBox || !drag || !drag->IsShortcut(wrapper) ||
        !ShortcutHelper::IsInventoryShortcut(wrapper->Shortcut())) {
        return;
    }
    auto shortcut = wrapper->Shortcut();
    auto owner = wrapper->User();
    // Without an owner there is no inventory to take from, so the drag's origin handles it as if
    // it had been dropped on the menu user.
    if (!owner) {
        if (auto from = drag->Origin()) {
            from->DroppedOnCombatant(MenuUser(), drag);
        }
        return;
    }
    if (!TakeOffIntoInventory(owner, As<EquipShortcut>(shortcut))) {
        return;
    }
    auto inventory = UserInventory();
    // Whatever already lies in the user's own inventory is done at this point, including a piece
    // just taken off; moving it would put the stack onto itself.
    if (!inventory || owner->Inventory() == inventory) {
        return;
    }
    MoveStack(owner->Inventory(), inventory, shortcut);
}

}  // namespace QarnFramework::Menu::Parts
