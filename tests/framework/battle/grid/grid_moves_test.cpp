/*
 * Follows combatants along grid paths, from choosing a goal to standing on it, and checks what a
 * move costs and reserves on the way. A GridMoveAction carries a GridPath: creating the action
 * reserves the goal, performing it walks the path, charges the move range and lets the path go.
 * Other tests handle paths directly, including who shares their list of cells, and let
 * GridMoveSettings choose a goal near a target. Storing a cell through a save game and reading
 * older move data complete the set.
 */
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {
namespace {

// The common scene is a field of 3 rows and 4 columns with a wall at (1, 1) and the first hero at
// (0, 0), who has 10 move range to spend.
class GridMovesTest : public GridPathTest {
protected:
    void SetUp() override {
        GridPathTest::SetUp();
        Field(3, 4);
        // The unqualified name sets a cell's type in this fixture, so objects are created through
        // Foundation::Make.
        Make(1, 1, kWall);
        Stand(heroes[0], 0, 0, 10);
    }

    /// Moves to the cells next to the target.
    static Ref<GridMoveSettings> Approach() {
        auto settings = Foundation::Make<GridMoveSettings>();
        // Equal limits of 1 accept the direct neighbours of the target only, not its own cell.
        settings->targetCells->minDistance = 1;
        settings->targetCells->maxDistance = 1;
        return settings;
    }

    // Asking for the action already has an effect: the target cell is marked for the combatant
    // before anything is performed.
    static Ref<GridMoveAction> MoveTo(Ref<Combatant> combatant, Cell cell) {
        return RangeOf(combatant)->GetMoveAction(cell, {}, {});
    }
};

TEST_F(GridMovesTest, AMoveWalksThePathPaysForItAndReservesItsGoalUntilThen) {
    auto move = MoveTo(heroes[0], At(2, 1));
    // The wall leaves one way of three steps: (1, 0), (2, 0), (2, 1). They cost 3 of the 10, hence
    // the 7 below.
    EXPECT_EQ(move->GridPath()->GetRemainingPathLength(), 3);
    EXPECT_EQ(At(2, 1)->MarkedForCombatant(), heroes[0]) << "the goal is reserved";
    EXPECT_FALSE(At(2, 1)->IsEmpty());
    move->PerformAction();
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(2, 1));
    EXPECT_EQ(At(2, 1)->Combatant(), heroes[0]);
    EXPECT_FALSE(At(0, 0)->Combatant());
    EXPECT_FALSE(At(2, 1)->MarkedForCombatant());
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 7);
    EXPECT_EQ(PositionOf(heroes[0]), PositionOf(At(2, 1)));
    EXPECT_FALSE(move->GridPath()) << "the ended path is let go";
}

TEST_F(GridMovesTest, OnlyOneMovePerTurnWhereTheRulesSaySo) {
    // The general switch and the one for players must both be on before a hero is limited to one
    // move.
    struct Case {
        bool useOnlyOnce, forPlayers;
        GridMoveState after;
    };
    for (const auto [once, players, after] :
         {Case{false, true, GridMoveState::Available}, Case{true, true, GridMoveState::Performed},
          Case{true, false, GridMoveState::Available}}) {
        Rules()->useOnlyOnce = once;
        Rules()->useOnlyOncePlayer = players;
        // The case before may have left the state at Performed, which would block this one.
        heroes[0]->Battle()->SetGridMoveState(GridMoveState::Available);
        Stand(heroes[0], 0, 0, 10);
        auto move = MoveTo(heroes[0], At(0, 2));
        move->PerformAction();
        EXPECT_EQ(heroes[0]->Battle()->GridMoveState(), after) << once << players;
        EXPECT_EQ(heroes[0]->Grid()->CanMove(), after == GridMoveState::Available) << once << players;
        // A second move can still be created after the first; it is CanUse that refuses it.
        EXPECT_EQ(MoveTo(heroes[0], At(0, 0))->CanUse(), after != GridMoveState::Performed) << once << players;
    }
}

TEST_F(GridMovesTest, ADeadUserNeitherMovesNorPays) {
    auto move = MoveTo(heroes[0], At(0, 3));
    // Death comes after the action was created, so a reservation exists that has to be given back.
    heroes[0]->Status()->SetDeathState(CombatantDeathState::Dead);
    EXPECT_FALSE(move->CanUse());
    // Performed in spite of CanUse being false: the call must release the goal without walking or
    // charging.
    move->PerformAction();
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(0, 0));
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 10);
    EXPECT_FALSE(At(0, 3)->MarkedForCombatant()) << "the reservation is released";
}

TEST_F(GridMovesTest, APathEndsOnTheLastCellItsUserCanStandOn) {
    wolves[0]->Grid()->SetCell(At(0, 3));
    // The wolf occupies the last cell, so the path is shortened to (0, 2). Its price stays at 3
    // although only two cells are walked.
    auto path = Foundation::Make<GridPath>(heroes[0], List<Cell>{At(0, 1), At(0, 2), At(0, 3)}, 3.0f);
    EXPECT_EQ(path->TargetCell(), At(0, 2));
    path->End();
    // Ending again must not charge again; that would leave 4 instead of 7.
    path->End();
    EXPECT_EQ(heroes[0]->Grid()->Cell(), At(0, 2));
    EXPECT_FLOAT_EQ(heroes[0]->Battle()->GridMoveRange(), 7) << "the whole cost, once";
    // The hero now stands on (0, 2). The first cell, (2, 3), is not next to it but the second, (1,
    // 2), is, so the path remains usable from there with one cell.
    auto stale = Foundation::Make<GridPath>(heroes[0], List<Cell>{At(2, 3), At(1, 2)}, 2.0f);
    EXPECT_TRUE(stale->CheckValidStart());
    EXPECT_EQ(stale->GetRemainingPathLength(), 1);
    // No cell of this path touches (0, 2), so it has no valid start and no target is left.
    auto gone = Foundation::Make<GridPath>(heroes[0], List<Cell>{At(2, 0)}, 1.0f);
    EXPECT_FALSE(gone->CheckValidStart());
    EXPECT_FALSE(gone->TargetCell());
}

TEST_F(GridMovesTest, APathGivenASharedListKeepsThatListItself) {
    wolves[0]->Grid()->SetCell(At(0, 3));
    // The path works on this very object instead of a copy, so whoever passes a list in sees it
    // shrink.
    auto cells = Foundation::Make<SharedList<Cell>>(List<Cell>{At(0, 1), At(0, 2), At(0, 3)});
    auto path = Foundation::Make<GridPath>(heroes[0], cells, 3.0f);
    EXPECT_EQ(cells->Items(), (List<Cell>{At(0, 1), At(0, 2)}))
        << "the cell it cannot stand on is trimmed off the list";
    EXPECT_EQ(path->GetRemainingPath(/*remove=*/false), cells);
    path->GetNextPathCell(/*remove=*/true);
    EXPECT_EQ(cells->Items(), List<Cell>{At(0, 2)}) << "a cell the path takes off is off the list";

    auto action = Foundation::Make<GridMoveAction>(heroes[0], nullptr, cells, 1.0f, 1.0f, nullptr);
    EXPECT_EQ(action->GridPath()->GetRemainingPath(/*remove=*/false), cells) << "the move's path keeps it too";

    // A null list acts as an empty path: no target, length 0 and no valid start.
    auto none = Foundation::Make<GridPath>(heroes[0], Ref<SharedList<Cell>>{}, 1.0f);
    EXPECT_FALSE(none->TargetCell());
    EXPECT_EQ(none->GetRemainingPathLength(), 0);
    EXPECT_FALSE(none->CheckValidStart());
}

TEST_F(GridMovesTest, TheRemainingPathIsThePathsOwnListUntilThePathLetsGoOfIt) {
    auto path = Foundation::Make<GridPath>(heroes[0], List<Cell>{At(0, 1), At(0, 2), At(0, 3)}, 3.0f);
    auto remaining = path->GetRemainingPath(/*remove=*/false);
    ASSERT_TRUE(remaining);
    // Sharing works in both directions: removing (0, 1) here shortens the path, and removing (0,
    // 3) through the path shortens this list.
    remaining->RemoveAt(0);
    EXPECT_EQ(path->GetNextPathCell(/*remove=*/false), At(0, 2)) << "a cell taken off the list is off the path";
    path->GetLastPathCell(/*remove=*/true);
    EXPECT_EQ(remaining->Items(), List<Cell>{At(0, 2)}) << "a cell the path takes off is off the list";

    // With remove set, the path hands over the list and keeps nothing, so its later answers are
    // null or 0.
    auto taken = path->GetRemainingPath(/*remove=*/true);
    EXPECT_EQ(taken, remaining);
    EXPECT_FALSE(path->GetRemainingPath(/*remove=*/false)) << "the path has let go of it";
    EXPECT_EQ(path->GetRemainingPathLength(), 0);
    EXPECT_FALSE(path->GetNextPathCell(/*remove=*/false));
    EXPECT_EQ(taken->Items(), List<Cell>{At(0, 2)}) << "whoever took it keeps the cells";

    auto cleared = Foundation::Make<GridPath>(heroes[0], List<Cell>{At(0, 1), At(0, 2)}, 2.0f);
    auto held = cleared->GetRemainingPath(/*remove=*/false);
    // Removing all cells drops the path's reference to the list instead of emptying it, so another
    // holder still finds both cells.
    cleared->RemoveCell(GridPathCellSelection::All);
    EXPECT_FALSE(cleared->GetRemainingPath(/*remove=*/false));
    EXPECT_EQ(held->Count(), 2) << "dropping the list leaves it to its other holder";
}

TEST_F(GridMovesTest, AStoredCellComesBackThroughASaveGame) {
    MoveTo(heroes[0], At(2, 3))->PerformAction();
    // Records the current cell, (2, 3), before the save is taken, so that it is part of the saved
    // data.
    heroes[0]->Grid()->Stored()->Store(heroes[0]);
    const auto saved = heroes[0]->SaveGame();
    // Frees (2, 3). The loaded combatant could not take its stored cell while the first hero stood
    // there.
    heroes[0]->Grid()->SetCell(At(0, 0));

    auto loaded = Member(heroes[0]->Group());
    loaded->LoadGame(saved);
    ASSERT_TRUE(loaded->Grid()->HasStoredCell());
    loaded->Grid()->Stored()->Restore(loaded);
    EXPECT_EQ(loaded->Grid()->Cell(), At(2, 3));
    EXPECT_EQ(PositionOf(loaded), PositionOf(At(2, 3)));

    heroes[1]->Grid()->SetCell(At(2, 2));
    auto blockedOut = Member(heroes[0]->Group());
    auto elsewhere = Foundation::Make<DataObject>();
    elsewhere->Set("isStored", true);
    // A cube coordinate; on a square grid x is the row and y the column, so this is cell (2, 2),
    // where the second hero stands.
    elsewhere->Set("coord", List<float>{2, 2, 0});
    blockedOut->Grid()->Stored()->LoadGame(elsewhere);
    blockedOut->Grid()->Stored()->Restore(blockedOut);
    EXPECT_FALSE(blockedOut->Grid()->Cell()) << "an occupied cell is not taken";
}

TEST_F(GridMovesTest, AnAutomaticMoveHeadsForTheCellsNextToItsTarget) {
    wolves[0]->Grid()->SetCell(At(2, 0));
    auto settings = Approach();
    Ref<GridMoveAction> action;
    // The result and the action are separate answers: true with an empty action means that no move
    // is needed or possible now.
    EXPECT_TRUE(settings->GetMoveAction(heroes[0], {wolves[0]}, std::nullopt, std::nullopt, action, {}));
    ASSERT_TRUE(action);
    // Of the wolf's free neighbours, (1, 0) is one step away and (2, 1) three.
    EXPECT_EQ(action->GridPath()->TargetCell(), At(1, 0));
    action->PerformAction();

    // The variable still holds the first action, so the call has to clear it for the next check to
    // pass.
    EXPECT_TRUE(settings->GetMoveAction(heroes[0], {wolves[0]}, std::nullopt, std::nullopt, action, {}));
    EXPECT_FALSE(action) << "already next to the target";
}

TEST_F(GridMovesTest, AMoveBeyondThisTurnStopsShortAndMarksItsGoal) {
    wolves[0]->Grid()->SetCell(At(2, 3));
    // Two move range against a goal four steps away, so the move can only cover the first half.
    Stand(heroes[0], 0, 0, 2);
    auto settings = Approach();
    settings->markTargetCell = true;
    Ref<GridMoveAction> action;
    ASSERT_TRUE(settings->GetMoveAction(heroes[0], {wolves[0]}, std::nullopt, std::nullopt, action, {}));
    ASSERT_TRUE(action);
    // The goal is marked for the AI, while the action's own path ends at (0, 2), the furthest cell
    // this turn allows.
    const auto goal = heroes[0]->Grid()->CellMarkedForAI();
    EXPECT_EQ(goal, At(1, 3));
    EXPECT_EQ(action->GridPath()->TargetCell(), At(0, 2));
    EXPECT_EQ(goal->MarkedForAI(), heroes[0]);
    // Partial moves are now ruled out, so the same question still succeeds but yields no action.
    settings->directMoveOnly = true;
    action->GridPath()->Clear();
    EXPECT_TRUE(settings->GetMoveAction(heroes[0], {wolves[0]}, std::nullopt, std::nullopt, action, {}));
    EXPECT_FALSE(action) << "the goal can be reached, only not this turn";
}

TEST_F(GridMovesTest, OlderMoveDataIsReadIntoTodaysFields) {
    struct Case {
        int stopDistance;
        bool ring;
    };
    // A stop distance of 1 becomes equal minimum and maximum distances, while 3 becomes a
    // ring-shaped range of that size.
    for (const auto [stopDistance, ring] : {Case{1, false}, Case{3, true}}) {
        auto data = Foundation::Make<DataObject>();
        data->Set("stopDistance", stopDistance);
        data->Set("gridCellTypeDistance", 4);
        auto settings = Foundation::Make<GridMoveSettings>();
        settings->SetData(data);
        EXPECT_EQ(settings->gridCellTypeMaxDistance, 4);
        if (ring) {
            ASSERT_TRUE(settings->targetCells->gridRange);
            EXPECT_EQ(settings->targetCells->gridRange->gridShapeType, GridShapeType::Ring);
            EXPECT_EQ(settings->targetCells->gridRange->gridRange, stopDistance);
        } else {
            EXPECT_EQ(settings->targetCells->minDistance, stopDistance);
            EXPECT_EQ(settings->targetCells->maxDistance, stopDistance);
        }
    }
    auto limitData = Foundation::Make<DataObject>();
    limitData->Set("limitUpwardMove", true);
    limitData->Set("maxUpwardDistance", 2.5f);
    auto limit = Foundation::Make<GridMoveHeightLimit>();
    limit->SetData(limitData);
    EXPECT_FLOAT_EQ(limit->maxUpwardDistance->GetValue(heroes[0]), 2.5f);
    // The data says nothing about downward moves, so the default of 1 stays.
    EXPECT_FLOAT_EQ(limit->maxDownwardDistance->GetValue(heroes[0]), 1.0f);
    EXPECT_EQ(Approach()->ToString(), "Move toward target (Nearest)");
}

}  // namespace
}  // namespace QarnFramework
