/*
 * Checks the events a grid cell can hold: which ones an occasion gathers, how a handler runs them
 * and reports back, and when temporary ones go. Two static helpers make the events, one that is
 * over at once and one that runs a small game event raising a variable. Time passes as the tests
 * invoke the battle's turn-change and tick notifications by hand; the last test instead steps the
 * game until its handlers have called back. The cells come from grids built by the shared fixture.
 */
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

class GridCellEventsTest : public GridTest {
protected:
    // A handler given such events calls back before Start returns, so a test can count the
    // callbacks right after it without stepping the game.
    static Ref<GridCellEvent> Event(GridCellEventStartType startType) {
        auto event = Make<GridCellEvent>();
        event->type = GridCellEventType::GameEvent;  // without an asset: over at once
        event->startType = startType;
        return event;
    }

    /// A game event that adds 1 to the game variable `key`.
    static Ref<GridCellEvent> Counting(GridCellEventStartType startType, const std::string& key) {
        // The cell event takes its game event from an asset source, so the steps built here are
        // first written out as data and then set on an asset.
        auto steps = Make<GameEvent>();
        auto add = Make<Events::Steps::ProbeAddStep>();
        add->key = key;
        steps->step = {add};
        steps->startIndex = 0;
        auto asset = Make<QarnGameEvent>();
        asset->SetData(steps->GetData()->GetDataFile("event"));
        auto event = Event(startType);
        event->gameEvent = Make<AssetSource<QarnGameEvent>>();
        event->gameEvent->Set(asset);
        return event;
    }

    // Keeps the order in which the cell hands out its calls, so comparing the lists checks both
    // the choice of events and their order.
    static List<Ref<GridCellEvent>> Collected(Ref<BattleGridCellComponent> cell, GridCellEventStartType kind) {
        List<Ref<GridCellEventCall>> calls;
        cell->GetCellEvents(calls, kind);
        List<Ref<GridCellEvent>> events;
        for (auto call : calls) {
            events.Add(call->settings);
        }
        return events;
    }
};

TEST_F(GridCellEventsTest, AnOccasionGathersTheTypesEventsThenTheCellsOwnThenTheTemporaryOnes) {
    using enum GridCellEventStartType;
    auto typeEvent = Event(StartTurn);
    CellTypeOf(kPlain)->singleCellType->cellEvent = {typeEvent};
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    auto own = Event(Any);
    cell->cellEvent = {own};
    auto temporary = Make<TemporaryGridCellEvent>("fire", Event(EndTurn), EndAfter::None, -1.0f);
    cell->AddTemporaryCellEvent(temporary);
    struct Case {
        GridCellEventStartType kind;
        List<Ref<GridCellEvent>> events;
    };
    // An event is gathered when its start type is the one asked for or is Any, so the cell's own
    // event is in all four lists. MoveTo matches neither of the others and leaves just that one;
    // asking with Any takes all three whatever their start type.
    for (const auto& [kind, events] : {Case{StartTurn, {typeEvent, own}}, Case{EndTurn, {own, temporary}},
                                       Case{MoveTo, {own}}, Case{Any, {typeEvent, own, temporary}}}) {
        EXPECT_EQ(Collected(cell, kind), events) << static_cast<int>(kind);
    }
}

TEST_F(GridCellEventsTest, AHandlerRunsItsEventsOneAfterAnotherAndSaysOnceWhenAllAreOver) {
    using enum GridCellEventStartType;
    auto grid = NewGrid(1, 2);
    grid->GetCell(0, 0)->cellEvent = {Event(MoveOver), Event(Any)};
    grid->GetCell(0, 1)->cellEvent = {Event(MoveOver)};
    int finished = 0;
    Notify done = Bind(grid, [&finished]() { finished++; });
    // Three matching events lie on two cells, yet one handler covers them all and calls back once
    // for the whole run, not once per event or per cell.
    auto handler = Make<GridCellEventHandler>(grid->AllCells(), MoveOver);
    ASSERT_TRUE(handler->HasEvents());
    handler->Start(heroes[0], done);
    EXPECT_EQ(finished, 1);

    // The second cell holds a MoveOver event alone, so StartTurn gathers nothing. Whoever waits
    // for the callback has to ask HasEvents first, as Start stays silent here.
    auto none = Make<GridCellEventHandler>(grid->GetCell(0, 1), StartTurn);
    EXPECT_FALSE(none->HasEvents());
    none->Start(heroes, done);
    EXPECT_EQ(finished, 1) << "a handler without events never calls back";
}

TEST_F(GridCellEventsTest, TemporaryEventsEndAfterTheirTurnsOrSeconds) {
    using enum GridCellEventStartType;
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    auto battle = Qarn::Battle();
    // The last number counts turn changes with Turn and seconds with Time; with None there is no
    // countdown.
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("turns", Event(Any), EndAfter::Turn, 2.0f));
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("time", Event(Any), EndAfter::Time, 1.5f));
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("stays", Event(Any), EndAfter::None, -1.0f));
    // This spends one of the two turns and 1.0 of the 1.5 seconds, so both events must still be
    // there. The next pair of calls reaches 2 turns and 1.5 seconds exactly, and reaching the
    // limit is enough to end them.
    battle->TurnChanged()();
    battle->BattleTick()(1.0f);
    EXPECT_TRUE(cell->HasTemporaryCellEvent("turns"));
    EXPECT_TRUE(cell->HasTemporaryCellEvent("time"));
    battle->TurnChanged()();
    battle->BattleTick()(0.5f);
    EXPECT_FALSE(cell->HasTemporaryCellEvent("turns")) << "on the second turn change";
    EXPECT_FALSE(cell->HasTemporaryCellEvent("time")) << "after 1.5 seconds in all";
    EXPECT_TRUE(cell->HasTemporaryCellEvent("stays"));
    EXPECT_TRUE(cell->HasEvents());
}

TEST_F(GridCellEventsTest, AnEventUnderAKeyInUseReplacesTheOldOneAndStopsItsCountdown) {
    using enum GridCellEventStartType;
    auto grid = NewGrid(1, 2);
    auto cell = grid->GetCell(0, 0);
    auto old = Make<TemporaryGridCellEvent>("fire", Event(Any), EndAfter::Turn, 1.0f);
    cell->AddTemporaryCellEvent(old);
    // The two differ in their turns: if the old countdown still ran, the single turn change below
    // would use up its 1 and take the key's event away, while the new one has a turn left.
    auto fresh = Make<TemporaryGridCellEvent>("fire", Event(Any), EndAfter::Turn, 2.0f);
    cell->AddTemporaryCellEvent(fresh);
    EXPECT_EQ(Collected(cell, Any), List<Ref<GridCellEvent>>{fresh});
    Qarn::Battle()->TurnChanged()();
    EXPECT_FLOAT_EQ(old->RemoveAfter(), 1) << "the old one counts no more";
    EXPECT_TRUE(cell->HasTemporaryCellEvent("fire"));

    grid->GetCell(0, 1)->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("ice", Event(Any), EndAfter::None, -1));
    // The end of the battle clears temporary events on all cells of the grid, also one without a
    // countdown.
    grid->BattleEnd();
    EXPECT_FALSE(cell->HasAnyTemporaryCellEvents());
    EXPECT_FALSE(grid->GetCell(0, 1)->HasAnyTemporaryCellEvents());
    EXPECT_FALSE(cell->HasEvents());
}

TEST_F(GridCellEventsTest, ATemporaryEventIsACopyOfItsTemplate) {
    auto original = Event(GridCellEventStartType::MoveTo);
    auto copy = Make<TemporaryGridCellEvent>("key", original, EndAfter::None, -1.0f);
    // Changing the template after the copy was made shows that the two share no start type.
    original->startType = GridCellEventStartType::EndTurn;
    EXPECT_EQ(copy->startType, GridCellEventStartType::MoveTo);
    EXPECT_EQ(copy->type, GridCellEventType::GameEvent);
    EXPECT_EQ(copy->EventKey(), "key");
}

TEST_F(GridCellEventsTest, CellEventsFireWhenACombatantEntersOneCellAndLeavesAnother) {
    using enum GridCellEventStartType;
    auto grid = NewGrid(1, 2);
    auto from = grid->GetCell(0, 0);
    auto to = grid->GetCell(0, 1);
    from->cellEvent = {Counting(MoveFrom, "left")};
    to->cellEvent = {Counting(MoveTo, "entered")};
    int finished = 0;
    Notify done = Bind(grid, [&finished]() { finished++; });
    // The third pair asks the cell that was left for a MoveTo event, which it does not have, so no
    // handler starts and two callbacks are expected, not three.
    for (auto [cell, kind] : {std::pair{from, MoveFrom}, std::pair{to, MoveTo}, std::pair{from, MoveTo}}) {
        auto handler = Make<GridCellEventHandler>(cell, kind);
        if (handler->HasEvents()) {
            handler->Start(heroes[0], done);
        }
    }
    // These events run a real game event, so the test steps until both callbacks have come before
    // it reads the variables.
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
    const auto variables = Qarn::Game()->Variables();
    EXPECT_FLOAT_EQ(variables->GetFloat("left"), 1);
    EXPECT_FLOAT_EQ(variables->GetFloat("entered"), 1) << "the cell left has no event for entering";
}

}  // namespace QarnFramework
