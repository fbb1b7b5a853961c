/*
 * Checks how a quest HUD lists quests with their tasks, reacts to clicks and sizes its box. The
 * tests of QuestHUDTest mostly lay out one element directly and compare its labels as a compact
 * string. QuestHUDBoxTest adds a HUD and a box through the SetUpProject() hook and steps a running
 * game; two more fixtures build on it, for kept empty elements and for drawn pictures. Quests and
 * tasks go by their position in the data lists: quests Wolves 0, Herbs 1, Door 2; tasks Kills 0,
 * Bell 1, Herbs 2, Door 3.
 */
#include "framework/hud/quest/quest_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/quest/hud_quest.h"
#include "framework/hud/quest/quest_labels.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The text of labels, laid out one after the other.
std::string TextOf(const List<Ref<BaseLabel>>& labels) {
    std::string text;
    for (auto label : labels) {
        if (auto shown = As<TextLabel>(label)) {
            text += (text.empty() ? "" : " ") + shown->text;
        } else if (auto group = As<TooltipLabel>(label)) {
            // A group is entered recursively, so its texts come out in place as if they were not
            // nested. Labels of other kinds are skipped.
            text += (text.empty() ? "" : " ") + TextOf(group->label);
        }
    }
    return text;
}

/// What a quest label shows: "Quest[Task,Task]", the tasks only while they are shown.
std::string QuestText(Ref<QuestLabel> quest) {
    std::string text = TextOf(quest->Header()->label);
    // A folded quest gets no brackets at all, so "Wolves" means hidden tasks while "Wolves[]"
    // would mean that none are listed.
    if (!quest->ShowTasks()) {
        return text;
    }
    List<std::string> tasks;
    for (auto task : quest->Tasks()) {
        tasks.Add(TextOf(task->label));
    }
    std::string joined;
    for (const auto& task : tasks) {
        joined += (joined.empty() ? "" : ",") + task;
    }
    return text + "[" + joined + "]";
}

/// Quests "Wolves" (tasks "Kills" and "Bell") and "Door" (task "Door") of type "Main", and "Herbs" (task "Herbs": hold
/// five potions) of type "Side"; the hero leads the player's group.
class QuestHUDTest : public ItemsTest {
protected:
    // The order matters: first the settings, then the hook for derived fixtures, then the start,
    // and last the log and the hero, which need a started game.
    void SetUp() override {
        auto potion = AddItem(InventoryAddType::Add);
        potion->SetLanguageName("Potion");
        auto types = Make<QuestTypesSettings>();
        types->data = {Make<QuestType>("Main"), Make<QuestType>("Side")};
        SetData(SettingsKind::QuestTypesSettings, types);
        auto quests = Make<QuestsSettings>();
        quests->data = {Quest("Wolves", 0), Quest("Herbs", 1), Quest("Door", 0)};
        SetData(SettingsKind::QuestsSettings, quests);
        // Made ahead of the list because it needs a finish requirement; its ID still comes from
        // its place in the list, 2.
        auto herbs = Task("Herbs", 1);
        herbs->finishRequirements->item = {Make<QuestItemRequirement>()};
        herbs->finishRequirements->item[0]->quantity = 5;
        auto tasks = Make<QuestTasksSettings>();
        tasks->data = {Task("Kills", 0), Task("Bell", 0), herbs, Task("Door", 2)};
        SetData(SettingsKind::QuestTasksSettings, tasks);
        SetUpProject();
        StartItems();
        log = Qarn::Game()->Quests();
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    }

    // Runs after the quest data is registered and before the start, so a derived fixture can add
    // its own settings here in time.
    virtual void SetUpProject() {}

    static Ref<QuestSetting> Quest(const std::string& name, int typeID) {
        auto quest = Make<QuestSetting>(name);
        quest->questTypeID = typeID;
        return quest;
    }

    static Ref<QuestTaskSetting> Task(const std::string& name, int questID) {
        auto task = Make<QuestTaskSetting>(name);
        task->questID = questID;
        // Tasks become active along with their quest, so after Add() alone they are already
        // listed.
        task->autoActivate = true;
        return task;
    }

    // A failed assertion leaves this helper but not the test that called it: the test counts as
    // failed and still runs on.
    void Add(int questID) { ASSERT_TRUE(log->AddQuest(questID, false, false, false)); }

    // Lays the element out anew for the present state of the log, giving one label per listed
    // quest. The area starts at (0, 0), so the centre of a label's bounds can be handed straight
    // back as a click position.
    static List<Ref<QuestLabel>> Labels(Ref<HUDQuest> element) {
        List<Ref<BaseLabel>> labels;
        element->CreateLabels({}, labels, Rect(0, 0, 400, 100), {});
        List<Ref<QuestLabel>> quests;
        for (auto label : labels) {
            quests.Add(As<QuestLabel>(label));
        }
        return quests;
    }

    static std::string Listed(Ref<HUDQuest> element) {
        std::string text;
        for (auto quest : Labels(element)) {
            text += (text.empty() ? "" : " ") + QuestText(quest);
        }
        return text;
    }

    Ref<QuestHandler> log;
    Ref<Combatant> hero;
};

TEST_F(QuestHUDTest, TheQuestsAndTasksOfTheListedStatesAreListedByType) {
    Add(0);
    Add(1);
    Add(2);
    // Door fails as a quest, while Bell fails as a task of Wolves, which stays active. That way
    // the flags for quests and those for tasks show separate effects.
    log->GetQuest(2)->SetFailed(hero, false, false);
    log->GetTask(1)->SetFailed(hero, false, false);
    struct Case {
        const char* name;
        void (*change)(HUDQuest&);
        const char* listed;
    };
    // By default active quests and tasks are listed, grouped by type. Door, once failed quests are
    // asked for, comes before Herbs although it was added last, because it shares the type Main
    // with Wolves.
    const Case cases[] = {
        {"defaults", [](HUDQuest&) {}, "Wolves[Kills] Herbs[Herbs]"},
        {"failed quests", [](HUDQuest& e) { e.addFailed = true; }, "Wolves[Kills] Door[Door] Herbs[Herbs]"},
        {"failed tasks", [](HUDQuest& e) { e.taskAddFailed = true; }, "Wolves[Kills,Bell] Herbs[Herbs]"},
        {"only the side type",
         [](HUDQuest& e) {
             // The types are given in the order 1, 0. With the sorter off that order stands, so
             // Herbs of type Side comes first.
             e.allTypes = false;
             e.availableTypeID = {1, 0};
             e.typeSorter->sorting = TypeSorter::Type::None;
         },
         "Herbs[Herbs] Wolves[Kills]"},
        {"the given types, sorted by name",
         [](HUDQuest& e) {
             // The same IDs with the sorter at its default: Main comes before Side by name,
             // whatever the order of the IDs.
             e.allTypes = false;
             e.availableTypeID = {1, 0};
         },
         "Wolves[Kills] Herbs[Herbs]"},
        {"types by name, inverted", [](HUDQuest& e) { e.typeSorter->invert = true; }, "Herbs[Herbs] Wolves[Kills]"},
        {"a type without listed quests",
         [](HUDQuest& e) {
             // Wolves drops out as an active quest, and Door because failed quests are not asked
             // for. Type Main is left with nothing and adds no text of its own.
             e.allTypes = false;
             e.availableTypeID = {0};
             e.addActive = false;
         },
         ""},
        {"the header's codes",
         [](HUDQuest& e) {
             e.questText = PerLanguage("%tn: %n");
             e.taskText = PerLanguage("- %n");
         },
         "Main: Wolves[- Kills] Side: Herbs[- Herbs]"},
        {"an own text for failed tasks",
         [](HUDQuest& e) {
             // The separate text goes to failed tasks alone: Bell gets the parentheses, Kills
             // keeps the usual text.
             e.taskAddFailed = true;
             e.taskUseFailed = true;
             e.taskFailedText = PerLanguage("(%n)");
         },
         "Wolves[Kills,(Bell)] Herbs[Herbs]"},
    };
    for (const auto& [name, change, listed] : cases) {
        // A fresh element for each case keeps one change from carrying over into the next.
        auto element = Make<HUDQuest>();
        change(*element);
        EXPECT_EQ(Listed(element), listed) << name;
    }
}

TEST_F(QuestHUDTest, TheRequirementCodeListsEachFinishRequirementWithItsProgress) {
    // The hero holds two of item 0, the potion, against the five that the Herbs task asks for;
    // hence 2/5 below.
    hero->Inventory()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    Add(1);
    auto element = Make<HUDQuest>();
    element->taskText = PerLanguage("%n:%rfi");
    EXPECT_EQ(Listed(element), "Herbs[Herbs:Potion 2/5]");
    // With the advanced layout on, %rfi adds nothing to the task's text, which is then just
    // "Herbs:". The requirement gets its own label, in which %m stands for the needed 5 and % for
    // the held 2. TextOf() puts the space between the two.
    element->useAdvancedRequirementLayout = true;
    auto line = Make<QuestTaskRequirementHUD>();
    line->taskReqText = PerLanguage("%m needed, % held");
    element->advancedRequirementLayout = {line};
    auto task = Labels(element)[0]->Tasks()[0];
    EXPECT_EQ(TextOf(task->label), "Herbs: 5 needed, 2 held") << "the code gives way to a line of its own";
    // Has to stop the test on failure, since the next line reads the second label.
    ASSERT_EQ(task->label.Count(), 2);
    EXPECT_GT(task->label[1]->bounds.y, task->label[0]->bounds.y) << "below the task's text";
}

TEST_F(QuestHUDTest, AClickOnTheHeaderFoldsTheTasksAndTheTooltipsFollow) {
    Add(0);
    auto element = Make<HUDQuest>();
    element->questClickType = HUDQuestClickType::ToggleTasks;
    // Reverses the order of the tasks but not the direction in which they are stacked: Bell is
    // tasks[0] at the top and Kills tasks[1] below it. This is why the tooltip of tasks[1] is
    // compared with task 0 of the log.
    element->taskFilling = HUDBarFilling::BottomToTop;
    auto quest = Labels(element)[0];
    EXPECT_EQ(QuestText(quest), "Wolves[Bell,Kills]") << "the last task comes first";
    const Rect unfolded = quest->bounds;
    const auto tasks = quest->Tasks();
    EXPECT_GT(tasks[1]->bounds.y, tasks[0]->bounds.y) << "still stacked downward";
    // Both points are taken while the quest is unfolded. The header stays in place when the tasks
    // fold, so the same point works for the second click, and the task's point then shows that
    // hidden tasks no longer react.
    const Vector2 onHeader = quest->Header()->bounds.Center();
    const Vector2 onTask = tasks[1]->bounds.Center();
    EXPECT_EQ(quest->GetTooltip(onTask), As<IContentSimple>(log->GetTask(0)));
    EXPECT_EQ(quest->GetTooltip(onHeader), As<IContentSimple>(log->GetQuest(0)));

    EXPECT_TRUE(quest->GetDragOnPosition({}, onHeader)) << "the click is taken";
    EXPECT_EQ(QuestText(quest), "Wolves");
    EXPECT_EQ(quest->bounds.height, quest->Header()->bounds.height) << "it shrinks to its header";
    EXPECT_FALSE(quest->GetTooltip(onTask)) << "hidden tasks give no tooltip";
    // The second click unfolds the tasks again, which the regained height confirms. It is needed
    // before the last check, which has to hit a task that is shown.
    quest->GetDragOnPosition({}, onHeader);
    EXPECT_EQ(quest->bounds.height, unfolded.height);
    EXPECT_FALSE(quest->GetDragOnPosition({}, onTask)) << "tasks do not switch their markers by default";
}

TEST_F(QuestHUDTest, AClickOnATaskSwitchesItsMarker) {
    Add(0);
    auto element = Make<HUDQuest>();
    element->taskClickType = HUDQuestTaskClickType::ToggleMarkers;
    auto quest = Labels(element)[0];
    // The click changes the task in the log itself, not just its label, so the marker is read from
    // here.
    auto kills = log->GetTask(0);
    // The click only toggles, so the check after it means something only if the marker was on
    // before.
    ASSERT_TRUE(kills->showMarker);
    EXPECT_TRUE(quest->GetDragOnPosition({}, quest->Tasks()[0]->bounds.Center()));
    EXPECT_FALSE(kills->showMarker);
    EXPECT_FALSE(quest->GetDragOnPosition({}, quest->Header()->bounds.Center())) << "the header does nothing";
}

// Works on the element's laid-out content rather than on a bare quest label, because it is the
// content that has to shrink and be placed anew after a fold.
TEST_F(QuestHUDTest, FoldingAQuestLeavesAnAnchoredElementWhereItWas) {
    Add(0);
    auto element = Make<HUDQuest>();
    element->questClickType = HUDQuestClickType::ToggleTasks;
    // With the upper right corner as anchor, the position names the right edge: at a width of 200
    // the element reaches from x 200 to 400. Turning the percentage off makes the width count in
    // units.
    element->bounds->position = Vector2(400, 0);
    element->bounds->anchor = AnchorPoint::UpperRight;
    element->bounds->isPercentWidth = false;
    element->bounds->width = 200;
    auto laid = Make<MultiQuestHUDContent>(element);
    const Rect area(0, 0, 600, 300);
    laid->Lay({}, hero, area, area);
    ASSERT_TRUE(laid->HasLabels());
    EXPECT_NEAR(laid->bounds.XMax(), 400, 0.01f) << "its right edge lies on the position";
    const float unfolded = laid->bounds.height;
    auto quest = As<QuestLabel>(laid->label[0]);
    // A quest label's bounds are relative to the element, while clicks arrive in the coordinates
    // of the area, so the element's position has to be added.
    const Vector2 onHeader = laid->bounds.Position() + quest->Header()->bounds.Center();
    EXPECT_TRUE(laid->GetDragOnPosition({}, hero, onHeader));
    EXPECT_LT(laid->bounds.height, unfolded) << "the element shrinks to the folded quest";
    EXPECT_NEAR(laid->bounds.XMax(), 400, 0.01f) << "and stays at its anchor";
}

TEST_F(QuestHUDTest, OlderDataKeptTheElementsAndImagesFlat) {
    auto entry = Make<DataObject>();
    entry->Set("addFailed", true);
    auto data = Make<DataObject>();
    // The old form is a list of element data under one key. The second entry is empty and has to
    // come out with defaults, which shows that the flag of the first does not spread to it.
    data->Set("questElement", List<Ref<DataObject>>{entry, Make<DataObject>()});
    data->Set("showBackground", false);
    auto read = Make<UI::QuestHUDSetting>();
    read->SetData(data);
    ASSERT_EQ(read->element.Count(), 2);
    EXPECT_TRUE(read->element[0]->addFailed);
    EXPECT_FALSE(read->element[1]->addFailed);
}

/// The same quests shown by a quest HUD of one element while the game runs.
class QuestHUDBoxTest : public QuestHUDTest {
protected:
    // Adds to the quest data one box and one quest HUD with a single default element. The box
    // starts 60 high and adjusts its height to its content.
    void SetUpProject() override {
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = Rect(100, 100, 600, 60);
        box->heightAdjustment = BoxHeightAdjustment::Auto;
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        kind->hideEmptyHUD = true;
        kind->gameState = Make<GameState>();
        kind->element = {Make<HUDQuest>()};
        auto hud = Make<HUDSetting>("Quests");
        hud->type = HUDType::Quest;
        hud->settings = kind;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
    }

    static Ref<QuestHUDContent> Content() {
        for (auto object : Heap::LiveObjects()) {
            // Contents that sit in no box are passed over. With no match the result is null, so a
            // test has to check it before use; the first test below relies on that null.
            if (auto content = As<QuestHUDContent>(object); content && content->Box()) {
                return content;
            }
        }
        return {};
    }

    // Created with the fixture itself, since SetUpProject() fills it during SetUp() and a derived
    // fixture may change it even earlier.
    Ref<UI::QuestHUDSetting> kind = Make<UI::QuestHUDSetting>();
};

TEST_F(QuestHUDBoxTest, TheBoxIsHiddenWhileNoQuestIsListedAndGrowsWithTheQuests) {
    Step(3);
    EXPECT_FALSE(Content()) << "nothing shows while no game runs";
    Qarn::Game()->SetRunning(true);
    Step(3);
    auto content = Content();
    ASSERT_TRUE(content);
    // The box is fetched once and read after further steps, so the test also expects the HUD to
    // keep this box while its content changes.
    auto box = content->Box();
    EXPECT_TRUE(box->Hidden()) << "the log is empty";
    Add(0);
    Step(3);
    EXPECT_FALSE(box->Hidden()) << "the log's change lays it out again";
    const float one = box->bounds.height;
    Add(1);
    Step(3);
    EXPECT_GT(box->bounds.height, one) << "the box's height follows what it lists";
    // Both quests sit in the one element, so the count of laid-out elements stays at one while the
    // box grows.
    EXPECT_EQ(content->LaidOut().Count(), 1);
}

/// The same box, keeping its element while the element lists no quest.
class QuestHUDEmptyElementTest : public QuestHUDBoxTest {
protected:
    void SetUpProject() override {
        // The base still turns hideEmptyHUD on and leaves this flag alone. The box is therefore
        // shown only because the kept element counts as content.
        kind->emptyElements = true;
        QuestHUDBoxTest::SetUpProject();
    }
};

TEST_F(QuestHUDEmptyElementTest, AnElementKeptWithoutQuestsKeepsTheBoxShown) {
    Qarn::Game()->SetRunning(true);
    Step(3);
    auto content = Content();
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->Box()->Hidden()) << "the empty element still takes its place";
}

/// The quest HUD drawn for real, off screen, on either interface.
class QuestHUDPictureTest : public PictureTest<QuestHUDBoxTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface is chosen after the box and HUD are registered but before the game starts,
    // using the parameter of the current run.
    void SetUpProject() override {
        QuestHUDBoxTest::SetUpProject();
        DrawOn(GetParam());
    }
};

TEST_P(QuestHUDPictureTest, TheQuestsAndTheirTasksAreDrawnInTheBox) {
    OpenWindow("Quest HUD");
    Qarn::Game()->SetRunning(true);
    // Keeps the pictures of the two runs apart by name.
    const std::string prefix = GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-";
    // Taken while the log is empty and the box therefore hidden; it is the background that the
    // later picture is compared with.
    const auto empty = Picture(prefix + "quest-hud-empty");
    Add(0);
    Add(1);
    Step(3);
    const auto listed = Picture(prefix + "quest-hud");
    EXPECT_GT(DifferingPixels(empty, listed, 1), 100) << "the box with its texts appears";
    auto box = Content()->Box();
    EXPECT_FALSE(box->Hidden());
    if (GetParam() == GUISystemType::LegacyGUI) {
        // The box starts at (100, 100), so this pixel lies ten units inside its corner. The check
        // is made on the immediate interface alone.
        EXPECT_TRUE(Differs(At(listed, Vector2(110, 110)), At(empty, Vector2(110, 110)))) << "the box is drawn";
    }
}

// Runs the picture test once for each of the two interfaces.
INSTANTIATE_TEST_SUITE_P(BothInterfaces, QuestHUDPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
