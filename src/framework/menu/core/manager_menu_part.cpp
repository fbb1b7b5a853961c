/*
 * Shows a list of buttons that steer the other parts of the same menu screen. `ShowList` builds
 * the buttons from the items and fills the box; selecting or accepting one leads through `ItemOf`
 * to the item's `Selected`, which first clears the overrides on the screen's parts and then sets
 * new ones, starts an event or closes the screen. Requirements are checked again on a real-time
 * timer, and changes to the user's shortcuts mark the list for a refresh. A second box can
 * describe the selected button, and follows `current`.
 */
#include "framework/menu/core/manager_menu_part.h"

#include "engine/gui/display_content.h"
#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/tooltip_hud_content.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/assign_shortcut_menu.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(ManagerMenuItem, BaseData) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(eventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(type, useOnSelection, backAfterUse, defaultAction, changeItemTypes, changeAbilityTypes, slot,
                ownSlotLayout, gameEvent, useReq, reqHide, button, assignedSlotLayout);
    QARN_MEANS(
        type,
        "What the button does to the screen's other parts: give them another action for their entries, limit their "
        "types, send their entries to a shortcut slot, start a global event or an event, or close the screen.");
    QARN_MEANS(useOnSelection, "The button takes effect as soon as it is selected, without being accepted.");
    QARN_MEANS(backAfterUse, "After one use in the steered part, the focus comes back to this part.");
    QARN_MEANS(defaultAction, "The action the other parts' entries carry out, with the default action kind.");
    QARN_MEANS(changeItemTypes, "Parts that list items show only the item types of `itemTypeID`.");
    QARN_MEANS(itemTypeID, "The item types the parts show, with `changeItemTypes`.");
    QARN_MEANS(
        changeAbilityTypes,
        "Parts that list abilities show only the ability types of `abilityTypeID`, unless item types are changed too.");
    QARN_MEANS(abilityTypeID, "The ability types the parts show, with `changeAbilityTypes`.");
    QARN_MEANS(slot,
               "The shortcut slot an accepted entry goes into, with the shortcut slot kind; the button shows what the "
               "slot holds.");
    QARN_MEANS(ownSlotLayout, "The slot's shortcut is laid out by `assignedSlotLayout` instead of the part's.");
    QARN_MEANS(eventID, "The global event called, with the global event kind.");
    QARN_MEANS(gameEvent, "The event started for the screen's user, with the event kind.");
    QARN_MEANS(useReq, "The requirement `reqID` must hold for the button to be active.");
    QARN_MEANS(reqID, "The requirement the button needs, with `useReq`.");
    QARN_MEANS(reqHide, "A button whose requirement fails is left out; off, it shows inactive.");
    QARN_MEANS(button, "The button's text, icon and description in each language.");
    QARN_MEANS(assignedSlotLayout, "How the slot's shortcut is laid out, with `ownSlotLayout`.");
}

namespace {

// A missing part or screen gives a null user, which the slot code below tests for before it asks
// the slot.
Ref<Combatant> ManagedUser(Ref<BaseMenuPart> part) {
    return part && part->Screen() ? part->Screen()->Combatant() : Ref<Combatant>();
}

// This is the screen's full part list. Nothing is filtered out, so the calling part is treated
// like the others if the list holds it.
List<Ref<BaseMenuPart>> ManagedParts(Ref<BaseMenuPart> part) {
    return part && part->Screen() ? part->Screen()->part : List<Ref<BaseMenuPart>>();
}

/// A new action that puts the accepted entry into one slot, for one part.
Ref<MenuActionSetting> AssignToSlotAction(Ref<ShortcutSlot> slot) {
    auto action = Make<MenuActionSetting>();
    action->type = MenuActionType::AssignShortcut;
    action->shortcutMenu = Make<AssignShortcutMenu>();
    action->shortcutMenu->useSingleSlot = true;
    // Without a slot, the new menu keeps the slot it was made with.
    if (slot) {
        action->shortcutMenu->slot = slot;
    }
    return action;
}

}  // namespace

// One button

bool ManagerMenuItem::CheckRequirement() const {
    // With `useReq` off, the check passes before `reqID` is looked up.
    return !useReq || Qarn::Requirements()->Get(reqID)->Check();
}

Ref<IShortcut> ManagerMenuItem::GetSlotShortcut(Ref<BaseMenuPart> part) {
    // The slot call needs a place for the shortcut's owner. It is dropped here, while
    // `CreateButton` passes it on to the layout.
    Ref<Combatant> owner;
    const auto user = ManagedUser(part);
    if (type != ManagerMenuItemType::ShortcutSlot || !slot || !user) {
        return nullptr;
    }
    return slot->GetShortcutForVisual(user, owner);
}

// Tries the sources in order: the shortcut in the slot, then the default back button for the
// `Back` kind, then the item's own `button`. An empty slot thus shows `button`, so the slot can
// still be selected and filled.
Ref<ChoiceContent> ManagerMenuItem::CreateButton(Ref<BaseMenuPart> part, Ref<ContentLayout> layout,
                                                 Ref<ContentLayout> assignedLayout) {
    Ref<ChoiceContent> choice;
    const auto user = ManagedUser(part);
    if (type == ManagerMenuItemType::ShortcutSlot && slot && user) {
        Ref<Combatant> owner;
        if (const auto shown = slot->GetShortcutForVisual(user, owner)) {
            // The item's own layout needs both the flag and a layout; with either missing, the
            // part's layout is used.
            const auto used = ownSlotLayout && assignedSlotLayout ? assignedSlotLayout : assignedLayout;
            choice = used->GetChoiceContentForShortcut(shown, owner);
        }
    }
    if (!choice && type == ManagerMenuItemType::Back) {
        choice = layout->GetChoiceContentForButton(Qarn::MenuSettings()->defaultButtons->backButton);
    }
    if (!choice) {
        choice = layout->GetChoiceContentForButton(button);
    }
    // The requirement is applied last, whichever source gave the content. A failing button is
    // still returned, and `ShowList` decides from its active state and `reqHide` whether to leave
    // it out.
    choice->SetActive(CheckRequirement());
    return choice;
}

void ManagerMenuItem::Clear(Ref<BaseMenuPart> part, bool refresh) {
    for (auto managed : ManagedParts(part)) {
        managed->ClearOverrides(refresh);
    }
}

void ManagerMenuItem::Selected(Ref<BaseMenuPart> part, bool isAccepted) {
    // Old overrides go first, so that those of the last button don't mix with the new ones. After
    // a button that limits item types, one that changes the default action leaves the item lists
    // unlimited again.
    Clear(part, /*refresh=*/true);
    const auto parts = ManagedParts(part);
    // Item types win over ability types.
    if (changeItemTypes || changeAbilityTypes) {
        // The data type and the ID list are chosen by the same flag and must stay paired. With
        // both flags on, parts that list items are limited by `itemTypeID`, and parts that list
        // abilities get no limit.
        const QarnDataType typed = changeItemTypes ? QarnDataType::ItemType : QarnDataType::AbilityType;
        const List<int>& allowed = changeItemTypes ? itemTypeID : abilityTypeID;
        for (auto managed : parts) {
            if (managed->TypeDataType() == typed) {
                managed->SetOverrideType(part, allowed, isAccepted);
            }
        }
    }
    switch (type) {
        case ManagerMenuItemType::DefaultAction:
            for (auto managed : parts) {
                // `isAccepted` is false when the button takes effect by being selected and true
                // when it was accepted, so the parts can tell the two apart.
                managed->SetOverrideDefaultAction(part, backAfterUse, defaultAction, isAccepted);
            }
            break;
        case ManagerMenuItemType::ShortcutSlot:
            for (auto managed : parts) {
                // The action is built inside the loop, so each part gets its own object and not a
                // shared one.
                managed->SetOverrideDefaultAction(part, backAfterUse, AssignToSlotAction(slot), isAccepted);
            }
            break;
        case ManagerMenuItemType::GlobalEvent:
            Qarn::GlobalEvents()->CallGlobalEvent(eventID, ManagedUser(part));
            break;
        case ManagerMenuItemType::GameEvent:
            // An event kind without an event does nothing.
            if (const auto asset = gameEvent ? gameEvent->Get() : nullptr) {
                const auto user = ManagedUser(part);
                const bool inPause = part->Screen() && part->Screen()->pauseGame;
                Qarn::GameEventTicker()->StartEvent(asset, user, user, nullptr, nullptr, inPause, Notify());
            }
            break;
        case ManagerMenuItemType::Close:
        case ManagerMenuItemType::Back:
            if (part->Screen()) {
                part->Screen()->Close();
            }
            break;
        // The type limits were already set above the switch, as they can go with any kind of
        // button.
        case ManagerMenuItemType::ChangeTypes:
            break;
    }
}

}  // namespace QarnFramework

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ManagerMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(slotInfoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(slotInfoHudID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(slotInfoEmptySlotContent, Per(QarnDataType::Language));
    QARN_STORED_WITH(slotInfoOtherButtonContent, Per(QarnDataType::Language));
    QARN_STORED(checkTimeout, contentLayout, assignedSlotLayout, headerTexts, useTitle, item, showSlotInfo,
                slotInfoShowTooltip, slotInfoShowEmptySlot, slotInfoShowOtherButtons);
    QARN_HOLDS(box, slotInfoBox, choice, subscribed);
    QARN_MEANS(guiBoxID, "The GUI box of the buttons.");
    QARN_MEANS(checkTimeout, "Seconds between two checks of the buttons' requirements.");
    QARN_MEANS(contentLayout, "How each button is laid out.");
    QARN_MEANS(assignedSlotLayout,
               "How a shortcut slot button shows what its slot holds, for buttons without their own layout.");
    QARN_MEANS(headerTexts, "Column headers shown above the buttons.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(item, "The buttons, each steering the screen's other parts.");
    QARN_MEANS(showSlotInfo, "A box shows the tooltip of what the selected slot button's slot holds.");
    QARN_MEANS(slotInfoBoxID, "The GUI box of the slot information, with `showSlotInfo`.");
    QARN_MEANS(slotInfoHudID, "The tooltip HUD that lays out the slot information.");
    QARN_MEANS(slotInfoShowTooltip, "Pointing at the information box shows the tooltip of what it describes.");
    QARN_MEANS(slotInfoShowEmptySlot,
               "An empty slot shows `slotInfoEmptySlotContent` in the information box; off, the box closes.");
    QARN_MEANS(slotInfoEmptySlotContent,
               "What the information box shows for an empty slot, in each language; \"%n\" is the button's name.");
    QARN_MEANS(
        slotInfoShowOtherButtons,
        "Buttons other than slots show `slotInfoOtherButtonContent` in the information box; off, the box closes.");
    QARN_MEANS(slotInfoOtherButtonContent,
               "What the information box shows for other buttons, in each language; \"%n\" is the button's name, "
               "\"%d\" its description.");
}

// The list

void ManagerMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // Without a remembered selection the list starts at the first button; otherwise `current`
    // stays as it was when the part was last shown.
    if (!screen || !screen->RememberSelection()) {
        current = 0;
    }
    SubscribeShortcuts(screen ? screen->Combatant() : nullptr);
    ShowList();
}

void ManagerMenuPart::Show() {
    ShowList();
}

void ManagerMenuPart::Refresh() {
    markRefresh = false;
    ShowList();
}

/// Follows the shortcut slots of one user at a time.
void ManagerMenuPart::SubscribeShortcuts(Ref<Combatant> user) {
    // The old handler is removed before `subscribed` changes, because afterwards the old user can
    // no longer be reached. Passing the same user again therefore does not add a second handler,
    // and passing null just ends the subscription.
    if (subscribed) {
        subscribed->UI()->ShortcutsChanged() -= QARN_BIND(this, MarkRefresh);
    }
    subscribed = user;
    if (subscribed) {
        subscribed->UI()->ShortcutsChanged() += QARN_BIND(this, MarkRefresh);
    }
}

void ManagerMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    // The new user is read from the screen; the argument is the one before.
    SubscribeShortcuts(screen ? screen->Combatant() : nullptr);
    MarkRefresh();
}

void ManagerMenuPart::ShowList() {
    // `choice` and `choiceAction` run side by side, one entry per shown button, while `lastCheck`
    // has one entry per item, hidden ones included. If the second of three items is hidden,
    // `choiceAction` is 0, 2 and `lastCheck` still has three entries, so choice 1 means item 2.
    choice.Clear();
    choiceAction.Clear();
    lastCheck.Clear();
    for (int i = 0; i < item.Count(); i++) {
        auto button = item[i]->CreateButton(this, contentLayout, assignedSlotLayout);
        lastCheck.Add(button->Active());
        if (!button->Active() && item[i]->reqHide) {
            continue;
        }
        choice.Add(button);
        choiceAction.Add(i);
    }
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;

    if (!GUIBox::IsActive(box)) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen && screen->pauseGame;
        box->InitIn();
    }
    const std::string shownTitle = useTitle ? title.GetOr(CurrentLanguage(), std::string()) : std::string();
    // Content already in the box is updated in place, which keeps the scroll position. This path
    // skips `SelectionChanged`, so a refresh neither clears the other parts' overrides nor sets
    // off a `useOnSelection` button again.
    if (auto dialogue = As<DialogueContent>(box->Content())) {
        dialogue->Update("", shownTitle, choice, current, nullptr, /*resetScroll=*/false);
        ShowFirstDescription();
        ShowSlotInfo();
        return;
    }
    auto dialogue = Make<DialogueContent>("", shownTitle, choice, this, current);
    dialogue->SetHeader(headerTexts->GetContent());
    box->SetContent(dialogue);
    // New content has had no selection event handled yet, so it is run by hand: the first button's
    // description, its effect on selection and the slot information are then in place from the
    // start.
    SelectionChanged(current, box);
}

Ref<ManagerMenuItem> ManagerMenuPart::ItemOf(int choiceIndex) const {
    // Turns a position in the shown list into an item, which differ once a button is hidden. An
    // index outside the list gives null.
    return choiceAction.HasIndex(choiceIndex) ? item.GetOr(choiceAction[choiceIndex]) : Ref<ManagerMenuItem>();
}

// Requirements, checked on real time

bool ManagerMenuPart::Tick(Ref<GUIBox> origin) {
    // The box is compared with `origin`, so a tick from another box does not run the check.
    if (box && origin == box && Engine::Time::RealNow() >= checkTimestamp) {
        CheckRequirements();
    }
    return false;
}

bool ManagerMenuPart::UnfocusedTick(Ref<GUIBox> origin) {
    // The requirements go on being checked while another part has the focus, since what the player
    // does there may change them.
    Tick(origin);
    return false;
}

bool ManagerMenuPart::NotControlableTick(Ref<GUIBox> origin) {
    Tick(origin);
    return false;
}

void ManagerMenuPart::CheckRequirements() {
    for (int i = 0; i < item.Count(); i++) {
        const bool active = item[i]->CheckRequirement();
        // An item without an entry counts as unchanged, so the write to `lastCheck[i]` below is
        // reached just for entries that exist.
        if (active == lastCheck.GetOr(i, active)) {
            continue;
        }
        if (item[i]->reqHide) {
            // A button that comes or goes changes the list.
            ShowList();
            // `ShowList` has rebuilt `lastCheck` for all items and set the next check time, so the
            // rest of this pass has nothing left to do.
            return;
        }
        // The index in `item` must be turned back into a position in the shown list before the
        // button can be changed.
        if (const int shown = choiceAction.IndexOf(i); shown >= 0) {
            choice[shown]->SetActive(active);
        }
        lastCheck[i] = active;
    }
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;
}

// Selection

void ManagerMenuPart::ShowDescriptionOf(int index) {
    const auto shown = choice.GetOr(index);
    if (!shown || !screen) {
        return;
    }
    std::string name = shown->Content() ? shown->Content()->text : std::string();
    // A button laid out without text, such as one with just an icon, takes its name from the
    // item's own texts in the current language.
    if (name.empty()) {
        if (const auto owner = ItemOf(index)) {
            if (const auto entry = owner->button->button.GetOr(CurrentLanguage())) {
                name = entry->name;
            }
        }
    }
    screen->ShowDescription(shown->description, name, nullptr);
}

bool ManagerMenuPart::ShowFirstDescription() {
    // Without the focus nothing is described, so a refresh in the background does not replace the
    // description that another part is showing.
    if (!box || !box->Focused() || !choice.HasIndex(current)) {
        return false;
    }
    ShowDescriptionOf(current);
    return true;
}

void ManagerMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (box && origin == box) {
        ShowFirstDescription();
    }
}

void ManagerMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (!box || !(origin == box) || !choice.HasIndex(index)) {
        return;
    }
    // Must be set before `ShowSlotInfo`, which reads `current` and not the index given here.
    current = index;
    ShowDescriptionOf(index);
    const auto selected = ItemOf(index);
    if (selected && selected->useOnSelection && choice[index]->Active()) {
        selected->Selected(this, /*isAccepted=*/false);
    } else {
        // A button that waits to be accepted, or is inactive, still ends the effect of the one
        // before. Moving from a `useOnSelection` button to a plain one lifts the limits the first
        // had set.
        ManagerMenuItem::Clear(this, /*refresh=*/true);
    }
    ShowSlotInfo();
}

void ManagerMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!box || !(origin == box) || !choice.HasIndex(index)) {
        return;
    }
    current = index;
    // `choice` and `choiceAction` are filled together, so an index valid for the first also finds
    // its entry in the second.
    ItemOf(index)->Selected(this, /*isAccepted=*/true);
}

void ManagerMenuPart::Canceled(Ref<GUIBox> origin) {
    if (!box || !(origin == box)) {
        return;
    }
    box->Audio()->PlayCancel();
    if (screen) {
        screen->Close();
    }
}

void ManagerMenuPart::ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) {
    Ref<ShortcutHUDWrapper> wrapper;
    // A drag that holds no shortcut is left alone, without touching `playDropAudio`. A shortcut
    // that can't go here, for want of a slot button, a user or permission to assign it, sets the
    // fail sound instead.
    if (!drag || !drag->IsShortcut(wrapper) || !wrapper) {
        return;
    }
    const auto target = box && origin == box ? ItemOf(index) : Ref<ManagerMenuItem>();
    const auto user = screen ? screen->Combatant() : Ref<Combatant>();
    const auto dropped = wrapper->Shortcut();
    if (target && target->type == ManagerMenuItemType::ShortcutSlot && target->slot && user &&
        ShortcutHelper::CanAssignShortcutSlot(user, dropped)) {
        // The list is not redrawn here; that is left to the handler on the user's
        // `ShortcutsChanged`.
        target->slot->SetShortcut(user, dropped);
    } else {
        playDropAudio = GUIBoxAudioType::Fail;
    }
}

// The information box

void ManagerMenuPart::ShowSlotInfo() {
    if (!showSlotInfo) {
        return;
    }
    const auto selected = ItemOf(current);
    const auto shown = choice.GetOr(current);
    if (!selected || !shown) {
        CloseSlotInfo();
        return;
    }
    // Null covers several cases: a button of another kind, a slot that gives no shortcut, and a
    // screen without a user. `type` then tells slot buttons from the others to pick the text.
    Ref<IContentSimple> information = selected->GetSlotShortcut(this);
    if (!information) {
        const bool isSlot = selected->type == ManagerMenuItemType::ShortcutSlot;
        if (!(isSlot ? slotInfoShowEmptySlot : slotInfoShowOtherButtons)) {
            CloseSlotInfo();
            return;
        }
        const auto& texts = isSlot ? slotInfoEmptySlotContent : slotInfoOtherButtonContent;
        const auto entry = texts.GetOr(CurrentLanguage());
        auto dummy = entry ? Make<DummyContentSimple>(entry) : Make<DummyContentSimple>();
        // The placeholders are filled from the shown button: for a button named Slot 1, "%n is
        // empty" becomes "Slot 1 is empty".
        dummy->Replace("%n", shown->Content() ? shown->Content()->text : std::string());
        dummy->Replace("%d", shown->description);
        information = dummy;
    }
    if (!GUIBox::IsActive(slotInfoBox)) {
        slotInfoBox = Qarn::GUIBoxes()->Create(slotInfoBoxID);
        slotInfoBox->inPause = screen && screen->pauseGame;
        // The box just informs, so it must not take the focus or input away from the buttons.
        slotInfoBox->controlable = false;
        slotInfoBox->focusable = false;
        slotInfoBox->InitIn();
    }
    // While the box has its tooltip content, moving between buttons swaps what is described and
    // doesn't build the content again.
    if (auto tooltip = As<TooltipHUDContent>(slotInfoBox->Content())) {
        tooltip->SetOverrideTooltip(information);
        return;
    }
    const auto hud = Qarn::HUDs()->Get(slotInfoHudID);
    // Settings of a HUD that is not a tooltip are withheld, and the content gets null in their
    // place.
    const auto tooltipSettings = hud->type == HUDType::Tooltip ? hud->settings : Ref<BaseHUDSetting>();
    slotInfoBox->SetContent(
        Make<TooltipHUDContent>(hud, tooltipSettings, information, slotInfoShowTooltip, Ref<FloatFader>()));
}

void ManagerMenuPart::CloseSlotInfo() {
    if (GUIBox::IsActive(slotInfoBox)) {
        slotInfoBox->InitOut();
    }
    // The reference is dropped at once, though the box may still be closing. The next
    // `ShowSlotInfo` then creates a new box and does not write into the one on its way out.
    slotInfoBox = {};
}

// Opening and closing

void ManagerMenuPart::Close(bool closeImmediately) {
    // The subscription ends first, so later shortcut changes no longer mark a closed part for a
    // refresh.
    SubscribeShortcuts(nullptr);
    CloseBox(box, closeImmediately);
    if (!closeImmediately) {
        CloseSlotInfo();
    } else {
        CloseBox(slotInfoBox, /*closeImmediately=*/true);
    }
}

void ManagerMenuPart::Closed(Ref<GUIBox> origin) {
    ForgetClosedBox(box, origin);
}

bool ManagerMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool ManagerMenuPart::IsFocused() {
    return box && box->Focused();
}

bool ManagerMenuPart::FocusFirst() {
    // False tells the caller that there was no box to take the focus.
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

}  // namespace QarnFramework::Menu::Parts
