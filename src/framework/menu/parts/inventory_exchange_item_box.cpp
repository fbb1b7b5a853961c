/*
 * Builds and runs one side of an inventory exchange: gathers the partner's content for the chosen
 * item type, turns it into priced entries and shows them in a GUI box. Init has to come first,
 * since the methods that work out types and entries read `parent` unchecked. ShowItems then drives
 * the work: CreateItemChoices collects, wraps, sorts and prices the content, and the box receives
 * the text, the entries and, if wanted, the tabs. `items` and `itemChoice` run in parallel and
 * `current` indexes both, so whatever enters one list must enter the other at the same place.
 */
#include "framework/menu/parts/inventory_exchange_item_box.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InventoryExchangeItemBox, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(startFocused, showItemPortraits);
    QARN_STORED_WITH(itemPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, inventoryAccess, addUnsellable, spaceFormat, percentFormat, backButton, showTransferAll,
                transferAllFirst, transferAllButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useEmptyMessage);
    QARN_STORED_WITH(emptyMessage, Per(QarnDataType::Language));
    QARN_STORED(useNewContentLayout, contentLayout, newContentLayout, enableDrag, enableClick, clickCount,
                enableTooltip, dragInactive, dragTransferAudio, headerTexts);
    // These members are filled at run time rather than by settings: the first three by Init, the
    // box by ShowItems, the two lists by CreateItemChoices.
    QARN_HOLDS(parent, inventory, combatant, box, items, itemChoice);
    QARN_MEANS(guiBoxID, "The GUI box of this side's items.");
    QARN_MEANS(startFocused, "This side's box takes the focus as the exchange opens.");
    QARN_MEANS(showItemPortraits, "Each item's entry carries its portrait of type `itemPortraitTypeID`.");
    QARN_MEANS(itemPortraitTypeID, "Which of an item's portraits its entry shows, with `showItemPortraits`.");
    QARN_MEANS(contentSorter, "The order of the items.");
    QARN_MEANS(inventoryAccess,
               "Which kinds of things of the inventory are listed: money, items, weapons, armour, AI parts, recipes.");
    QARN_MEANS(addUnsellable, "In an exchange with a shop, things that cannot be sold are listed too.");
    QARN_MEANS(spaceFormat,
               "How \"%os\" and \"%ts\", the space used and the whole space, are written: \"0\" a digit always shown, "
               "\"#\" one shown if it matters.");
    QARN_MEANS(percentFormat, "How \"%ps\", the share of space used, is written.");
    QARN_MEANS(backButton, "Adds a back entry to this side's list.");
    QARN_MEANS(showTransferAll, "Adds an entry that moves everything listed to the other side.");
    QARN_MEANS(transferAllFirst, "The entry of `showTransferAll` comes first; off, last.");
    QARN_MEANS(transferAllButton, "The text and icon of the entry of `showTransferAll`.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title,
               "The box's title in each language, with `useTitle`; \"%n\" is the name of what holds the inventory, "
               "\"%itn\" the item type shown.");
    QARN_MEANS(message,
               "The text above the items, in each language, with the codes of `title` and \"%os\", \"%ts\", \"%ps\".");
    QARN_MEANS(useEmptyMessage, "While this side lists nothing, the box shows `emptyMessage` instead of `message`.");
    QARN_MEANS(emptyMessage, "The text shown while this side lists nothing, with `useEmptyMessage`.");
    QARN_MEANS(useNewContentLayout, "An item that is new to the player is laid out with `newContentLayout`.");
    QARN_MEANS(contentLayout, "How each item is laid out.");
    QARN_MEANS(newContentLayout, "How a new item is laid out, with `useNewContentLayout`.");
    QARN_MEANS(enableDrag, "Items can be dragged with the pointer, to the other side.");
    QARN_MEANS(enableClick, "Clicking an item `clickCount` times within the click time-out moves it.");
    QARN_MEANS(clickCount, "How many clicks move an item, with `enableClick`.");
    QARN_MEANS(enableTooltip, "Pointing at an item shows its tooltip.");
    QARN_MEANS(dragInactive, "With `enableDrag`, inactive items can be dragged as well.");
    QARN_MEANS(dragTransferAudio, "Which of the box's sounds plays when a dragged item moves to the other side.");
    QARN_MEANS(headerTexts, "Column headers shown above the items.");
}

// The listing flags used to stand in the item box's own data.
void InventoryExchangeItemBox::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A bool `addMoney` at this level marks data of that form. The same object is then read by
    // `inventoryAccess` as well, after the base has loaded the rest, so the flat flags have the
    // last word.
    if (data->Contains<bool>("addMoney")) {
        inventoryAccess->SetData(data);
    }
}

// Also rebinds a side later on, when the part fills in a missing partner or changes the combatant.
// The box, the selection and the listed entries stay as they were until the next ShowItems.
void InventoryExchangeItemBox::Init(Ref<InventoryExchangeMenuPart> part, Ref<IInventoryExchange> partner) {
    parent = part;
    inventory = partner;
    // Fetched once per binding; a partner that gets another owner afterwards needs a new Init
    // before prices and marks follow.
    combatant = partner ? partner->GetOwner() : Ref<QarnFramework::Combatant>();
    // Concerns this side's own partner, whereas `parent->IsShop()` concerns the exchange as a
    // whole; IsCustomer needs both to tell the two sides of a trade apart.
    isShop = Is<ShopScreen>(partner);
}

Ref<QarnFramework::Combatant> InventoryExchangeItemBox::Combatant() const {
    if (combatant) {
        return combatant;
    }
    return parent ? parent->MenuUser() : Ref<QarnFramework::Combatant>();
}

bool InventoryExchangeItemBox::CheckSubTypes() const {
    // A types' box is browsed level by level, so a type without content of its own still has to
    // appear when one of its sub types holds some; otherwise that level could not be reached.
    return parent->typeDisplay == MenuTypeDisplay::GUIBox || parent->mergeSubTypes;
}

bool InventoryExchangeItemBox::OnlySellable() const {
    // The limit holds for both sides of a shop exchange. Between two plain inventories nothing is
    // filtered by whether it can be sold.
    return parent->IsShop() && !addUnsellable;
}

bool InventoryExchangeItemBox::IsCustomer() const {
    return parent->IsShop() && !isShop;
}

// The types this side offers

void InventoryExchangeItemBox::GetItemTypes(int currentParentType, List<int>& list) {
    // Types are appended and `list` is not cleared, so a side without a partner leaves the
    // caller's list as it was.
    if (!inventory) {
        return;
    }
    const bool subTypes = CheckSubTypes();
    if (parent->allTypes) {
        if (parent->showEmptyTypes) {
            // With `allTypes` and `showEmptyTypes` the inventory is not asked at all; each
            // registered type is offered, subject to the level filter below.
            for (int type = 0; type < Qarn::ItemTypes()->Count(); ++type) {
                list.Add(type);
            }
        } else {
            inventoryAccess->GetItemTypes(inventory, subTypes ? currentParentType : -2, list, OnlySellable());
        }
    } else {
        for (int type : parent->availableTypeID) {
            // The explicit list keeps the order of `availableTypeID`, and `showEmptyTypes`
            // short-circuits the lookup in the inventory.
            if (parent->showEmptyTypes ||
                inventoryAccess->HasItemType(inventory, subTypes, type, OnlySellable(), /*checkNewContent=*/false)) {
                list.Add(type);
            }
        }
    }
    // Narrows the list to one level of the type tree. With `currentParentType` 3, a type 7 whose
    // parent is 3 stays, while a type 8 whose parent is 7 goes.
    if (subTypes) {
        list.RemoveIf([&](int type) {
            // The parent itself stays as an entry just when it holds content directly, so the sub
            // type flag is passed as false here. This applies even with `showEmptyTypes`.
            if (type == currentParentType) {
                return !inventoryAccess->HasItemType(inventory, false, type, OnlySellable(), false);
            }
            auto itemType = Qarn::ItemTypes()->Get(type);
            // An ID without a registered type is dropped as well, which spares the callers a null
            // type from this path.
            return !itemType || itemType->ParentType() != currentParentType;
        });
    }
}

bool InventoryExchangeItemBox::HasNewItemTypes(const List<int>& types) {
    return inventory && inventoryAccess->HasNewItemTypes(inventory, /*checkParent=*/true, types, OnlySellable());
}

bool InventoryExchangeItemBox::HasItemType(int itemTypeID, bool checkNewContent) {
    return inventory &&
           inventoryAccess->HasItemType(inventory, CheckSubTypes(), itemTypeID, OnlySellable(), checkNewContent);
}

// The entries

void InventoryExchangeItemBox::CollectContent() {
    // Appends to `items`, so several calls add up; CreateItemChoices clears the list beforehand.
    // An argument of -1 stands for all types, and `mergeSubTypes` decides whether sub types'
    // content comes along.
    auto collect = [&](int type) { inventoryAccess->GetAll(inventory, type, parent->mergeSubTypes, items); };
    const auto typeDisplay = parent->typeDisplay;
    const int fallback = parent->FallbackItemTypeID();
    // With a types' box or tabs, the selected entry decides what is listed. Without a valid
    // selection, control falls through to the fallback type at the end.
    if ((typeDisplay == MenuTypeDisplay::GUIBox || typeDisplay == MenuTypeDisplay::Tabs) &&
        parent->IsValidTypeSelected()) {
        const int action = parent->CurrentTypeAction();
        // A type ID lists that type and -2 lists everything. The back entry's -1 matches neither
        // branch, so the side lists nothing while that entry is selected.
        if (action >= 0) {
            collect(action);
        } else if (action == -2) {
            collect(-1);
        }
    } else if (typeDisplay == MenuTypeDisplay::Merged || (typeDisplay == MenuTypeDisplay::None && fallback == -2)) {
        // Everything can be fetched in one call when all types are allowed. With a limited list
        // each type is collected by itself, so types left out of it stay out of the box.
        if (parent->allTypes) {
            collect(-1);
        } else {
            for (int type : parent->ItemTypes()) {
                // The list can contain -2 for the entry of all types, which is no type to collect.
                if (type >= 0) {
                    collect(type);
                }
            }
        }
    } else if (fallback != -1) {
        collect(fallback);
    }
}

// Sets the price text and decides whether the entry can be chosen, for three cases in turn: a
// customer selling, a shop offering, and a plain exchange that has no price. Has to run after the
// wrapping in CreateItemChoices, because both trade cases ask the shortcut itself for its price.
void InventoryExchangeItemBox::PriceEntry(Ref<ChoiceContent> entry, Ref<IInventoryShortcut> item) {
    auto other = parent->OtherSide(this);
    auto user = Combatant();
    const int quantity = item->Quantity();
    auto currency = Qarn::Currencies()->Get(parent->CurrencyID());
    auto showPrice = [&](int price) {
        entry->SetInfo(contentLayout->GetInfoContent(item, currency->FormatQuantity(price), user));
    };
    if (IsCustomer()) {
        int price = item->SellPrice(user);
        // The price shown is for what one choice moves. Selling all of a stack of 4 at 30 each
        // shows 120. A quantity of -1 is no count, so the single price stays, and the saturating
        // product keeps a large stack from wrapping round.
        if (parent->IsSellAll() && quantity != -1) {
            price = SaturatingMultiply(price, quantity);
        }
        showPrice(price);
        // Room is tested for one piece even when all are sold, so an entry stays active if the
        // other side can take at least one.
        entry->SetActive(item->Sellable() && other && other->CanCollect(item, 1));
        return;
    }
    if (isShop) {
        auto offer = As<ShopWrapperShortcut>(item);
        // On the shop's side, content that is not an offer gets no price, and its active state is
        // left as the layout made it.
        if (!offer) {
            return;
        }
        // A negative buying price counts as 0, so it can neither show below zero nor ease the
        // money test below.
        int price = std::max(offer->BuyPrice(user), 0);
        if (parent->IsBuyAll() && quantity != -1) {
            price = SaturatingMultiply(price, quantity);
        }
        showPrice(price);
        // Money is tested against the price as shown. When buying all, 5 pieces at 40 need 200,
        // and with less the entry is inactive even if one piece could be paid for.
        const bool affordable = other && other->HasEnoughMoney(parent->CurrencyID(), price) && offer->CanBuy(user);
        // Abilities, combatants and quests skip the test for room in the other inventory.
        const bool direct = offer->IsAbility() || offer->IsCombatant() || offer->IsQuest();
        // `affordable` is false without another side, so `other` is not dereferenced when it is
        // null.
        entry->SetActive(affordable && (direct || other->CanCollect(offer, 1)));
        return;
    }
    entry->SetActive(other && other->CanCollect(item, 1));
}

void InventoryExchangeItemBox::CreateItemChoices() {
    items.Clear();
    itemChoice.Clear();
    if (!inventory) {
        return;
    }
    // Must precede CollectContent, which reads the selected tab's action from the list built here.
    if (parent->typeDisplay == MenuTypeDisplay::Tabs) {
        parent->CreateTypeChoices();
    }
    CollectContent();
    auto shop = parent->GetShop();
    // The customer's content is wrapped so that its entries know the shop they are sold to;
    // PriceEntry then reads the selling price from the wrapper. Null and, unless `addUnsellable`
    // is set, unsellable content is dropped on the way.
    if (IsCustomer() && shop) {
        List<Ref<IInventoryShortcut>> offers;
        for (auto item : items) {
            if (!item || (!addUnsellable && !item->Sellable())) {
                continue;
            }
            auto offer = Make<ShopWrapperShortcut>(Ref<IShortcut>(item), -1);
            offer->SetShop(shop);
            offers.Add(offer);
        }
        items = offers;
    }
    auto user = Combatant();
    if (!items.IsEmpty()) {
        // The sorter works on the general shortcut type, so the list is converted for sorting and
        // back again.
        List<Ref<IShortcut>> sorted;
        for (auto item : items) {
            sorted.Add(item);
        }
        // A sorting currently set on the screen wins over this side's own; without a screen, or if
        // it returns none, `contentSorter` applies.
        auto sorter = parent->Screen() ? parent->Screen()->GetCurrentSorting(contentSorter) : contentSorter;
        (sorter ? sorter : contentSorter)->Sort(user, sorted);
        items.Clear();
        for (auto item : sorted) {
            items.Add(As<IInventoryShortcut>(item));
        }
    }
    // Worked out once before the loop, since it depends on the part's elements and not on the
    // item.
    const bool information = parent->levelPointsElement.Any(
        [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
    // Collects what really gets an entry, so that skipped content leaves no gap between `items`
    // and `itemChoice`.
    List<Ref<IInventoryShortcut>> listed;
    for (auto item : items) {
        if (!item) {
            continue;
        }
        if (auto shortcut = As<ItemShortcut>(item); shortcut && shortcut->Setting() && shortcut->Setting()->hidden) {
            continue;
        }
        auto marked = As<IMarkNewContent>(item);
        // Content that does not support marks counts as not new and gets the normal layout.
        const bool isNew = useNewContentLayout && marked && marked->IsNewContent();
        auto entry = (isNew ? newContentLayout : contentLayout)->GetChoiceContentForShortcut(item, user);
        PriceEntry(entry, item);
        if (showItemPortraits) {
            entry->portrait = item->GetPortrait(itemPortraitTypeID);
        }
        entry->isDragable = enableDrag;
        // A count of 0 switches moving by clicks off, whatever `clickCount` is set to.
        entry->clickCount = enableClick ? clickCount : 0;
        entry->isTooltip = enableTooltip;
        entry->dragInactive = dragInactive;
        auto equip = As<EquipShortcut>(item);
        // The level HUD is shown for equipment that can level up or whose durability is not -1. An
        // element of type Information lifts that condition, but not the need for
        // `displayLevelPoints`.
        const bool showHUD =
            parent->displayLevelPoints && equip && (information || equip->CanLevelUp() || equip->Durability() != -1);
        // One wrapper serves dragging, clicking, tooltips and the level HUD, so it is fetched as
        // soon as one of them is in use. It may be null, in which case the HUD setup is skipped.
        if (enableDrag || enableTooltip || entry->clickCount > 0 || showHUD) {
            auto wrapper = item->GetDrag(user);
            entry->SetData(wrapper);
            if (wrapper && showHUD) {
                wrapper->placement = parent->hudPlacement;
                wrapper->SetElements(List<Ref<HUDElement>>(parent->levelPointsElement));
            }
        }
        listed.Add(item);
        itemChoice.Add(entry);
    }
    items = listed;
    if (showTransferAll) {
        auto entry =
            contentLayout->GetChoiceContentForButton(transferAllButton ? transferAllButton : Make<ContentButton>());
        // Tested before the empty slot is added below; afterwards `items` would hold at least one
        // element and the entry would be active with nothing to move.
        entry->SetActive(!items.IsEmpty());
        // A null item goes in at the same index as the entry. ChoiceSelected recognises button
        // entries by that null.
        if (transferAllFirst) {
            itemChoice.Insert(0, entry);
            items.Insert(0, {});
        } else {
            itemChoice.Add(entry);
            items.Add({});
        }
    }
    // Comes after the transfer-all entry, and TransferAllIndex relies on this order: a back entry
    // placed first pushes transfer-all from index 0 to 1.
    backButton->AddButton<Ref<IInventoryShortcut>>(contentLayout, itemChoice, items);
}

// Showing

std::string InventoryExchangeItemBox::ReplaceCodes(const std::string& text) {
    auto content = inventory ? inventory->GetContent() : Ref<IContentSimple>();
    const float space = inventory ? inventory->Space() : 0;
    const float total = inventory ? inventory->TotalSpace() : 0;
    // A total of 0, as without a partner, gives 0 percent directly, since no share of an empty
    // range can be worked out.
    const float percent = total == 0 ? 0 : ValueHelper::GetPercent(space, 0, total) * 100;
    // Some codes begin with others: "%itn" starts with "%i", and is listed ahead of it. Without a
    // partner the name codes become empty text and the space codes show 0.
    return Text::Replace(text, {{"%itn", GetItemTypeName()},
                                {"%n", content ? content->GetName() : std::string()},
                                {"%sn", content ? content->GetShortName() : std::string()},
                                {"%d", content ? content->GetDescription() : std::string()},
                                {"%i", content ? content->GetIconTextCode() : std::string()},
                                {"%os", FormatNumber(space, spaceFormat)},
                                {"%ts", FormatNumber(total, spaceFormat)},
                                {"%ps", FormatNumber(percent, percentFormat)}});
}

void InventoryExchangeItemBox::ShowItems(bool openFocused) {
    // Comes before the box is filled, because the selection limit, the message and the tabs depend
    // on the new lists.
    CreateItemChoices();
    BaseMenuPart::OpenBox(box, guiBoxID, parent->PauseGame(), openFocused);
    if (itemChoice.IsEmpty() && !inventory) {
        current = 0;
    } else {
        // The list may have shrunk since the last time: with 3 entries left, a selection of 5
        // becomes 2.
        ValueHelper::Limit(current, 0, itemChoice.Count() - 1);
    }
    const int language = Qarn::Game()->Language();
    const std::string name = useTitle ? ReplaceCodes(title.GetOr(language)) : std::string();
    const bool empty = useEmptyMessage && items.IsEmpty();
    const std::string text = ReplaceCodes((empty ? emptyMessage : message).GetOr(language));
    auto content = BaseMenuPart::ShowChoices(box, Ref<IChoice>(parent), text, name, itemChoice, current);
    content->SetHeader(headerTexts->GetContent());
    // Each side has its own switch for tabs. Both draw the part's one list of types, so the
    // selected tab is common to them.
    if (parent->typeDisplay == MenuTypeDisplay::Tabs &&
        (parent->itemBox == this ? parent->tabsBox1 : parent->tabsBox2)) {
        content->SetTabs(parent->TypeChoice(), parent->SelectedIndex());
    }
    // Content counts as seen when its box is shown with the focus. The selection is then reported
    // through the part, which leads back to SelectionChanged of this side and renews the
    // description and the preview.
    if (box->Focused()) {
        UnmarkView();
        parent->SelectionChanged(current, box);
    }
}

// Choosing

int InventoryExchangeItemBox::TransferAllIndex() const {
    // Follows the order in which CreateItemChoices adds the buttons. With 5 items, then
    // transfer-all, then back, the count is 7 and the index is 7 - 2 = 5; without a back entry at
    // the end it is 6 - 1 = 5.
    if (transferAllFirst) {
        return backButton->First() ? 1 : 0;
    }
    return backButton->Last() ? items.Count() - 2 : items.Count() - 1;
}

bool InventoryExchangeItemBox::ChoiceSelected(int index) {
    if (!itemChoice.HasIndex(index)) {
        return false;
    }
    // Set before returning, because the part reads SelectedItem() right after a true result.
    current = index;
    if (items.GetOr(index)) {
        return true;
    }
    if (showTransferAll && index == TransferAllIndex()) {
        // A List of its own is handed over, since a new CreateItemChoices clears `items`. It still
        // contains the empty slots of the button entries.
        parent->TransferAll(this, List<Ref<IInventoryShortcut>>(items));
    } else {
        parent->Cancel(box);
    }
    return false;
}

// Selection, description, preview and marks

void InventoryExchangeItemBox::SelectionChanged(int index) {
    current = index;
    ShowDescription();
    // The new mark is removed just for a selection in the focused box, so a selection set in the
    // background does not count as seen.
    if (box && box->Focused()) {
        UnmarkSelection();
    }
    ShowPreview();
}

void InventoryExchangeItemBox::ShowDescription() {
    auto screen = parent->Screen();
    if (!screen) {
        return;
    }
    if (!IsValidItemSelected()) {
        // Blank texts replace what the previous selection left on the screen.
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = itemChoice[current];
    auto shown = choice->Content();
    // For the transfer-all and back entries the last argument is null, while the entry's own texts
    // are still shown.
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(), SelectedItem());
}

void InventoryExchangeItemBox::ShowPreview() {
    auto tooltip = Qarn::GUI()->Tooltip();
    // Button entries are valid selections without content, so both tests are needed; for them the
    // preview is cleared like for no selection.
    if (IsValidItemSelected() && SelectedItem()) {
        tooltip->SetPreview(
            Make<PreviewSelection>(Combatant(), std::nullopt, As<IPreviewable>(SelectedItem()), enableTooltip, box));
    } else {
        tooltip->SetPreview({});
    }
}

void InventoryExchangeItemBox::UnmarkView() {
    // Marks are removed on behalf of a combatant, so without one they stay.
    auto user = Combatant();
    if (!user) {
        return;
    }
    for (auto item : items) {
        if (item) {
            item->UnmarkView(user, -1);
        }
    }
}

void InventoryExchangeItemBox::UnmarkSelection() {
    auto user = Combatant();
    if (auto item = SelectedItem(); user && item) {
        item->UnmarkSelection(user, -1);
    }
}

void InventoryExchangeItemBox::CheckDataChanged() {
    if (inventory) {
        inventoryAccess->CheckDataChanged(inventory);
    }
}

std::string InventoryExchangeItemBox::GetItemTypeName() {
    const auto typeDisplay = parent->typeDisplay;
    // The name is read from the type entry as shown, so the text matches the box or the tab. The
    // back entry's action of -1 is excluded, or its label would be taken for a type.
    if ((typeDisplay == MenuTypeDisplay::GUIBox || typeDisplay == MenuTypeDisplay::Tabs) &&
        parent->IsValidTypeSelected() && parent->CurrentTypeAction() != -1) {
        auto entry = parent->TypeChoice().GetOr(parent->SelectedIndex());
        auto shown = entry ? entry->Content() : Ref<DisplayContent>();
        return shown ? shown->text : std::string();
    }
    if (typeDisplay != MenuTypeDisplay::None) {
        return {};
    }
    const int fallback = parent->FallbackItemTypeID();
    // -2 has no entry in the type registry, so the name comes from the button for all types. Other
    // negative values give an empty name.
    if (fallback == -2 && parent->addAllTypeChoice) {
        auto button = parent->allTypeButton;
        auto choice = button ? button->GetChoiceContent() : Ref<ChoiceContent>();
        auto shown = choice ? choice->Content() : Ref<DisplayContent>();
        return shown ? shown->text : std::string();
    }
    return fallback < 0 ? std::string() : Qarn::ItemTypes()->GetName(fallback);
}

}  // namespace QarnFramework::Menu::Parts
