/*
 * Runs grid path, cell event and formation steps inside a battle event, because they work on the
 * grid path of the action that the event belongs to. Play wires the steps into a chain, starts an
 * action with the given path, fills the event's found objects and then lets the chain run; the
 * tests read the path, the grid, the game variables and the `passed` and `failed` counters. These
 * probes live as long as the fixture, so their counts add up over several Play calls in one test,
 * and tests compare either running totals or differences. The paths share the grid too, so an
 * earlier path is released before the next is built.
 */
#include "framework/events/steps/grid/grid_path_steps.h"

#include "engine/scene/transform.h"
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/targeting/use_range_check.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/grid/grid_cell_event_steps.h"
#include "framework/events/steps/grid_event_test.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StepRef = Ref<BaseEventStep>;
using Objects = List<Ref<WorldObject>>;

/// Runs steps one after another in the battle event of an action of the first hero, on a three by four grid on which
/// the first hero stands at 0,0. A check that fails goes to `failed`, the last step on to `passed`; the event then
/// holds, so that the action keeps its grid path.
class GridStepsTest : public GridEventTest {
protected:
    /// Plays the steps with the found objects given and the action's path set beforehand.
    Ref<ProbeAction> Play(const List<StepRef>& steps, const std::map<std::string, Objects>& found = {},
                          Ref<GridPath> path = nullptr) {
        // With a path given, PathOver has already released the earlier one before building it.
        // Without one, this is the place where the earlier reservation is dropped.
        if (!path) {
            ReleasePath();
        }
        // This poll step keeps the event waiting at index 0. Found objects can only be filled once
        // the action has started the event, and the steps under test must not run before that.
        auto start = New<ProbePollStep>();
        start->next = 1;
        List<StepRef> graph{start};
        // The graph holds `start` at 0, the n steps at 1 to n, `passed` at n + 1, `failed` at n +
        // 2 and `hold` at n + 3. With two steps, `passed` is 3, `failed` is 4 and `hold` is 5.
        const int passedIndex = steps.Count() + 1;
        for (auto step : steps) {
            // The list already contains `start`, so its count is this step's own index and one
            // more is the step after it. For the last step that is `passed`.
            step->next = graph.Count() + 1;
            // Only checks have a second exit. Any other extra exit, such as nextEvent of the cell
            // event step, is left for the test to wire.
            if (auto check = As<BaseEventCheckStep>(step)) {
                check->nextFail = passedIndex + 1;
            }
            graph.Add(step);
        }
        // Both exits lead to `hold`, which is never set done, so the event does not end and its
        // found objects and the action's path can still be read after Play returns.
        passed->next = passedIndex + 2;
        failed->next = passedIndex + 2;
        graph.Add(passed);
        graph.Add(failed);
        graph.Add(hold);
        event = New<BattleEvent>();
        event->step = graph;
        event->startIndex = 0;
        auto action = New<ProbeAction>(heroes[0]);
        action->planned = {event};
        action->CountFinishes();
        action->SetGridPath(path);
        action->PerformAction();
        // Remembered so that the next PathOver or Play can release this action's path.
        played = action;
        for (const auto& [key, objects] : found) {
            event->ChangeFoundObjects(key, objects, ListChangeType::Set);
        }
        // Releasing the poll step lets the chain run in the single frame that follows. Steps that
        // need more time have to be driven on by the test.
        start->done = true;
        Step();
        return action;
    }

    // The release has to come before the new path is built, since both may end on the same cell.
    // The path belongs to the first hero, who is also the user of the action that Play creates.
    Ref<GridPath> PathOver(const List<Cell>& cells, float cost = 0) {
        ReleasePath();
        return New<GridPath>(heroes[0], cells, cost);
    }

    /// An earlier path keeps its target cell reserved.
    void ReleasePath() {
        // Does nothing before the first Play or when the last action has no path.
        if (played && played->GridPath()) {
            played->GridPath()->Clear();
        }
    }

    Ref<ProbeCountStep> passed = New<ProbeCountStep>();
    Ref<ProbeCountStep> failed = New<ProbeCountStep>();
    Ref<ProbePollStep> hold = New<ProbePollStep>();
    Ref<BattleEvent> event;
    Ref<ProbeAction> played;
};

// Paths

TEST_F(GridStepsTest, SettingAPathWalksTheSelectedCellsUpToTheLastOneTheMoverMayStandOn) {
    // The selection runs 0,1 then 0,2 then 1,2, and the last of these is the wall. The path is cut
    // back to 0,2, which leaves two cells.
    Make(1, 2, kWall);
    auto set = New<SetGridPathsStep>();
    set->moveCost = New<EventFloat>(3.0f);
    set->moverObject = Found("mover");
    set->usedObject = Found("cells");
    auto action =
        Play({set}, {{"mover", ObjectsOf({heroes[0]})}, {"cells", ObjectsOf({At(0, 1), At(0, 2), At(1, 2)})}});
    auto path = action->GridPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->User(), heroes[0]);
    EXPECT_EQ(path->GetRemainingPathLength(), 2) << "the wall at the end is dropped";
    EXPECT_EQ(path->TargetCell(), At(0, 2));
    EXPECT_FLOAT_EQ(path->MoveCost(), 3.0f);
    EXPECT_EQ(passed->runs, 1);

    auto kept = PathOver({At(0, 1)});
    // No objects are stored under "nobody", so the step has no mover and must leave the action's
    // path alone.
    auto noMover = New<SetGridPathsStep>();
    noMover->moverObject = Found("nobody");
    EXPECT_EQ(Play({noMover}, {}, kept)->GridPath(), kept) << "without a mover the path stays as it was";
}

// Each case starts from a path over 0,1, 0,2 and 0,3, with a hero on the first cell, a wolf on the
// second and nobody on the third. Storing combatants from the last cell therefore yields an empty
// list. Removal goes by the selected cells and not by what was stored: All with combatants stores
// two objects but takes all three cells off the path.
TEST_F(GridStepsTest, StoringThePathTakesItsCellsOrTheCombatantsOnThem) {
    Stand(heroes[1], 0, 1);
    Stand(wolves[0], 0, 2);
    struct Case {
        GridPathCellSelection selection;
        bool storeCombatant;
        bool removeFromPath;
        Objects stored;
        int left;
    };
    using enum GridPathCellSelection;
    const List<Case> cases = {
        {Next, false, false, ObjectsOf({At(0, 1)}), 3},
        {Last, false, true, ObjectsOf({At(0, 3)}), 2},
        {All, false, false, ObjectsOf({At(0, 1), At(0, 2), At(0, 3)}), 3},
        {All, true, true, ObjectsOf({heroes[1], wolves[0]}), 0},
        {Last, true, false, {}, 3},
        {Next, true, false, ObjectsOf({heroes[1]}), 3},
    };
    for (const auto& [selection, storeCombatant, removeFromPath, stored, left] : cases) {
        auto store = New<StoreGridPathStep>();
        store->foundObject = StoreAs("path");
        store->cellSelection = selection;
        store->storeCombatant = storeCombatant;
        store->removeFromPath = removeFromPath;
        // A path is made anew for each case because removeFromPath uses it up.
        auto path = PathOver({At(0, 1), At(0, 2), At(0, 3)});
        Play({store}, {}, path);
        EXPECT_EQ(event->GetFoundObjects("path"), stored) << static_cast<int>(selection) << storeCombatant;
        EXPECT_EQ(path->GetRemainingPathLength(), left) << static_cast<int>(selection) << storeCombatant;
    }
}

// The first two steps take off 0,2 and then 0,1, so the third meets a path with no cells and must
// still go on to the check.
TEST_F(GridStepsTest, RemovingCellsFromAnEmptiedPathDoesNothingAndItsLengthIsThenZero) {
    auto path = PathOver({At(0, 1), At(0, 2)});
    auto removeLast = New<RemoveGridPathStep>();
    removeLast->cellSelection = GridPathCellSelection::Last;
    auto removeNext = New<RemoveGridPathStep>();
    auto again = New<RemoveGridPathStep>();
    auto empty = New<HasGridPathLeftStep>();
    empty->check->value = New<EventFloat>(0.0f);
    Play({removeLast, removeNext, again, empty}, {}, path);
    EXPECT_EQ(path->GetRemainingPathLength(), 0);
    EXPECT_EQ(passed->runs, 1) << "no cell is left";

    auto some = New<HasGridPathLeftStep>();
    some->check->type = ValueCheckType::IsGreater;
    some->check->value = New<EventFloat>(0.0f);
    Play({some}, {}, PathOver({At(0, 1)}));
    // This is the second pass counted since the test began: the empty path matched 0, and one cell
    // is greater than 0.
    EXPECT_EQ(passed->runs, 2);
    Play({New<HasGridPathLeftStep>()}, {}, nullptr);
    EXPECT_EQ(failed->runs, 1) << "without a path the check fails";
}

// The user stands on 0,0. In the first path 2,3 is out of reach and 0,1 is next to the user, so
// one cell is dropped and two stay. In the second neither 2,3 nor 2,2 can be the start, so nothing
// is left and the check fails.
TEST_F(GridStepsTest, AStartOutOfReachOfTheUserIsDroppedAndAPathWithNoneInReachIsCleared) {
    auto reachable = PathOver({At(2, 3), At(0, 1), At(0, 2)});
    Play({New<CheckGridPathStartStep>()}, {}, reachable);
    EXPECT_EQ(passed->runs, 1);
    EXPECT_EQ(reachable->GetRemainingPathLength(), 2);

    auto far = PathOver({At(2, 3), At(2, 2)});
    Play({New<CheckGridPathStartStep>()}, {}, far);
    EXPECT_EQ(failed->runs, 1);
    EXPECT_EQ(far->GetRemainingPathLength(), 0);
}

// The two halves build on each other. The first cost of 3 leaves a move range of 7 and sets the
// path's cost to 0, so the second consuming step has nothing to take. Ending the next path takes
// its cost of 2 once, from 7 to 5; paid twice it would leave 3.
TEST_F(GridStepsTest, TheMoveCostIsPaidOnceAndEndingAPathTwiceEndsItOnce) {
    auto consumed = PathOver({At(0, 1), At(0, 2)}, 3);
    Play({New<ConsumeGridPathCostStep>(), New<ConsumeGridPathCostStep>()}, {}, consumed);
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 7);
    EXPECT_FLOAT_EQ(consumed->MoveCost(), 0);

    auto ended = PathOver({At(0, 3)}, 2);
    Play({New<EndGridPathsStep>(), New<EndGridPathsStep>()}, {}, ended);
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(0, 3));
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 5);

    EXPECT_TRUE(Play({New<ClearGridPathStep>()}, {}, PathOver({At(0, 1)}))->GridPath().IsNull());
}

// The mover's path goes from 0,0 over 1,1 and 2,1 to 2,2, and each watcher has a range of 1. The
// hero on 1,0 and the wolf on 0,1 are 1 away from the start, still 1 away from 1,1 and 3 away from
// 2,2, so they are left at the last cell but not at the next one. The wolf on 2,3 is 5 away at
// first and 1 away from 2,2, so with checkMoveInRange it is found for the whole path but not for
// the next cell.
TEST_F(GridStepsTest, MovingAwayFindsTheWatchersWhoseRangeTheMoverLeaves) {
    // Everybody stands where the grid has them.
    for (auto [combatant, row, column] : {std::tuple{heroes[0], 0, 0}, std::tuple{heroes[1], 1, 0},
                                          std::tuple{wolves[0], 0, 1}, std::tuple{wolves[1], 2, 3}}) {
        Stand(combatant, row, column);
        combatant->WorldObject()->GetTransform()->SetPosition(PositionOf(At(row, column)));
    }
    auto range = New<BattleRangeSetting>();
    range->gridSettings->gridShapeType = GridShapeType::Range;
    range->gridSettings->gridRange = 1;
    struct Case {
        bool checkMoveInRange;
        GridPathCellSelection selection;
        List<Ref<Combatant>> found;
    };
    using enum GridPathCellSelection;
    const List<Case> cases = {
        {false, Last, {heroes[1], wolves[0]}},
        {false, Next, {}},
        {true, All, {wolves[1]}},
        {true, Next, {}},
    };
    for (const auto& [checkMoveInRange, selection, found] : cases) {
        auto step = New<GridMoveOutOfRangeStep>();
        step->useRangeCheck->type = UseRangeOriginType::Custom;
        step->useRangeCheck->range = range;
        step->userObject = Found("watchers");
        step->checkMoveInRange = checkMoveInRange;
        step->cellSelection = selection;
        step->storeUsers = true;
        step->foundObject = StoreAs("users");
        // The probes keep counting through the cases, so the exit taken by this case is read as a
        // difference.
        const int passedBefore = passed->runs;
        Play({step}, {{"watchers", ObjectsOf({heroes[1], wolves[0], wolves[1]})}},
             PathOver({At(1, 1), At(2, 1), At(2, 2)}));
        EXPECT_EQ(event->GetFoundObjects("users"), ObjectsOf(found)) << checkMoveInRange << static_cast<int>(selection);
        EXPECT_EQ(passed->runs - passedBefore, found.IsEmpty() ? 0 : 1) << checkMoveInRange;
    }
}

// Covers two layouts of saved step data. In the older one the check's type and value, or the
// change type and key, lie directly among the step's own keys, and SetData has to carry them into
// the nested `check` and `foundObject`. When those keys are absent, the nested settings keep their
// defaults, as the last part shows with empty data.
TEST_F(GridStepsTest, OlderPathStepsReadTheirCheckValueAndFoundObjectsFromTheStepsOwnKeys) {
    auto value = New<DataObject>();
    value->Set("value", 2.0f);
    auto older = New<DataObject>();
    older->Set("check", 0);
    older->Set("checkValue", value);
    auto left = New<HasGridPathLeftStep>();
    left->SetData(older);
    EXPECT_FLOAT_EQ(left->check->value->value, 2.0f);
    // The path has two cells and the value read from the old data is 2, so the check with type 0
    // passes on equality.
    Play({left}, {}, PathOver({At(0, 1), At(0, 2)}));
    EXPECT_EQ(passed->runs, 1);

    auto key = New<DataObject>();
    key->Set("value", std::string_view("path"));
    auto flat = New<DataObject>();
    flat->Set("changeType", static_cast<int>(ListChangeType::Set));
    flat->Set("objectKey", key);
    auto store = New<StoreGridPathStep>();
    store->SetData(flat);
    EXPECT_EQ(store->foundObject->changeType, ListChangeType::Set);
    EXPECT_EQ(store->foundObject->objectKey->value, "path");
    auto current = New<StoreGridPathStep>();
    current->SetData(New<DataObject>());
    EXPECT_EQ(current->foundObject->changeType, ListChangeType::Add) << "today's data keeps its own record";
}

// Cell events

/// A cell event that runs a game event, which adds 1 to the game variable `key` after `delay` seconds.
Ref<GridCellEvent> Counting(GridCellEventStartType startType, const std::string& key, float delay = -1) {
    // The graph is built as an ordinary event first and then handed to an asset as data, since a
    // cell event refers to its game event through an asset source.
    auto steps = Make<GameEvent>();
    auto add = Make<ProbeAddStep>();
    add->key = key;
    // The poll step is never set done, so it leaves by its timeout, and the failing exit is the
    // one that leads to the adding step at index 1. With the default delay of -1 there is no
    // waiting step and the adding step is itself at index 0.
    if (delay > 0) {
        auto wait = Make<ProbePollStep>();
        wait->timeout = delay;
        wait->nextFail = 1;
        steps->step = {wait, add};
    } else {
        steps->step = {add};
    }
    steps->startIndex = 0;
    auto asset = Make<QarnGameEvent>();
    asset->SetData(steps->GetData()->GetDataFile("event"));
    auto event = Make<GridCellEvent>();
    event->type = GridCellEventType::GameEvent;
    event->startType = startType;
    event->gameEvent = Make<AssetSource<QarnGameEvent>>();
    event->gameEvent->Set(asset);
    return event;
}

float Counted(const std::string& key) {
    return Qarn::Game()->Variables()->GetFloat(key);
}

// Asking for Any runs the events of every occasion, while asking for one occasion runs that one
// and the events marked Any. EndTurn therefore still runs "any" although no event on the cell is
// made for it. Cell 0,2 has no events, which shows the ordinary exit.
TEST_F(GridStepsTest, ACellEventStepRunsTheEventsOfItsOccasionAndTheOnesForAnyAtTheEventsExit) {
    using enum GridCellEventStartType;
    struct Case {
        GridCellEventStartType startType;
        int cellColumn;
        std::map<std::string, float> counts;
    };
    const List<Case> cases = {
        {Any, 1, {{"to", 1}, {"any", 1}, {"start", 1}}},
        {MoveTo, 1, {{"to", 1}, {"any", 1}, {"start", 0}}},
        {EndTurn, 1, {{"to", 0}, {"any", 1}, {"start", 0}}},
        {MoveTo, 2, {{"to", 0}, {"any", 0}, {"start", 0}}},
    };
    for (const auto& [startType, column, counts] : cases) {
        for (const auto& [key, count] : counts) {
            // Game variables outlast a single Play, so the counters go back to 0 before each case.
            Qarn::Game()->Variables()->Set(key, 0.0f);
        }
        At(0, 1)->cellEvent = {Counting(MoveTo, "to"), Counting(Any, "any"), Counting(StartTurn, "start")};
        auto run = New<GridCellEventStep>();
        run->startType = startType;
        run->cellObject = Found("cells");
        run->combatantObject = Found("targets");
        run->useEventNextSlot = true;
        const int passedBefore = passed->runs;
        // The probe on the failing exit is borrowed here for the event exit; the step under test
        // has no failing exit of its own.
        const int eventsBefore = failed->runs;
        // With one step in the chain, `start` is 0, the step 1, `passed` 2 and `failed` 3. Play
        // sets `next` but leaves this exit as it is, so it can be wired beforehand.
        run->nextEvent = 3;  // the step that a failed check takes
        Play({run}, {{"cells", ObjectsOf({At(0, column)})}, {"targets", ObjectsOf({heroes[0]})}});
        // The "any" event runs whenever the cell has events, whichever occasion is asked for, so
        // its expected count tells which exit is due.
        const bool ran = counts.at("any") > 0;
        for (const auto& [key, count] : counts) {
            EXPECT_FLOAT_EQ(Counted(key), count) << static_cast<int>(startType) << key;
        }
        EXPECT_EQ(failed->runs - eventsBefore, ran ? 1 : 0) << static_cast<int>(startType);
        EXPECT_EQ(passed->runs - passedBefore, ran ? 0 : 1) << static_cast<int>(startType);
    }
}

// The event on the cell adds to "late" after 1 second. Right after Play a waiting step has not
// reached `passed`, and one that does not wait has. After 1.5 seconds both have passed once and
// the cell's event has run in both, so going on early does not cut it off.
TEST_F(GridStepsTest, ACellEventStepThatWaitsGoesOnWhenTheEventsAreOver) {
    At(0, 1)->cellEvent = {Counting(GridCellEventStartType::MoveTo, "late", 1.0f)};
    for (const bool wait : {true, false}) {
        Qarn::Game()->Variables()->Set("late", 0.0f);
        auto run = New<GridCellEventStep>();
        run->startType = GridCellEventStartType::MoveTo;
        run->cellObject = Found("cells");
        run->combatantObject = Found("targets");
        run->wait = wait;
        const int before = passed->runs;
        Play({run}, {{"cells", ObjectsOf({At(0, 1)})}, {"targets", ObjectsOf({heroes[0]})}});
        EXPECT_EQ(passed->runs - before, wait ? 0 : 1) << wait;
        StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(Counted("late"), 1) << wait;
        EXPECT_EQ(passed->runs - before, 1) << wait;
    }
}

TEST_F(GridStepsTest, ATemporaryCellEventIsReplacedUnderItsKeyTestedAndRemoved) {
    // The removal value of 2 is given even for EndAfter::None, so that the later check can show it
    // is ignored there.
    auto add = [](const std::string& key, EndAfter removeType) {
        auto step = New<AddTemporaryCellEventStep>();
        step->cellObject = Found("cells");
        step->eventKey = New<EventString>(key);
        step->cellEvent->startType = GridCellEventStartType::EndTurn;
        step->removeType = removeType;
        step->removeAfter = New<EventFloat>(2.0f);
        return step;
    };
    auto has = [](const std::string& key, bool any) {
        auto step = New<HasTemporaryCellEventStep>();
        step->cellObject = Found("cells");
        step->eventKey = New<EventString>(key);
        step->any = any;
        return step;
    };
    const std::map<std::string, Objects> cells = {{"cells", ObjectsOf({At(0, 1), At(0, 2)})}};
    Play({add("fire", EndAfter::None), add("fire", EndAfter::Turn), add("ice", EndAfter::None)}, cells);
    List<Ref<GridCellEventCall>> calls;
    // Asking with Any also returns events that are set to start at EndTurn, as these are. The cell
    // 0,2 is the second of the two that were given, so this shows too that the step adds its event
    // to more than the first cell.
    At(0, 2)->GetCellEvents(calls, GridCellEventStartType::Any);
    ASSERT_EQ(calls.Count(), 2) << "the second fire replaced the first";
    auto fire = As<TemporaryGridCellEvent>(calls[0]->settings);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->RemoveType(), EndAfter::Turn);
    EXPECT_FLOAT_EQ(fire->RemoveAfter(), 2.0f);
    EXPECT_EQ(fire->startType, GridCellEventStartType::EndTurn);
    EXPECT_FLOAT_EQ(As<TemporaryGridCellEvent>(calls[1]->settings)->RemoveAfter(), -1.0f)
        << "no removal value without a removal";

    auto removeFire = New<RemoveTemporaryCellEventStep>();
    removeFire->cellObject = Found("cells");
    removeFire->eventKey = New<EventString>("fire");
    Play({removeFire, has("fire", false)}, cells);
    // The counters run on through the five Play calls: adding passes, the missing fire fails, ice
    // passes, the check after clearing fails, and the check without cells fails. That makes two
    // passes and three failures.
    EXPECT_EQ(failed->runs, 1);
    Play({has("ice", false)}, cells);
    EXPECT_EQ(passed->runs, 2) << "the adding steps went on once";

    auto clear = New<RemoveTemporaryCellEventStep>();
    clear->cellObject = Found("cells");
    // No key is set on this step; `all` takes off whatever temporary events the cells still have.
    clear->all = true;
    Play({clear, has("", true)}, cells);
    EXPECT_EQ(failed->runs, 2);
    Play({has("ice", true)}, {});
    EXPECT_EQ(failed->runs, 3) << "no cells: failed";
}

// Formations

TEST_F(GridStepsTest, FormationStepsStartTestAndBreakTheGroupsFormation) {
    // With isGroupLeader off, the combatant that starts the formation leads it. The use step
    // starts it for each object of "party" in turn, first for heroes[0] and then for heroes[1], so
    // the second start decides the leader.
    auto formation = New<BattleGridFormation>("Wedge");
    formation->leader->isLocalSpace = false;
    formation->leader->isGroupLeader = false;
    // A formation's place in this list is its ID in the checks: Wedge is 0 and Line is 1.
    Qarn::BattleGridFormations()->data = {formation, New<BattleGridFormation>("Line")};
    Stand(heroes[1], 1, 0);
    StartFight(BattleSystemType::RealTime);
    const std::map<std::string, Objects> party = {{"party", ObjectsOf({heroes[0], heroes[1]})},
                                                  {"second", ObjectsOf({heroes[1]})}};
    auto leaderOf = [](const std::string& key, Needed needed) {
        auto step = New<IsGridFormationLeaderStep>();
        step->usedObject = Found(key);
        step->needed = needed;
        return step;
    };
    auto inFormation = [](int formationID) {
        auto step = New<InGridFormationStep>();
        step->usedObject = Found("party");
        // A negative ID stands here for a check that accepts any formation.
        step->anyFormation = formationID < 0;
        step->formationID = formationID;
        return step;
    };
    Play({leaderOf("party", Needed::One)}, party);
    EXPECT_EQ(failed->runs, 1) << "no formation: every combatant fails";

    auto use = New<UseGridFormationStep>();
    use->usedObject = Found("party");
    Play({use}, party);
    auto group = heroes[0]->Group();
    ASSERT_TRUE(group->InGridFormation());
    EXPECT_EQ(group->GridFormation()->Leader(), heroes[1]) << "the last start wins";

    struct Case {
        StepRef check;
        bool passes;
    };
    // The leader is heroes[1]. "party" holds both heroes, so it fails under All and passes under
    // One, whereas "second" holds the leader alone and passes under All. A key without objects
    // fails even under One. Wedge is in use, so asking for ID 1 fails.
    const List<Case> cases = {
        {leaderOf("party", Needed::All), false},
        {leaderOf("party", Needed::One), true},
        {leaderOf("second", Needed::All), true},
        {leaderOf("nobody", Needed::One), false},
        {inFormation(-1), true},
        {inFormation(0), true},
        {inFormation(1), false},
    };
    for (int index = 0; index < cases.Count(); ++index) {
        const int before = passed->runs;
        Play({cases[index].check}, party);
        EXPECT_EQ(passed->runs - before, cases[index].passes ? 1 : 0) << index;
    }

    // The grid is kept here so that it can be put back; the same breaking step is then played once
    // without it and once with it.
    auto grid = TheBattle()->Grid();
    TheBattle()->SetGrid(nullptr);
    auto breakAny = New<BreakGridFormationStep>();
    breakAny->usedObject = Found("party");
    Play({breakAny}, party);
    EXPECT_TRUE(group->InGridFormation()) << "without a grid nothing changes";
    TheBattle()->SetGrid(grid);
    Play({breakAny}, party);
    EXPECT_FALSE(group->InGridFormation());
}

// The leader stands on 0,0 and the formation's one position lies on cell 1,0. It is held by the
// second hero, who stands either on 0,3, which is 4 steps from that cell, or on the cell itself.
TEST_F(GridStepsTest, AFormationIsFinishedWhenEveryHolderWithinTheDistanceStandsOnItsPosition) {
    auto formation = New<BattleGridFormation>("Pair");
    formation->leader->isLocalSpace = false;
    auto position = New<BattleGridFormationPosition>();
    position->coord->x = 1;
    formation->position.Add(position);
    Qarn::BattleGridFormations()->data = {formation};
    Stand(heroes[1], 0, 3);
    StartFight(BattleSystemType::RealTime);
    // The formation is started directly and not through a step, so that the first hero is certain
    // to lead. The assertion after it makes sure that the other hero holds the position, which the
    // cases rely on.
    heroes[0]->Group()->GridFormation()->InitFormation(0, heroes[0]);
    ASSERT_EQ(heroes[0]->Group()->GridFormation()->Positions()[0]->Combatant(), heroes[1]);
    const std::map<std::string, Objects> party = {{"party", ObjectsOf({heroes[0], heroes[1]})}};

    auto finished = [](bool checkGridDistance, float distance) {
        auto step = New<GridFormationFinishedStep>();
        step->usedObject = Found("party");
        step->checkGridDistance = checkGridDistance;
        step->distance = New<EventFloat>(distance);
        return step;
    };
    auto onPosition = [](Needed needed) {
        auto step = New<InGridFormationPositionStep>();
        step->usedObject = Found("party");
        step->needed = needed;
        return step;
    };
    auto possible = New<GridFormationPossibleStep>();
    possible->usedObject = Found("party");
    struct Case {
        StepRef check;
        bool away;
        bool passes;
    };
    // The distance counts only when asked for, and a holder farther away than it does not count.
    const List<Case> cases = {
        {finished(false, 2), true, false},      {finished(true, 9.7f), true, false},    {finished(true, 2), true, true},
        {onPosition(Needed::All), true, false}, {onPosition(Needed::One), true, true},  {possible, true, true},
        {finished(false, 0), false, true},      {onPosition(Needed::All), false, true},
    };
    for (int index = 0; index < cases.Count(); ++index) {
        const auto& [check, away, passes] = cases[index];
        // Moves the holder to the far cell or onto the position before each case, so the cases do
        // not depend on their order.
        heroes[1]->Grid()->SetCell(away ? At(0, 3) : At(1, 0));
        const int before = passed->runs;
        Play({check}, party);
        EXPECT_EQ(passed->runs - before, passes ? 1 : 0) << index;
    }
    Make(1, 0, kWall);
    Play({possible}, party);
    // Three of the cases above fail, and this check adds the fourth failure to the running count.
    EXPECT_EQ(failed->runs, 4) << "a walled position cell rules the formation out";
}

}  // namespace
}  // namespace QarnFramework
