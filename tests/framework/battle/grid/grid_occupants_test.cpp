/*
 * Covers who may stand on a cell and how cells and combatants keep track of each other. A cell can
 * hold an occupant, a reservation, a mark for the AI and guests, and the tests check which of them
 * block it and how one displaces another. Deployment rules decide whom a cell accepts at the
 * start, or let it bring in its own combatant. The grid ties this together by searching for the
 * nearest suitable cell and announcing changes one frame later.
 */
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_deployment_cell.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/near.h"

namespace QarnFramework {

using GridOccupantsTest = GridTest;

namespace {

/// Holds only while the game variable `key` is set.
Ref<SimpleCombatantRequirement> WhileSet(const std::string& key) {
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>(key);
    // A Bool check expected to be true, so an unset variable makes the requirement fail.
    entry->variable->type = GameVariableType::Bool;
    entry->variable->isValid = true;
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->condition->gameVariable = {entry};
    return requirement;
}

}  // namespace

TEST_F(GridOccupantsTest, ACellIsEmptyWithoutOccupantMarkOrGuestsButTheAIMarkDoesNotCount) {
    auto cell = NewGrid(1, 1)->GetCell(0, 0);
    EXPECT_TRUE(cell->IsEmpty());
    // This mark states an intention and reserves nothing, unlike the one two steps below.
    cell->SetMarkedForAI(wolves[0]);
    EXPECT_TRUE(cell->IsEmpty());
    cell->SetMarkedForCombatant(heroes[0]);
    EXPECT_FALSE(cell->IsEmpty());
    cell->SetMarkedForCombatant({});
    cell->AddGuest(heroes[1]);
    EXPECT_FALSE(cell->IsEmpty());
    EXPECT_TRUE(cell->IsGuest(heroes[1]));
    // Takes out a guest as well, although the second hero was never the occupant.
    cell->RemoveCombatant(heroes[1]);
    EXPECT_TRUE(cell->IsEmpty());

    // On an empty cell the check is called with a null combatant, so a callback must be able to
    // handle one. An empty callback makes the answer false.
    CheckCombatant acceptsNobody = Bind(cell, [](Ref<Combatant> combatant) { return combatant.IsNull(); });
    EXPECT_TRUE(cell->CheckOccupants(acceptsNobody)) << "the check sees the missing occupant";
    EXPECT_FALSE(cell->CheckOccupants({}));
}

TEST_F(GridOccupantsTest, DeploymentCellsTakeWhomTheyAreMeantFor) {
    // Belongs to neither the heroes nor the wolves, which separates Ally and Faction from the
    // types that look at one side only.
    auto factionGroup = NewGroup(kStrangers);
    auto stranger = At(factionGroup, {0, 0, 0});
    auto deployment = Make<GridDeploymentCell>();
    struct Case {
        GridDeploymentType type;
        bool hero, wolf, strangerToo;
    };
    // Set for the whole table, but it counts only for the Faction type: Player and Enemy still
    // refuse the stranger.
    deployment->factionID = kStrangers;
    for (auto [type, hero, wolf, strangerToo] :
         {Case{GridDeploymentType::Player, true, false, false}, Case{GridDeploymentType::Ally, true, false, true},
          Case{GridDeploymentType::Enemy, false, true, false}, Case{GridDeploymentType::All, true, true, true},
          Case{GridDeploymentType::Faction, false, false, true},
          Case{GridDeploymentType::Combatant, false, false, false},
          Case{GridDeploymentType::None, false, false, false}}) {
        deployment->type = type;
        EXPECT_EQ(deployment->CanDeploy(heroes[0]), hero) << static_cast<int>(type);
        EXPECT_EQ(deployment->CanDeploy(wolves[0]), wolf) << static_cast<int>(type);
        EXPECT_EQ(deployment->CanDeploy(stranger), strangerToo) << static_cast<int>(type);
    }
    deployment->type = GridDeploymentType::Faction;
    // The stranger's faction already matches, so the requirement alone decides here. It is
    // evaluated on each call, and the answer changes once the variable is set.
    deployment->useRequirements = true;
    deployment->requirement = WhileSet("welcome");
    EXPECT_FALSE(deployment->CanDeploy(stranger));
    Qarn::Game()->Variables()->Set("welcome", true);
    EXPECT_TRUE(deployment->CanDeploy(stranger));
}

TEST_F(GridOccupantsTest, ACellThatBringsItsOwnCombatantPlacesAndJoinsItUnlessTheRequirementRefusesIt) {
    auto grid = NewGrid(1, 2);
    for (int column : {0, 1}) {
        auto cell = grid->GetCell(0, column);
        cell->ownDeployment = true;
        cell->deployment = Make<GridDeploymentCell>();
        cell->deployment->type = GridDeploymentType::Combatant;
        cell->deployment->factionID = kWolves;
        cell->deployment->combatant = Make<CombatantInit>();
    }
    grid->GetCell(0, 1)->deployment->useRequirements = true;
    // The variable is never set, so the second cell must stay empty although it is otherwise
    // configured like the first.
    grid->GetCell(0, 1)->deployment->requirement = WhileSet("never");
    // Creates the cells' own combatants, puts them into groups of the given faction and battle
    // type, and has them join the battle.
    grid->JoinDeploymentCombatants(BattleSystemType::Phase);
    auto placed = grid->GetCell(0, 0)->Combatant();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Group()->FactionID(), kWolves);
    EXPECT_EQ(placed->Group()->BattleType(), BattleSystemType::Phase);
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetInBattle().Contains(placed)) << "joined";
    EXPECT_TRUE(grid->GetCell(0, 1)->Combatant().IsNull());
    // The wolf has the very faction named in the deployment and is still refused.
    EXPECT_FALSE(grid->GetCell(0, 0)->CanDeploy(wolves[0])) << "such a cell takes nobody else";
}

TEST_F(GridOccupantsTest, AnOccupantTakesTheCellFromTheAIMarkAndTheGridHearsOnceAFrame) {
    auto grid = NewGrid(2, 2);
    int changes = 0;
    grid->GridChanged() += Bind(grid, [&changes]() { changes++; });
    auto cell = grid->GetCell(0, 0);
    auto hero = heroes[0];
    auto wolf = wolves[0];
    // The link is kept on both ends: the cell knows the wolf and the wolf knows the cell. An
    // occupant arriving must clear both, or the wolf would keep heading for a taken cell.
    cell->SetMarkedForAI(wolf);
    EXPECT_EQ(wolf->Grid()->CellMarkedForAI(), cell);
    cell->SetCombatant(hero, /*isSizeCombatant=*/false);
    EXPECT_TRUE(cell->MarkedForAI().IsNull());
    EXPECT_TRUE(wolf->Grid()->CellMarkedForAI().IsNull());
    EXPECT_EQ(hero->Grid()->Cell(), cell);
    EXPECT_EQ(changes, 0) << "announced in the next frame";
    // The mark and the occupant were two changes within one frame, yet the listener is called
    // once. The second step shows that the announcement is not repeated.
    Step();
    EXPECT_EQ(changes, 1);
    Step();
    EXPECT_EQ(changes, 1);

    auto big = grid->GetCell(1, 1);
    // As a size occupant the wolf is entered on the cell only, and its own cell stays what it was,
    // here null.
    big->SetCombatant(wolf, /*isSizeCombatant=*/true);
    EXPECT_EQ(big->Combatant(), wolf);
    EXPECT_TRUE(wolf->Grid()->Cell().IsNull()) << "a size occupant keeps its own cell";
}

TEST_F(GridOccupantsTest, SwappingMovesBothOccupantsButNotOntoABlockedCell) {
    auto grid = NewGrid(1, 3);
    auto a = grid->GetCell(0, 0);
    auto b = grid->GetCell(0, 1);
    auto wall = grid->GetCell(0, 2);
    wall->cellTypeID = kWall;
    // The type was changed after the cell was created, so settings belonging to the former type
    // have to be dropped.
    wall->ClearSettings();
    a->SetCombatant(heroes[0], /*isSizeCombatant=*/false);
    b->SetCombatant(wolves[0], /*isSizeCombatant=*/false);
    // Placing directly does not check for blocked cells; the swap below does, and then leaves both
    // sides as they were.
    wall->SetCombatant(heroes[1], /*isSizeCombatant=*/false);
    a->SwapCombatants(wall, /*placeAtCell=*/true);
    EXPECT_EQ(a->Combatant(), heroes[0]);
    EXPECT_EQ(wall->Combatant(), heroes[1]);

    a->SwapCombatants(b, /*placeAtCell=*/true);
    EXPECT_EQ(a->Combatant(), wolves[0]);
    EXPECT_EQ(b->Combatant(), heroes[0]);
    EXPECT_EQ(heroes[0]->Grid()->Cell(), b);
    EXPECT_EQ(wolves[0]->Grid()->Cell(), a);
    // With placeAtCell set, the combatants' positions move along with the bookkeeping.
    EXPECT_TRUE(IsNear(PositionOf(heroes[0]), PositionOf(b)));
    EXPECT_TRUE(IsNear(PositionOf(wolves[0]), PositionOf(a)));
}

TEST_F(GridOccupantsTest, TheNearestCellIsTheFirstOfEqualOnesWithinTheDistance) {
    auto grid = NewGrid(10, 10);
    // The point lies 0.5 from both column 4 and column 5 of row 6.
    EXPECT_EQ(grid->GetNearestCell({4.5f, 0, -6}, 10, {}), grid->GetCell(6, 4)) << "a tie goes to the lower column";
    EXPECT_EQ(grid->GetNearestCell({4, 0, -6.5f}, 10, {}), grid->GetCell(6, 4)) << "a tie goes to the lower row";
    EXPECT_EQ(grid->GetNearestCell({0.2f, 0, -0.1f}, 10, {}), grid->GetCell(0, 0));
    // Height counts toward the distance: the point is exactly above cell (6, 4), but 20 units up
    // with a limit of 5.
    EXPECT_TRUE(grid->GetNearestCell({4, 20, -6}, 5, {}).IsNull()) << "all too far";
    GridCellCheck evenRows = Bind(grid, [](Ref<BattleGridCellComponent> cell) { return cell->row % 2 == 0; });
    // Row 7 is nearest but odd; rows 6 and 8 are equally far from it, and the lower one wins.
    EXPECT_EQ(grid->GetNearestCell({4, 0, -7}, 10, evenRows)->row, 6);

    auto hero = heroes[1];  // at (1, 0, 0), on cell 0, 1
    EXPECT_EQ(grid->GetNearestFreeCell(hero), grid->GetCell(0, 1));
    // With its own cell taken, (0, 0), (0, 2) and (1, 1) are all one unit away from the hero.
    grid->GetCell(0, 1)->SetCombatant(wolves[1], /*isSizeCombatant=*/false);
    EXPECT_EQ(grid->GetNearestFreeCell(hero), grid->GetCell(0, 0)) << "the first of three as near";
}

TEST_F(GridOccupantsTest, TheNearestDeploymentCellPrefersTheCombatantsMemberIndex) {
    auto grid = NewGrid(1, 6);
    auto mark = [&](int column, int preferred) {
        auto cell = grid->GetCell(0, column);
        cell->ownDeployment = true;
        cell->deployment = Make<GridDeploymentCell>();
        cell->deployment->type = GridDeploymentType::Player;
        cell->deployment->preferredMemberIndex = preferred;
    };
    // Seen from the leader at column 0, the only cell preferring index 0 is the farthest. Choosing
    // it proves that the index outranks distance; without the index check, column 1 wins as the
    // nearest.
    mark(5, 0);
    mark(3, -1);
    mark(1, 1);
    auto leader = heroes[0];  // stands at the origin, by column 0
    auto group = leader->Group();
    ASSERT_EQ(group->GetBattleMemberIndex(leader), 0);
    EXPECT_EQ(grid->GetNearestDeploymentCell(leader, /*checkMemberIndex=*/true), grid->GetCell(0, 5));
    EXPECT_EQ(grid->GetNearestDeploymentCell(leader, /*checkMemberIndex=*/false), grid->GetCell(0, 1));
    // Occupying the preferred cell leaves none for index 0, so the search falls back to the
    // remaining cells by distance, whatever index they prefer.
    grid->GetCell(0, 5)->SetCombatant(wolves[0], /*isSizeCombatant=*/false);
    EXPECT_EQ(grid->GetNearestDeploymentCell(leader, /*checkMemberIndex=*/true), grid->GetCell(0, 1))
        << "none for its index takes it: the nearest of any";
    // The free cells are all for players, so a wolf gets null rather than the nearest cell.
    EXPECT_TRUE(grid->GetNearestDeploymentCell(wolves[1], /*checkMemberIndex=*/true).IsNull());
}

}  // namespace QarnFramework
