#include "framework/game/saves/save_dialogue.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

QARN_CLASS(SaveDialogue, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle, cancelButton, ownBG, background);
    QARN_HOLDS(bgBox, box, starter);
    QARN_MEANS(guiBoxID, "The GUI box of the menu's list.");
    QARN_MEANS(useTitle, "The list's box shows `title` as its title.");
    QARN_MEANS(title, "The list's title in each language, with `useTitle`.");
    QARN_MEANS(message, "The text above the list, in each language.");
    QARN_MEANS(cancelButton, "Adds a cancel entry to the list, first or last.");
    QARN_MEANS(ownBG, "The images of `background` show behind the menu instead of the default save backgrounds.");
    QARN_MEANS(background, "The images behind the menu, with `ownBG`.");
}

QARN_CLASS(SlotDialogue, SaveDialogue) {
    QARN_STORED_WITH(qGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(qTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(qMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(iGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(iTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(iMessage, Per(QarnDataType::Language));
    QARN_STORED(useDeleteKey, oneBox, fileCustomSkin, emptyCustomSkin, useQuestion, useQTitle, choiceSettings, useInfo,
                useITitle);
    QARN_HOLDS(qBox, iBox, failureBox, backOption);
    QARN_MEANS(useDeleteKey, "The delete key of the save menu's settings deletes the selected slot's save.");
    QARN_MEANS(oneBox,
               "The list closes while the question or the notice about a slot is shown, and opens again after.");
    QARN_MEANS(fileCustomSkin, "A skin of its own for the entries of slots that hold a save.");
    QARN_MEANS(emptyCustomSkin, "A skin of its own for the entries of empty slots.");
    QARN_MEANS(useQuestion, "Choosing a slot asks first, in the box `qGuiBoxID`, whether to go on.");
    QARN_MEANS(qGuiBoxID, "The GUI box of the question, with `useQuestion`.");
    QARN_MEANS(useQTitle, "The question's box shows `qTitle` as its title.");
    QARN_MEANS(qTitle, "The question's title in each language, with `useQTitle`; \"%\" is the slot.");
    QARN_MEANS(qMessage,
               "The question in each language, with `useQuestion`; \"%\" is the slot. Unwritten, the save menu asks "
               "\"Save the game in file %?\" and the load menu \"Load the game of file %?\".");
    QARN_MEANS(choiceSettings, "Whether the question is answered by yes and no choices, and how they look.");
    QARN_MEANS(useInfo, "After the save or load, a notice shows in the box `iGuiBoxID`.");
    QARN_MEANS(iGuiBoxID, "The GUI box of the notice and of failure messages.");
    QARN_MEANS(useITitle, "The notice's box shows `iTitle` as its title.");
    QARN_MEANS(iTitle, "The notice's title in each language, with `useITitle`; \"%\" is the slot.");
    QARN_MEANS(iMessage,
               "The notice in each language, with `useInfo`; \"%\" is the slot. Unwritten, the save menu tells \"The "
               "game is saved in file %.\" and the load menu \"The game of file % is loaded.\"");
}

QARN_CLASS(DeleteSaveFileSetting, BaseData) {
    QARN_STORED_WITH(deleteKey, Id(QarnDataType::InputKey));
    QARN_STORED(audioType, failAudioType, useQuestion, question);
    QARN_HOLDS(callback);
    QARN_MEANS(deleteKey, "The key that deletes the save of the slot selected in a save or load list.");
    QARN_MEANS(audioType, "Which of the box's sounds plays when the key deletes a save.");
    QARN_MEANS(failAudioType, "Which of the box's sounds plays when the selected slot holds no save.");
    QARN_MEANS(useQuestion, "The key asks by `question` before it deletes.");
    QARN_MEANS(question, "The question asked before a save is deleted, with `useQuestion`; \"%\" is the slot.");
}

QARN_CLASS(SavePointChoice, SaveDialogue) {
    QARN_STORED(showSave, closeAfterSave, saveButton, showLoad, loadButton);
    QARN_MEANS(showSave, "The save point offers to save.");
    QARN_MEANS(closeAfterSave, "After saving, the save point's question closes; off, it comes back.");
    QARN_MEANS(saveButton, "The text and icon of the save choice.");
    QARN_MEANS(showLoad, "The save point offers to load, active when a save exists.");
    QARN_MEANS(loadButton, "The text and icon of the load choice.");
}

QARN_CLASS(SaveGameChoice, SlotDialogue) {
    QARN_STORED(exitAfterSave, showExitQuestion);
    QARN_HOLDS(savedOption);
    QARN_MEANS(exitAfterSave, "After saving, the game goes back to the main menu.");
    QARN_MEANS(showExitQuestion, "With `exitAfterSave`, the game asks first by the main menu's exit question.");
}

QARN_CLASS(LoadGameChoice, SlotDialogue) {
    QARN_STORED(allAutoSaveSlots);
    QARN_HOLDS(changer);
    QARN_MEANS(allAutoSaveSlots,
               "The list shows every auto save slot, empty ones inactive; off, only those that hold a save.");
}

namespace {

/// What the slot lists' cancel button stands for.
constexpr int kCancelAction = -1;

std::string InCurrentLanguage(const List<std::string>& texts) {
    return texts.GetOr(CurrentLanguage(), texts.GetOr(0));
}

/// The text with every "%" replaced by the slot's number.
std::string ForSlot(const List<std::string>& texts, int file) {
    return Text::Replace(InCurrentLanguage(texts), "%", Qarn::SaveGame()->GetFileNumberText(file));
}

void Close(Ref<GUIBox> box) {
    if (box) {
        box->InitOut();
    }
}

void PlayCancel(Ref<GUIBox> origin) {
    if (origin) {
        origin->Audio()->PlayCancel();
    }
}

/// The menus' save background is counted: each dialogue that showed it releases it once.
void ReleaseGeneralBackground() {
    if (const auto menus = Qarn::Menu()) {
        menus->CloseGeneralSaveBG();
    }
}

void BlockFocus(bool block) {
    Qarn::GUI()->SetFocusBlocked(block);
}

}  // namespace

// What all three share

SaveDialogue::SaveDialogue() : title(PerLanguage()), message(PerLanguage()) {}

void SaveDialogue::OpenMenu() {
    if (!menuBlocked) {
        menuBlocked = true;
        Qarn::Control()->SetMenuBlock(1);
    }
    if (!paused) {
        paused = true;
        Qarn::SaveGameMenu()->SaveMenuPause(true);
    }
}

// A dialogue that the player never saw, as when a load from the main menu's continue passes through, took neither
// the pause nor the block.

void SaveDialogue::CloseMenu() {
    EndPause();
    LowerMenuBlock();
}

void SaveDialogue::EndPause() {
    if (paused) {
        paused = false;
        Qarn::SaveGameMenu()->SaveMenuPause(false);
    }
}

void SaveDialogue::LowerMenuBlock() {
    if (menuBlocked) {
        menuBlocked = false;
        Qarn::Control()->SetMenuBlock(-1);
    }
}

void SaveDialogue::ShowBackground() {
    if (const auto menus = Qarn::Menu()) {
        menus->ShowGeneralSaveBG();
    }
    const auto& defaults = Qarn::MenuSettings()->defaultSaveBG;
    if (ownBG && !background.IsEmpty()) {
        bgBox = BackgroundImage::Init(background);
    } else if (!defaults.IsEmpty()) {
        bgBox = BackgroundImage::Init(defaults);
    }
}

void SaveDialogue::CloseBackground() {
    GUIBox::Close(bgBox);
    bgBox.Clear();
}

Ref<GUIBox> SaveDialogue::OpenBox(int boxID, const std::string& text, const std::string& name,
                                  DialogueContent::Choices choices, int selection, bool inPause) {
    auto opened = Qarn::GUIBoxes()->Create(boxID);
    opened->inPause = inPause;
    opened->SetContent(Make<DialogueContent>(text, name, choices, this, selection));
    opened->InitIn();
    return opened;
}

std::string SaveDialogue::Title() {
    return useTitle ? InCurrentLanguage(title) : "";
}

void SaveDialogue::EndStarter() {
    if (starter) {
        starter->EventEnded();
    }
}

// The slot lists

SlotDialogue::SlotDialogue()
    : qTitle(PerLanguage()), qMessage(PerLanguage()), iTitle(PerLanguage()), iMessage(PerLanguage()) {}

SaveGameChoice::SaveGameChoice() {
    qMessage = PerLanguage("Save the game in file %?");
    iMessage = PerLanguage("The game is saved in file %.");
}

LoadGameChoice::LoadGameChoice() {
    qMessage = PerLanguage("Load the game of file %?");
    iMessage = PerLanguage("The game of file % is loaded.");
}

void SlotDialogue::SetData(Ref<DataObject> data) {
    SaveDialogue::SetData(data);
    cancelButton->DataUpgrade(data, "addCancel", "cancelFirst");
    UpgradeQuestionButtons(data);
}

void SlotDialogue::UpgradeQuestionButtons(Ref<DataObject> data) {
    // Older projects kept the yes and no buttons beside the question's own fields.
    bool useChoice = false;
    if (!data->Get("useChoice", useChoice)) {
        return;
    }
    choiceSettings = Make<YesNoChoiceButtons>();
    choiceSettings->SetData(data);
    for (const auto& [key, button] : {std::pair("yesButton", &YesNoChoiceButtons::yesButton),
                                      std::pair("noButton", &YesNoChoiceButtons::noButton)}) {
        List<Ref<DataObject>> entries;
        if (data->Get(key, entries)) {
            auto upgraded = Make<ContentButton>();
            upgraded->DataUpgrade(entries);
            (*choiceSettings).*button = upgraded;
        }
    }
}

void SlotDialogue::Show() {
    Open();
}

void SlotDialogue::Open() {
    OpenMenu();
    ShowBackground();
    ShowList();
}

void SlotDialogue::ShowList() {
    List<Ref<ChoiceContent>> choices;
    action.Clear();
    Qarn::SaveGame()->GetFileList(IsLoad(), AllAutoSlots(), choices, action, cancelButton, fileCustomSkin,
                                  emptyCustomSkin);
    const int selection = std::max(0, action.IndexOf(file));
    // The slot that the delete key acts on is the one shown as selected, also before the player moves the cursor.
    file = action.GetOr(selection, file);
    if (box) {
        As<DialogueContent>(box->Content())
            ->Update(InCurrentLanguage(message), Title(), choices, selection, nullptr, /*resetScroll=*/false);
        return;
    }
    box = OpenBox(guiBoxID, InCurrentLanguage(message), Title(), choices, selection, BoxesInPause());
}

void SlotDialogue::ShowQuestion() {
    if (!useQuestion) {
        UseSlot();
        return;
    }
    const std::string name = useQTitle ? ForSlot(qTitle, file) : "";
    qBox = OpenBox(qGuiBoxID, ForSlot(qMessage, file), name, choiceSettings->GetButtons(), 0, BoxesInPause());
    BlockFocus(true);
}

void SlotDialogue::ShowInfo() {
    const std::string name = useITitle ? ForSlot(iTitle, file) : "";
    iBox = OpenBox(iGuiBoxID, ForSlot(iMessage, file), name, std::nullopt, 0, BoxesInPause());
    BlockFocus(true);
}

void SlotDialogue::CloseList() {
    Close(box);
}

bool SlotDialogue::ShowOKButton(Ref<GUIBox> origin) {
    return origin == qBox || origin == iBox || origin == failureBox;
}

bool SlotDialogue::ShowCancelButton(Ref<GUIBox> origin) {
    return origin == qBox;
}

bool SlotDialogue::Tick(Ref<GUIBox> origin) {
    // On the cancel button there is no slot to delete; its action is not the retry slot's.
    if (origin != box || !useDeleteKey || file == kCancelAction) {
        return false;
    }
    Notify rebuild;
    rebuild += QARN_BIND(this, ShowList);
    return Qarn::SaveGameMenu()->deleteFile->UseKey(origin, file, rebuild);
}

void SlotDialogue::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin == box && action.HasIndex(index)) {
        file = action[index];
    }
}

void SlotDialogue::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin == box) {
        file = action.GetOr(index, kCancelAction);
        if (file == kCancelAction) {
            backFlag = true;
            CloseList();
            CloseBackground();
        } else if (!oneBox) {
            ShowQuestion();
        } else {
            // The question opens once the list has closed.
            CloseList();
        }
    } else if (origin == qBox) {
        if (index != 0) {
            backFlag = true;
        }
        Close(qBox);
    } else if (origin == iBox) {
        InfoChosen();
    } else if (origin == failureBox) {
        Close(failureBox);
    }
}

void SlotDialogue::InfoChosen() {
    Close(iBox);
}

void SlotDialogue::Canceled(Ref<GUIBox> origin) {
    PlayCancel(origin);
    if (origin == box) {
        backFlag = true;
        CloseList();
        CloseBackground();
    } else if (origin == qBox) {
        backFlag = true;
        Close(qBox);
    } else if (origin == failureBox) {
        Close(failureBox);
    }
}

void SlotDialogue::QuestionClosedBack() {
    qBox = nullptr;
    BlockFocus(false);
    if (oneBox) {
        ShowList();
    } else if (box) {
        box->SetFocus();
    }
}

void SlotDialogue::UseSlotOrReturn(bool (*use)(int file)) {
    usingSlot = true;
    failure.clear();
    const bool used = use(file);
    usingSlot = false;
    if (used) {
        return;
    }
    // The player chooses again, from the list as it is now, once the failure has been read.
    ShowList();
    if (!failure.empty()) {
        failureBox = OpenBox(iGuiBoxID, std::exchange(failure, ""), "", std::nullopt, 0, BoxesInPause());
        BlockFocus(true);
    }
}

bool SlotDialogue::TakeFailure(const std::string& text) {
    if (!usingSlot) {
        return false;
    }
    failure = text;
    return true;
}

bool SlotDialogue::FailureClosed(Ref<GUIBox> origin) {
    if (origin.IsNull() || origin != failureBox) {
        return false;
    }
    failureBox = nullptr;
    BlockFocus(false);
    if (box) {
        box->SetFocus();
    }
    return true;
}

// Saving

void SaveGameChoice::Show(Ref<IChoiceSimple> back, Ref<IChoiceSimple> saved, Ref<IEventStarter> eventStarter) {
    backOption = back;
    savedOption = saved;
    starter = eventStarter;
    backFlag = false;
    savedFlag = false;
    Open();
}

void SaveGameChoice::UseSlot() {
    UseSlotOrReturn([](int slot) { return Qarn::SaveGame()->Save(slot); });
}

void SaveGameChoice::SavedGame() {
    savedFlag = true;
    if (useInfo) {
        ShowInfo();
    } else if (box) {
        backFlag = true;
        CloseList();
    } else if (exitAfterSave) {
        ExitAfterSave();
    } else {
        EndStep();
    }
}

void SaveGameChoice::Closed(Ref<GUIBox> origin) {
    if (FailureClosed(origin)) {
        return;
    }
    if (backFlag) {
        backFlag = false;
        if (origin == box) {
            box = nullptr;
            if (savedFlag && exitAfterSave) {
                ExitAfterSave();
            } else {
                EndStep();
            }
        } else if (origin == qBox) {
            QuestionClosedBack();
        }
        return;
    }
    if (origin == box) {
        box = nullptr;
        ShowQuestion();
    } else if (origin == qBox) {
        qBox = nullptr;
        BlockFocus(false);
        UseSlot();
    } else if (origin == iBox) {
        iBox = nullptr;
        BlockFocus(false);
        if (box) {
            backFlag = true;
            CloseList();
            CloseBackground();
        } else if (exitAfterSave) {
            ExitAfterSave();
        } else {
            EndStep();
        }
    }
}

void SaveGameChoice::EndStep() {
    // What comes next runs while the menu block still holds, so that control does not come free in between.
    const auto next = savedFlag ? savedOption : backOption;
    EndPause();
    if (next) {
        next->Show();
    } else {
        EndStarter();
    }
    ReleaseGeneralBackground();
    LowerMenuBlock();
    CloseBackground();
}

void SaveGameChoice::ExitAfterSave() {
    if (!exitAfterSave) {
        return;
    }
    if (showExitQuestion) {
        Notify closed;
        closed += QARN_BIND(this, ExitQuestionClosed);
        Qarn::MainMenu()->exitChoice->Show(savedOption, starter, closed);
    } else {
        ExitQuestionClosed();
        Qarn::Game()->LoadMainMenuScene();
    }
}

void SaveGameChoice::ExitQuestionClosed() {
    CloseMenu();
    ReleaseGeneralBackground();
    CloseBackground();
}

// Loading

void LoadGameChoice::Show(Ref<IChoiceSimple> back, Ref<IEventStarter> eventStarter) {
    backOption = back;
    starter = eventStarter;
    Open();
}

bool LoadGameChoice::BoxesInPause() {
    const auto screen = As<MenuScreen>(backOption);
    return screen ? screen->pauseGame : true;
}

void LoadGameChoice::UseSlot() {
    UseSlotOrReturn([](int slot) { return Qarn::SaveGame()->Load(slot); });
}

void LoadGameChoice::LoadSaveGame(Ref<SceneChanger> sceneChanger) {
    changer = sceneChanger;
    if (useInfo) {
        ShowInfo();
    } else if (box) {
        CloseList();
        CloseBackground();
    } else {
        StartChanger();
    }
}

void LoadGameChoice::InfoChosen() {
    Close(iBox);
    CloseList();
}

void LoadGameChoice::Closed(Ref<GUIBox> origin) {
    if (FailureClosed(origin)) {
        return;
    }
    if (backFlag) {
        backFlag = false;
        if (origin == box) {
            box = nullptr;
            EndStep();
        } else if (origin == qBox) {
            QuestionClosedBack();
        }
        return;
    }
    if (origin == box) {
        box = nullptr;
        if (!changer) {
            ShowQuestion();
        }
    } else if (origin == qBox) {
        qBox = nullptr;
        BlockFocus(false);
        UseSlot();
    } else if (origin == iBox) {
        iBox = nullptr;
    }
    if (changer && !iBox && !box) {
        StartChanger();
    }
}

void LoadGameChoice::StartChanger() {
    // Every way to the loaded game lifts the pause and the block of the save menu, also with `oneBox` and no info.
    const auto waiting = changer;
    CloseMenu();
    BlockFocus(false);
    ReleaseGeneralBackground();
    CloseBackground();
    backOption = nullptr;
    starter = nullptr;
    changer = nullptr;
    waiting->StartEvent(nullptr);
}

void LoadGameChoice::EndStep() {
    const auto back = backOption;
    EndPause();
    if (back) {
        back->Show();
    } else {
        EndStarter();
    }
    ReleaseGeneralBackground();
    LowerMenuBlock();
    CloseBackground();
}

// The save point's question

void SavePointChoice::SetData(Ref<DataObject> data) {
    SaveDialogue::SetData(data);
    List<Ref<DataObject>> entries;
    if (data->Get("saveButton", entries)) {
        saveButton = Make<ContentButton>();
        saveButton->DataUpgrade(entries);
    }
    if (data->Get("loadButton", entries)) {
        loadButton = Make<ContentButton>();
        loadButton->DataUpgrade(entries);
    }
    cancelButton->DataUpgrade(data, "showCancel", "cancelFirst");
    bool ownCancel = false;
    if (data->Get("ownCancelButton", ownCancel) && ownCancel && data->Get("cancelButton", entries)) {
        cancelButton->useCustomButton = true;
        cancelButton->customButton = Make<ContentButton>();
        cancelButton->customButton->DataUpgrade(entries);
    }
}

void SavePointChoice::Show(Ref<IEventStarter> eventStarter) {
    starter = eventStarter;
    Show();
}

void SavePointChoice::Show() {
    OpenMenu();
    ShowBackground();
    const auto choices = CreateChoices();
    box = OpenBox(guiBoxID, InCurrentLanguage(message), Title(), choices, 0, /*inPause=*/true);
    BlockFocus(true);
}

List<Ref<ChoiceContent>> SavePointChoice::CreateChoices() {
    List<Ref<ChoiceContent>> choices;
    choiceActions.Clear();
    if (showSave) {
        choices.Add(saveButton->GetChoiceContent());
        choiceActions.Add(SAVE);
    }
    if (showLoad) {
        auto load = loadButton->GetChoiceContent();
        load->SetActive(Qarn::SaveGame()->FileExists());
        choices.Add(load);
        choiceActions.Add(LOAD);
    }
    cancelButton->AddButton<int>(nullptr, choices, choiceActions, CANCEL);
    return choices;
}

void SavePointChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    current = choiceActions.GetOr(index, CANCEL);
    Close(box);
    CloseBackground();
}

void SavePointChoice::Canceled(Ref<GUIBox> origin) {
    PlayCancel(origin);
    current = CANCEL;
    Close(box);
    CloseBackground();
}

void SavePointChoice::Closed(Ref<GUIBox> origin) {
    box = nullptr;
    // The focus was held for this question alone; the dialogues that follow block it again as they need.
    BlockFocus(false);
    CloseMenu();
    const auto settings = Qarn::SaveGameMenu();
    if (current == SAVE) {
        settings->saveMenu->Show(this, closeAfterSave ? Ref<IChoiceSimple>() : Ref<IChoiceSimple>(this), starter);
    } else if (current == LOAD) {
        settings->loadMenu->Show(this, starter);
    } else {
        EndStarter();
    }
    CloseBackground();
    ReleaseGeneralBackground();
}

// The delete key

void DeleteSaveFileSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("deleteKeyID", deleteKey);
}

bool DeleteSaveFileSetting::UseKey(Ref<GUIBox> origin, int fileIndex, Notify deleted) {
    if (!Qarn::InputKeys()->Get(deleteKey)->GetButton() || (useQuestion && questionOpen)) {
        return false;
    }
    const auto saves = Qarn::SaveGame();
    if (!saves->FileExists(fileIndex)) {
        if (origin) {
            origin->Audio()->Play(failAudioType);
        }
        return false;
    }
    if (origin) {
        origin->Audio()->Play(audioType);
    }
    if (!useQuestion) {
        saves->DeleteFile(fileIndex);
        deleted();
        return true;
    }
    callback = deleted;
    lastFileIndex = fileIndex;
    questionOpen = true;
    QarnFramework::QuestionClosed closed;
    closed += QARN_BIND(this, QuestionClosed);
    question->Show(saves->GetFileNumberText(fileIndex), closed);
    return false;
}

void DeleteSaveFileSetting::QuestionClosed(bool accepted) {
    questionOpen = false;
    if (accepted) {
        Qarn::SaveGame()->DeleteFile(lastFileIndex);
        callback();
    }
}

}  // namespace QarnFramework
