/*
 * Shows a combatant's crafting list in a box between configurable buttons and passes crafting,
 * clearing, adding and removing on to the inventory. Show rebuilds `choices` and `actions` side by
 * side, so one index finds both what is shown and what choosing it does. The part subscribes to
 * the list of the user it follows; a change there marks a refresh, and Refresh builds the box
 * again. Closing the part or changing its combatant goes through LetGo, which ends the
 * subscription and empties the user's list.
 */
#include "framework/menu/parts/crafting_list_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(CraftingListMenuItem, BaseData) {
    QARN_STORED(type, useKey);
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(ownContent);
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(isButtonList, contentLayout, customSkin);
    QARN_MEANS(type,
               "What the entry is: back, cancel, create from the list, clear the list, or the place where the list's "
               "items stand.");
    QARN_MEANS(useKey, "Pressing `keyID` carries out this entry at once.");
    QARN_MEANS(keyID, "The key that carries out the entry directly, with `useKey`.");
    QARN_MEANS(ownContent, "The entry shows its own `button` texts instead of the default button of its kind.");
    QARN_MEANS(button, "The entry's text, icon and description in each language.");
    QARN_MEANS(isButtonList, "With the items kind, each item on the list is a button that can be chosen.");
    QARN_MEANS(contentLayout, "With the items kind, how each item on the list is laid out.");
    QARN_MEANS(customSkin, "A skin of its own that the entry is drawn with.");
}

bool CraftingListMenuItem::KeyPressed() const {
    // The key is looked up only with `useKey`, so `keyID` has no effect while that is off.
    return useKey && Qarn::InputKeys()->Get(keyID)->GetButton();
}

}  // namespace QarnFramework

namespace QarnFramework::Menu::Parts {

QARN_CLASS(CraftingListMenuPart, BaseMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(creationType, consumeUnused, onlyKnownRecipes, receiveDrops, addQuantity, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(contentLayout, headerTexts, button);
    QARN_HOLDS(box, choices, items, followed);
    QARN_MEANS(closeAfter, "After creating from the list, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterNoReturn,
               "With `closeAfter`, the screen closes without going back to the screen or event that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfter` and `closeAfterNoReturn`, every open screen closes.");
    QARN_MEANS(guiBoxID, "The GUI box of the crafting list.");
    QARN_MEANS(creationType,
               "How the list is crafted: only a recipe whose ingredients match the list exactly, the first recipe the "
               "list allows, or recipe after recipe while the list allows any.");
    QARN_MEANS(consumeUnused,
               "What is left on the list after crafting is used up; off, it goes back to the inventory.");
    QARN_MEANS(
        onlyKnownRecipes,
        "Only recipes the user knows can be crafted; off, an unknown recipe is learnt when the list creates it.");
    QARN_MEANS(receiveDrops, "Items dropped on the box are added to the list, asking how many.");
    QARN_MEANS(addQuantity, "The quantity selection for items dropped on the box; none uses the default for adding.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(contentLayout, "How the list's buttons are laid out.");
    QARN_MEANS(headerTexts, "Column headers shown above the list.");
    QARN_MEANS(button, "The entries of the box, in order: buttons and the place of the list's items.");
}

namespace {

// Button actions are negative so that they cannot clash with positions on the crafting list, which
// start at 0. The value -1 is already used for back and cancel.
constexpr int kCraftingListCreate = -2;
constexpr int kCraftingListClear = -3;

Ref<CraftingInventory> CraftingOf(Ref<Combatant> user) {
    // An empty user gives an empty Ref, which lets Follow and Unfollow work without a user.
    return user ? user->Inventory()->Crafting() : Ref<CraftingInventory>();
}

}  // namespace

// What the screen asks

bool CraftingListMenuPart::IsOpened() {
    return !box.IsNull() && box->IsOpened();
}

bool CraftingListMenuPart::IsFocused() {
    return !box.IsNull() && box->Focused();
}

bool CraftingListMenuPart::FocusFirst() {
    // False tells the caller that there is no box to take the focus.
    if (box.IsNull()) {
        return false;
    }
    box->SetFocus();
    return true;
}

bool CraftingListMenuPart::ShowFirstDescription() {
    // `items` is unset until an entry of the items kind has been built, so a part with buttons
    // only answers false here.
    if (!IsFocused() || !items || !choices.HasIndex(current)) {
        return false;
    }
    ShowDescription();
    return true;
}

Ref<IShortcut> CraftingListMenuPart::GetSelectedItem() const {
    if (!items || !actions.HasIndex(current)) {
        return {};
    }
    // For a button the action is negative and names no position on the list.
    return items->GetOr(actions[current]);
}

// Following the user's crafting list

void CraftingListMenuPart::Follow(Ref<Combatant> user) {
    // The same user keeps the one subscription it has.
    if (followed == user) {
        return;
    }
    // Must come before `followed` is replaced, because Unfollow finds the list to unsubscribe from
    // through it.
    Unfollow();
    followed = user;
    if (auto crafting = CraftingOf(user)) {
        crafting->CraftingListChanged() += QARN_BIND(this, MarkRefresh);
    }
}

void CraftingListMenuPart::Unfollow() {
    // Removes the same binding that Follow added. Without a followed user this does nothing, so it
    // can be called repeatedly.
    if (auto crafting = CraftingOf(followed)) {
        crafting->CraftingListChanged() -= QARN_BIND(this, MarkRefresh);
    }
    followed = {};
}

void CraftingListMenuPart::LetGo() {
    // Kept aside because Unfollow empties `followed`. Unsubscribing comes before clearing, so that
    // emptying the list does not mark a refresh for a user the part has just given up.
    auto user = followed;
    Unfollow();
    if (user) {
        Qarn::Access()->Inventory()->ClearCraftingList(user);
    }
}

void CraftingListMenuPart::Show(Ref<MenuScreen> owner) {
    // Set first, since both Follow and the building of the box take the user from the screen. The
    // selection and the items of an earlier opening are dropped before the box is built.
    screen = owner;
    Follow(screen->Combatant());
    current = 0;
    items.reset();
    Show();
}

// The list of the user given up goes back to its inventory, and a user taken over keeps nothing on it from before.
void CraftingListMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    // The former user is taken from `followed`, so the parameter is not needed. The screen must
    // already name the new user, who is read from it next.
    LetGo();
    auto user = screen ? screen->Combatant() : Ref<Combatant>();
    Follow(user);
    if (user) {
        // Cleared only after following, so that a change reported by the clearing reaches this
        // part and refreshes the box.
        Qarn::Access()->Inventory()->ClearCraftingList(user);
    }
}

void CraftingListMenuPart::Close(bool closeImmediately) {
    // If Closed is called for the box afterwards, its own LetGo finds no followed user and does
    // nothing more.
    LetGo();
    CloseBox(box, closeImmediately);
}

void CraftingListMenuPart::Closed(Ref<GUIBox> origin) {
    // A box that closes without Close having been called still gives the list back here, while
    // reports from other boxes are ignored.
    if (origin.IsNull() || origin != box) {
        return;
    }
    LetGo();
    box = {};
}

void CraftingListMenuPart::Refresh() {
    // Reset before building, so that a change reported during the build marks another refresh
    // instead of being lost.
    markRefresh = false;
    Show();
}

// The choices

Ref<ChoiceContent> CraftingListMenuPart::ItemButton(Ref<CraftingListMenuItem> item, Ref<ContentButton> fallback) {
    // The default button is used only where there is one and the entry does not bring its own
    // texts. Create and clear pass no fallback, so they show the entry's texts whatever
    // `ownContent` says.
    if (fallback && !item->ownContent) {
        return contentLayout->GetChoiceContentForButton(fallback);
    }
    return contentLayout->GetChoiceContentForEntries(item->button);
}

void CraftingListMenuPart::AddListChoices(Ref<CraftingListMenuItem> item, Ref<Combatant> user) {
    // Without a user `items` becomes an empty list instead of staying unset, so the loop adds
    // nothing.
    items = user ? CraftingOf(user)->GetCraftingItemList() : List<Ref<IShortcut>>();
    for (int index = 0; index < items->Count(); ++index) {
        auto choice = item->contentLayout->GetChoiceContentForShortcut((*items)[index], user);
        choice->isButton = item->isButtonList;
        choices.Add(choice);
        // The position on the list, not the position in the box, since buttons may stand before
        // the items.
        actions.Add(index);
    }
}

void CraftingListMenuPart::Show() {
    // Both lists are cleared and filled together and must stay equally long. With the entries
    // back, items and create, and two items on the list, `actions` becomes -1, 0, 1, -2. Choosing
    // index 2 then gives action 1, the second item on the list.
    choices.Clear();
    actions.Clear();
    auto user = screen ? screen->Combatant() : Ref<Combatant>();
    auto defaults = Qarn::MenuSettings()->defaultButtons;
    for (auto item : button) {
        Ref<ChoiceContent> choice;
        // Back and cancel keep this value, which ChoiceSelected takes as closing the screen.
        int action = -1;
        switch (item->type) {
            case CraftingListMenuItemType::Back:
                choice = ItemButton(item, defaults->backButton);
                break;
            case CraftingListMenuItemType::Cancel:
                choice = ItemButton(item, defaults->cancelButton);
                break;
            case CraftingListMenuItemType::Create:
                choice = ItemButton(item, {});
                action = kCraftingListCreate;
                break;
            case CraftingListMenuItemType::Clear:
                choice = ItemButton(item, {});
                action = kCraftingListClear;
                break;
            case CraftingListMenuItemType::Items:
                AddListChoices(item, user);
                // Goes on to the next entry, because AddListChoices has already added its choices
                // and actions. Leaving only the switch would add one more, empty choice that
                // closes the screen.
                continue;
        }
        item->customSkin->SetSkin(choice);
        choices.Add(choice);
        actions.Add(action);
    }
    OpenBox(box, guiBoxID, screen && screen->pauseGame, /*openFocused=*/true);
    // The titles are indexed by the current language; without `useTitle` the name stays empty.
    const std::string name = useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string();
    auto content = ShowChoices(box, Ref<IChoice>(this), "", name, choices, current);
    content->SetHeader(headerTexts->GetContent());
}

// What the player does

void CraftingListMenuPart::CreateFromList() {
    auto user = screen ? screen->Combatant() : Ref<Combatant>();
    // Without a user nothing is crafted, and the screen does not close either.
    if (!user) {
        return;
    }
    Notify finished;
    // The refresh is asked for only when the screen stays open. With `closeAfter` the callback is
    // passed on empty.
    if (!closeAfter) {
        finished += QARN_BIND(this, MarkRefresh);
    }
    Qarn::Access()->Inventory()->CreateFromCraftingList(user, creationType, consumeUnused, onlyKnownRecipes, finished);
    CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll);
}

void CraftingListMenuPart::ClearList() {
    // Nothing is rebuilt here: the box follows through the subscription to the list's changes.
    if (auto user = screen ? screen->Combatant() : Ref<Combatant>()) {
        Qarn::Access()->Inventory()->ClearCraftingList(user);
    }
}

void CraftingListMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    // Ignores other boxes, and an index that no longer has an action.
    if (origin.IsNull() || origin != box || !actions.HasIndex(index)) {
        return;
    }
    // Stored before the action runs, so that a rebuild caused by it starts from the same
    // selection.
    current = index;
    const int action = actions[index];
    if (action == -1) {
        screen->Close();
    } else if (action == kCraftingListCreate) {
        CreateFromList();
    } else if (action == kCraftingListClear) {
        ClearList();
    } else if (auto entry = items ? items->GetOr(action) : Ref<IShortcut>()) {
        // Choosing an item takes it off the list again. The lookup before it skips a position that
        // no longer holds an item.
        Qarn::Access()->Inventory()->RemoveFromCraftingList(screen->Combatant(), entry);
    }
}

bool CraftingListMenuPart::Tick(Ref<GUIBox> origin) {
    // One entry at most is carried out in a call, even when several keys are pressed. A false
    // result means no key was used.
    auto pressed = button.Find([](const Ref<CraftingListMenuItem>& item) { return item->KeyPressed(); });
    if (!pressed) {
        return false;
    }
    origin->Audio()->PlayAccept();
    switch (pressed->type) {
        case CraftingListMenuItemType::Back:
        case CraftingListMenuItemType::Cancel:
            screen->Close();
            break;
        case CraftingListMenuItemType::Create:
            CreateFromList();
            break;
        case CraftingListMenuItemType::Clear:
            ClearList();
            break;
        // The place of the items has no action of its own, but its key still plays the sound and
        // counts as handled.
        case CraftingListMenuItemType::Items:
            break;
    }
    return true;
}

void CraftingListMenuPart::ShowDescription() {
    if (!screen) {
        return;
    }
    // The list can have become shorter since `current` was set. The description is then emptied,
    // so that it does not go on showing an item that is gone.
    if (!choices.HasIndex(current)) {
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = choices[current];
    auto shown = choice->Content();
    // A choice without content gives an empty text, and a button gives no item, so its own
    // description is what remains.
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(), GetSelectedItem());
}

void CraftingListMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull() || origin != box || !choices.HasIndex(index)) {
        return;
    }
    // Must be set first, because ShowDescription and GetSelectedItem read the selection from
    // `current`.
    current = index;
    ShowDescription();
}

void CraftingListMenuPart::FocusGained(Ref<GUIBox> origin) {
    // Coming back to the box shows the description of the selection it already had.
    if (!origin.IsNull() && origin == box && choices.HasIndex(current)) {
        ShowDescription();
    }
}

void CraftingListMenuPart::Canceled(Ref<GUIBox> origin) {
    if (origin.IsNull() || origin != box) {
        return;
    }
    // Played first, since closing the screen can lead to Closed, which empties `box`.
    box->Audio()->PlayCancel();
    screen->Close();
}

// Where the drop lands in the box does not matter: it always goes onto the list.
void CraftingListMenuPart::ChoiceDropped(int /*index*/, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                         GUIBoxAudioType& /*playDropAudio*/) {
    auto user = screen ? screen->Combatant() : Ref<Combatant>();
    Ref<ShortcutHUDWrapper> wrapper;
    // The order matters: `drag` is tested before it is used, and IsShortcut fills `wrapper`, which
    // the last test reads. Only shortcuts that belong to an inventory get through.
    if (!receiveDrops || origin.IsNull() || origin != box || !user || !drag || !drag->IsShortcut(wrapper) ||
        !ShortcutHelper::IsInventoryShortcut(wrapper->Shortcut())) {
        return;
    }
    auto shortcut = wrapper->Shortcut();
    // The combatant the item was dragged from, who need not be this screen's user.
    auto owner = wrapper->User();
    if (!owner) {
        return;
    }
    // The available count and the money are read from the owner, while the price is worked out for
    // this screen's user. The quantity chosen goes to that user's crafting list through the bound
    // delegate, so no callback object is passed.
    auto data = Make<QuantityData>(user, screen->pauseGame, Ref<IQuantityCallback>(), shortcut, shortcut->Quantity(),
                                   owner->Inventory()->GetCount(shortcut), 0, owner->Inventory()->GetMoney(0),
                                   shortcut->BuyPrice(user), QuantitySelectionMode::Give,
                                   QARN_BIND(CraftingOf(user), AddCraftingItemDelegate), RemoveQuantity());
    if (addQuantity) {
        addQuantity->Call(data);
    } else {
        QuantityCall::CallDefault(data);
    }
}

}  // namespace QarnFramework::Menu::Parts
