/*
 * Handles drags that begin in the equipment part or end on it: giving content to a combatant,
 * dropping it into the world, and landing on one of the part's own boxes. Each handler takes the
 * shortcut wrapper out of the drag and gets the shortcut and its owner from it. The two outgoing
 * handlers then branch on the origin box: what comes from `typeBox` is treated as a worn piece
 * that has to come off, what comes from `contentBox` as something taken from the owner's
 * inventory. Their quantity branches pack the move into a `QuantityData` whose delegates do the
 * work, so `CallQuantity` receives a move that is described but not yet made.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/parts/equipment_menu_part.h"

namespace QarnFramework::Menu::Parts {

void EquipmentMenuPart::DropUnequip(Ref<IShortcut> /*shortcut*/, int /*quantity*/, bool /*showNotification*/,
                                    bool /*showConsole*/) {}

// Dragging equipment out of the part

bool EquipmentMenuPart::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    // `IsShortcut` fills `wrapper`, so nothing below may touch it unless this check has passed.
    if (!combatant || !drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    auto equip = As<EquipShortcut>(shortcut);
    auto owner = wrapper->User();
    auto user = MenuUser();
    // The null test keeps a drag without an origin box from matching a `typeBox` that is itself
    // null.
    const bool fromParts = !drag->BoxOrigin().IsNull() && drag->BoxOrigin() == typeBox;
    const bool fromEquips = !drag->BoxOrigin().IsNull() && drag->BoxOrigin() == contentBox;
    auto receiver = combatant->Inventory();
    // Both give branches share this data and differ only in how the owner loses the content. It
    // captures locals by reference, so it must not be kept beyond this call.
    auto giveData = [&](RemoveQuantity remove) {
        return Make<QuantityData>(user, PauseGame(), Ref<IQuantityCallback>(), shortcut,
                                  receiver->GetAllowedQuantity(shortcut, -1), receiver->GetCount(shortcut), 0,
                                  owner ? owner->Inventory()->GetMoney(0) : 0, shortcut->BuyPrice(user),
                                  QuantitySelectionMode::Give, QARN_BIND(receiver, AddAccess), remove);
    };

    if (dropGive && fromParts && Qarn::MenuSettings()->CanGive(combatant)) {
        // Checked before the delegate is built, because the delegate uses `owner` and `equip`
        // without testing them again.
        if (!equip || !owner || !owner->Equipment()->CanUnequip(equip)) {
            return false;
        }
        // The drop counts as handled although nothing moves: the wearer already has the piece, or
        // the receiver may take none of it.
        if (combatant == owner || receiver->GetAllowedCount(shortcut) == 0) {
            return true;
        }
        // The copy reaches the receiver first; the worn piece then comes off into no inventory.
        RemoveQuantity takeOff = Bind(
            this,
            [](Ref<Combatant> wearer, Ref<EquipShortcut> worn, Ref<IShortcut>, int, bool, bool) {
                // The shortcut, quantity and flags handed in are ignored, as the bound wearer and
                // piece already say what comes off.
                wearer->Equipment()->UnequipAccess(worn, Ref<Combatant>());
            },
            owner, equip);
        CallQuantity(giveQuantity, giveData(takeOff));
        return true;
    }
    if (equipDropGive && fromEquips) {
        // When this test fails the drag still ends as handled, so a refused gift is not used on
        // the combatant by the last line of the method.
        if (combatant != owner && owner && receiver->GetAllowedCount(shortcut) != 0) {
            CallQuantity(equipGiveQuantity, giveData(QARN_BIND(owner->Inventory(), RemoveAccess)));
        }
        return true;
    }
    // A worn piece dropped on its own wearer stops here. A piece from the list goes on, so that it
    // can be used on its owner.
    if (combatant == owner && !fromEquips) {
        return false;
    }
    if (fromParts && equip && Wears(owner, equip)) {
        // A worn piece moves over as it is: it never draws on an inventory, and one that may not come off stays.
        if (!owner->Equipment()->CanUnequip(equip) || !equip->CanEquip(combatant)) {
            return false;
        }
        // The piece goes onto the receiver before it leaves the owner. If `EquipAccess` refuses,
        // the owner still wears it.
        if (!combatant->Equipment()->EquipAccess(-1, equip, Ref<Combatant>(), combatant, /*reset=*/true)) {
            return false;
        }
        owner->Equipment()->UnequipAccess(equip, Ref<Combatant>());
        return true;
    }
    return wrapper->UseOn(combatant, /*animate=*/true);
}

// Drops or removes content according to the box it was dragged from. A drag from neither box, or
// from one whose drop setting is off, returns false.
bool EquipmentMenuPart::DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    auto owner = wrapper->User();
    // The owner is required here because both branches and `dropData` use its inventory without a
    // further test.
    if (!shortcut || !shortcut->IsDropable() || !owner) {
        return false;
    }
    auto user = MenuUser();
    const bool fromParts = !drag->BoxOrigin().IsNull() && drag->BoxOrigin() == typeBox;
    const bool fromEquips = !drag->BoxOrigin().IsNull() && drag->BoxOrigin() == contentBox;
    auto inventory = owner->Inventory();
    // `remove` only selects the mode shown for the quantity. The delegate does the actual work, so
    // both must be chosen from the same setting. The add delegate stays empty, as nobody receives
    // the content.
    auto dropData = [&](bool remove, RemoveQuantity delegate) {
        return Make<QuantityData>(user, PauseGame(), Ref<IQuantityCallback>(), shortcut, shortcut->Quantity(),
                                  inventory->GetCount(shortcut), 0, inventory->GetMoney(0), shortcut->BuyPrice(user),
                                  remove ? QuantitySelectionMode::Remove : QuantitySelectionMode::Drop, AddQuantity(),
                                  delegate);
    };
    if (fromParts && dropToWorld) {
        auto equip = As<EquipShortcut>(shortcut);
        if (!equip || !owner->Equipment()->CanUnequip(equip)) {
            return false;
        }
        // The bound wearer, piece and `dropRemove` fill the first three parameters; the shortcut,
        // quantity and two flags come from the later call. The piece has to pass through the
        // inventory, since both ways of losing it start there.
        RemoveQuantity takeOffAndDrop = Bind(
            this,
            [](Ref<Combatant> wearer, Ref<EquipShortcut> worn, bool remove, Ref<IShortcut> dropped, int quantity,
               bool showNotification, bool showConsole) {
                // A piece that stays on leaves nothing behind in its place: a spare of its kind is not taken instead.
                if (!TakeOffIntoInventory(wearer, worn)) {
                    return;
                }
                if (remove) {
                    wearer->Inventory()->RemoveAccess(dropped, quantity, showNotification, showConsole);
                } else {
                    wearer->Inventory()->DropAccess(dropped, quantity, showNotification, showConsole);
                }
            },
            owner, equip, dropRemove);
        CallQuantity(dropQuantity, dropData(dropRemove, takeOffAndDrop));
        return true;
    }
    if (equipDropToWorld && fromEquips) {
        // Content from the list already lies in the inventory, so the inventory's own functions
        // can be bound without a step that takes it off first.
        RemoveQuantity delegate;
        if (equipDropRemove) {
            delegate = QARN_BIND(inventory, RemoveAccess);
        } else {
            delegate = QARN_BIND(inventory, DropAccess);
        }
        CallQuantity(equipDropQuantity, dropData(equipDropRemove, delegate));
        return true;
    }
    return false;
}

// Dropping on the part

void EquipmentMenuPart::ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                      GUIBoxAudioType& playDropAudio) {
    // Equipment dropped on a slot is put on, and on the list it is taken off. Other inventory
    // content is accepted only by the list, and moves from its owner to the user.
    Ref<ShortcutHUDWrapper> wrapper;
    if (origin.IsNull() || !drag || !drag->IsShortcut(wrapper)) {
        return;
    }
    auto shortcut = wrapper->Shortcut();
    auto owner = wrapper->User();
    auto user = MenuUser();
    if (auto equip = As<EquipShortcut>(shortcut)) {
        // `typeAction` turns the row into the slot for `EquipAccess`, and -1 marks a row that
        // takes no piece. With {2, -1}, row 0 equips to slot 2, while row 1 goes on to the
        // `contentBox` test.
        if (origin == typeBox && typeAction.HasIndex(index) && typeAction[index] != -1) {
            // Without an owner the piece would come from nowhere; a worn one that may not come off stays on.
            if (!owner || !user || !TakeOffIntoInventory(owner, equip) ||
                !user->Equipment()->EquipAccess(typeAction[index], equip, owner, user, /*reset=*/true)) {
                playDropAudio = GUIBoxAudioType::Fail;
                return;
            }
            if (auto content = typeBox->Content()) {
                content->SetSelection(index);
            }
            current = index;
            // In the sequence display the list closes again, and the focus returns to the slots
            // with the filled one selected.
            if (display == MenuBoxDisplay::Sequence && contentBox) {
                contentBox->InitOut();
            }
            typeBox->SetFocus();
        } else if (origin == contentBox && owner) {
            // The piece returns to its owner's inventory, even when the menu's user is somebody
            // else.
            TakeOffIntoInventory(owner, equip);
        }
        return;
    }
    if (origin != contentBox || !ShortcutHelper::IsInventoryShortcut(shortcut)) {
        playDropAudio = GUIBoxAudioType::Fail;
        return;
    }
    auto inventory = UserInventory();
    // Content from nowhere is not made up, and what the user's inventory cannot take stays with its owner.
    if (!owner || !inventory || owner->Inventory() == inventory ||
        MoveStack(owner->Inventory(), inventory, shortcut) < 1) {
        playDropAudio = GUIBoxAudioType::Fail;
    }
}

}  // namespace QarnFramework::Menu::Parts
