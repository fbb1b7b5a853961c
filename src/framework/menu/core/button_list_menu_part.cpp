/*
 * Runs a list of buttons in one box: it opens the list, checks the entries again on the box's
 * ticks and carries out the chosen one. A choice goes from ChoiceSelected straight to RunItem, or
 * first through a combatant selection that answers by CombatantChoiceClosed. RunItem either hands
 * the item to the closing screen or carries it out at once. The `canceled` flag tells Closed
 * whether the part was told to close or the box closed by itself.
 */
#include "framework/menu/core/button_list_menu_part.h"

#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/button_list_menu_item.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ButtonListMenuPart, ChoiceListMenuPart<ButtonListMenuItem>) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(close, checkTimeout);
    QARN_MEANS(guiBoxID, "The GUI box of the buttons.");
    QARN_MEANS(close, "Choosing a button closes this screen first, then carries out the button.");
    QARN_MEANS(checkTimeout, "Seconds between two checks of the buttons' requirements while the list is open.");
}

// Older data stored the back button as two flags.
void ButtonListMenuPart::SetData(Ref<DataObject> data) {
    BaseMenuPart::SetData(data);
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

// The screen's calls

void ButtonListMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // Without a remembered selection the list starts at its first entry; otherwise `current` still
    // holds the index from last time.
    if (!screen->RememberSelection()) {
        current = 0;
    }
    canceled = false;
    Show();
}

void ButtonListMenuPart::Show() {
    CreateChoices();
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;
    ShowChoices(guiBoxID, /*focusable=*/true);
}

void ButtonListMenuPart::Close(bool closeImmediately) {
    // Set before the box closes, so that Closed does not carry out the current button when the
    // screen is what closes the part.
    canceled = true;
    CloseBox(box, closeImmediately);
}

// Requirements are checked again now and then, while the list has the focus.
bool ButtonListMenuPart::Tick(Ref<GUIBox> /*origin*/) {
    if (Engine::Time::RealNow() >= checkTimestamp) {
        CheckRequirements();
    }
    return false;
}

void ButtonListMenuPart::CheckRequirements() {
    // A false result means an item has to appear or vanish, which only a full rebuild can do. Show
    // also sets the next check time, hence the early return.
    if (!UpdateActiveEntries()) {
        Show();
        return;
    }
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;
}

// The box's calls

void ButtonListMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (!(origin == box) || !GUIBox::IsActive(box) || !choice.HasIndex(current)) {
        return;
    }
    if (IsBackEntry(current)) {
        screen->ShowDescription("", "", {});
    } else {
        Describe(current);
    }
}

void ButtonListMenuPart::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    if (!choice.HasIndex(index)) {
        return;
    }
    current = index;
    if (IsBackEntry(index)) {
        screen->ShowDescription("", "", {});
    } else {
        Describe(index);
    }
}

void ButtonListMenuPart::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    if (!choice.HasIndex(index)) {
        return;
    }
    current = index;
    const int action = choiceAction[index];
    if (action < 0) {
        screen->Close();
    } else if (item[action]->IsCombatantSelection()) {
        // The selection answers later, so the item's index is kept for CombatantChoiceClosed.
        combatantChoiceAction = action;
        item[action]->CallCombatantSelection(this);
    } else {
        RunItem(action);
    }
}

void ButtonListMenuPart::RunItem(int itemIndex) {
    auto entry = item[itemIndex];
    // The item goes along with the close call here, instead of being carried out while this screen
    // is still open.
    if (close || entry->IsCallSingleScreen()) {
        screen->Close(entry);
    } else {
        entry->Selected(screen);
    }
}

void ButtonListMenuPart::CombatantChoiceClosed(bool wasCanceled) {
    if (wasCanceled || !item.HasIndex(combatantChoiceAction)) {
        // Nothing was chosen, so the focus goes back to the list.
        FocusFirst();
        return;
    }
    RunItem(combatantChoiceAction);
}

void ButtonListMenuPart::Closed(Ref<GUIBox> origin) {
    // ShowChoices may already have replaced a closing box with a new one. The old box's report
    // must not clear that new reference.
    if (!(origin == box)) {
        return;
    }
    // Back entries have a negative action and are left out here, as they have no item to carry
    // out.
    if (!canceled && close && choiceAction.HasIndex(current) && choiceAction[current] >= 0) {
        item[choiceAction[current]]->Selected(screen);
    }
    canceled = false;
    box = {};
}

}  // namespace QarnFramework::Menu::Parts
