/*
 * Runs grid steps in a plain game event with no action behind it and checks cells, combatants,
 * stored objects and rotations. Play puts the given objects into the event under their keys,
 * starts it and leaves the result in `event`, `passed` and `failed`; Passes and Stored read from
 * there. The chain runs inside StartEvent up to the first step that waits, so most checks need no
 * frame. Both probes are set back to 0 by each Play, so counts refer to the latest one. Tests that
 * turn objects over time tick the event themselves.
 */
#include "engine/scene/transform.h"
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/grid_deployment_cell.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/grid/grid_battle_steps.h"
#include "framework/events/steps/grid/grid_cell_steps.h"
#include "framework/events/steps/grid/grid_check_steps.h"
#include "framework/events/steps/grid/grid_rotation_steps.h"
#include "framework/events/steps/grid_event_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StepRef = Ref<BaseEventStep>;
using Objects = List<Ref<WorldObject>>;

/// Runs grid steps in a game event, one after another; a check that fails goes to `failed`, the last step on to
/// `passed`.
class GridEventStepsTest : public GridEventTest {
protected:
    /// Starts the steps with the found objects given.
    Ref<GameEvent> Play(const List<StepRef>& steps, const std::map<std::string, Objects>& found = {}) {
        passed->runs = 0;
        failed->runs = 0;
        List<StepRef> graph;
        // The n steps take the indices 0 to n - 1, `passed` is n and `failed` is n + 1. The exits
        // are wired anew on each call, so a step object can be played again, alone or in another
        // chain.
        const int passedIndex = steps.Count();
        for (auto step : steps) {
            step->next = graph.Count() + 1;
            if (auto check = As<BaseEventCheckStep>(step)) {
                check->nextFail = passedIndex + 1;
            }
            graph.Add(step);
        }
        // Index n + 2 lies just past the end of the graph, so both probes end the event.
        passed->next = passedIndex + 2;
        failed->next = passedIndex + 2;
        graph.Add(passed);
        graph.Add(failed);
        event = New<GameEvent>();
        event->step = graph;
        event->startIndex = 0;
        // Keeps the found objects when the event is over, so that Stored can still read the
        // results after Play has returned.
        event->clearFoundObjects = false;
        // The objects go in before the start, because the first steps already run inside
        // StartEvent.
        for (const auto& [key, objects] : found) {
            event->ChangeFoundObjects(key, objects, ListChangeType::Set);
        }
        event->StartEvent(nullptr, nullptr);
        return event;
    }

    /// Whether a check passes over the found objects.
    bool Passes(StepRef check, const std::map<std::string, Objects>& found) {
        Play({check}, found);
        // The check has to decide at once and take exactly one exit. A step that is still waiting
        // would leave both counts at 0 and be reported here instead of passing for a failed check.
        EXPECT_EQ(passed->runs + failed->runs, 1);
        return passed->runs == 1;
    }

    // Reads from the event of the latest Play; each Play makes a new one, so results stored
    // earlier are gone.
    Objects Stored(const std::string& key) { return event->GetFoundObjects(key); }

    Ref<ProbeCountStep> passed = New<ProbeCountStep>();
    Ref<ProbeCountStep> failed = New<ProbeCountStep>();
    Ref<GameEvent> event;
};

// Questions about single cells

TEST_F(GridEventStepsTest, CellChecksNeedEveryObjectOrOneAndAnObjectWithoutACellFails) {
    Make(1, 1, kWall);
    Stand(heroes[1], 0, 1);
    const auto emptyCells = ObjectsOf({At(2, 0), At(2, 1)});
    auto withHero = emptyCells;
    withHero.Add(heroes[1]->WorldObject());  // a combatant, not a cell, for the checks of a cell's own state
    struct Case {
        std::string what;
        std::function<StepRef(Needed)> make;
        Objects objects;
        bool all, one;
    };
    auto empty = [](Needed needed) {
        auto step = New<IsGridCellEmptyStep>();
        step->cellObject = Found("cells");
        step->needed = needed;
        return StepRef(step);
    };
    auto blocked = [](Needed needed) {
        auto step = New<IsGridCellBlockedStep>();
        step->cellObject = Found("cells");
        step->needed = needed;
        return StepRef(step);
    };
    auto wall = [](Needed needed) {
        auto step = New<CheckGridCellTypeStep>();
        step->cellObject = Found("cells");
        step->needed = needed;
        // Either type in the list is enough: the cell on 1,1 is a wall and not a marsh, and still
        // passes.
        step->gridCellTypeID = {kMarsh, kWall};
        return StepRef(step);
    };
    const List<Case> cases = {
        {"empty cells", empty, emptyCells, true, true},
        {"empty cells and a combatant", empty, withHero, false, true},
        {"an occupied cell", empty, ObjectsOf({At(0, 1)}), false, false},
        {"nothing", empty, {}, false, false},
        {"a wall and ground", blocked, ObjectsOf({At(1, 1), At(2, 2)}), false, true},
        {"a wall", blocked, ObjectsOf({At(1, 1)}), true, true},
        {"a wall and the cell of a combatant", wall, {At(1, 1)->Object(), heroes[1]->WorldObject()}, false, true},
        {"the cell of a combatant", wall, {heroes[1]->WorldObject()}, false, false},
    };
    for (const auto& [what, make, objects, all, one] : cases) {
        EXPECT_EQ(Passes(make(Needed::All), {{"cells", objects}}), all) << what << " under All";
        EXPECT_EQ(Passes(make(Needed::One), {{"cells", objects}}), one) << what << " under One";
    }
}

// Questions about pairs of cells

TEST_F(GridEventStepsTest, DistancesAreCheckedForEveryPairOfCellsOrOfTheCombatantsOnThem) {
    Stand(wolves[0], 2, 3);
    auto distance = [](bool firstCombatant, bool secondCombatant, ValueCheckType type, float value, Needed needed) {
        auto step = New<CheckGridDistanceStep>();
        step->cellObject = Found("first");
        step->checkCellCombatant = firstCombatant;
        step->cellObject2 = Found("second");
        step->checkCellCombatant2 = secondCombatant;
        step->needed = needed;
        step->check->type = type;
        step->check->value = New<EventFloat>(value);
        return step;
    };
    using enum ValueCheckType;
    const Objects hero = {heroes[0]->WorldObject()};
    const Objects cells = ObjectsOf({At(0, 2), At(2, 3)});
    // Square cells without diagonal steps: 0,0 lies 2 from 0,2 and 5 from 2,3.
    EXPECT_TRUE(Passes(distance(false, false, IsLess, 6, Needed::All), {{"first", hero}, {"second", cells}}));
    EXPECT_FALSE(Passes(distance(false, false, IsLess, 3, Needed::All), {{"first", hero}, {"second", cells}}));
    EXPECT_TRUE(Passes(distance(false, false, IsLess, 3, Needed::One), {{"first", hero}, {"second", cells}}));
    EXPECT_FALSE(Passes(distance(false, false, IsLess, 6, Needed::All), {{"first", hero}, {"second", {}}}))
        << "no pair is examined";
    EXPECT_FALSE(Passes(distance(false, false, IsLess, 6, Needed::One), {{"first", hero}, {"second", {}}}));
    // Only the second cell has a combatant: the empty one is left out.
    EXPECT_TRUE(Passes(distance(false, true, IsEqual, 5, Needed::All), {{"first", hero}, {"second", cells}}));
    EXPECT_TRUE(Passes(distance(true, true, IsEqual, 5, Needed::All), {{"first", hero}, {"second", cells}}));
    EXPECT_FALSE(
        Passes(distance(false, true, IsEqual, 5, Needed::All), {{"first", hero}, {"second", ObjectsOf({At(0, 2)})}}))
        << "a list whose cells are all left out examines nothing";

    // Older steps kept the check's type and its bounds on the step: 4 was an inclusive range.
    auto old = New<CheckGridDistanceStep>();
    auto data = old->GetData();
    // The old values are written into the step's current data and read back. The range then runs
    // from 1 to 2 with both ends included, so the cell at distance 2 passes and the one at
    // distance 3 does not.
    data->Set("check", 4);
    data->Set("distance", New<EventFloat>(1.0F)->GetData());
    data->Set("distance2", New<EventFloat>(2.0F)->GetData());
    old->SetData(data);
    EXPECT_EQ(old->check->type, RangeInclusive);
    old->cellObject = Found("first");
    old->cellObject2 = Found("second");
    EXPECT_TRUE(Passes(old, {{"first", hero}, {"second", ObjectsOf({At(0, 2)})}}));
    EXPECT_FALSE(Passes(old, {{"first", hero}, {"second", ObjectsOf({At(0, 3)})}}));
}

// From 0,0 the cells 1,1 and 2,2 are as many rows away as columns and so lie on a diagonal, while
// 1,2 is one row and two columns away. One such cell is enough to fail the check, unless only
// combatants' cells count and it is empty.
TEST_F(GridEventStepsTest, DiagonalCellsAreFoundOnSquareGridsOnly) {
    Stand(wolves[0], 2, 2);
    auto diagonal = [](bool secondCombatant) {
        auto step = New<IsGridCellDiagonalStep>();
        step->cellObject = Found("first");
        step->cellObject2 = Found("second");
        step->checkCellCombatant2 = secondCombatant;
        return step;
    };
    const Objects hero = ObjectsOf({At(0, 0)});
    EXPECT_TRUE(Passes(diagonal(false), {{"first", hero}, {"second", ObjectsOf({At(1, 1), At(2, 2)})}}));
    EXPECT_FALSE(Passes(diagonal(false), {{"first", hero}, {"second", ObjectsOf({At(1, 1), At(1, 2)})}}));
    EXPECT_TRUE(Passes(diagonal(true), {{"first", hero}, {"second", ObjectsOf({At(1, 2), At(2, 2)})}}))
        << "the empty cell is left out";
    UseGrid(BattleGridType::Hexagonal);
    EXPECT_FALSE(Passes(diagonal(false), {{"first", hero}, {"second", ObjectsOf({At(1, 1)})}}));
}

// Cells and coordinates

TEST_F(GridEventStepsTest, ACoordinateFindsItsCellOrTheCombatantOnItAndACellsCoordinateIsWrittenToAVariable) {
    Stand(wolves[0], 1, 2);
    auto find = [](Vector3 coordinate, bool storeCombatant) {
        auto step = New<GridCellFromCoordinateStep>();
        step->foundObject = StoreAs("found");
        step->storeCombatant = storeCombatant;
        step->coordinate = New<EventVector3>(coordinate);
        return step;
    };
    const Vector3 coordinate = At(1, 2)->CubeCoord().ToVector3();
    // Rounding would carry the added 0.7 to the next coordinate, so finding the same cell shows
    // that the fraction is cut off.
    Play({find(coordinate + Vector3{0.7F, 0.2F, -0.4F}, false)});
    EXPECT_EQ(Stored("found"), ObjectsOf({At(1, 2)})) << "the components are truncated";
    Play({find(coordinate, true)});
    EXPECT_EQ(Stored("found"), ObjectsOf({wolves[0]}));
    Play({find(At(2, 2)->CubeCoord().ToVector3(), true)});
    EXPECT_TRUE(Stored("found").IsEmpty()) << "an empty cell stores nothing";

    auto write = New<GridCellToVariableStep>();
    auto data = write->GetData();
    data->Set("origin", 1);  // older steps kept the origin in their own data
    write->SetData(data);
    EXPECT_EQ(write->variableOrigin->origin, VariableOrigin::Global);
    // The wolf's object is given and not a cell, so the coordinate written is that of the cell it
    // stands on.
    write->cellObject = Found("wolf");
    write->key = New<EventString>("coordinate");
    Play({write}, {{"wolf", ObjectsOf({wolves[0]})}});
    EXPECT_EQ(Qarn::Game()->Variables()->GetVector3("coordinate"), coordinate);
}

// Who stands where

TEST_F(GridEventStepsTest, ACombatantIsPutOnAsGuestOntoOrOffCells) {
    Stand(wolves[0], 1, 1);
    auto set = [](SetCellCombatantType type, bool placeAtCell = false) {
        auto step = New<SetGridCellCombatantStep>();
        step->combatantObject = Found("who");
        step->cellObject = Found("cells");
        step->setType = type;
        step->placeAtCell = placeAtCell;
        return step;
    };
    const Objects hero = ObjectsOf({heroes[1]});
    using enum SetCellCombatantType;
    Play({set(Combatant)}, {{"who", hero}, {"cells", ObjectsOf({At(1, 1)})}});
    EXPECT_EQ(At(1, 1)->Combatant(), wolves[0]) << "an occupied cell takes nobody";
    EXPECT_FALSE(heroes[1]->Grid()->Cell());

    // Cell 1,1 is held by the wolf, so 2,0 is used, and 2,1 stays free although it was offered as
    // well. With placeAtCell the hero's object is also moved to the cell, which the position check
    // relies on.
    Play({set(Combatant, true)}, {{"who", hero}, {"cells", ObjectsOf({At(1, 1), At(2, 0), At(2, 1)})}});
    EXPECT_EQ(heroes[1]->Grid()->Cell(), At(2, 0)) << "the first cell that takes it";
    EXPECT_FALSE(At(2, 1)->Combatant());
    EXPECT_EQ(PositionOf(heroes[1]), PositionOf(At(2, 0)));

    Play({set(Guest)}, {{"who", ObjectsOf({wolves[1]})}, {"cells", ObjectsOf({At(0, 0), At(1, 1), At(2, 0)})}});
    for (auto cell : {At(0, 0), At(1, 1), At(2, 0)}) {
        EXPECT_TRUE(cell->IsGuest(wolves[1])) << cell->row << "," << cell->column;
    }

    Play({set(Remove)}, {{"who", hero}, {"cells", ObjectsOf({At(2, 0)})}});
    EXPECT_FALSE(At(2, 0)->Combatant());
    EXPECT_FALSE(heroes[1]->Grid()->Cell());

    Play({set(Move)}, {{"who", ObjectsOf({heroes[0]})}, {"cells", ObjectsOf({At(1, 1)})}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(1, 1));
    EXPECT_TRUE(At(1, 1)->IsGuest(heroes[0])) << "walking onto a taken cell makes a guest";
    EXPECT_FALSE(At(0, 0)->Combatant());

    // The hero's object is placed over 2,3, which is now a wall, and no cells are given. Of its
    // neighbours 1,3 is a wall too, which leaves 2,2 as the nearest one.
    Make(2, 3, kWall);
    Make(1, 3, kWall);
    auto nearest = set(Combatant);
    nearest->useNearestCell = true;
    heroes[1]->WorldObject()->GetTransform()->SetPosition(PositionOf(At(2, 3)));
    Play({nearest}, {{"who", hero}});
    EXPECT_EQ(heroes[1]->Grid()->Cell(), At(2, 2)) << "the unblocked cell nearest to it";
}

// One side is given as a combatant and the other as a cell; both lead to the cell concerned. After
// the refused swap with the wall the hero is still on 2,3, and the event goes on all the same.
TEST_F(GridEventStepsTest, TwoCellsSwapTheirOccupantsUnlessOneIsBlocked) {
    Stand(wolves[0], 2, 3);
    auto swap = New<SwapGridCellCombatantsStep>();
    swap->cellObject = Found("first");
    swap->cellObject2 = Found("second");
    swap->placeAtCell = true;
    Play({swap}, {{"first", ObjectsOf({heroes[0]})}, {"second", ObjectsOf({At(2, 3)})}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(2, 3));
    EXPECT_EQ(wolves[0]->Grid()->Cell(), At(0, 0));
    EXPECT_EQ(PositionOf(wolves[0]), PositionOf(At(0, 0)));

    Make(1, 1, kWall);
    Play({swap}, {{"first", ObjectsOf({heroes[0]})}, {"second", ObjectsOf({At(1, 1)})}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(2, 3));
    EXPECT_EQ(passed->runs, 1);
}

// Loading works only while the stored cell is free. The refused load does not use up what was
// stored: once the wolf has left 0,0, the same step puts the hero back there, its object included.
// The second hero has no cell, so nothing is stored for it, and passing it along to the later
// steps does no harm.
TEST_F(GridEventStepsTest, AStoredCellPutsTheCombatantBackWhileItIsFree) {
    auto store = [](DataStoreType type) {
        auto step = New<StoreCombatantCellStep>();
        step->type = type;
        step->usedObject = Found("who");
        return step;
    };
    const Objects both = ObjectsOf({heroes[0], heroes[1]});
    Play({store(DataStoreType::Save)}, {{"who", both}});
    EXPECT_TRUE(heroes[0]->Grid()->HasStoredCell());
    EXPECT_FALSE(heroes[1]->Grid()->HasStoredCell()) << "it stands on no cell";

    heroes[0]->Grid()->SetCell(At(2, 2));
    Stand(wolves[0], 0, 0);
    Play({store(DataStoreType::Load)}, {{"who", both}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(2, 2)) << "the stored cell is taken";

    wolves[0]->Grid()->SetCell(At(1, 3));
    Play({store(DataStoreType::Load)}, {{"who", both}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(0, 0));
    EXPECT_EQ(PositionOf(heroes[0]), PositionOf(At(0, 0)));

    Play({store(DataStoreType::Clear)}, {{"who", both}});
    EXPECT_FALSE(heroes[0]->Grid()->Stored()->IsStored());
}

// Cells of ranges and paths

TEST_F(GridEventStepsTest, TheCellsOfARangeAreStoredNearestFirstAndAPathNeedsAUser) {
    Stand(wolves[0], 0, 2);
    auto cells = [](StoreGridCellType type, bool storeCombatants) {
        auto step = New<StoreGridCellsStep>();
        step->foundObject = StoreAs("stored");
        step->usedObject = Found("origin");
        step->type = type;
        step->storeCombatants = storeCombatants;
        step->gridRange = New<GridRangeSetting>();
        step->gridRange->gridShapeType = GridShapeType::Range;
        step->gridRange->gridRange = 2;
        step->pathObject = Found("target");
        return step;
    };
    const Objects origin = ObjectsOf({At(0, 1)});
    Play({cells(StoreGridCellType::Custom, false)}, {{"origin", origin}});
    const auto stored = Stored("stored");
    ASSERT_FALSE(stored.IsEmpty());
    EXPECT_EQ(stored[0], At(0, 1)->Object()) << "the origin itself comes first";
    EXPECT_FALSE(stored.Contains(At(2, 3)->Object())) << "too far";
    EXPECT_TRUE(stored.Contains(At(2, 1)->Object()));

    // Older steps kept the found-object settings on the step; the range here is that of a template.
    auto older = New<StoreGridCellsStep>();
    // The change type and key are added at the top level of the step's data, and the result
    // appears under "old", which shows that both were taken over.
    auto data = older->GetData();
    data->Set("changeType", static_cast<int>(ListChangeType::Set));
    data->Set("objectKey", New<EventString>("old")->GetData());
    older->SetData(data);
    older->usedObject = Found("origin");
    // The template's own settings are changed here, and the step picks them up because it is not
    // told to use a custom range.
    auto template0 = Qarn::BattleRangeTemplates()->Get(0)->range->gridSettings;
    template0->gridShapeType = GridShapeType::Range;
    template0->gridRange = 1;
    Play({older}, {{"origin", origin}});
    const auto near = Stored("old");
    // Around 0,1 a range of 1 covers the cell itself, 0,0, 0,2 and 1,1. There is no row above it,
    // so four cells are stored and not five.
    ASSERT_EQ(near.Count(), 4);
    EXPECT_EQ(near[0], At(0, 1)->Object());
    for (auto cell : ObjectsOf({At(0, 0), At(0, 2), At(1, 1)})) {
        EXPECT_TRUE(near.Contains(cell));
    }

    const Objects hero = ObjectsOf({At(0, 0)});
    // This wolf is 5 away from 0,0 and must not be found with a range of 2, while the one on 0,2
    // lies just within it.
    Stand(wolves[1], 2, 3);
    Play({cells(StoreGridCellType::Custom, true)}, {{"origin", hero}});
    EXPECT_EQ(Stored("stored"), ObjectsOf({heroes[0], wolves[0]})) << "around the combatant on the origin";

    Play({cells(StoreGridCellType::Path, false)}, {{"origin", hero}, {"target", ObjectsOf({At(2, 0)})}});
    EXPECT_EQ(Stored("stored"), ObjectsOf({At(1, 0), At(2, 0)})) << "the path without its start";

    auto noUser = cells(StoreGridCellType::Path, false);
    // Nobody stands on 2,2, so the path has no user and the result is empty. Set is needed to see
    // this: an addition of nothing would leave the hero's cell that was stored beforehand.
    noUser->foundObject->changeType = ListChangeType::Set;
    Play({noUser}, {{"origin", ObjectsOf({At(2, 2)})}, {"target", ObjectsOf({At(2, 0)})}, {"stored", hero}});
    EXPECT_TRUE(Stored("stored").IsEmpty()) << "an empty list replaces what was stored";
}

// The battle's grid

TEST_F(GridEventStepsTest, TheBattlesGridIsTheNearestOrOneOnTheObjectsOrNone) {
    auto first = TheBattle()->Grid();
    auto other = NewGrid(1, 1);
    other->Object()->GetTransform()->SetPosition({40, 0, 0});
    auto set = [](GridUseBattleType type) {
        auto step = New<SetBattleGridStep>();
        step->gridUseType = type;
        step->usedObject = Found("near");
        return step;
    };
    auto isGrid = New<IsGridBattleStep>();
    Play({set(GridUseBattleType::NoGrid), isGrid}, {});
    EXPECT_FALSE(TheBattle()->Grid());
    EXPECT_EQ(failed->runs, 1);

    Play({set(GridUseBattleType::NearestGrid)}, {{"near", ObjectsOf({wolves[0]})}});
    EXPECT_EQ(TheBattle()->Grid(), first);
    Play({set(GridUseBattleType::NearestGrid)}, {});
    EXPECT_EQ(TheBattle()->Grid(), first) << "no object, no change";
    Play({set(GridUseBattleType::DefinedGrid), isGrid}, {{"near", {other->Object()}}});
    EXPECT_EQ(TheBattle()->Grid(), other);
    EXPECT_EQ(passed->runs, 1);
}

// The same steps are played again with their switches changed. The first part shows the hidden
// state being set and taken back, the second how models of cells are made, destroyed and made
// again for a grid that is named by its object.
TEST_F(GridEventStepsTest, HighlightsAreHiddenAndCellModelsRemovedAndMadeAnew) {
    auto hide = New<HideGridHighlightsStep>();
    auto hidden = New<AreGridHighlightsHiddenStep>();
    Play({hide, hidden});
    EXPECT_EQ(passed->runs, 1);
    hide->hide = false;
    Play({hide, hidden});
    EXPECT_EQ(failed->runs, 1);

    // The cell type gets its model before the grid is shown, because the model of a cell is made
    // from its type at that moment.
    CellTypeOf(kPlain)->singleCellType->model->model->Set(WorldObject::CreateModel("Tile"));
    auto show = New<ShowBattleGridStep>();
    Play({show});
    auto model = At(1, 1)->ModelInstance();
    ASSERT_TRUE(model);
    show->show = false;
    show->destroy = false;
    Play({show});
    // One frame has to pass before the removed model counts as gone.
    Step();
    EXPECT_FALSE(At(1, 1)->ModelInstance());
    EXPECT_FALSE(model) << "removing destroys the model whatever the other switch says";
    show->show = true;
    show->useObject = true;
    show->onObject = Found("grids");
    Play({show}, {{"grids", {TheBattle()->Grid()->Object()}}});
    EXPECT_TRUE(At(1, 1)->ModelInstance());
}

// The second hero's object lies over 0,0 while the hero itself stands on no cell. That cell is
// held by the first hero, so a neighbour at distance 1 is used and the object is moved there. The
// first hero already has a cell and keeps it.
TEST_F(GridEventStepsTest, PlacingPutsCombatantsOnTheNearestFreeCellAndLeavesThoseThatStandOnOne) {
    heroes[1]->WorldObject()->GetTransform()->SetPosition(PositionOf(At(0, 0)));
    auto place = New<PlaceOnGridStep>();
    // Limits the placing to the objects given.
    place->all = false;
    place->usedObject = Found("who");
    Play({place}, {{"who", ObjectsOf({heroes[0], heroes[1]})}});
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(0, 0));
    auto cell = heroes[1]->Grid()->Cell();
    ASSERT_TRUE(cell);
    EXPECT_NE(cell, At(0, 0));
    EXPECT_EQ(heroes[0]->Grid()->GetLowestDistance(cell, false), 1) << "next to where it stood";
    EXPECT_EQ(PositionOf(heroes[1]), PositionOf(cell));
}

// Each case starts at 8 of 10. Taking 15 would give -7 and stops at 0; adding 5 would give 13 and
// stops at 10. When the maximum may be exceeded, 13 stands and the maximum rises to 13 with it.
TEST_F(GridEventStepsTest, TheMoveRangeChangesWithinZeroAndTheMaximumUnlessItMayExceedIt) {
    struct Case {
        FormulaOperator op;
        float value;
        bool exceed;
        float range, maximum;
    };
    using enum FormulaOperator;
    for (auto [op, value, exceed, range, maximum] : {Case{Sub, 15, false, 0, 10}, Case{Add, 5, false, 10, 10},
                                                     Case{Add, 5, true, 13, 13}, Case{Set, 3.6F, false, 3.6F, 10}}) {
        // The maximum is set anew in each round, because a case that exceeds it leaves it changed.
        Stand(heroes[0], 0, 0, 10);
        heroes[0]->Battle()->SetGridMoveRange(8);
        auto change = New<ChangeGridMoveRangeStep>();
        change->user = Found("who");
        change->op = op;
        change->value = New<EventFloat>(value);
        change->exceedMaxRange = exceed;
        Play({change}, {{"who", ObjectsOf({heroes[0]})}});
        EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), range) << static_cast<int>(op) << " " << value;
        EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRangeMax(), maximum) << static_cast<int>(op) << " " << value;
    }
    auto rounded = New<ChangeGridMoveRangeStep>();
    rounded->user = Found("who");
    rounded->value = New<EventFloat>(3.2F);
    // The value is rounded up before it is used, so 3.2 becomes 4.
    rounded->rounding = Rounding::Ceil;
    Play({rounded}, {{"who", ObjectsOf({heroes[0]})}});
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 4);
}

// Turning

TEST_F(GridEventStepsTest, ObjectsTurnToTheNearestOrTheNextGridDirection) {
    struct Case {
        GridDirectionRotationType type;
        float from, to;
    };
    using enum GridDirectionRotationType;
    for (auto [type, from, to] :
         {Case{Nearest, 90, 90}, Case{Nearest, 100, 90}, Case{Left, 90, 0}, Case{Right, 90, 180}}) {
        auto transform = heroes[1]->WorldObject()->GetTransform();
        transform->SetEulerAngles({0, from, 0});
        auto turn = New<GridDirectionRotationStep>();
        turn->type = type;
        turn->blockDiagonalRotation = true;
        turn->rotateObject = Found("turned");
        Play({turn}, {{"turned", ObjectsOf({heroes[1]})}});
        EXPECT_FLOAT_EQ(transform->EulerAngles().y, to) << static_cast<int>(type) << " from " << from;
    }
}

// Three objects all face 100. The first is turned while the step runs and the others follow one
// second apart, although the event has already moved on.
TEST_F(GridEventStepsTest, WithoutWaitingTheEventGoesOnAndTheOtherObjectsTurnLater) {
    auto turned = ObjectsOf({heroes[1], wolves[0], wolves[1]});
    for (auto object : turned) {
        object->GetTransform()->SetEulerAngles({0, 100, 0});
    }
    auto turn = New<GridDirectionRotationStep>();
    turn->blockDiagonalRotation = true;
    turn->rotateObject = Found("turned");
    turn->waitBetween = false;
    turn->timeBetween = 1;
    Play({turn}, {{"turned", turned}});
    EXPECT_EQ(passed->runs, 1) << "the event went on";
    auto yaw = [&](int index) { return turned[index]->GetTransform()->EulerAngles().y; };
    EXPECT_FLOAT_EQ(yaw(0), 90);
    EXPECT_FLOAT_EQ(yaw(1), 100);
    // Ten ticks of 0.105 make 1.05 seconds, just past the interval of 1. Each call therefore lets
    // exactly one more object turn, and the next one is still at 100.
    auto second = [&] {
        for (int tick = 0; tick < 10; ++tick) {
            // The remaining turns are driven by the event's own tick, so it has to be ticked even
            // after `passed` has run.
            event->Tick(0.105F);
        }
    };
    second();
    EXPECT_FLOAT_EQ(yaw(1), 90);
    EXPECT_FLOAT_EQ(yaw(2), 100);
    second();
    EXPECT_FLOAT_EQ(yaw(2), 90);
}

TEST_F(GridEventStepsTest, AFadingTurnTakesItsTimeAndATargetTurnFacesTheTarget) {
    auto transform = heroes[1]->WorldObject()->GetTransform();
    transform->SetEulerAngles({0, 10, 0});
    auto fade = New<GridDirectionRotationStep>();
    fade->type = GridDirectionRotationType::Right;
    fade->blockDiagonalRotation = true;
    fade->rotateObject = Found("turned");
    fade->fade = true;
    fade->wait = true;
    fade->time = New<EventFloat>(1.0F);
    Play({fade}, {{"turned", ObjectsOf({heroes[1]})}});
    // Moves the event and the engine on by the same amount of time, so that the turn and the
    // waiting for it keep pace.
    auto run = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            event->Tick(0.105F);
            StepSeconds(0.105F);
        }
    };
    // Five ticks are 0.525 of the 1 second, so the object is caught between its start and its
    // goal. Ten more bring the time to 1.575, well past the end.
    run(5);
    EXPECT_EQ(passed->runs, 0) << "the event waits for the turn";
    EXPECT_GT(transform->EulerAngles().y, 10);
    EXPECT_LT(transform->EulerAngles().y, 90);
    run(10);
    EXPECT_EQ(passed->runs, 1);
    EXPECT_FLOAT_EQ(transform->EulerAngles().y, 90) << "from the nearest direction, 0, one to the right";

    // From the first direction one to the left is the last.
    transform->SetEulerAngles({0, 0, 0});
    fade->type = GridDirectionRotationType::Left;
    fade->fade = false;
    Play({fade}, {{"turned", ObjectsOf({heroes[1]})}});
    EXPECT_FLOAT_EQ(transform->EulerAngles().y, 270);

    Stand(heroes[1], 1, 1);
    // The cell alone does not move the object, and the direction to the target depends on world
    // positions, so both are set.
    transform->SetPosition(PositionOf(At(1, 1)));
    Stand(wolves[0], 1, 3);
    wolves[0]->WorldObject()->GetTransform()->SetPosition(PositionOf(At(1, 3)));
    auto target = New<GridDirectionRotationStep>();
    target->type = GridDirectionRotationType::Target;
    target->blockDiagonalRotation = true;
    target->rotateObject = Found("turned");
    target->targetObject = Found("target");
    const float towards = BattleGridHelper::GetPositionRotation(heroes[1], PositionOf(At(1, 3)), false);
    // The object faces 270 from the turn before. If the target lay in that direction too, the
    // check below would also pass without any turn.
    ASSERT_NE(towards, 270);
    Play({target}, {{"turned", ObjectsOf({heroes[1]})}, {"target", ObjectsOf({wolves[0]})}});
    EXPECT_FLOAT_EQ(transform->EulerAngles().y, towards);
    // 45 is not one of the four directions allowed here, so any turn the step made would show.
    transform->SetEulerAngles({0, 45, 0});
    Play({target}, {{"turned", ObjectsOf({heroes[1]})}, {"target", {}}});
    EXPECT_FLOAT_EQ(transform->EulerAngles().y, 45) << "without a target the object keeps its facing";
}

// The wolf on 2,1 is 1 away and the one on 1,3 is 2 away, but the farther one is first in the
// list. Choosing the nearest and taking the first therefore give different targets.
TEST_F(GridEventStepsTest, CombatantsOnTheGridTurnTowardsTheirNearestTargetOrTheCenter) {
    Stand(heroes[0], 1, 1);
    Stand(wolves[0], 1, 3);
    Stand(wolves[1], 2, 1);
    for (auto wolf : wolves) {
        wolf->WorldObject()->GetTransform()->SetPosition(PositionOf(wolf->Grid()->Cell()));
    }
    heroes[0]->WorldObject()->GetTransform()->SetPosition(PositionOf(At(1, 1)));
    auto turn = New<GridRotateToTargetStep>();
    turn->userObject = Found("users");
    turn->targetObject = Found("targets");
    turn->blockDiagonalRotation = true;
    turn->useNearest = true;
    // Works out the facing with the grid helper from the present positions, with diagonals
    // excluded just as on the step.
    const auto expected = [&](Ref<Combatant> target) {
        return BattleGridHelper::GetPositionRotation(heroes[0], PositionOf(target), /*allowSquareDiagonal=*/false);
    };
    Play({turn}, {{"users", ObjectsOf({heroes[0]})}, {"targets", ObjectsOf({wolves[0], wolves[1]})}});
    const float towardsNearest = heroes[0]->WorldObject()->GetTransform()->EulerAngles().y;
    EXPECT_FLOAT_EQ(towardsNearest, expected(wolves[1]));
    turn->useNearest = false;
    Play({turn}, {{"users", ObjectsOf({heroes[0]})}, {"targets", ObjectsOf({wolves[0], wolves[1]})}});
    EXPECT_FLOAT_EQ(heroes[0]->WorldObject()->GetTransform()->EulerAngles().y, expected(wolves[0]))
        << "the first target";
    // If both wolves called for the same facing, the checks above could not tell which one was
    // chosen.
    EXPECT_NE(expected(wolves[0]), towardsNearest);
}

// The player's commands

TEST_F(GridEventStepsTest, TheOrientationOfEachCombatantIsChosenInTurnAndThePlacementDecidesTheExit) {
    Stand(heroes[1], 0, 1);
    auto orientation = New<GridOrientationSelectionStep>();
    orientation->combatantObject = Found("who");
    Stand(wolves[0], 2, 1);
    Play({orientation}, {{"who", ObjectsOf({wolves[0], heroes[0], wolves[1]})}});
    auto selection = GridSettings()->orientationSelection;
    EXPECT_EQ(passed->runs, 0) << "the leader chooses after the wolf";
    EXPECT_EQ(GridSettings()->SelectingCombatant(), heroes[0]);
    selection->Close(/*accepted=*/true);
    EXPECT_EQ(passed->runs, 1) << "the last wolf chooses by itself";

    auto placement = New<PlayerGridPlacementStep>();
    Play({placement});
    EXPECT_EQ(passed->runs, 1) << "every member stands on the grid already";
    // Taken off the grid, the second hero becomes the one member left to place, and 2,3 is turned
    // into a deployment cell for the player so that there is somewhere to put it.
    heroes[1]->Grid()->SetCell(nullptr);
    At(2, 3)->ownDeployment = true;
    At(2, 3)->deployment->type = GridDeploymentType::Player;
    Play({placement});
    // Neither exit has run, which means that the step is waiting for the player.
    EXPECT_EQ(passed->runs + failed->runs, 0) << "the player places the second hero";
    GridSettings()->combatantPlacement->CombatantSelected(nullptr);
    EXPECT_EQ(failed->runs, 1) << "a placement given up";
    // The count starts again at 0 with each Play, so the failure expected here is a new one and
    // not the one from the placement given up.
    TheBattle()->SetGrid(nullptr);
    Play({placement});
    EXPECT_EQ(failed->runs, 1) << "no grid";
}

}  // namespace
}  // namespace QarnFramework
