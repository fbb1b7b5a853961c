/*
 * Takes an open shop from box to box by reacting to what the boxes report. Most steps overlap in
 * time: a choice or cancel starts a box closing, and Closed, called once that box is gone, opens
 * what comes next. Two flags, closeFlag and closeItemSel, tell it that the whole shop or the lists
 * are on their way out, so that no further box is opened. Choices and what they stand for are kept
 * in parallel lists, so an index reported by a box finds its type or entry. The functions that
 * show types, items and pages also refresh: they open a box where none is active and otherwise
 * renew its content.
 */
#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/collection_texts.h"
#include "framework/items/trade/shop_layout.h"
#include "framework/items/trade/shop_layout_parts.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/information_display.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

namespace {

// A null result also covers a box fresh from OpenBox that has no content yet; callers take it as
// the sign to create content instead of updating it.
Ref<DialogueContent> DialogueOf(Ref<GUIBox> box) {
    return box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
}

void SelectOn(Ref<GUIBox> box, int index) {
    if (box && box->Content()) {
        box->Content()->SetSelection(index);
    }
}

// An index out of range or a choice without content gives an empty text, so callers can pass the
// result on as a title or name without checks of their own.
std::string ChoiceText(const List<Ref<ChoiceContent>>& choices, int index) {
    if (!choices.HasIndex(index)) {
        return {};
    }
    auto content = choices[index]->Content();
    return content ? content->text : std::string();
}

/// With a back button that the automatic selection must not land on first.
int AvoidBackButton(Ref<BaseAddButton> back, int current, int count) {
    // With four choices and the back button last, index 3 becomes 0; with the button first, index
    // 0 becomes 1. A count of 1 leaves the index alone, as there is nothing else to move to.
    if (count > 1 && back->Last() && current == count - 1) {
        return 0;
    }
    if (count > 1 && back->First() && current == 0) {
        return 1;
    }
    return current;
}

int Clamped(int index, int count) {
    // The empty list is handled apart because std::clamp needs its lower bound not to exceed the
    // upper one, and a count of 0 would ask for 0 to -1. Index 5 of 3 entries becomes 2.
    return count < 1 ? 0 : std::clamp(index, 0, count - 1);
}

/// A page index moved by `change`, wrapping at both ends.
int TurnPage(int page, int change, int pages) {
    if (pages < 1) {
        return 0;
    }
    // With 3 pages, 2 + 1 = 3 wraps to 0 and 0 - 1 wraps to 2. A larger step past an end also
    // lands on the page at the other end, without carrying the remainder: 2 + 2 gives 0, not 1.
    page += change;
    if (page < 0) {
        return pages - 1;
    }
    return page >= pages ? 0 : page;
}

}  // namespace

// Starts the closing and no more: the field that holds the box stays set until Closed reports the
// box gone, and the checks for boxes left rely on that.
void ShopScreen::CloseBox(Ref<GUIBox> box) {
    if (GUIBox::IsActive(box)) {
        box->InitOut();
    }
}

// The box is created but not yet shown. The caller sets its content first and then calls InitIn. A
// box that is not controllable takes neither control nor choices, which suits the boxes that just
// display something.
Ref<GUIBox> ShopScreen::OpenBox(int guiBoxID, bool controllable) {
    auto box = Qarn::GUIBoxes()->Create(guiBoxID);
    box->inPause = setting->pauseGame;
    if (!controllable) {
        box->controlable = false;
        box->disableChoice = true;
    }
    return box;
}

// Opening

void ShopScreen::Show() {
    if (setting->pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(true);
    }
    if (setting->ownMusic && setting->playMusic) {
        if (auto channel = Qarn::Audio()->GetMusicChannel(setting->playMusic->channel)) {
            // The running music has to be stored before Play, which starts the shop's music;
            // afterwards the shop's own music would be the current one and would be stored
            // instead.
            channel->StoreCurrent(setting->musicStoreID);
        }
        setting->playMusic->Play();
    }
    if (const auto menus = Qarn::Menu()) {
        menus->AddShop(this);
    }
    if (!setting->useInventoryExchangeMenu) {
        ShowBuySell();
        return;
    }
    // Here a menu screen takes the place of all the boxes below. The shop is handed over twice, as
    // one side of the exchange and as the starter of the screen. The field also tells Close to go
    // through the screen.
    menuScreen = Qarn::MenuScreens()->Get(setting->menuScreenID);
    menuScreen->SetCombatant(combatant);
    menuScreen->ShowInventoryExchange(this, combatant->Inventory(), this);
}

void ShopScreen::ShowBackground() {
    // The flag remembers that this shop asked for the general background, so repeated calls ask
    // for it once and CloseBackground takes back just what was requested here.
    if (const auto menus = Qarn::Menu(); menus && !generalBackground) {
        generalBackground = true;
        menus->ShowGeneralShopBG();
    }
    if (!bgBox.IsEmpty()) {
        return;
    }
    // The shop's own images come first, then the layout's, then the default. The default needs
    // both ownBG flags to be off: a shop with ownBG set but an empty list, with a layout that has
    // none of its own, gets no image at all.
    if (setting->ownBG && !setting->background.IsEmpty()) {
        bgBox = BackgroundImage::Init(setting->background);
    } else if (layout->ownBG && !layout->background.IsEmpty()) {
        bgBox = BackgroundImage::Init(layout->background);
    } else if (!setting->ownBG && !layout->ownBG && !Qarn::MenuSettings()->defaultShopBG.IsEmpty()) {
        bgBox = BackgroundImage::Init(Qarn::MenuSettings()->defaultShopBG);
    }
}

void ShopScreen::CloseBackground() {
    GUIBox::Close(bgBox);
    // ShowBackground returns early while this list is filled, so it has to be emptied for the
    // background to be shown again later.
    bgBox.Clear();
    if (const auto menus = Qarn::Menu(); menus && generalBackground) {
        generalBackground = false;
        menus->CloseGeneralShopBG();
    }
}

void ShopScreen::ShowNameBox() {
    // The check for an active box lets both ShowBuySell and ShowMode ask for the name without
    // opening it twice.
    if (!layout->showName || !layout->namePart || GUIBox::IsActive(nameBox)) {
        return;
    }
    nameBox = layout->namePart->GetBox(this, setting);
    nameBox->inPause = setting->pauseGame;
    nameBox->InitIn();
}

void ShopScreen::ShowBuySell() {
    // Without a box for choosing the mode, the layout fixes it and the lists open at once.
    // CheckItemSelectionClosed mirrors this by closing the shop instead of coming back here.
    if (!layout->showBuySell || !layout->buySellPart) {
        ShowMode(layout->useSellMode ? ShopMode::Sell : ShopMode::Buy);
        return;
    }
    if (layout->buySellPart->showBackgrounds) {
        ShowBackground();
    } else {
        // This is also reached on the way back from the lists, where ShowMode has put up a
        // background that this box may not want.
        CloseBackground();
    }
    if (layout->showName && layout->namePart && layout->namePart->inBuySell) {
        ShowNameBox();
    }
    // currentBS survives the visit to the lists, so coming back selects the mode chosen last.
    buySellBox = layout->buySellPart->GetBox(this, shopID, currentBS);
    buySellBox->inPause = setting->pauseGame;
    buySellBox->InitIn();
    SelectOn(buySellBox, currentBS);
}

void ShopScreen::ShowMode(ShopMode value) {
    ShowBackground();
    // Set before the lists are built, since ShowTypes and ShowItems pick the stock or the user's
    // goods by it.
    mode = value;
    if (layout->showName && layout->namePart && !layout->namePart->inBuySell) {
        ShowNameBox();
    }
    if (layout->showInfo && layout->infoPart) {
        ShowInfoBox();
    }
    if (layout->showComInfo && layout->comInfoPart) {
        ShowUserInfoBox();
    }
    if (layout->showType && layout->typePart) {
        // The types come before the items because ShowItems filters by typeAction, which ShowTypes
        // fills. With the Multi display both boxes are opened here, and the focus then goes to the
        // types.
        ShowTypes();
        if (layout->display == MenuBoxDisplay::Multi) {
            ShowItems();
        }
        typeBox->SetFocus();
        SelectOn(typeBox, currentType);
    } else {
        ShowItems();
        listBox->SetFocus();
        SelectOn(listBox, currentItem);
    }
}

void ShopScreen::ShowInfoBox() {
    auto pages = layout->infoPart->page;
    if (pages.IsEmpty()) {
        return;
    }
    // The page is kept between visits, so it is brought back into range before it is used as an
    // index.
    infoPage = Clamped(infoPage, pages.Count());
    const bool opening = !GUIBox::IsActive(infoBox);
    if (opening) {
        infoBox = OpenBox(layout->infoPart->guiBoxID, /*controllable=*/false);
    }
    // Content is set on a new and on an open box alike, but always ahead of InitIn, so that the
    // box does not open empty.
    infoBox->SetContent(pages[infoPage]->GetContent(this));
    if (opening) {
        infoBox->InitIn();
    }
}

void ShopScreen::ShowUserInfoBox() {
    auto display = layout->comInfoPart;
    const bool opening = !GUIBox::IsActive(userInfoBox);
    if (opening) {
        userInfoBox = OpenBox(display->guiBoxID, /*controllable=*/false);
    }
    // Dialogue content already in the box is updated in place; a new box, or one with another kind
    // of content, gets a freshly made page.
    if (auto content = DialogueOf(userInfoBox)) {
        display->UpdatePage(content, combatant, userInfoPage);
    } else {
        userInfoBox->SetContent(display->GetPage(this, combatant, userInfoPage));
    }
    if (opening) {
        userInfoBox->InitIn();
    }
}

void ShopScreen::RenewInfoBox() {
    // Lets an open info box work out its text again after a selection or a trade, without building
    // the page anew. Does nothing for a closed box or content that is no dialogue.
    if (auto content = GUIBox::IsActive(infoBox) ? DialogueOf(infoBox) : Ref<DialogueContent>()) {
        content->Recalculate();
    }
}

// The type list

void ShopScreen::CreateTypeChoices(const List<Ref<ShopWrapperShortcut>>& list) {
    auto part = layout->typePart;
    // typeChoice and typeAction are rebuilt together and must stay equally long, as the index of a
    // choice is used to look up its type.
    typeChoice.Clear();
    typeAction.Clear();
    List<int> types;
    // Each type is taken once: entries of the types 3, 1 and 3 give 3 and 1, which the sorter then
    // puts in order. Empty entries are skipped.
    for (auto entry : list) {
        if (entry && !types.Contains(entry->ItemTypeID())) {
            types.Add(entry->ItemTypeID());
        }
    }
    part->typeSorter->Sort(types, QarnDataType::ItemType);
    for (int type : types) {
        auto itemType = Qarn::ItemTypes()->Get(type);
        auto choice = part->contentLayout->GetChoiceContentForSimple(itemType);
        if (part->enableTooltip) {
            choice->isTooltip = true;
            choice->SetData(Make<TooltipHUDWrapper>(itemType, combatant));
        }
        typeChoice.Add(choice);
        typeAction.Add(type);
    }
    // Added after the sorting, so the button keeps its place at an end of the list, and to both
    // lists, so their indices still match. ChoiceSelected reads the action -1 as the way back.
    part->backButton->AddButton(part->contentLayout, typeChoice, typeAction);
}

void ShopScreen::ShowTypes() {
    auto part = layout->typePart;
    if (mode == ShopMode::Sell) {
        CreateTypeChoices(GetSellable());
    } else {
        CreateTypeChoices(*itemList);
    }
    // A trade may have removed the last entry of a type and so shortened the list; the old index
    // is brought back into range.
    currentType = Clamped(currentType, typeChoice.Count());
    const bool opening = !GUIBox::IsActive(typeBox);
    if (opening) {
        // With the Same display one box shows the types and the items in turn, so it is created
        // with the ID of the item list.
        typeBox = OpenBox(layout->display == MenuBoxDisplay::Same ? layout->listPart->guiBoxID : layout->typeBoxID,
                          /*controllable=*/true);
        // Applied just when the box opens. On a refresh the selection stays where the player left
        // it, even on the back button.
        if (part->autoSelectType) {
            currentType = AvoidBackButton(part->backButton, currentType, typeChoice.Count());
        }
    }
    const auto name = layout->showBuySell && layout->buySellPart ? layout->buySellPart->GetName(mode) : "";
    const auto title = part->GetTitle(name);
    if (auto content = DialogueOf(typeBox)) {
        // The scroll position is kept, so a refresh after a trade does not make the list jump.
        content->Update("", title, typeChoice, currentType, nullptr, /*resetScroll=*/false);
        content->SetHeader(part->headerTexts->GetContent());
    } else {
        auto created = Make<DialogueContent>("", title, typeChoice, this, currentType);
        created->SetHeader(part->headerTexts->GetContent());
        typeBox->SetContent(created);
    }
    if (opening) {
        typeBox->InitIn();
    }
}

// The item list

void ShopScreen::CreateItemChoices(List<Ref<ShopWrapperShortcut>>& list, bool sort) {
    auto part = layout->listPart;
    // items and itemChoice grow in step, with an empty entry for the back button, so that one
    // index serves both.
    items.Clear();
    itemChoice.Clear();
    if (sort) {
        auto option = GetCurrentSortingOption();
        // The list part's own sorter steps in when no option is selected, when the option is the
        // default one, or when it has no sorter.
        auto sorter = option && !option->isDefault && option->sorter ? option->sorter : part->contentSorter;
        // Sorts the caller's list itself. For the stock this reorders the shop's own list, which
        // is why ShowItems need not sort it again each time.
        sorter->Sort(combatant, list);
    }
    const bool byType = layout->showType && layout->typePart;
    // It is -1 where types are shown but none is selected, as on the back button. The loop then
    // skips all entries, and the list holds nothing but its back button, if it has one.
    const int shownType = byType && typeAction.HasIndex(currentType) ? typeAction[currentType] : -1;
    auto currency = Qarn::Currencies()->Get(setting->currencyID);
    // Without a currency the price is shown as a plain number.
    const auto format = [&](int price) { return currency ? currency->FormatQuantity(price) : std::to_string(price); };
    for (auto entry : list) {
        if (!entry || (byType && (shownType < 0 || entry->ItemTypeID() != shownType))) {
            continue;
        }
        Ref<ChoiceContent> choice;
        auto hired = As<CombatantShortcut>(entry->Shortcut());
        if (hired && part->useCombatantLayout) {
            auto look = part->ownCombatantChoice && part->combatantChoice
                            ? part->combatantChoice
                            : Qarn::TextDisplaySettings()->combatantChoice;
            choice = look->GetChoiceContent(hired->Combatant());
        } else {
            choice = part->contentLayout->GetChoiceContentForShortcut(entry, combatant);
        }
        // Offered combatants get no tooltip, drag or click data. When selling, entries get a
        // tooltip at most; dragging and click counts are set up for buying alone.
        if (!hired) {
            if (mode == ShopMode::Sell) {
                choice->isTooltip = part->enableTooltip;
                if (part->enableTooltip) {
                    choice->SetData(entry->GetDrag(combatant));
                }
            } else {
                choice->isDragable = part->enableDrag;
                choice->clickCount = part->enableClick ? part->clickCount : 0;
                choice->isTooltip = part->enableTooltip;
                if (part->enableDrag || part->enableClick || part->enableTooltip) {
                    choice->SetData(entry->GetDrag(combatant));
                }
            }
        }
        const int quantity = entry->Quantity();
        if (mode == ShopMode::Sell) {
            int price = entry->SellPrice(combatant);
            // When whole stacks are sold, the price shown is that of the stack: 50 each with a
            // quantity of 3 shows 150. A quantity of -1 is not a count, and multiplying by it
            // would turn 50 into -50, so the single price stays.
            if (IsSellAll() && quantity != -1) {
                price = SaturatingMultiply(price, quantity);
            }
            choice->SetInfo(part->contentLayout->GetInfoContent(entry, format(price), combatant));
            if (setting->useSpaceLimit) {
                // GetAllowedCount gives -1 for any number, so the test is for 0 and not for a
                // positive count.
                choice->SetActive(GetAllowedCount(entry) != 0);
            }
        } else {
            // A negative price counts as free, so that buying is never shown as paying the buyer.
            int price = std::max(entry->BuyPrice(combatant), 0);
            if (IsBuyAll() && quantity != -1) {
                price = SaturatingMultiply(price, quantity);
            }
            choice->SetInfo(part->contentLayout->GetInfoContent(entry, format(price), combatant));
            // The price tested is the one shown. When whole stacks are bought, three at 40 each
            // need 120, and a buyer with 100 sees the entry inactive although one would be within
            // reach.
            const bool affordable = combatant->Inventory()->HasEnoughMoney(setting->currencyID, price);
            // Asked just for an entry the buyer can pay, so a lack of money is the cause reported
            // first where several apply.
            const char* hindrance = affordable ? entry->BuyHindrance(combatant) : nullptr;
            choice->SetActive(affordable && !hindrance);
            if (PlayTrace::Events()) {
                TraceShownInactive(*entry, affordable ? std::string(hindrance ? hindrance : "") : CostsMore(price));
            }
        }
        if (part->showPortraits) {
            choice->portrait = entry->GetPortrait(part->portraitTypeID);
        }
        itemChoice.Add(choice);
        items.Add(entry);
    }
    // The button gets the list's ordinary look unless the part sets a look of its own for it. Its
    // empty place in items is what ChoiceSelected and SelectionChanged recognise it by.
    part->backButton->AddButton(part->ownBackLayout && part->backLayout ? part->backLayout : part->contentLayout,
                                itemChoice, items);
}

void ShopScreen::ShowItems() {
    auto part = layout->listPart;
    if (mode == ShopMode::Sell) {
        // This list is gathered anew on each call, so it has to be sorted each time, unlike the
        // stock.
        auto sellable = GetSellable();
        CreateItemChoices(sellable, /*sort=*/true);
    } else {
        CreateItemChoices(*itemList, /*sort=*/!itemListSorted);
        // The stock keeps its order between calls. Tick clears the flag when the player changes
        // the sorting, which makes the next call sort again.
        itemListSorted = true;
    }
    // After the last of five choices is gone, index 4 becomes 3, so the selection moves up instead
    // of pointing past the end.
    currentItem = Clamped(currentItem, itemChoice.Count());
    const bool opening = !GUIBox::IsActive(listBox);
    if (opening) {
        listBox = OpenBox(part->guiBoxID, /*controllable=*/true);
        if (part->autoSelectItem) {
            currentItem = AvoidBackButton(part->backButton, currentItem, itemChoice.Count());
        }
    }
    const auto title = part->GetTitle(layout->showType ? ChoiceText(typeChoice, currentType) : "");
    if (auto content = DialogueOf(listBox)) {
        content->Update("", title, itemChoice, currentItem, nullptr, /*resetScroll=*/false);
        content->SetHeader(part->headerTexts->GetContent());
    } else {
        auto created = Make<DialogueContent>("", title, itemChoice, this, currentItem);
        created->SetHeader(part->headerTexts->GetContent());
        listBox->SetContent(created);
    }
    if (opening) {
        listBox->InitIn();
    }
    SelectOn(listBox, currentItem);
}

Ref<ShopWrapperShortcut> ShopScreen::SelectedItem() {
    // Null both for an index outside the list and for the back button, so callers need a single
    // check.
    return items.HasIndex(currentItem) ? items[currentItem] : Ref<ShopWrapperShortcut>();
}

// Descriptions and information on an offered combatant

void ShopScreen::ShowDescription(const std::string& description, const std::string& name, Ref<GUIBox> origin) {
    auto part = layout->descPart;
    // A selection reported while boxes are closing must not bring the description back: AnyBoxLeft
    // counts it, and the shop would wait for a box it has just opened.
    if (!layout->showDesc || !part || closeFlag || closeItemSel) {
        return;
    }
    // Whether to show a description is decided by the box that asks for it; an origin that is none
    // of these three is not held back.
    const bool hidden = (origin == buySellBox && !part->showInBuySell) || (origin == typeBox && !part->showInType) ||
                        (origin == listBox && !part->showInList);
    if ((description.empty() && !part->always) || hidden) {
        CloseBox(descriptionBox);
        return;
    }
    const bool opening = !GUIBox::IsActive(descriptionBox);
    if (opening) {
        descriptionBox = OpenBox(part->guiBoxID, /*controllable=*/false);
    }
    const auto title = part->GetTitle(name);
    if (auto content = DialogueOf(descriptionBox)) {
        // A new text starts at its top, whereas the lists keep their scroll position.
        content->Update(description, title, std::nullopt, 0, nullptr, /*resetScroll=*/true);
    } else {
        descriptionBox->SetContent(Make<DialogueContent>(description, title, std::nullopt, this));
    }
    if (opening) {
        descriptionBox->InitIn();
    }
}

void ShopScreen::ShowBuyCombatantInfo() {
    auto display = layout->buyCombatantInfo;
    auto entry = SelectedItem();
    auto hired = entry ? As<CombatantShortcut>(entry->Shortcut()) : Ref<CombatantShortcut>();
    // Moving to an entry that is no combatant, or to the back button, closes the box through this
    // path.
    if (!layout->showBuyCombatantInfo || !display || !hired || !hired->Combatant()) {
        CloseBox(buyCombatantInfoBox);
        return;
    }
    const bool opening = !GUIBox::IsActive(buyCombatantInfoBox);
    if (opening) {
        // As a dialogue the box is opened by a choice and waits for confirmation, so it must take
        // input. Otherwise it just follows the selection and stays passive.
        buyCombatantInfoBox = OpenBox(display->guiBoxID, /*controllable=*/display->asDialogue);
    }
    if (auto content = buyCombatantInfoBox->Content()) {
        display->UpdateOfferPage(content, hired->Combatant(), buyCombatantInfoPage);
    } else {
        buyCombatantInfoBox->SetContent(display->GetOfferPage(this, hired->Combatant(), buyCombatantInfoPage));
    }
    if (opening) {
        buyCombatantInfoBox->InitIn();
    }
}

// What the boxes report

void ShopScreen::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (locked || !origin) {
        return;
    }
    if (origin == buySellBox) {
        currentBS = index;
        auto buttons = layout->buySellPart->button;
        // A button entry may have no texts, or none for the current language; the description is
        // then asked for with empty texts, which closes it unless it is always shown.
        auto button = buttons.HasIndex(index) && buttons[index]->button ? buttons[index]->button : nullptr;
        auto text = button && button->button.HasIndex(CurrentLanguage()) ? button->button[CurrentLanguage()]
                                                                         : Ref<TextImageDescriptionContent>();
        ShowDescription(text ? text->description : "", text ? text->name : "", origin);
    } else if (origin == typeBox) {
        currentType = index;
        if (typeChoice.HasIndex(index)) {
            ShowDescription(typeChoice[index]->description, ChoiceText(typeChoice, index), origin);
        } else {
            ShowDescription("", "", origin);
        }
        // Both lists are visible in this display, so the items have to follow the selected type at
        // once.
        if (layout->display == MenuBoxDisplay::Multi) {
            ShowItems();
        }
    } else if (origin == listBox) {
        currentItem = index;
        auto tooltip = Qarn::GUI()->Tooltip();
        if (!itemChoice.HasIndex(index)) {
            ShowDescription("", "", origin);
            // A preview of the item selected before would otherwise stay in place with no item to
            // belong to.
            tooltip->SetPreview({});
        } else {
            ShowDescription(itemChoice[index]->description, ChoiceText(itemChoice, index), origin);
            // An empty entry is the back button, which has nothing to preview.
            if (auto entry = items[index]) {
                tooltip->SetPreview(Make<PreviewSelection>(combatant, std::nullopt, As<IPreviewable>(entry),
                                                           layout->listPart->enableTooltip, listBox));
            } else {
                tooltip->SetPreview({});
            }
            // The dialogue form is left out here, as it opens when the entry is chosen and not
            // while the player moves through the list.
            if (layout->showBuyCombatantInfo && layout->buyCombatantInfo && !layout->buyCombatantInfo->asDialogue) {
                ShowBuyCombatantInfo();
            }
        }
    }
    RenewInfoBox();
}

void ShopScreen::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (locked || !origin) {
        return;
    }
    if (origin == buySellBox) {
        // The choice may come from an entry that was not selected; the box's selection is moved
        // there first.
        if (index != currentBS) {
            SelectOn(buySellBox, index);
        }
        auto buttons = layout->buySellPart->button;
        if (!buttons.HasIndex(index)) {
            return;
        }
        // Has to be stored before the box closes: Closed reads the mode to open from currentBS.
        currentBS = index;
        if (buttons[index]->type == ShopMode::Exit) {
            Cancel(buySellBox);
        } else {
            // Nothing is opened here; ShowMode follows from Closed when the box is gone.
            buySellBox->InitOut();
        }
    } else if (origin == typeBox) {
        if (index != currentType) {
            SelectOn(typeBox, index);
        }
        if (!typeAction.HasIndex(index)) {
            return;
        }
        currentType = index;
        if (typeAction[index] == -1) {
            Cancel(typeBox);
            return;
        }
        switch (layout->display) {
            case MenuBoxDisplay::Same:
                // The open box changes its role from type list to item list. The swap has to come
                // first, as ShowItems then finds listBox active and replaces its content instead
                // of opening a second box.
                listBox = typeBox;
                typeBox = {};
                ShowItems();
                break;
            case MenuBoxDisplay::One:
                // The items follow from Closed once the type box is gone.
                typeBox->InitOut();
                break;
            case MenuBoxDisplay::Multi:
                if (listBox) {
                    listBox->SetFocus();
                }
                break;
            case MenuBoxDisplay::Sequence:
                // The type box stays open behind the item list, and its focus returns when the
                // items are cancelled.
                ShowItems();
                break;
        }
    } else if (origin == listBox) {
        if (index != currentItem) {
            SelectOn(listBox, index);
        }
        if (!items.HasIndex(index)) {
            return;
        }
        currentItem = index;
        auto entry = items[index];
        if (!entry) {
            Cancel(listBox);
        } else if (mode == ShopMode::Sell) {
            StartSale(entry);
        } else if (entry->IsCombatant() && layout->showBuyCombatantInfo && layout->buyCombatantInfo &&
                   layout->buyCombatantInfo->asDialogue) {
            ShowBuyCombatantInfo();
        } else {
            StartPurchase(entry);
        }
    } else if (origin == buyCombatantInfoBox) {
        // The entry is looked up again by the current index, as the list may have been rebuilt
        // while the dialogue was open.
        if (auto entry = SelectedItem(); entry && entry->IsCombatant()) {
            StartPurchase(entry);
        }
    }
}

void ShopScreen::Canceled(Ref<GUIBox> origin) {
    if (locked || !origin) {
        return;
    }
    // The sound belongs to the player's cancel. The back buttons call Cancel directly and so do
    // not play it from here.
    origin->Audio()->PlayCancel();
    Cancel(origin);
}

void ShopScreen::Cancel(Ref<GUIBox> origin) {
    if (!origin) {
        return;
    }
    if (origin == buySellBox) {
        // Set before any box closes, so that Closed crosses the boxes off instead of opening a
        // list.
        closeFlag = true;
        CloseBox(buySellBox);
        CloseBox(nameBox);
        CloseBox(descriptionBox);
        CloseBackground();
        CheckShopClosed();
    } else if (origin == typeBox) {
        CloseItemSelection();
    } else if (origin == listBox) {
        // Without a type list there is nothing to step back to among the lists, so the whole
        // selection closes.
        if (!layout->showType || !layout->typePart) {
            CloseItemSelection();
            return;
        }
        switch (layout->display) {
            case MenuBoxDisplay::Same: {
                // The reverse of the swap in ChoiceSelected: the same box becomes the type list
                // again, and ShowTypes renews its content.
                typeBox = listBox;
                listBox = {};
                ShowTypes();
                break;
            }
            case MenuBoxDisplay::One:
                // Closed brings the type list back once this box is gone.
                listBox->InitOut();
                break;
            case MenuBoxDisplay::Multi:
                if (typeBox) {
                    typeBox->SetFocus();
                }
                break;
            case MenuBoxDisplay::Sequence:
                listBox->InitOut();
                if (typeBox) {
                    typeBox->SetFocus();
                }
                break;
        }
    } else if (origin == buyCombatantInfoBox) {
        buyCombatantInfoBox->InitOut();
        // The list is renewed and focused straight away, without waiting for the information box
        // to finish closing.
        ShowItems();
        listBox->SetFocus();
    }
}

void ShopScreen::CloseItemSelection() {
    // Set ahead of the closing, because Closed and ShowDescription read it to keep the lists and
    // the description from opening again.
    closeItemSel = true;
    CloseBox(typeBox);
    CloseBox(listBox);
    CloseBox(infoBox);
    CloseBox(userInfoBox);
    CloseBox(buyCombatantInfoBox);
    // Without a mode box the shop ends after the lists, so the name, the description and the
    // background go as well. With one, the name goes just where it is not meant to be shown beside
    // the mode box.
    if (!layout->showBuySell) {
        CloseBox(descriptionBox);
        CloseBox(nameBox);
        CloseBackground();
    } else if (GUIBox::IsActive(nameBox) && layout->namePart && !layout->namePart->inBuySell) {
        nameBox->InitOut();
    }
    CheckItemSelectionClosed();
}

void ShopScreen::Close() {
    if (!open) {
        return;
    }
    // The exchange menu shows the trade in this case, so the screen is closed and the steps for
    // the shop's own boxes are skipped.
    if (menuScreen) {
        menuScreen->Close();
        return;
    }
    // From here on Closed opens nothing more, and the last box to go ends the shop.
    closeFlag = true;
    for (auto box :
         {buySellBox, nameBox, descriptionBox, typeBox, listBox, infoBox, userInfoBox, buyCombatantInfoBox}) {
        CloseBox(box);
    }
    for (auto question : {layout->buyQuestion, layout->sellQuestion}) {
        if (question && question->IsOpen()) {
            question->Close();
        }
    }
    if (auto quantity = openQuantitySelection) {
        // Emptied before the selection is closed, so the shop no longer holds it while it closes.
        // A QuantityCallback arriving then returns early because closeFlag is set.
        openQuantitySelection = {};
        quantity->Close();
    }
    CloseBackground();
    // With no box left there would be no later call of Closed to end the shop, so the check is
    // made here too.
    CheckShopClosed();
}

bool ShopScreen::AnySelectionBoxLeft() {
    // Tests the fields and not whether the boxes are active: a box that is still moving out counts
    // as left until Closed empties its field.
    return typeBox || listBox || infoBox || userInfoBox || buyCombatantInfoBox;
}

bool ShopScreen::AnyBoxLeft() {
    return buySellBox || nameBox || descriptionBox || AnySelectionBoxLeft();
}

void ShopScreen::CheckShopClosed() {
    if (closeFlag && !AnyBoxLeft()) {
        // Cleared before CloseShop, so that further checks do not end the shop a second time.
        closeFlag = false;
        CloseShop();
    }
}

void ShopScreen::CheckItemSelectionClosed() {
    // The name box is waited for just where the shop has no mode box and ends with the lists;
    // otherwise it may stay open beside the mode box.
    if (!closeItemSel || AnySelectionBoxLeft() || (!layout->showBuySell && nameBox)) {
        return;
    }
    // The description is not among the boxes waited for, so it is ended at once here and does not
    // linger into the next step.
    if (descriptionBox) {
        descriptionBox->SetOutDone();
        descriptionBox = {};
    }
    closeItemSel = false;
    if (layout->showBuySell && layout->buySellPart) {
        ShowBuySell();
    } else {
        CloseShop();
    }
}

// A box that has finished closing. While the lists close on the way back, the display that shows one list at a
// time must not open the other one: that kept a shop without mode buttons from ever being left.
void ShopScreen::Closed(Ref<GUIBox> origin) {
    if (!origin) {
        return;
    }
    // These fields are emptied here just while the whole shop closes. In any other case the steps
    // further down do it, as some of them lead on to another box.
    for (auto field : {&buySellBox, &nameBox, &descriptionBox, &infoBox, &userInfoBox, &buyCombatantInfoBox}) {
        if (closeFlag && *field == origin) {
            *field = {};
        }
    }
    if (closeFlag) {
        if (typeBox == origin) {
            typeBox = {};
        }
        if (listBox == origin) {
            listBox = {};
        }
        CheckShopClosed();
        return;
    }
    // In this display the closing of one list is the signal to open the other, in both directions.
    const bool oneAtATime = layout->display == MenuBoxDisplay::One && !closeItemSel;
    if (origin == buySellBox) {
        // currentBS still holds the button chosen before the box closed, and its type becomes the
        // mode.
        buySellBox = {};
        auto buttons = layout->buySellPart->button;
        ShowMode(buttons.HasIndex(currentBS) ? buttons[currentBS]->type : ShopMode::Buy);
    } else if (origin == typeBox) {
        typeBox = {};
        if (oneAtATime) {
            ShowItems();
        }
    } else if (origin == listBox) {
        listBox = {};
        if (oneAtATime && layout->showType && layout->typePart) {
            ShowTypes();
        }
    } else {
        for (auto field : {&nameBox, &descriptionBox, &infoBox, &userInfoBox, &buyCombatantInfoBox}) {
            if (*field == origin) {
                *field = {};
            }
        }
    }
    // Runs after each box that goes while the shop stays open, but has no effect until
    // CloseItemSelection has set its flag and the last of the awaited fields is empty.
    CheckItemSelectionClosed();
}

void ShopScreen::QuantityCallback(Ref<IShortcut> /*shortcut*/, int quantity, QuantitySelectionMode selectionMode) {
    openQuantitySelection = {};
    // Renewing the lists would work against the closing that is already under way.
    if (closeFlag) {
        return;
    }
    // Buying closes the lists when the stock has run out, selling when the user has nothing left
    // that the shop takes, each if the layout asks for it.
    if ((selectionMode == QuantitySelectionMode::Buy && layout->buyAutoClose && itemList->IsEmpty()) ||
        (selectionMode == QuantitySelectionMode::Sell && layout->sellAutoClose && !HasSellable())) {
        CloseItemSelection();
        return;
    }
    if (GUIBox::IsActive(typeBox)) {
        // The types are renewed first: a trade can remove or add a type, and ShowItems filters by
        // the list made here.
        ShowTypes();
    }
    if (GUIBox::IsActive(listBox)) {
        ShowItems();
        listBox->SetFocus();
    }
    if (layout->buyCombatantInfo && layout->buyCombatantInfo->asDialogue && GUIBox::IsActive(buyCombatantInfoBox)) {
        // A quantity below 1 means that nothing was traded, so the player goes back to the
        // combatant's dialogue. After a trade the dialogue has done its work and closes.
        if (quantity < 1) {
            buyCombatantInfoBox->SetFocus();
        } else {
            buyCombatantInfoBox->InitOut();
        }
    }
    RenewInfoBox();
}

void ShopScreen::Refresh() {
    // While the mode box is open the lists are not, so its content is all there is to renew.
    if (GUIBox::IsActive(buySellBox)) {
        buySellBox->SetContent(layout->buySellPart->GetContent(this, shopID, currentBS));
        SelectOn(buySellBox, currentBS);
        return;
    }
    if (GUIBox::IsActive(infoBox)) {
        ShowInfoBox();
    }
    if (GUIBox::IsActive(userInfoBox)) {
        ShowUserInfoBox();
    }
    if (GUIBox::IsActive(buyCombatantInfoBox)) {
        ShowBuyCombatantInfo();
    }
    // Types before items again, for the filter in CreateItemChoices.
    if (GUIBox::IsActive(typeBox)) {
        ShowTypes();
    }
    if (GUIBox::IsActive(listBox)) {
        ShowItems();
    }
}

// Keys

bool ShopScreen::Tick(Ref<GUIBox> origin) {
    if (locked) {
        // The same result as after a handled key, so a locked shop reacts to none of the keys
        // below.
        return true;
    }
    if (layout->useCloseKey) {
        auto key = Qarn::InputKeys()->Get(layout->closeKeyID);
        if (key && key->GetButton()) {
            // Resets the key so that the press that closes the shop is not taken up again
            // elsewhere.
            key->ResetInput();
            Qarn::MenuSettings()->audio->Play(layout->closeAudioType);
            Close();
            return true;
        }
    }
    if (origin && (origin == typeBox || origin == listBox)) {
        if (layout->sorting->ChangeSorting(currentSorting)) {
            // The stock is still in its old order, and Refresh would leave it so without this.
            itemListSorted = false;
            Refresh();
            return true;
        }
        // The page keys are tried on one box after another, and the first that uses them ends the
        // tick, so a single press does not turn pages in two boxes.
        if (layout->showInfo && layout->infoPart && GUIBox::IsActive(infoBox) &&
            layout->infoPart->pageKeys->UsePageKeys(infoBox, layout->infoPart->page.Count(),
                                                    QARN_BIND(this, ChangeInfoPage))) {
            return true;
        }
        if (layout->showComInfo && layout->comInfoPart && GUIBox::IsActive(userInfoBox) &&
            layout->comInfoPart->pageKeys->UsePageKeys(userInfoBox, layout->comInfoPart->page.Count(),
                                                       QARN_BIND(this, ChangeUserInfoPage))) {
            return true;
        }
        if (layout->showBuyCombatantInfo && layout->buyCombatantInfo && GUIBox::IsActive(buyCombatantInfoBox) &&
            layout->buyCombatantInfo->pageKeys->UsePageKeys(buyCombatantInfoBox, layout->buyCombatantInfo->page.Count(),
                                                            QARN_BIND(this, ChangeBuyCombatantInfoPage))) {
            return true;
        }
    }
    // Not limited to the lists: the user can be changed from whichever box is ticking, the mode
    // box included.
    if (layout->allowComChange && origin) {
        if (Qarn::InputKeys()->Get(layout->prevKeyID)->GetButton()) {
            origin->Audio()->PlayUserChange();
            ChangeUser(-1);
        } else if (Qarn::InputKeys()->Get(layout->nextKeyID)->GetButton()) {
            origin->Audio()->PlayUserChange();
            ChangeUser(1);
        }
    }
    return false;
}

void ShopScreen::ChangeUser(int offset) {
    auto group = Qarn::Game()->ActiveGroup();
    if (!group || !combatant) {
        return;
    }
    // The restriction to the battle members wins where both options are set.
    const auto scope = layout->changeOnlyBattle     ? MenuCombatantScope::Battle
                       : layout->changeBattleSorted ? MenuCombatantScope::GroupBattleSorted
                                                    : MenuCombatantScope::Group;
    // Without another member at that offset the user stays as it is.
    if (auto next = group->GetOffset(combatant, offset, scope)) {
        SetUser(next);
    }
}

void ShopScreen::ChangeInfoPage(int change) {
    if (GUIBox::IsActive(infoBox)) {
        // The box is active at this point, so the call that follows replaces its content and does
        // not open it again.
        infoPage = TurnPage(infoPage, change, layout->infoPart->page.Count());
        ShowInfoBox();
    }
}

void ShopScreen::ChangeUserInfoPage(int change) {
    if (GUIBox::IsActive(userInfoBox)) {
        userInfoPage = TurnPage(userInfoPage, change, layout->comInfoPart->page.Count());
        ShowUserInfoBox();
    }
}

void ShopScreen::ChangeBuyCombatantInfoPage(int change) {
    if (GUIBox::IsActive(buyCombatantInfoBox)) {
        buyCombatantInfoPage = TurnPage(buyCombatantInfoPage, change, layout->buyCombatantInfo->page.Count());
        ShowBuyCombatantInfo();
    }
}

// Focus and buttons

void ShopScreen::FocusGained(Ref<GUIBox> origin) {
    if (!origin) {
        return;
    }
    if (origin == buySellBox) {
        SelectOn(buySellBox, currentBS);
    } else if (origin == typeBox && GUIBox::IsActive(typeBox)) {
        SelectOn(typeBox, currentType);
        // In this display the items belong to a step after the types, so returning to the types
        // closes them, even if the focus moved there without a cancel.
        if (layout->display == MenuBoxDisplay::Sequence) {
            CloseBox(listBox);
        }
    } else if (origin == listBox && GUIBox::IsActive(listBox)) {
        SelectOn(listBox, currentItem);
    }
}

void ShopScreen::FocusLost(Ref<GUIBox> origin) {
    if (origin && origin == listBox) {
        // The preview shows the effect of the selected item, which no longer applies when the
        // player leaves the list.
        Qarn::GUI()->Tooltip()->SetPreview({});
    }
}

bool ShopScreen::IsFocused() {
    // The description and the two info boxes are left out, as OpenBox makes them without control.
    for (auto box : {nameBox, buySellBox, typeBox, listBox, buyCombatantInfoBox}) {
        if (box && box->Focused()) {
            return true;
        }
    }
    return false;
}

bool ShopScreen::ShowOKButton(Ref<GUIBox> origin) {
    // Other boxes are answered by picking one of their choices; the combatant's dialogue is the
    // one that needs buttons to confirm or leave.
    return origin && origin == buyCombatantInfoBox && layout->buyCombatantInfo && layout->buyCombatantInfo->asDialogue;
}

bool ShopScreen::ShowCancelButton(Ref<GUIBox> origin) {
    return ShowOKButton(origin);
}

Ref<SortOption> ShopScreen::GetCurrentSortingOption() {
    auto options = layout->sorting->sortOption;
    // Null for an index outside the options, in which case CreateItemChoices falls back to the
    // list part's sorter.
    return options.HasIndex(currentSorting) ? options[currentSorting] : Ref<SortOption>();
}

}  // namespace QarnFramework
