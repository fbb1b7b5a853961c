/*
 * Shows a list of menu screens and opens the one that is chosen, highlighted or reached with the
 * change keys. Show() builds the choices and picks the current one, and the box's calls then move
 * it. They all open screens through OpenCurrent, which remembers the result in currentScreen and
 * lastOpened. CheckTick watches that screen: it finishes a switch that had to wait for the old
 * screen to close, and notices when the open one closes by itself.
 */
#include "framework/menu/core/menu_list_menu_part.h"

#include "engine/scene/time.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(MenuListMenuItem, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(button, reqHide, useReq, requirement);
    QARN_MEANS(screenID, "The menu screen this entry opens.");
    QARN_MEANS(button, "The entry's text, icon and description in each language.");
    QARN_MEANS(reqHide, "An entry whose requirements fail is left out; off, it shows inactive.");
    QARN_MEANS(useReq, "The requirement `reqID` must hold for the entry to be active.");
    QARN_MEANS(reqID, "The requirement the entry needs, with `useReq`.");
    QARN_MEANS(requirement, "Conditions on the screen's user for the entry to be active.");
}

QARN_CLASS(MenuListMenuPart, ChoiceListMenuPart<MenuListMenuItem>) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(isMenu, menuOpenSelected, waitForTransition, changeAudioType, keyTimeout, keyHoldTimeout);
    QARN_HOLDS(currentScreen);
    QARN_MEANS(guiBoxID, "The GUI box of the list of screens.");
    QARN_MEANS(isMenu,
               "The list takes the focus and is chosen from like a menu; off, it only shows which screen is open, "
               "switched by `prevKeyID` and `nextKeyID`, and closes with it.");
    QARN_MEANS(menuOpenSelected,
               "With `isMenu`, moving the cursor opens the selected screen beside the list, whose cancel comes back to "
               "the list.");
    QARN_MEANS(waitForTransition, "Switching screens waits until the open one has closed before the next opens.");
    QARN_MEANS(prevKeyID, "The key that opens the previous screen of the list, also without the focus.");
    QARN_MEANS(nextKeyID, "The key that opens the next screen of the list, also without the focus.");
    QARN_MEANS(changeAudioType, "Which of the box's sounds plays when the keys switch the screen.");
    QARN_MEANS(keyTimeout, "Seconds before a key held down switches again, the first time.");
    QARN_MEANS(keyHoldTimeout, "Seconds between further switches while the key stays down.");
}

namespace {

// How long the list waits between two checks of its entries' requirements.
constexpr float kRecheckSeconds = 10;

}  // namespace

// An entry

bool MenuListMenuItem::CheckRequirements(Ref<Combatant> user) const {
    // Both conditions must hold. The user plays no part in the first one, which is skipped without
    // useReq.
    if (useReq && !Qarn::Requirements()->Get(reqID)->Check()) {
        return false;
    }
    return requirement->Check(user);
}

Ref<MenuScreen> MenuListMenuItem::GetScreen() const {
    auto screens = Qarn::MenuScreens();
    // An ID outside the registry gives no screen, and Open(), Close() and IsOpen() then do nothing
    // or return false.
    return screenID >= 0 && screenID < screens->Count() ? screens->Get(screenID) : Ref<MenuScreen>();
}

void MenuListMenuItem::Open() {
    if (auto screen = GetScreen()) {
        screen->Show();
    }
}

void MenuListMenuItem::Close() {
    if (auto screen = GetScreen()) {
        screen->Close();
    }
}

bool MenuListMenuItem::IsOpen() const {
    auto screen = GetScreen();
    // A closing screen no longer counts as open, so Show() doesn't put the cursor on it.
    return screen && (screen->Status() == MenuStatus::Opening || screen->Status() == MenuStatus::Opened);
}

// The screen's calls

void MenuListMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    if (!screen->RememberSelection()) {
        // Skips a back button at the top: it takes index 0, so the first real entry is 1.
        current = backButton->First() ? 1 : 0;
        lastOpened = -1;
    }
    Show();
}

void MenuListMenuPart::Show() {
    CreateChoices();
    // Puts the cursor on the entry of this screen or of one already open. Negative actions have no
    // item behind them and must be ruled out before item is indexed.
    const int shown = choiceAction.FindIndex(
        [this](int action) { return action >= 0 && (item[action]->GetScreen() == screen || item[action]->IsOpen()); });
    if (shown >= 0) {
        current = shown;
    } else if (lastOpened >= 0) {
        current = lastOpened;
    }
    // With -1 here OpenCurrent can't take the current entry for the one it opened last, so it
    // opens that entry's screen anew.
    lastOpened = -1;
    lastTime = Engine::Time::RealNow();
    ShowChoices(guiBoxID, /*focusable=*/isMenu);
    // A list that only displays, or one with menuOpenSelected, opens its current entry right away;
    // a plain menu waits for a choice. Beside a single screen nothing is opened, since
    // CheckSingleScreen lets no other screen stand next to it.
    if (!screen->singleScreen && !(isMenu && !menuOpenSelected)) {
        OpenCurrent(/*keepFocus=*/true);
    }
}

bool MenuListMenuPart::FocusFirst() {
    // A list that isn't a menu refuses the focus without asking the base class.
    return isMenu && ChoiceListMenuPart::FocusFirst();
}

void MenuListMenuPart::Close(bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    CloseBox(box, closeImmediately);
    if (currentScreen) {
        currentScreen->CloseNoFocus();
    }
}

// The box's calls, in every tick of its box: the change keys work also without focus.

void MenuListMenuPart::CheckRequirements() {
    if (!UpdateActiveEntries()) {
        // Show() rebuilds the list and sets lastTime itself.
        Show();
        return;
    }
    lastTime = Engine::Time::RealNow();
}

// Returns true only in a tick in which a change key was handled; the watch on currentScreen then
// waits for a later tick. With both keys down, the previous key wins.
bool MenuListMenuPart::CheckTick(Ref<GUIBox> origin) {
    const float now = Engine::Time::RealNow();
    if (now - lastTime > kRecheckSeconds) {
        CheckRequirements();
        lastTime = now;
    }
    auto keys = Qarn::InputKeys();
    if (keys->Get(prevKeyID)->GetButton()) {
        if (keyTimestamp < now) {
            UseChangeKeys(origin, current, -1);
            SetKeyTimeout();
            return true;
        }
    } else if (keys->Get(nextKeyID)->GetButton()) {
        if (keyTimestamp < now) {
            UseChangeKeys(origin, current, 1);
            SetKeyTimeout();
            return true;
        }
    } else {
        // The next press gets the longer or shorter first delay of keyTimeout again. keyTimestamp
        // is kept, so a quick new press still waits out the rest of the old delay.
        keyHolding = false;
    }
    if (isTransitioning) {
        if (currentScreen && currentScreen->Status() == MenuStatus::Closed) {
            // Emptied before OpenCurrent, which then goes straight to opening the new entry
            // instead of dealing with the old screen again.
            currentScreen = {};
            isTransitioning = false;
            OpenCurrent(transitioningKeepFocus);
        }
    } else if (currentScreen &&
               (currentScreen->Status() == MenuStatus::Closing || currentScreen->Status() == MenuStatus::Closed)) {
        // Reached only outside a switch, so the closing that OpenCurrent asks for while it waits
        // doesn't close the list as well.
        currentScreen = {};
        if (!isMenu) {
            screen->Close();
        }
    }
    return false;
}

void MenuListMenuPart::SetKeyTimeout() {
    // With a keyTimeout of 0.5 and a keyHoldTimeout of 0.1, a key held from second 10 switches at
    // once, again just after 10.5 and then about every 0.1 seconds.
    keyTimestamp = Engine::Time::RealNow() + (keyHolding ? keyHoldTimeout : keyTimeout);
    keyHolding = true;
}

void MenuListMenuPart::UseChangeKeys(Ref<GUIBox> origin, int index, int change) {
    const int count = choice.Count();
    if (count == 0) {
        return;
    }
    int next = index;
    // Steps over back and inactive entries and wraps at both ends. With four choices, back at 0
    // and the cursor on 3, a step forward gives 4, wraps to 0, skips it and stops at 1 if that is
    // active. The step limit ends the loop when current lies outside the list and can't be met.
    for (int step = 0; step <= count; step++) {
        next += change;
        if (next < 0) {
            next = count - 1;
        } else if (next >= count) {
            next = 0;
        }
        // Back at the start, so there is nothing else to switch to.
        if (next == current) {
            origin->Audio()->PlayFail();
            return;
        }
        if (!IsBackEntry(next) && choice[next]->Active()) {
            break;
        }
    }
    // Catches a loop that ran out of steps on an entry that can't be opened.
    if (next == current || IsBackEntry(next) || !choice[next]->Active()) {
        origin->Audio()->PlayFail();
        return;
    }
    origin->Audio()->Play(changeAudioType);
    if (auto content = origin->Content()) {
        content->SetSelection(next);
    }
    ChoiceSelected(next, origin);
    current = next;
    // ChoiceSelected has already called OpenCurrent without keeping the focus. This call leaves
    // the focus with the list if its box has it, and does the same for a switch that is still
    // waiting.
    OpenCurrent(/*keepFocus=*/box && box->Focused());
}

void MenuListMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (origin == box && GUIBox::IsActive(box) && choice.HasIndex(current)) {
        Describe(current);
    }
}

void MenuListMenuPart::OpenCurrent(bool keepFocus) {
    if (!choice.HasIndex(current)) {
        return;
    }
    if (IsBackEntry(current)) {
        screen->Close();
        return;
    }
    auto entry = item[choiceAction[current]];
    Ref<MenuScreen> target;
    // The entry of the list's own screen opens nothing new; without a currentScreen the method
    // ends below.
    if (entry->GetScreen() == screen) {
        target = currentScreen;
    } else if (current == lastOpened && currentScreen) {
        target = currentScreen;
    } else {
        if (waitForTransition && currentScreen && currentScreen->Status() != MenuStatus::Closed) {
            // Leaves currentScreen and lastOpened as they are, because CheckTick waits for
            // currentScreen to close and then calls this method again.
            isTransitioning = true;
            transitioningKeepFocus = keepFocus;
            currentScreen->CloseNoFocus();
            return;
        }
        if (currentScreen) {
            currentScreen->CloseNoFocus();
        }
        lastOpened = current;
        currentScreen = entry->GetScreen();
        target = currentScreen;
    }
    if (!target) {
        return;
    }
    if (!isMenu || !menuOpenSelected) {
        target->Open(/*fromOtherScreen=*/true);
    } else {
        target->ShowFocusOnClose(screen);
        // Showing the target can take the focus, so the list takes it back while the player is
        // only moving the cursor.
        if (keepFocus && box) {
            box->SetFocus();
        }
    }
}

void MenuListMenuPart::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    if (!choice.HasIndex(index)) {
        return;
    }
    current = index;
    // With menuOpenSelected the screen is often open already through SelectionChanged; OpenCurrent
    // then reuses it, and the list doesn't take the focus back.
    OpenCurrent(/*keepFocus=*/false);
}

void MenuListMenuPart::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    if (!choice.HasIndex(index)) {
        return;
    }
    current = index;
    if (IsBackEntry(index)) {
        // Clears the text of the entry left behind. The return matters too: OpenCurrent on the
        // back entry would close the screen when it is merely highlighted.
        screen->ShowDescription("", "", {});
        return;
    }
    Describe(index);
    if (isMenu && menuOpenSelected) {
        OpenCurrent(/*keepFocus=*/true);
    }
}

void MenuListMenuPart::Closed(Ref<GUIBox> origin) {
    if (!(origin == box)) {
        return;
    }
    // Covers a box that closes without Close() having been called on this part.
    if (currentScreen) {
        currentScreen->CloseNoFocus();
    }
    box = {};
}

}  // namespace QarnFramework::Menu::Parts
