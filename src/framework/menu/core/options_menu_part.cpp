/*
 * Shows game options as input fields in one box and keeps the game variables in step with them. A
 * changed field is written at once, so accepting or cancelling only decides whether the written
 * values stay. Accepting sets `accepted` and closes the screen; the box then reports to `Closed`,
 * which writes all values once more. Cancelling resets the options and drops the inputs first,
 * which leaves `Closed` nothing to settle.
 */
#include "framework/menu/core/options_menu_part.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/inputs/base_value_input.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(OptionsMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle, gameOptions);
    QARN_HOLDS(box, valueInputs, inputOptions);
    QARN_MEANS(guiBoxID, "The GUI box of the options.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(message, "The text above the options, in each language.");
    QARN_MEANS(gameOptions, "The settings the player can change here, each kept in a game variable.");
}

void OptionsMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    if (!screen || !screen->RememberSelection()) {
        current = 0;
    }
    // An answer left from an earlier opening must not count for this one, since `Closed` writes or
    // resets by this flag. `Refresh` skips this method and so keeps both the flag and the
    // selection.
    accepted = false;
    Show();
}

void OptionsMenuPart::Refresh() {
    markRefresh = false;
    Show();
}

void OptionsMenuPart::Show() {
    // A box that is still active is kept and only gets new content, so a refresh does not open a
    // second one.
    if (!GUIBox::IsActive(box)) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->inPause = screen && screen->pauseGame;
        box->InitIn();
    }
    // Each input remembers the value that it starts with, which a cancel puts back.
    valueInputs.Clear();
    inputOptions.Clear();
    const auto variables = Qarn::Game()->Variables();
    for (auto option : gameOptions) {
        // An option that gives no input is left out of both lists, which keeps their indexes
        // paired. If the second of three options gives none, inputs 0 and 1 belong to options 0
        // and 2.
        if (auto input = option->GetValueInput(variables)) {
            valueInputs.Add(input);
            inputOptions.Add(option);
        }
    }
    const int language = CurrentLanguage();
    box->SetContent(Make<ValueInputContent>(message.GetOr(language, std::string()),
                                            useTitle ? title.GetOr(language, std::string()) : std::string(),
                                            valueInputs, this, nullptr, current));
}

bool OptionsMenuPart::FocusFirst() {
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

// Returns false while the box lacks focus, so the description shown for a focused part is not
// replaced by this one.
bool OptionsMenuPart::ShowFirstDescription() {
    if (!box || !box->Focused()) {
        return false;
    }
    ShowDescriptionOf(current);
    return true;
}

bool OptionsMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool OptionsMenuPart::IsFocused() {
    return box && box->Focused();
}

void OptionsMenuPart::Close(bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    // The immediate way lets go of the box and the inputs here. The other way only starts the
    // closing and keeps both until `Closed`, so `IsClosed` stays false while the box is still
    // going out.
    if (closeImmediately) {
        box->SetOutDone();
        box = {};
        DropInputs();
    } else {
        box->InitOut();
    }
}

// One accepting or cancelling entry is enough to hide both of the box's own buttons.
bool OptionsMenuPart::HasAnswerOptions() const {
    return gameOptions.Any([](Ref<GameOption> option) {
        return option->type == GameOptionType::Accept || option->type == GameOptionType::Cancel;
    });
}

bool OptionsMenuPart::ShowOKButton(Ref<GUIBox> /*origin*/) {
    return !HasAnswerOptions();
}

bool OptionsMenuPart::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !HasAnswerOptions();
}

void OptionsMenuPart::ShowDescriptionOf(int index) {
    // An index without an input shows nothing and leaves the description as it is.
    if (const auto input = valueInputs.GetOr(index); input && screen) {
        screen->ShowDescription(input->description, input->fieldName, nullptr);
    }
}

void OptionsMenuPart::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    if (!valueInputs.HasIndex(index)) {
        return;
    }
    current = index;
    ShowDescriptionOf(index);
}

void OptionsMenuPart::ValueInputChanged(int index, Ref<GUIBox> /*origin*/) {
    if (!valueInputs.HasIndex(index)) {
        return;
    }
    const auto option = inputOptions[index];
    // The variable changes right away, before any accept, so the player can see or hear the effect
    // of a setting while the menu is open.
    option->SetNewValue(Qarn::Game()->Variables(), valueInputs[index]);
    if (option->type == GameOptionType::Accept) {
        // Set before the screen closes, because `Closed` reads it to choose between writing and
        // resetting.
        accepted = true;
        CloseScreen();
    } else if (option->type == GameOptionType::Cancel) {
        // The reset also undoes what the line above has just written for the cancelling entry
        // itself.
        ResetAll();
        accepted = false;
        CloseScreen();
    }
}

void OptionsMenuPart::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    accepted = true;
    current = index;
    CloseScreen();
}

void OptionsMenuPart::Canceled(Ref<GUIBox> origin) {
    ResetAll();
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    accepted = false;
    CloseScreen();
}

void OptionsMenuPart::Closed(Ref<GUIBox> origin) {
    // A box that this part no longer holds must not settle or drop the inputs of the current one.
    if (!box || !(origin == box)) {
        return;
    }
    // Inputs still present here mean that no cancel has dropped them. Without an accept, as when
    // the screen is closed in some other way, the values are put back.
    if (!valueInputs.IsEmpty()) {
        accepted ? WriteAll() : ResetAll();
    }
    accepted = false;
    DropInputs();
    box = {};
}

void OptionsMenuPart::WriteAll() {
    const auto variables = Qarn::Game()->Variables();
    for (int i = 0; i < valueInputs.Count(); i++) {
        inputOptions[i]->SetNewValue(variables, valueInputs[i]);
    }
}

/// Puts every option back and forgets the inputs, so that closing writes nothing.
void OptionsMenuPart::ResetAll() {
    const auto variables = Qarn::Game()->Variables();
    for (auto option : inputOptions) {
        option->ResetValue(variables);
    }
    // Has to follow the loop, which still needs `inputOptions`.
    DropInputs();
}

void OptionsMenuPart::DropInputs() {
    valueInputs.Clear();
    inputOptions.Clear();
}

// The answer closes the whole screen and not just this box; without a screen, nothing is closed
// here.
void OptionsMenuPart::CloseScreen() {
    if (screen) {
        screen->Close();
    }
}

}  // namespace QarnFramework::Menu::Parts
