/*
 * Plays through the main menu, the exit question and the game-over dialogue of a small project
 * with two languages. A test first shapes the menu, game-over and save settings; StartMenu then
 * hands them over, starts the framework and points the members at the objects in use, so that
 * later changes reach the running menu. Choose and CancelBox answer the focused box through
 * whatever controls its content, then wait, so that the next line sees the box that followed.
 * Results are read from the game state, the active scene and the platform's record of quit
 * requests and opened addresses.
 */
#include "engine/gui/display_content.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/custom_choice_call.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/game_over_choice.h"
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/text_image_content.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Something that a dialogue returns to, or tells that it has ended.
class ReturnProbe : public Managed, public virtual IChoiceSimple, public virtual IEventStarter {
    QARN_DECLARE(ReturnProbe);

public:
    // After an exit question at most one of the two counts goes up: shown if there is something to
    // go back to, ended if only a caller waits.
    int shown = 0;
    int ended = 0;

    void Show() override { ++shown; }
    void EventEnded() override { ++ended; }
};

QARN_CLASS(ReturnProbe, Managed) {}

namespace {

/// A project with two languages, two difficulties and a main-menu scene, whose main menu the test shapes before
/// `StartMenu`.
class MainMenuTest : public FrameworkTest {
protected:
    MainMenuTest() {
        auto languages = Make<LanguagesSettings>();
        languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
        SetData(SettingsKind::LanguagesSettings, languages);
        auto difficulties = Make<DifficultiesSettings>();
        difficulties->data = {Make<Difficulty>(), Make<Difficulty>()};
        SetData(SettingsKind::DifficultiesSettings, difficulties);
        settings->mainMenuScene = "Menu";
        // Without fades a change of scene needs no extra time in the tests.
        settings->mmUseFadeOut = settings->mmUseFadeIn = false;
        // One text for each language, in the order of the languages above; index 1 is used once
        // the game language is 1.
        menu->message = {"Welcome", "Willkommen"};
        Scenes::Define("Menu");
        Scenes::Define("Field");
    }

    // Has to come after a test has shaped its settings, and before it touches the game, its
    // variables or its saves.
    void StartMenu() {
        SetData(SettingsKind::MainMenuSettings, settings);
        saves->saveSceneName = "Field";
        SetData(SettingsKind::SaveGameMenuSettings, saves);
        auto game = Make<GameSettings>();
        game->gameOver = gameOver;
        SetData(SettingsKind::GameSettings, game);
        Start();
        // From here on these are the objects that the running framework uses, so a test can still
        // change them between boxes.
        menu = Qarn::MainMenu()->menu;
        gameOver = Qarn::GameSettings()->gameOver;
        // Saving in a test needs no confirmation.
        Qarn::SaveGameMenu()->saveMenu->useInfo = false;
        Qarn::SaveGameMenu()->loadMenu->useInfo = false;
        // Tests begin in a scene other than the main menu's, so the active scene's name tells
        // whether the menu scene was loaded.
        Scenes::LoadNow("Field");
        Step();
    }

    /// A saved game in the slot, as a running game writes it.
    static void SaveGame(int slot, float gold) {
        // The value also stays in the running game. A test that wants to prove a load has to
        // overwrite it after saving.
        Qarn::Game()->Variables()->Set("gold", gold);
        ASSERT_TRUE(Qarn::SaveGame()->Save(slot));
    }
    static float Gold() { return Qarn::Game()->Variables()->GetFloat("gold"); }

    void Open() {
        menu->Show();
        Step(2);
    }

    static Ref<GUIBox> Box() { return Qarn::GUI()->Focus(); }
    // Null when no box is focused. Tests that read a message straight from it rely on a box being
    // there.
    static Ref<DialogueContent> Dialogue() { return Box() ? As<DialogueContent>(Box()->Content()) : nullptr; }

    /// The texts of the shown choices, inactive ones in brackets.
    static List<std::string> Choices() {
        List<std::string> texts;
        if (const auto dialogue = Dialogue(); dialogue && dialogue->Choice()) {
            for (auto choice : *dialogue->Choice()) {
                const std::string text = choice->Content()->text;
                texts.Add(choice->Active() ? text : "(" + text + ")");
            }
        }
        return texts;
    }

    /// Takes the choice in the focused box, and lets that box close.
    void Choose(int index) {
        // Held in a variable, because the focus can pass to a follow-up box while this one closes.
        auto box = Box();
        ASSERT_TRUE(box);
        As<IChoice>(box->Content()->ControlInterface())->ChoiceSelected(index, box);
        ASSERT_TRUE(StepUntil([box] { return box->IsClosed(); }, 5));
        Step(2);
    }

    void CancelBox() {
        auto box = Box();
        ASSERT_TRUE(box);
        As<IChoice>(box->Content()->ControlInterface())->Canceled(box);
        // Waits a fixed time instead of for the closing, since some boxes, such as the main one,
        // ignore a cancel.
        StepSeconds(1);
    }

    Ref<MainMenuSettings> settings = Make<MainMenuSettings>();
    // Reads settings, which therefore has to stay declared above it: members are initialised in
    // the order of their declaration.
    Ref<MainMenuChoice> menu = settings->menu;
    Ref<GameOverChoice> gameOver = Make<GameOverChoice>();
    Ref<SaveGameMenuSettings> saves = Make<SaveGameMenuSettings>();
};

TEST_F(MainMenuTest, TheMainBoxListsWhatCanBeDoneAndPreselectsTheSecondEntryOnceThereIsASave) {
    menu->showContinue = true;
    menu->showLanguage = true;
    StartMenu();
    Open();
    // Nothing has been saved yet, so the entries that need a save are shown but inactive.
    EXPECT_EQ(Choices(), (List<std::string>{"(Continue)", "New Game", "(Load Game)", "Language", "Exit"}));
    EXPECT_EQ(Dialogue()->Message(), "Welcome");
    menu->CloseMainMenu();
    StepSeconds(1);
    EXPECT_FALSE(menu->IsOpen());
    SaveGame(0, 3);
    struct Case {
        bool showContinue, hideLoad;
        List<std::string> choices;
        int selection;
    };
    // The position is the same in both rounds but not the entry: index 1 is New Game behind
    // Continue, and Load Game when Continue is not shown.
    for (const auto& [showContinue, hideLoad, choices, selection] : {
             Case{true, false, {"Continue", "New Game", "Load Game", "Language", "Exit"}, 1},
             Case{false, false, {"New Game", "Load Game", "Language", "Exit"}, 1},
         }) {
        menu->showContinue = showContinue;
        menu->hideLoad = hideLoad;
        Open();
        EXPECT_EQ(Choices(), choices) << showContinue;
        EXPECT_EQ(Dialogue()->Selection(), selection) << showContinue;
        menu->CloseMainMenu();
        StepSeconds(1);
    }
}

TEST_F(MainMenuTest, HiddenEntriesAreLeftOutWhileNothingCanBeContinuedOrLoaded) {
    // The hide flags remove an entry that cannot be used, where the test above still shows it in
    // brackets. Continue is missing here although showContinue is on.
    menu->showContinue = menu->hideContinue = menu->hideLoad = true;
    menu->showOptions = menu->showAbout = menu->showURL = true;
    StartMenu();
    Open();
    EXPECT_EQ(Choices(), (List<std::string>{"New Game", "Options", "About", "Open URL", "Exit"}));
}

TEST_F(MainMenuTest, TheMainBoxCannotBeCancelledAndReopensOnTheChoiceLastTaken) {
    menu->showAbout = true;
    menu->aboutMessage = {"Made by us", "Von uns"};
    StartMenu();
    Open();
    // The main box has nothing to go back to, so this must leave it open.
    CancelBox();
    ASSERT_TRUE(menu->IsOpen());
    // Index 2 is About, after New Game and the inactive Load Game.
    Choose(2);
    EXPECT_EQ(Dialogue()->Message(), "Made by us");
    // The about box is only a message without choices, and is left by cancelling.
    EXPECT_TRUE(Choices().IsEmpty());
    CancelBox();
    EXPECT_EQ(Dialogue()->Message(), "Welcome");
    EXPECT_EQ(Dialogue()->Selection(), 2);
}

TEST_F(MainMenuTest, ALanguageReopensTheMainBoxInThatLanguageOnTheLanguageEntry) {
    menu->showLoad = false;
    menu->showLanguage = true;
    StartMenu();
    Open();
    // Without Load Game the entries are New Game, Language and Exit.
    Choose(1);
    EXPECT_EQ(Choices(), (List<std::string>{"English", "Deutsch", "Cancel"}));
    // The language box starts on the current language.
    EXPECT_EQ(Dialogue()->Selection(), 0);
    Choose(1);
    EXPECT_EQ(Qarn::Game()->Language(), 1);
    EXPECT_EQ(Dialogue()->Message(), "Willkommen");
    EXPECT_EQ(Dialogue()->Selection(), 1);

    // The cancel entry keeps the language.
    Choose(1);
    // Index 2 is the cancel entry behind the two languages.
    Choose(2);
    EXPECT_EQ(Qarn::Game()->Language(), 1);
    EXPECT_EQ(Dialogue()->Message(), "Willkommen");
}

TEST_F(MainMenuTest, ANewGameGoesThroughTheSlotItsQuestionAndTheDifficulty) {
    menu->showLoad = false;
    menu->autoSaveSelection = menu->difficultySelection = true;
    menu->showOverrideQuestion = true;
    menu->autoSaveOverrideQuestion = Make<QuestionChoice>();
    menu->autoSaveMessage = {"Slot?", "Platz?"};
    saves->autoSaveSlots = 2;
    StartMenu();
    // Fills only the first of the two automatic slots, so that taking it raises the question.
    SaveGame(SaveGameHandler::AUTOSAVE_INDEX, 1);

    Open();
    Choose(0);
    EXPECT_EQ(Dialogue()->Message(), "Slot?");
    // Two slots and the cancel button.
    EXPECT_EQ(Choices().Count(), 3);
    // The used slot asks first; no goes back to the slots.
    Choose(0);
    ASSERT_TRUE(menu->autoSaveOverrideQuestion->IsOpen());
    CancelBox();
    EXPECT_EQ(Dialogue()->Message(), "Slot?");
    Choose(0);
    // The first call above takes the used slot again, and this one answers its question with yes.
    Choose(0);
    EXPECT_EQ(Qarn::Game()->AutoSaveSlot(), 0);
    EXPECT_EQ(Choices().Count(), 3) << "two difficulties and the cancel button";
    // The slot is settled, but the game must not start before a difficulty has been taken.
    EXPECT_FALSE(Qarn::Game()->Running());
    Choose(1);
    EXPECT_EQ(Qarn::Game()->Difficulty(), 1);
    EXPECT_TRUE(Qarn::Game()->Running());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
}

TEST_F(MainMenuTest, AnUnusedSlotStartsTheGameWithoutAQuestion) {
    menu->showLoad = false;
    menu->autoSaveSelection = true;
    menu->showOverrideQuestion = true;
    menu->autoSaveOverrideQuestion = Make<QuestionChoice>();
    StartMenu();
    Open();
    Choose(0);
    // The first slot holds no save here, so the question is skipped. With no difficulty selection
    // either, the game starts right away.
    Choose(0);
    EXPECT_FALSE(menu->autoSaveOverrideQuestion->IsOpen());
    EXPECT_TRUE(Qarn::Game()->Running());
}

TEST_F(MainMenuTest, OptionsWithTheirOwnAnswerEntriesHideTheBoxButtonsAndCancelPutsValuesBack) {
    menu->showLoad = false;
    menu->showOptions = true;
    auto name = Make<GameOption>();
    name->variableKey->value = "hero";
    auto accept = Make<GameOption>();
    accept->type = GameOptionType::Accept;
    auto cancel = Make<GameOption>();
    cancel->type = GameOptionType::Cancel;
    // The order gives the indices used below: the name is 0, accept is 1 and cancel is 2.
    menu->gameOptions = {name, accept, cancel};
    StartMenu();
    const auto variables = Qarn::Game()->Variables();
    // Set only now, because the variables belong to the game that StartMenu has started.
    variables->Set("hero", std::string("Ann"));
    Open();
    // The main box keeps the button; only the options box, which brings its own accept and cancel
    // entries, goes without.
    EXPECT_TRUE(menu->ShowOKButton(Box()));

    struct Case {
        int answer;
        const char* kept;
    };
    // Cancelling comes first, while the variable still holds "Ann". After an accepted "Bea" a
    // restored value could not be told from a kept one.
    for (auto [answer, kept] : {Case{2, "Ann"}, Case{1, "Bea"}}) {
        Choose(1);
        auto box = Box();
        auto content = As<ValueInputContent>(box->Content());
        ASSERT_TRUE(content);
        EXPECT_FALSE(menu->ShowOKButton(box));
        EXPECT_FALSE(menu->ShowCancelButton(box));
        auto input = As<StringValueInput>(content->Input()[0]);
        input->value = "Bea";
        // Changing the input is not enough; the menu writes the variable when it is told that
        // input 0 has changed.
        menu->ValueInputChanged(0, box);
        EXPECT_EQ(variables->GetString("hero"), "Bea") << "written at once";
        // Accept and cancel are inputs too, so they arrive by index through the same call as a
        // changed value.
        menu->ValueInputChanged(answer, box);
        ASSERT_TRUE(StepUntil([box] { return box->IsClosed(); }, 5));
        Step(2);
        EXPECT_EQ(variables->GetString("hero"), kept) << answer;
        EXPECT_EQ(Dialogue()->Message(), "Welcome");
    }
}

TEST_F(MainMenuTest, OnlyAWebAddressIsOpenedAndTheMenuStaysOpen) {
    menu->showLoad = false;
    menu->showURL = true;
    StartMenu();
    struct Case {
        const char* address;
        bool opened;
    };
    // The javascript and file addresses are turned down with a warning, and the https one is
    // opened without.
    for (auto [address, opened] : {Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                                   Case{"https://example.org/game", true}}) {
        menu->url = {address, address};
        Open();
        // Clears what an earlier round has recorded.
        Engine::Platform::Reset();
        // Choose would wait for a box to close, while this entry is meant to leave the menu open.
        As<IChoice>(Box()->Content()->ControlInterface())->ChoiceSelected(1, Box());
        StepSeconds(1);
        EXPECT_EQ(Engine::Platform::OpenedAddresses().Contains(address), opened) << address;
        EXPECT_EQ(TestLog::TakeWarning("is not opened"), !opened) << address;
        EXPECT_TRUE(menu->IsOpen()) << address;
    }
}

TEST_F(MainMenuTest, ACustomEntryThatReachesNothingBringsTheMenuBack) {
    menu->showLoad = false;
    auto custom = Make<CustomChoiceCall>();
    custom->button = Make<ContentButton>("Credits");
    // No component has this name, so the call finds no receiver and the menu has to come back by
    // itself.
    custom->name = "NoSuchComponent";
    menu->customChoice = {custom};
    StartMenu();
    Open();
    EXPECT_EQ(Choices(), (List<std::string>{"New Game", "Credits", "Exit"}));
    Choose(1);
    EXPECT_TRUE(menu->IsOpen());
    // It reopens on Credits, the entry that was taken.
    EXPECT_EQ(Dialogue()->Selection(), 1);
}

TEST_F(MainMenuTest, ExitQuitsAndContinueLoadsTheNewestSave) {
    menu->showContinue = true;
    StartMenu();
    SaveGame(0, 7);
    // Overwrites the saved 7, so that finding 7 later proves that the save was loaded.
    Qarn::Game()->Variables()->Set("gold", 1.0f);
    Open();
    Choose(0);
    // Loading takes several frames, so the test waits for the game to run before it looks at the
    // variables.
    ASSERT_TRUE(StepUntil([] { return Qarn::Game()->Running(); }, 5));
    EXPECT_EQ(Gold(), 7);
    EXPECT_FALSE(Engine::Platform::QuitRequested());

    Open();
    // The entries are Continue, New Game, Load Game and Exit.
    Choose(3);
    EXPECT_TRUE(Engine::Platform::QuitRequested());
}

TEST_F(MainMenuTest, LoadOpensTheLoadMenuWhichLeadsBackToTheMainMenu) {
    StartMenu();
    SaveGame(0, 2);
    Open();
    Choose(1);
    EXPECT_FALSE(menu->IsOpen());
    ASSERT_TRUE(Box());
    // Cancelling the load menu leads back to the main menu that opened it, instead of closing
    // everything.
    CancelBox();
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(MainMenuTest, OlderProjectsKeptEachButtonAsOneEntryForEachLanguage) {
    StartMenu();
    // Builds the older form of a button: a list with one data object for each language, English
    // first.
    const auto named = [](const std::string& english, const std::string& german) {
        List<Ref<DataObject>> entries;
        for (const auto& name : {english, german}) {
            entries.Add(Make<DataObject>());
            entries.Last()->Set("name", name);
        }
        return entries;
    };
    auto data = Make<DataObject>();
    data->Set("continueButton", named("Resume", "Weiter"));
    data->Set("exitButton", named("Quit", "Ende"));
    auto older = Make<MainMenuChoice>();
    older->SetData(data);
    EXPECT_EQ(older->continueButton->button[1]->name, "Weiter");
    EXPECT_EQ(older->exitButton->button[0]->name, "Quit");
    // A button that the data does not mention keeps its default texts.
    EXPECT_EQ(older->newButton->button[0]->name, "New Game");

    auto gameOverData = Make<DataObject>();
    gameOverData->Set("retryButton", named("Again", "Nochmal"));
    auto olderGameOver = Make<GameOverChoice>();
    olderGameOver->SetData(gameOverData);
    EXPECT_EQ(olderGameOver->retryButton->button[1]->name, "Nochmal");
    EXPECT_EQ(olderGameOver->exitButton->button[0]->name, "Exit");
}

// The exit question

class ExitChoiceTest : public MainMenuTest {
protected:
    void Ask(bool quitApplication, Ref<ReturnProbe> back, Ref<ReturnProbe> caller) {
        exit = Qarn::MainMenu()->exitChoice;
        exit->quitApplication = quitApplication;
        // The callback counts how often the question reports that it has closed, whatever the
        // answer was.
        exit->Show(back, caller, Bind(Qarn::Core(), [this] { ++closed; }));
        Step(2);
    }

    Ref<ExitChoice> exit;
    int closed = 0;
};

TEST_F(ExitChoiceTest, YesLeavesTheGameAndNoGoesBackToTheCaller) {
    StartMenu();
    struct Case {
        bool yes, quit, withBack;
        bool running, quitRequested;
        int shown, ended;
    };
    // No returns to the back target, or ends the caller's event if there is none. Yes with
    // quitApplication asks the platform to quit and leaves the game running; yes without it stops
    // the game and requests no quit.
    for (auto [yes, quit, withBack, running, quitRequested, shown, ended] : {
             Case{false, false, true, true, false, 1, 0},
             Case{false, false, false, true, false, 0, 1},
             Case{true, true, true, true, true, 0, 0},
             Case{true, false, true, false, false, 0, 0},
         }) {
        Engine::Platform::Reset();
        // Each round needs a running game of its own, because an answer can stop it. No scene is
        // loaded, which keeps the start immediate.
        Qarn::Game()->NewGame(/*loadScene=*/false);
        auto back = Make<ReturnProbe>();
        auto caller = Make<ReturnProbe>();
        closed = 0;
        Ask(quit, withBack ? back : nullptr, caller);
        EXPECT_TRUE(Qarn::Control()->MenuBlocked() || Qarn::Control()->Blocked());
        yes ? Choose(0) : CancelBox();
        StepSeconds(1);
        EXPECT_EQ(Qarn::Game()->Running(), running) << yes << quit << withBack;
        EXPECT_EQ(Engine::Platform::QuitRequested(), quitRequested) << yes << quit << withBack;
        EXPECT_EQ(back->shown, shown) << yes << quit << withBack;
        EXPECT_EQ(caller->ended, ended) << yes << quit << withBack;
        // Exactly one report for each answer, yes or no.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Qarn::Control()->MenuBlocked());
    }
}

// Game over

TEST_F(MainMenuTest, GameOverWaitsThenOffersRetryLoadAndExit) {
    gameOver->showChoice = true;
    gameOver->waitTime = 0.5f;
    gameOver->message = {"Lost", "Verloren"};
    StartMenu();
    Qarn::Game()->NewGame(/*loadScene=*/false);

    Qarn::Game()->GameOver();
    // The game stops and the controls are blocked at once, before the wait begins.
    EXPECT_FALSE(Qarn::Game()->Running());
    EXPECT_TRUE(Qarn::Control()->Blocked());
    Step();
    EXPECT_FALSE(Box()) << "it waits first";
    // A full second covers the half second of waiting and the opening of the box.
    StepSeconds(1);
    EXPECT_EQ(Dialogue()->Message(), "Lost");
    // Without any save, only Exit can be taken.
    EXPECT_EQ(Choices(), (List<std::string>{"(Retry)", "(Load)", "Exit"}));
    EXPECT_EQ(Dialogue()->Selection(), 2) << "the first choice that can be taken";
    CancelBox();
    EXPECT_TRUE(Box()) << "cancelling does nothing";
    // Exit leads to the main menu's scene, and the game stays stopped.
    Choose(2);
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == "Menu"; }, 5));
    EXPECT_FALSE(Qarn::Game()->Running());
}

TEST_F(MainMenuTest, RetryLoadsTheRetrySlotAndAppliesTheChanges) {
    gameOver->showChoice = true;
    gameOver->waitTime = 0;
    StartMenu();
    Qarn::Game()->NewGame(/*loadScene=*/false);
    auto change = Make<ChangeGameVariable>();
    change->key->value = "retried";
    change->type = GameVariableType::Float;
    change->floatValue = Make<FloatValue>(1.0f);
    // Added after StartMenu to the object in use, so the running dialogue applies it.
    gameOver->variableSetter->gameVariable = {change};
    SaveGame(SaveGameHandler::RETRY_INDEX, 5);
    // Wipes the saved 5, so that only loading can bring it back.
    Qarn::Game()->Variables()->Set("gold", 0.0f);
    Qarn::Game()->GameOver();
    StepSeconds(1);
    // A save in the retry slot enables Retry but not Load.
    EXPECT_EQ(Choices(), (List<std::string>{"Retry", "(Load)", "Exit"}));
    Choose(0);
    EXPECT_EQ(Gold(), 5);
    // This variable was not set before the save was written, so it can only come from the change
    // applied by Retry.
    EXPECT_EQ(Qarn::Game()->Variables()->GetFloat("retried"), 1);
}

TEST_F(MainMenuTest, GameOverWithoutDialogueOrMainMenuLeavesTheGameStopped) {
    gameOver->loadMainMenuScene = false;
    gameOver->waitTime = 0.2f;
    StartMenu();
    Qarn::Game()->NewGame(/*loadScene=*/false);
    Qarn::Game()->GameOver();
    // Far longer than the wait of 0.2 seconds, so anything that was going to open would be there
    // by now.
    StepSeconds(2);
    EXPECT_FALSE(Box());
    EXPECT_EQ(Scenes::Active().name, "Field");
    EXPECT_FALSE(Qarn::Game()->Running());
    // With no dialogue and no main menu to take over, nothing lifts the block that game over has
    // set.
    EXPECT_TRUE(Qarn::Control()->Blocked());
}

TEST_F(ExitChoiceTest, WithoutAMainMenuSceneLeavingTheGameOpensTheMainMenuWhereTheGameWas) {
    settings->mainMenuScene = "";
    gameOver->showChoice = true;
    gameOver->waitTime = 0;
    StartMenu();
    struct Case {
        const char* how;
        bool fromGameOver;
    };
    // Both ways of leaving run in one session, so the second also has to work after the first has
    // returned to the menu and started a new game.
    for (auto [how, fromGameOver] : {Case{"game over, exit", true}, Case{"the exit question, yes", false}}) {
        Qarn::Game()->NewGame(/*loadScene=*/false);
        if (fromGameOver) {
            Qarn::Game()->GameOver();
            StepSeconds(1);
            ASSERT_EQ(Choices(), (List<std::string>{"(Retry)", "(Load)", "Exit"})) << how;
            Choose(2);
        } else {
            // Neither a back target nor a caller is needed to leave the game.
            Ask(/*quitApplication=*/false, nullptr, nullptr);
            Choose(0);
        }
        StepSeconds(1);
        EXPECT_TRUE(menu->IsOpen()) << how;
        EXPECT_EQ(Dialogue()->Message(), "Welcome") << how;
        EXPECT_EQ(Scenes::Active().name, "Field") << how;
        EXPECT_FALSE(Qarn::Game()->Running()) << how;
        // Reopening the menu has to lift the block, or the new game below would start without
        // controls.
        EXPECT_FALSE(Qarn::Control()->Blocked()) << how;
        Choose(0);
        EXPECT_TRUE(Qarn::Game()->Running()) << how << ": a new game from the menu";
    }
}

TEST_F(MainMenuTest, AGameOverSceneIsLoadedBeforeTheWait) {
    // Borrows the menu's scene as the game-over scene, since it differs from the one the test
    // starts in.
    gameOver->scene = "Menu";
    gameOver->useFadeIn = gameOver->useFadeOut = false;
    gameOver->showChoice = true;
    gameOver->waitTime = 0;
    StartMenu();
    Qarn::Game()->NewGame(/*loadScene=*/false);
    Qarn::Game()->GameOver();
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == "Menu"; }, 5));
    // The dialogue comes after the scene, so it needs time of its own.
    StepSeconds(1);
    EXPECT_EQ(Choices().Count(), 3);
}

// Many rounds

TEST_F(MainMenuTest, LoadsAndLanguageChangesLeaveTheLiveObjectsFlat) {
    menu->showContinue = true;
    menu->showLanguage = true;
    StartMenu();
    Qarn::Game()->NewGame(/*loadScene=*/false);
    SaveGame(0, 9);
    int before = 0;
    for (int round = 0; round < 50; ++round) {
        Qarn::Game()->LoadMainMenuScene();
        ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == "Menu"; }, 5));
        Open();
        // Language is index 3, after Continue, New Game and Load Game.
        Choose(3);
        // Switches between the two languages in turn: even rounds take index 0, odd rounds index
        // 1.
        Choose(round % 2);
        ASSERT_EQ(Qarn::Game()->Language(), round % 2);
        // The main box has come back after the language change, and its first entry, Continue,
        // loads the save with 9 gold.
        Choose(0);
        ASSERT_TRUE(StepUntil([] { return Qarn::Game()->Running(); }, 5));
        ASSERT_EQ(Gold(), 9);
        StepSeconds(1);
        // The first ten rounds may still create objects that are kept for later use. The count
        // after them is the limit for the other forty.
        if (round == 9) {
            before = LiveCount<Managed>();
        }
    }
    // Fewer objects are fine; a single one left over from the later rounds fails the test.
    EXPECT_LE(LiveCount<Managed>(), before);
}

}  // namespace
}  // namespace QarnFramework
