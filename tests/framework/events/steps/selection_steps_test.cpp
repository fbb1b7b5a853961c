/*
 * Checks the steps that fill, move and clear an event's selected data, which are lists of objects
 * kept under a string key. Tests that need a list to exist beforehand build the event with
 * `Graph`, change its selected data and only then start it; the others use `Run`, which starts the
 * event at once. The steps finish within the start, so the lists are read straight afterwards
 * through `SelectionEntries`. Counting steps on the exits show which way the event went.
 * `StartGame` comes first in each test, since the heroes are created from the settings it writes.
 */
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/selection/combatant_content_steps.h"
#include "framework/events/steps/selection/scene_selection_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/selected_data_handler.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using SelectionStepsTest = StepTest;

// The same kind of setting serves as source and as target of a step. The key alone decides which
// list is meant, so two settings with equal keys share one list.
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
    // With `remove` the chosen entry also leaves the source: {a, b, c} becomes {b, c} and the
    // target gets {a}.
    move->remove = true;
    move->sourceSelectedData = SelectionList("source");
    move->storeSelectedData = SelectionList("target");
    move->next = 1;
    auto passed = Next<ProbeCountStep>(-1);
    auto event = Graph({move, passed});
    // The source must be filled between building and starting the event, because the step runs
    // inside `StartEvent`.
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
    // The counting step hangs on the fail exit here, so its single run shows that the empty source
    // was treated as a failure.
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
    // The event gets one actor, so index 5 names nobody. Both steps write to "found", so an empty
    // result stored by the second one would wipe out the hero that the first one selected.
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
    // Asking for the key is stricter than comparing entries: a list that was emptied but still
    // kept under its key would not pass.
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
    // 2e9 still fits a 32-bit int, whose maximum is 2147483647, and a float holds it exactly. The
    // refusal therefore comes from the width of the range and not from an overflow, and the
    // warning can show the number in full.
    select->endIndex = Make<EventFloat>(2e9F);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Run({select, after}, /*actors=*/1);
    // Refusing the range does not stop the event, which goes on to the next step with nothing
    // selected.
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(TestLog::TakeWarning("Shortcut slot range too wide: 5 - 2000000000"));
    EXPECT_FALSE(event->SelectedData()->ContainsKey("slots"));
}

// A range of slots as wide as the setting `shortcutSlotRange` is walked; a wider one selects nothing, with a warning
// that names the limit.
TEST_F(SelectionStepsTest, AShortcutSlotRangeIsWalkedAsWideAsTheSettingAllows) {
    StartGame();
    auto hero = Hero();
    const auto select = [&](int end) {
        auto step = Next<SelectShortcutSlotStep>(1);
        step->selectedData = SelectionList("slots");
        step->usedObject = Actor(0);
        step->startIndex = Make<EventFloat>(5.0F);
        step->endIndex = Make<EventFloat>(static_cast<float>(end));
        return Run({step, Next<ProbeCountStep>(-1)}, /*actors=*/1)->SelectedData()->ContainsKey("slots");
    };
    EXPECT_EQ(Engine::Limits().shortcutSlotRange, 1 << 16);
    // Both ends of the range count. With a setting of 3, slots 5 to 7 are three slots and are
    // walked, while 5 to 8 are four and are refused. With 65536 the last end allowed is 65540.
    // Floats hold whole numbers of this size exactly, so the edge is not blurred by the
    // conversion.
    ForEachSetting(&Engine::InputLimits::shortcutSlotRange, {3, 1 << 16}, [&](int setting) {
        EXPECT_TRUE(select(5 + setting - 1));
        EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
        EXPECT_FALSE(select(5 + setting));
        EXPECT_EQ(TestLog::TakeWarnings(),
                  List<std::string>{"Shortcut slot range too wide: 5 - " + ToString(5 + setting) + ", more than " +
                                    ToString(setting) + " slots (shortcutSlotRange)"});
    });
}

// A search by GUID or ID finds a registered combatant, or the content of the selected ones, and fails without a hit:
// then the target keeps what it held.
TEST_F(SelectionStepsTest, ASearchByGUIDOrIDSelectsWhatItFindsAndFailsWithoutAHit) {
    StartGame();
    auto hero = Hero();
    hero->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    auto potion = hero->Inventory()->Items()->GetAll()[0];
    // The hero is registered with the combatant handler so that a search by GUID can find it
    // without a selection. `kept` is not registered here and serves as the old content of the
    // target list.
    Qarn::Game()->Combatants()->Add(hero, /*isJoiningBattle=*/false);
    auto kept = Hero();
    struct Case {
        std::string name;
        std::function<StepRef()> make;
        List<Ref<Managed>> found;
    };
    auto byGUID = [&](const std::string& guid, bool combatant, bool item, bool selected) {
        // The inner lambda copies its captures because it runs later, in the loop over the cases.
        // By then the parameters of `byGUID` are gone, and a captured reference to `guid` would
        // dangle.
        return [=]() -> StepRef {
            auto select = Make<SelectGUIDStep>();
            select->guid = Make<EventString>(guid);
            select->searchCombatant = combatant;
            select->searchItem = item;
            // Without a `usedObject` there are no selected combatants whose content could be
            // searched, which leaves the registered combatants. That is why the GUID of the potion
            // finds nothing in the case "combatant only, no hit".
            select->usedObject = selected ? Actor(0) : nullptr;
            select->selectedData = SelectionList("found");
            return select;
        };
    };
    auto byID = [&](int id, bool item) {
        return [=]() -> StepRef {
            auto select = Make<SelectIDStep>();
            select->id = Make<EventInteger>(id);
            select->searchItem = item;
            select->usedObject = Actor(0);
            select->selectedData = SelectionList("found");
            return select;
        };
    };
    // A case that expects {kept} is one where the search fails. The checks at the end of the loop
    // rely on this and derive the expected exit from the expected list.
    const List<Case> cases{
        {"item by GUID", byGUID(potion->GUID(), false, true, true), {potion}},
        {"combatant by GUID", byGUID(hero->GUID(), true, true, true), {hero}},
        {"empty GUID", byGUID("", true, true, true), {kept}},
        {"combatant only, no hit", byGUID(potion->GUID(), true, true, false), {kept}},
        {"item search off", byGUID(potion->GUID(), false, false, true), {kept}},
        {"item by ID", byID(0, true), {potion}},
        {"no item of that ID", byID(3, true), {kept}},
    };
    for (const auto& test : cases) {
        auto select = test.make();
        // The factories return the general step type, while `nextFail` is set through the base of
        // check steps. The cast is not checked at run time, so a step added to the table must
        // derive from `BaseEventCheckStep`.
        auto* check = static_cast<BaseEventCheckStep*>(select.Get());
        check->next = 1;
        check->nextFail = 2;
        auto passed = Next<ProbeCountStep>(-1);
        auto failed = Next<ProbeCountStep>(-1);
        auto event = Graph({select, passed, failed});
        // Filling the target first makes both outcomes visible: a hit has to replace `kept`, and a
        // miss has to leave it.
        event->SelectedData()->Change("found", Ref<Managed>(kept), ListChangeType::Set);
        // The actor is added by hand because `Run` would start the event before the target list
        // could be filled.
        auto actor = Make<EventActor>(ActorType::Member);
        actor->memberIndex = 0;
        event->actor.Add(actor);
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(SelectionEntries(event, "found"), test.found) << test.name;
        EXPECT_EQ(passed->runs, test.found[0] == Ref<Managed>(kept) ? 0 : 1) << test.name;
        EXPECT_EQ(failed->runs, test.found[0] == Ref<Managed>(kept) ? 1 : 0) << test.name;
    }
}

// Without a type limit every item of the inventory is listed; with one, only the items of that type.
TEST_F(SelectionStepsTest, AllItemsListsTheWholeInventoryUnlessLimitedToAType) {
    StartGame();
    auto hero = Hero();
    hero->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    auto potion = hero->Inventory()->Items()->GetAll()[0];
    // The type ID 5 is set in both rounds and differs from the type of the potion. The potion is
    // therefore listed only while the limit is off, which also shows that the ID is ignored then.
    for (const auto& [limit, found] : {std::pair{false, List<Ref<Managed>>{potion}}, {true, List<Ref<Managed>>{}}}) {
        auto select = Next<SelectItemStep>(-1);
        select->allItems = true;
        select->limitItemType = limit;
        select->itemTypeID = 5;
        select->usedObject = Actor(0);
        select->selectedData = SelectionList("items");
        auto event = Run({select}, /*actors=*/1);
        EXPECT_EQ(SelectionEntries(event, "items"), found) << "limited: " << limit;
    }
}

}  // namespace
}  // namespace QarnFramework
