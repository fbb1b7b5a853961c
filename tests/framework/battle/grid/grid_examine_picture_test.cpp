/*
 * Runs the examine command with an info box on screen and checks it both by its text and by
 * comparing pictures. The single test is one continuous scenario: open on the marsh cell, move to
 * a plain cell, move to an occupied cell, close. Each stage starts from the state the previous one
 * left, and Step gives the interface time to catch up before the checks.
 */
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/grid_commands_test.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/info_box_choice.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The examine command drawn for real: a cell info box that tells the cell's type and costs.
class GridExaminePictureTest : public PictureTest<GridCommandTest> {
protected:
    void SetUp() override {
        PictureTest<GridCommandTest>::SetUp();
        OpenWindow("Examine");
        Qarn::GUIBoxes()->Get(0)->boxBounds = Rect(100, 100, 700, 200);
        // For the marsh cell this becomes "Marsh: a step costs 2.00": the type's name, then the
        // cost with two decimals.
        info->infoText = {"%n: a step costs %2"};
        info->showForOccupied = false;
        GridSettings()->examine->cellInfo = {info};
        marsh = Cell(1, 1);
        marsh->cellTypeID = kMarsh;
        marsh->ClearSettings();
    }

    std::string Shown() const {
        // Without a box or dialogue content the result is an empty string, so a missing box fails
        // the text comparison instead of dereferencing null.
        auto box = info->Box();
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Message() : std::string();
    }

    Ref<GridCellInfoChoice> info = Make<GridCellInfoChoice>();
    Ref<BattleGridCellComponent> marsh;
};

TEST_F(GridExaminePictureTest, TheCellInfoBoxShowsTheExaminedCellAndFollowsTheSelection) {
    // Taken before the command starts, as the reference for both the opened and the closed
    // picture.
    const auto before = Picture("examine-none");
    auto examine = GridSettings()->examine;
    examine->Start(heroes[0], marsh, {});
    Step(10);
    const auto shown = Picture("examine-marsh");
    EXPECT_EQ(Shown(), "Marsh: a step costs 2.00");
    EXPECT_GT(DifferingPixels(before, shown), 100) << "the box is drawn";

    examine->SelectCell(Cell(0, 0), /*isHover=*/false);
    // The box stays open here and just changes its text, so fewer steps are waited than for
    // opening or closing.
    Step(2);
    EXPECT_EQ(Shown(), "Plain: a step costs 1.00");
    // A cell with a combatant on it is not one this box is for.
    Cell(2, 2)->SetCombatant(wolves[0], /*isSizeCombatant=*/false);
    examine->SelectCell(Cell(2, 2), /*isHover=*/false);
    Step(30);
    EXPECT_FALSE(GUIBox::IsActive(info->Box()));

    examine->Close();
    Step(30);
    // Zero differing pixels means that closing leaves no trace of the box on screen.
    EXPECT_EQ(DifferingPixels(before, Picture("examine-closed")), 0);
}

}  // namespace
}  // namespace QarnFramework
