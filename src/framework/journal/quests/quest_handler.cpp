/*
 * Keeps the player's quests in the order they were added, limits how many are active at once,
 * answers queries by state and type, and saves and restores the log. A quest enters through
 * Place() and leaves through TakeOut(), which keep `quests`, `placeOf` and `mayBeActive` in step.
 * `activeQuests` counts towards the limit, while `mayBeActive` only lists candidates, whose real
 * state is asked of the quest when an older one must give way. The types with new content are
 * cached and rebuilt on the next query after `dataChanged` is set.
 */
#include "framework/journal/quests/quest_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"

namespace QarnFramework {

QARN_CLASS(QuestHandler, JournalHandler) {
    QARN_HOLDS(quests, taskFinished);
}

QuestHandler::QuestHandler() {
    Clear();
    PlayerHandler::Instance()->Changed() += QARN_BIND(this, PlayerChanged);
}

void QuestHandler::Clear() {
    // Dropped quests must stop listening to the game.
    for (auto quest : quests.Values()) {
        quest->Unregister(ActiveLeader());
    }
    activeQuests.clear();
    quests.Clear();
    // `nextPlace` runs on without being reset, since only the order of the places matters, not
    // where they start.
    placeOf.clear();
    mayBeActive.clear();
    addedQuests.Clear();
    addedQuestIDs.clear();
    newQuestTypes.Clear();
    MarkDataChanged(/*fireChanged=*/true);
}

// LoadGame() makes the quests without calling Register() on them, so this is to be called once the
// player exists.
void QuestHandler::RegisterAfterLoad(Ref<Combatant> player) {
    for (auto quest : quests.Values()) {
        quest->Register(player);
    }
}

void QuestHandler::PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer) {
    for (auto quest : quests.Values()) {
        quest->Unregister(oldPlayer);
        quest->Register(newPlayer);
    }
}

// Listeners hear of the task before the change of the log is announced.
void QuestHandler::FireTaskFinished(int taskID) {
    taskFinished(taskID);
    MarkDataChanged(/*fireChanged=*/true);
}

void QuestHandler::ResetNavigationMarkers() {
    auto game = Qarn::Game();
    // Without a running game and a scene there is nothing to put markers on.
    if (!game || !game->Running() || !game->Scene()) {
        return;
    }
    auto scene = game->Scene();
    // The markers are rebuilt from nothing, so a quest that was removed or is no longer active
    // leaves none behind.
    scene->ClearQuestMarkers();
    for (auto quest : quests.Values()) {
        if (quest->IsActive()) {
            if (auto markers = quest->GetNavigationMarkers(); !markers.IsEmpty()) {
                scene->SetQuestMarkers(quest->ID(), Make<SharedList<Ref<NavigationMarker>>>(std::move(markers)));
            }
        }
    }
}

// Adding and removing.

bool QuestHandler::AddQuest(int questID, bool ignoreRequirements, bool showNotification, bool showConsole) {
    auto leader = ActiveLeader();
    // A quest already in the log is refused even when requirements are ignored, whatever its
    // state. False means that nothing was changed.
    if (HasQuest(questID) || (!ignoreRequirements && !Qarn::Quests()->Get(questID)->CheckRequirements(leader))) {
        return false;
    }
    // The initial checks are held back here and run further down, when the quest is already in the
    // log.
    auto quest = Make<Quest>(questID, /*mayRegister=*/true, /*initialChecks=*/false, false, false);
    // Removing a quest leaves its id in this set. If quest 4 is added, removed and added again,
    // the second add goes to MarkEachAdd() and `addedQuests` still holds 4 once.
    if (!addedQuestIDs.insert(questID).second) {
        MarkNewContent::Quests()->MarkEachAdd(quest);
    } else {
        addedQuests.Add(questID);
        MarkNewContent::Quests()->MarkFirstAdd(quest);
    }
    // The quest must be filed before its checks and activation: QuestBecameActive() ignores a
    // quest without a place, and QuestActivated() looks the quest up in the log.
    Place(questID, quest);
    if (showNotification) {
        quest->Notifications()->questAdded->Show(quest);
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayQuests) {
        auto setting = quest->Setting();
        ConsoleTextOf(setting->ownConsoleAdd, setting->addQuest, console->addQuest)->PrintNoRange(leader, quest);
    }
    quest->InitialChecks(/*showNotification=*/true, /*showConsole=*/true);
    quest->SetActive(leader, showNotification, showConsole);
    auto logs = Qarn::Game()->Logs();
    for (int logTextID : quest->Setting()->addLogText) {
        logs->LearnText(logTextID, showConsole);
    }
    MarkDataChanged(/*fireChanged=*/true);
    return true;
}

// A quest filed again under an id still in the log keeps its place. If quests 7 and 3 get places 0
// and 1, replacing 7 leaves it at 0, but removing and adding it again gives it 2, which makes 3
// the oldest.
void QuestHandler::Place(int questID, Ref<Quest> quest) {
    if (!quests.Contains(questID)) {
        placeOf[questID] = nextPlace++;
    }
    quests.Set(questID, quest);
    mayBeActive[placeOf[questID]] = questID;
}

void QuestHandler::TakeOut(Ref<Quest> quest, bool showConsole) {
    // Only a quest that was in the log has a place, so the lookup result is used only after a
    // successful removal.
    if (quests.Remove(quest->ID())) {
        const auto place = placeOf.find(quest->ID());
        mayBeActive.erase(place->second);
        placeOf.erase(place);
    }
    auto leader = ActiveLeader();
    quest->Unregister(leader);
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayQuests) {
        auto setting = quest->Setting();
        ConsoleTextOf(setting->ownConsoleRemove, setting->removeQuest, console->removeQuest)
            ->PrintNoRange(leader, quest);
    }
    // Frees the quest's share of the limit, which `activeQuests` would otherwise go on counting.
    if (quest->IsActive()) {
        QuestInactivated(quest->ID());
    }
}

void QuestHandler::RemoveQuest(int questID, bool showConsole) {
    if (auto quest = GetQuest(questID)) {
        TakeOut(quest, showConsole);
        MarkDataChanged(/*fireChanged=*/true);
    }
}

void QuestHandler::RemoveQuestType(bool checkParent, int typeID, bool showConsole) {
    // The matches are gathered before the first removal, since TakeOut() changes `quests`.
    const auto found = GetQuestsByType(checkParent, typeID, {});
    if (found.IsEmpty()) {
        return;
    }
    for (auto quest : found) {
        TakeOut(quest, showConsole);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void QuestHandler::RemoveAllQuests(bool showConsole) {
    if (quests.IsEmpty()) {
        return;
    }
    for (auto quest : quests.Values()) {
        TakeOut(quest, showConsole);
    }
    quests.Clear();
    MarkDataChanged(/*fireChanged=*/true);
}

void QuestHandler::QuestActivated(int questID, bool showNotification, bool showConsole) {
    // Tasks that hold at once can finish a quest while it is being activated: it then takes no place among the
    // active ones.
    if (auto quest = GetQuest(questID); quest && !quest->IsActive()) {
        MarkDataChanged(/*fireChanged=*/true);
        return;
    }
    activeQuests.insert(questID);
    // With a limit of 1 and quest 3 active, activating quest 7 makes the count 2, so quest 3 is
    // set inactive. At most one quest gives way per call. If no other active one is found, as with
    // a limit of 0 and a single quest, the new quest stays active above the limit.
    if (static_cast<int>(activeQuests.size()) > Qarn::QuestSettings()->activeQuests) {
        // The first active one in the log's order other than this: those found inactive on the way are no longer
        // looked at until they become active again.
        for (auto entry = mayBeActive.begin(); entry != mayBeActive.end();) {
            const Ref<Quest> quest = quests.GetOr(entry->second);
            if (!quest || !quest->IsActive()) {
                entry = mayBeActive.erase(entry);
            } else if (quest->ID() == questID) {
                ++entry;
            } else {
                quest->SetInactive(ActiveLeader(), showNotification, showConsole);
                // Besides limiting the change to one quest, leaving here means `entry` is not used
                // after SetInactive(), which may lead to further changes of the log.
                break;
            }
        }
    }
    MarkDataChanged(/*fireChanged=*/true);
}

// Brings back a candidate that the search in QuestActivated() has dropped. It returns to its old
// place, so "oldest" goes by when a quest was filed, not by when it last became active.
void QuestHandler::QuestBecameActive(int questID) {
    if (const auto place = placeOf.find(questID); place != placeOf.end()) {
        mayBeActive[place->second] = questID;
    }
}

// The entry in `mayBeActive` stays; the next search that comes across it drops it.
void QuestHandler::QuestInactivated(int questID) {
    activeQuests.erase(questID);
    MarkDataChanged(/*fireChanged=*/true);
}

// Counts afresh from the quests' own states, as loading needs because Place() does not touch
// `activeQuests`. The limit is not applied here.
void QuestHandler::UpdateActiveQuestCount() {
    activeQuests.clear();
    for (auto quest : quests.Values()) {
        if (quest->IsActive()) {
            activeQuests.insert(quest->ID());
        }
    }
}

// Queries.

Ref<Quest> QuestHandler::GetQuest(int questID) const {
    return quests.GetOr(questID, Ref<Quest>());
}

Ref<QuestTask> QuestHandler::GetTask(int taskID) const {
    // The project's data names the quest a task belongs to; the result is empty when that quest is
    // not in the log.
    auto quest = GetQuest(Qarn::QuestTasks()->Get(taskID)->questID);
    return quest ? quest->GetTask(taskID) : Ref<QuestTask>();
}

bool QuestHandler::HasQuests(QuestStatusType status) const {
    for (auto quest : quests.Values()) {
        if (quest->IsStatus(status)) {
            return true;
        }
    }
    return false;
}

bool QuestHandler::HasNotEndedQuests() const {
    return HasQuests(QuestStatusType::Inactive) || HasQuests(QuestStatusType::Active);
}

bool QuestHandler::HasEndedQuests() const {
    return HasQuests(QuestStatusType::Finished) || HasQuests(QuestStatusType::Failed);
}

bool QuestHandler::MatchesType(bool checkParent, int typeID, int questTypeID) const {
    // The test for -1 comes first, so the type is not looked up when all types match. Subtypes
    // count in one direction: a quest of a type below `typeID` matches, one of a type above it
    // does not.
    return typeID == -1 || questTypeID == typeID ||
           (checkParent && Qarn::QuestTypes()->Get(questTypeID)->IsSubTypeOf(typeID));
}

List<Ref<Quest>> QuestHandler::GetQuestsByType(bool checkParent, int typeID, QuestStatusFilter filter) const {
    List<Ref<Quest>> list;
    GetQuestsByType(checkParent, typeID, filter, list);
    return list;
}

// Appends to `list` without clearing it, so a caller can gather the results of several calls.
void QuestHandler::GetQuestsByType(bool checkParent, int typeID, QuestStatusFilter filter,
                                   List<Ref<Quest>>& list) const {
    for (auto quest : quests.Values()) {
        if (filter.Passes(quest->Status()) && MatchesType(checkParent, typeID, quest->TypeID())) {
            list.Add(quest);
        }
    }
}

// Uses the same test as GetQuestsByType() but stops at the first match and builds no list.
bool QuestHandler::HasType(bool checkParent, int typeID, QuestStatusFilter filter) const {
    for (auto quest : quests.Values()) {
        if (filter.Passes(quest->Status()) && MatchesType(checkParent, typeID, quest->TypeID())) {
            return true;
        }
    }
    return false;
}

List<int> QuestHandler::GetTypes(int parentType, QuestStatusFilter filter) const {
    List<int> types;
    auto registry = Qarn::QuestTypes();
    for (auto quest : quests.Values()) {
        if (filter.Passes(quest->Status())) {
            registry->Get(quest->TypeID())->AddTypeToList(parentType, types);
        }
    }
    return types;
}

List<Ref<QuestSetting>> QuestHandler::GetAvailableQuests(bool checkParent, int typeID, bool ignoreConditions) const {
    List<Ref<QuestSetting>> list;
    GetAvailableQuests(checkParent, typeID, ignoreConditions, list);
    return list;
}

void QuestHandler::GetAvailableQuests(bool checkParent, int typeID, bool ignoreConditions,
                                      List<Ref<QuestSetting>>& list) const {
    auto registry = Qarn::Quests();
    auto leader = ActiveLeader();
    // Quest ids are the indexes of the registry, from 0 to Count() - 1. A quest in the log is left
    // out in any state, finished or failed included, while one that was removed can be offered
    // again.
    for (int questID = 0; questID < registry->Count(); ++questID) {
        auto setting = registry->Get(questID);
        if (!HasQuest(questID) && MatchesType(checkParent, typeID, setting->questTypeID) &&
            (ignoreConditions || setting->CheckRequirements(leader))) {
            list.Add(setting);
        }
    }
}

void QuestHandler::UpdateLists() {
    newQuestTypes.Clear();
    for (auto quest : quests.Values()) {
        if (quest->IsNewContent()) {
            newQuestTypes.AddUnique(quest->TypeID());
        }
    }
    // Until this is set again, queries for new content reuse the list built here.
    dataChanged = false;
}

bool QuestHandler::HasNewQuests(bool checkParent, int typeID) {
    if (dataChanged) {
        UpdateLists();
    }
    if (newQuestTypes.Contains(typeID)) {
        return true;
    }
    // An exact match was already answered above; what remains is whether a type with new content
    // lies below `typeID`.
    if (checkParent) {
        auto registry = Qarn::QuestTypes();
        for (int type : newQuestTypes) {
            if (registry->Get(type)->IsSubTypeOf(typeID)) {
                return true;
            }
        }
    }
    return false;
}

bool QuestHandler::HasNewTypes(bool checkParent, const List<int>& types) {
    if (dataChanged) {
        UpdateLists();
    }
    if (newQuestTypes.IsEmpty()) {
        return false;
    }
    for (int type : types) {
        // Negative entries are skipped, so they do not stand for all types here.
        if (type >= 0 && HasNewQuests(checkParent, type)) {
            return true;
        }
    }
    return false;
}

Ref<Texture> QuestHandler::GetQuestIcon(int questID) const {
    if (auto quest = GetQuest(questID)) {
        return quest->GetIcon();
    }
    // A quest that is not in the log has only the project's setting to take an icon from.
    return Qarn::Quests()->Get(questID)->GetIcon();
}

Ref<Texture> QuestHandler::GetTaskIcon(int taskID) const {
    if (auto task = GetTask(taskID)) {
        return task->GetIcon();
    }
    // Naming the base class calls its GetIcon() directly, without virtual dispatch.
    return Qarn::QuestTasks()->Get(taskID)->BaseLanguageData::GetIcon();
}

// Save data.

Ref<DataObject> QuestHandler::SaveGame() {
    auto data = Make<DataObject>();
    // Each quest is stored under its id as text, beside the list: a log with quests 3 and 7 gives
    // the keys "3", "7" and "addedQuests".
    for (auto [questID, quest] : quests) {
        data->Set(std::to_string(questID), quest->SaveGame());
    }
    if (!addedQuests.IsEmpty()) {
        data->Set("addedQuests", addedQuests);
    }
    return data;
}

void QuestHandler::LoadGame(Ref<DataObject> data) {
    // The old log is dropped first, so loading without data leaves an empty one.
    Clear();
    if (data) {
        addedQuests.AddRange(data->GetOr("addedQuests", List<int>()));
        addedQuestIDs = {addedQuests.begin(), addedQuests.end()};
        const int questCount = Qarn::Quests()->Count();
        // The order in which the keys come becomes the order of the log, as Place() numbers the
        // quests one by one.
        for (const auto& key : data->Keys(DataKind::Object)) {
            const auto questID = ParseInt(key);
            // Keys that are not numbers, or that name no quest of the project, are passed over:
            // with 10 quests, "9" is loaded and "12" is not.
            if (questID && *questID >= 0 && *questID < questCount) {
                Place(*questID, Make<Quest>(*questID, data->GetFile(key)));
                // A loaded quest absent from the saved list is added to it, so that each quest in
                // the log also counts as added before.
                if (addedQuestIDs.insert(*questID).second) {
                    addedQuests.Add(*questID);
                }
            }
        }
    }
    // Has to wait until all quests are filed, since it counts those in the log.
    UpdateActiveQuestCount();
    MarkDataChanged(/*fireChanged=*/true);
}

}  // namespace QarnFramework
