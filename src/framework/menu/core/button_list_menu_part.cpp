#include "framework/menu/core/button_list_menu_part.h"

#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ButtonListMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(close, checkTimeout, contentLayout, headerTexts, useTitle, backButton, item);
    QARN_HOLDS(box, choice);
}

namespace {

/// The name of a button in the current language.
std::string ButtonName(Ref<ContentButton> button) {
    auto entry = button->button.GetOr(Qarn::Game()->Language(), button->button.GetOr(0));
    return entry ? entry->name : std::string();
}

}  // namespace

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
    if (!screen->RememberSelection()) {
        current = 0;
    }
    canceled = false;
    Show();
}

void ButtonListMenuPart::Show() {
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
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen->pauseGame;
        box->InitIn();
    }
    const std::string boxTitle = useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string();
    auto content = Make<DialogueContent>("", boxTitle, DialogueContent::Choices(choice), this, current);
    content->SetHeader(headerTexts->GetContent());
    box->SetContent(content);
}

bool ButtonListMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool ButtonListMenuPart::IsFocused() {
    return box && box->Focused();
}

bool ButtonListMenuPart::FocusFirst() {
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

bool ButtonListMenuPart::ShowFirstDescription() {
    if (!IsFocused() || !choice.HasIndex(current)) {
        return false;
    }
    Describe(current);
    return true;
}

void ButtonListMenuPart::Describe(int index) {
    const int action = choiceAction.GetOr(index, -1);
    const std::string name = action >= 0 ? ButtonName(item[action]->button) : std::string();
    screen->ShowDescription(choice[index]->description, name, {});
}

void ButtonListMenuPart::Refresh() {
    markRefresh = false;
    Show();
}

void ButtonListMenuPart::Close(bool closeImmediately) {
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
    checkTimestamp = Engine::Time::RealNow() + checkTimeout;
}

// The box's calls

void ButtonListMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (!(origin == box) || !GUIBox::IsActive(box) || !choice.HasIndex(current)) {
        return;
    }
    if (choiceAction[current] < 0) {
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
    if (choiceAction[index] < 0) {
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
        combatantChoiceAction = action;
        item[action]->CallCombatantSelection(this);
    } else {
        RunItem(action);
    }
}

void ButtonListMenuPart::RunItem(int itemIndex) {
    auto entry = item[itemIndex];
    if (close || entry->IsCallSingleScreen()) {
        screen->Close(entry);
    } else {
        entry->Selected(screen);
    }
}

void ButtonListMenuPart::CombatantChoiceClosed(bool wasCanceled) {
    if (wasCanceled || !item.HasIndex(combatantChoiceAction)) {
        FocusFirst();
        return;
    }
    RunItem(combatantChoiceAction);
}

void ButtonListMenuPart::Canceled(Ref<GUIBox> origin) {
    origin->Audio()->PlayCancel();
    screen->Close();
}

void ButtonListMenuPart::Closed(Ref<GUIBox> origin) {
    if (!(origin == box)) {
        return;
    }
    if (!canceled && close && choiceAction.HasIndex(current) && choiceAction[current] >= 0) {
        item[choiceAction[current]]->Selected(screen);
    }
    canceled = false;
    box = {};
}

}  // namespace QarnFramework::Menu::Parts
