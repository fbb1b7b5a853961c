/*
 * Runs the item box dialogue. Show with a collector wraps it in an inventory view; the plain Show
 * builds choices and texts from that view, then opens the GUI box or updates the open one, whose
 * callbacks lead back here. Taking and dropping go through a quantity call with one callback that
 * adds to the receiving side and one that removes from the giving side, and the dialogue is then
 * built anew. Close starts the closing, and Closed drops the view and tells the collector.
 */
#include "framework/items/trade/item_box_choice.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/collection_texts.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/items/trade/item_collector.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

QARN_CLASS(ItemBoxChoice, BaseData) {
    QARN_STORED_WITH(menuScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(messageEmpty, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemText, Per(QarnDataType::Language));
    QARN_STORED_WITH(notCollectableText, Per(QarnDataType::Language));
    QARN_STORED(animateBefore, animateAfter, useInventoryExchangeMenu, enableDrag, enableClick, clickCount,
                enableTooltip, receiveDrops, dropQuantity, takeQuantity, useInventoryAddType, allowCancel, autoClose,
                useItemButtons, useChoice, useTitle, contentLayout, lineSeparation, separator, useNotCollectable,
                showTakeAll, takeAllFirst, takeAllButton, showExit, exitFirst, exitButton, showDescription,
                description);
    QARN_MEANS(menuScreenID, "The menu screen opened for the box, with `useInventoryExchangeMenu`.");
    QARN_MEANS(guiBoxID, "The GUI box the dialogue is shown in.");
    QARN_MEANS(title,
               "The dialogue's title, with `useTitle`: `%n`, `%sn`, `%d` and `%i` give the box's name, short name, "
               "description and icon, `%tn` and the rest those of its type.");
    QARN_MEANS(message,
               "The dialogue's text while the box holds something: `%items` gives the list of its content, and the "
               "codes of `title` work too.");
    QARN_MEANS(messageEmpty, "The dialogue's text once the box is empty; the codes of `title`.");
    QARN_MEANS(itemText,
               "How each thing is written in `%items`: `%n` and the rest give the thing, `%tn` and the rest its type, "
               "`%` its quantity.");
    QARN_MEANS(notCollectableText,
               "With `useNotCollectable`, how a thing the leader's inventory has no room for is written in `%items`.");
    QARN_MEANS(animateBefore, "What the leader plays before the box opens.");
    QARN_MEANS(animateAfter, "What the leader plays after the box is closed.");
    QARN_MEANS(useInventoryExchangeMenu,
               "Opens the box in the inventory exchange of the menu screen `menuScreenID` in place of the dialogue.");
    QARN_MEANS(enableDrag, "The box's content can be dragged out of the dialogue onto a combatant to give it to them.");
    QARN_MEANS(enableClick, "A thing is taken by clicking it `clickCount` times.");
    QARN_MEANS(clickCount, "How many clicks take a thing, with `enableClick`.");
    QARN_MEANS(enableTooltip, "Shows a tooltip for the thing under the pointer.");
    QARN_MEANS(receiveDrops,
               "Things dragged from an inventory onto the dialogue go into the box, as many as its limits allow.");
    QARN_MEANS(dropQuantity, "Asks how many of a dropped thing go into the box; none puts in the default quantity.");
    QARN_MEANS(takeQuantity, "Asks how many of a thing are taken out of the box.");
    QARN_MEANS(useInventoryAddType,
               "The box sorts what it holds into entries by the things' add types, as an inventory does; off, each "
               "stored entry stays one.");
    QARN_MEANS(allowCancel, "Cancel closes the dialogue; without `useItemButtons` it also brings a cancel button.");
    QARN_MEANS(autoClose, "The dialogue closes by itself once the box is empty.");
    QARN_MEANS(useItemButtons,
               "Lists each thing in the box as a button that takes it; off, the content is only named in `message`.");
    QARN_MEANS(useChoice,
               "Without `useItemButtons`, brings both `takeAllButton` and `exitButton`, whatever `showTakeAll` and "
               "`showExit` say.");
    QARN_MEANS(useTitle, "Gives the dialogue the title `title`.");
    QARN_MEANS(contentLayout, "How each thing's button shows its name, icon and information.");
    QARN_MEANS(lineSeparation,
               "Writes each thing of `%items` on a line of its own; off, they are joined by `separator`.");
    QARN_MEANS(separator, "What stands between the things of `%items` without `lineSeparation`.");
    QARN_MEANS(useNotCollectable, "Writes a thing the leader has no room for with `notCollectableText`.");
    QARN_MEANS(showTakeAll, "Adds `takeAllButton`, which takes all the box holds, while the box is not empty.");
    QARN_MEANS(takeAllFirst, "Puts `takeAllButton` before the content's buttons; off, after them.");
    QARN_MEANS(takeAllButton, "The button of `showTakeAll`.");
    QARN_MEANS(showExit, "Adds `exitButton`, which closes the dialogue.");
    QARN_MEANS(exitFirst, "Puts `exitButton` before the other buttons; off, after them.");
    QARN_MEANS(exitButton, "The button of `showExit`.");
    QARN_MEANS(showDescription, "Shows the selected thing's description in `description`.");
    QARN_MEANS(description, "The description box of `showDescription`.");
    // The references made while the dialogue runs, named apart from the stored fields. The other
    // run-time members, choiceActions and current, are plain numbers.
    QARN_HOLDS(box, inventory, itemList, choices);
}

namespace {

// Both codes are negative because choiceActions also holds list positions, which start at 0.
constexpr int kItemBoxTakeAll = -2;
constexpr int kItemBoxExit = -1;

Ref<Combatant> ItemBoxLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

/// The most of it that may still be put into a box that holds `held` of it; -1 without a limit.
int ItemBoxRoomFor(Ref<IShortcut> shortcut, int held) {
    // Things that are neither items nor equipment keep this -1 and so have no limit.
    int limit = -1;
    if (auto goods = As<ItemShortcut>(shortcut)) {
        limit = goods->Setting()->QuantityLimit();
    } else if (auto equipment = As<EquipShortcut>(shortcut)) {
        limit = equipment->Setting()->QuantityLimit();
    }
    // A limit of 10 with 7 held leaves room for 3. With 12 held the difference is -2, which must
    // become 0, since a negative result would read as no limit.
    return limit < 0 ? -1 : std::max(0, limit - held);
}

}  // namespace

// The default item text writes a Potion with the quantity text 3 as "Potion (3)". title and
// notCollectableText start without entries, so InLanguage gives an empty text for them until data
// fills them.
ItemBoxChoice::ItemBoxChoice()
    : message(PerLanguage("")), messageEmpty(PerLanguage("")), itemText(PerLanguage("%n (%)")) {}

// Older data had other names for some switches, buttons as bare arrays, and one animation.
void ItemBoxChoice::SetData(Ref<DataObject> data) {
    // The stored fields have to be read first: the button upgrades below depend on useChoice,
    // showTakeAll and showExit.
    BaseData::SetData(data);
    data->Get("enableDoubleClick", enableClick);
    data->Get("autoStack", useInventoryAddType);
    if (useChoice || showTakeAll) {
        CollectionTexts::UpgradeButton(data, "takeAllButton", takeAllButton);
    }
    if (useChoice || showExit) {
        CollectionTexts::UpgradeButton(data, "exitButton", exitButton);
    }
    // The old switch marks data whose animation fields lie directly among the dialogue's own, so
    // the new animation reads them from the same data object.
    if (data->Contains(DataKind::Bool, "useAnimation")) {
        animateBefore = Make<ItemCollectionAnimation>();
        animateBefore->SetData(data);
    }
}

// Showing

void ItemBoxChoice::Show(Ref<ItemCollector> collector) {
    if (!collector) {
        return;
    }
    auto leader = ItemBoxLeader();
    if (!leader) {
        // Nothing has been opened at this point, so Closed will never run for this collector. It
        // has to be told here that the collection is over, with false as nothing took place.
        collector->CollectionFinished(false);
        return;
    }
    if (useInventoryExchangeMenu) {
        // This view reports the end to the collector itself, through EventEnded. The members box
        // and inventory are not touched on this path, so the dialogue's own handlers have no part
        // in the exchange.
        auto view = Make<ItemBoxCollectorInventory>(collector, /*callCollectionFinished=*/true);
        Qarn::MenuScreens()->Get(menuScreenID)->ShowInventoryExchange(view, leader->Inventory(), view->Inventory());
        return;
    }
    current = 0;
    // With false, the view writes each change back to the collector at once and leaves the final
    // report to Closed. Passing true here would have the collector miss the changes made in the
    // dialogue.
    inventory = Make<ItemBoxCollectorInventory>(collector, /*callCollectionFinished=*/false);
    Show();
}

void ItemBoxChoice::Show() {
    if (!inventory) {
        return;
    }
    auto leader = ItemBoxLeader();
    // The three lists are filled anew on each call. The stock has to be read before the buttons
    // and the texts are made, since the take-all button and the item list text both depend on
    // itemList.
    itemList.Clear();
    inventory->Inventory()->GetAll(ContentKinds::All(), -1, /*checkParent=*/false, itemList);
    choices.Clear();
    choiceActions.Clear();
    if (useItemButtons) {
        for (int i = 0; i < itemList.Count(); ++i) {
            choices.Add(ContentChoice(itemList[i], leader));
            choiceActions.Add(i);
        }
    }
    // Without content buttons, the plain choice switch brings both buttons as well.
    const bool plainChoice = !useItemButtons && useChoice;
    // The emptiness test has to stand before any button is added, because AddButton puts nulls
    // into itemList and an empty box would then no longer look empty.
    if (!itemList.IsEmpty() && (showTakeAll || plainChoice) && takeAllButton) {
        AddButton(takeAllButton, kItemBoxTakeAll, takeAllFirst);
    }
    // The exit button is added second and so ends up outermost. With things A and B, both buttons
    // first give exit, take all, A, B; both last give A, B, take all, exit.
    if ((showExit || plainChoice) && exitButton) {
        AddButton(exitButton, kItemBoxExit, exitFirst);
    }
    const auto text = Message();
    const auto name = Title();
    // A box that is on its way out is not reused. Once the new one is stored in the member, late
    // callbacks of the old box fail the origin test in the handlers and cannot end the new
    // dialogue.
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->SetContent(Make<DialogueContent>(text, name, choices, this, current));
        box->InitIn();
    } else if (auto dialogue = As<DialogueContent>(box->Content())) {
        dialogue->Update(text, name, choices, current, nullptr, /*resetScroll=*/false);
    }
    // Taking things shortens the list, so the remembered position may lie past its end. With 4
    // choices left and current at 4, the selection moves to 3; without choices it is 0.
    current = choices.IsEmpty() ? 0 : std::clamp(current, 0, choices.Count() - 1);
    if (box->Content()) {
        box->Content()->SetSelection(current);
    }
}

Ref<ChoiceContent> ItemBoxChoice::ContentChoice(Ref<IShortcut> shortcut, Ref<Combatant> leader) {
    auto choice = contentLayout->GetChoiceContentForShortcut(shortcut, leader);
    choice->isDragable = enableDrag;
    choice->clickCount = enableClick ? clickCount : 0;
    choice->isTooltip = enableTooltip;
    // The drag data also serves clicks and tooltips, so one of the three switches is enough to
    // attach it.
    if (enableDrag || enableClick || enableTooltip) {
        choice->SetData(shortcut->GetDrag(leader));
    }
    // Only a count of exactly 0 turns the choice inactive; a negative answer counts as room, as it
    // does in the item list text.
    choice->SetActive(leader->Inventory()->GetAllowedCount(shortcut) != 0);
    return choice;
}

// A button choice has no content: a null keeps the contents aligned with the choices.
void ItemBoxChoice::AddButton(Ref<ContentButton> button, int action, bool first) {
    auto choice = contentLayout->GetChoiceContentForButton(button);
    if (first) {
        choices.Insert(0, choice);
        choiceActions.Insert(0, action);
        itemList.Insert(0, Ref<IShortcut>());
    } else {
        choices.Add(choice);
        choiceActions.Add(action);
        itemList.Add(Ref<IShortcut>());
    }
}

void ItemBoxChoice::Refresh() {
    auto view = inventory ? inventory->Inventory() : Ref<QarnFramework::Inventory>();
    // Emptiness is asked of the view and not of itemList, which may hold nulls for the buttons and
    // still shows the state before the change.
    if (autoClose && view && view->IsEmpty()) {
        Close();
    } else {
        Show();
    }
}

// Texts

std::string ItemBoxChoice::Message() {
    auto view = inventory ? inventory->Inventory() : Ref<QarnFramework::Inventory>();
    std::string text;
    if (!view || view->IsEmpty()) {
        text = CollectionTexts::InLanguage(messageEmpty);
    } else {
        // The item list has to go in before the box's codes. "%items" begins with the icon code
        // "%i", so BoxCodes run first would leave the box's icon followed by "tems".
        text = Text::Replace(CollectionTexts::InLanguage(message), "%items", GetItemListText());
    }
    return BoxCodes(std::move(text));
}

std::string ItemBoxChoice::Title() {
    return useTitle ? BoxCodes(CollectionTexts::InLanguage(title)) : std::string();
}

std::string ItemBoxChoice::BoxCodes(std::string text) {
    // Without a view or a content the codes are still replaced, by nothing, so that no raw code
    // shows up in the dialogue.
    auto content = inventory ? Ref<IContentSimple>(inventory->Content()) : Ref<IContentSimple>();
    text = CollectionTexts::ReplaceContent(std::move(text), content);
    return CollectionTexts::ReplaceType(std::move(text), content ? CollectionTexts::TypeOf(content) : nullptr);
}

std::string ItemBoxChoice::GetItemListText() {
    auto leader = ItemBoxLeader();
    std::string text;
    bool first = true;
    for (auto shortcut : itemList) {
        // The list may hold nulls for the buttons. This also runs without item buttons, where the
        // text is what names the content.
        if (!ShortcutHelper::IsInventoryShortcut(shortcut)) {
            continue;
        }
        // The separator depends on what has been written and not on the position. With the
        // take-all button first, A stands at position 1 and must still start the text without a
        // separator.
        if (!first) {
            text += lineSeparation ? "\n" : separator;
        }
        first = false;
        // Without a leader nothing counts as blocked, and the normal item text is used.
        const bool blocked = useNotCollectable && leader && leader->Inventory()->GetAllowedCount(shortcut) == 0;
        text += CollectionTexts::ReplaceWithType(CollectionTexts::InLanguage(blocked ? notCollectableText : itemText),
                                                 shortcut);
    }
    return text;
}

// Taking and putting

void ItemBoxChoice::TakeQuantity(Ref<IShortcut> shortcut, Ref<Combatant> receiver) {
    auto leader = ItemBoxLeader();
    auto target = receiver->Inventory();
    // Data can leave the field unset. A call with default settings then takes its place, so taking
    // still runs through the same two callbacks.
    auto call = takeQuantity ? takeQuantity : Make<QuantityCall>();
    call->Call(Make<QuantityData>(
        leader, /*inPause=*/false, Ref<IQuantityCallback>(), shortcut, target->GetAllowedQuantity(shortcut, -1),
        target->GetCount(shortcut), 0, target->GetMoney(0), shortcut->BuyPrice(leader), QuantitySelectionMode::Give,
        Bind(
            this,
            [](Ref<QarnFramework::Inventory> into, Ref<IShortcut> taken, bool notify, bool console, bool mark) {
                return into->AddAccess(taken, notify, console, mark);
            },
            target),
        QARN_BIND(this, RemoveQuantity)));
}

void ItemBoxChoice::RemoveQuantity(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) {
    if (!inventory) {
        return;
    }
    inventory->Inventory()->RemoveAccess(shortcut, quantity, showNotification, showConsole);
    // Refresh has to follow the removal, as it looks at what is left: taking the last thing closes
    // a box with autoClose, and otherwise the list is built again with the smaller stock.
    Refresh();
}

// Only what fits goes in: the giver loses a dropped unit only once the box has taken it.
bool ItemBoxChoice::AddQuantity(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) {
    // The answer false tells the caller that the box has not taken the unit. Neither the stock nor
    // the dialogue has changed then.
    if (!inventory || !inventory->Inventory()->CanCollect(shortcut, -1)) {
        return false;
    }
    inventory->Inventory()->AddAccess(shortcut, showNotification, showConsole, markNewContent);
    Show();
    return true;
}

// Choices

bool ItemBoxChoice::ShowOKButton(Ref<GUIBox> /*origin*/) {
    return true;
}

bool ItemBoxChoice::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !useItemButtons && allowCancel;
}

void ItemBoxChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin != box || !inventory) {
        return;
    }
    // An index outside the choices falls back by mode: with item buttons it closes the dialogue,
    // without them it takes everything. The second case lets a plain message dialogue without
    // buttons collect the box.
    const int action =
        choiceActions.HasIndex(index) ? choiceActions[index] : (useItemButtons ? kItemBoxExit : kItemBoxTakeAll);
    if (action < 0 && action != kItemBoxTakeAll) {
        Close();
        return;
    }
    // Only the active group's leader takes from the box, and a game that has ended has none.
    auto leader = ItemBoxLeader();
    if (!leader) {
        return;
    }
    if (action >= 0) {
        // The list is read at the choice's index, not at the action's number, which was given
        // before buttons were put in front. With exit first, the list is null, A, B and the
        // actions are -1, 0, 1: choice 1 is A, while position 0 is the button's null.
        TakeQuantity(itemList[index], leader);
    } else {
        // Things the leader cannot collect stay in the box, so Refresh may well show the dialogue
        // again even with autoClose.
        inventory->TakeAll(leader);
        Refresh();
    }
}

void ItemBoxChoice::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin != box || !choiceActions.HasIndex(index)) {
        return;
    }
    // Kept so that the next Show selects the same place again and FocusGained can bring back its
    // preview.
    current = index;
    auto tooltip = Qarn::GUI()->Tooltip();
    // Without content buttons the contents do not stand at the places of the choices: the action tells the kind.
    auto shortcut = choiceActions[index] >= 0 ? itemList[index] : Ref<IShortcut>();
    if (!shortcut) {
        // A button has nothing to preview, so the preview of the thing selected before has to go.
        // The button's own description is still shown, without a shortcut.
        tooltip->SetPreview({});
        ShowDescription(choices[index], nullptr);
        return;
    }
    tooltip->SetPreview(
        Make<PreviewSelection>(ItemBoxLeader(), std::nullopt, As<IPreviewable>(shortcut), enableTooltip, box));
    ShowDescription(choices[index], shortcut);
}

void ItemBoxChoice::ShowDescription(Ref<ChoiceContent> choice, Ref<IShortcut> shortcut) {
    if (showDescription && description) {
        auto content = choice->Content();
        description->Show(choice->description, content ? content->text : std::string(), shortcut);
    }
}

void ItemBoxChoice::FocusGained(Ref<GUIBox> origin) {
    // Brings back the preview that FocusLost removed. The action is tested as well as the entry:
    // without item buttons, itemList can hold a thing at the place of a button.
    if (origin == box && itemList.HasIndex(current) && choiceActions.HasIndex(current) && choiceActions[current] >= 0 &&
        itemList[current]) {
        Qarn::GUI()->Tooltip()->SetPreview(Make<PreviewSelection>(
            ItemBoxLeader(), std::nullopt, As<IPreviewable>(itemList[current]), enableTooltip, box));
    }
}

void ItemBoxChoice::FocusLost(Ref<GUIBox> origin) {
    if (origin == box) {
        Qarn::GUI()->Tooltip()->SetPreview({});
    }
}

void ItemBoxChoice::Canceled(Ref<GUIBox> origin) {
    // This guards the cancel input itself. With item buttons no cancel button is shown, yet
    // cancelling still closes the dialogue if allowCancel is set.
    if (origin == box && allowCancel) {
        box->Audio()->PlayCancel();
        Close();
    }
}

// Only starts the closing. The members box and inventory stay set until the GUI box reports
// Closed, and the collector hears nothing before that.
void ItemBoxChoice::Close() {
    if (GUIBox::IsActive(box)) {
        box->InitOut();
        if (showDescription && description && description->IsOpened()) {
            description->Close(/*closeImmediately=*/false);
        }
    }
}

void ItemBoxChoice::Closed(Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    // The collector is reached through the view, so it has to be fetched before the view is
    // dropped.
    auto collector = inventory ? inventory->Collector() : Ref<ItemCollector>();
    box = {};
    inventory = {};
    Qarn::GUI()->Tooltip()->SetPreview({});
    // Told last, when the members are already cleared. If the collector showed this dialogue again
    // from within the call, clearing afterwards would wipe out the new box and view.
    if (collector) {
        collector->CollectionFinished(true);
    }
}

// Dragging

bool ItemBoxChoice::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    // The wrapper is filled by IsShortcut, so the tests that read it have to stand after that
    // call.
    if (combatant && inventory && drag && drag->IsShortcut(wrapper) && Qarn::MenuSettings()->CanGive(combatant) &&
        ShortcutHelper::IsInventoryShortcut(wrapper->Shortcut())) {
        TakeQuantity(wrapper->Shortcut(), combatant);
    }
    // The result is the same whether or not TakeQuantity was started, so it does not tell the
    // caller that something was given.
    return false;
}

void ItemBoxChoice::ChoiceDropped(int /*index*/, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                  GUIBoxAudioType& /*dropSound*/) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (origin != box || !receiveDrops || !inventory || !drag || !drag->IsShortcut(wrapper)) {
        return;
    }
    auto dropped = wrapper->Shortcut();
    auto giver = wrapper->User();
    if (!giver || !ShortcutHelper::IsInventoryShortcut(dropped)) {
        return;
    }
    // The amount on offer is narrowed in steps: the thing's own quantity limit, the quantity
    // dragged, then the box's space. With a limit of 10, 7 in the box and 8 dragged, room is 3 and
    // most becomes 3; if the space takes 2, then 2 are offered.
    const int room = ItemBoxRoomFor(dropped, ShortcutHelper::GetCount(itemList, dropped));
    if (room == 0) {
        return;
    }
    int most = dropped->Quantity();
    // A room of -1 means no limit and must not reach the minimum, where it would turn the amount
    // negative.
    if (room > 0) {
        most = std::min(most, room);
    }
    most = std::min(most, BoxSpaceFor(dropped, most));
    auto leader = ItemBoxLeader();
    // The directions are the reverse of TakeQuantity: AddQuantity puts the units into the box, and
    // the second callback takes them from the inventory of the combatant they were dragged from,
    // who need not be the leader.
    auto data =
        Make<QuantityData>(leader, /*inPause=*/false, Ref<IQuantityCallback>(), dropped, most,
                           leader->Inventory()->GetCount(dropped), 0, leader->Inventory()->GetMoney(0),
                           dropped->BuyPrice(leader), QuantitySelectionMode::Give, QARN_BIND(this, AddQuantity),
                           Bind(
                               this,
                               [](Ref<QarnFramework::Inventory> from, Ref<IShortcut> given, int quantity, bool notify,
                                  bool console) { from->RemoveAccess(given, quantity, notify, console); },
                               giver->Inventory()));
    if (dropQuantity) {
        dropQuantity->Call(data);
    } else {
        // Without a quantity call set, the player is not asked and the default quantity goes in.
        QuantityCall::CallDefault(data);
    }
}

// What the box's own space takes of that many. A box's space limit holds even where the project lets inventories
// take more than their space.
int ItemBoxChoice::BoxSpaceFor(Ref<IShortcut> shortcut, int quantity) {
    auto view = inventory->Inventory();
    int fit = view->GetAllowedQuantity(shortcut, quantity);
    auto entry = As<IInventoryShortcut>(shortcut);
    if (inventory->UseSpaceLimit() && entry) {
        // Asks how many units fit into the free space. With a total of 20 and 14 in use, the
        // question is about 6; if the answer is 3 and the inventory allowed 5, the result is 3. A
        // negative answer sets no bound.
        const int bySpace = entry->GetQuantityForSpace(view->TotalSpace() - view->Space());
        if (bySpace >= 0) {
            fit = std::min(fit, bySpace);
        }
    }
    return fit;
}

}  // namespace QarnFramework
