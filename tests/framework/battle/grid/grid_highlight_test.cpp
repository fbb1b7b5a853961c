/*
 * Exercises how a cell picks the one highlight it shows when several are active. A cell keeps its
 * active kinds in order and shows the top one; starting, stopping and hiding kinds changes what
 * that is, and the shared settings decide on priority, hiding and the variants for each side. The
 * tests drive one cell directly and read it back through Shown, or ask the settings which kind
 * they would choose. Nothing is drawn.
 */
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

/// Every kind is enabled; the cells show nothing, so what a cell shows is its `CurrentHighlight`.
class GridHighlightTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        auto settings = Highlights();
        // The side-specific highlights get objects first, because the loop below goes through each
        // kind's highlight to enable it.
        for (auto field : {&settings->combatantCellPlayer, &settings->combatantCellAlly, &settings->combatantCellEnemy,
                           &settings->combatantCellPlayerTurnEnded, &settings->combatantCellAllyTurnEnded,
                           &settings->combatantCellEnemyTurnEnded, &settings->combatantSelectionPlayer,
                           &settings->combatantSelectionAlly, &settings->combatantSelectionEnemy}) {
            *field = Make<GridHighlight>();
        }
        // Starts at 1 to leave out None, and relies on GridFormationPosition being the last kind.
        for (int kind = 1; kind <= static_cast<int>(GridHighlightType::GridFormationPosition); kind++) {
            settings->GetHighlight(static_cast<GridHighlightType>(kind))->enable = true;
        }
        grid = NewGrid(1, 1);
        Qarn::Battle()->SetGrid(grid);
        cell = grid->GetCell(0, 0);
    }

    GridHighlightType Shown() const { return cell->CurrentHighlight(); }

    Ref<BattleGridComponent> grid;
    Ref<BattleGridCellComponent> cell;
};

TEST_F(GridHighlightTest, CombatantCellsGoUnderwayAndTurnEndedOnesOnTop) {
    using enum GridHighlightType;
    cell->Highlight(MoveRange);
    // Added second, yet it goes underneath; a kind without special treatment would now cover the
    // range.
    cell->Highlight(CellPlayer);
    EXPECT_EQ(Shown(), MoveRange) << "the cell of a combatant goes to the bottom";
    cell->StopHighlight(MoveRange);
    EXPECT_EQ(Shown(), CellPlayer);
    cell->StopHighlight(CellPlayer);
    EXPECT_EQ(Shown(), None);

    cell->Highlight(MoveRange);
    // The same order of calls as above, with the opposite outcome.
    cell->Highlight(CellPlayerTurnEnded);
    EXPECT_EQ(Shown(), CellPlayerTurnEnded) << "a turn-ended cell goes on top";
}

TEST_F(GridHighlightTest, ThePriorityKindStaysOnTopWhileItIsActive) {
    using enum GridHighlightType;
    Highlights()->selectingPriority = true;
    cell->Highlight(SelectingPlayer);
    // The later kind normally wins; here it is put below the priority kind and appears once that
    // one is stopped.
    cell->Highlight(MoveSelection);
    EXPECT_EQ(Shown(), SelectingPlayer);
    cell->StopHighlight(SelectingPlayer);
    EXPECT_EQ(Shown(), MoveSelection);

    // Once all are stopped, the kind that was on top does not come back by itself.
    cell->Highlight(SelectingPlayer);
    cell->StopAllHighlights();
    cell->Highlight(MoveRange);
    EXPECT_EQ(Shown(), MoveRange);
}

TEST_F(GridHighlightTest, AKindAlreadyShownIsNotStackedAgainButOneBelowIs) {
    using enum GridHighlightType;
    cell->Highlight(MoveRange);
    cell->Highlight(MoveRange);
    // Covers the range, so the next call adds it again: from bottom to top the cell holds
    // MoveRange, UseRange, MoveRange.
    cell->Highlight(UseRange);
    cell->Highlight(MoveRange);
    EXPECT_EQ(Shown(), MoveRange);
    cell->StopHighlight(MoveRange);
    EXPECT_EQ(Shown(), UseRange) << "one stop takes out both occurrences";
}

TEST_F(GridHighlightTest, TheInterfaceHidesTheKindsItIsSetToHide) {
    using enum GridHighlightType;
    Highlights()->uiHidesMoveCommand = true;
    cell->Highlight(CellEnemy);
    cell->Highlight(MoveRange);
    Qarn::GUI()->SetIsCursorOver(true);
    // The cursor state takes effect on the tick, which is why one follows each change.
    Highlights()->Tick();
    // The range is passed over rather than removed: the cell kind below shows meanwhile, and the
    // range returns without a new Highlight call.
    EXPECT_EQ(Shown(), CellEnemy);
    Qarn::GUI()->SetIsCursorOver(false);
    Highlights()->Tick();
    EXPECT_EQ(Shown(), MoveRange);
}

TEST_F(GridHighlightTest, HidingAllHighlightsShowsNothingUntilItEnds) {
    using enum GridHighlightType;
    Highlights()->SetHideGridHighlights(true);
    // Kinds added while hidden are still recorded in order, so the later one appears when hiding
    // ends.
    cell->Highlight(MoveRange);
    cell->Highlight(AffectRange);
    EXPECT_EQ(Shown(), None);
    Highlights()->SetHideGridHighlights(false);
    EXPECT_EQ(Shown(), AffectRange);

    Highlights()->SetHideGridHighlights(true);
    cell->StopAllHighlights();
    Highlights()->SetHideGridHighlights(false);
    EXPECT_EQ(Shown(), None) << "what was stopped while hidden stays stopped";
}

TEST_F(GridHighlightTest, SelectionsOnACombatantsCellUseThatSidesVariant) {
    using enum GridHighlightType;
    Highlights()->useCombatantSelections = true;
    // A cell of its own for the wolf leaves the fixture's cell unoccupied for the comparison
    // further down.
    auto wolfCell = NewGrid(1, 1)->GetCell(0, 0);
    wolfCell->SetCombatant(wolves[0], /*isSizeCombatant=*/false);
    // The refused selection maps to the ordinary enemy variant, so on an occupied cell the side
    // replaces the difference between allowed and blocked.
    EXPECT_EQ(Highlights()->GetSelectionHighlight(NoMoveSelection, wolfCell), MoveSelectionEnemy);
    EXPECT_EQ(Highlights()->GetSelectionHighlight(ExamineSelectionBlocked, wolfCell), ExamineSelectionEnemy);
    // A range is not a selection and passes through unchanged, even on an occupied cell.
    EXPECT_EQ(Highlights()->GetSelectionHighlight(MoveRange, wolfCell), MoveRange);
    EXPECT_EQ(Highlights()->GetSelectionHighlight(NoMoveSelection, cell), NoMoveSelection) << "nobody stands here";
    // With the variant disabled, the kind that was asked for is kept instead of showing nothing.
    Highlights()->combatantSelectionEnemy->enable = false;
    EXPECT_EQ(Highlights()->GetSelectionHighlight(NoMoveSelection, wolfCell), NoMoveSelection);
}

TEST_F(GridHighlightTest, ACombatantWhoseTurnHasEndedGetsTheTurnEndedCellIfThatIsEnabled) {
    using enum GridHighlightType;
    auto settings = Highlights();
    settings->useCombatantCells = true;
    settings->useTurnEndedCombatantCells = true;
    auto hero = heroes[0];
    EXPECT_EQ(settings->GetCombatantCellHighlight(hero), CellPlayer);
    EXPECT_EQ(settings->GetCombatantCellHighlight(wolves[0]), CellEnemy);
    // From here the choice falls back step by step: the turn-ended kind, then the side's plain
    // kind, then None.
    hero->Battle()->SetTurnState(CombatantTurnState::AfterTurn);
    EXPECT_EQ(settings->GetCombatantCellHighlight(hero), CellPlayerTurnEnded);
    settings->combatantCellPlayerTurnEnded->enable = false;
    EXPECT_EQ(settings->GetCombatantCellHighlight(hero), CellPlayer);
    settings->combatantCellPlayer->enable = false;
    EXPECT_EQ(settings->GetCombatantCellHighlight(hero), None);
    // The main switch wins over the single kinds: the wolf's CellEnemy is still enabled but no
    // longer chosen.
    settings->useCombatantCells = false;
    EXPECT_EQ(settings->GetCombatantCellHighlight(wolves[0]), None);
}

}  // namespace QarnFramework
