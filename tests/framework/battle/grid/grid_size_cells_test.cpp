/*
 * Checks how a combatant that covers several grid cells shares them with others. The fixture gives
 * the hero cells 0,1 to 0,3 with 0,2 as its main cell, so its right-hand size cell falls on the
 * wolf's. The tests then move the hero away or put a wolf on one of its cells, and compare the
 * occupants and guests the cells report with what the combatants report.
 */
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/combatants/core/combatant_setting.h"

namespace QarnFramework {
namespace {

/// A row of seven cells, with a wolf on the fourth, and a hero that covers its neighbours on either side.
class GridSizeCellsTest : public GridPathTest {
protected:
    void SetUp() override {
        GridPathTest::SetUp();
        Field(1, 7);
        // The combatants share one setting: the wolf is placed while it still covers one cell.
        wolves[0]->Grid()->SetCell(At(0, 3));
        auto setting = heroes[0]->Setting();
        setting->useGridCellSize = true;
        setting->gridCellSize = Foundation::Make<GridCellAreaSettings>(1, /*ring=*/false);
        Stand(heroes[0], 0, 2);
    }
};

TEST_F(GridSizeCellsTest, ABigCombatantIsAGuestWhereAnotherStandsAndLeavesThatCellAsItWas) {
    EXPECT_EQ(heroes[0]->Grid()->CellCount(), 3);
    EXPECT_EQ(At(0, 1)->Combatant(), heroes[0]);
    EXPECT_EQ(At(0, 3)->Combatant(), wolves[0]);
    EXPECT_TRUE(At(0, 3)->IsGuest(heroes[0]));

    // The move gives the hero 0,4 to 0,6, so 0,1 has to become empty and 0,3 has to drop its guest
    // without losing the wolf.
    heroes[0]->Grid()->SetCell(At(0, 5));
    EXPECT_FALSE(At(0, 1)->Combatant());
    EXPECT_EQ(At(0, 3)->Combatant(), wolves[0]);
    EXPECT_FALSE(At(0, 3)->IsGuest(heroes[0]));
    EXPECT_EQ(At(0, 4)->Combatant(), heroes[0]);
    EXPECT_EQ(At(0, 6)->Combatant(), heroes[0]);

    EXPECT_FALSE(heroes[0]->Grid()->CanMoveTo(At(0, 5), false, -1)) << "its own main cell";
    EXPECT_FALSE(heroes[0]->Grid()->CanMoveTo(At(0, 4), false, -1));
    // A covered cell other than the main one becomes a move target once this rule is on.
    Rules()->moveToOwnCells = true;
    EXPECT_TRUE(heroes[0]->Grid()->CanMoveTo(At(0, 4), false, -1));
}

TEST_F(GridSizeCellsTest, DistancesAreTakenFromEveryCellTheCombatantCovers) {
    const auto grid = heroes[0]->Grid();
    // From 0,1 0,2 0,3 to 0,6: 5, 4 and 3; the average divides by the two size cells alone.
    EXPECT_EQ(grid->GetLowestDistance(At(0, 6), false), 3);
    EXPECT_EQ(grid->GetFarthestDistance(At(0, 6), false), 5);
    // The sum 5 + 4 + 3 = 12 is halved to 6, which puts this average above the farthest distance
    // of 5.
    EXPECT_EQ(grid->GetAverageDistance(At(0, 6), false), 6);
    // The minimum of 3 is held against the nearest covered cell, although 0,1 is four cells away.
    EXPECT_FALSE(grid->InRange(At(0, 5), false, 3, 9, {})) << "0,3 is two cells away";
    EXPECT_TRUE(grid->InRange(At(0, 5), false, 2, 9, {}));
    EXPECT_EQ(grid->GetLowestDistance(wolves[0], false), 0) << "it covers the wolf's cell";
    // Whole-number division turns 3 / 2 into 1.
    EXPECT_EQ(wolves[0]->Grid()->GetAverageDistance(heroes[0], false), 1) << "(1 + 2 + 0) / 2";
}

TEST_F(GridSizeCellsTest, ACombatantPutOnABigCombatantsSizeCellLeavesItThereAsAGuest) {
    At(0, 1)->SetCombatant(wolves[1], /*isSizeCombatant=*/false);
    EXPECT_EQ(At(0, 1)->Combatant(), wolves[1]);
    EXPECT_EQ(wolves[1]->Grid()->Cell(), At(0, 1));
    EXPECT_TRUE(heroes[0]->Grid()->IsOnCell(At(0, 1))) << "the hero still covers the cell";
    EXPECT_TRUE(At(0, 1)->IsGuest(heroes[0])) << "and the cell still knows it";
    List<Ref<Combatant>> onCell;
    At(0, 1)->GetCombatants(onCell, {});
    // The order matters in this comparison: the occupant comes first and the guest after it.
    EXPECT_EQ(onCell, (List<Ref<Combatant>>{wolves[1], heroes[0]}));

    heroes[0]->Grid()->SetCell(At(0, 5));
    EXPECT_EQ(At(0, 1)->Combatant(), wolves[1]) << "leaving keeps the other's cell";
    EXPECT_FALSE(At(0, 1)->HasGuests());
    EXPECT_FALSE(heroes[0]->Grid()->HasGuestCells());
}

}  // namespace
}  // namespace QarnFramework
