/*
 * Builds the entries of a list-like menu part and shows them in a box. CreateChoices fills three
 * lists from the items, ShowChoices puts the entries into a box, and UpdateActiveEntries later
 * compares fresh requirement checks with the stored ones. Entries and items have separate indices,
 * because hidden items get no entry and the back entry has no item; `choiceAction` translates
 * between them. CreateChoices must therefore run before the other two, and again whenever an item
 * appears or vanishes.
 */
#include "framework/menu/core/choice_list_menu_part.h"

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
#include "framework/menu/core/menu_list_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework::Menu::Parts {

QARN_TEMPLATE_CLASS((class Item), (ChoiceListMenuPart<Item>), BaseMenuPart) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(contentLayout, headerTexts, useTitle, backButton, item);
    QARN_HOLDS(box, choice);
    QARN_MEANS(contentLayout, "How each entry of the list is laid out.");
    QARN_MEANS(headerTexts, "Column headers shown above the entries.");
    QARN_MEANS(useTitle, "The list's box shows `title` as its title.");
    QARN_MEANS(title, "The list's title in each language, with `useTitle`.");
    QARN_MEANS(backButton, "Adds a back entry, first or last, that closes the screen.");
    QARN_MEANS(item, "The entries of the list, in order, each with what it does and when it is active.");
}

namespace {

/// The name of a button in the current language.
std::string ChoiceButtonName(Ref<ContentButton> button) {
    // Falls back to the first language's entry when the current language has none, and to an empty
    // name when that is missing too.
    auto entry = button->button.GetOr(Qarn::Game()->Language(), button->button.GetOr(0));
    return entry ? entry->name : std::string();
}

}  // namespace

template <class Item>
bool ChoiceListMenuPart<Item>::IsOpened() {
    return box && box->IsOpened();
}

template <class Item>
bool ChoiceListMenuPart<Item>::IsFocused() {
    return box && box->Focused();
}

template <class Item>
bool ChoiceListMenuPart<Item>::FocusFirst() {
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

template <class Item>
bool ChoiceListMenuPart<Item>::ShowFirstDescription() {
    if (!IsFocused() || !choice.HasIndex(current)) {
        return false;
    }
    Describe(current);
    return true;
}

template <class Item>
void ChoiceListMenuPart<Item>::Refresh() {
    // Cleared before the rebuild, so a request made during Show is kept for the next refresh.
    markRefresh = false;
    Show();
}

template <class Item>
void ChoiceListMenuPart<Item>::Canceled(Ref<GUIBox> origin) {
    origin->Audio()->PlayCancel();
    // Cancelling closes the whole screen, not just this part's box.
    screen->Close();
}

template <class Item>
void ChoiceListMenuPart<Item>::CreateChoices() {
    auto user = screen->Combatant();
    choice.Clear();
    choiceAction.Clear();
    lastCheck.Clear();
    for (int i = 0; i < item.Count(); i++) {
        const bool valid = item[i]->CheckRequirements(user);
        // Recorded for hidden items as well, so `lastCheck` is indexed by item, not by entry. With
        // three items of which the second is hidden and the back entry last, `lastCheck` is true,
        // false, true and `choiceAction` is 0, 2, -1.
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
}

template <class Item>
void ChoiceListMenuPart<Item>::ShowChoices(int guiBoxID, bool focusable) {
    // A box that is still open is reused and only gets new content, so a rebuild does not close
    // and reopen it.
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen->pauseGame;
        box->focusable = focusable;
        box->InitIn();
    }
    const std::string boxTitle = useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string();
    auto content = Make<DialogueContent>("", boxTitle, DialogueContent::Choices(choice), this, current);
    content->SetHeader(headerTexts->GetContent());
    box->SetContent(content);
}

template <class Item>
bool ChoiceListMenuPart<Item>::UpdateActiveEntries() {
    auto user = screen->Combatant();
    for (int i = 0; i < item.Count(); i++) {
        const bool valid = item[i]->CheckRequirements(user);
        if (valid == lastCheck[i]) {
            continue;
        }
        if (item[i]->reqHide) {
            // `lastCheck` is left stale for this item and those after it, so the caller has to
            // rebuild the list, which fills it anew.
            return false;
        }
        // The entry's position can differ from the item's, through hidden items or a back entry
        // placed first.
        const int index = choiceAction.IndexOf(i);
        if (index >= 0) {
            choice[index]->SetActive(valid);
        }
        lastCheck[i] = valid;
    }
    return true;
}

// The index must be valid for `choice`, since it is used unchecked. The back entry gets an empty
// name.
template <class Item>
void ChoiceListMenuPart<Item>::Describe(int index) {
    const int action = choiceAction.GetOr(index, -1);
    const std::string name = action >= 0 ? ChoiceButtonName(item[action]->button) : std::string();
    screen->ShowDescription(choice[index]->description, name, {});
}

// The template's bodies are in this source file, so each item type needs an explicit instantiation
// here for other files to link against.
template class ChoiceListMenuPart<ButtonListMenuItem>;
template class ChoiceListMenuPart<MenuListMenuItem>;

}  // namespace QarnFramework::Menu::Parts
