/*
 * Runs a menu of up to three linked boxes: the user's AI slots, the AI types and the entries that
 * fit. Choosing a slot leads on to the types or entries, choosing an entry equips it into
 * `currentSlot`, and the menu then returns to the slots. `displayType` governs the step from slots
 * to the next box, and the display value in EntryBox the step from types to entries. Boxes that
 * close report to Closed, whose reaction depends on the closing behaviour they were given, so each
 * InitOut argument decides what opens next. Derived classes supply the slots, the inventory and
 * the equip calls.
 */
#include "framework/menu/parts/ai_slot_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/values/text/per_language.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(AISlotMenuPart, KnowledgeBrowserMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::AIType);
    QARN_STORED(displayType);
    QARN_STORED_WITH(slotBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showSlotPortraits, slotBackButton, useSlotTitle);
    QARN_STORED_WITH(slotTitle, Per(QarnDataType::Language));
    QARN_STORED(slotContentLayout, slotHeaderTexts, slotIndexDisplay);
    QARN_STORED_WITH(slotContent, Per(QarnDataType::Language));
    QARN_STORED(emptySlotButton, enableDragSlot, enableClickSlot, clickCountSlot, enableTooltipSlot);
    QARN_STORED_WITH(typeBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(unequipButton, unequipBeforeBack, headerTexts);
    QARN_HOLDS(slotBox, slotChoice, subscribed);
    QARN_MEANS(displayType,
               "How the slots' box and the AI types' box share the screen: the same box, one at a time, both open, or "
               "the types' box opening once a slot is chosen.");
    QARN_MEANS(slotBoxID, "The GUI box of the user's AI slots.");
    QARN_MEANS(showSlotPortraits,
               "Stored and shown in the reference; nothing in play reads it yet: slot entries show no portraits.");
    QARN_MEANS(slotBackButton, "Adds a back entry to the list of slots.");
    QARN_MEANS(useSlotTitle, "The slots' box shows `slotTitle` as its title.");
    QARN_MEANS(slotTitle, "The slots' box's title in each language, with `useSlotTitle`.");
    QARN_MEANS(slotContentLayout, "How each slot is laid out, with the AI part it holds.");
    QARN_MEANS(slotHeaderTexts, "Column headers shown above the slots.");
    QARN_MEANS(slotIndexDisplay,
               "The number added to a slot's index where its title shows it; 1 counts the slots from 1.");
    QARN_MEANS(slotContent, "Each slot's title in each language; \"%\" is the slot's number.");
    QARN_MEANS(emptySlotButton, "What an empty slot shows.");
    QARN_MEANS(enableDragSlot, "The AI parts in the slots can be dragged with the pointer.");
    QARN_MEANS(enableClickSlot, "Clicking a slot `clickCountSlot` times within the click time-out uses what it holds.");
    QARN_MEANS(clickCountSlot, "How many clicks count, with `enableClickSlot`.");
    QARN_MEANS(enableTooltipSlot, "Pointing at a slot shows the tooltip of what it holds.");
    QARN_MEANS(typeBoxID, "The GUI box of the AI types.");
    QARN_MEANS(unequipButton, "Adds an entry that takes the AI part out of the chosen slot.");
    QARN_MEANS(unequipBeforeBack,
               "Where the unequip and back entries are at the same end, the unequip entry comes first.");
    QARN_MEANS(headerTexts, "Column headers shown above the AI parts.");
}

AISlotMenuPart::AISlotMenuPart() {
    // One title per language, so SlotChoice can look a title up by the current language; the
    // percent sign is where it puts the slot number.
    for (const auto& text : PerLanguage("Slot %")) {
        slotContent.Add(Make<TextImageContent>(text));
    }
}

// Older data kept each back button as two flags, and the buttons as bare lists of their language entries.
void AISlotMenuPart::SetData(Ref<DataObject> data) {
    // The base reads the data first, so the upgrades below work on top of the loaded values and
    // are not overwritten by them.
    KnowledgeBrowserMenuPart::SetData(data);
    UpgradeAllTypeButton(data);
    // This one flag stands for the whole old layout: if it is present, all four buttons are
    // converted, including the entry back button whose keys only the derived class knows.
    if (data->Contains<bool>("addBackType")) {
        slotBackButton->DataUpgrade(data, "addBackSlot", "backFirstSlot");
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        UpgradeEntryBackButton(data);
        unequipButton->DataUpgrade(data, "addUnequip", "unequipFirst");
    }
    if (data->ContainsArray<Ref<DataObject>>("emptySlotButton")) {
        emptySlotButton->DataUpgrade(data->GetFileArray("emptySlotButton"));
    }
}

// The types

Ref<TypeTreeData> AISlotMenuPart::TypeEntry(int typeID) {
    // An ID outside the range from 0 to the count minus 1 gives an empty reference instead of an
    // invalid lookup.
    return typeID >= 0 && typeID < Qarn::AITypes()->Count() ? Qarn::AITypes()->Get(typeID) : Ref<AIType>();
}

int AISlotMenuPart::TypeCount() {
    return Qarn::AITypes()->Count();
}

bool AISlotMenuPart::HoldsAnything() {
    auto inventory = UserInventory();
    return inventory && !inventory->IsEmpty();
}

// What the screen asks

void AISlotMenuPart::CombatantChanged(Ref<Combatant> /*combatant*/) {
    // Only marks the part, so several changes in a row do not each rebuild the lists here; Refresh
    // does the rebuilding.
    MarkRefresh();
}

void AISlotMenuPart::Subscribe(Ref<Combatant> user) {
    // Comes before the early return, so the inventory is passed on even when the user is the same
    // as before.
    SubscribeInventory(user ? user->Inventory() : Ref<Inventory>());
    // Without this check a repeated call for the same user would remove and add the same handlers
    // again for nothing.
    if (subscribed == user) {
        return;
    }
    // The old user's handlers have to go before `subscribed` is replaced, since that field is the
    // only record here of where they were added. An empty user, as Close passes, ends with no
    // combatant subscribed.
    if (subscribed) {
        subscribed->Changed() -= QARN_BIND(this, CombatantChanged);
        subscribed->AI()->Changed() -= QARN_BIND(this, CombatantChanged);
    }
    subscribed = user;
    if (user) {
        user->Changed() += QARN_BIND(this, CombatantChanged);
        user->AI()->Changed() += QARN_BIND(this, CombatantChanged);
    }
}

// With one box for several levels, that box is the one of the lowest level from the start.
void AISlotMenuPart::Show(Ref<MenuScreen> owner) {
    BeginShow(owner, StartParentType(), typeBoxID, EntryBox().boxID);
    if (displayType == MenuBoxDisplay::Same) {
        slotBoxID = typeBoxID;
    }
    // Subscribing comes before the boxes are filled, so a change from then on is noticed.
    Subscribe(MenuUser());
    Show();
}

void AISlotMenuPart::Show() {
    // The selection survives reopening only if the screen exists and remembers it; otherwise slot,
    // type and entry start afresh.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    ShowSlots();
    // Only Multi opens further boxes at once, and they open without focus. With types in a box,
    // the entries join them only if their own display is Multi too; in the other modes they wait
    // for a choice.
    if (displayType == MenuBoxDisplay::Multi) {
        if (typeDisplay == MenuTypeDisplay::GUIBox) {
            ShowTypes(/*openFocused=*/false);
            if (EntryBox().display == MenuBoxDisplay::Multi) {
                ShowContents(/*openFocused=*/false);
            }
        } else {
            ShowContents(/*openFocused=*/false);
        }
    }
    slotBox->SetFocus();
    // Called explicitly because ShowSlots reports the selection only if the slot box already has
    // focus at that point.
    SelectionChanged(currentSlot, slotBox);
}

bool AISlotMenuPart::IsOpened() {
    return (!slotBox.IsNull() && slotBox->IsOpened()) || TypeBrowserMenuPart::IsOpened();
}

// This is not the opposite of IsOpened: a slot box that is still closing keeps its reference until
// Closed clears it, so for that time the part can be neither opened nor closed.
bool AISlotMenuPart::IsClosed() {
    return slotBox.IsNull() && TypeBrowserMenuPart::IsClosed();
}

bool AISlotMenuPart::IsFocused() {
    return (!slotBox.IsNull() && slotBox->Focused()) || TypeBrowserMenuPart::IsFocused();
}

bool AISlotMenuPart::FocusFirst() {
    if (slotBox) {
        slotBox->SetFocus();
        return true;
    }
    return TypeBrowserMenuPart::FocusFirst();
}

bool AISlotMenuPart::ShowFirstDescription() {
    // The slots take precedence while they have focus; in other cases the base looks for a
    // description in its own boxes.
    if (!slotBox.IsNull() && slotBox->Focused() && slotChoice.HasIndex(currentSlot)) {
        ShowSlotDescription();
        return true;
    }
    return TypeBrowserMenuPart::ShowFirstDescription();
}

void AISlotMenuPart::ResetSelection() {
    TypeBrowserMenuPart::ResetSelection();
    currentSlot = 0;
}

void AISlotMenuPart::Refresh() {
    if (GUIBox::IsActive(slotBox)) {
        // A refresh must not disturb the boxes further on, so they stay open here. The default
        // call would close them in the Sequence modes.
        ShowSlots(/*closeFollowing=*/false);
    }
    TypeBrowserMenuPart::Refresh();
}

void AISlotMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    // Moves the handlers from the old user to the new one; the old combatant need not be passed,
    // as `subscribed` still holds it.
    Subscribe(MenuUser());
    MarkRefresh();
}

void AISlotMenuPart::Close(bool closeImmediately) {
    // Unsubscribing first keeps later changes of the combatant from marking a menu that is
    // closing.
    Subscribe({});
    if (GUIBox::IsActive(slotBox)) {
        if (closeImmediately) {
            // An immediate close drops the reference right here. The other path leaves that to
            // Closed, where Exit matches no branch and so opens no further box.
            slotBox->SetOutDone();
            slotBox = {};
        } else {
            slotBox->InitOut(GUIBoxClosingBehaviour::Exit);
        }
    }
    CloseBoxes(closeImmediately);
}

// The slots

Ref<KnowledgeShortcut> AISlotMenuPart::GetSlotEntry() {
    auto user = MenuUser();
    // The back entry has action -1 and an index beyond the list falls back to -1, so both give no
    // entry.
    const int index = slotAction.GetOr(currentSlot, -1);
    if (!user || index < 0) {
        return {};
    }
    auto slot = Slots(user).GetOr(index);
    return slot ? slot->Content() : Ref<KnowledgeShortcut>();
}

Ref<ChoiceContent> AISlotMenuPart::SlotChoice(Ref<AISlot> slot, int index, Ref<Combatant> user) {
    Ref<ChoiceContent> choice;
    if (auto entry = slot->Content()) {
        choice = slotContentLayout->GetChoiceContentForShortcut(entry, user);
        choice->isDragable = enableDragSlot;
        // A click count of 0 stands for clicking being disabled.
        choice->clickCount = enableClickSlot ? clickCountSlot : 0;
        choice->isTooltip = enableTooltipSlot;
        if (enableDragSlot || enableClickSlot || enableTooltipSlot) {
            auto wrapper = entry->GetDrag(user);
            // The wrapper carries the slot it came from; UnequipDragged later reads it to empty
            // the right slot after a drop.
            wrapper->SetShortcutSlot(index);
            choice->SetData(wrapper);
        }
    } else {
        choice = slotContentLayout->GetChoiceContentForButton(emptySlotButton);
    }
    auto title = slotContent.GetOr(Qarn::Game()->Language());
    // Index 0 with `slotIndexDisplay` 1 gives the number 1, so the title "Slot %" becomes "Slot 1"
    // under plain formatting. Only the shown number is shifted; the actions keep the index counted
    // from 0.
    const std::string number = Qarn::TextDisplaySettings()->numberFormatting->FormatInt(index + slotIndexDisplay);
    // If the current language has no title, the bare number is shown.
    const std::string name = title ? Text::Replace(title->name, "%", number) : number;
    choice->SetTitle(slotContentLayout->GetTitleContent(name, title ? title->GetIcon() : Ref<Texture>()));
    return choice;
}

void AISlotMenuPart::CreateSlotChoices() {
    // `slotChoice` and `slotAction` are parallel lists and must change together. They are cleared
    // before the user is tested, so a menu without a user shows no slots left over from an earlier
    // one.
    slotChoice.Clear();
    slotAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    auto slots = Slots(user);
    for (int index = 0; index < slots.Count(); ++index) {
        slotChoice.Add(SlotChoice(slots[index], index, user));
        slotAction.Add(index);
    }
    // The back button may go in front of the slots, so a row number is not a slot index. Translate
    // it through `slotAction`, as GetSlotEntry and ChooseContent do.
    slotBackButton->AddButton(slotContentLayout, slotChoice, slotAction);
}

void AISlotMenuPart::CloseAfterSlots() {
    auto close = [](Ref<GUIBox> box) {
        if (GUIBox::IsActive(box)) {
            // None makes Closed only clear the reference. Another behaviour, such as Cancel, could
            // open a box again while the menu is going back.
            box->InitOut(GUIBoxClosingBehaviour::None);
        }
    };
    if (displayType == MenuBoxDisplay::Sequence) {
        close(typeBox);
        close(contentBox);
    }
    if (typeDisplay == MenuTypeDisplay::GUIBox && EntryBox().display == MenuBoxDisplay::Sequence) {
        close(contentBox);
    }
}

void AISlotMenuPart::ShowSlots(bool closeFollowing) {
    CreateSlotChoices();
    OpenBox(slotBox, slotBoxID, PauseGame(), /*openFocused=*/true);
    // Keeps the selection within the new list: with 3 rows a `currentSlot` of 5 becomes 2. The
    // inner maximum matters for an empty list, where the upper bound would be -1 and std::clamp
    // requires it not to be below the lower one.
    currentSlot = std::clamp(currentSlot, 0, std::max(slotChoice.Count() - 1, 0));
    const std::string name = useSlotTitle ? slotTitle.GetOr(Qarn::Game()->Language()) : std::string();
    if (auto content = ShowChoices(slotBox, Ref<IChoice>(this), "", name, slotChoice, currentSlot)) {
        content->SetHeader(slotHeaderTexts->GetContent());
    }
    if (closeFollowing) {
        CloseAfterSlots();
    }
    // Brings the description and an open entry list in line with the possibly clamped slot.
    if (slotBox->Focused()) {
        SelectionChanged(currentSlot, slotBox);
    }
}

void AISlotMenuPart::ShowSlotDescription() {
    if (!screen) {
        return;
    }
    if (!slotChoice.HasIndex(currentSlot)) {
        // Clears the description, so that no text of an earlier slot remains.
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = slotChoice[currentSlot];
    auto shown = choice->Content();
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(), GetSlotEntry());
}

// The entries

void AISlotMenuPart::CreateContentChoices() {
    // `entries`, `contentChoice` and `contentAction` are parallel: the same index in each means
    // the same row. Every insertion has to touch all three, as AddEntryButtons does with an empty
    // entry for its buttons.
    entries.Clear();
    contentChoice.Clear();
    contentAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    // With tabs there is no type box that would build the type choices, so they are built along
    // with the entries.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    auto settings = EntryBox();
    for (auto found : CollectEntries()) {
        auto entry = As<KnowledgeShortcut>(found);
        if (!entry) {
            continue;
        }
        auto choice = EntryLayout(found)->GetChoiceContentForShortcut(entry, user);
        // Entries that the user cannot equip stay in the list but inactive.
        choice->SetActive(CanEquip(entry, user));
        if (settings.showPortraits) {
            choice->portrait = entry->GetPortrait(settings.portraitTypeID);
        }
        choice->isDragable = settings.enableDrag;
        choice->clickCount = settings.enableClick ? settings.clickCount : 0;
        choice->isTooltip = settings.enableTooltip;
        if (settings.enableDrag || settings.enableClick || settings.enableTooltip) {
            // No user is given here, unlike for slots. UnequipDragged acts only on a wrapper with
            // a user, which sets an entry dragged from the list apart from one dragged out of a
            // slot.
            choice->SetData(entry->GetDrag({}));
        }
        entries.Add(entry);
        contentChoice.Add(choice);
        contentAction.Add(entry->ID());
    }
    AddEntryButtons();
}

// The unequip and back buttons, each with an empty place in the entry list; in the order set, wherever they stand.
void AISlotMenuPart::AddEntryButtons() {
    struct Button {
        Ref<BaseAddButton> place;
        Ref<ChoiceContent> choice;
        int action;
    };
    auto back = EntryBox().backButton;
    Button unequip{unequipButton,
                   unequipButton->None() ? Ref<ChoiceContent>() : unequipButton->GetButton(contentLayout), -2};
    if (unequip.choice) {
        // Unequip is only selectable if the chosen slot holds something, which is why
        // SelectionChanged rebuilds the entries when the slot changes.
        unequip.choice->SetActive(!GetSlotEntry().IsNull());
    }
    Button backward{back, back->None() ? Ref<ChoiceContent>() : back->GetButton(contentLayout), -1};
    const List<Button> order = unequipBeforeBack ? List<Button>{unequip, backward} : List<Button>{backward, unequip};
    int first = 0;
    for (const auto& button : order) {
        if (!button.place->First() && !button.place->Last()) {
            continue;
        }
        // `first` counts the buttons already placed in front, so two of them keep their order:
        // with both at the front and `unequipBeforeBack` set, unequip gets row 0 and back row 1.
        // At the end each takes the current count: three entries with back in front and unequip
        // last put back at 0 and unequip at 4.
        const int at = button.place->First() ? first++ : contentChoice.Count();
        contentChoice.Insert(at, button.choice);
        contentAction.Insert(at, button.action);
        entries.Insert(at, Ref<KnowledgeShortcut>());
    }
}

// Choosing

void AISlotMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == slotBox) {
        currentSlot = index;
        ShowSlotDescription();
        // The unequip button follows the slot that it would empty.
        if (GUIBox::IsActive(contentBox)) {
            ShowContents(/*openFocused=*/false);
        }
    } else if (origin == typeBox) {
        TypeSelectionChanged(index);
        typeBox->SetFocus();
    } else if (origin == contentBox) {
        current2 = index;
        ShowDescription(contentBox);
        // The selection can also be reported while the box lacks focus; only a focused entry box
        // removes the mark.
        if (contentBox->Focused()) {
            UnmarkSelection();
        }
    }
}

// An index outside the slot list is ignored, and the return keeps the base from treating a slot
// row as a type or entry.
void AISlotMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!origin.IsNull() && origin == slotBox) {
        if (slotChoice.HasIndex(index)) {
            ChooseSlot(index);
        }
        return;
    }
    TypeBrowserMenuPart::ChoiceSelected(index, origin);
}

void AISlotMenuPart::ChooseSlot(int index) {
    // A row can be chosen without having been selected before; this updates the description and
    // entries first.
    if (index != currentSlot) {
        SelectionChanged(index, slotBox);
    }
    currentSlot = index;
    if (slotAction[index] == -1) {
        Cancel(slotBox);
        return;
    }
    const bool types = typeDisplay == MenuTypeDisplay::GUIBox;
    // A reference to the member itself, not a copy: the assignment in the Same case must change
    // `typeBox` or `contentBox`.
    auto& next = types ? typeBox : contentBox;
    switch (displayType) {
        case MenuBoxDisplay::Same:
            // The open slot box is handed on and `slotBox` emptied, so one box is never held as
            // two levels, which would confuse the origin tests in Closed and Cancel.
            next = slotBox;
            slotBox = {};
            types ? ShowTypes(/*openFocused=*/true) : ShowContents(/*openFocused=*/true);
            break;
        case MenuBoxDisplay::Sequence:
            types ? ShowTypes(/*openFocused=*/true) : ShowContents(/*openFocused=*/true);
            break;
        case MenuBoxDisplay::Multi:
            if (next) {
                next->SetFocus();
            }
            break;
        case MenuBoxDisplay::One:
            // The next box is not opened here but in Closed, once the slot box reports that it
            // closed with the Default behaviour.
            slotBox->InitOut();
            break;
    }
}

// Only player-controlled combatants take what they equip out of the inventory and put back what they take off.
void AISlotMenuPart::ChooseContent(int index) {
    current2 = index;
    // The row is translated to its action first. With back in front of the entries with IDs 4 and
    // 7 the actions are -1, 4 and 7, so row 2 equips ID 7.
    const int action = contentAction[index];
    if (action == -1) {
        Cancel(contentBox);
        return;
    }
    auto user = MenuUser();
    if (!user) {
        return;
    }
    const bool player = user->IsPlayerControlled();
    const int slotIndex = slotAction.GetOr(currentSlot, -1);
    if (action >= 0) {
        Equip(user, action, slotIndex, player, player);
    } else {
        Unequip(user, slotIndex, player);
    }
    ReturnToSlots();
}

// Undoes the forward steps after equipping. Where one box served several levels it is renamed back
// to the level being shown, and boxes that should not stay are closed with None so that Closed
// opens nothing. Multi modes keep their boxes, and the slots are then rebuilt to show the new
// content.
void AISlotMenuPart::ReturnToSlots() {
    auto closeNone = [](Ref<GUIBox> box) {
        if (GUIBox::IsActive(box)) {
            box->InitOut(GUIBoxClosingBehaviour::None);
        }
    };
    const auto display = EntryBox().display;
    if (typeDisplay == MenuTypeDisplay::GUIBox) {
        if (displayType == MenuBoxDisplay::Multi) {
            if (display == MenuBoxDisplay::Sequence) {
                closeNone(contentBox);
            } else if (display == MenuBoxDisplay::One) {
                ShowTypes(/*openFocused=*/true);
            } else if (display == MenuBoxDisplay::Same) {
                typeBox = contentBox;
                contentBox = {};
                ShowTypes(/*openFocused=*/true);
            }
        } else if (displayType == MenuBoxDisplay::Same && display == MenuBoxDisplay::Same) {
            slotBox = contentBox;
            contentBox = {};
        } else {
            if (display != MenuBoxDisplay::Multi) {
                closeNone(contentBox);
            }
            closeNone(typeBox);
        }
    } else if (displayType == MenuBoxDisplay::Same) {
        slotBox = contentBox;
        contentBox = {};
    } else if (displayType != MenuBoxDisplay::Multi) {
        closeNone(contentBox);
    }
    ShowSlots();
    // Needed because ShowTypes may have asked for focus above; the menu must end on the slots.
    slotBox->SetFocus();
}

// Going back

void AISlotMenuPart::Cancel(Ref<GUIBox> origin) {
    CheckContentMarks();
    if (origin == slotBox) {
        if (screen) {
            screen->Close();
        }
    } else if (origin == typeBox) {
        // Within nested types, going back first climbs one type level; only from the starting
        // level does it leave for the slots.
        if (LeaveTypeLevel(StartParentType())) {
            return;
        }
        // In this combination the entries stand beside the types, so they have to go along when
        // the types give way to the slots.
        const bool closeEntries = displayType == MenuBoxDisplay::One && EntryBox().display == MenuBoxDisplay::Multi;
        StepBack(typeBox, slotBox, displayType, [this] { ShowSlots(); });
        if (closeEntries && GUIBox::IsActive(contentBox)) {
            contentBox->InitOut(GUIBoxClosingBehaviour::None);
        }
    } else if (origin == contentBox) {
        if (typeDisplay == MenuTypeDisplay::GUIBox) {
            StepBack(contentBox, typeBox, EntryBox().display, [this] { ShowTypes(/*openFocused=*/true); });
        } else {
            StepBack(contentBox, slotBox, displayType, [this] { ShowSlots(); });
        }
    }
}

// The boxes' reports

void AISlotMenuPart::Closed(Ref<GUIBox> origin) {
    // Reports from boxes this part does not own, or no longer owns after a handover, are ignored.
    if (!IsOwnBox(origin)) {
        return;
    }
    const auto behaviour = origin->closingBehaviour;
    const bool types = typeDisplay == MenuTypeDisplay::GUIBox;
    const auto display = EntryBox().display;
    if (origin == slotBox) {
        // The reference is cleared before anything else opens, so the closed box is not taken for
        // a usable one. Default means going forward and Cancel going back; None and Exit end with
        // the clearing.
        slotBox = {};
        if (behaviour == GUIBoxClosingBehaviour::Default && displayType == MenuBoxDisplay::One) {
            types ? ShowTypes(/*openFocused=*/true) : ShowContents(/*openFocused=*/true);
        }
    } else if (origin == typeBox) {
        typeBox = {};
        if (behaviour == GUIBoxClosingBehaviour::Cancel && displayType == MenuBoxDisplay::One) {
            ShowSlots();
        } else if (behaviour == GUIBoxClosingBehaviour::Default && display == MenuBoxDisplay::One) {
            ShowContents(/*openFocused=*/true);
        }
    } else {
        contentBox = {};
        if (behaviour == GUIBoxClosingBehaviour::Cancel) {
            if (types && display == MenuBoxDisplay::One) {
                ShowTypes(/*openFocused=*/true);
            } else if (!types && displayType == MenuBoxDisplay::One) {
                ShowSlots();
            }
        } else if (behaviour == GUIBoxClosingBehaviour::Root && types && display == MenuBoxDisplay::One) {
            ShowTypes(/*openFocused=*/false);
            if (slotBox) {
                slotBox->SetFocus();
            }
        }
    }
}

void AISlotMenuPart::FocusGained(Ref<GUIBox> origin) {
    CheckContentMarks();
    if (origin.IsNull()) {
        return;
    }
    const auto display = EntryBox().display;
    if (origin == slotBox && GUIBox::IsActive(slotBox) && slotChoice.HasIndex(currentSlot)) {
        ShowSlotDescription();
        if (displayType == MenuBoxDisplay::Sequence) {
            CloseAfterSlots();
        }
        if (!GUIBox::IsActive(contentBox)) {
            // What follows deals only with an entry box left open after the user went back to the
            // slots.
            return;
        }
        if (display == MenuBoxDisplay::Sequence) {
            contentBox->InitOut(GUIBoxClosingBehaviour::None);
        } else if (display == MenuBoxDisplay::One) {
            contentBox->InitOut(GUIBoxClosingBehaviour::Root);
        } else if (display == MenuBoxDisplay::Same && typeDisplay == MenuTypeDisplay::GUIBox) {
            // The shared box becomes the type box again and is filled with types, without taking
            // focus from the slots.
            typeBox = contentBox;
            contentBox = {};
            ShowTypes(/*openFocused=*/false);
        }
    } else if (origin == typeBox && GUIBox::IsActive(typeBox) && typeChoice.HasIndex(current)) {
        ShowDescription(typeBox);
        if (display == MenuBoxDisplay::Sequence && GUIBox::IsActive(contentBox)) {
            contentBox->InitOut(GUIBoxClosingBehaviour::None);
        }
    } else if (origin == contentBox && GUIBox::IsActive(contentBox) && contentChoice.HasIndex(current2)) {
        ShowDescription(contentBox);
        UnmarkView();
        UnmarkSelection();
    }
}

// Applies only where the entries follow a type box in Sequence; elsewhere the entry box stays open
// when focus moves on.
void AISlotMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (!origin.IsNull() && origin == contentBox && GUIBox::IsActive(contentBox) &&
        typeDisplay == MenuTypeDisplay::GUIBox && EntryBox().display == MenuBoxDisplay::Sequence) {
        contentBox->InitOut(FocusLostClosing());
    }
}

// Dragging

void AISlotMenuPart::UnequipDragged(Ref<ShortcutHUDWrapper> wrapper) {
    // A wrapper without a user did not come from a slot, so there is nothing to take off.
    if (auto owner = wrapper->User()) {
        Unequip(owner, wrapper->ShortcutSlot(), /*toInventory=*/true);
    }
}

// An entry dragged from a slot leaves that slot first, so that it can be equipped from the inventory.
void AISlotMenuPart::ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                   GUIBoxAudioType& /*playDropAudio*/) {
    Ref<ShortcutHUDWrapper> wrapper;
    // IsShortcut fills `wrapper`, so it has to run before IsOwnKind reads it; the order of these
    // tests matters.
    if (origin.IsNull() || !drag || !drag->IsShortcut(wrapper) || !IsOwnKind(wrapper->Shortcut())) {
        return;
    }
    auto user = MenuUser();
    if (origin == slotBox) {
        const int slotIndex = slotAction.GetOr(index, -1);
        // A drop on the back entry, whose action is -1, ends here before anything is unequipped.
        if (!user || slotIndex < 0) {
            return;
        }
        // Dragging from slot 2 to slot 0 empties slot 2 into the inventory, then equips the same
        // ID into slot 0. The two slots are not swapped: slot 2 stays empty.
        UnequipDragged(wrapper);
        Equip(user, As<KnowledgeShortcut>(wrapper->Shortcut())->ID(), slotIndex, /*toInventory=*/true,
              /*fromInventory=*/true);
        if (auto content = slotBox ? slotBox->Content() : Ref<GUIBoxContent>()) {
            content->SetSelection(index);
        }
        currentSlot = index;
        CloseAfterSlots();
        slotBox->SetFocus();
    } else if (origin == typeBox || origin == contentBox) {
        // Dropping a slot's content on the types or entries takes it off; an entry from the list
        // changes nothing.
        UnequipDragged(wrapper);
    }
}

bool AISlotMenuPart::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!drag || !drag->IsShortcut(wrapper) || !wrapper->Shortcut()) {
        return false;
    }
    // The result of the use is passed on to the caller; a drag without a shortcut has already
    // given false.
    return wrapper->UseOn(combatant, /*animate=*/true);
}

}  // namespace QarnFramework::Menu::Parts
