/*
 * Declares one object that is both the stored description of the main menu and the controller of
 * its boxes. The public fields describe buttons, texts and GUI boxes, while the private ones keep
 * what is on screen. A choice arrives through the interface callbacks, is expressed as an
 * `Action`, and can lead to a further box or wait until the open box has closed. The same object
 * therefore serves the main box and the boxes behind it, with `current` telling them apart.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The main menu and the boxes that it leads to.
class MainMenuChoice : public BaseData,
                       public virtual IChoice,
                       public virtual IChoiceSimple,
                       public virtual IValueInputChoice {
    QARN_DECLARE(MainMenuChoice);

public:
    // The boxes for auto save slots, difficulties, language, options and about have ids of their
    // own below, so changing this one leaves them as they are.
    int guiBoxID = 0;
    bool blockFocus = true;
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    List<std::string> message = PerLanguage("");
    // The portrait reference starts empty, so the flag alone does not promise an image. The same
    // pair of flag and reference recurs for each built-in choice.
    bool usePortrait = false;
    Ref<ImagePortrait> portrait;

    bool showContinue = false;
    bool hideContinue = false;
    // The buttons are created with the object, so they exist before any data is set; the text
    // given here is only the starting text.
    Ref<ContentButton> continueButton = Make<ContentButton>("Continue");
    bool useContinuePortrait = false;
    Ref<ImagePortrait> continuePortrait;

    Ref<ContentButton> newButton = Make<ContentButton>("New Game");
    bool useNewGamePortrait = false;
    Ref<ImagePortrait> newGamePortrait;

    bool autoSaveSelection = false;
    int autoSaveGuiBoxID = 0;
    bool useAutoSaveTitle = false;
    List<std::string> autoSaveTitle;
    List<std::string> autoSaveMessage = PerLanguage("");
    bool showOverrideQuestion = false;
    Ref<QuestionChoice> autoSaveOverrideQuestion;
    bool autoSlotBG = false;
    bool autoSlotQuestionBG = false;
    bool ownBGAutoSlot = false;
    List<Ref<BackgroundImage>> backgroundAutoSlot;

    bool difficultySelection = false;
    int difficultyGuiBoxID = 0;
    bool useDifTitle = false;
    List<std::string> difTitle;
    List<std::string> difficultyMessage = PerLanguage("");

    bool showLoad = true;
    bool hideLoad = false;
    bool selectLoad = true;
    Ref<ContentButton> loadButton = Make<ContentButton>("Load Game");
    bool useLoadPortrait = false;
    Ref<ImagePortrait> loadPortrait;

    bool showLanguage = false;
    Ref<ContentButton> languageButton = Make<ContentButton>("Language");
    bool useLanguagePortrait = false;
    Ref<ImagePortrait> languagePortrait;
    int languageGuiBoxID = 0;
    bool useLangTitle = false;
    List<std::string> langTitle;
    List<std::string> languageMessage = PerLanguage("");

    bool showOptions = false;
    Ref<ContentButton> optionsButton = Make<ContentButton>("Options");
    bool useOptionsPortrait = false;
    Ref<ImagePortrait> optionsPortrait;
    int optionsGuiBoxID = 0;
    bool useOptionsTitle = false;
    List<std::string> optionsTitle;
    List<std::string> optionsMessage = PerLanguage("");
    List<Ref<GameOption>> gameOptions;

    bool showAbout = false;
    Ref<ContentButton> aboutButton = Make<ContentButton>("About");
    bool useAboutPortrait = false;
    Ref<ImagePortrait> aboutPortrait;
    int aboutGuiBoxID = 0;
    bool useAboutTitle = false;
    List<std::string> aboutTitle;
    List<std::string> aboutMessage = PerLanguage("");

    bool showURL = false;
    Ref<ContentButton> urlButton = Make<ContentButton>("Open URL");
    // Kept per language like the messages, so the link can differ between languages.
    List<std::string> url = PerLanguage("");
    bool useURLPortrait = false;
    Ref<ImagePortrait> urlPortrait;

    // The position in this list is part of a choice's identity, because it is added to
    // `Action::Custom`.
    List<Ref<CustomChoiceCall>> customChoice;

    bool showExit = true;
    Ref<ContentButton> exitButton = Make<ContentButton>("Exit");
    bool useExitPortrait = false;
    Ref<ImagePortrait> exitPortrait;

    void SetData(Ref<DataObject> data) override;
    void Show() override;
    /// Closes the menu without running a choice.
    void CloseMainMenu();
    bool IsOpen() const;
    /// The text of the box that is shown or about to be; its title goes to `Title`.
    std::string Message();
    // Read this after `Message`, which fills the text. The reference follows the member, so a
    // later call of `Message` changes what an earlier caller still refers to.
    const std::string& Title() const { return titleText; }
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ValueInputChanged(int index, Ref<GUIBox> origin) override;

private:
    /// A box to show, or something to do once the box has closed. Custom choice `i` is `Custom + i`.
    enum class Action : int {
        // Negative, to stay apart from the choices, which count up from 0.
        MainBox = -1,
        Continue,
        NewGame,
        AutoSaveSlot,
        AutoSaveSlotQuestion,
        Difficulty,
        Load,
        Language,
        Options,
        About,
        URL,
        Exit,
        // Must stay the last enumerator, since the values from here on belong to the custom
        // choices. It is 11, so custom choice 2 is 13; an enumerator placed after it would share
        // its value with custom choice 1.
        Custom,
    };

    int MainSelection();
    // An empty optional is not the same as an empty list, so a caller has to test the optional
    // before it reads the choices.
    std::optional<List<Ref<ChoiceContent>>> CreateChoices();
    void AddMainChoices(List<Ref<ChoiceContent>>& choices);
    int ChoiceCount() const;
    bool MainChoiceSelected(int index);
    void CallCustomChoice(int index);
    void AskOverrideAutoSaveSlot();
    void OverrideAutoSaveSlot(bool accepted);
    void ShowBackground();
    void CloseBackground();
    bool HasAnswerOptions() const;
    void CreateValueInputs();
    void WriteValueInputs();
    void ResetValueInputs();
    void DropValueInputs();

    Ref<GUIBox> box;
    List<Ref<GUIBox>> bgBox;
    bool showingBG = false;
    // Holds a box or a pending action in one field, so a value such as `Exit` means work that is
    // still to come, not a box on screen.
    Action current = Action::MainBox;
    int lastSelection = -1;
    // An index in the box is not an `Action` value, because choices can be left out. With only new
    // game and exit shown, index 1 is exit, whose value is 10.
    List<Action> choiceActions;
    // Runs in step with `inputOptions`: entry i of one belongs to entry i of the other, so both
    // have to be filled and emptied together.
    List<Ref<BaseValueInput>> valueInputs;
    List<Ref<GameOption>> inputOptions;  ///< The option behind each value input.
    int autoSaveSlot = 0;
    std::string titleText;
};

}  // namespace QarnFramework
