/*
 * Runs a menu part with one box for types and one for the contents of the chosen type, while hooks
 * such as CreateContentChoices supply the entries. Reports from the boxes are told apart by
 * comparing their origin with `typeBox` and `contentBox`, then lead to a rebuilt list or a change
 * of focus, as TypeDisplay and BoxDisplay decide. `current`, `currentParentType` and
 * `lastTypeSelection` hold the place among the types, `current2` the one among the contents. Other
 * helpers use the listed shortcuts, move stacks between inventories and drive a sub menu.
 * Subscriptions to the user mark a refresh instead of rebuilding at once.
 */
#include "framework/menu/parts/type_browser_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/parts/type_browsing_options.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(TypeBrowserMenuPart, BaseMenuPart) {
    QARN_HOLDS(typeBox, contentBox, typeChoice, contentChoice, overrideDefaultAction, overrideBackPart, reuseTimeUser,
               subscribedInventory);
}

namespace {

bool BoxOpened(const Ref<GUIBox>& box) {
    return !box.IsNull() && box->IsOpened();
}

bool BoxFocused(const Ref<GUIBox>& box) {
    return !box.IsNull() && box->Focused();
}

}  // namespace

// What the screen asks

bool TypeBrowserMenuPart::IsOpened() {
    return BoxOpened(typeBox) || BoxOpened(contentBox);
}

bool TypeBrowserMenuPart::IsFocused() {
    return BoxFocused(typeBox) || BoxFocused(contentBox);
}

// The contents come first only when the part starts focused there; otherwise the types do, with
// the contents as a fallback. False means that no box exists to take the focus.
bool TypeBrowserMenuPart::FocusFirst() {
    if (StartFocused() && contentBox) {
        contentBox->SetFocus();
        return true;
    }
    for (auto box : {typeBox, contentBox}) {
        if (box) {
            box->SetFocus();
            return true;
        }
    }
    return false;
}

bool TypeBrowserMenuPart::ShowFirstDescription() {
    if (BoxFocused(typeBox) && typeChoice.HasIndex(current)) {
        ShowDescription(typeBox);
        return true;
    }
    if (BoxFocused(contentBox) && contentChoice.HasIndex(current2)) {
        ShowDescription(contentBox);
        return true;
    }
    return false;
}

void TypeBrowserMenuPart::Refresh() {
    // Reset before the rebuilding, so that a mark set while the lists are being made is kept for
    // another refresh.
    markRefresh = false;
    if (GUIBox::IsActive(typeBox)) {
        ShowTypes();
    } else {
        // Without an open types' box the list of types is still brought up to date, since the tabs
        // and the type keys work from it.
        CreateTypeList();
    }
    if (GUIBox::IsActive(contentBox)) {
        // A refresh can come at any time, so it must not pull the focus over to the contents.
        ShowContents(/*openFocused=*/false);
    }
}

void TypeBrowserMenuPart::ResetSelection() {
    current = 0;
    current2 = 0;
    lastTypeSelection.Clear();
}

Ref<Inventory> TypeBrowserMenuPart::UserInventory() const {
    auto user = MenuUser();
    return user ? user->Inventory() : Ref<Inventory>();
}

// Falls back to `own` twice: without a screen, and when the screen has no current sorting to give.
Ref<AdvancedContentSorter> TypeBrowserMenuPart::SortingFor(Ref<AdvancedContentSorter> own) const {
    auto sorter = screen ? screen->GetCurrentSorting(own) : Ref<AdvancedContentSorter>();
    return sorter ? sorter : own;
}

// Showing

void TypeBrowserMenuPart::Show() {
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    // Without a box of their own the types never open one, and the contents are the only box
    // shown.
    if (TypeDisplay() != MenuTypeDisplay::GUIBox) {
        ShowContents(ContentsOpenFocused());
        return;
    }
    ShowTypes();
    if (StartFocused() && contentBox) {
        contentBox->SetFocus();
    } else if (typeBox) {
        typeBox->SetFocus();
    }
    // ShowTypes reports the selection only if the box already has the focus. Reporting it here
    // covers the other case, and with both boxes open it is this report that brings up the
    // contents.
    SelectionChanged(current, typeBox);
}

void TypeBrowserMenuPart::ShowTypes(bool openFocused) {
    CreateTypeChoices();
    OpenBox(typeBox, TypeBoxSetting(), PauseGame(), openFocused);
    // The list may have shrunk since the last build. With 3 entries a selection of 5 becomes 2,
    // and with none it becomes 0, as the inner maximum keeps the upper bound from falling to -1.
    current = std::clamp(current, 0, std::max(typeChoice.Count() - 1, 0));
    ShowChoices(typeBox, Ref<IChoice>(this), "", TypeTitle(), typeChoice, current);
    if (auto content = As<DialogueContent>(typeBox->Content())) {
        content->SetHeader(TypeHeader());
    }
    // Only a focused box counts as viewed, so a refresh in the background leaves the marks alone.
    // The report may go on to ShowContents, which in turn reports only for `contentBox`, so the
    // two do not call each other in a circle.
    if (typeBox->Focused()) {
        UnmarkTypesView();
        SelectionChanged(current, typeBox);
    }
}

void TypeBrowserMenuPart::ShowContents(bool openFocused) {
    // Runs before the list is built, so that what it settles can still affect the entries;
    // ContentsShown, its counterpart, runs once the box is filled.
    BeforeContentsShown();
    CreateContentChoices();
    OpenBox(contentBox, ContentBoxSetting(), PauseGame(), openFocused);
    current2 = std::clamp(current2, 0, std::max(contentChoice.Count() - 1, 0));
    ShowChoices(contentBox, Ref<IChoice>(this), "", ContentTitle(), contentChoice, current2);
    auto content = As<DialogueContent>(contentBox->Content());
    if (content) {
        content->SetHeader(ContentHeader());
        // Tabs live in the contents' box and are set anew with each showing, with `current` as the
        // selected tab.
        if (TypeDisplay() == MenuTypeDisplay::Tabs) {
            content->SetTabs(typeChoice, current);
        }
    }
    ContentsShown();
    if (contentBox->Focused()) {
        UnmarkView();
        SelectionChanged(current2, contentBox);
    }
}

void TypeBrowserMenuPart::CloseBoxes(bool closeImmediately) {
    ExitBox(typeBox, closeImmediately);
    ExitBox(contentBox, closeImmediately);
}

// Any origin other than `typeBox` is taken as the contents. Callers set `current` or `current2`
// first, since the index is read from there.
void TypeBrowserMenuPart::ShowDescription(Ref<GUIBox> origin) {
    if (!screen) {
        return;
    }
    const bool fromTypes = origin == typeBox;
    const auto& choices = fromTypes ? typeChoice : contentChoice;
    const int index = fromTypes ? current : current2;
    // An index without an entry clears the description, so that the text of an earlier entry does
    // not stay on the screen.
    if (!choices.HasIndex(index) || !choices[index]) {
        screen->ShowDescription("", "", {});
        return;
    }
    auto choice = choices[index];
    auto shown = choice->Content();
    screen->ShowDescription(choice->description, shown ? shown->text : std::string(),
                            fromTypes ? TypeEntryContent(index) : ContentEntryContent(index));
}

// How the two boxes hand over

bool TypeBrowserMenuPart::ContentsFollowTypes() {
    if (!HasContentBox()) {
        return false;
    }
    const auto display = BoxDisplay();
    return display == MenuBoxDisplay::Multi || (display == MenuBoxDisplay::Sequence && GUIBox::IsActive(contentBox));
}

void TypeBrowserMenuPart::TypeChosen() {
    switch (BoxDisplay()) {
        case MenuBoxDisplay::Same:
            // The open box changes its role instead of closing. `typeBox` must be emptied, or
            // reports from the shared box would still be taken as coming from the types.
            contentBox = typeBox;
            typeBox = {};
            ShowContents(/*openFocused=*/true);
            break;
        case MenuBoxDisplay::One:
            // The contents are not opened here: the box starts to close, and Closed shows them
            // once it has gone.
            if (typeBox) {
                typeBox->InitOut();
            }
            break;
        case MenuBoxDisplay::Multi:
            if (contentBox) {
                contentBox->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            ShowContents(/*openFocused=*/true);
            break;
    }
}

// Mirrors TypeChosen for the way back. Same turns the box into the types' box again, One leaves
// the reopening to Closed, and Sequence closes the contents and hands the focus to the types,
// which stayed open.
void TypeBrowserMenuPart::ContentCanceled() {
    switch (BoxDisplay()) {
        case MenuBoxDisplay::Same:
            typeBox = contentBox;
            contentBox = {};
            ShowTypes();
            break;
        case MenuBoxDisplay::One:
            if (contentBox) {
                contentBox->InitOut();
            }
            break;
        case MenuBoxDisplay::Multi:
            if (typeBox) {
                typeBox->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            if (contentBox) {
                contentBox->InitOut();
            }
            if (typeBox) {
                typeBox->SetFocus();
            }
            break;
    }
}

// In a sequence the contents are open only while they are in use, so they close as soon as the
// types have the focus again, also when it got there without a cancel.
void TypeBrowserMenuPart::TypeFocusGained() {
    if (TypeDisplay() == MenuTypeDisplay::GUIBox && BoxDisplay() == MenuBoxDisplay::Sequence &&
        GUIBox::IsActive(contentBox)) {
        contentBox->InitOut();
    }
}

// The boxes' reports

void TypeBrowserMenuPart::FocusGained(Ref<GUIBox> origin) {
    // Runs for every gain of focus, even one without an origin, and therefore comes before the
    // tests.
    CheckContentMarks();
    if (origin.IsNull()) {
        return;
    }
    if (origin == typeBox && GUIBox::IsActive(typeBox) && typeChoice.HasIndex(current)) {
        ShowDescription(typeBox);
        UnmarkTypesView();
        UnmarkTypeSelection();
        TypeFocusGained();
    } else if (origin == contentBox && GUIBox::IsActive(contentBox) && contentChoice.HasIndex(current2)) {
        ShowDescription(contentBox);
        UnmarkView();
        UnmarkSelection();
        SetSelectionPreview();
    }
}

// Only the contents put up a preview in the tooltip, so only their loss of focus clears it.
void TypeBrowserMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (origin.IsNull() || origin != contentBox) {
        return;
    }
    Qarn::GUI()->Tooltip()->SetPreview({});
    ContentFocusLost();
}

void TypeBrowserMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == typeBox && typeChoice.HasIndex(index)) {
        ChooseType(index);
    } else if (origin == contentBox && contentChoice.HasIndex(index)) {
        ChooseContent(index);
    }
}

// Reached both from the boxes and from ShowTypes and ShowContents, so it also runs for boxes
// without the focus. The selection and description follow in either case, but only a focused box
// removes the mark of its entry.
void TypeBrowserMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    if (origin == typeBox) {
        TypeSelectionChanged(index);
        if (typeBox->Focused()) {
            UnmarkTypeSelection();
        }
    } else if (origin == contentBox) {
        current2 = index;
        ShowDescription(contentBox);
        if (contentBox->Focused()) {
            UnmarkSelection();
        }
        SetSelectionPreview();
    }
}

void TypeBrowserMenuPart::ContentFocusLost() {
    if (TypeDisplay() == MenuTypeDisplay::GUIBox && BoxDisplay() == MenuBoxDisplay::Sequence &&
        GUIBox::IsActive(contentBox)) {
        contentBox->InitOut();
    }
}

// A box that closes as an exit is only forgotten; with one box at a time, the other one follows.
void TypeBrowserMenuPart::Closed(Ref<GUIBox> origin) {
    const bool wasTypes = origin == typeBox;
    const bool wasContents = origin == contentBox;
    if (!wasTypes && !wasContents) {
        return;
    }
    // Read before anything reacts to the closing: an exit must not open the other box, or a part
    // being closed would come back.
    const bool exit = origin->closingBehaviour == GUIBoxClosingBehaviour::Exit;
    (wasTypes ? typeBox : contentBox) = {};
    if (exit || BoxDisplay() != MenuBoxDisplay::One) {
        return;
    }
    // Opening the follower is left until the old box is gone. Without a types' box there is
    // nothing to go back to, so closed contents then stay closed.
    if (wasTypes && HasContentBox()) {
        ShowContents(/*openFocused=*/true);
    } else if (wasContents && TypeDisplay() == MenuTypeDisplay::GUIBox) {
        ShowTypes();
    }
}

void TypeBrowserMenuPart::Canceled(Ref<GUIBox> origin) {
    if (!IsOwnBox(origin)) {
        return;
    }
    // The sound comes first, since canceling may close the box or hand it over.
    origin->Audio()->PlayCancel();
    Cancel(origin);
}

void TypeBrowserMenuPart::Dropped(Ref<DragInfo> /*drag*/) {
    MarkRefresh();
}

// The type keys

void TypeBrowserMenuPart::ChangeTypeKey(int change, Ref<GUIBox> origin) {
    origin->Audio()->Play(TypeKeysAudio());
    const bool fromContents = origin == contentBox;
    if (TypeDisplay() == MenuTypeDisplay::GUIBox) {
        // The keys go round: with 4 types and the last selected, 3 + 1 gives 4 and wraps to 0.
        const int next = WrappedIndex(current + change, typeChoice.Count());
        auto content = typeBox ? typeBox->Content() : Ref<GUIBoxContent>();
        if (content) {
            content->SetSelection(next);
        } else {
            // The types share their box with the contents, which hold it now: the type moves all the same.
            current = next;
            // No box reports this move, so the selection for the level has to be stored by hand,
            // as TypeSelectionChanged does otherwise.
            lastTypeSelection.Set(currentParentType, current);
        }
        if (fromContents) {
            ShowContents(/*openFocused=*/false);
        }
        return;
    }
    if (!fromContents) {
        return;
    }
    // The list is made anew before it is counted, as its types may have changed since the contents
    // were last shown.
    CreateTypeList();
    if (TypeDisplay() == MenuTypeDisplay::Tabs) {
        current = WrappedIndex(current + change, typeList.Count());
    } else {
        // The shown type is known by its ID, so its place is looked up first. In a list of 4, 7
        // and 9 with 9 shown, one step on gives place 3, which wraps to 0 and shows 4. An empty
        // list gives -1, for no type.
        const int at = typeList.IndexOf(tmpTypeID);
        const int index = WrappedIndex(at < 0 ? change : at + change, typeList.Count());
        tmpTypeID = typeList.HasIndex(index) ? typeList[index] : -1;
    }
    ShowContents(/*openFocused=*/false);
}

// True means that a key was used up. The next key is asked first, so with both pressed the type
// moves forward only.
bool TypeBrowserMenuPart::TickTypeKeys(Ref<GUIBox> origin, bool useKeys, int nextKey, int prevKey) {
    if (!useKeys) {
        return false;
    }
    if (Qarn::InputKeys()->Get(nextKey)->GetButton()) {
        ChangeTypeKey(1, origin);
        return true;
    }
    if (Qarn::InputKeys()->Get(prevKey)->GetButton()) {
        ChangeTypeKey(-1, origin);
        return true;
    }
    return false;
}

// Keeps `tmpTypeID` pointing at a listed type. If 5 is shown and the list becomes 3 and 8, it
// moves to 3; with an empty list it becomes -1.
void TypeBrowserMenuPart::KeepShownType() {
    if (tmpTypeID >= 0 && typeList.Contains(tmpTypeID)) {
        return;
    }
    tmpTypeID = typeList.IsEmpty() ? -1 : typeList[0];
}

// Types in levels

Ref<IContentSimple> TypeBrowserMenuPart::TypeEntryContent(int index) {
    // Negative actions, such as the -1 of the back entry, stand for no single type and have no
    // content. An index outside the list is treated alike.
    const int type = typeAction.GetOr(index, -1);
    return type >= 0 ? Ref<IContentSimple>(TypeEntry(type)) : Ref<IContentSimple>();
}

void TypeBrowserMenuPart::BeginShow(Ref<MenuScreen> owner, int startParent, int& typeBoxID, int contentBoxID) {
    screen = owner;
    CreateTypeList();
    currentParentType = startParent;
    if (TypeDisplay() == MenuTypeDisplay::GUIBox && BoxDisplay() == MenuBoxDisplay::Same) {
        // A shared box must use one setting for both roles, so the contents' ID overwrites the
        // types' ID, in the caller's own variable.
        typeBoxID = contentBoxID;
    }
}

void TypeBrowserMenuPart::KeepTypeLevel(FunctionRef<bool(int)> hasExactly) {
    TypeBrowsingOptions::KeepTypeLevelOf(
        typeList, currentParentType, [&](int type) { return TypeEntry(type); }, hasExactly);
}

void TypeBrowserMenuPart::TypeSelectionChanged(int index) {
    current = index;
    ShowDescription(typeBox);
    // Stored per parent type, so that each level finds its own selection again when it is entered
    // or left.
    lastTypeSelection.Set(currentParentType, current);
    if (ContentsFollowTypes()) {
        ShowContents(/*openFocused=*/false);
    }
}

// `typeAction` is parallel to the type entries: -1 goes back, an ID of 0 or more names a type, and
// any other negative value goes straight on to TypeChosen.
void TypeBrowserMenuPart::AcceptType(int index, bool mergeSubTypes) {
    // An entry can be accepted without having been selected, for instance by a click. Reporting
    // the selection first keeps the description and the contents in step with it.
    if (index != current) {
        SelectionChanged(index, typeBox);
    }
    current = index;
    const int action = typeAction[index];
    if (action == -1) {
        Cancel(typeBox);
        return;
    }
    // Type 7 with sub types, chosen under parent 2, opens its own level with the selection last
    // stored for 7, or 0. Inside that level an entry for 7 itself equals the parent and is chosen
    // as a type, as opening it again would lead nowhere. Merged sub types skip the levels
    // altogether.
    if (action >= 0 && !mergeSubTypes && action != currentParentType) {
        auto entry = TypeEntry(action);
        if (entry && entry->HasSubTypes()) {
            currentParentType = action;
            current = lastTypeSelection.GetOr(action, 0);
            ShowTypes();
            return;
        }
    }
    TypeChosen();
}

// Goes up one level and returns true, or returns false at `startParent`, where the caller has to
// cancel in its own way. From a parent 7 that lies under 2, the level of 2 returns with its stored
// selection; a parent without an entry leads to -1.
bool TypeBrowserMenuPart::LeaveTypeLevel(int startParent) {
    if (currentParentType == startParent) {
        return false;
    }
    auto parent = TypeEntry(currentParentType);
    currentParentType = parent ? parent->ParentType() : -1;
    current = lastTypeSelection.GetOr(currentParentType, 0);
    ShowTypes();
    return true;
}

// Takes the boxes by reference because Same moves the box from one variable to the other, which
// must be done before `showTo` runs. `from` must hold a box for One and Sequence, while `to` may
// be empty. With One, `showTo` is not called: the closing box has to bring up the other.
void TypeBrowserMenuPart::StepBack(Ref<GUIBox>& from, Ref<GUIBox>& to, MenuBoxDisplay display,
                                   FunctionRef<void()> showTo) {
    switch (display) {
        case MenuBoxDisplay::Same:
            to = from;
            from = {};
            showTo();
            break;
        case MenuBoxDisplay::One:
            from->InitOut(GUIBoxClosingBehaviour::Cancel);
            break;
        case MenuBoxDisplay::Multi:
            if (to) {
                to->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            from->InitOut(GUIBoxClosingBehaviour::None);
            if (to) {
                to->SetFocus();
            }
            break;
    }
}

// Holds at most one subscription. The same inventory again changes nothing, another one takes its
// place, and an empty one just ends it.
void TypeBrowserMenuPart::SubscribeInventory(Ref<Inventory> inventory) {
    if (subscribedInventory == inventory) {
        return;
    }
    if (subscribedInventory) {
        subscribedInventory->Changed() -= QARN_BIND(this, MarkRefresh);
    }
    subscribedInventory = inventory;
    if (inventory) {
        inventory->Changed() += QARN_BIND(this, MarkRefresh);
    }
}

// Tries the nearest way back first: up a type level, from the contents to the types, to the part
// that set an override, and last out of the screen. Contents without a types' box skip straight to
// the last two.
void TypeBrowserMenuPart::CancelBrowsing(Ref<GUIBox> origin, int startParent) {
    if (origin == typeBox && LeaveTypeLevel(startParent)) {
        return;
    }
    if (origin == contentBox && TypeDisplay() == MenuTypeDisplay::GUIBox) {
        ContentCanceled();
        return;
    }
    if (overrideBackPart) {
        overrideBackPart->FocusFirst();
    } else if (screen) {
        screen->Close();
    }
}

std::string TypeBrowserMenuPart::TitleWithType(const List<std::string>& title, bool allTypesShown,
                                               Ref<ContentButton> allTypeButton) {
    const auto name = TypeBrowsingOptions::ShownTypeName(
        TypeDisplay(), allTypesShown, allTypeButton, tmpTypeID, [&](int type) { return TypeEntry(type); }, typeChoice,
        typeAction, current);
    return Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n", name);
}

// The tabs belong to the contents' box, so a report from another box is ignored.
void TypeBrowserMenuPart::ShowTab(int index, Ref<GUIBox> box) {
    if (box != contentBox) {
        return;
    }
    current = index;
    ShowContents(/*openFocused=*/false);
}

// Using the listed shortcuts

const char* TypeBrowserMenuPart::EntryHindrance(Ref<IShortcut> shortcut, Ref<MenuActionSetting> action) {
    auto subMenu = ContentSubMenu();
    if (AcceptCallsSubMenu() && subMenu->CanUseSubMenu(shortcut, this)) {
        return nullptr;
    }
    // Only the Use action has its reasons told apart, and the first that applies is returned.
    // Items and abilities answer for themselves, with the time check off and the use costs on;
    // everything else ends at the general test below.
    if (action->type == MenuActionType::Use) {
        auto targets = TargetSettings::Get(shortcut);
        auto user = MenuUser();
        if (!shortcut->IsUseable(UseableIn::Field)) {
            return "it is not usable in the field";
        }
        if (targets && targets->TargetEnemy()) {
            return "it is aimed at enemies";
        }
        if (user->Actions()->ActionState() != CombatantActionState::Available) {
            return "the menu's user is busy with an action";
        }
        // The test that the action's own makes, here with its reason.
        if (auto item = As<ItemShortcut>(shortcut)) {
            return item->Hindrance(user, /*checkTime=*/false, /*checkUseCosts=*/true);
        }
        if (auto ability = As<AbilityShortcut>(shortcut)) {
            return ability->Hindrance(user, /*checkTime=*/false, /*checkUseCosts=*/true);
        }
    }
    return action->CanUse(shortcut, this) ? nullptr : "its menu action cannot be used on it";
}

void TypeBrowserMenuPart::TraceEntry(Ref<IShortcut> shortcut, const char* why) {
    if (!PlayTrace::Events() || !shortcut) {
        return;
    }
    auto name = shortcut->GetName();
    auto told = tracedEntries.try_emplace(name, nullptr).first;
    // Compares pointers, not texts, and the map keeps the pointer, so a reason has to outlive the
    // call. A new name starts with null, which keeps usable entries silent. A reason is written
    // once, and again only after it changed or was lifted in between.
    if (told->second == why) {
        return;
    }
    told->second = why;
    if (why) {
        auto user = MenuUser();
        PlayTrace::Write("menu \"" + (Screen() ? Screen()->name : std::string()) + "\" for \"" +
                         (user ? user->GetName() : std::string()) + "\": \"" + name + "\" shows inactive, since " +
                         why);
    }
}

// An empty shortcut is the back entry. Otherwise the sub menu goes before the action when the
// accept key is also its key, and a failed use leaves the menu as it is.
void TypeBrowserMenuPart::AcceptContent(Ref<IShortcut> shortcut, Ref<MenuActionSetting> action, bool animate) {
    if (!shortcut) {
        Cancel(contentBox);
        return;
    }
    auto subMenu = ContentSubMenu();
    if (AcceptCallsSubMenu() && subMenu->CanUseSubMenu(shortcut, this)) {
        subMenu->Show(shortcut, this, animate);
        return;
    }
    if (action->Use(shortcut, this, {}, animate)) {
        UsedOnce();
    }
}

// Returning to the part that set the override goes before closing the screen, and only if neither
// applies does the list stay open and need a refresh.
void TypeBrowserMenuPart::UsedOnce() {
    if (BacksToOverridePart()) {
        overrideBackPart->FocusFirst();
    } else if (ClosesAfterUse()) {
        CloseAfterUse();
    } else {
        MarkRefresh();
    }
}

// Follows the order of UsedOnce after a completed choice. A canceled one skips both ways out and
// puts the focus back on the contents, as does a completed one when neither applies.
void TypeBrowserMenuPart::CombatantChoiceClosed(bool canceled) {
    MarkRefresh();
    if (!canceled) {
        if (BacksToOverridePart()) {
            overrideBackPart->FocusFirst();
            return;
        }
        if (ClosesAfterUse()) {
            CloseAfterUse();
            return;
        }
    }
    if (contentBox) {
        contentBox->SetFocus();
    }
}

// The level points are shown through the drag wrapper, so it is attached for them even when
// dragging itself is not wanted. `shortcut` must not be empty once either is asked for.
void TypeBrowserMenuPart::SetEntryDrag(Ref<ChoiceContent> entry, Ref<IShortcut> shortcut, bool wanted, bool levelPoints,
                                       HUDWrapperPlacement placement, const List<Ref<HUDLevelPoints>>& elements) {
    if (!wanted && !levelPoints) {
        return;
    }
    auto wrapper = shortcut->GetDrag(MenuUser());
    entry->SetData(wrapper);
    // A shortcut may give no wrapper, in which case there is nothing to place the points on.
    if (wrapper && levelPoints) {
        wrapper->placement = placement;
        wrapper->SetElements(List<Ref<HUDElement>>(elements));
    }
}

// Without a selected shortcut, as on the back entry, the preview is cleared so that the one of the
// last entry does not stay.
void TypeBrowserMenuPart::ShowUsePreview(Ref<IShortcut> selected, bool asTooltip) {
    auto tooltip = Qarn::GUI()->Tooltip();
    if (contentChoice.HasIndex(current2) && selected) {
        tooltip->SetPreview(
            Make<PreviewSelection>(MenuUser(), std::nullopt, As<IPreviewable>(selected), asTooltip, contentBox));
    } else {
        tooltip->SetPreview({});
    }
}

// Compares the user's state with the one kept in `inActionRefresh`, so repeated calls mark a
// refresh only when an action begins or ends, not for as long as it lasts.
void TypeBrowserMenuPart::WatchActionState() {
    auto user = MenuUser();
    if (!user) {
        return;
    }
    const bool acting = user->Actions()->ActionState() != CombatantActionState::Available;
    if (acting != inActionRefresh) {
        inActionRefresh = acting;
        MarkRefresh();
    }
}

// Works like SubscribeInventory: the former user is kept in `reuseTimeUser` because the handler
// has to be taken off the very user it was added to.
void TypeBrowserMenuPart::SubscribeReuseTime(Ref<Combatant> user) {
    if (reuseTimeUser == user) {
        return;
    }
    if (reuseTimeUser) {
        reuseTimeUser->UI()->ReuseTimeChanged() -= QARN_BIND(this, MarkRefresh);
    }
    reuseTimeUser = user;
    if (user) {
        user->UI()->ReuseTimeChanged() += QARN_BIND(this, MarkRefresh);
    }
}

void TypeBrowserMenuPart::ClearUseOverrides(bool refresh) {
    overrideDefaultAction = {};
    overrideTypes.reset();
    overrideBackPart = {};
    overrideBackAfterUse = false;
    if (refresh) {
        MarkRefresh();
    }
}

bool TypeBrowserMenuPart::SetUseOverrideType(Ref<BaseMenuPart> backPart, const List<int>& types, bool focus) {
    // `overrideDefaultAction` is left as it was, and SetUseOverrideAction likewise leaves the
    // types, so both overrides can stand together until ClearUseOverrides ends them.
    overrideTypes = types;
    overrideBackPart = backPart;
    overrideBackAfterUse = false;
    MarkRefresh();
    if (focus) {
        FocusFirst();
    }
    return true;
}

bool TypeBrowserMenuPart::SetUseOverrideAction(Ref<BaseMenuPart> backPart, bool backAfterUse,
                                               Ref<MenuActionSetting> action, bool focus) {
    overrideBackPart = backPart;
    overrideDefaultAction = action;
    overrideBackAfterUse = backAfterUse;
    MarkRefresh();
    if (focus) {
        FocusFirst();
    }
    return true;
}

// Transfers

void TypeBrowserMenuPart::CallQuantity(Ref<QuantityCall> call, Ref<QuantityData> data) {
    if (call) {
        call->Call(data);
    } else {
        QuantityCall::CallDefault(data);
    }
}

// The copy goes first, and only what the receiver counts afterwards leaves the giver.
int TypeBrowserMenuPart::MoveStack(Ref<Inventory> from, Ref<Inventory> to, Ref<IShortcut> shortcut) {
    if (!from || !to || !shortcut) {
        return 0;
    }
    // The receiver sets the limit, and nothing is touched if it takes none.
    const int quantity = to->GetAllowedQuantity(shortcut, -1);
    if (quantity < 1) {
        return 0;
    }
    const int before = to->GetCount(shortcut);
    to->AddAccess(shortcut->GetCopy(quantity), /*showNotification=*/true, /*showConsole=*/true,
                  /*markNewContent=*/true);
    // What arrived is measured, not assumed. If 5 are allowed, the receiver held 2 and now counts
    // 6, then 4 moved and only 4 leave the giver, so nothing is lost when fewer are accepted than
    // were offered.
    const int moved = to->GetCount(shortcut) - before;
    if (moved > 0) {
        from->RemoveAccess(shortcut, moved, /*showNotification=*/true, /*showConsole=*/true);
    }
    return moved;
}

bool TypeBrowserMenuPart::Wears(Ref<Combatant> owner, Ref<EquipShortcut> equip) {
    return owner && equip &&
           owner->Equipment()->Parts().Any([&](const Ref<EquipPartSlot>& slot) { return slot->Equipment() == equip; });
}

// True means that the equipment is not worn when the call ends, which includes never having been
// worn. Whether unequipping worked is read from the slots afterwards.
bool TypeBrowserMenuPart::TakeOffIntoInventory(Ref<Combatant> owner, Ref<EquipShortcut> equip) {
    if (!Wears(owner, equip)) {
        return true;
    }
    if (!owner->Equipment()->CanUnequip(equip)) {
        return false;
    }
    owner->Equipment()->UnequipAccess(equip, owner);
    return !Wears(owner, equip);
}

// The sub menu

bool TypeBrowserMenuPart::AcceptCallsSubMenu() {
    auto subMenu = ContentSubMenu();
    if (!subMenu) {
        return false;
    }
    auto setting = Qarn::GUIBoxes()->Get(ContentBoxSetting());
    auto controls =
        setting && setting->ownControls && setting->controls ? setting->controls : Qarn::GameControls()->menuControls;
    return controls && subMenu->keyID == controls->acceptKeyID;
}

// True means that a key was pressed and used up, even if the entry allowed nothing and only the
// fail sound was played. The key of the sub menu itself goes before the keys of its items.
bool TypeBrowserMenuPart::TickSubMenuKeys(Ref<GUIBox> origin, Ref<IShortcut> selected, bool asAction) {
    auto subMenu = ContentSubMenu();
    if (!subMenu || origin != contentBox || !selected) {
        return false;
    }
    const bool usable = subMenu->CanUseSubMenu(selected, this);
    if (Qarn::InputKeys()->Get(subMenu->keyID)->GetButton()) {
        if (AcceptCallsSubMenu()) {
            // The key is the accept key as well, so its input is reset before the sub menu opens;
            // otherwise the same press could also count as an accept.
            Qarn::InputKeys()->ResetInputAxes(origin->Settings()->resetEngineInput);
        }
        const bool shown = usable && subMenu->Show(selected, this, asAction);
        shown ? origin->Audio()->PlayAccept() : origin->Audio()->PlayFail();
        return true;
    }
    auto pressed = subMenu->item.Find([](const Ref<SubMenuItem>& item) { return item->CheckKey(); });
    if (!pressed) {
        return false;
    }
    // The item's action runs directly, without opening the sub menu, but still only if the sub
    // menu could be used for this shortcut.
    if (usable && pressed->action->Use(selected, this, {}, asAction)) {
        origin->Audio()->PlayAccept();
        CloseAfterUse();
    } else {
        origin->Audio()->PlayFail();
    }
    return true;
}

}  // namespace QarnFramework::Menu::Parts
