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
    cell->SetMarkedForAI(wolves[0]);
    EXPECT_TRUE(cell->IsEmpty());
    cell->SetMarkedForCombatant(heroes[0]);
    EXPECT_FALSE(cell->IsEmpty());
    cell->SetMarkedForCombatant({});
    cell->AddGuest(heroes[1]);
    EXPECT_FALSE(cell->IsEmpty());
    EXPECT_TRUE(cell->IsGuest(heroes[1]));
    cell->RemoveCombatant(heroes[1]);
    EXPECT_TRUE(cell->IsEmpty());

    CheckCombatant acceptsNobody = Bind(cell, [](Ref<Combatant> combatant) { return combatant.IsNull(); });
    EXPECT_TRUE(cell->CheckOccupants(acceptsNobody)) << "the check sees the missing occupant";
    EXPECT_FALSE(cell->CheckOccupants({}));
}

TEST_F(GridOccupantsTest, DeploymentCellsTakeWhomTheyAreMeantFor) {
    auto factionGroup = NewGroup(kStrangers);
    auto stranger = At(factionGroup, {0, 0, 0});
    auto deployment = Make<GridDeploymentCell>();
    struct Case {
        GridDeploymentType type;
        bool hero, wolf, strangerToo;
    };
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
    grid->GetCell(0, 1)->deployment->requirement = WhileSet("never");
    grid->JoinDeploymentCombatants(BattleSystemType::Phase);
    auto placed = grid->GetCell(0, 0)->Combatant();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Group()->FactionID(), kWolves);
    EXPECT_EQ(placed->Group()->BattleType(), BattleSystemType::Phase);
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetInBattle().Contains(placed)) << "joined";
    EXPECT_TRUE(grid->GetCell(0, 1)->Combatant().IsNull());
    EXPECT_FALSE(grid->GetCell(0, 0)->CanDeploy(wolves[0])) << "such a cell takes nobody else";
}

}  // namespace QarnFramework
