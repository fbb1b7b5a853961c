#include "framework/menu/core/menu_list_menu_part.h"

#include "engine/scene/time.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(MenuListMenuItem, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(button, reqHide, useReq, requirement);
}

QARN_CLASS(MenuListMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(isMenu, menuOpenSelected, waitForTransition, changeAudioType, keyTimeout, keyHoldTimeout, contentLayout,
                headerTexts, useTitle, backButton, item);
    QARN_HOLDS(box, choice, currentScreen);
}

namespace {

// How long the list waits between two checks of its entries' requirements.
constexpr float kRecheckSeconds = 10;

std::string EntryName(Ref<ContentButton> button) {
    auto entry = button->button.GetOr(Qarn::Game()->Language(), button->button.GetOr(0));
    return entry ? entry->name : std::string();
}

}  // namespace

// An entry

bool MenuListMenuItem::CheckRequirements(Ref<Combatant> user) const {
    if (useReq && !Qarn::Requirements()->Get(reqID)->Check()) {
        return false;
    }
    return requirement->Check(user);
}

Ref<MenuScreen> MenuListMenuItem::GetScreen() const {
    auto screens = Qarn::MenuScreens();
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
    return screen && (screen->Status() == MenuStatus::Opening || screen->Status() == MenuStatus::Opened);
}

// The screen's calls

void MenuListMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    if (!screen->RememberSelection()) {
        current = backButton->First() ? 1 : 0;
        lastOpened = -1;
    }
    Show();
}

void MenuListMenuPart::Show() {
    auto user = screen->Combatant();
    choice.Clear();
    choiceAction.Clear();
    lastCheck.Clear();
    for (int i = 0; i < item.Count(); i++) {
        const bool valid = item[i]->CheckRequirements(user);
        lastCheck.Add(valid);
        if (!valid && item[i]->reqHide) {
            continue;
        }
        auto entry = contentLayout->GetChoiceContentForButton(item[i]->button);
        entry->SetActive(valid);
        choice.Add(entry);
        choiceAction.Add(i);
    }
    backButton->AddButton(contentLayout, choice, choiceAction);
    const int shown = choiceAction.FindIndex(
        [this](int action) { return action >= 0 && (item[action]->GetScreen() == screen || item[action]->IsOpen()); });
    if (shown >= 0) {
        current = shown;
    } else if (lastOpened >= 0) {
        current = lastOpened;
    }
    lastOpened = -1;
    lastTime = Engine::Time::RealNow();
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen->pauseGame;
        box->focusable = isMenu;
        box->InitIn();
    }
    const std::string boxTitle = useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string();
    auto content = Make<DialogueContent>("", boxTitle, DialogueContent::Choices(choice), this, current);
    content->SetHeader(headerTexts->GetContent());
    box->SetContent(content);
    if (!screen->singleScreen && !(isMenu && !menuOpenSelected)) {
        OpenCurrent(/*keepFocus=*/true);
    }
}

bool MenuListMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool MenuListMenuPart::IsFocused() {
    return box && box->Focused();
}

bool MenuListMenuPart::FocusFirst() {
    if (!isMenu || !box) {
        return false;
    }
    box->SetFocus();
    return true;
}

bool MenuListMenuPart::ShowFirstDescription() {
    if (!IsFocused() || !choice.HasIndex(current)) {
        return false;
    }
    Describe(current);
    return true;
}

void MenuListMenuPart::Describe(int index) {
    const int action = choiceAction.GetOr(index, -1);
    const std::string name = action >= 0 ? EntryName(item[action]->button) : std::string();
    screen->ShowDescription(choice[index]->description, name, {});
}

void MenuListMenuPart::Refresh() {
    markRefresh = false;
    Show();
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
    auto user = screen->Combatant();
    for (int i = 0; i < item.Count(); i++) {
        const bool valid = item[i]->CheckRequirements(user);
        if (valid == lastCheck[i]) {
            continue;
        }
        if (item[i]->reqHide) {
            Show();
            return;
        }
        const int index = choiceAction.IndexOf(i);
        if (index >= 0) {
            choice[index]->SetActive(valid);
        }
        lastCheck[i] = valid;
    }
    lastTime = Engine::Time::RealNow();
}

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
        keyHolding = false;
    }
    if (isTransitioning) {
        if (currentScreen && currentScreen->Status() == MenuStatus::Closed) {
            currentScreen = {};
            isTransitioning = false;
            OpenCurrent(transitioningKeepFocus);
        }
    } else if (currentScreen &&
               (currentScreen->Status() == MenuStatus::Closing || currentScreen->Status() == MenuStatus::Closed)) {
        currentScreen = {};
        if (!isMenu) {
            screen->Close();
        }
    }
    return false;
}

void MenuListMenuPart::SetKeyTimeout() {
    keyTimestamp = Engine::Time::RealNow() + (keyHolding ? keyHoldTimeout : keyTimeout);
    keyHolding = true;
}

void MenuListMenuPart::UseChangeKeys(Ref<GUIBox> origin, int index, int change) {
    const int count = choice.Count();
    if (count == 0) {
        return;
    }
    int next = index;
    for (int step = 0; step <= count; step++) {
        next += change;
        if (next < 0) {
            next = count - 1;
        } else if (next >= count) {
            next = 0;
        }
        if (next == current) {
            origin->Audio()->PlayFail();
            return;
        }
        if (!IsBackEntry(next) && choice[next]->Active()) {
            break;
        }
    }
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
    if (entry->GetScreen() == screen) {
        target = currentScreen;
    } else if (current == lastOpened && currentScreen) {
        target = currentScreen;
    } else {
        if (waitForTransition && currentScreen && currentScreen->Status() != MenuStatus::Closed) {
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
    OpenCurrent(/*keepFocus=*/false);
}

void MenuListMenuPart::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    if (!choice.HasIndex(index)) {
        return;
    }
    current = index;
    if (IsBackEntry(index)) {
        screen->ShowDescription("", "", {});
        return;
    }
    Describe(index);
    if (isMenu && menuOpenSelected) {
        OpenCurrent(/*keepFocus=*/true);
    }
}

void MenuListMenuPart::Canceled(Ref<GUIBox> origin) {
    origin->Audio()->PlayCancel();
    screen->Close();
}

void MenuListMenuPart::Closed(Ref<GUIBox> origin) {
    if (!(origin == box)) {
        return;
    }
    if (currentScreen) {
        currentScreen->CloseNoFocus();
    }
    box = {};
}

}  // namespace QarnFramework::Menu::Parts
