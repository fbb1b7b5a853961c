/*
 * Runs the main menu as a chain of boxes in which `current` names the step. `Show` builds the box
 * for that step. The answer callbacks mostly just set the next step and send the box out; `Closed`
 * then shows the next box or starts the game, loads, quits or calls a custom choice. A new game
 * can pass through the slot choice, the overwrite question and the difficulty before it starts.
 * The index lists `choiceActions` and `inputOptions` are rebuilt with their boxes and translate
 * what the player picked.
 */
#include "framework/menu/dialogues/main_menu_choice.h"

#include "engine/platform/platform.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/custom_choice_call.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(MainMenuChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoSaveGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(autoSaveTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoSaveMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(difficultyGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(difTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(difficultyMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(languageGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(langTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(languageMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(optionsGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(optionsTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(optionsMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(aboutGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aboutTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(aboutMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(url, Per(QarnDataType::Language));
    QARN_STORED(blockFocus, useTitle, contentLayout, usePortrait, portrait, showContinue, hideContinue, continueButton,
                useContinuePortrait, continuePortrait, newButton, useNewGamePortrait, newGamePortrait,
                autoSaveSelection, useAutoSaveTitle, showOverrideQuestion, autoSaveOverrideQuestion, autoSlotBG,
                autoSlotQuestionBG, ownBGAutoSlot, backgroundAutoSlot, difficultySelection, useDifTitle, showLoad,
                hideLoad, selectLoad, loadButton, useLoadPortrait, loadPortrait, showLanguage);
    QARN_STORED(languageButton, useLanguagePortrait, languagePortrait, useLangTitle, showOptions, optionsButton,
                useOptionsPortrait, optionsPortrait, useOptionsTitle, gameOptions, showAbout, aboutButton,
                useAboutPortrait, aboutPortrait, useAboutTitle, showURL, urlButton, useURLPortrait, urlPortrait,
                customChoice, showExit, exitButton, useExitPortrait, exitPortrait);
    QARN_HOLDS(box, bgBox, valueInputs, inputOptions);
    QARN_MEANS(guiBoxID, "The GUI box of the main menu's choices.");
    QARN_MEANS(blockFocus, "With the main menu open, it keeps the focus from every other box.");
    QARN_MEANS(useTitle, "The main menu's box shows `title` as its title.");
    QARN_MEANS(title, "The main menu's title in each language, with `useTitle`.");
    QARN_MEANS(contentLayout, "How the choices of the difficulty and language boxes are laid out.");
    QARN_MEANS(message, "The text above the main menu's choices, in each language.");
    QARN_MEANS(usePortrait, "The main menu's box shows `portrait`.");
    QARN_MEANS(portrait, "The image shown with the main menu's box, with `usePortrait`.");
    QARN_MEANS(showContinue, "The menu offers to go on with the latest saved game.");
    QARN_MEANS(
        hideContinue,
        "With `showContinue`, the choice is left out while there is nothing to go on with; off, it shows inactive.");
    QARN_MEANS(continueButton, "The text and icon of the continue choice.");
    QARN_MEANS(useContinuePortrait, "The continue choice shows `continuePortrait`.");
    QARN_MEANS(continuePortrait, "The image of the continue choice, with `useContinuePortrait`.");
    QARN_MEANS(newButton, "The text and icon of the new game choice.");
    QARN_MEANS(useNewGamePortrait, "The new game choice shows `newGamePortrait`.");
    QARN_MEANS(newGamePortrait, "The image of the new game choice, with `useNewGamePortrait`.");
    QARN_MEANS(autoSaveSelection, "A new game first asks which auto save slot it uses.");
    QARN_MEANS(autoSaveGuiBoxID, "The GUI box of the auto save slot choice, with `autoSaveSelection`.");
    QARN_MEANS(useAutoSaveTitle, "The auto save slot box shows `autoSaveTitle` as its title.");
    QARN_MEANS(autoSaveTitle, "The auto save slot box's title in each language, with `useAutoSaveTitle`.");
    QARN_MEANS(autoSaveMessage, "The text of the auto save slot box, in each language.");
    QARN_MEANS(showOverrideQuestion,
               "Choosing an auto save slot that holds a game asks first whether to overwrite it.");
    QARN_MEANS(autoSaveOverrideQuestion,
               "The question asked before a used auto save slot is overwritten, with `showOverrideQuestion`; none "
               "overwrites without asking.");
    QARN_MEANS(autoSlotBG, "The save menu's backgrounds show behind the auto save slot choice.");
    QARN_MEANS(autoSlotQuestionBG, "With `autoSlotBG`, the backgrounds stay while the overwrite question is asked.");
    QARN_MEANS(
        ownBGAutoSlot,
        "With `autoSlotBG`, the images of `backgroundAutoSlot` show instead of the save menu's default backgrounds.");
    QARN_MEANS(backgroundAutoSlot, "The images behind the auto save slot choice, with `ownBGAutoSlot`.");
    QARN_MEANS(difficultySelection, "A new game first asks for the difficulty.");
    QARN_MEANS(difficultyGuiBoxID, "The GUI box of the difficulty choice, with `difficultySelection`.");
    QARN_MEANS(useDifTitle, "The difficulty box shows `difTitle` as its title.");
    QARN_MEANS(difTitle, "The difficulty box's title in each language, with `useDifTitle`.");
    QARN_MEANS(difficultyMessage, "The text of the difficulty box, in each language.");
    QARN_MEANS(showLoad, "The menu offers to load a saved game.");
    QARN_MEANS(hideLoad,
               "With `showLoad`, the choice is left out while there is no saved game; off, it shows inactive.");
    QARN_MEANS(selectLoad,
               "With `showLoad`, the load choice is selected when the menu first opens and a saved game exists.");
    QARN_MEANS(loadButton, "The text and icon of the load choice.");
    QARN_MEANS(useLoadPortrait, "The load choice shows `loadPortrait`.");
    QARN_MEANS(loadPortrait, "The image of the load choice, with `useLoadPortrait`.");
    QARN_MEANS(showLanguage, "The menu offers to change the language.");
    QARN_MEANS(languageButton, "The text and icon of the language choice.");
    QARN_MEANS(useLanguagePortrait, "The language choice shows `languagePortrait`.");
    QARN_MEANS(languagePortrait, "The image of the language choice, with `useLanguagePortrait`.");
    QARN_MEANS(languageGuiBoxID, "The GUI box of the language choice.");
    QARN_MEANS(useLangTitle, "The language box shows `langTitle` as its title.");
    QARN_MEANS(langTitle, "The language box's title in each language, with `useLangTitle`.");
    QARN_MEANS(languageMessage, "The text of the language box, in each language.");
    QARN_MEANS(showOptions, "The menu offers the options of `gameOptions`.");
    QARN_MEANS(optionsButton, "The text and icon of the options choice.");
    QARN_MEANS(useOptionsPortrait, "The options choice shows `optionsPortrait`.");
    QARN_MEANS(optionsPortrait, "The image of the options choice, with `useOptionsPortrait`.");
    QARN_MEANS(optionsGuiBoxID, "The GUI box of the options.");
    QARN_MEANS(useOptionsTitle, "The options box shows `optionsTitle` as its title.");
    QARN_MEANS(optionsTitle, "The options box's title in each language, with `useOptionsTitle`.");
    QARN_MEANS(optionsMessage, "The text of the options box, in each language.");
    QARN_MEANS(gameOptions, "The settings the options box lets the player change, each kept in a game variable.");
    QARN_MEANS(showAbout, "The menu offers an about box.");
    QARN_MEANS(aboutButton, "The text and icon of the about choice.");
    QARN_MEANS(useAboutPortrait, "The about choice shows `aboutPortrait`.");
    QARN_MEANS(aboutPortrait, "The image of the about choice, with `useAboutPortrait`.");
    QARN_MEANS(aboutGuiBoxID, "The GUI box of the about text.");
    QARN_MEANS(useAboutTitle, "The about box shows `aboutTitle` as its title.");
    QARN_MEANS(aboutTitle, "The about box's title in each language, with `useAboutTitle`.");
    QARN_MEANS(aboutMessage, "The about box's text, in each language.");
    QARN_MEANS(showURL, "The menu offers to open the web address of `url`.");
    QARN_MEANS(urlButton, "The text and icon of the web address choice.");
    QARN_MEANS(url, "The web address opened in the browser, in each language; only a web address is opened.");
    QARN_MEANS(useURLPortrait, "The web address choice shows `urlPortrait`.");
    QARN_MEANS(urlPortrait, "The image of the web address choice, with `useURLPortrait`.");
    QARN_MEANS(customChoice,
               "Further choices of the menu, after the fixed ones and before exit, each calling a plugin or a method "
               "of a component.");
    QARN_MEANS(showExit, "The menu offers to quit the game.");
    QARN_MEANS(exitButton, "The text and icon of the exit choice.");
    QARN_MEANS(useExitPortrait, "The exit choice shows `exitPortrait`.");
    QARN_MEANS(exitPortrait, "The image of the exit choice, with `useExitPortrait`.");
}

namespace {

// The text for the language now set, or an empty one when the list has no entry for it.
std::string MainMenuText(const List<std::string>& texts) {
    return texts.GetOr(CurrentLanguage(), std::string());
}

/// Custom choice `i` has the code that follows the last fixed one by `i`.
int CustomIndex(int code, int customCode) {
    // The code `Custom` + 2 gives index 2; a code below `Custom` gives a negative index, which
    // names no custom choice.
    return code - customCode;
}

}  // namespace

// Older data kept each button as one entry for each language.
void MainMenuChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The continue button stands for all eight: if it is not an array, no button is converted.
    if (!data->ContainsArray<Ref<DataObject>>("continueButton")) {
        return;
    }
    for (const auto& [key, button] : {
             std::pair("continueButton", &MainMenuChoice::continueButton),
             std::pair("newButton", &MainMenuChoice::newButton),
             std::pair("loadButton", &MainMenuChoice::loadButton),
             std::pair("languageButton", &MainMenuChoice::languageButton),
             std::pair("optionsButton", &MainMenuChoice::optionsButton),
             std::pair("aboutButton", &MainMenuChoice::aboutButton),
             std::pair("urlButton", &MainMenuChoice::urlButton),
             std::pair("exitButton", &MainMenuChoice::exitButton),
         }) {
        List<Ref<DataObject>> entries;
        // A key without old entries leaves its button as `BaseData::SetData` left it.
        if (data->Get(key, entries)) {
            auto upgraded = Make<ContentButton>();
            upgraded->DataUpgrade(entries);
            this->*button = upgraded;
        }
    }
}

// Showing

void MainMenuChoice::Show() {
    // An earlier box that is still active is ended first, so that `box` refers to a single one and
    // late calls from the old one are turned away by the origin checks.
    if (GUIBox::IsActive(box)) {
        box->SetOutDone();
        box = {};
    }
    // Must come before the content is made: the call also sets `titleText`, which both branches
    // below pass on.
    const std::string text = Message();
    // The options need input fields instead of choices, so they get another kind of content and
    // take no part in the selection below.
    if (current == Action::Options) {
        box = Qarn::GUIBoxes()->Create(optionsGuiBoxID);
        // Fills `valueInputs`, which the next statement hands to the content.
        CreateValueInputs();
        box->SetContent(Make<ValueInputContent>(text, titleText, valueInputs, this, nullptr, 0));
    } else {
        int selection = 0;
        int boxID = guiBoxID;
        switch (current) {
            case Action::AutoSaveSlot:
                // Does nothing when the background is still up, as after a declined overwrite
                // question with `autoSlotQuestionBG`.
                ShowBackground();
                boxID = autoSaveGuiBoxID;
                // The slot now in use is selected at first; difficulty and language below do the
                // same with their current values.
                selection = Qarn::Game()->AutoSaveSlot();
                break;
            case Action::Difficulty:
                boxID = difficultyGuiBoxID;
                selection = Qarn::Game()->Difficulty();
                break;
            case Action::Language:
                boxID = languageGuiBoxID;
                selection = Qarn::Game()->Language();
                break;
            case Action::About:
                boxID = aboutGuiBoxID;
                break;
            default:
                // A step without a box of its own falls back to the main box. `current` has to say
                // so, because `ChoiceSelected` reads the index by it.
                current = Action::MainBox;
                selection = MainSelection();
                break;
        }
        box = Qarn::GUIBoxes()->Create(boxID);
        // `portrait` goes with each dialogue box made here, the slot, difficulty, language and
        // about boxes included, and not just with the main one.
        box->SetContent(Make<DialogueContent>(text, titleText, CreateChoices(), this, selection,
                                              usePortrait ? Ref<IPortrait>(portrait) : Ref<IPortrait>()));
    }
    box->InitIn();
    // Set again for each new box, since `Closed` lifts the block between two of them.
    if (blockFocus) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
}

/// The choice last taken; at first the second choice when there is a game to load.
int MainMenuChoice::MainSelection() {
    // -1 means that no main choice has been taken yet. After that the last choice wins over
    // `selectLoad`, so a player coming back from a sub box finds the entry they left by.
    if (lastSelection != -1 || !showLoad || !selectLoad) {
        return lastSelection;
    }
    return Qarn::SaveGame()->FileExists() ? 1 : -1;
}

// Returns the text for the step in `current` and, as a side effect, sets `titleText`, which
// becomes empty when that box shows no title. The default case matches the one in `Show`, so text
// and box agree.
std::string MainMenuChoice::Message() {
    const auto pick = [this](bool useBoxTitle, const List<std::string>& boxTitle, const List<std::string>& boxText) {
        titleText = useBoxTitle ? MainMenuText(boxTitle) : std::string();
        return MainMenuText(boxText);
    };
    switch (current) {
        case Action::AutoSaveSlot:
            return pick(useAutoSaveTitle, autoSaveTitle, autoSaveMessage);
        case Action::Difficulty:
            return pick(useDifTitle, difTitle, difficultyMessage);
        case Action::Language:
            return pick(useLangTitle, langTitle, languageMessage);
        case Action::Options:
            return pick(useOptionsTitle, optionsTitle, optionsMessage);
        case Action::About:
            return pick(useAboutTitle, aboutTitle, aboutMessage);
        default:
            return pick(useTitle, title, message);
    }
}

// Makes the entries for the step in `current`. Only the main box fills `choiceActions`; in the
// slot, difficulty and language boxes the index itself is the value, and `ChoiceSelected` takes
// the last entry as the way back.
std::optional<List<Ref<ChoiceContent>>> MainMenuChoice::CreateChoices() {
    choiceActions.Clear();
    List<Ref<ChoiceContent>> choices;
    switch (current) {
        case Action::AutoSaveSlot:
            choices = Qarn::SaveGame()->GetAutoSaveSlotChoice();
            break;
        case Action::Difficulty:
            choices = Qarn::Difficulties()->GetDifficultyChoice(contentLayout);
            break;
        case Action::Language:
            choices = Qarn::Languages()->GetLanguageChoice(contentLayout);
            break;
        case Action::About:
            // No list at all, as opposed to an empty one: the about box has text and nothing to
            // choose.
            return std::nullopt;
        default:
            AddMainChoices(choices);
            break;
    }
    return choices;
}

// Adds the entries in the order the player sees them. Entries can be left out, so an index has no
// fixed meaning and must be looked up in `choiceActions`.
void MainMenuChoice::AddMainChoices(List<Ref<ChoiceContent>>& choices) {
    // Each call adds one entry and one code, which keeps the two lists aligned.
    const auto add = [&](Ref<ContentButton> button, Action code, bool active, bool usesPortrait,
                         Ref<ImagePortrait> buttonPortrait) {
        auto entry = button->GetChoiceContent();
        entry->SetActive(active);
        if (usesPortrait) {
            entry->portrait = buttonPortrait;
        }
        choices.Add(entry);
        choiceActions.Add(code);
    };
    if (showContinue) {
        const bool canContinue = Qarn::SaveGame()->HasContinue();
        // With nothing to continue, `hideContinue` decides between no entry and an inactive one.
        // Leaving it out moves all later entries up by one, which their codes follow.
        if (canContinue || !hideContinue) {
            add(continueButton, Action::Continue, canContinue, useContinuePortrait, continuePortrait);
        }
    }
    // The new game entry carries the first step that is switched on. With `autoSaveSelection` off
    // and `difficultySelection` on it is `Difficulty`; with both off the game starts once the box
    // has closed.
    const Action newGame = autoSaveSelection     ? Action::AutoSaveSlot
                           : difficultySelection ? Action::Difficulty
                                                 : Action::NewGame;
    add(newButton, newGame, true, useNewGamePortrait, newGamePortrait);
    if (showLoad) {
        const bool canLoad = Qarn::SaveGame()->FileExists();
        if (canLoad || !hideLoad) {
            add(loadButton, Action::Load, canLoad, useLoadPortrait, loadPortrait);
        }
    }
    if (showLanguage) {
        add(languageButton, Action::Language, true, useLanguagePortrait, languagePortrait);
    }
    if (showOptions) {
        add(optionsButton, Action::Options, true, useOptionsPortrait, optionsPortrait);
    }
    if (showAbout) {
        add(aboutButton, Action::About, true, useAboutPortrait, aboutPortrait);
    }
    if (showURL) {
        add(urlButton, Action::URL, true, useURLPortrait, urlPortrait);
    }
    for (int i = 0; i < customChoice.Count(); i++) {
        const auto custom = customChoice[i];
        // The third custom choice gets the code `Custom` + 2. The range is open upwards, so no
        // fixed action may have a code above `Custom`, or the two would be mixed up.
        add(custom->button, static_cast<Action>(static_cast<int>(Action::Custom) + i), true, custom->usePortrait,
            custom->portrait);
    }
    if (showExit) {
        add(exitButton, Action::Exit, true, useExitPortrait, exitPortrait);
    }
}

// Builds the input fields and, in step with them, the options they belong to. If the second of
// three options gives no input, the lists hold the first and the third, and index 1 means the
// third option. That is why later lookups use `inputOptions` and not `gameOptions`.
void MainMenuChoice::CreateValueInputs() {
    valueInputs.Clear();
    inputOptions.Clear();
    const auto variables = Qarn::Game()->Variables();
    for (auto option : gameOptions) {
        if (auto input = option->GetValueInput(variables)) {
            valueInputs.Add(input);
            inputOptions.Add(option);
        }
    }
}

bool MainMenuChoice::IsOpen() const {
    return GUIBox::IsActive(box);
}

// Takes the menu away from outside, whatever step it is in, without running that step's action.
// Does nothing when no box is held.
void MainMenuChoice::CloseMainMenu() {
    if (!box) {
        return;
    }
    // Lifted here because `Closed` returns early once `box` is empty.
    if (blockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    CloseBackground();
    // The content lets go of this object first, so that a box on its way out reports no more
    // answers to it.
    if (const auto content = box->Content()) {
        content->SetControlInterface(nullptr);
    }
    box->InitOut();
    // With `box` empty, a late `Closed` from the old box fails the origin check and can neither
    // start an action nor show the menu again.
    box = {};
    // The inputs are dropped without being written or reset; changes already passed on by
    // `ValueInputChanged` stay.
    DropValueInputs();
    current = Action::MainBox;
}

// The save background of the slot choice

void MainMenuChoice::ShowBackground() {
    if (!autoSlotBG || showingBG) {
        return;
    }
    // Set even when there are no images to show, because the general save background opened next
    // has to be closed in any case.
    showingBG = true;
    Qarn::Menu()->ShowGeneralSaveBG();
    const auto& defaults = Qarn::MenuSettings()->defaultSaveBG;
    // With `ownBGAutoSlot` on and no images listed, none are shown; the defaults do not step in.
    if (ownBGAutoSlot) {
        if (!backgroundAutoSlot.IsEmpty()) {
            bgBox = BackgroundImage::Init(backgroundAutoSlot);
        }
    } else if (!defaults.IsEmpty()) {
        bgBox = BackgroundImage::Init(defaults);
    }
}

// Undoes `ShowBackground`. The flag makes repeated calls harmless, so callers need not know
// whether the background is up.
void MainMenuChoice::CloseBackground() {
    if (!autoSlotBG || !showingBG) {
        return;
    }
    GUIBox::Close(bgBox);
    bgBox.Clear();
    Qarn::Menu()->CloseGeneralSaveBG();
    showingBG = false;
}

// Answers

bool MainMenuChoice::ShowOKButton(Ref<GUIBox> /*origin*/) {
    return !(current == Action::Options && HasAnswerOptions());
}

bool MainMenuChoice::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return !(current == Action::Options && HasAnswerOptions());
}

bool MainMenuChoice::HasAnswerOptions() const {
    return gameOptions.Any([](Ref<GameOption> option) {
        return option->type == GameOptionType::Accept || option->type == GameOptionType::Cancel;
    });
}

// Turns an answer into the next step and sends the box out; `Closed` carries on from `current`.
// Calls from a box other than the current one are ignored.
void MainMenuChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!box || !(origin == box)) {
        return;
    }
    // The last entry of the slot, difficulty and language boxes means back. With four entries
    // `last` is 3, so indexes 0 to 2 are values and 3 returns to the main box.
    const int last = ChoiceCount() - 1;
    switch (current) {
        case Action::MainBox:
            if (!MainChoiceSelected(index)) {
                return;
            }
            break;
        case Action::AutoSaveSlot:
            if (index == last) {
                current = Action::MainBox;
            } else if (showOverrideQuestion && Qarn::SaveGame()->FileExists(-2 - index)) {
                // Only remembered for now; the game's slot stays as it is until the question is
                // accepted.
                autoSaveSlot = index;
                current = Action::AutoSaveSlotQuestion;
            } else {
                Qarn::Game()->SetAutoSaveSlot(index);
                current = difficultySelection ? Action::Difficulty : Action::NewGame;
            }
            break;
        case Action::Difficulty:
            if (index == last) {
                current = Action::MainBox;
            } else {
                Qarn::Game()->SetDifficulty(index);
                current = Action::NewGame;
            }
            break;
        case Action::Language:
            // Going back leaves the language alone. Either way the main box is built anew, so its
            // texts follow the language set here.
            if (index != last) {
                Qarn::Game()->SetLanguage(index);
            }
            current = Action::MainBox;
            break;
        // The options and about boxes end here: any answer leads back to the main box. The option
        // values are written in `Closed`.
        default:
            current = Action::MainBox;
            break;
    }
    box->InitOut();
}

/// False when the box stays open.
bool MainMenuChoice::MainChoiceSelected(int index) {
    if (!choiceActions.HasIndex(index)) {
        return false;
    }
    // Remembered even for choices that keep the box open, as `MainSelection` uses it the next time
    // the main box is built.
    lastSelection = index;
    const Action code = choiceActions[index];
    if (code == Action::URL) {
        // The project's text goes to the browser only when it is a web address.
        Engine::Platform::OpenWebAddress(MainMenuText(url));
        return false;
    }
    if (code >= Action::Custom) {
        const auto custom = customChoice.GetOr(CustomIndex(static_cast<int>(code), static_cast<int>(Action::Custom)));
        // A choice that keeps the menu open is called right here and its result is not used.
        // Others are called by `CallCustomChoice` after the box has closed.
        if (custom && custom->keepOpen) {
            custom->Selected();
            return false;
        }
    }
    current = code;
    return true;
}

// Counts the entries of the box on screen, since `choiceActions` is empty for the sub boxes.
// Without a dialogue or without choices it gives 0, which makes `last` -1 in `ChoiceSelected`.
int MainMenuChoice::ChoiceCount() const {
    const auto dialogue = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
    return dialogue && dialogue->Choice() ? dialogue->Choice()->Count() : 0;
}

void MainMenuChoice::Canceled(Ref<GUIBox> origin) {
    if (!box || !(origin == box)) {
        return;
    }
    // Resetting also empties the input lists, so the `WriteValueInputs` in `Closed` finds nothing
    // and cannot bring the cancelled values back.
    ResetValueInputs();
    // The main box has nothing to go back to, so it stays open.
    if (current == Action::MainBox) {
        return;
    }
    box->Audio()->PlayCancel();
    current = Action::MainBox;
    box->InitOut();
}

// Passes each change on to the game's variables at once, instead of waiting for the box to close.
// The index is checked against `valueInputs`, which also covers `inputOptions`, as both have the
// same length.
void MainMenuChoice::ValueInputChanged(int index, Ref<GUIBox> origin) {
    if (current != Action::Options || !box || !(origin == box) || !valueInputs.HasIndex(index)) {
        return;
    }
    const auto option = inputOptions[index];
    option->SetNewValue(Qarn::Game()->Variables(), valueInputs[index]);
    if (option->type == GameOptionType::Accept) {
        current = Action::MainBox;
        box->InitOut();
    } else if (option->type == GameOptionType::Cancel) {
        // Undoes the changes made so far and empties the lists before the box goes, so that its
        // closing writes nothing.
        ResetValueInputs();
        current = Action::MainBox;
        box->InitOut();
    }
}

// Writes every input once more when a box has closed. The lists have entries only for the options
// box, so for the other boxes this does nothing.
void MainMenuChoice::WriteValueInputs() {
    const auto variables = Qarn::Game()->Variables();
    for (int i = 0; i < valueInputs.Count(); i++) {
        inputOptions[i]->SetNewValue(variables, valueInputs[i]);
    }
    DropValueInputs();
}

// Has each option shown in the box reset its variable, then drops the inputs so that their values
// cannot be written later.
void MainMenuChoice::ResetValueInputs() {
    const auto variables = Qarn::Game()->Variables();
    for (auto option : inputOptions) {
        option->ResetValue(variables);
    }
    DropValueInputs();
}

void MainMenuChoice::DropValueInputs() {
    valueInputs.Clear();
    inputOptions.Clear();
}

// Once the box has closed

void MainMenuChoice::Closed(Ref<GUIBox> origin) {
    if (!box || !(origin == box)) {
        return;
    }
    if (blockFocus) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    // Emptied before the switch, so that a `Show` called from it does not take the closed box for
    // an open one.
    box = {};
    switch (current) {
        case Action::Continue:
            // The step is reset before the call, here and in the cases below, so that a menu shown
            // again later begins with the main box.
            current = Action::MainBox;
            Qarn::SaveGame()->Continue();
            break;
        case Action::NewGame:
            CloseBackground();
            current = Action::MainBox;
            Qarn::Game()->NewGame(/*loadScene=*/true);
            break;
        case Action::Load:
            current = Action::MainBox;
            Qarn::SaveGameMenu()->loadMenu->Show(this, nullptr);
            break;
        case Action::AutoSaveSlotQuestion:
            AskOverrideAutoSaveSlot();
            break;
        case Action::Exit:
            current = Action::MainBox;
            Engine::Platform::Quit();
            break;
        case Action::MainBox:
        case Action::AutoSaveSlot:
        case Action::Difficulty:
        case Action::Language:
        case Action::Options:
        case Action::About:
            // Must come before `Show`, which rebuilds the input lists for the options box and
            // would lose the values entered.
            WriteValueInputs();
            // The background belongs to the slot choice. It goes when the player moves on to the
            // difficulty or back to the main box, and stays when the slot box itself comes next.
            if (current == Action::MainBox || current == Action::Difficulty) {
                CloseBackground();
            }
            Show();
            break;
        // Only custom codes get here, since opening the web address never becomes the current
        // step.
        default:
            CallCustomChoice(CustomIndex(static_cast<int>(current), static_cast<int>(Action::Custom)));
            break;
    }
}

void MainMenuChoice::CallCustomChoice(int index) {
    current = Action::MainBox;
    const auto custom = customChoice.GetOr(index);
    // A call that reaches nothing would leave the player without any box.
    if (!custom || !custom->Selected()) {
        Show();
    }
}

// Asks before a used slot is overwritten. The answer arrives later through the callback; without a
// question it counts as accepted at once.
void MainMenuChoice::AskOverrideAutoSaveSlot() {
    if (!autoSlotQuestionBG) {
        CloseBackground();
    }
    // The question is not one of this menu's boxes, so the step rests at the main box until the
    // answer sets it.
    current = Action::MainBox;
    if (!autoSaveOverrideQuestion) {
        OverrideAutoSaveSlot(/*accepted=*/true);
        return;
    }
    autoSaveOverrideQuestion->Show(Qarn::SaveGameMenu()->GetAutoName(autoSaveSlot),
                                   QARN_BIND(this, OverrideAutoSaveSlot));
}

void MainMenuChoice::OverrideAutoSaveSlot(bool accepted) {
    if (!accepted) {
        // Back to the slot choice; `Show` brings the background up again if it was closed for the
        // question.
        current = Action::AutoSaveSlot;
        Show();
        return;
    }
    // Only an accepted question changes the game's slot.
    Qarn::Game()->SetAutoSaveSlot(autoSaveSlot);
    CloseBackground();
    // The same next step as for an unused slot, but taken directly: no box of this menu is closing
    // that would lead to `Closed`.
    if (difficultySelection) {
        current = Action::Difficulty;
        Show();
    } else {
        current = Action::MainBox;
        Qarn::Game()->NewGame(/*loadScene=*/true);
    }
}

}  // namespace QarnFramework
