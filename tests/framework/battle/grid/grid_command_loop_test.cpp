/*
 * Checks how the grid's commands share one selection state and what text they show. The grid
 * settings hold the selection type, the selecting combatant and the selected cell; starting a
 * command takes them over, and closing resets the first two but leaves the cell. A probe from the
 * fixture records each callback, so the tests can tell a silent close from one that is reported to
 * the caller. The remaining tests fill text codes with costs, names and ranges, and open an info
 * box for nobody.
 */
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/commands/grid_examine_bestiary_choice.h"
#include "framework/battle/grid/grid_commands_test.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/group/group.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/contents/info_box_choice.h"
#include "framework/items/slots/combatant_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(CommandEndProbe, Managed) {}

using GridCommandLoopTest = GridCommandTest;

TEST_F(GridCommandLoopTest, OneCommandRunsAtATimeAndTheChosenCellOutlivesIt) {
    auto settings = GridSettings();
    auto hero = heroes[0];
    EXPECT_EQ(settings->SelectingCombatant(), Qarn::Game()->ActiveGroup()->BattleLeader()) << "nobody stored";

    settings->examine->Start(hero, Cell(1, 2), QARN_BIND(probe, Closed));
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::Examine);
    EXPECT_EQ(settings->SelectingCombatant(), hero);
    EXPECT_EQ(settings->SelectedCell(), Cell(1, 2));

    // The wolf is not the one who selects, so closing its selections must not touch the hero's
    // command.
    settings->CloseSelections(wolves[0]);
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::Examine) << "another combatant's turn ends";

    // A new command clears the running one without telling its caller.
    settings->orientationSelection->Start(hero, {}, QARN_BIND(probe, Ended), /*canCancel=*/true);
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::Orientation);
    EXPECT_TRUE(probe->ends.IsEmpty());
    settings->SetSelectedCell(Cell(0, 1));

    // Now the selecting combatant itself is given: the type and the stored combatant are reset,
    // while the chosen cell stays for later use.
    settings->CloseSelections(hero);
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::None);
    EXPECT_TRUE(settings->StoredSelectingCombatant().IsNull());
    EXPECT_EQ(settings->SelectedCell(), Cell(0, 1));
    EXPECT_TRUE(probe->ends.IsEmpty()) << "closing the selections is silent";

    // With no combatant given, neither an idle grid nor a running placement may be changed by the
    // call.
    for (auto mode : {GridSelectionType::None, GridSelectionType::Placement}) {
        settings->SetSelectionType(mode);
        settings->CloseSelections({});
        EXPECT_EQ(settings->SelectionType(), mode);
    }
    settings->EndBattle();
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::Placement) << "a placement outlives the battle's end";
}

TEST_F(GridCommandLoopTest, ClosingTheExamineCommandTellsItsCallerAndClearsTheShortcut) {
    auto settings = GridSettings();
    auto hero = heroes[0];
    settings->examine->Start(hero, Cell(0, 0), QARN_BIND(probe, Closed));
    EXPECT_TRUE(hero->Shortcuts()->Active());
    // Unlike CloseSelections, the command's own Close calls back, so the probe counts one end.
    settings->examine->Close();
    EXPECT_EQ(probe->ends.Count(), 1);
    EXPECT_FALSE(hero->Shortcuts()->Active());
    EXPECT_EQ(settings->SelectionType(), GridSelectionType::None);
    EXPECT_EQ(settings->SelectedCell(), Cell(0, 0));
}

TEST_F(GridCommandLoopTest, CellInfoCodesNameTheCellItsCostsAndWhoIsOnIt) {
    auto marsh = Cell(1, 1);
    marsh->cellTypeID = kMarsh;
    marsh->ClearSettings();
    marsh->SetCombatant(wolves[0], /*isSizeCombatant=*/false);
    heroes[0]->SetRenameableName("Ann");
    wolves[0]->SetRenameableName("Grey");
    const std::string text = "%un: %n holds %cn, %2 or %1 or % a step, %a to act; 100%";
    // The longer codes go first: %2 and %1 give the cost of 2 with two and one decimals, and the
    // bare sign gives it without. The sign at the end of "100%" is a bare one as well, which makes
    // "1002".
    EXPECT_EQ(GridCellInfoChoice::CellInfoReplace(text, marsh, heroes[0]),
              "Ann: Marsh holds Grey, 2.00 or 2.0 or 2 a step, 0 to act; 1002");
    EXPECT_EQ(GridCellInfoChoice::CellInfoReplace(text, marsh, {}), ":  holds ,  or  or  a step,  to act; 100")
        << "without a user every code and every percent sign go";
}

TEST_F(GridCommandLoopTest, MoveInfoCodesReplaceTheLongerCodesFirst) {
    auto hero = heroes[0];
    // The maximum of 5 and the remaining 4 differ so that %m1 and %r cannot be mixed up unnoticed.
    hero->Battle()->SetGridMoveRangeMax(5);
    hero->Battle()->SetGridMoveRange(4);
    GridSettings()->SetSelectingCombatant(hero);
    GridSettings()->SetSelectedCell({});
    auto move = GridSettings()->moveCommand;
    struct Case {
        std::string text, shown;
    };
    // The three numbers fill the plain, %new and %a codes. Without decimals, 1.5 shows as 2 and
    // 2.5 as 3. If %new were replaced before %new1, the text would read "31" instead of "2.5".
    for (const auto& [text, shown] : {Case{"%2", "1.50"}, Case{"%r", "4"}, Case{"%new1", "2.5"}, Case{"%m1", "5.0"},
                                      Case{"%a2 / %new", "0.25 / 3"}, Case{"%", "2"}}) {
        EXPECT_EQ(move->InfoReplace(text, 1.5f, 2.5f, 0.25f), shown) << text;
    }
}

TEST_F(GridCommandLoopTest, ACombatantBoxThatHasNobodyToShowBlocksNoControl) {
    Qarn::Control()->BlockPlayerChanged() += QARN_BIND(probe, BlockChanged);
    auto box = Make<GridExamineBestiaryChoice>();
    box->blockPlayerControl = true;
    box->Show({}, /*asAcceptDialogue=*/false, /*cancellable=*/true, QARN_BIND(probe, Ended), {});
    EXPECT_EQ(probe->ends, (List<bool>{false})) << "told at once that nothing was shown";
    EXPECT_FALSE(box->IsOpen());
    // Closing a box that never opened must not lift a block that it never set, so the probe sees
    // no change at all.
    box->Close();
    EXPECT_EQ(probe->blocks, 0);
}

}  // namespace QarnFramework
