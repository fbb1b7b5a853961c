/*
 * Drives the quest handler from outside and reads back the states, counters, rewards, traces and
 * texts that result. Each fixture fills the settings registries first, starts the game from them,
 * and only then takes the handler from the game and creates a hero where one is needed. The tests
 * add quests by index and set off progress through the inventory, the battle's kill event, game
 * variables or direct calls on a task. Some change the registry settings in between, and several
 * rely on a quest or task reading such a change afterwards. The later fixtures use thousands of
 * quests, to compare the handler and the task registry with plain models and to measure how their
 * time grows.
 */
#include "framework/journal/quests/quest_handler.h"

#include <random>

#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Keeps the texts of the boxes that it makes.
template <class Base>
class Recording : public Base {
public:
    using Base::Base;
    // Stores the message before handing everything on unchanged to Base, so the notification still
    // makes its box as usual. The message arrives with its text codes already replaced, which lets
    // a test compare the finished wording.
    Ref<GUIBox> CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                          Ref<WorldObject> atObject, Vector2 offset) override {
        messages.Add(message);
        return Base::CreateBox(message, name, portrait, atObject, offset);
    }

    // One entry for each box, in the order of creation. Nothing here empties the list, so a test
    // sees all that its notification object has shown since it was made.
    List<std::string> messages;
};

// The template gets one concrete class for each kind of notification, since QARN_DECLARE and
// QARN_CLASS each take the name of a single class.
class RecordingQuestNotification : public Recording<QuestNotification> {
    QARN_DECLARE(RecordingQuestNotification);

public:
    using Recording::Recording;
};

class RecordingTaskNotification : public Recording<QuestTaskNotification> {
    QARN_DECLARE(RecordingTaskNotification);

public:
    using Recording::Recording;
};

class RecordingChangeNotification : public Recording<QuestTaskChangeNotification> {
    QARN_DECLARE(RecordingChangeNotification);

public:
    using Recording::Recording;
};

// The parent named here is the real notification class, not the Recording template that stands
// between the two.
QARN_CLASS(RecordingQuestNotification, QuestNotification) {}
QARN_CLASS(RecordingTaskNotification, QuestTaskNotification) {}
QARN_CLASS(RecordingChangeNotification, QuestTaskChangeNotification) {}

// The type ID is an index into the quest types that the fixture sets: in QuestHandlerTest 0 is
// "Main" and 1 is "Side".
Ref<QuestSetting> QuestOfType(const std::string& name, int typeID) {
    auto quest = Make<QuestSetting>(name);
    quest->questTypeID = typeID;
    return quest;
}

/// A task that starts with its quest and finishes by itself once its requirements hold.
Ref<QuestTaskSetting> Task(const std::string& name, int questID) {
    auto task = Make<QuestTaskSetting>(name);
    task->questID = questID;
    task->autoActivate = true;
    task->autoFinish = true;
    return task;
}

/// Quest 0 "Wolves": kill two of combatant 0 (task 0), ring the bell three times (task 1); it pays two potions and
/// teaches a log text. Quest 1 "Herbs", of a sub-type: hold five potions (task 2). Quest 2 "Door": the door is open
/// (task 3).
class QuestHandlerTest : public ItemsTest {
protected:
    // Puts all settings in place before StartItems, and fetches the handler and creates the hero
    // after it. Quests, tasks, types and log texts refer to one another by their index in these
    // lists, so reordering a list means changing the IDs that point into it.
    void SetUp() override {
        AddItem(InventoryAddType::Add);
        auto types = Make<QuestTypesSettings>();
        auto side = Make<QuestType>("Side");
        side->isSubType = true;
        // Places "Side" below "Main". The type tests need this tree: a quest of type 1 is then
        // also found through type 0 when parents are checked.
        side->parentTypeID = 0;
        types->data = {Make<QuestType>("Main"), side};
        SetData(SettingsKind::QuestTypesSettings, types);

        auto wolves = QuestOfType("Wolves", 0);
        wolves->reward->item = {Make<ItemGain>()};
        // Only the quantity is set. The gain keeps its default item, which is item 0, the one that
        // Potions() counts.
        wolves->reward->item[0]->quantityValue = Make<FloatValue>(2.0F);
        // Index of the log text "Wolves gone", set further down; it is known once the quest has
        // finished.
        wolves->finishLogText = {0};
        auto quests = Make<QuestsSettings>();
        quests->data = {wolves, QuestOfType("Herbs", 1), QuestOfType("Door", 0)};
        SetData(SettingsKind::QuestsSettings, quests);

        auto kills = Task("Kills", 0);
        // The requirement keeps its default combatant, which is combatant 0, so the kill of a
        // combatant created with ID 0 counts towards the two that are needed.
        kills->finishRequirements->enemyKill = {Make<QuestEnemyKillRequirement>()};
        kills->finishRequirements->enemyKill[0]->quantity = 2;
        auto bell = Task("Bell", 0);
        bell->finishRequirements->count = {Make<QuestCountRequirement>()};
        bell->finishRequirements->count[0]->tag = "bell";
        bell->finishRequirements->count[0]->targetCount = 3;
        auto herbs = Task("Herbs", 1);
        herbs->finishRequirements->item = {Make<QuestItemRequirement>()};
        herbs->finishRequirements->item[0]->quantity = 5;
        auto door = Task("Door", 2);
        // Only the key and the type are set. The check then asks for the value true, and a
        // variable that has not been set yet fails it.
        auto open = Make<CheckGameVariable>();
        open->key = Make<StringValue>("door");
        open->variable->type = GameVariableType::Bool;
        door->finishRequirements->variables->gameVariable = {open};
        auto tasks = Make<QuestTasksSettings>();
        // The order gives the task IDs that the tests use: 0 kills, 1 bell, 2 herbs, 3 door.
        tasks->data = {kills, bell, herbs, door};
        SetData(SettingsKind::QuestTasksSettings, tasks);

        auto logs = Make<LogsSettings>();
        logs->data = {Make<Log>("Journal")};
        SetData(SettingsKind::LogsSettings, logs);
        auto texts = Make<LogTextsSettings>();
        texts->data = {Make<LogText>("Wolves gone")};
        SetData(SettingsKind::LogTextsSettings, texts);
        StartItems();

        handler = Qarn::Game()->Quests();
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        // The tests add potions to this combatant's inventory and look for the rewards there, so
        // he has to be the leader of the active group. The assertion ends the setup early if he is
        // not.
        ASSERT_EQ(Qarn::Game()->ActiveGroup()->Leader(), hero);
    }

    // Counts item 0 in the hero's inventory; the shortcut serves to name the item.
    int Potions() { return hero->Inventory()->GetCount(Make<ItemShortcut>(0, 1)); }

    // Raises the battle's kill event directly. No fight has to run, and the same combatant can be
    // "killed" as often as a test needs.
    static void KillEnemy(Ref<Combatant> enemy) { Qarn::Battle()->EnemyKilled()(enemy); }

    Ref<QuestHandler> handler;
    Ref<Combatant> hero;
};

TEST_F(QuestHandlerTest, KillsAndCountersFinishTheTasksAndTheQuestPaysOnce) {
    ASSERT_TRUE(handler->AddQuest(0, false, false, false));
    // A quest that is already in the log is refused, and the call reports that by returning false.
    EXPECT_FALSE(handler->AddQuest(0, false, false, false));
    auto quest = handler->GetQuest(0);
    ASSERT_TRUE(quest->IsActive());
    auto kills = quest->GetTask(0);
    auto bell = quest->GetTask(1);
    EXPECT_TRUE(kills->IsActive() && bell->IsActive());

    // The enemy gets a group of its own. It is made from combatant 0, which the kill requirement
    // names.
    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    KillEnemy(enemy);
    EXPECT_TRUE(kills->IsActive());
    KillEnemy(enemy);
    EXPECT_TRUE(kills->IsFinished());
    EXPECT_EQ(kills->FinishRequirements()->enemyKill, List<int>{2});
    KillEnemy(enemy);
    EXPECT_EQ(kills->FinishRequirements()->enemyKill, List<int>{2}) << "a finished task stops counting";

    // The first call brings the counter to 1. The second uses another case in the tag, so its 5 is
    // dropped and the counter stays at 1 of 3.
    bell->ChangeCount("bell", 1, FormulaOperator::Add);
    bell->ChangeCount("Bell", 5, FormulaOperator::Add);
    EXPECT_EQ(bell->FinishRequirements()->count, List<int>{1}) << "tags match exactly";
    EXPECT_TRUE(quest->IsActive());
    EXPECT_EQ(Potions(), 0);
    // Setting 10 stores 3, since a changed counter is capped at its target. That finishes the
    // bell, and with the kills already done it was the last open task, so the quest finishes and
    // pays its two potions in the same call.
    bell->ChangeCount("bell", 10, FormulaOperator::Set);
    EXPECT_EQ(bell->FinishRequirements()->count, List<int>{3});
    EXPECT_TRUE(quest->IsFinished()) << "finishing its last task finishes the quest";
    EXPECT_EQ(Potions(), 2);
    EXPECT_TRUE(Qarn::Game()->Logs()->KnowsText(0));

    // The quest has ended, so neither call has an effect: asking for the rewards again leaves the
    // potions at 2, and failing it leaves it finished.
    quest->SetFinished(hero, false, false, /*getRewards=*/true, true, true);
    quest->SetFailed(hero, false, false);
    EXPECT_TRUE(quest->IsFinished());
    EXPECT_EQ(Potions(), 2);
}

TEST_F(QuestHandlerTest, AnItemRequirementCountsWhatIsHeldAndThenWhatChanges) {
    // Held before the quest is added, so the task starts with 3 of 5 instead of 0.
    hero->Inventory()->Add(Make<ItemShortcut>(0, 3), false, false, false);
    ASSERT_TRUE(handler->AddQuest(1, false, false, false));
    auto herbs = handler->GetTask(2);
    EXPECT_EQ(herbs->FinishRequirements()->item, List<int>{3});
    EXPECT_TRUE(herbs->IsActive());
    // The hero now holds 7, but the counter stops at 5, because a change only counts up to what is
    // needed.
    hero->Inventory()->Add(Make<ItemShortcut>(0, 4), false, false, false);
    EXPECT_TRUE(herbs->IsFinished());
    EXPECT_EQ(herbs->FinishRequirements()->item, List<int>{5}) << "no more than needed without overcount";
    EXPECT_TRUE(handler->GetQuest(1)->IsFinished());

    // Removing the quest lets it be added afresh. The new task counts the inventory again, 3 + 4 +
    // 1 = 8, which is enough for 5 at once.
    handler->RemoveQuest(1, false);
    hero->Inventory()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    ASSERT_TRUE(handler->AddQuest(1, false, false, false));
    EXPECT_TRUE(handler->GetQuest(1)->IsFinished()) << "eight held are enough at once";
}

TEST_F(QuestHandlerTest, ATaskThatFinishesAsItStartsListeningLeavesItsFailRequirementsSilent) {
    auto herbs = Qarn::QuestTasks()->Get(2);
    // The setting is changed in the registry before the quest is added. The task then has a kill
    // that could fail it beside the potions that finish it.
    herbs->failRequirements->enemyKill = {Make<QuestEnemyKillRequirement>()};
    hero->Inventory()->Add(Make<ItemShortcut>(0, 7), false, false, false);
    ASSERT_TRUE(handler->AddQuest(1, false, false, false));
    auto task = handler->GetTask(2);
    EXPECT_TRUE(task->IsFinished());
    // The full 7 is stored here although 5 are needed. The cap seen with later changes does not
    // apply to the first count of what is held.
    EXPECT_EQ(task->FinishRequirements()->item, List<int>{7}) << "what is held counts in full";

    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    KillEnemy(enemy);
    EXPECT_EQ(task->FailRequirements()->enemyKill, List<int>{0}) << "a finished task does not listen";
    handler->RemoveQuest(1, false);
    // The test still holds its reference to the task, so the counter can be read after the quest
    // has left the log. A kill that still reached the task would show here as 1.
    KillEnemy(enemy);
    EXPECT_EQ(task->FailRequirements()->enemyKill, List<int>{0}) << "nor does a removed one";
}

TEST_F(QuestHandlerTest, ATaskThatFinishesItsQuestAsItStartsListeningLeavesTheOtherTasksUnregistered) {
    auto kills = Qarn::QuestTasks()->Get(0);
    // With finishQuest on, finishing this one task ends the quest although the bell is still open.
    // Its requirement becomes a single potion, so that it can be met by what the hero holds.
    kills->finishQuest = true;
    kills->finishRequirements->enemyKill.Clear();
    kills->finishRequirements->item = {Make<QuestItemRequirement>()};
    // With room for one active quest, adding quest 2 sets quest 0 inactive. Its tasks are then not
    // listening when the potion arrives, and it is first counted on activation.
    Qarn::QuestSettings()->activeQuests = 1;
    ASSERT_TRUE(handler->AddQuest(0, false, false, false));
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    auto quest = handler->GetQuest(0);
    ASSERT_TRUE(quest->IsInactive());
    hero->Inventory()->Add(Make<ItemShortcut>(0, 1), false, false, false);

    // Raised so that activating quest 0 does not push quest 2 out. Task 0 then counts the held
    // potion while the tasks are being registered, and finishes the quest in the middle of that.
    Qarn::QuestSettings()->activeQuests = 2;
    quest->SetActive(hero, false, false);
    EXPECT_TRUE(quest->IsFinished());
    // The bell keeps its active status, for nothing has ended it. Whether it listens is a separate
    // matter, and it must not have been registered after the quest finished.
    EXPECT_TRUE(quest->GetTask(1)->IsActive());
    EXPECT_FALSE(quest->GetTask(1)->IsRegistered()) << "the tasks of a finished quest do not listen";
}

/// Traced, a task says what it counted and what it did not count and why, why it is not finished or made active (once
/// for each cause), and which task keeps its quest from finishing.
TEST_F(QuestHandlerTest, TheTraceSaysWhatATaskCountedAndWhyItDoesNotCountOrFinish) {
    auto killRequirement = Qarn::QuestTasks()->Get(0)->finishRequirements->enemyKill[0];
    // The requirement now names another combatant, so the first two kills do not match. Both have
    // the same cause, and the expected list holds one line for them.
    killRequirement->combatantID = 1;
    // The bell will reach 3 of 3 and still stay active. The trace gives this reason once, when the
    // quest is added, and not again when the counter is full.
    Qarn::QuestTasks()->Get(1)->autoFinish = false;
    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    ASSERT_TRUE(handler->AddQuest(0, false, false, false));
    auto kills = handler->GetTask(0);
    auto bell = handler->GetTask(1);
    KillEnemy(enemy);
    KillEnemy(enemy);
    // The task is already running, yet the change takes effect with the next kill: requirements
    // are read from the setting when something happens. The next two kills give 1 of 2 and 2 of 2.
    killRequirement->combatantID = 0;
    KillEnemy(enemy);
    KillEnemy(enemy);
    // This task has finished by now, so the trace names that as the reason and not the missing
    // "bell" tag.
    kills->ChangeCount("bell", 1, FormulaOperator::Add);
    bell->ChangeCount("Bell", 1, FormulaOperator::Add);
    // The same unknown tag a second time, with another amount, adds no second line.
    bell->ChangeCount("Bell", 2, FormulaOperator::Add);
    bell->ChangeCount("bell", 3, FormulaOperator::Add);
    PlayTrace::Set(false, false);
    EXPECT_TRUE(bell->IsActive()) << "a task without autoFinish waits for an event";

    const std::string killsOf = "trace quest \"Wolves\" task 0 \"Kills\": ";
    const std::string bellOf = "trace quest \"Wolves\" task 1 \"Bell\": ";
    const std::string enemyName = "\"" + enemy->GetName() + "\"";
    // The order of the lines matters as well as their words: "is finished" has to come before the
    // line that tells which other task keeps the quest open.
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  killsOf + "is not finished, since its enemyKill requirements are not met",
                  bellOf + "is not finished, since autoFinish is off",
                  killsOf + "does not count the kill of " + enemyName +
                      ", since no enemyKill requirement of its finishRequirements names it",
                  killsOf + "counts the kill of " + enemyName + ": 1 of 2",
                  killsOf + "counts the kill of " + enemyName + ": 2 of 2",
                  killsOf + "is finished",
                  killsOf + "leaves its quest unfinished, since its task 1 \"Bell\" is not finished",
                  killsOf + "does not count \"bell\", since the task is finished",
                  bellOf + "does not count \"Bell\", since no count requirement of its finishRequirements has that tag",
                  bellOf + "counts \"bell\": 3 of 3",
              }));
}

/// Traced, an item that the task's requirements do not name, or one taken away that they do not count, is told once.
TEST_F(QuestHandlerTest, TheTraceSaysWhyAnItemWasNotCounted) {
    auto itemRequirement = Qarn::QuestTasks()->Get(2)->finishRequirements->item[0];
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    ASSERT_TRUE(handler->AddQuest(1, false, false, false));
    hero->Inventory()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    // The loss does not lower the counter, because the requirement leaves allowRemove off. The
    // hero holds 1 potion, while the task still shows 2 of 5.
    hero->Inventory()->Remove(Make<ItemShortcut>(0, 1), 1, false, false);
    // From here on the requirement names another item, so the potions of the next two calls go
    // uncounted. The trace tells it for the first of them only.
    itemRequirement->id = 1;
    hero->Inventory()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    hero->Inventory()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    itemRequirement->id = 0;
    PlayTrace::Set(false, false);
    EXPECT_EQ(handler->GetTask(2)->FinishRequirements()->item, List<int>{2});

    const std::string herbsOf = "trace quest \"Herbs\" task 2 \"Herbs\": ";
    const std::string item = "\"" + Make<ItemShortcut>(0, 1)->GetName() + "\"";
    EXPECT_EQ(
        TestLog::TakeInfos(),
        (List<std::string>{
            herbsOf + "is not finished, since its item requirements are not met",
            herbsOf + "counts " + item + ": 2 of 5",
            herbsOf + "does not count " + item +
                ", since it was taken away, and the item requirements of its finishRequirements that name it leave "
                "allowRemove off",
            herbsOf + "does not count " + item + ", since no item requirement of its finishRequirements names it",
        }));
}

TEST_F(QuestHandlerTest, AVariableConditionIsTestedWhenTheVariablesChange) {
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    PlayTrace::Set(false, false);
    auto door = handler->GetTask(3);
    EXPECT_TRUE(door->IsActive());
    // Keeps the lines about task 3 and cuts each one after its first ": ". What is left starts at
    // "is not finished", without the quest and task names.
    List<std::string> heldBack;
    for (const auto& line : TestLog::TakeInfos()) {
        if (line.find(" task 3 ") != std::string::npos) {
            heldBack.Add(line.substr(line.find(": ") + 2));
        }
    }
    EXPECT_EQ(heldBack, List<std::string>{"is not finished, since its variable condition fails: gameVariable 0 asks "
                                          "that the bool \"door\" is true, and the bool \"door\" is not set"});
    // Setting the variable is all it takes. The task tests its condition on that change, finishes,
    // and as the only task finishes its quest too.
    Qarn::Game()->Variables()->Set("door", true);
    EXPECT_TRUE(door->IsFinished());
    EXPECT_TRUE(handler->GetQuest(2)->IsFinished());
}

TEST_F(QuestHandlerTest, TheSaveListsEachQuestEverAddedOnceInTheOrderOfItsFirstAdd) {
    // Read through a new save each time, since that is where the list shows. An absent list reads
    // as empty.
    const auto added = [&] { return handler->SaveGame()->GetOr("addedQuests", List<int>()); };
    ASSERT_TRUE(handler->AddQuest(2, true, false, false));
    ASSERT_TRUE(handler->AddQuest(0, true, false, false));
    // Leaving the log does not take a quest out of this list, and coming back does not add it
    // again. Quest 2 therefore keeps its first place, and the list also survives the removal of
    // all quests.
    handler->RemoveQuest(2, false);
    ASSERT_TRUE(handler->AddQuest(2, true, false, false));
    handler->RemoveAllQuests(false);
    ASSERT_TRUE(handler->AddQuest(1, true, false, false));
    EXPECT_EQ(added(), (List<int>{2, 0, 1}));

    // A save's own list is kept as it was written, and a quest that it holds but does not list comes after it, once.
    auto save = handler->SaveGame();
    save->RemoveArray<int>("addedQuests");
    // Quest 1 is the only one held in this save, and the written list does not name it. Loading
    // keeps {0, 0} with its duplicate and appends 1.
    save->Set("addedQuests", List<int>{0, 0});
    handler->LoadGame(save);
    EXPECT_EQ(added(), (List<int>{0, 0, 1}));
    // Quest 0 is already listed, quest 2 is new and goes to the end, and the return of quest 1
    // changes nothing. That gives {0, 0, 1, 2}.
    ASSERT_TRUE(handler->AddQuest(0, true, false, false));
    ASSERT_TRUE(handler->AddQuest(2, true, false, false));
    handler->RemoveQuest(1, false);
    ASSERT_TRUE(handler->AddQuest(1, true, false, false));
    EXPECT_EQ(added(), (List<int>{0, 0, 1, 2}));
    // Unlike RemoveAllQuests, Clear also forgets the list, so quest 1 is the first entry again.
    handler->Clear();
    ASSERT_TRUE(handler->AddQuest(1, true, false, false));
    EXPECT_EQ(added(), (List<int>{1}));
}

TEST_F(QuestHandlerTest, TheActiveLimitInactivatesTheOldestOtherQuest) {
    Qarn::QuestSettings()->activeQuests = 1;
    ASSERT_TRUE(handler->AddQuest(0, false, false, false));
    // The second active quest exceeds the limit of 1. The new quest keeps its place and the older
    // one gives way.
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    EXPECT_TRUE(handler->GetQuest(0)->IsInactive());
    EXPECT_TRUE(handler->GetQuest(2)->IsActive());

    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    KillEnemy(enemy);
    EXPECT_EQ(handler->GetTask(0)->FinishRequirements()->enemyKill, List<int>{0})
        << "the tasks of an inactive quest do not listen";
    handler->GetQuest(2)->SetFailed(hero, false, false);
    // A failed quest cannot be made active again; the call leaves it failed.
    handler->GetQuest(2)->SetActive(hero, false, false);
    EXPECT_TRUE(handler->GetQuest(2)->IsFailed());
    EXPECT_FALSE(handler->HasQuests(QuestStatusType::Active));
    // Quest 0 is inactive, which counts as not ended, and quest 2 has failed, which counts as
    // ended.
    EXPECT_TRUE(handler->HasNotEndedQuests() && handler->HasEndedQuests());
}

TEST_F(QuestHandlerTest, AQuestThatFinishesWhileItIsActivatedTakesNoPlaceUnderTheLimit) {
    Qarn::QuestSettings()->activeQuests = 1;
    ASSERT_TRUE(handler->AddQuest(1, false, false, false));
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    ASSERT_TRUE(handler->GetQuest(1)->IsInactive());
    hero->Inventory()->Add(Make<ItemShortcut>(0, 5), false, false, false);
    Qarn::QuestSettings()->activeQuests = 2;
    // While it is being activated, quest 1 counts the five potions and finishes. The limit must be
    // judged without it.
    handler->GetQuest(1)->SetActive(hero, false, false);
    ASSERT_TRUE(handler->GetQuest(1)->IsFinished()) << "its task counts what is held as soon as it listens";

    ASSERT_TRUE(handler->AddQuest(0, false, false, false));
    // Quests 2 and 0 make two, exactly the limit. If quest 1 were still counted there would be
    // three, and quest 2 would have been set inactive.
    EXPECT_TRUE(handler->GetQuest(2)->IsActive()) << "two active quests are within the limit";
    EXPECT_TRUE(handler->GetQuest(0)->IsActive());
}

TEST_F(QuestHandlerTest, AQuestThatIsOnlyShownPaysAndTeachesNothing) {
    auto door = Qarn::Quests()->Get(2);
    door->reward->item = {Make<ItemGain>()};
    door->reward->item[0]->quantityValue = Make<FloatValue>(2.0F);
    door->finishLogText = {0};
    Qarn::Game()->Variables()->Set("door", true);

    // Made directly and not through the handler. With its checks run but registration off, it
    // reaches the finished state from the open door, yet leaves the inventory and the logs alone.
    auto shown = Make<Quest>(2, /*mayRegister=*/false, /*initialChecks=*/true, false, false);
    EXPECT_TRUE(shown->IsFinished()) << "it shows what its tasks would do";
    EXPECT_EQ(Potions(), 0);
    EXPECT_FALSE(Qarn::Game()->Logs()->KnowsText(0));

    // The same quest added to the log has these effects, which shows that the earlier finish used
    // nothing up.
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    EXPECT_TRUE(handler->GetQuest(2)->IsFinished());
    EXPECT_EQ(Potions(), 2);
    EXPECT_TRUE(Qarn::Game()->Logs()->KnowsText(0));
}

TEST_F(QuestHandlerTest, ARemovedQuestThatComesBackIsMarkedByTheEachAddRule) {
    auto marks = Qarn::InventorySettings()->markNewContent;
    marks->ownQuest = true;
    marks->quest = Make<MarkNewContent>();
    // With FirstAdd a quest is new only the first time it enters the log. Removing it does not
    // reset that, so on its return neither the quest nor its type is marked.
    marks->quest->markType = MarkNewContentType::FirstAdd;
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    EXPECT_TRUE(handler->GetQuest(2)->IsNewContent());
    EXPECT_TRUE(handler->HasNewQuests(false, 0));
    handler->RemoveQuest(2, false);
    EXPECT_FALSE(handler->HasQuests());
    ASSERT_TRUE(handler->AddQuest(2, false, false, false));
    EXPECT_FALSE(handler->GetQuest(2)->IsNewContent());
    EXPECT_FALSE(handler->HasNewTypes(false, {0, -1}));
}

TEST_F(QuestHandlerTest, TypesAreListedThroughTheTree) {
    handler->AddQuest(1, false, false, false);
    handler->AddQuest(2, false, false, false);
    // Only the top of the tree is listed for -1. Asking for type 0 gives its sub-type 1 and then
    // itself, and -2 gives each type that has a quest here, again with the sub-type first.
    EXPECT_EQ(handler->GetTypes(-1, {}), List<int>{0});
    EXPECT_EQ(handler->GetTypes(0, {}), (List<int>{1, 0}));
    EXPECT_EQ(handler->GetTypes(-2, {}), (List<int>{1, 0}));
    // With parents checked, "Herbs" of type 1 counts for type 0 too, beside "Door". Without them
    // only "Door" is left.
    EXPECT_EQ(handler->GetQuestsByType(/*checkParent=*/true, 0, {}).Count(), 2);
    EXPECT_EQ(handler->GetQuestsByType(/*checkParent=*/false, 0, {}).Count(), 1);
    // "Wolves" is the one quest of the three that has not been added.
    EXPECT_EQ(handler->GetAvailableQuests(true, -1, false).Count(), 1);
    // Takes out the quests of the sub-type alone; "Door", of the parent type, stays.
    handler->RemoveQuestType(/*checkParent=*/false, 1, false);
    EXPECT_FALSE(handler->HasQuest(1));
    EXPECT_TRUE(handler->HasQuest(2));
}

TEST_F(QuestHandlerTest, QuestConditionsReadTheLog) {
    // Makes a new entry for each call, so no setting carries over from one check to the next. With
    // isValid false the answer is turned round: a quest that is not finished then passes the
    // Finished check.
    auto check = [](QuestCheckType type, bool isValid, int questID) {
        auto entry = Make<CheckQuestStatus>();
        entry->type = type;
        entry->isValid = isValid;
        entry->questID = questID;
        return entry->Check();
    };
    EXPECT_TRUE(check(QuestCheckType::Finished, false, 0));
    EXPECT_TRUE(check(QuestCheckType::NotAdded, true, 0));
    handler->AddQuest(0, false, false, false);
    EXPECT_TRUE(check(QuestCheckType::Active, true, 0));
    EXPECT_FALSE(check(QuestCheckType::NotAdded, true, 0));

    auto condition = Make<QuestCondition>();
    condition->neededQuests = Needed::One;
    // A condition without entries holds, even when it asks for one of them.
    EXPECT_TRUE(condition->Check());
    auto task = Make<CheckQuestTaskStatus>();
    task->taskID = 2;
    task->type = QuestCheckType::NotAdded;
    auto type = Make<CheckQuestTypeStatus>();
    type->typeID = 1;
    type->type = QuestCheckType::NotAdded;
    condition->taskStatus = {task};
    condition->questTypeStatus = {type};
    EXPECT_TRUE(condition->Check());
    EXPECT_EQ(condition->Failure(), "");
    // Quest 1 brings in both task 2 and the type "Side", so the NotAdded entries no longer
    // describe the log. Of the two, the failure text names the entry for the type.
    handler->AddQuest(1, false, false, false);
    EXPECT_FALSE(condition->Check());
    EXPECT_EQ(type->GetInfoText(), "NotAdded: Side");
    EXPECT_EQ(condition->Failure(), "questTypeStatus 0 (NotAdded: Side) fails") << "as the play trace names it";
    condition->neededQuestTypes = Needed::One;
    // When one entry would do, no single one is to blame, so the text speaks of the whole list.
    EXPECT_EQ(condition->Failure(), "none of questTypeStatus holds");
}

TEST_F(QuestHandlerTest, ASaveKeepsEveryStateAndCounter) {
    handler->AddQuest(0, false, false, false);
    handler->AddQuest(2, false, false, false);
    // Removed before the save: the quest itself must not come back on loading, but its ID stays
    // among the quests ever added, between 0 and 1.
    handler->RemoveQuest(2, false);
    handler->AddQuest(1, false, false, false);
    handler->GetQuest(1)->SetFailed(hero, false, false);
    handler->GetTask(1)->ChangeCount("bell", 2, FormulaOperator::Add);
    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(), false, false);
    KillEnemy(enemy);
    auto saved = handler->SaveGame();
    // The fixture has quests 0 to 2 only, so this entry belongs to none of them. The others must
    // load in spite of it.
    saved->Set("7", Make<DataObject>());

    handler->LoadGame(saved);
    ASSERT_TRUE(handler->HasQuest(0) && handler->HasQuest(1));
    EXPECT_FALSE(handler->HasQuest(2));
    EXPECT_TRUE(handler->GetQuest(0)->IsActive());
    EXPECT_TRUE(handler->GetQuest(1)->IsFailed());
    EXPECT_EQ(handler->GetTask(1)->FinishRequirements()->count, List<int>{2});
    EXPECT_EQ(handler->GetTask(0)->FinishRequirements()->enemyKill, List<int>{1});
    EXPECT_EQ(handler->SaveGame()->GetOr("addedQuests", List<int>()), (List<int>{0, 2, 1}));

    // The loaded counter is 1 of 2, so this kill would finish the task if it were heard. It is
    // lost, and the next one, after RegisterAfterLoad, makes it 2 of 2.
    KillEnemy(enemy);
    EXPECT_TRUE(handler->GetTask(0)->IsActive()) << "nothing listens before the player is registered";
    handler->RegisterAfterLoad(hero);
    KillEnemy(enemy);
    EXPECT_TRUE(handler->GetTask(0)->IsFinished());
}

TEST_F(QuestHandlerTest, TheDefaultLayoutListsTheActiveTasksAndTheRewards) {
    handler->AddQuest(0, false, false, false);
    auto layout = Make<QuestLayout>();
    std::string title = "kept", text;
    layout->GetContent(hero, handler->GetQuest(0), title, text);
    const std::string potion = Qarn::Items()->Get(0)->GetName();
    EXPECT_EQ(text, "Wolves\n\n\nTasks\nKills\nBell\n\nRewards\n" + potion + " (2)");
    EXPECT_EQ(title, "kept") << "a layout without a title leaves it";

    // The first code is replaced, here by nothing, and the second stays as it was typed.
    layout->text = {"%rex|%rit"};
    layout->GetContent(hero, handler->GetQuest(0), title, text);
    EXPECT_EQ(text, "|%rit") << "one reward code is replaced, the first there is";
    // Without a quest the call leaves the text and the title as they were passed in.
    layout->GetContent(hero, nullptr, title, text);
    EXPECT_EQ(text, "|%rit");
}

TEST_F(QuestHandlerTest, ATaskEntryCanShowItsFinishRequirementsWithTheirProgress) {
    handler->AddQuest(0, false, false, false);
    KillEnemy(Qarn::Combatants()->Create(0, Make<Group>(), false, false));
    auto layout = Make<QuestLayout>();
    layout->text = {"%tal"};
    // Joins the task entries with ", " instead of putting each on a line of its own.
    layout->taskSepLine = false;
    layout->taskText = {"%n: %rfi"};
    std::string title, text;
    layout->GetContent(hero, handler->GetQuest(0), title, text);
    const std::string wolf = Qarn::Combatants()->Get(0)->GetName();
    // The kill requirement is shown by its combatant's name. The count requirement was given only
    // a tag and a target, and its text reads "Default".
    EXPECT_EQ(text, "Kills: " + wolf + " 1/2, Bell: Default 0/3");
}

TEST_F(QuestHandlerTest, NotificationsNameTheQuestTheTaskAndTheProgress) {
    auto setting = Qarn::Quests()->Get(0);
    // Lets this quest use notifications of its own, so that the recording objects set below are
    // the ones shown.
    setting->ownNotifications = true;
    setting->notifications = Make<QuestNotificationSettings>();
    auto added = Make<RecordingQuestNotification>("%n (%tn): %t");
    auto active = Make<RecordingTaskNotification>("%n of %qn");
    // The bare % stands for the count so far and %m for the count needed, so "%/%m" becomes "1/2"
    // after the first of two kills.
    auto kills = Make<RecordingChangeNotification>("%rn %/%m for %n");
    // The three objects differ in type, so each is converted to a reference to the common base,
    // which lets one list hold them all.
    for (Ref<BaseNotification> shown :
         {Ref<BaseNotification>(added), Ref<BaseNotification>(active), Ref<BaseNotification>(kills)}) {
        shown->show = true;
    }
    setting->notifications->questAdded = added;
    setting->notifications->taskActive = active;
    setting->notifications->enemyRequirement = kills;
    setting->text = {"Drive them off."};
    // The two tasks start together with their quest, and the test expects a message for each of
    // these starts.
    Qarn::QuestSettings()->displayInitialTasks = true;

    ASSERT_TRUE(handler->AddQuest(0, false, /*showNotification=*/true, false));
    EXPECT_EQ(added->messages, List<std::string>{"Wolves (Main): Drive them off."});
    EXPECT_EQ(active->messages, (List<std::string>{"Kills of Wolves", "Bell of Wolves"}));
    KillEnemy(Qarn::Combatants()->Create(0, Make<Group>(), false, false));
    const std::string wolf = Qarn::Combatants()->Get(0)->GetName();
    EXPECT_EQ(kills->messages, List<std::string>{wolf + " 1/2 for Kills"});
}

/// Many quests of the one type "Main", "Quest 0" on.
class ManyQuestsTest : public ItemsTest {
protected:
    // The growth tests begin with an eighth of this, 1000 quests, and go up by the factor 8 to the
    // full 8000.
    static constexpr int kQuests = 8000;

    /// Sets the quest type and gives the quests, for the fixture to set once it has added to them.
    Ref<QuestsSettings> ManyQuests() {
        auto types = Make<QuestTypesSettings>();
        types->data = {Make<QuestType>("Main")};
        SetData(SettingsKind::QuestTypesSettings, types);
        auto quests = Make<QuestsSettings>();
        for (int i = 0; i < kQuests; ++i) {
            quests->data.Add(QuestOfType("Quest " + std::to_string(i), 0));
        }
        return quests;
    }
};

/// Quests without tasks, which stay active until something ends them.
class QuestLimitTest : public ManyQuestsTest {
protected:
    // Sets no quest tasks, so nothing here finishes a quest by itself and its state changes only
    // through calls and the limit.
    void SetUp() override {
        SetData(SettingsKind::QuestsSettings, ManyQuests());
        StartItems();
        handler = Qarn::Game()->Quests();
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    }

    Ref<QuestHandler> handler;
    Ref<Combatant> hero;
};

// The log as a list in its order, each quest with its state, and the limit's rule as it reads: a quest that becomes
// active past the limit sets the first other active one in the log inactive.
TEST_F(QuestLimitTest, TheLimitInactivatesTheFirstOtherActiveQuestInTheLogWhateverCameBefore) {
    // There is no failed state in the model, since the test never fails a quest.
    enum class State { Active, Inactive, Finished };
    struct Entry {
        int id;
        State state;
    };
    std::mt19937 random(11);
    // Draws from 0 to count - 1. The generator has a fixed seed, so a failure can be repeated with
    // the same library, and the round, step and ID in its message tell where it arose.
    const auto draw = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (int round = 0; round < 30; ++round) {
        handler->RemoveAllQuests(false);
        std::vector<Entry> log;
        int limit = 1 + draw(4);
        Qarn::QuestSettings()->activeQuests = limit;
        // To be called after the quest's own state has been set to active, since the count
        // includes it. With a limit of 2 and the log 4, 7, 9 all active after 9 joined, 3 > 2 sets
        // 4 inactive. Only one quest gives way each time: if the limit has dropped from 4 to 1,
        // the log stays above it after the next activation.
        const auto activated = [&](int id) {
            int active = 0;
            for (const Entry& entry : log) {
                active += entry.state == State::Active;
            }
            if (active > limit) {
                for (Entry& entry : log) {
                    if (entry.id != id && entry.state == State::Active) {
                        entry.state = State::Inactive;
                        break;
                    }
                }
            }
        };
        const auto find = [&](int id) {
            return std::find_if(log.begin(), log.end(), [id](const Entry& entry) { return entry.id == id; });
        };
        for (int step = 0; step < 120; ++step) {
            const int id = draw(12);
            // Has to be used before the log grows: push_back and erase make this iterator invalid,
            // so the cases do not touch it afterwards.
            const auto entry = find(id);
            // Null for a quest that is not in the log. The comparison at the end of each step has
            // shown the handler and the model to hold the same IDs, so a quest found here also
            // means a valid entry.
            const Ref<Quest> quest = handler->GetQuest(id);
            switch (draw(7)) {
                case 0:
                case 1:
                    // Adding a quest that is in the log changes nothing in the model, whatever its
                    // state: a finished or inactive one is not started again.
                    handler->AddQuest(id, true, false, false);
                    if (entry == log.end()) {
                        log.push_back({id, State::Active});
                        activated(id);
                    }
                    break;
                case 2:
                    handler->RemoveQuest(id, false);
                    if (entry != log.end()) {
                        log.erase(entry);
                    }
                    break;
                case 3:
                    if (quest) {
                        // Only an inactive quest changes. An active one stays as it is and sets
                        // off no limit check, and a finished one cannot come back.
                        quest->SetActive(hero, false, false);
                        if (entry->state == State::Inactive) {
                            entry->state = State::Active;
                            activated(id);
                        }
                    }
                    break;
                case 4:
                    if (quest) {
                        quest->SetInactive(hero, false, false);
                        entry->state = entry->state == State::Active ? State::Inactive : entry->state;
                    }
                    break;
                case 5:
                    // Thinned out to one in three, because a finished quest stays finished until
                    // it is removed or the round ends, and too many would leave little for the
                    // limit to act on.
                    if (quest && draw(3) == 0) {
                        quest->SetFinished(hero, false, false, false, false, false);
                        entry->state = State::Finished;
                    }
                    break;
                default:
                    // Half of these steps load what was just saved, which must keep both the
                    // states and the order of the log, since the order decides who gives way next.
                    // The other half change the limit, which by itself touches no quest.
                    if (draw(2)) {
                        handler->LoadGame(handler->SaveGame());
                    } else {
                        limit = 1 + draw(4);
                        Qarn::QuestSettings()->activeQuests = limit;
                    }
            }
            // Compares all twelve IDs after each step, so a difference is reported at the step
            // that caused it.
            for (int other = 0; other < 12; ++other) {
                const auto expected = find(other);
                const Ref<Quest> held = handler->GetQuest(other);
                ASSERT_EQ(!held, expected == log.end()) << round << ' ' << step << ' ' << other;
                if (held) {
                    // Whatever is neither active nor inactive counts as finished, which is enough
                    // as no quest fails here.
                    const State state = held->IsActive()     ? State::Active
                                        : held->IsInactive() ? State::Inactive
                                                             : State::Finished;
                    ASSERT_EQ(state, expected->state) << round << ' ' << step << ' ' << other;
                }
            }
        }
    }
}

TEST_F(QuestLimitTest, AddingManyQuestsUnderTheLimitTakesTimeInProportionToThem) {
    Qarn::QuestSettings()->activeQuests = 5;
    int count = 0;
    const double growth = Growth(
        kQuests / 8, 8,
        [&](int size) {
            handler->RemoveAllQuests(false);
            count = size;
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                handler->AddQuest(i, true, false, false);
            }
        });
    // Proportional time gives a growth of about 8, and time that rises with the square about 64.
    // The bound lies between them, with room for uneven measurements.
    EXPECT_LT(growth, 24) << "8 times the quests";
    for (int i = 0; i < count; ++i) {
        // Each quest past the limit sets the oldest active one inactive, so the last five added
        // remain: of 8000 these are 7995 to 7999.
        ASSERT_EQ(handler->GetQuest(i)->IsActive(), i >= count - 5) << i;
    }
}

/// Each task's quest is found among many: quest i has tasks i and `kQuests` + i, and the even ones a third.
class QuestTasksTest : public ManyQuestsTest {
protected:
    void SetUp() override {
        auto quests = ManyQuests();
        auto tasks = Make<QuestTasksSettings>();
        // Makes 20000 tasks. The first 16000 go twice through all quests, and the last 4000 to the
        // even ones: task 16001 goes to quest 2 * (16001 % 8000) = 2, and task 19999 to quest
        // 7998.
        for (int i = 0; i < 2 * kQuests + kQuests / 2; ++i) {
            tasks->data.Add(Task("Task " + std::to_string(i), i < 2 * kQuests ? i % kQuests : 2 * (i % kQuests)));
        }
        SetData(SettingsKind::QuestsSettings, quests);
        SetData(SettingsKind::QuestTasksSettings, tasks);
        StartItems();
        handler = Qarn::Game()->Quests();
        // Kept so that the tests can fill the registry again after changing its list. The
        // references lead to the same settings, so a quest ID edited through the registry shows
        // here too.
        all = Qarn::QuestTasks()->data;
    }

    /// The tasks of the quest as a walk over the entries finds them.
    static List<int> Walked(int questID) {
        // The slow but plain answer that the registry's lookup is held against. The indexes are
        // the task IDs, in rising order, and the comparison includes that order.
        List<int> found;
        const auto& entries = Qarn::QuestTasks()->data;
        for (int index = 0; index < entries.Count(); ++index) {
            if (entries[index]->questID == questID) {
                found.Add(index);
            }
        }
        return found;
    }

    /// The entries of the first quests' two tasks each, those of the first task first.
    List<Ref<QuestTaskSetting>> TwoTasksOfEachOf(int quests) const {
        // For 1000 quests this takes tasks 0 to 999 and 8000 to 8999, which makes tasks grow in
        // step with quests. The third tasks of the even quests are left out.
        auto entries = all.Slice(0, quests);
        entries.AddRange(all.Slice(kQuests, quests));
        return entries;
    }

    Ref<QuestHandler> handler;
    List<Ref<QuestTaskSetting>> all;
};

// Entries added, taken away, put in another order or given to another quest, and the list set anew, at random.
TEST_F(QuestTasksTest, AQuestsTasksAreThoseThatAWalkOverTheEntriesFinds) {
    auto registry = Qarn::QuestTasks();
    std::mt19937 random(3);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int step = 0; step < 300; ++step) {
        // Changes the registry's own list directly. Adding, removing and replacing entries are not
        // announced here, so the lookup has to notice them by itself; edits in place and swaps are
        // followed by SetRealIDs.
        auto& entries = registry->data;
        switch (pick(5)) {
            case 0:
                entries.Add(Task("Added", pick(8)));
                break;
            case 1:
                // Keeps at least one entry in the list, since pick(0) would divide by zero in this
                // and the other cases.
                if (entries.Count() > 1) {
                    entries.RemoveAt(pick(entries.Count()));
                }
                break;
            case 2: {
                // An edit in place is followed by the ids being set again, as the editing notices do.
                entries[pick(entries.Count())]->questID = pick(8);
                registry->SetRealIDs();
                break;
            }
            case 3: {
                const int a = pick(entries.Count());
                const int b = pick(entries.Count());
                std::swap(entries[a], entries[b]);
                registry->SetRealIDs();
                break;
            }
            default:
                if (pick(10) == 0) {
                    // Goes back to between 8 and 47 of the first entries, about once in fifty
                    // steps. Eight are enough to give each of the compared quests a task, unless
                    // its ID was edited before.
                    entries = all.Slice(0, 8 + pick(40));
                }
        }
        // The edits hand out quest IDs below 8 only, so these are the quests whose tasks keep
        // changing.
        for (int questID = 0; questID < 8; ++questID) {
            ASSERT_EQ(registry->GetQuestTasks(questID), Walked(questID)) << step << " " << questID;
        }
    }
}

TEST_F(QuestTasksTest, AddingManyQuestsWithTasksTakesTimeInProportionToThem) {
    int count = 0;
    const double growth = Growth(
        kQuests / 8, 8,
        [&](int size) {
            handler->RemoveAllQuests(false);
            // The quests taken out are freed before each try, which then makes its quests in the memory that they
            // gave back rather than in pages that the system must first hand over: that time grows with the load.
            Heap::CollectCycles();
            // The task list is cut to fit the size under test, so that tasks and quests both grow
            // by 8.
            Qarn::QuestTasks()->data = TwoTasksOfEachOf(size);
            count = size;
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                handler->AddQuest(i, false, false, false);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the quests and tasks";
    // Quest kQuests - 1 exists only if the last size prepared was the full one. In that list the
    // second task of quest 1 stands at kQuests + 1, just as in the complete list.
    ASSERT_EQ(handler->GetQuest(kQuests - 1)->GetTasks().Count(), 2);
    EXPECT_EQ(handler->GetQuest(1)->GetTask(kQuests + 1)->Setting(), all[kQuests + 1]);
}

}  // namespace
}  // namespace QarnFramework
