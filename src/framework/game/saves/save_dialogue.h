#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/content_button.h"

namespace QarnFramework {

/// What the dialogues around saving share: a box with a message, in front of the save background.
class SaveDialogue : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(SaveDialogue);

public:
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message;
    Ref<AddCancelButton> cancelButton = MakeDefault();
    bool ownBG = false;
    List<Ref<BackgroundImage>> background;

protected:
    using Choices = std::optional<List<Ref<ChoiceContent>>>;

    SaveDialogue();

    /// Raises the menu block and the save menu's pause, once.
    void OpenMenu();
    /// Lifts what `OpenMenu` raised, and nothing when it raised nothing.
    void CloseMenu();
    void EndPause();
    void LowerMenuBlock();
    void ShowBackground();
    void CloseBackground();
    Ref<GUIBox> OpenBox(int boxID, const std::string& text, const std::string& name, Choices choices, int selection,
                        bool inPause);
    std::string Title();
    void EndStarter();

    List<Ref<GUIBox>> bgBox;
    Ref<GUIBox> box;
    Ref<IEventStarter> starter;

private:
    bool paused = false;
    bool menuBlocked = false;
};

/// Asks at a save point whether to save or to load.
class SavePointChoice : public SaveDialogue {
    QARN_DECLARE(SavePointChoice);

public:
    bool showSave = true;
    bool closeAfterSave = false;
    Ref<ContentButton> saveButton = Make<ContentButton>("Save");
    bool showLoad = true;
    Ref<ContentButton> loadButton = Make<ContentButton>("Load");

    void SetData(Ref<DataObject> data) override;

    void Show(Ref<IEventStarter> eventStarter);
    void Show() override;
    List<Ref<ChoiceContent>> CreateChoices();
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    static constexpr int SAVE = 0;
    static constexpr int LOAD = 1;
    static constexpr int CANCEL = 2;

    int current = -1;
    List<int> choiceActions;
};

/// A list of save slots, a question about the chosen one, and a confirmation.
class SlotDialogue : public SaveDialogue {
    QARN_DECLARE(SlotDialogue);

public:
    bool useDeleteKey = false;
    bool oneBox = false;  ///< The list closes while the question is shown.
    Ref<CustomChoiceSkin> fileCustomSkin = MakeDefault();
    Ref<CustomChoiceSkin> emptyCustomSkin = MakeDefault();

    bool useQuestion = true;
    int qGuiBoxID = 0;
    bool useQTitle = false;
    List<std::string> qTitle;
    List<std::string> qMessage;
    Ref<YesNoChoiceButtons> choiceSettings = MakeDefault();

    bool useInfo = true;
    int iGuiBoxID = 0;
    bool useITitle = false;
    List<std::string> iTitle;
    List<std::string> iMessage;

    void SetData(Ref<DataObject> data) override;

    /// Opens it again, when another dialogue hands back.
    void Show() override;
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    /// While this dialogue saves or loads, it takes over telling the player that doing so failed: the text comes up
    /// in its information box over the list, once the list is shown again. False at any other time.
    bool TakeFailure(const std::string& text);

protected:
    SlotDialogue();

    virtual bool IsLoad() = 0;
    virtual bool AllAutoSlots() { return false; }
    virtual bool BoxesInPause() { return true; }
    /// Saves to or loads from the chosen slot.
    virtual void UseSlot() = 0;
    virtual void InfoChosen();

    void Open();
    /// Opens the list, or brings the open one up to date.
    void ShowList();
    void ShowQuestion();
    void ShowInfo();
    void CloseList();
    void QuestionClosedBack();
    /// Saves to or loads from the chosen slot, and goes back to the list when that did not happen.
    void UseSlotOrReturn(bool (*use)(int file));
    /// Closes what `TakeFailure` showed; false for any other box.
    bool FailureClosed(Ref<GUIBox> origin);

    Ref<GUIBox> qBox;
    Ref<GUIBox> iBox;
    Ref<GUIBox> failureBox;
    bool backFlag = false;  ///< The box that is closing goes back rather than on.
    List<int> action;       ///< The slot of each choice.
    int file = -2;
    Ref<IChoiceSimple> backOption;

private:
    void UpgradeQuestionButtons(Ref<DataObject> data);

    bool usingSlot = false;
    std::string failure;
};

/// The dialogue for saving.
class SaveGameChoice : public SlotDialogue {
    QARN_DECLARE(SaveGameChoice);

public:
    bool exitAfterSave = false;
    bool showExitQuestion = false;

    /// A project that writes no question or notice of its own asks and tells in words of the framework's.
    SaveGameChoice();

    using SlotDialogue::Show;
    void Show(Ref<IChoiceSimple> back, Ref<IChoiceSimple> saved, Ref<IEventStarter> eventStarter);
    /// Called after a save to one of the player's slots.
    void SavedGame();
    void ExitAfterSave();
    void ExitQuestionClosed();
    void Closed(Ref<GUIBox> origin) override;

protected:
    bool IsLoad() override { return false; }
    void UseSlot() override;

private:
    void EndStep();

    bool savedFlag = false;
    Ref<IChoiceSimple> savedOption;
};

/// The dialogue for loading.
class LoadGameChoice : public SlotDialogue {
    QARN_DECLARE(LoadGameChoice);

public:
    bool allAutoSaveSlots = false;

    /// A project that writes no question or notice of its own asks and tells in words of the framework's.
    LoadGameChoice();

    using SlotDialogue::Show;
    void Show(Ref<IChoiceSimple> back, Ref<IEventStarter> eventStarter);
    /// Starts a load's scene change, once the dialogue's boxes are gone.
    void LoadSaveGame(Ref<SceneChanger> sceneChanger);
    void Closed(Ref<GUIBox> origin) override;

protected:
    bool IsLoad() override { return true; }
    bool AllAutoSlots() override { return allAutoSaveSlots; }
    /// The boxes work in a pause when the menu screen that opened them does.
    bool BoxesInPause() override;
    void UseSlot() override;
    void InfoChosen() override;

private:
    void StartChanger();
    void EndStep();

    Ref<SceneChanger> changer;
};

/// The key that deletes the selected slot.
class DeleteSaveFileSetting : public BaseData {
    QARN_DECLARE(DeleteSaveFileSetting);

public:
    int deleteKey = 0;
    GUIBoxAudioType audioType = GUIBoxAudioType::Accept;
    GUIBoxAudioType failAudioType = GUIBoxAudioType::Fail;
    bool useQuestion = false;
    Ref<QuestionChoice> question = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    /// True when the slot was deleted at once.
    bool UseKey(Ref<GUIBox> origin, int fileIndex, Notify deleted);
    void QuestionClosed(bool accepted);

private:
    Notify callback;
    int lastFileIndex = -1;
    bool questionOpen = false;
};

}  // namespace QarnFramework
