/*
 * Shows the pages of an information display in one box and turns them by key. `Show` draws the
 * page at `current`, creating the box when none is active; the tick methods pass key input to the
 * page keys, which call back into `ChangePage`, and that moves `current` and draws again.
 * Cancelling closes the whole screen.
 */
#include "framework/menu/core/information_menu_part.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InformationMenuPart, BaseMenuPart) {
    QARN_STORED(unfocusedControl, infoDisplay);
    QARN_HOLDS(box);
    QARN_MEANS(unfocusedControl,
               "With several pages, the box never takes the focus, and the page keys turn its pages while other parts "
               "have it.");
    QARN_MEANS(infoDisplay, "The box and the pages that the part shows.");
}

void InformationMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // Opening on a screen starts at the first page. `Show()` without an owner leaves `current`
    // alone, so a refresh stays on the page being read.
    current = 0;
    Show();
}

void InformationMenuPart::Refresh() {
    markRefresh = false;
    Show();
}

void InformationMenuPart::Show() {
    const int pages = infoDisplay->page.Count();
    // An active box is reused, so turning a page swaps its content without opening it anew. The
    // focus settings below are therefore worked out just when a box is created.
    if (!GUIBox::IsActive(box)) {
        box = Qarn::GUIBoxes()->Create(infoDisplay->guiBoxID);
        box->inPause = screen && screen->pauseGame;
        // A single page has nothing to leaf through, and so no reason to take the focus.
        const bool control = pages >= 2 && !unfocusedControl;
        box->controlable = control;
        box->focusable = control;
        box->disableChoice = true;
        box->InitIn();
    }
    const auto page = infoDisplay->page.GetOr(current);
    // Without a page at `current`, the box keeps the content it has.
    if (const auto content = page ? page->GetContent(this) : nullptr) {
        box->SetContent(content);
    }
}

bool InformationMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool InformationMenuPart::IsFocused() {
    return box && box->Focused();
}

void InformationMenuPart::Close(bool closeImmediately) {
    CloseBox(box, closeImmediately);
}

void InformationMenuPart::Closed(Ref<GUIBox> origin) {
    ForgetClosedBox(box, origin);
}

bool InformationMenuPart::UsePageKeys(Ref<GUIBox> origin) {
    const int pages = infoDisplay->page.Count();
    if (pages < 2) {
        return false;
    }
    return infoDisplay->pageKeys->UsePageKeys(origin, pages, QARN_BIND(this, ChangePage));
}

bool InformationMenuPart::Tick(Ref<GUIBox> origin) {
    if (UsePageKeys(origin)) {
        return true;
    }
    const auto cancel = origin ? origin->Controls()->CancelKey() : Ref<InputKey>();
    if (cancel && cancel->GetButton()) {
        Canceled(origin);
        return true;
    }
    return false;
}

bool InformationMenuPart::UnfocusedTick(Ref<GUIBox> origin) {
    // Cancel is not read here, so a box without the focus turns its pages but does not close the
    // screen.
    return unfocusedControl && UsePageKeys(origin);
}

bool InformationMenuPart::NotControlableTick(Ref<GUIBox> origin) {
    return unfocusedControl && UsePageKeys(origin);
}

void InformationMenuPart::ChangePage(int change) {
    const int pages = infoDisplay->page.Count();
    if (pages == 0) {
        return;
    }
    // Steps past either end wrap to the other: with 3 pages, 2 + 1 = 3 becomes 0, and 0 - 1
    // becomes 2. A larger step is not carried over; 1 + 5 also lands on 0.
    current += change;
    if (current < 0) {
        current = pages - 1;
    } else if (current >= pages) {
        current = 0;
    }
    Show();
}

void InformationMenuPart::ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {
    // Accepting the box turns to the next page if the page keys allow it, and otherwise does
    // nothing.
    if (infoDisplay->pageKeys->acceptNext) {
        ChangePage(1);
    }
}

void InformationMenuPart::Canceled(Ref<GUIBox> origin) {
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    if (screen) {
        screen->Close();
    }
}

}  // namespace QarnFramework::Menu::Parts
