/*
 * Learns, forgets and tests log texts, one at a time or by whole log, through the game's log
 * handler. Learning and forgetting share their fields and loading in LogTextStep and differ in
 * Apply, while the test is a condition step and so holds its own pair of IDs. Both kinds load
 * their stored fields first and then pass through one helper that accepts the older key names.
 */
#include "framework/events/steps/journal/log_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/logs/log_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(LogTextStep, InstantStep) {
    QARN_STORED(completeLog);
    QARN_STORED_WITH(logText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(log, Id(QarnDataType::Log));
    QARN_STORED(showConsole);
    QARN_MEANS(completeLog, "Works on the whole log `log`, every text of it; off, on the one log text `logText`.");
    QARN_MEANS(logText, "Without `completeLog`, the log text learned or forgotten.");
    QARN_MEANS(log, "With `completeLog`, the log whose texts are learned or forgotten.");
    QARN_MEANS(showConsole, "Writes what was learned or forgotten into the console.");
}

// Stores nothing of its own; its settings are those of LogTextStep.
QARN_CLASS(LearnLogTextStep, LogTextStep) {}

QARN_CLASS(ForgetLogTextStep, LogTextStep) {
    QARN_STORED(all);
    QARN_MEANS(all, "Forgets every log text the player knows, in place of `log` or `logText`.");
}

QARN_CLASS(KnowsLogTextStep, ConditionStep) {
    QARN_STORED(any, completeLog);
    QARN_STORED_WITH(logText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(log, Id(QarnDataType::Log));
    QARN_MEANS(any, "`next` follows when the player knows any log at all.");
    QARN_MEANS(completeLog, "Without `any`, the whole log `log` must be known; off, the one log text `logText`.");
    QARN_MEANS(logText, "Without `completeLog`, the log text that must be known.");
    QARN_MEANS(log, "With `completeLog`, the log whose every text must be known.");
}

namespace {

/// Older data named the log text under "id" and the log under "id2".
void UpgradeLogIDs(Ref<DataObject> data, int& logText, int& log) {
    // This runs on newer data too, so a missing key has to leave the ID as the normal read set it.
    data->Get("id", logText);
    data->Get("id2", log);
}

}  // namespace

void LogTextStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeLogIDs(data, logText, log);
}

void LearnLogTextStep::Apply(Ref<BaseEvent> /*event*/) {
    auto logs = Qarn::Game()->Logs();
    if (completeLog) {
        logs->Learn(log, showConsole);
    } else {
        logs->LearnText(logText, showConsole);
    }
}

void ForgetLogTextStep::Apply(Ref<BaseEvent> /*event*/) {
    auto logs = Qarn::Game()->Logs();
    if (all) {
        // `all` outranks `completeLog`, and neither ID is read. The call takes no `showConsole`,
        // so that setting has no bearing here.
        logs->ForgetAllTexts();
    } else if (completeLog) {
        logs->Forget(log, showConsole);
    } else {
        logs->ForgetText(logText, showConsole);
    }
}

void KnowsLogTextStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeLogIDs(data, logText, log);
}

bool KnowsLogTextStep::Holds(Ref<BaseEvent> /*event*/) {
    auto logs = Qarn::Game()->Logs();
    // Tested first, so with `any` on the other three settings do not matter.
    if (any) {
        return logs->HasLogs();
    }
    // Asking for the complete log means that knowing two of its three texts is not enough.
    return completeLog ? logs->Knows(log, /*complete=*/true) : logs->KnowsText(logText);
}

}  // namespace QarnFramework::Events::Steps
