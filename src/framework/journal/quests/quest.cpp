/*
 * Takes one quest through its statuses and answers what the quest shows. SetActive, SetInactive,
 * SetFinished and SetFailed check the current status, then call Change, which stores the new one
 * and registers or unregisters the tasks; notification, console text and quest log follow in that
 * order. The tasks are created with the quest and kept by ID, and text, markers and save data are
 * gathered from them. With mayRegister off, the quest takes the same path but gives no rewards and
 * teaches no log texts.
 */
#include "framework/journal/quests/quest.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"

namespace QarnFramework {

QARN_CLASS(Quest, Managed) {
    QARN_HOLDS(setting, tasks);
}

namespace {

// Empty while there is no game, so callers test the result before they report to the log.
Ref<QuestHandler> QuestLog() {
    auto game = Qarn::Game();
    return game ? game->Quests() : Ref<QuestHandler>();
}

/// The console text of a change: the quest's own, or the console's of the same name.
void PrintQuestChange(Ref<Quest> quest, bool showConsole, bool own, Ref<ConsoleTextLearning> text,
                      Ref<ConsoleTextLearning> ConsoleSettings::*fallback) {
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayQuests) {
        JournalHandler::ConsoleTextOf(own, text, console.Get()->*fallback)
            ->PrintNoRange(JournalHandler::ActiveLeader(), quest);
    }
}

}  // namespace

Quest::Quest(int questID, bool mayRegister, bool initialChecks, bool showNotification, bool showConsole)
    : setting(Qarn::Quests()->Get(questID)), mayRegister(mayRegister) {
    // The tasks are handed mayRegister as they are made, and the initial checks need them in
    // place.
    CreateTasks();
    if (initialChecks) {
        InitialChecks(showNotification, showConsole);
    }
}

// mayRegister keeps its default of true for a loaded quest. The tasks have to exist before
// LoadGame, which looks them up by ID; no initial checks run, as the state comes from the save.
Quest::Quest(int questID, Ref<DataObject> data) : setting(Qarn::Quests()->Get(questID)) {
    CreateTasks();
    LoadGame(data);
}

void Quest::CreateTasks() {
    for (int taskID : Qarn::QuestTasks()->GetQuestTasks(setting->RealID())) {
        tasks.Set(taskID, Make<QuestTask>(this, taskID, mayRegister));
    }
}

void Quest::InitialChecks(bool showNotification, bool showConsole) {
    // Both the caller and the project's settings have to allow the messages of the initial tasks.
    const bool notify = showNotification && Qarn::QuestSettings()->displayInitialTasks;
    const bool console = showConsole && Qarn::ConsoleSettings()->displayInitialTasks;
    for (auto task : tasks.Values()) {
        task->InitialChecks(notify, console);
    }
}

// A quest that asks for its own notifications but has none set falls back to the project's.
Ref<QuestNotificationSettings> Quest::Notifications() const {
    return setting->ownNotifications && setting->notifications ? setting->notifications
                                                               : Qarn::QuestSettings()->questNotifications;
}

std::string Quest::GetText() const {
    std::string text = setting->Text();
    for (auto task : tasks.Values()) {
        auto taskSetting = task->Setting();
        if (!task->IsInactive() && taskSetting->updateText) {
            // A replacing task drops all text gathered before it, and later tasks extend the new
            // text. With quest text "A" and started tasks that extend with "B", replace with "C"
            // and extend with "D", the text goes from "A" to "AB", "C" and "CD".
            text = taskSetting->replaceTexts ? taskSetting->Text() : text + taskSetting->Text();
        }
    }
    return text;
}

Ref<QuestTask> Quest::GetTask(int taskID) const {
    return tasks.GetOr(taskID, Ref<QuestTask>());
}

List<Ref<QuestTask>> Quest::GetTasks(QuestStatusFilter filter) const {
    List<Ref<QuestTask>> list;
    for (auto task : tasks.Values()) {
        // Failed is what remains when a task is neither inactive, active nor finished, so each
        // task is tested against one status.
        if (filter.Passes(task->IsInactive()   ? QuestStatusType::Inactive
                          : task->IsActive()   ? QuestStatusType::Active
                          : task->IsFinished() ? QuestStatusType::Finished
                                               : QuestStatusType::Failed)) {
            list.Add(task);
        }
    }
    return list;
}

List<Ref<QuestTask>> Quest::GetTasks(QuestStatusType wanted) const {
    return GetTasks(QuestStatusFilter::Only(wanted));
}

List<Ref<NavigationMarker>> Quest::GetNavigationMarkers() const {
    List<Ref<NavigationMarker>> markers;
    for (auto task : tasks.Values()) {
        if (task->IsActive() && task->showMarker) {
            markers.AddRange(task->Setting()->navigationMarker);
        }
    }
    return markers;
}

// A quest without tasks passes, since no task is found unfinished.
bool Quest::CheckAllTasksFinished() const {
    for (auto task : tasks.Values()) {
        if (!task->IsFinished()) {
            return false;
        }
    }
    return true;
}

void Quest::Register(Ref<Combatant> combatant) {
    // Kept to notice a change made from inside the loop: if the second of three tasks finishes the
    // quest while it registers, status is Finished instead of the Active held here, and the third
    // is skipped.
    const QuestStatusType registeringAs = status;
    for (auto task : tasks.Values()) {
        // A task that ends the quest as soon as it listens has let the others go already: they must not start.
        if (status != registeringAs) {
            break;
        }
        task->Register(combatant);
    }
}

void Quest::Unregister(Ref<Combatant> combatant) {
    for (auto task : tasks.Values()) {
        task->Unregister(combatant);
    }
}

// The life cycle.

void Quest::Change(QuestStatusType newStatus, Ref<Combatant> combatant) {
    // Stored before anything else, because tasks may act on the quest while they register: a
    // nested SetFinished then sees an active quest, and a second one returns at its status check.
    // The log hears of the active quest before Register for the same reason, as a task can end it
    // there. Change does not check the old status; that is up to its callers.
    status = newStatus;
    MarkNewContent::Quests()->MarkEachChange(this);
    if (newStatus == QuestStatusType::Active) {
        if (auto log = QuestLog()) {
            log->QuestBecameActive(ID());
        }
        Register(combatant);
    } else {
        Unregister(combatant);
    }
}

void Quest::Announce(Ref<QuestNotification> QuestNotificationSettings::*notification, bool showNotification) {
    if (showNotification) {
        if (auto shown = Notifications().Get()->*notification) {
            shown->Show(this);
        }
    }
}

void Quest::LearnLogTexts(const List<int>& logTexts, bool showConsole) {
    auto game = Qarn::Game();
    // A text that is already known changes nothing, as LearnText returns early for it.
    for (int logTextID : logTexts) {
        game->Logs()->LearnText(logTextID, showConsole);
    }
}

void Quest::Ended(bool wasActive) {
    auto log = QuestLog();
    if (!log) {
        return;
    }
    // A quest can finish or fail straight from inactive. It was never active for the log then, so
    // only the changed data is reported.
    if (wasActive) {
        log->QuestInactivated(ID());
    } else {
        log->MarkDataChanged(/*fireChanged=*/true);
    }
}

void Quest::SetActive(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    // A finished or failed quest cannot be started again this way, and activating an active one
    // does not repeat its messages.
    if (!IsInactive()) {
        return;
    }
    Change(QuestStatusType::Active, combatant);
    Announce(&QuestNotificationSettings::questActive, showNotification);
    PrintQuestChange(this, showConsole, setting->ownConsoleActivate, setting->activateQuest,
                     &ConsoleSettings::activateQuest);
    if (auto log = QuestLog()) {
        log->QuestActivated(ID(), showNotification, showConsole);
    }
}

void Quest::SetInactive(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    if (!IsActive()) {
        return;
    }
    Change(QuestStatusType::Inactive, combatant);
    Announce(&QuestNotificationSettings::questInactive, showNotification);
    PrintQuestChange(this, showConsole, setting->ownConsoleInactivate, setting->inactivateQuest,
                     &ConsoleSettings::inactivateQuest);
    if (auto log = QuestLog()) {
        log->QuestInactivated(ID());
    }
}

void Quest::SetFinished(Ref<Combatant> combatant, bool showNotification, bool showConsole, bool getRewards,
                        bool finishAllTasks, bool getTaskRewards) {
    if (IsFinished() || IsFailed()) {
        return;
    }
    // Read before Change overwrites the status, because Ended needs to know it.
    const bool wasActive = IsActive();
    Change(QuestStatusType::Finished, combatant);
    Announce(&QuestNotificationSettings::questFinished, showNotification);
    PrintQuestChange(this, showConsole, setting->ownConsoleFinish, setting->finishQuest, &ConsoleSettings::finishQuest);
    if (finishAllTasks) {
        for (auto task : tasks.Values()) {
            // The quest is finished already, so the tasks are told not to check it in turn. Task
            // rewards follow their own flag, apart from the quest's getRewards.
            task->SetFinished(combatant, showNotification, showConsole, getTaskRewards, /*checkQuest=*/false);
        }
    }
    // Without a combatant there is nobody to reward, yet the quest still finishes and its log
    // texts are learned.
    if (getRewards && combatant && mayRegister) {
        setting->reward->GetRewards(combatant);
    }
    Ended(wasActive);
    if (mayRegister) {
        LearnLogTexts(setting->finishLogText, showConsole);
    }
}

void Quest::SetFailed(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    if (IsFinished() || IsFailed()) {
        return;
    }
    const bool wasActive = IsActive();
    Change(QuestStatusType::Failed, combatant);
    Announce(&QuestNotificationSettings::questFailed, showNotification);
    PrintQuestChange(this, showConsole, setting->ownConsoleFail, setting->failQuest, &ConsoleSettings::failQuest);
    Ended(wasActive);
    if (mayRegister) {
        LearnLogTexts(setting->failLogText, showConsole);
    }
}

// What it shows.

int Quest::ID() {
    return setting->RealID();
}

std::string Quest::GetName() {
    return setting->GetName();
}

std::string Quest::GetShortName() {
    return setting->GetShortName();
}

std::string Quest::GetDescription() {
    return setting->GetDescription();
}

std::string Quest::GetIconTextCode() {
    return setting->GetIconTextCode();
}

Ref<Texture> Quest::GetIcon() {
    auto log = QuestLog();
    // The status icon is for the quest that the log itself holds. Another object for the same
    // quest ID, such as one made only for showing, keeps the plain icon.
    if (log && log->GetQuest(ID()) == Ref<Quest>(this)) {
        return setting->StatusIcon(status, setting->GetIcon());
    }
    return setting->GetIcon();
}

Ref<DisplayContent> Quest::GetContent() {
    return Make<DisplayContent>(GetName(), GetIcon());
}

int Quest::TypeID() {
    return setting->questTypeID;
}

Ref<IContentSimple> Quest::GetTypeContent() {
    return setting->GetTypeContent();
}

std::string Quest::GetInfo(Ref<Combatant> combatant) {
    return setting->GetInfo(combatant);
}

void Quest::SetIsNewContent(bool value) {
    if (isNewContent == value) {
        return;
    }
    isNewContent = value;
    if (auto log = QuestLog()) {
        log->MarkDataChanged(/*fireChanged=*/false);
    }
}

// Save data.

Ref<DataObject> Quest::SaveGame() {
    // mayRegister is not saved. Tasks are stored under their IDs as text, task 7 under "7", which
    // LoadGame parses back.
    auto data = Make<DataObject>();
    data->Set("status", status);
    data->Set("isNewContent", isNewContent);
    for (auto [taskID, task] : tasks) {
        data->Set(std::to_string(taskID), task->SaveGame());
    }
    return data;
}

void Quest::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // The status is set directly, not through Change, so loading neither registers the tasks nor
    // shows or prints anything here.
    data->Get("status", status);
    data->Get("isNewContent", isNewContent);
    for (const auto& key : data->Keys(DataKind::Object)) {
        const auto taskID = ParseInt(key);
        // Keys that are no number, or that name a task the quest does not have, are skipped; a
        // task without saved data keeps the state it was created with.
        if (auto task = taskID ? GetTask(*taskID) : Ref<QuestTask>()) {
            task->LoadGame(data->GetFile(key));
        }
    }
}

}  // namespace QarnFramework
