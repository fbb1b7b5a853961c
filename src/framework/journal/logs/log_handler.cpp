/*
 * Keeps which logs and log texts the player knows, answers the log menu's queries about them, and
 * saves and loads them. Learning goes through CheckAddEntry, which finds or creates a log's entry;
 * the learned texts are then stored on that entry, and forgetting takes them off again. Changes
 * are reported through MarkDataChanged, and the menu's queries rebuild the cached type lists in
 * UpdateLists while dataChanged is set. Titles, contents and portraits are put together on request
 * from the learned texts, in reading order.
 */
#include "framework/journal/logs/log_handler.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/journal/logs/log.h"
#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {

QARN_CLASS(LogEntry, Managed) {
    QARN_HOLDS(settings);
}

QARN_CLASS(LogHandler, JournalHandler) {
    QARN_HOLDS(entries);
}

namespace {

// IDs are places in the registry: with 5 logs, 0 to 4 pass, while -1 and 5 do not. LoadGame uses
// this to drop saved logs that the registry does not have.
bool IsLogID(int id) {
    return id >= 0 && id < Qarn::Logs()->Count();
}

bool IsLogTextID(int id) {
    return id >= 0 && id < Qarn::LogTexts()->Count();
}

}  // namespace

// The entry of one known log.

LogEntry::LogEntry(int logID) : settings(Qarn::Logs()->Get(logID)) {}

LogEntry::LogEntry(int logID, Ref<DataObject> data) : LogEntry(logID) {
    LoadGame(data);
}

bool LogEntry::LearnAllTexts() {
    bool added = false;
    for (int textID : Qarn::LogTexts()->GetLogTexts(ID())) {
        // AddUnique has to stand on the left of `||`: the other way round, the first new text
        // would keep the rest from being added. With texts 4, 5 and 6 and only 4 known, 5 turns
        // `added` true and 6 is still stored.
        added = texts.AddUnique(textID) || added;
    }
    return added;
}

// A log without texts counts as complete, since the loop finds nothing missing.
bool LogEntry::Complete() const {
    for (int textID : Qarn::LogTexts()->GetLogTexts(settings->RealID())) {
        if (!texts.Contains(textID)) {
            return false;
        }
    }
    return true;
}

int LogEntry::ID() {
    return settings->RealID();
}

std::string LogEntry::GetName() {
    return settings->GetName();
}

std::string LogEntry::GetShortName() {
    return settings->GetShortName();
}

std::string LogEntry::GetDescription() {
    return settings->GetDescription();
}

std::string LogEntry::GetIconTextCode() {
    return settings->GetIconTextCode();
}

Ref<Texture> LogEntry::GetIcon() {
    return settings->GetIcon();
}

Ref<DisplayContent> LogEntry::GetContent() {
    return settings->GetContent();
}

int LogEntry::TypeID() {
    return settings->logTypeID;
}

Ref<IContentSimple> LogEntry::GetTypeContent() {
    return settings->GetTypeContent();
}

std::string LogEntry::GetInfo(Ref<Combatant>) {
    return {};
}

void LogEntry::SetIsNewContent(bool value) {
    if (isNewContent == value) {
        return;
    }
    isNewContent = value;
    // Whether an entry is new decides what UpdateLists puts in newLogTypes, so the handler is
    // told, but without firing the change. An entry can also be marked while there is no game or
    // log handler.
    if (auto game = Qarn::Game(); game && game->Logs()) {
        game->Logs()->MarkDataChanged(/*fireChanged=*/false);
    }
}

Ref<DataObject> LogEntry::SaveGame() {
    auto data = Make<DataObject>();
    if (!texts.IsEmpty()) {
        data->Set("texts", texts);
    }
    data->Set("isNewContent", isNewContent);
    return data;
}

// Adds to the texts already held instead of replacing them, so it expects a fresh entry.
void LogEntry::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    List<int> saved;
    if (data->Get("texts", saved)) {
        texts.AddRange(saved);
    }
    data->Get("isNewContent", isNewContent);
}

// The handler.

void LogHandler::Clear() {
    entries.Clear();
    logTypes.Clear();
    newLogTypes.Clear();
    addedLogs.Clear();
    MarkDataChanged(/*fireChanged=*/true);
}

// A new entry starts without texts. addedLogs outlives Forget and so tells a first learning from a
// repeat: learn log 3, forget it and learn it again, and it goes to MarkFirstAdd the first time
// and to MarkEachAdd the second. Callers have to call MarkDataChanged themselves once they are
// done.
Ref<LogEntry> LogHandler::CheckAddEntry(int logID) {
    if (auto known = GetEntry(logID)) {
        return known;
    }
    auto entry = Make<LogEntry>(logID);
    entries.Set(logID, entry);
    if (addedLogs.Contains(logID)) {
        MarkNewContent::Logs()->MarkEachAdd(entry);
    } else {
        addedLogs.Add(logID);
        MarkNewContent::Logs()->MarkFirstAdd(entry);
    }
    return entry;
}

void LogHandler::Learn(int logID, bool showConsole) {
    auto entry = CheckAddEntry(logID);
    if (entry->LearnAllTexts()) {
        MarkNewContent::Logs()->MarkEachChange(entry);
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayLearning) {
        auto log = entry->Settings();
        ConsoleTextOf(log->ownConsoleLearning, log->consoleLearning, console->learnLog)
            ->PrintLearnRange(ActiveLeader(), log);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void LogHandler::LearnText(int logTextID, bool showConsole) {
    auto text = Qarn::LogTexts()->Get(logTextID);
    auto entry = CheckAddEntry(text->logID);
    // Only an entry from before this call can hold the text, because a new one is empty. Returning
    // here therefore leaves no change unreported.
    if (entry->texts.Contains(logTextID)) {
        return;
    }
    entry->texts.Add(logTextID);
    MarkNewContent::Logs()->MarkEachChange(entry);
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayLearning) {
        ConsoleTextOf(text->ownConsoleLearning, text->consoleLearning, console->learnLogUpdate)
            ->PrintLearnRange(ActiveLeader(), entry->Settings());
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void LogHandler::Forget(int logID, bool showConsole) {
    auto entry = GetEntry(logID);
    if (!entry) {
        return;
    }
    // The local `entry` still gives the console text its log after the map has let go. The ID
    // stays in addedLogs, so learning the log again is a repeat.
    entries.Remove(logID);
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayForgetting) {
        auto log = entry->Settings();
        ConsoleTextOf(log->ownConsoleForgetting, log->consoleForgetting, console->forgetLog)
            ->PrintForgetRange(ActiveLeader(), log);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void LogHandler::ForgetText(int logTextID, bool showConsole) {
    auto text = Qarn::LogTexts()->Get(logTextID);
    auto entry = GetEntry(text->logID);
    if (!entry || !entry->texts.Contains(logTextID)) {
        return;
    }
    entry->texts.Remove(logTextID);
    // Losing its last text makes the log unknown: with 4 and 5 learned, forgetting 4 keeps the
    // entry, and forgetting 5 then removes it.
    if (entry->texts.IsEmpty()) {
        entries.Remove(text->logID);
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayForgetting) {
        ConsoleTextOf(text->ownConsoleForgetting, text->consoleForgetting, console->forgetLogUpdate)
            ->PrintForgetRange(ActiveLeader(), entry->Settings());
    }
    MarkDataChanged(/*fireChanged=*/true);
}

bool LogHandler::Knows(int logID, bool complete) const {
    auto entry = GetEntry(logID);
    return entry && (!complete || entry->Complete());
}

bool LogHandler::KnowsText(int logTextID) const {
    auto entry = GetEntry(Qarn::LogTexts()->Get(logTextID)->logID);
    return entry && entry->texts.Contains(logTextID);
}

bool LogHandler::IsEmpty() {
    if (dataChanged) {
        UpdateLists();
    }
    return entries.IsEmpty();
}

// The menu's queries.

void LogHandler::UpdateLists() {
    // Both lists are rebuilt from the entries with each type once, so newLogTypes holds nothing
    // that logTypes lacks. Until dataChanged is set again, the queries reuse them.
    logTypes.Clear();
    newLogTypes.Clear();
    for (auto entry : entries.Values()) {
        const int type = entry->TypeID();
        logTypes.AddUnique(type);
        if (entry->IsNewContent()) {
            newLogTypes.AddUnique(type);
        }
    }
    dataChanged = false;
}

List<int> LogHandler::GetTypes(int parentType) {
    if (dataChanged) {
        UpdateLists();
    }
    List<int> types;
    auto registry = Qarn::LogTypes();
    for (int type : logTypes) {
        registry->Get(type)->AddTypeToList(parentType, types);
    }
    return types;
}

bool LogHandler::HasType(bool checkParent, int typeID, bool checkNewContent) {
    if (dataChanged) {
        UpdateLists();
    }
    return CheckLogType(checkParent, typeID, checkNewContent ? newLogTypes : logTypes);
}

bool LogHandler::CheckLogType(bool checkParent, int typeID, const List<int>& list) const {
    if (list.Contains(typeID)) {
        return true;
    }
    if (checkParent) {
        List<int> tested;
        auto registry = Qarn::LogTypes();
        for (int type : list) {
            if (tested.AddUnique(type) && registry->Get(type)->IsSubTypeOf(typeID)) {
                return true;
            }
        }
    }
    return false;
}

bool LogHandler::HasNewTypes(bool checkParent, const List<int>& types) {
    if (dataChanged) {
        UpdateLists();
    }
    if (newLogTypes.IsEmpty()) {
        return false;
    }
    for (int type : types) {
        if (type >= 0 && HasType(checkParent, type, /*checkNewContent=*/true)) {
            return true;
        }
    }
    return false;
}

void LogHandler::GetLogsByType(bool checkParent, int typeID, List<Ref<LogEntry>>& list) {
    if (dataChanged) {
        UpdateLists();
    }
    auto registry = Qarn::LogTypes();
    for (auto entry : entries.Values()) {
        const int type = entry->TypeID();
        // A negative typeID lets every entry through. AddUnique allows a caller to collect several
        // types into one list without doubles.
        if (typeID < 0 || type == typeID || (checkParent && registry->Get(type)->IsSubTypeOf(typeID))) {
            list.AddUnique(entry);
        }
    }
}

List<int> LogHandler::ReadingOrder(int logID) const {
    auto order = Qarn::LogTexts()->GetLogTexts(logID);
    if (Qarn::Logs()->Get(logID)->invertTextOrder) {
        order.Reverse();
    }
    return order;
}

std::string LogHandler::GetLogTitle(int logID) {
    if (dataChanged) {
        UpdateLists();
    }
    std::string title = Qarn::Logs()->Get(logID)->GetBaseName();
    auto entry = GetEntry(logID);
    if (!entry) {
        return title;
    }
    auto texts = Qarn::LogTexts();
    // Each learned text receives the title as the ones before it left it, so order matters. With
    // texts 4, 5 and 6 in order and 5 not learned, 6 works on the result of 4; with
    // invertTextOrder, 4 works on the result of 6.
    for (int textID : ReadingOrder(logID)) {
        if (entry->texts.Contains(textID)) {
            texts->Get(textID)->GetTitle(title);
        }
    }
    return title;
}

// An unknown log leaves both strings as the caller passed them. For a known one the title starts
// afresh from the base name, while `content` goes to the texts with whatever the caller had in it.
void LogHandler::GetLogContent(int logID, std::string& title, std::string& content) {
    if (dataChanged) {
        UpdateLists();
    }
    auto entry = GetEntry(logID);
    if (!entry) {
        return;
    }
    title = entry->Settings()->GetBaseName();
    auto texts = Qarn::LogTexts();
    for (int textID : ReadingOrder(logID)) {
        if (entry->texts.Contains(textID)) {
            texts->Get(textID)->GetContent(title, content);
        }
    }
}

Ref<IPortrait> LogHandler::GetLogPortrait(int logID, int portraitTypeID) {
    if (dataChanged) {
        UpdateLists();
    }
    auto entry = GetEntry(logID);
    if (!entry) {
        return {};
    }
    auto portrait = entry->Settings()->GetPortrait(portraitTypeID);
    auto texts = Qarn::LogTexts();
    for (int textID : ReadingOrder(logID)) {
        if (entry->texts.Contains(textID)) {
            if (auto own = texts->Get(textID)->GetPortrait(portraitTypeID)) {
                // The last learned text in reading order that has such a portrait wins, over
                // earlier texts and over the log's own.
                portrait = own;
            }
        }
    }
    return portrait;
}

// Save data.

Ref<DataObject> LogHandler::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("addedLogs", addedLogs);
    for (auto [logID, entry] : entries) {
        // An entry is stored under its log ID as text, log 12 under "12", beside the "addedLogs"
        // list. LoadGame finds the entries again by asking for object keys.
        data->Set(std::to_string(logID), entry->SaveGame());
    }
    return data;
}

void LogHandler::LoadGame(Ref<DataObject> data) {
    // Clearing comes before the check for data, so that loading nothing does not leave the
    // previous logs in place.
    Clear();
    if (!data) {
        return;
    }
    for (int logID : data->GetOr("addedLogs", List<int>())) {
        if (IsLogID(logID)) {
            addedLogs.Add(logID);
        }
    }
    const auto keys = data->Keys(DataKind::Object);
    // A save made without any known log has no object keys either and takes the other branch,
    // which finds no "logTexts" and adds nothing.
    if (!keys.IsEmpty()) {
        for (const auto& key : keys) {
            const auto logID = ParseInt(key);
            if (logID && IsLogID(*logID)) {
                entries.Set(*logID, Make<LogEntry>(*logID, data->GetFile(key)));
                // Covers a loaded log that the saved list lacks, so that forgetting and relearning
                // it still counts as a repeat.
                addedLogs.AddUnique(*logID);
            }
        }
    } else {
        LoadOlderTexts(data);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

// Older saves kept only the learned texts.
void LogHandler::LoadOlderTexts(Ref<DataObject> data) {
    auto texts = Qarn::LogTexts();
    for (int textID : data->GetOr("logTexts", List<int>())) {
        if (!IsLogTextID(textID)) {
            continue;
        }
        const int logID = texts->Get(textID)->logID;
        auto entry = GetEntry(logID);
        // Texts of the same log share one entry: the first creates it, the next finds it.
        // CheckAddEntry is not used, so loading does not mark the logs as newly added.
        if (!entry) {
            entry = Make<LogEntry>(logID);
            entries.Set(logID, entry);
        }
        entry->texts.AddUnique(textID);
    }
}

}  // namespace QarnFramework
