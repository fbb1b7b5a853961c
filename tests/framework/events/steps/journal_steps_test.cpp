/*
 * Runs the steps for quests, tasks, logs and the bestiary against a small journal set up in the
 * settings. Most checks go through ExitOf, which gives each exit of a step its own counting probe
 * and reports the one reached. Steps that work on selected data find their entries under the key
 * "found", which RunWithSelected fills before the event starts. The rest is read from the game's
 * quest and log handlers, and one test also reads the trace messages.
 */
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/steps/journal/bestiary_steps.h"
#include "framework/events/steps/journal/log_steps.h"
#include "framework/events/steps/journal/quest_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Quests "Bell" and "Well"; the bell's task finishes by itself once it has been rung three times. One log of two
/// texts.
class JournalStepsTest : public StepTest {
protected:
    // The registries are filled before StartGame so that the game starts with them. Their order
    // gives the numbers used in the tests: quest 0 is "Bell", quest 1 is "Well" and task 0 is
    // "Ring".
    void SetUp() override {
        auto quests = Make<QuestsSettings>();
        quests->data = {Make<QuestSetting>("Bell"), Make<QuestSetting>("Well")};
        SetData(SettingsKind::QuestsSettings, quests);
        auto ring = Make<QuestTaskSetting>("Ring");
        // The task becomes active along with its quest, so the tests never have to activate it
        // themselves.
        ring->autoActivate = true;
        ring->autoFinish = true;
        ring->finishRequirements->count = {Make<QuestCountRequirement>()};
        ring->finishRequirements->count[0]->tag = "bell";
        ring->finishRequirements->count[0]->targetCount = 3;
        auto tasks = Make<QuestTasksSettings>();
        tasks->data = {ring};
        SetData(SettingsKind::QuestTasksSettings, tasks);
        auto logs = Make<LogsSettings>();
        logs->data = {Make<Log>("Diary")};
        SetData(SettingsKind::LogsSettings, logs);
        auto texts = Make<LogTextsSettings>();
        texts->data = {Make<LogText>("Monday"), Make<LogText>("Tuesday")};
        SetData(SettingsKind::LogTextsSettings, texts);
        StartGame();
        Hero();
    }

    /// Runs a check or a fork, with "found" set to these entries in the event's own selected data, and says at
    /// which exit the event went on.
    static int ExitOf(StepRef step, const List<Ref<Managed>>& entries = {}) {
        // The step is at index 0, so exit n leads to the probe at n + 1. The exits are rewired to
        // new probes on each call, which lets a test pass the same step again. The result is -1 if
        // no probe ran.
        List<StepRef> graph{step};
        List<Ref<ProbeCountStep>> exits;
        for (int exit = 0; exit < step->GetNextCount(); ++exit) {
            exits.Add(Next<ProbeCountStep>(-1));
            step->SetNext(exit, exit + 1);
            graph.Add(exits.Last());
        }
        RunWithSelected(graph, entries);
        for (int exit = 0; exit < exits.Count(); ++exit) {
            if (exits[exit]->runs > 0) {
                return exit;
            }
        }
        return -1;
    }

    static void RunWithSelected(const List<StepRef>& steps, const List<Ref<Managed>>& entries) {
        auto event = Graph(steps);
        // Has to come before the start, since the step may run as soon as the event does.
        event->SelectedData()->Change("found", entries, ListChangeType::Set);
        event->StartEvent(nullptr, nullptr);
    }

    static Ref<EventSelectedData> Found() {
        auto found = Make<EventSelectedData>();
        found->key = Make<EventString>("found");
        return found;
    }

    // The quests of the running game. `Qarn::Quests()` is the registry of their settings, and the
    // tests mix both in one selection.
    static Ref<QuestHandler> Quests() { return Qarn::Game()->Quests(); }
};

TEST_F(JournalStepsTest, AddingSelectedQuestsSucceedsWhenAnyIsNew) {
    ASSERT_TRUE(Quests()->AddQuest(0, false, false, false));
    auto add = Make<AddQuestStep>();
    add->useSelectedData = true;
    add->selectedData = Found();
    add->showNotification = false;
    // The selection holds the setting of quest 1, which is new, and quest 0 itself, which is
    // known. One new quest is enough for the success exit.
    EXPECT_EQ(ExitOf(add, {Qarn::Quests()->Get(1), Quests()->GetQuest(0)}), 0);
    EXPECT_TRUE(Quests()->HasQuest(1));
    // Tracing is on for this one run, so the messages read below come from it.
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    EXPECT_EQ(ExitOf(add, {Quests()->GetQuest(0), Qarn::Quests()->Get(1)}), 1) << "with both known, nothing is added";
    PlayTrace::Set(false, false);
    // The trace tells a designer why the step added nothing.
    List<std::string> told;
    for (const auto& line : TestLog::TakeInfos()) {
        if (line.find("adds no quest") != std::string::npos) {
            // Adding 2 skips the colon and the space, so the kept text starts at "step".
            told.Add(line.substr(line.find(": step ") + 2));
        }
    }
    const auto notAdded = [](int id) {
        return "step 0 (AddQuestStep) adds no quest \"" + Qarn::Quests()->GetName(id) +
               "\", since it is in the quest log already";
    };
    // One message for each selected quest, in the order of the selection.
    EXPECT_EQ(told, (List<std::string>{notAdded(0), notAdded(1)}));
}

TEST_F(JournalStepsTest, SelectedQuestSettingsAreNoQuestsWhoseStatusChanges) {
    Quests()->AddQuest(0, false, false, false);
    auto finish = Make<ChangeQuestStatusStep>();
    finish->useSelectedData = true;
    finish->selectedData = Found();
    finish->showNotification = false;
    // The selection holds a setting here, not a quest of the game, so the step finds nothing to
    // change and quest 0 stays active.
    RunWithSelected({finish}, {Qarn::Quests()->Get(0)});
    EXPECT_TRUE(Quests()->GetQuest(0)->IsActive());
    RunWithSelected({finish}, {Quests()->GetQuest(0)});
    EXPECT_TRUE(Quests()->GetQuest(0)->IsFinished());
}

TEST_F(JournalStepsTest, ATaskCountsByItsTagAndFinishesByItselfAtItsTarget) {
    auto count = Make<ChangeTaskCountStep>();
    count->tag = Make<EventString>("bell");
    count->value = Make<EventFloat>(2.0F);
    // Adds 2 while the quest is missing. Had this been counted, the next run would reach 4 and
    // finish the task, and the checks after it would fail.
    Run({count});
    EXPECT_FALSE(Quests()->HasQuest(0)) << "a task of a quest not in the list counts nothing";
    Quests()->AddQuest(0, false, false, false);
    Run({count});
    auto finished = Make<CheckTaskFinishStep>();
    EXPECT_EQ(ExitOf(finished), 1);
    EXPECT_TRUE(Quests()->GetTask(0)->IsActive());
    // Brings the count from 2 to 4. The target of 3 is passed, not met exactly, and still finishes
    // the task.
    Run({count});
    EXPECT_TRUE(Quests()->GetTask(0)->IsFinished());
}

TEST_F(JournalStepsTest, ForksTakeTheFirstConditionThatHoldsElseTheirFailureExit) {
    auto fork = Make<QuestConditionForkStep>();
    // Exit 0 is the failure exit, and the conditions follow from exit 1 on in the order they were
    // added.
    EXPECT_EQ(ExitOf(fork), 0) << "no conditions";
    for (auto type : {QuestCheckType::Active, QuestCheckType::NotAdded}) {
        auto check = Make<CheckQuestStatusNextNode>();
        check->questID = 1;
        check->type = type;
        fork->questStatus.Add(check);
    }
    // Active fails for a quest that is not there, NotAdded holds, and as the second condition it
    // leads to exit 2.
    EXPECT_EQ(ExitOf(fork), 2) << "quest 1 is not in the list";
    Quests()->AddQuest(1, false, false, false);
    EXPECT_EQ(ExitOf(fork), 1);
}

TEST_F(JournalStepsTest, LogsAreLearnedWholeForgottenAllAndKnownByAny) {
    auto knowsAny = Make<KnowsLogTextStep>();
    knowsAny->any = true;
    knowsAny->logText = 1;
    EXPECT_EQ(ExitOf(knowsAny), 1);
    auto learn = Make<LearnLogTextStep>();
    learn->completeLog = true;
    learn->showConsole = false;
    Run({learn});
    auto knowsWhole = Make<KnowsLogTextStep>();
    knowsWhole->completeLog = true;
    EXPECT_EQ(ExitOf(knowsWhole), 0);
    EXPECT_EQ(ExitOf(knowsAny), 0);
    auto forget = Make<ForgetLogTextStep>();
    forget->all = true;
    forget->completeLog = true;
    // There is no log 5; with `all` set the number must not matter.
    forget->log = 5;
    Run({forget});
    EXPECT_FALSE(Qarn::Game()->Logs()->HasLogs());
}

TEST_F(JournalStepsTest, ABestiaryTestOfCombatantsThatAreNotThereFails) {
    // Asking for all combatants of an empty selection could easily count as true, so both settings
    // are tried and both must fail.
    for (const bool all : {false, true}) {
        auto check = Make<CheckBestiaryStep>();
        check->useObject = true;
        check->usedObject = Actor(5);
        check->allCombatants = all;
        EXPECT_EQ(ExitOf(check), 1) << all;
    }
}

TEST_F(JournalStepsTest, OlderDataNamesQuestsTasksAndLogsByNumber) {
    auto data = Make<DataObject>();
    // Three different numbers, so that a step reading the wrong key shows up. One data object
    // serves the three steps, each taking the keys it knows: "id" is a quest, a task or a log text
    // depending on the step.
    data->Set("id", 1);
    data->Set("id2", 2);
    data->Set("typeID", 3);
    auto remove = Make<RemoveQuestStep>();
    remove->SetData(data);
    EXPECT_EQ(remove->quest, 1);
    EXPECT_EQ(remove->questType, 3);
    auto count = Make<ChangeTaskCountStep>();
    count->SetData(data);
    EXPECT_EQ(count->questTask, 1);
    auto knows = Make<KnowsLogTextStep>();
    knows->SetData(data);
    EXPECT_EQ(knows->logText, 1);
    EXPECT_EQ(knows->log, 2);
}

}  // namespace
}  // namespace QarnFramework
