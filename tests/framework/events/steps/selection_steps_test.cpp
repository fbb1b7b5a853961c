#include "framework/events/core/game_event.h"
#include "framework/events/steps/selection/combatant_content_steps.h"
#include "framework/events/steps/selection/scene_selection_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using SelectionStepsTest = StepTest;

Ref<EventSelectedData> SelectionList(const std::string& key) {
    auto list = Make<EventSelectedData>();
    list->key = Make<EventString>(key);
    return list;
}

List<Ref<Managed>> SelectionEntries(Ref<GameEvent> event, const std::string& key) {
    List<Ref<Managed>> entries;
    event->SelectedData()->Get(key, entries);
    return entries;
}

TEST_F(SelectionStepsTest, AFirstEntryMovesToTheTargetAndTheSourceKeepsTheRest) {
    StartGame();
    auto a = Hero(), b = Hero(), c = Hero();
    auto move = Make<SelectSelectedDataStep>();
    move->selectionType = ListSelectionType::First;
    move->remove = true;
    move->sourceSelectedData = SelectionList("source");
    move->storeSelectedData = SelectionList("target");
    move->next = 1;
    auto passed = Next<ProbeCountStep>(-1);
    auto event = Graph({move, passed});
    event->SelectedData()->Change("source", List<Ref<Managed>>{a, b, c}, ListChangeType::Set);
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(passed->runs, 1);
    EXPECT_EQ(SelectionEntries(event, "target"), (List<Ref<Managed>>{a}));
    EXPECT_EQ(SelectionEntries(event, "source"), (List<Ref<Managed>>{b, c}));
}

TEST_F(SelectionStepsTest, AnEmptySourceFailsAndLeavesTheTargetAsItWas) {
    StartGame();
    auto kept = Hero();
    auto move = Make<SelectSelectedDataStep>();
    move->sourceSelectedData = SelectionList("source");
    move->storeSelectedData = SelectionList("target");
    move->nextFail = 1;
    auto failed = Next<ProbeCountStep>(-1);
    auto event = Graph({move, failed});
    event->SelectedData()->Change("target", Ref<Managed>(kept), ListChangeType::Set);
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(failed->runs, 1);
    EXPECT_EQ(SelectionEntries(event, "target"), (List<Ref<Managed>>{kept}));
}

TEST_F(SelectionStepsTest, ACombatantIsSelectedAndASearchThatFindsNothingKeepsTheList) {
    StartGame();
    auto hero = Hero();
    auto select = Next<SelectCombatantStep>(1);
    select->selectedData = SelectionList("found");
    select->usedObject = Actor(0);
    auto none = Next<SelectCombatantStep>(-1);
    none->selectedData = SelectionList("found");
    none->usedObject = Actor(5);
    auto event = Run({select, none}, /*actors=*/1);
    EXPECT_EQ(SelectionEntries(event, "found"), (List<Ref<Managed>>{hero}));
}

TEST_F(SelectionStepsTest, ClearDropsTheListWhateverElseIsSet) {
    StartGame();
    auto hero = Hero();
    auto clear = Next<SelectCombatantStep>(-1);
    clear->selectedData = SelectionList("found");
    clear->changeType = ListChangeType::Clear;
    clear->usedObject = Actor(0);
    auto event = Graph({clear});
    event->SelectedData()->Change("found", Ref<Managed>(hero), ListChangeType::Set);
    event->StartEvent(nullptr, nullptr);
    EXPECT_FALSE(event->SelectedData()->ContainsKey("found"));
}

// A slot range from a variable could be anything; walking two thousand million slots would hold the game.
TEST_F(SelectionStepsTest, AShortcutSlotRangeTooWideToWalkIsRefused) {
    StartGame();
    auto hero = Hero();
    auto select = Next<SelectShortcutSlotStep>(1);
    select->selectedData = SelectionList("slots");
    select->usedObject = Actor(0);
    select->startIndex = Make<EventFloat>(5.0F);
    select->endIndex = Make<EventFloat>(2e9F);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Run({select, after}, /*actors=*/1);
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(TestLog::TakeWarning("Shortcut slot range too wide: 5 - 2000000000"));
    EXPECT_FALSE(event->SelectedData()->ContainsKey("slots"));
}

}  // namespace
}  // namespace QarnFramework
