/*
 * Runs a menu with two exchange sides: merges their item types into one list, opens the boxes as
 * `typeDisplay` and `display` ask, and passes events on to the side that owns the box. Init binds
 * the partners, Show fills in missing ones and subscribes to changes, and Close releases them.
 * `typeChoice` and `typeAction` run in parallel under `current`; an action is a type ID, -2 for
 * everything or -1 for going back. `box` and the sides' boxes tell which level is open, so handing
 * over or clearing these references is what moves the menu between types and items.
 */
#include "framework/menu/parts/inventory_exchange_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/parts/part_meanings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InventoryExchangeMenuPart, BaseMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::ItemType);
    QARN_STORED(tabsBox1, tabsBox2, display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showTransferAll, transferFromBox2, transferAllFirst, transferAllButton, itemBox, itemBox2,
                useBoxSwitchKey);
    QARN_STORED_WITH(boxSwitchKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(boxSwitchKeyAudioType, exchangeQuantity, buyQuantity, sellQuantity, dropToWorld, dropRemove,
                dropQuantity, showBuyQuestion, buyQuestion, showSellQuestion, sellQuestion, displayLevelPoints,
                hudPlacement, levelPointsElement);
    // These members are filled while the menu runs and are no settings. `subscribed` lists the
    // partners whose change events are currently bound.
    QARN_HOLDS(box, openQuantitySelection, typeChoice, transferAllContent, subscribed);
    Meaning::LevelPointsKeys<Self>(builder);
    QARN_MEANS(tabsBox1, "With tabs for the types, the first side's box shows them.");
    QARN_MEANS(tabsBox2, "With tabs for the types, the second side's box shows them.");
    QARN_MEANS(display,
               "How the types' box and the two sides' boxes share the screen: the same box, one at a time, all open, "
               "or the sides opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the item types.");
    QARN_MEANS(showTransferAll,
               "The types' box gets an entry that moves everything of the shown type from one side to the other.");
    QARN_MEANS(
        transferFromBox2,
        "The entry of `showTransferAll` moves from the second side to the first; off, from the first to the second.");
    QARN_MEANS(transferAllFirst, "The entry of `showTransferAll` comes first; off, last.");
    QARN_MEANS(transferAllButton, "The text and icon of the entry of `showTransferAll`.");
    QARN_MEANS(itemBox, "The first side: usually the player's inventory.");
    QARN_MEANS(itemBox2, "The second side: the other inventory, a box or a shop.");
    QARN_MEANS(useBoxSwitchKey, "Pressing `boxSwitchKeyID` moves the focus from one side to the other.");
    QARN_MEANS(boxSwitchKeyID, "The key that switches sides, with `useBoxSwitchKey`.");
    QARN_MEANS(boxSwitchKeyAudioType, "Which of the box's sounds plays when the key switches sides.");
    QARN_MEANS(
        exchangeQuantity,
        "How many move at a time between two inventories: the default, one, all, or as a quantity selection asks.");
    QARN_MEANS(buyQuantity, "How many are bought at a time from a shop.");
    QARN_MEANS(sellQuantity, "How many are sold at a time to a shop.");
    QARN_MEANS(dropToWorld, "An item dragged out of the menu into the scene is dropped there, asking how many.");
    QARN_MEANS(dropRemove, "With `dropToWorld`, the item is removed from the inventory instead of lying in the scene.");
    QARN_MEANS(dropQuantity,
               "The quantity selection that `dropToWorld` opens; none uses the default one for dropping.");
    QARN_MEANS(showBuyQuestion, "Buying asks `buyQuestion` before it is done, unless everything is taken at once.");
    QARN_MEANS(buyQuestion, "The question asked before buying, with `showBuyQuestion`.");
    QARN_MEANS(showSellQuestion, "Selling asks `sellQuestion` before it is done, unless everything is moved at once.");
    QARN_MEANS(sellQuestion, "The question asked before selling, with `showSellQuestion`.");
}

// The two sides

void InventoryExchangeMenuPart::Init(Ref<IInventoryExchange> inventory, Ref<IInventoryExchange> inventory2) {
    itemBox->Init(this, inventory);
    itemBox2->Init(this, inventory2);
    // A shop on the first side is found first and the second is then not checked. The shop's side
    // becomes the one to focus, and its currency is the one that prices are shown and checked in.
    if (auto shop = As<ShopScreen>(inventory)) {
        isShop = true;
        lastFocus = 1;
        usedCurrencyID = shop->Setting()->currencyID;
    } else if (auto shop2 = As<ShopScreen>(inventory2)) {
        isShop = true;
        lastFocus = 2;
        usedCurrencyID = shop2->Setting()->currencyID;
    } else {
        // Resets what an earlier shop exchange left behind; `lastFocus` keeps its value here.
        isShop = false;
        usedCurrencyID = 0;
    }
}

bool InventoryExchangeMenuPart::IsBuyAll() const {
    // Also steers the price display: the item boxes multiply the price by the quantity when this
    // is true. Without a quantity setting it is false.
    return buyQuantity && buyQuantity->type == QuantityType::All;
}

bool InventoryExchangeMenuPart::IsSellAll() const {
    return sellQuantity && sellQuantity->type == QuantityType::All;
}

Ref<ShopScreen> InventoryExchangeMenuPart::GetShop() const {
    if (itemBox->IsShop()) {
        return As<ShopScreen>(itemBox->Inventory());
    }
    return itemBox2->IsShop() ? As<ShopScreen>(itemBox2->Inventory()) : Ref<ShopScreen>();
}

Ref<InventoryExchangeItemBox> InventoryExchangeMenuPart::Other(Ref<InventoryExchangeItemBox> side) const {
    // Any argument but the first side yields the first side, null included, so callers have to
    // pass one of the two.
    return side == itemBox ? itemBox2 : itemBox;
}

Ref<IInventoryExchange> InventoryExchangeMenuPart::OtherSide(Ref<InventoryExchangeItemBox> side) const {
    return Other(side)->Inventory();
}

Ref<InventoryExchangeItemBox> InventoryExchangeMenuPart::SideOf(Ref<GUIBox> origin) const {
    // The check is needed because a side without an open box holds null, and a null origin would
    // otherwise match it.
    if (origin.IsNull()) {
        return {};
    }
    if (origin == itemBox->Box()) {
        return itemBox;
    }
    return origin == itemBox2->Box() ? itemBox2 : Ref<InventoryExchangeItemBox>();
}

Ref<Combatant> InventoryExchangeMenuPart::MenuUser() const {
    return screen ? screen->Combatant() : Ref<Combatant>();
}

bool InventoryExchangeMenuPart::PauseGame() const {
    // Without a screen the boxes open without pausing.
    return screen && screen->pauseGame;
}

QarnDataType InventoryExchangeMenuPart::TypeDataType() {
    return QarnDataType::ItemType;
}

// Both sides report their changes; one partner on both sides is subscribed twice and released twice.
void InventoryExchangeMenuPart::Subscribe(bool subscribe) {
    // Releases the partners recorded in `subscribed` rather than those the sides hold now, since a
    // side may have been rebound since. Releasing first also means that repeated calls do not bind
    // twice.
    for (auto partner : subscribed) {
        partner->Changed() -= QARN_BIND(this, MarkRefresh);
    }
    subscribed.Clear();
    if (!subscribe) {
        return;
    }
    for (auto side : {itemBox, itemBox2}) {
        if (auto partner = side->Inventory()) {
            partner->Changed() += QARN_BIND(this, MarkRefresh);
            subscribed.Add(partner);
        }
    }
}

// What the screen calls

void InventoryExchangeMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    auto user = MenuUser();
    auto userInventory = user ? Ref<IInventoryExchange>(user->Inventory()) : Ref<IInventoryExchange>();
    // A side that Init left without a partner shows the menu user's own inventory. Without a user
    // it stays unbound and lists nothing.
    for (auto side : {itemBox, itemBox2}) {
        if (!side->Inventory()) {
            side->Init(this, userInventory);
        }
    }
    CreateTypeList();
    currentParentType = StartParentType();
    // Types and items share one box in this mode, and ChooseType hands it to the first side. The
    // types therefore open with that side's box ID, so the box fits both uses.
    if (typeDisplay == MenuTypeDisplay::GUIBox && display == MenuBoxDisplay::Same) {
        guiBoxID = itemBox->guiBoxID;
    }
    // Has to follow the loop above, or a partner filled in there would change without the menu
    // hearing of it.
    Subscribe(true);
    Show();
}

void InventoryExchangeMenuPart::Show() {
    // Selections survive a reopening just when the screen is set to remember them.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    // Tabs, merged types and no type display have no types' box, so the sides open directly and
    // `lastFocus` picks the focused one.
    if (typeDisplay != MenuTypeDisplay::GUIBox) {
        ShowItems(/*openFocused=*/true);
        return;
    }
    ShowTypes();
    // A side has a box here if ShowTypes already opened it, as with `Multi`. When both sides ask
    // for the focus, the second gets it.
    if (itemBox2->startFocused && itemBox2->Box()) {
        lastFocus = 2;
        itemBox2->Box()->SetFocus();
    } else if (itemBox->startFocused && itemBox->Box()) {
        lastFocus = 1;
        itemBox->Box()->SetFocus();
    } else if (box) {
        box->SetFocus();
    }
    // ShowTypes reports the selection just while the types' box has the focus; this call brings
    // the description and the remembered index up to date in either case.
    SelectionChanged(current, box);
}

void InventoryExchangeMenuPart::ResetSelection() {
    current = 0;
    itemBox->SetSelectedIndex(0);
    itemBox2->SetSelectedIndex(0);
    // Holds the last selected index for each parent type, so clearing it makes each level start at
    // index 0 again.
    lastTypeSelection.Clear();
}

void InventoryExchangeMenuPart::Refresh() {
    // Cleared before the rebuild, so that a change reported during it marks another refresh
    // instead of being lost.
    markRefresh = false;
    // ShowTypes rebuilds the type list on its way. With the types' box not active, the list is
    // still rebuilt, because the sides and the fallback type depend on it.
    if (GUIBox::IsActive(box)) {
        ShowTypes();
    } else {
        CreateTypeList();
    }
    // One active side is enough to renew both, since a transfer changes both lists. The focus
    // stays where it is.
    if (GUIBox::IsActive(itemBox->Box()) || GUIBox::IsActive(itemBox2->Box())) {
        ShowItems(/*openFocused=*/false);
    }
}

void InventoryExchangeMenuPart::ChangeCombatant(Ref<Combatant> old) {
    auto oldInventory = old ? Ref<IInventoryExchange>(old->Inventory()) : Ref<IInventoryExchange>();
    auto user = MenuUser();
    // Finds the side that shows the former combatant's inventory. The null checks keep a missing
    // inventory from matching a side without a partner.
    auto side = !oldInventory.IsNull() && itemBox->Inventory() == oldInventory    ? itemBox
                : !oldInventory.IsNull() && itemBox2->Inventory() == oldInventory ? itemBox2
                                                                                  : Ref<InventoryExchangeItemBox>();
    if (side && user) {
        // Removes one entry. If both sides show the same inventory, it is subscribed twice and the
        // other side's subscription has to remain.
        const int at = subscribed.IndexOf(oldInventory);
        if (at >= 0) {
            oldInventory->Changed() -= QARN_BIND(this, MarkRefresh);
            subscribed.RemoveAt(at);
        }
        // The subscription moves along with the binding, so `subscribed` still matches what Close
        // has to release. The shop and the currency are not worked out again.
        side->Init(this, user->Inventory());
        if (auto partner = side->Inventory()) {
            partner->Changed() += QARN_BIND(this, MarkRefresh);
            subscribed.Add(partner);
        }
    }
    MarkRefresh();
}

void InventoryExchangeMenuPart::Close(bool closeImmediately) {
    // Comes first, so that changes made while the boxes close no longer mark a refresh.
    Subscribe(false);
    ExitBox(box, closeImmediately);
    for (auto side : {itemBox, itemBox2}) {
        // Box() returns the reference by value, so the local that ExitBox worked on is written
        // back to the side.
        auto sideBox = side->Box();
        ExitBox(sideBox, closeImmediately);
        side->SetBox(sideBox);
    }
    if (showBuyQuestion && buyQuestion) {
        buyQuestion->Close();
    }
    if (showSellQuestion && sellQuestion) {
        sellQuestion->Close();
    }
    // Forgotten after closing, so a second Close does not reach for the same dialogue.
    if (openQuantitySelection) {
        openQuantitySelection->Close();
        openQuantitySelection = {};
    }
}

bool InventoryExchangeMenuPart::IsOpened() {
    for (auto shown : {box, itemBox->Box(), itemBox2->Box()}) {
        if (shown && shown->IsOpened()) {
            return true;
        }
    }
    return false;
}

bool InventoryExchangeMenuPart::IsClosed() {
    // Not the opposite of IsOpened: a box that exists but is not opened, for instance on its way
    // in or out, makes both false. This becomes true once the references have been cleared.
    return box.IsNull() && itemBox->Box().IsNull() && itemBox2->Box().IsNull();
}

bool InventoryExchangeMenuPart::IsFocused() {
    for (auto shown : {box, itemBox->Box(), itemBox2->Box()}) {
        if (shown && shown->Focused()) {
            return true;
        }
    }
    return false;
}

// The type list

void InventoryExchangeMenuPart::CreateTypeList() {
    itemTypes.Clear();
    // Joins the types of both sides without duplicates: {1, 4} and {4, 6} give {1, 4, 6}. A type
    // held by one side is thus offered for both, and the other side may show an empty list for it.
    itemBox->GetItemTypes(currentParentType, itemTypes);
    List<int> second;
    itemBox2->GetItemTypes(currentParentType, second);
    for (int type : second) {
        if (!itemTypes.Contains(type)) {
            itemTypes.Add(type);
        }
    }
    typeSorter->Sort(itemTypes, QarnDataType::ItemType);
    // Added after sorting, so the entry for all types is placed by its own rule and not by the
    // sorter.
    AddAllTypesEntry(itemTypes, currentParentType);
    // A fallback that is negative or no longer offered is replaced by the first entry: 6 with the
    // list {1, 4} becomes 1. An empty list gives -1, for which the sides collect nothing.
    if (fallbackTypeID < 0 || !itemTypes.Contains(fallbackTypeID)) {
        fallbackTypeID = itemTypes.IsEmpty() ? -1 : itemTypes[0];
    }
}

void InventoryExchangeMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    transferAllContent = {};
    typeAction.Clear();
    auto user = MenuUser();
    // Without a user the lists stay empty, so an index checked against them is invalid.
    if (!user) {
        return;
    }
    CreateTypeList();
    // A missing partner counts as empty.
    auto empty = [](Ref<IInventoryExchange> partner) { return !partner || partner->IsEmpty(); };
    for (int type : itemTypes) {
        // Both tests are passed as functions and ask the sides when called. The entry for all
        // types has no type to look up, so it asks whether either partner holds anything at all.
        const auto holdsAny = [&] {
            return type == -2 ? !(empty(itemBox->Inventory()) && empty(itemBox2->Inventory()))
                              : itemBox->HasItemType(type, false) || itemBox2->HasItemType(type, false);
        };
        const auto holdsNew = [&] {
            return type == -2 ? itemBox->HasNewItemTypes(itemTypes) || itemBox2->HasNewItemTypes(itemTypes)
                              : itemBox->HasItemType(type, /*checkNewContent=*/true) ||
                                    itemBox2->HasItemType(type, /*checkNewContent=*/true);
        };
        typeChoice.Add(type == -2
                           ? AllTypesChoice(holdsNew, holdsAny)
                           : TypeBrowsingOptions::TypeChoice(Qarn::ItemTypes()->Get(type), user, holdsNew, holdsAny));
        // Added in the same pass as the entry, which keeps the two lists parallel.
        typeAction.Add(type);
    }
    // Tabs get the plain types without button entries. Their indexes thus equal those of
    // `itemTypes`, which ChangeTypeKey relies on when it steps through them.
    if (typeDisplay != MenuTypeDisplay::GUIBox) {
        return;
    }
    if (showTransferAll) {
        transferAllContent =
            typeContentLayout->GetChoiceContentForButton(transferAllButton ? transferAllButton : Make<ContentButton>());
        if (transferAllFirst) {
            typeChoice.Insert(0, transferAllContent);
            // The action is -2, as for the entry of all types, so the action cannot tell the two
            // apart. ChooseType compares the entry with `transferAllContent` instead.
            typeAction.Insert(0, -2);
        } else {
            typeChoice.Add(transferAllContent);
            typeAction.Add(-2);
        }
    }
    AddTypeBackEntry(typeChoice, typeAction);
}

// Showing

void InventoryExchangeMenuPart::ShowTypes() {
    CreateTypeChoices();
    OpenBox(box, guiBoxID, PauseGame(), /*openFocused=*/true);
    // The new list can be shorter than the one `current` was chosen in: with 3 entries, 5 becomes
    // 2.
    ValueHelper::Limit(current, 0, typeChoice.Count() - 1);
    const std::string name = useTypeTitle ? typeTitle.GetOr(Qarn::Game()->Language()) : std::string();
    ShowChoices(box, Ref<IChoice>(this), "", name, typeChoice, current)->SetHeader(typeHeaderTexts->GetContent());
    // Reports the selection again because the entry under the index may now be another one; with
    // `Multi` this also renews the sides.
    if (box->Focused()) {
        SelectionChanged(current, box);
    }
}

void InventoryExchangeMenuPart::ShowItems(bool openFocused) {
    // Both sides are rebuilt on each call, and at most one of them may take the focus.
    itemBox->ShowItems(openFocused && lastFocus == 1);
    itemBox2->ShowItems(openFocused && lastFocus == 2);
}

void InventoryExchangeMenuPart::ShowDescription(Ref<GUIBox> origin) {
    // The sides are asked first; for a box that is neither theirs nor the types' box nothing is
    // shown.
    if (auto side = SideOf(origin)) {
        side->ShowDescription();
        return;
    }
    if (!screen || origin.IsNull() || origin != box) {
        return;
    }
    if (!typeChoice.HasIndex(current)) {
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = typeChoice[current];
    auto shown = choice->Content();
    const int action = typeAction[current];
    // Only an action that is a type ID has content to describe. The entries for all types,
    // transfer-all and back pass none.
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(),
                            action >= 0 ? Ref<IContentSimple>(Qarn::ItemTypes()->Get(action)) : Ref<IContentSimple>());
}

// Focus

bool InventoryExchangeMenuPart::ShowFirstDescription() {
    // The focused box decides. The result is false when no focused box has a valid selection, so
    // the caller knows that nothing was shown.
    if (box && box->Focused() && typeChoice.HasIndex(current)) {
        ShowDescription(box);
        return true;
    }
    for (auto side : {itemBox, itemBox2}) {
        if (side->Box() && side->Box()->Focused() && side->IsValidItemSelected()) {
            side->ShowDescription();
            return true;
        }
    }
    return false;
}

bool InventoryExchangeMenuPart::FocusFirst() {
    // A side that asks for the focus goes before the types' box, and the first side's box is the
    // last resort. `lastFocus` is set along with a side's focus so that later returns lead to the
    // same box.
    for (auto side : {itemBox, itemBox2}) {
        if (side->startFocused && side->Box()) {
            lastFocus = SideNumber(side);
            side->Box()->SetFocus();
            return true;
        }
    }
    if (box) {
        box->SetFocus();
        return true;
    }
    if (itemBox->Box()) {
        lastFocus = 1;
        itemBox->Box()->SetFocus();
        return true;
    }
    return false;
}

void InventoryExchangeMenuPart::FocusLastItemBox() {
    // A side that has no box leaves the focus unchanged.
    auto side = lastFocus == 2 ? itemBox2 : itemBox;
    if (side->Box()) {
        side->Box()->SetFocus();
    }
}

void InventoryExchangeMenuPart::CloseItemBoxes() {
    for (auto side : {itemBox, itemBox2}) {
        if (GUIBox::IsActive(side->Box())) {
            // Starts the closing and leaves the reference in place; it is cleared when Closed
            // reports the box.
            side->Box()->InitOut();
        }
    }
}

void InventoryExchangeMenuPart::CloseItemBoxesInSequence() {
    // Other layouts leave the side boxes open, or close them as part of Cancel.
    if (typeDisplay == MenuTypeDisplay::GUIBox && display == MenuBoxDisplay::Sequence) {
        CloseItemBoxes();
    }
}

void InventoryExchangeMenuPart::FocusGained(Ref<GUIBox> origin) {
    // Both sides are checked whichever box gained the focus, even for a null origin, because their
    // content may have changed while the focus was elsewhere.
    itemBox->CheckDataChanged();
    itemBox2->CheckDataChanged();
    if (origin.IsNull()) {
        return;
    }
    if (origin == box) {
        if (GUIBox::IsActive(box) && typeChoice.HasIndex(current)) {
            ShowDescription(box);
            // With `Sequence`, the focus returning to the types means a new type is to be chosen,
            // so the boxes of the former one close.
            CloseItemBoxesInSequence();
        }
        return;
    }
    auto side = SideOf(origin);
    if (!side || !GUIBox::IsActive(origin)) {
        return;
    }
    // Recorded before the selection is checked, so an empty side is remembered as well and
    // FocusLastItemBox can return to it.
    lastFocus = SideNumber(side);
    if (side->IsValidItemSelected()) {
        side->ShowDescription();
        side->UnmarkView();
        side->UnmarkSelection();
        side->ShowPreview();
    }
}

void InventoryExchangeMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (!SideOf(origin)) {
        return;
    }
    // The preview belongs to the selection of the side just left; a side gaining the focus sets
    // its own.
    Qarn::GUI()->Tooltip()->SetPreview({});
    CloseItemBoxesInSequence();
}

// Selection and choices

void InventoryExchangeMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == box) {
        current = index;
        ShowDescription(box);
        // Stored under the current parent, so ChooseType and Cancel can restore the place when
        // this level is shown again.
        lastTypeSelection.Set(currentParentType, current);
        // With `Multi` the sides follow each selected type. With `Sequence` they follow once the
        // first side's box is active; before that, browsing the types does not open them.
        if (display == MenuBoxDisplay::Multi ||
            (display == MenuBoxDisplay::Sequence && GUIBox::IsActive(itemBox->Box()))) {
            ShowItems(/*openFocused=*/false);
        }
    } else if (auto side = SideOf(origin)) {
        side->SelectionChanged(index);
    }
}

void InventoryExchangeMenuPart::TabChanged(int index, Ref<GUIBox> origin) {
    if (!SideOf(origin)) {
        return;
    }
    // The tab is common to both sides, so both lists are rebuilt even though the change came from
    // one box.
    current = index;
    ShowItems(/*openFocused=*/false);
}

void InventoryExchangeMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == box) {
        if (typeChoice.HasIndex(index)) {
            ChooseType(index);
        }
    } else if (auto side = SideOf(origin)) {
        // The side stores the index before it returns true, so SelectedItem() is the item just
        // chosen. On false the side has already dealt with the choice.
        if (side->ChoiceSelected(index)) {
            Transfer(side, Other(side), side->SelectedItem());
        }
    }
}

void InventoryExchangeMenuPart::ChooseType(int index) {
    // A choice can come without a selection before it, as by a click. The selection is caught up
    // first, so the remembered index and, with `Multi`, the listed items match the chosen type.
    if (index != current) {
        SelectionChanged(index, box);
    }
    current = index;
    const int action = typeAction[index];
    if (action == -1) {
        Cancel(box);
        return;
    }
    // Compared by entry and before the action is used further, since its action of -2 would
    // otherwise open the items of all types.
    if (showTransferAll && typeChoice[index] == transferAllContent) {
        auto from = transferFromBox2 ? itemBox2 : itemBox;
        // Moves what the giving side lists at this moment, passed as a List of its own because a
        // refresh clears the side's.
        TransferAll(from, List<Ref<IInventoryShortcut>>(from->Items()));
        return;
    }
    if (action != -2 && !mergeSubTypes) {
        auto itemType = Qarn::ItemTypes()->Get(action);
        // Choosing a type with sub types goes one level down. Inside that level the parent has an
        // entry of its own, and the comparison with `currentParentType` lets it open its items
        // instead of entering the same level again: type 3 leads to level 3, and 3 chosen there
        // shows its content.
        if (itemType && action != currentParentType && itemType->HasSubTypes()) {
            currentParentType = action;
            // Returns to the entry last selected on that level, or to the first one if it was not
            // visited yet.
            current = lastTypeSelection.GetOr(action, 0);
            ShowTypes();
            return;
        }
    }
    switch (display) {
        case MenuBoxDisplay::Same:
            // The first side takes over the open box, and `box` is cleared before anything is
            // shown. Otherwise events of this box would still be treated as those of the types.
            itemBox->SetBox(box);
            box = {};
            ShowItems(/*openFocused=*/true);
            break;
        case MenuBoxDisplay::One:
            // The sides are not opened here but in Closed, once this box is gone.
            box->InitOut();
            break;
        case MenuBoxDisplay::Multi:
            // The side boxes were already opened by the selection, so moving the focus is enough.
            FocusLastItemBox();
            break;
        case MenuBoxDisplay::Sequence:
            ShowItems(/*openFocused=*/true);
            break;
    }
}

// Cancelling and closing

void InventoryExchangeMenuPart::Canceled(Ref<GUIBox> origin) {
    if (origin.IsNull() || (origin != box && !SideOf(origin))) {
        return;
    }
    // The sound is played here and not in Cancel, so back entries, which call Cancel directly, do
    // not play it a second time.
    origin->Audio()->PlayCancel();
    Cancel(origin);
}

void InventoryExchangeMenuPart::Cancel(Ref<GUIBox> origin) {
    itemBox->CheckDataChanged();
    itemBox2->CheckDataChanged();
    if (origin.IsNull()) {
        return;
    }
    if (origin == box) {
        // Below the starting level, cancelling goes up by one: from level 7 whose parent is 3 back
        // to level 3, at the index remembered there. On the starting level it closes the screen. A
        // parent type that is not found leads to -1.
        if (currentParentType != StartParentType()) {
            auto parent = Qarn::ItemTypes()->Get(currentParentType);
            currentParentType = parent ? parent->ParentType() : -1;
            current = lastTypeSelection.GetOr(currentParentType, 0);
            ShowTypes();
        } else if (screen) {
            screen->Close();
        }
        return;
    }
    if (!SideOf(origin)) {
        return;
    }
    // Without a types' box the sides are the top level, so there is nothing to return to but
    // closing the screen.
    if (typeDisplay != MenuTypeDisplay::GUIBox) {
        if (screen) {
            screen->Close();
        }
        return;
    }
    switch (display) {
        case MenuBoxDisplay::Same:
            // Undoes the handover of ChooseType: the box goes back to the types and the first side
            // forgets it, before ShowTypes fills it again.
            box = itemBox->Box();
            itemBox->SetBox({});
            ShowTypes();
            break;
        case MenuBoxDisplay::One:
            // The types return in Closed, when the last side box has gone.
            CloseItemBoxes();
            break;
        case MenuBoxDisplay::Sequence:
            CloseItemBoxes();
            if (box) {
                box->SetFocus();
            }
            break;
        // The side boxes stay open, and just the focus goes back to the types.
        case MenuBoxDisplay::Multi:
            if (box) {
                box->SetFocus();
            }
            break;
    }
}

// A box that closes as an exit is only forgotten; with one box at a time, the other level follows.
void InventoryExchangeMenuPart::Closed(Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    const bool exit = origin->closingBehaviour == GUIBoxClosingBehaviour::Exit;
    const bool oneAtATime = typeDisplay == MenuTypeDisplay::GUIBox && display == MenuBoxDisplay::One;
    if (origin == box) {
        // Cleared before the sides are shown, so IsClosed and later events no longer count this
        // box.
        box = {};
        if (!exit && display == MenuBoxDisplay::One) {
            ShowItems(/*openFocused=*/true);
        }
        return;
    }
    auto side = SideOf(origin);
    if (!side) {
        return;
    }
    // Cleared ahead of the test below, so that this side counts as gone when the other one reports
    // its own closing.
    side->SetBox({});
    // Waits for both sides. The first to close still finds the other's box and does nothing; the
    // second finds none and brings back the types.
    if (!exit && oneAtATime && !Other(side)->Box()) {
        ShowTypes();
    }
}

// Keys

bool InventoryExchangeMenuPart::Tick(Ref<GUIBox> origin) {
    if (auto user = MenuUser()) {
        // Compares with the state of the last tick, so a refresh is marked when the user starts or
        // stops acting and not on each tick in between.
        const bool acting = user->Actions()->ActionState() != CombatantActionState::Available;
        if (acting != inActionRefresh) {
            inActionRefresh = acting;
            MarkRefresh();
        }
    }
    if (useTypeKeys) {
        if (Qarn::InputKeys()->Get(nextTypeKey)->GetButton()) {
            // True reports that the tick is used up. The next key is asked first, so it wins when
            // both are pressed.
            ChangeTypeKey(1, origin);
            return true;
        }
        if (Qarn::InputKeys()->Get(prevTypeKey)->GetButton()) {
            ChangeTypeKey(-1, origin);
            return true;
        }
    }
    auto side = SideOf(origin);
    if (useBoxSwitchKey && side && Qarn::InputKeys()->Get(boxSwitchKeyID)->GetButton()) {
        auto other = Other(side);
        // Without a box on the other side the key does nothing, not even play its sound.
        if (other->Box()) {
            lastFocus = SideNumber(other);
            origin->Audio()->Play(boxSwitchKeyAudioType);
            other->Box()->SetFocus();
        }
    }
    return false;
}

void InventoryExchangeMenuPart::ChangeTypeKey(int change, Ref<GUIBox> origin) {
    origin->Audio()->Play(typeKeysAudioType);
    const bool fromItems = !SideOf(origin).IsNull();
    if (typeDisplay == MenuTypeDisplay::GUIBox) {
        if (box) {
            if (auto content = box->Content()) {
                // The step goes through the box's selection instead of setting `current` here. At
                // either end the index is wrapped: with 4 entries, going on from 3 passes 4 to
                // WrappedIndex.
                content->SetSelection(WrappedIndex(current + change, typeChoice.Count()));
            }
        }
        if (fromItems) {
            ShowItems(/*openFocused=*/false);
        }
        return;
    }
    // In these modes the types have no box of their own, so the keys work from the sides' boxes.
    if (!fromItems) {
        return;
    }
    // The list is renewed first, because the step is taken in it and a transfer may have removed
    // types.
    CreateTypeList();
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        current = WrappedIndex(current + change, itemTypes.Count());
    } else if (itemTypes.IsEmpty()) {
        fallbackTypeID = -1;
    } else {
        // Steps from the fallback's place in the list: with {1, 4, 6} and fallback 4, going
        // forward moves from index 1 to 2 and gives 6. A fallback that is not found counts as
        // index 0.
        const int at = std::max(itemTypes.IndexOf(fallbackTypeID), 0);
        fallbackTypeID = itemTypes[WrappedIndex(at + change, itemTypes.Count())];
    }
    ShowItems(/*openFocused=*/false);
}

// Reports of dialogues

void InventoryExchangeMenuPart::QuantityCallback(Ref<IShortcut> /*shortcut*/, int /*quantity*/,
                                                 QuantitySelectionMode /*mode*/) {
    // The dialogue has ended, so the reference is dropped and Close will not try to close it
    // again. The focus then returns to the side used last.
    openQuantitySelection = {};
    FocusLastItemBox();
}

void InventoryExchangeMenuPart::CombatantChoiceClosed(bool /*canceled*/) {
    // Marked whether or not the choice was cancelled, so the lists are brought up to date in both
    // cases.
    MarkRefresh();
    FocusLastItemBox();
}

}  // namespace QarnFramework::Menu::Parts
