/*
 * Runs a quest task in play, from inactive to active and on to finished or failed. A task owns
 * three sets of requirements, and only those that matter for its current status listen to finished
 * tasks, inventory changes, kills and variables. An event updates the counters of a set, which
 * then calls the task's matching Auto method; if nothing holds the change back, that calls
 * SetActive, SetFinished or SetFailed. These stop the old sets before they change the status,
 * since the status decides which sets are listening. Saving keeps the status and the counters, and
 * loading has to come before the task is registered.
 */
#include "framework/journal/quests/quest_task.h"

#include "engine/gui/display_content.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(QuestTask, Managed) {
    QARN_HOLDS(quest, setting, activateRequirements, finishRequirements, failRequirements);
}

QARN_CLASS(QuestTask::TaskReq, Managed) {
    QARN_HOLDS(task, setting, inventory);
}

namespace {

// TraceHeldBack recognises this reason by its address, so Hindrance has to return this constant
// and not another string with the same words.
constexpr const char* kVariableConditionFails = "its variable condition fails";

// Gives an empty Ref while no game exists.
Ref<QuestHandler> TaskLog() {
    auto game = Qarn::Game();
    return game ? game->Quests() : Ref<QuestHandler>();
}

/// With `All` every entry must be met, with `One` any; a list without entries holds.
bool ListHolds(Needed needed, int count, const std::function<bool(int)>& met) {
    // Without this, `One` would run past the loop and return false, and a set that leaves a list
    // empty could never hold.
    if (count == 0) {
        return true;
    }
    for (int index = 0; index < count; ++index) {
        const bool isMet = met(index);
        if (needed == Needed::One && isMet) {
            return true;
        }
        if (needed == Needed::All && !isMet) {
            return false;
        }
    }
    // Getting here means that no entry decided the result early: with `All` every entry was met,
    // with `One` none was.
    return needed == Needed::All;
}

/// A saved list of counters, fitted to the length that the requirements have now.
template <class T>
void LoadCounters(Ref<DataObject> data, const char* key, List<T>& counters) {
    // A missing key gives an empty list, which leaves the counters as they are. The caller must
    // have sized the counters before.
    const auto stored = data->GetOr(key, List<T>());
    if (stored.Count() == counters.Count()) {
        counters = stored;
        return;
    }
    // Entries are matched by position. A saved {2, 5, 1} for two requirements gives {2, 5}, and a
    // saved {2} for three gives {2, 0, 0}.
    for (int index = 0; index < std::min(stored.Count(), counters.Count()); ++index) {
        counters[index] = stored[index];
    }
}

/// How the play trace names what an inventory change moved: the shortcut's name, else its kind and ID.
std::string ItemName(ItemDropType type, int id, int level, Ref<IShortcut> shortcut) {
    auto named = shortcut ? shortcut : ShortcutHelper::Create(type, id, level, 1);
    if (named) {
        return "\"" + named->GetName() + "\"";
    }
    return EnumName(type) + " " + std::to_string(id);
}

}  // namespace

// One set of requirements.

QuestTask::TaskReq::TaskReq(Ref<QuestTask> task, Ref<QuestTaskRequirements> setting, AutoCheck autoCheck,
                            bool isFinishRequirement)
    : task(task), setting(setting), autoCheck(autoCheck), isFinishRequirement(isFinishRequirement) {
    Init();
}

// Each counter list runs parallel to the list of the same name in the setting, so index i means
// the same requirement in both. The checks depend on the equal lengths.
void QuestTask::TaskReq::Init() {
    finishedTask = List<bool>::Filled(setting->finishedTask.Count(), false);
    item = List<int>::Filled(setting->item.Count(), 0);
    enemyKill = List<int>::Filled(setting->enemyKill.Count(), 0);
    count = List<int>::Filled(setting->count.Count(), 0);
}

// Returns the first reason that the set does not hold, or nullptr if it holds. All five groups
// must be met; the Needed values only choose between one and all entries within a group. The
// reasons are constant strings, so callers may keep the pointer and compare it.
const char* QuestTask::TaskReq::Hindrance() const {
    if (!CheckTasks()) {
        return "its finishedTask requirements are not met";
    }
    if (!CheckItems()) {
        return "its item requirements are not met";
    }
    if (!CheckEnemyKills()) {
        return "its enemyKill requirements are not met";
    }
    if (!CheckCount()) {
        return "its count requirements are not met";
    }
    if (!setting->variables->CheckVariables()) {
        return kVariableConditionFails;
    }
    return nullptr;
}

bool QuestTask::TaskReq::CheckTasks() const {
    return ListHolds(setting->finishedTasksNeeded, finishedTask.Count(), [this](int i) { return finishedTask[i]; });
}

bool QuestTask::TaskReq::CheckItems() const {
    // The counter is compared with at least the quantity: for a quantity of 3, a counter of 2
    // fails while 3 and 4 are enough.
    return ListHolds(setting->itemsNeeded, item.Count(),
                     [this](int i) { return item[i] >= setting->item[i]->quantity; });
}

bool QuestTask::TaskReq::CheckEnemyKills() const {
    return ListHolds(setting->enemyKillsNeeded, enemyKill.Count(),
                     [this](int i) { return enemyKill[i] >= setting->enemyKill[i]->quantity; });
}

bool QuestTask::TaskReq::CheckCount() const {
    return ListHolds(setting->countsNeeded, count.Count(),
                     [this](int i) { return count[i] >= setting->count[i]->targetCount; });
}

// Calls the Auto method given at construction. That can change the task's status and thereby
// unregister this very set, so callers do it after they have finished going through their
// requirements.
void QuestTask::TaskReq::RunAutoCheck() {
    (task.Get()->*autoCheck)(/*showNotification=*/true, /*showConsole=*/true);
}

// Two names are enough here, because Traced leaves out the set that fails the task.
std::string QuestTask::TaskReq::SetName() const {
    return autoCheck == &QuestTask::AutoActivate ? "activateRequirements" : "finishRequirements";
}

bool QuestTask::TaskReq::Traced() const {
    return PlayTrace::Events() && autoCheck != &QuestTask::AutoFail;
}

void QuestTask::TaskReq::TraceUncounted(const std::string& what, const std::string& why) {
    if (!Traced()) {
        return;
    }
    std::string line = "does not count " + what + ", since " + why;
    // Only a repeat of the last line is left out: the reasons A, A, B, A are written as A, B, A.
    // This keeps frequent events from flooding the trace.
    if (line != tracedUncounted) {
        task->Trace(line);
        tracedUncounted = std::move(line);
    }
}

void QuestTask::TaskReq::TraceHeldBack(const char* why) {
    // Comparing pointers works because the reasons are constant strings. Each check comes through
    // here, but only a change of reason gets a line.
    if (!Traced() || why == tracedHeldBack) {
        return;
    }
    // A null reason is stored too, so that the same hindrance is written again if it comes back
    // after the set has held.
    tracedHeldBack = why;
    if (why) {
        const bool activates = autoCheck == &QuestTask::AutoActivate;
        const std::string reason =
            why == kVariableConditionFails
                ? std::string(why) + ": " + setting->variables->Failure(Qarn::Game()->Variables())
                : why;
        task->Trace(std::string(activates ? "is not made active" : "is not finished") + ", since " + reason);
    }
}

void QuestTask::TaskReq::Counted() {
    // The check comes first, so that those told of the change by the log already see the task's
    // new status. The log is marked even if the status stays, because the counters are part of the
    // save data.
    RunAutoCheck();
    if (auto log = TaskLog()) {
        log->MarkDataChanged(/*fireChanged=*/true);
    }
}

// Only the finish requirements report their progress to the player. For the other two sets, or a
// task without a quest, the result is empty and the callers show nothing.
Ref<QuestTaskChangeNotification> QuestTask::TaskReq::ChangeNotification(
    Ref<QuestTaskChangeNotification> QuestNotificationSettings::*notification) const {
    auto quest = task->Quest();
    return isFinishRequirement && quest ? quest->Notifications().Get()->*notification
                                        : Ref<QuestTaskChangeNotification>();
}

void QuestTask::TaskReq::Register(Ref<Combatant> combatant) {
    bool check = false;
    if (!setting->finishedTask.IsEmpty()) {
        auto log = TaskLog();
        log->TaskFinished() += QARN_BIND(this, TaskFinished);
        for (int index = 0; index < setting->finishedTask.Count(); ++index) {
            // Tasks that finished before this set began to listen raise no further event, so their
            // state is read from the log.
            auto listed = log->GetTask(setting->finishedTask[index]);
            if (listed && listed->IsFinished()) {
                finishedTask[index] = true;
                check = true;
            }
        }
    }
    if (combatant && !setting->item.IsEmpty()) {
        inventory = combatant->Inventory();
        inventory->ContentChanged() += QARN_BIND(this, InventoryChanged);
        for (int index = 0; index < setting->item.Count(); ++index) {
            auto requirement = setting->item[index];
            // Without `collect`, what the combatant already holds counts: with 3 of 5 items in the
            // inventory the counter starts at 3. With `collect` the counter keeps its value, 0 in
            // a new set, and only later changes add to it.
            if (!requirement->collect) {
                auto shortcut = requirement->CreateShortcut();
                item[index] = shortcut ? inventory->GetCount(shortcut) : 0;
                check = true;
            }
        }
    }
    if (!setting->enemyKill.IsEmpty()) {
        Qarn::Battle()->EnemyKilled() += QARN_BIND(this, EnemyKilled);
    }
    if (setting->variables->Has()) {
        Qarn::Game()->Variables()->Changed() += QARN_BIND(this, VariablesChanged);
    }
    // The check must come after all the subscriptions. It can change the status and unregister
    // this set, and a handler added after that would stay behind. Kills and variables do not ask
    // for a check here; a set with only those waits for its next event or for InitialChecks.
    if (check) {
        RunAutoCheck();
    }
}

// The conditions mirror those in Register, so each handler added there is taken off here.
void QuestTask::TaskReq::Unregister(Ref<Combatant> combatant) {
    if (!setting->finishedTask.IsEmpty()) {
        if (auto log = TaskLog()) {
            log->TaskFinished() -= QARN_BIND(this, TaskFinished);
        }
    }
    // Uses the inventory remembered by Register and not that of the combatant passed in, who may
    // be another one by now.
    if (inventory) {
        inventory->ContentChanged() -= QARN_BIND(this, InventoryChanged);
        inventory = nullptr;
    }
    if (!setting->enemyKill.IsEmpty()) {
        Qarn::Battle()->EnemyKilled() -= QARN_BIND(this, EnemyKilled);
    }
    if (setting->variables->Has()) {
        Qarn::Game()->Variables()->Changed() -= QARN_BIND(this, VariablesChanged);
    }
}

void QuestTask::TaskReq::TaskFinished(int taskID) {
    bool found = false;
    for (int index = 0; index < setting->finishedTask.Count(); ++index) {
        if (setting->finishedTask[index] == taskID) {
            // Nothing sets an entry back to false except Init, so a listed task stays counted. The
            // loop goes on after a match because the same task can be listed twice.
            finishedTask[index] = true;
            found = true;
        }
    }
    if (found) {
        RunAutoCheck();
    }
}

void QuestTask::TaskReq::InventoryChanged(Ref<Inventory>, ItemDropType type, int id, int level, int quantity,
                                          Ref<IShortcut> shortcut, bool, bool) {
    bool found = false;
    bool isNamed = false;
    for (int index = 0; index < setting->item.Count(); ++index) {
        auto requirement = setting->item[index];
        // Kept apart from Check, so that the trace can tell an item that no requirement names from
        // one that is named but whose removal is not counted.
        isNamed = isNamed || (requirement->type == type && requirement->id == id);
        if (!requirement->Check(type, id, level, quantity)) {
            continue;
        }
        found = true;
        // The quantity is negative when items are taken away. For a requirement of 5 without
        // overcount, 4 plus 3 gives 7 and is cut to 5; losing 2 then leaves 3, and losing 6 more
        // gives 0 and not -3.
        item[index] += quantity;
        if (item[index] < 0) {
            item[index] = 0;
        } else if (!requirement->allowOvercount && item[index] > requirement->quantity) {
            item[index] = requirement->quantity;
        }
        if (auto notification = ChangeNotification(&QuestNotificationSettings::itemRequirement)) {
            // The event may come without a shortcut, in which case the requirement makes one to
            // show.
            auto named = shortcut ? shortcut : requirement->CreateShortcut();
            notification->Show(named, item[index], requirement->quantity, task, task->Quest());
        }
        if (Traced()) {
            task->Trace("counts " + ItemName(type, id, level, shortcut) + ": " + std::to_string(item[index]) + " of " +
                        std::to_string(requirement->quantity));
        }
    }
    // One change can count for several requirements, yet the check runs once, after all the
    // counters are up to date.
    if (found) {
        Counted();
    } else if (Traced()) {
        TraceUncounted(ItemName(type, id, level, shortcut),
                       isNamed ? "it was taken away, and the item requirements of its " + SetName() +
                                     " that name it leave allowRemove off"
                               : "no item requirement of its " + SetName() + " names it");
    }
}

void QuestTask::TaskReq::EnemyKilled(Ref<Combatant> enemy) {
    bool found = false;
    bool isNamed = false;
    for (int index = 0; index < setting->enemyKill.Count(); ++index) {
        auto requirement = setting->enemyKill[index];
        const bool matches = requirement->Check(enemy);
        isNamed = isNamed || matches;
        // A full counter skips the kill altogether: at 3 of 3 without overcount there is no
        // notification and no new check. The kill still sets isNamed, so the trace does not claim
        // that no requirement names the enemy.
        if (!matches || (!requirement->allowOvercount && enemyKill[index] >= requirement->quantity)) {
            continue;
        }
        found = true;
        enemyKill[index]++;
        if (auto notification = ChangeNotification(&QuestNotificationSettings::enemyRequirement)) {
            notification->Show(requirement->Content(), enemyKill[index], requirement->quantity, task, task->Quest());
        }
        if (Traced()) {
            task->Trace("counts the kill of \"" + enemy->GetName() + "\": " + std::to_string(enemyKill[index]) +
                        " of " + std::to_string(requirement->quantity));
        }
    }
    if (found) {
        Counted();
    } else if (Traced() && !isNamed) {
        TraceUncounted("the kill of \"" + enemy->GetName() + "\"",
                       "no enemyKill requirement of its " + SetName() + " names it");
    }
}

void QuestTask::TaskReq::ChangeCount(const std::string& tag, int change, FormulaOperator op) {
    bool found = false;
    for (int index = 0; index < setting->count.Count(); ++index) {
        auto requirement = setting->count[index];
        if (requirement->tag != tag) {
            continue;
        }
        found = true;
        int value = count[index];
        // Dividing an integer by zero is undefined, so the count keeps its value. The tag still
        // counts as found, and the notification and the check follow as usual.
        if (!((op == FormulaOperator::Divide || op == FormulaOperator::Modulo) && change == 0)) {
            ValueHelper::UseOperator(value, change, op);
        }
        // Only the upper end is limited: with a target of 5, adding 3 to 4 gives 5, while a result
        // below zero is kept.
        if (!requirement->allowOvercount && value > requirement->targetCount) {
            value = requirement->targetCount;
        }
        count[index] = value;
        if (auto notification = ChangeNotification(&QuestNotificationSettings::countRequirement)) {
            notification->Show(Qarn::SceneObjects()->Get(requirement->sceneObjectID), value, requirement->targetCount,
                               task, task->Quest());
        }
        if (Traced()) {
            task->Trace("counts \"" + tag + "\": " + std::to_string(value) + " of " +
                        std::to_string(requirement->targetCount));
        }
    }
    if (found) {
        Counted();
    } else if (Traced()) {
        TraceUncounted("\"" + tag + "\"", "no count requirement of its " + SetName() + " has that tag");
    }
}

void QuestTask::TaskReq::VariablesChanged() {
    // Variables have no counter here, so there is nothing to mark for saving; the condition is
    // simply evaluated again.
    RunAutoCheck();
}

Ref<DataObject> QuestTask::TaskReq::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("finishedTask", finishedTask);
    data->Set("item", item);
    data->Set("enemyKill", enemyKill);
    data->Set("count", count);
    return data;
}

void QuestTask::TaskReq::LoadGame(Ref<DataObject> data) {
    // Starts from zeroed counters of the current lengths, so that missing or shorter saved lists
    // leave the rest at zero.
    Init();
    if (!data) {
        return;
    }
    LoadCounters(data, "finishedTask", finishedTask);
    LoadCounters(data, "item", item);
    LoadCounters(data, "enemyKill", enemyKill);
    LoadCounters(data, "count", count);
}

// The task.

QuestTask::QuestTask(Ref<QarnFramework::Quest> quest, int taskID, bool mayRegister)
    : quest(quest), setting(Qarn::QuestTasks()->Get(taskID)), mayRegister(mayRegister) {
    BuildRequirements();
}

// Replaces all three sets. The old ones would keep their handlers, so this must not run while the
// task is registered.
void QuestTask::BuildRequirements() {
    activateRequirements =
        Make<TaskReq>(this, setting->activateRequirements, &QuestTask::AutoActivate, /*isFinishRequirement=*/false);
    finishRequirements =
        Make<TaskReq>(this, setting->finishRequirements, &QuestTask::AutoFinish, /*isFinishRequirement=*/true);
    failRequirements =
        Make<TaskReq>(this, setting->failRequirements, &QuestTask::AutoFail, /*isFinishRequirement=*/false);
}

// Looks at the requirements alone, and neither at the task's status nor at autoActivate.
bool QuestTask::CheckActivate() const {
    return activateRequirements->Check();
}

bool QuestTask::CheckFinish() const {
    return finishRequirements->Check();
}

bool QuestTask::CheckFail() const {
    return failRequirements->Check();
}

void QuestTask::ChangeCount(const std::string& tag, int change, FormulaOperator op) {
    if (IsActive()) {
        finishRequirements->ChangeCount(tag, change, op);
        // The line before can already finish the task. This set still counts then, but it cannot
        // fail the task, as SetFailed accepts only an active one.
        failRequirements->ChangeCount(tag, change, op);
    } else if (IsInactive()) {
        activateRequirements->ChangeCount(tag, change, op);
    } else if (PlayTrace::Events()) {
        Trace("does not count \"" + tag + "\", since the task is " + (IsFinished() ? "finished" : "failed"));
    }
}

// The status is read anew before each step, so one call can take a task from inactive through
// active to finished. Finishing is tried before failing and wins if both sets hold.
void QuestTask::InitialChecks(bool showNotification, bool showConsole) {
    if (IsInactive()) {
        AutoActivate(showNotification, showConsole);
    }
    if (IsActive()) {
        AutoFinish(showNotification, showConsole);
    }
    if (IsActive()) {
        AutoFail(showNotification, showConsole);
    }
}

void QuestTask::AutoActivate(bool showNotification, bool showConsole) {
    // A switched-off flag is given as the reason before any requirement is looked at, and a null
    // reason means that the task may change.
    const char* why = setting->autoActivate ? activateRequirements->Hindrance() : "autoActivate is off";
    // Comes before the change, since it also clears the remembered reason when nothing holds the
    // task back.
    activateRequirements->TraceHeldBack(why);
    if (!why) {
        SetActive(JournalHandler::ActiveLeader(), showNotification, showConsole);
    }
}

void QuestTask::AutoFinish(bool showNotification, bool showConsole) {
    const char* why = setting->autoFinish ? finishRequirements->Hindrance() : "autoFinish is off";
    finishRequirements->TraceHeldBack(why);
    if (!why) {
        // Finishing by itself always asks for the rewards and lets the quest check whether it is
        // complete.
        SetFinished(JournalHandler::ActiveLeader(), showNotification, showConsole, /*getRewards=*/true,
                    /*checkQuest=*/true);
    }
}

void QuestTask::AutoFail(bool showNotification, bool showConsole) {
    if (setting->autoFail && failRequirements->Check()) {
        SetFailed(JournalHandler::ActiveLeader(), showNotification, showConsole);
    }
}

// The life cycle.

List<Ref<QuestTask::TaskReq>> QuestTask::ListeningSets() const {
    if (IsActive()) {
        return {finishRequirements, failRequirements};
    }
    if (IsInactive()) {
        return {activateRequirements};
    }
    return {};
}

void QuestTask::Register(Ref<Combatant> combatant) {
    if (!mayRegister || isRegistered) {
        return;
    }
    // Must be set before the loop. A set that holds at once leads to SetActive or the like from
    // within its Register, and the Unregister called there would do nothing if the flag were still
    // false.
    isRegistered = true;
    const QuestStatusType listeningAs = status;
    for (auto set : ListeningSets()) {
        // A set that holds at once changes the task, and with it the sets that listen: the rest must not start.
        if (!isRegistered || status != listeningAs) {
            break;
        }
        set->Register(combatant);
    }
}

void QuestTask::Unregister(Ref<Combatant> combatant) {
    if (!isRegistered) {
        return;
    }
    // Clearing the flag also tells a Register loop further up the call stack to stop.
    isRegistered = false;
    for (auto set : ListeningSets()) {
        set->Unregister(combatant);
    }
}

void QuestTask::Announce(Ref<QuestTaskNotification> QuestNotificationSettings::*notification, bool showNotification) {
    if (!quest) {
        return;
    }
    // The change is marked as new content even if no notification is to be shown.
    MarkNewContent::Quests()->MarkEachChange(quest);
    if (showNotification) {
        // The chosen notification can be empty, and then nothing is shown.
        if (auto shown = quest->Notifications().Get()->*notification) {
            shown->Show(this, quest);
        }
    }
}

namespace {

void PrintTaskChange(Ref<QuestTask> task, bool showConsole, bool own, Ref<ConsoleTextLearning> text,
                     Ref<ConsoleTextLearning> ConsoleSettings::*fallback) {
    auto console = Qarn::ConsoleSettings();
    // Needs both the caller's wish and the project's general setting for quest texts.
    if (showConsole && console->displayQuests) {
        JournalHandler::ConsoleTextOf(own, text, console.Get()->*fallback)
            ->PrintNoRange(JournalHandler::ActiveLeader(), task);
    }
}

void MarkLogChanged() {
    if (auto log = TaskLog()) {
        log->MarkDataChanged(/*fireChanged=*/true);
    }
}

}  // namespace

void QuestTask::LearnLogTexts(const List<int>& logTexts, bool showConsole) {
    auto logs = Qarn::Game()->Logs();
    for (int logTextID : logTexts) {
        logs->LearnText(logTextID, showConsole);
    }
}

void QuestTask::StartGameEvent(Ref<QarnGameEvent> eventAsset) {
    if (eventAsset) {
        Qarn::GameEventTicker()->StartEvent(eventAsset, nullptr, JournalHandler::ActiveLeader(), nullptr,
                                            /*inPause=*/false);
    }
}

void QuestTask::SetActive(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    // Only an inactive task can become active, so a repeated call has no effect and a finished or
    // failed task is not opened again.
    if (!IsInactive()) {
        return;
    }
    // The order matters: the activation set stops listening under the old status, and after the
    // change Register starts the finish and fail sets.
    Unregister(combatant);
    status = QuestStatusType::Active;
    Register(combatant);
    Announce(&QuestNotificationSettings::taskActive, showNotification);
    PrintTaskChange(this, showConsole, setting->ownConsoleActivate, setting->activateTask,
                    &ConsoleSettings::activateTask);
    MarkLogChanged();
    // A task that may not register still changes its status and shows it, but teaches no log texts
    // and starts no event.
    if (mayRegister) {
        LearnLogTexts(setting->activateLogText, showConsole);
        StartGameEvent(AssetOf(setting->activateGameEvent));
    }
}

// Leads back from active only. The counters are not reset, so the sets go on from their old values
// when they listen again.
void QuestTask::SetInactive(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    if (!IsActive()) {
        return;
    }
    Unregister(combatant);
    status = QuestStatusType::Inactive;
    Register(combatant);
    Announce(&QuestNotificationSettings::taskInactive, showNotification);
    PrintTaskChange(this, showConsole, setting->ownConsoleInactivate, setting->inactivateTask,
                    &ConsoleSettings::inactivateTask);
    MarkLogChanged();
    if (mayRegister) {
        StartGameEvent(AssetOf(setting->inactivateGameEvent));
    }
}

void QuestTask::SetFinished(Ref<Combatant> combatant, bool showNotification, bool showConsole, bool getRewards,
                            bool checkQuest) {
    if (!IsActive()) {
        return;
    }
    // No Register follows the change of status, as a finished task has no sets that listen.
    Unregister(combatant);
    status = QuestStatusType::Finished;
    Announce(&QuestNotificationSettings::taskFinished, showNotification);
    PrintTaskChange(this, showConsole, setting->ownConsoleFinish, setting->finishTask, &ConsoleSettings::finishTask);
    // The reward needs a combatant to receive it; without one the task finishes all the same.
    if (getRewards && combatant && mayRegister) {
        setting->reward->GetRewards(combatant);
    }
    if (PlayTrace::Events()) {
        TraceFinished(checkQuest);
    }
    // The status is already Finished, so this task no longer stands in the way when the quest
    // looks at its tasks. finishQuest works even if checkQuest is false and other tasks are open.
    if (quest && ((checkQuest && quest->CheckAllTasksFinished()) || setting->finishQuest)) {
        quest->SetFinished(combatant, showNotification, showConsole, getRewards, /*finishAllTasks=*/false,
                           /*getTaskRewards=*/false);
    }
    if (!mayRegister) {
        MarkLogChanged();
        return;
    }
    if (auto log = TaskLog()) {
        // Other tasks that list this ID among their finishedTask requirements listen for this and
        // may change in turn.
        log->FireTaskFinished(ID());
    }
    LearnLogTexts(setting->finishLogText, showConsole);
    StartGameEvent(AssetOf(setting->finishGameEvent));
}

void QuestTask::SetFailed(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    if (!IsActive()) {
        return;
    }
    // As in the other changes, the sets must stop while the status is still Active, or
    // ListeningSets would no longer return them.
    Unregister(combatant);
    status = QuestStatusType::Failed;
    Announce(&QuestNotificationSettings::taskFailed, showNotification);
    PrintTaskChange(this, showConsole, setting->ownConsoleFail, setting->failTask, &ConsoleSettings::failTask);
    // Without failQuest the quest goes on, although this task can then no longer become finished
    // through SetFinished.
    if (quest && setting->failQuest) {
        quest->SetFailed(combatant, showNotification, showConsole);
    }
    MarkLogChanged();
    if (mayRegister) {
        LearnLogTexts(setting->failLogText, showConsole);
        StartGameEvent(AssetOf(setting->failGameEvent));
    }
}

// What it shows.

void QuestTask::Trace(const std::string& line) {
    // Tasks that may not register stay out of the trace, whatever the caller wants to write.
    if (mayRegister) {
        PlayTrace::Write("quest \"" + (quest ? quest->GetName() : std::string()) + "\" task " + std::to_string(ID()) +
                         " \"" + GetName() + "\": " + line);
    }
}

void QuestTask::TraceFinished(bool checkQuest) {
    Trace("is finished");
    // Says nothing where the open tasks do not matter: with no quest, no check asked for, or a
    // quest that this task finishes anyway.
    if (!quest || !checkQuest || setting->finishQuest) {
        return;
    }
    // Names only the first open task. A failed task counts as open here, since only Finished
    // passes.
    if (auto open = quest->GetTasks().Find([](const Ref<QuestTask>& task) { return !task->IsFinished(); })) {
        Trace("leaves its quest unfinished, since its task " + std::to_string(open->ID()) + " \"" + open->GetName() +
              "\" is not finished");
    }
}

int QuestTask::ID() {
    return setting->RealID();
}

std::string QuestTask::GetName() {
    return setting->GetName();
}

std::string QuestTask::GetShortName() {
    return setting->GetShortName();
}

std::string QuestTask::GetDescription() {
    return setting->GetDescription();
}

std::string QuestTask::GetIconTextCode() {
    return setting->GetIconTextCode();
}

Ref<Texture> QuestTask::GetIcon() {
    // The icon changes with the status and falls back to the setting's general icon.
    return setting->StatusIcon(status, setting->GetIcon());
}

Ref<DisplayContent> QuestTask::GetContent() {
    return Make<DisplayContent>(GetName(), GetIcon());
}

int QuestTask::TypeID() {
    return setting->questID;
}

Ref<IContentSimple> QuestTask::GetTypeContent() {
    // A task in a running quest uses that quest's setting; one without a quest finds it through
    // its own setting.
    return quest ? Ref<IContentSimple>(quest->Setting()) : setting->GetTypeContent();
}

std::string QuestTask::GetInfo(Ref<Combatant>) {
    return {};
}

// Save data.

Ref<DataObject> QuestTask::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("status", status);
    data->Set("activateRequirements", activateRequirements->SaveGame());
    data->Set("finishRequirements", finishRequirements->SaveGame());
    data->Set("failRequirements", failRequirements->SaveGame());
    return data;
}

// Restores the status directly and not through SetActive or SetFinished, so loading gives no
// rewards, notifications or events a second time. No set listens until Register is called
// afterwards.
void QuestTask::LoadGame(Ref<DataObject> data) {
    BuildRequirements();
    if (!data) {
        return;
    }
    data->Get("status", status);
    // A set missing from the save data keeps the zeroed counters it has just been built with.
    if (auto saved = data->GetFile("activateRequirements")) {
        activateRequirements->LoadGame(saved);
    }
    if (auto saved = data->GetFile("finishRequirements")) {
        finishRequirements->LoadGame(saved);
    }
    if (auto saved = data->GetFile("failRequirements")) {
        failRequirements->LoadGame(saved);
    }
}

}  // namespace QarnFramework
