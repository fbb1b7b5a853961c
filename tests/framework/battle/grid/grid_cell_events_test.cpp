#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_test.h"

namespace QarnFramework {

class GridCellEventsTest : public GridTest {
protected:
    static Ref<GridCellEvent> Event(GridCellEventStartType startType) {
        auto event = Make<GridCellEvent>();
        event->type = GridCellEventType::GameEvent;  // without an asset: over at once
        event->startType = startType;
        return event;
    }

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
    auto handler = Make<GridCellEventHandler>(grid->AllCells(), MoveOver);
    ASSERT_TRUE(handler->HasEvents());
    handler->Start(heroes[0], done);
    EXPECT_EQ(finished, 1);

    auto none = Make<GridCellEventHandler>(grid->GetCell(0, 1), StartTurn);
    EXPECT_FALSE(none->HasEvents());
    none->Start(heroes, done);
    EXPECT_EQ(finished, 1) << "a handler without events never calls back";
}

TEST_F(GridCellEventsTest, TemporaryEventsEndAfterTheirTurnsOrSeconds) {
    using enum GridCellEventStartType;
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    auto battle = Qarn::Battle();
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("turns", Event(Any), EndAfter::Turn, 2.0f));
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("time", Event(Any), EndAfter::Time, 1.5f));
    cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("stays", Event(Any), EndAfter::None, -1.0f));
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
    auto fresh = Make<TemporaryGridCellEvent>("fire", Event(Any), EndAfter::Turn, 2.0f);
    cell->AddTemporaryCellEvent(fresh);
    EXPECT_EQ(Collected(cell, Any), List<Ref<GridCellEvent>>{fresh});
    Qarn::Battle()->TurnChanged()();
    EXPECT_FLOAT_EQ(old->RemoveAfter(), 1) << "the old one counts no more";
    EXPECT_TRUE(cell->HasTemporaryCellEvent("fire"));

    grid->GetCell(0, 1)->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>("ice", Event(Any), EndAfter::None, -1));
    grid->BattleEnd();
    EXPECT_FALSE(cell->HasAnyTemporaryCellEvents());
    EXPECT_FALSE(grid->GetCell(0, 1)->HasAnyTemporaryCellEvents());
    EXPECT_FALSE(cell->HasEvents());
}

TEST_F(GridCellEventsTest, ATemporaryEventIsACopyOfItsTemplate) {
    auto original = Event(GridCellEventStartType::MoveTo);
    auto copy = Make<TemporaryGridCellEvent>("key", original, EndAfter::None, -1.0f);
    original->startType = GridCellEventStartType::EndTurn;
    EXPECT_EQ(copy->startType, GridCellEventStartType::MoveTo);
    EXPECT_EQ(copy->type, GridCellEventType::GameEvent);
    EXPECT_EQ(copy->EventKey(), "key");
}

}  // namespace QarnFramework
