/*
 * Keeps a box of combatant pages open on a menu screen, turns its pages, and lends it to other
 * parts for picking a combatant. Showing, refreshing and page changes all run through ShowPage,
 * which creates the box if needed and then updates or builds its content. While `menuItem` is set,
 * accepting and cancelling belong to the pick; otherwise they turn pages or close the screen.
 * EndCombatantChoice clears that state and reports the outcome to the part that asked.
 */
#include "framework/menu/core/combatant_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(PagedCombatantMenuPart, BaseMenuPart) {
    QARN_STORED(showOkButton, showCancelButton, unfocusedControl);
    QARN_HOLDS(box);
    QARN_MEANS(showOkButton, "The box shows its ok button.");
    QARN_MEANS(showCancelButton, "The box shows its cancel button.");
    QARN_MEANS(unfocusedControl,
               "The box never takes the focus, and its page keys turn the pages while other parts have it.");
}

QARN_CLASS(SelectingCombatantMenuPart, PagedCombatantMenuPart) {
    QARN_HOLDS(menuItem, menuOrigin);
}

QARN_CLASS(CombatantMenuPart, SelectingCombatantMenuPart) {
    QARN_STORED(infoDisplay);
    QARN_MEANS(infoDisplay, "The box and the pages that show the screen's user.");
}

// Pages

void PagedCombatantMenuPart::Show(Ref<MenuScreen> owner) {
    // Stored before the page is shown, because ShowPage reads the screen's pause setting and the
    // page methods read its combatant. Only this overload goes back to the first page; the other
    // Show and Refresh stay on the current one.
    screen = owner;
    page = 0;
    ShowPage();
}

void PagedCombatantMenuPart::Show() {
    ShowPage();
}

void PagedCombatantMenuPart::Refresh() {
    // Cleared first, so that a mark set while the page is being built survives for a later
    // refresh.
    markRefresh = false;
    ShowPage();
}

int PagedCombatantMenuPart::PageCount() {
    return Display()->page.Count();
}

void PagedCombatantMenuPart::SetBoxControl(bool ignoreUnfocusedControl) {
    // A single page without buttons gives the player nothing to do, so the box stays out of
    // control even when `ignoreUnfocusedControl` is true. With two pages and `unfocusedControl`
    // on, the result is false normally and true when that setting is ignored.
    const bool offersSomething = showOkButton || showCancelButton || PageCount() > 1;
    const bool control = offersSomething && (ignoreUnfocusedControl || !unfocusedControl);
    box->controlable = control;
    box->focusable = control;
    // Choices are shown but cannot be picked until StartCombatantSelection turns this off.
    box->disableChoice = true;
}

void PagedCombatantMenuPart::ShowPage() {
    if (!GUIBox::IsActive(box)) {
        // The pause and control settings are in place before InitIn starts the box. Without a
        // screen it does not count as a pause box.
        box = Qarn::GUIBoxes()->Create(BoxSettingID());
        box->inPause = screen && screen->pauseGame;
        SetBoxControl(/*ignoreUnfocusedControl=*/false);
        box->InitIn();
    }
    // Dialogue content already in the box is updated in place. New content is built only when
    // there is none of that type; if NewPage also gives nothing, the box stays open and PageShown
    // is not called.
    auto content = As<DialogueContent>(box->Content());
    if (content) {
        UpdatePage(content);
    } else if ((content = NewPage())) {
        box->SetContent(content);
    }
    if (content) {
        PageShown(content);
    }
}

bool PagedCombatantMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool PagedCombatantMenuPart::IsFocused() {
    return box && box->Focused();
}

void PagedCombatantMenuPart::Close(bool closeImmediately) {
    CloseBox(box, closeImmediately);
}

void PagedCombatantMenuPart::Closed(Ref<GUIBox> origin) {
    ForgetClosedBox(box, origin);
}

bool PagedCombatantMenuPart::UsePageKeys(Ref<GUIBox> origin) {
    const int pages = PageCount();
    // With fewer than two pages the keys are not even asked, so they are not reported as used.
    if (pages < 2) {
        return false;
    }
    const auto keys = Display()->pageKeys;
    // The accept key counts as used whenever it is pressed, so it is asked only where it turns pages; otherwise it
    // would keep the page keys from working in the same frame.
    if (keys->acceptNext && !InCombatantChoice() && keys->AcceptNext(origin, pages, QARN_BIND(this, ChangePage))) {
        return true;
    }
    return keys->UsePageKeys(origin, pages, QARN_BIND(this, ChangePage));
}

bool PagedCombatantMenuPart::Tick(Ref<GUIBox> origin) {
    return UsePageKeys(origin);
}

bool PagedCombatantMenuPart::UnfocusedTick(Ref<GUIBox> origin) {
    // A box without focus reacts to page keys only with `unfocusedControl`, whereas the focused
    // Tick does so regardless.
    return unfocusedControl && UsePageKeys(origin);
}

bool PagedCombatantMenuPart::NotControlableTick(Ref<GUIBox> origin) {
    return unfocusedControl && UsePageKeys(origin);
}

void PagedCombatantMenuPart::ChangePage(int change) {
    const int pages = PageCount();
    // Without pages the wrap below would set the page to -1.
    if (pages == 0) {
        return;
    }
    // Steps past either end wrap round: with three pages, 2 + 1 = 3 becomes 0, and 0 - 1 = -1
    // becomes 2. A larger step lands on the first or last page rather than being carried over, so
    // 1 + 5 = 6 also becomes 0.
    page += change;
    if (page < 0) {
        page = pages - 1;
    } else if (page >= pages) {
        page = 0;
    }
    ShowPage();
}

void PagedCombatantMenuPart::ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {
    if (Display()->pageKeys->acceptNext) {
        ChangePage(1);
    }
}

void PagedCombatantMenuPart::Canceled(Ref<GUIBox> origin) {
    // By default a cancel from another box, or with no box given, is ignored. A part that turns
    // OwnBoxCancelOnly off accepts both, which is why `origin` is tested again before its sound is
    // played.
    if (OwnBoxCancelOnly() && !(box && origin == box)) {
        return;
    }
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    if (screen) {
        screen->Close();
    }
}

// Picking a combatant for another part

bool SelectingCombatantMenuPart::StartCombatantSelection(Ref<ButtonListMenuItem> item, Ref<BaseMenuPart> origin) {
    // Picking needs a box that is already active. On false nothing has been stored, and `origin`
    // gets no CombatantChoiceClosed call.
    if (!GUIBox::IsActive(box)) {
        return false;
    }
    // Setting the item is what makes InCombatantChoice true, and so redirects accept and cancel
    // from the pages to the pick.
    menuItem = item;
    menuOrigin = origin;
    // Set directly instead of through SetBoxControl, because a box with one page and no buttons
    // must also be usable for the pick.
    box->controlable = true;
    box->focusable = true;
    box->disableChoice = false;
    // Puts the cursor back on the remembered entry before the box takes the focus.
    if (const auto content = box->Content()) {
        content->SetSelection(selection);
    }
    box->SetFocus();
    return true;
}

void SelectingCombatantMenuPart::PageShown(Ref<DialogueContent> content) {
    // Takes over the selection of whatever content is now shown, so the next pick does not start
    // from an index of an earlier page.
    selection = content->Selection();
}

void SelectingCombatantMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    // Cursor moves count only during a pick and in this part's own box.
    if (InCombatantChoice() && box && origin == box) {
        selection = index;
    }
}

void SelectingCombatantMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!InCombatantChoice()) {
        PagedCombatantMenuPart::ChoiceSelected(index, origin);
        return;
    }
    if (!box || !(origin == box)) {
        return;
    }
    selection = index;
    // Read before EndCombatantChoice clears `menuItem`. With four registered screens, 0 to 3
    // receive the chosen combatant; -1 or 4 skips that step, yet the pick still ends as not
    // cancelled.
    const int screenID = menuItem->screenID;
    const auto content = As<DialogueContent>(box->Content());
    if (content && screenID >= 0 && screenID < Qarn::MenuScreens()->Count()) {
        Qarn::MenuScreens()->Get(screenID)->SetCombatant(content->GetChoiceCombatant(index));
    }
    EndCombatantChoice(/*canceled=*/false);
}

void SelectingCombatantMenuPart::Canceled(Ref<GUIBox> origin) {
    if (!InCombatantChoice()) {
        PagedCombatantMenuPart::Canceled(origin);
        return;
    }
    if (!box || !(origin == box)) {
        return;
    }
    box->Audio()->PlayCancel();
    EndCombatantChoice(/*canceled=*/true);
}

void SelectingCombatantMenuPart::EndCombatantChoice(bool canceled) {
    if (box) {
        // Also switches `disableChoice` back on, so entries can no longer be picked.
        SetBoxControl(/*ignoreUnfocusedControl=*/true);
    }
    // Copied and cleared before the call, so the origin finds the pick already over and can start
    // another one without having it wiped afterwards.
    const auto origin = menuOrigin;
    menuItem = {};
    menuOrigin = {};
    if (origin) {
        origin->CombatantChoiceClosed(canceled);
    }
}

void SelectingCombatantMenuPart::ChoiceDragSort(Ref<GUIBox> origin, int index, int newIndex) {
    if (!box || !(origin == box)) {
        return;
    }
    const auto content = As<DialogueContent>(box->Content());
    const auto user = screen ? screen->Combatant() : Ref<Combatant>();
    if (!content || !user || !user->HasGroup()) {
        return;
    }
    // The indices refer to the listed choices, which may be only some of the group, so they are
    // turned into combatants before the group is asked to reorder.
    const auto moved = content->GetChoiceCombatant(index);
    const auto other = content->GetChoiceCombatant(newIndex);
    if (moved && other) {
        user->Group()->ChangeVisualSorting(moved, other);
        // The list is rebuilt by a later refresh, not in the middle of the drag.
        MarkRefresh();
    }
}

// The screen's user

bool CombatantMenuPart::StartCombatantSelection(Ref<ButtonListMenuItem> item, Ref<BaseMenuPart> origin) {
    // With only the user listed there is nobody to choose.
    return infoDisplay->scope != MenuCombatantScope::Current &&
           SelectingCombatantMenuPart::StartCombatantSelection(item, origin);
}

Ref<DialogueContent> CombatantMenuPart::NewPage() {
    // Without a screen the display is asked for a page with no combatant.
    return infoDisplay->GetPage(this, screen ? screen->Combatant() : nullptr, page);
}

void CombatantMenuPart::UpdatePage(Ref<DialogueContent> content) {
    infoDisplay->UpdatePage(content, screen ? screen->Combatant() : nullptr, page);
}

}  // namespace QarnFramework::Menu::Parts
