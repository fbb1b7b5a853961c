/*
 * Tests how a group's grid formation sorts its positions, hands them to members and reacts to
 * losing its leader. In the fill tests a test first adds positions to the shared formation
 * setting, then Start registers it, runs it for the first hero's group and returns who holds what.
 * Tests that loop over cases end the running formation before the next case, since group, battle
 * and heroes carry over from one case to the next.
 */
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

using GridFormationTest = GridTest;

namespace {

/// Holds for a combatant whose own variable "tall" is set.
Ref<SimpleCombatantRequirement> Tall() {
    // The key must match the name a test passes to Variables()->Set. Heroes start without the
    // variable, so the requirement fails for them until a test sets it.
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>("tall");
    entry->variable->type = GameVariableType::Bool;
    entry->variable->isValid = true;
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->useObjectVariable = true;
    requirement->condition->gameVariable = {entry};
    return requirement;
}

/// A formation on a five by five grid that does not turn with its leader, who stands in the middle.
class GridFormationFillTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // The grid has to exist before the heroes are placed, because Cell reads it.
        grid = NewGrid(5, 5);
        TheBattle()->SetGrid(grid);
        // Without local space the offsets follow the grid's rows whichever way the leader faces.
        // With the leader on (2, 2), a row offset of 1 means cell (3, 2) and -1 means cell (1, 2).
        formation->leader->isLocalSpace = false;
        heroes[0]->Grid()->SetCell(Cell(2, 2));
        // The second hero stands in the far corner, off the cells the tests use as positions, as
        // the one free member.
        heroes[1]->Grid()->SetCell(Cell(0, 0));
    }

    Ref<BattleGridCellComponent> Cell(int row, int column) const { return grid->GetCell(row, column); }

    /// A position one row off the leader, filled by anybody unless it is given a requirement.
    Ref<BattleGridFormationPosition> AddPosition(int rowOffset, int priority) {
        auto position = Make<BattleGridFormationPosition>();
        position->coord->x = rowOffset;
        position->priority = priority;
        position->ignoreRequirements = false;
        formation->position.Add(position);
        return position;
    }

    static void RequireTall(Ref<BattleGridFormationPosition> position, bool ignoreRequirements) {
        // Works on a position already returned by AddPosition and overwrites the
        // ignoreRequirements value set there.
        position->useRequirements = true;
        position->requirement = Tall();
        position->ignoreRequirements = ignoreRequirements;
    }

    Ref<Combatant> AddHero(int row, int column) {
        // The hero joins the first hero's group, which makes it a candidate for positions. Its x
        // is the current hero count, so it has to be computed before the hero is added to the
        // list.
        auto hero = At(heroes[0]->Group(), {float(heroes.Count()), 0, 0});
        hero->Grid()->SetCell(Cell(row, column));
        heroes.Add(hero);
        return hero;
    }

    /// Starts the fight and the formation; the holders of the positions in their settings' order.
    List<Ref<Combatant>> Start() {
        // The list holds just this formation, which gives it index 0, the ID passed to
        // InitFormation below.
        Qarn::BattleGridFormations()->data = {formation};
        // Tests that loop call Start repeatedly, and the battle started by the first call is
        // reused.
        if (!TheBattle()->IsBattleRunning()) {
            StartFight(BattleSystemType::RealTime);
        }
        running = heroes[0]->Group()->GridFormation();
        running->InitFormation(0, heroes[0]);
        return Holders();
    }

    // Looks positions up by their index in the settings, so expectations don't depend on the order
    // in which the running formation keeps them. A position that is unfilled or not found gives a
    // null entry.
    List<Ref<Combatant>> Holders() const {
        List<Ref<Combatant>> holders;
        for (int index = 0; index < formation->position.Count(); index++) {
            auto held = running->Positions().Find(
                [index](const Ref<GroupGridFormationPosition>& position) { return position->Index() == index; });
            holders.Add(held ? held->Combatant() : Ref<Combatant>());
        }
        return holders;
    }

    Ref<BattleGridComponent> grid;
    Ref<BattleGridFormation> formation = Make<BattleGridFormation>("Wedge");
    Ref<GroupGridFormation> running;
};

}  // namespace

TEST_F(GridFormationTest, PositionsSortByPriorityThenThoseThatTakeFromOthersThenByIndex) {
    struct Case {
        int priority;
        bool fromPositions;
    };
    List<Ref<GroupGridFormationPosition>> positions;
    int index = 0;
    // Indices 1 and 2 share priority 2, and 2 goes first because it takes from other positions.
    // Index 3 with priority 1 and index 0 with priority 0 follow.
    for (auto [priority, fromPositions] : {Case{0, false}, Case{2, false}, Case{2, true}, Case{1, false}}) {
        auto setting = Make<BattleGridFormationPosition>();
        setting->priority = priority;
        setting->fromPositions = fromPositions;
        positions.Add(Make<GroupGridFormationPosition>(index++, setting));
    }
    positions.Add({});
    positions.Sort(GroupGridFormationSorter{});
    List<int> order;
    for (auto position : positions) {
        // The null entry has no index to read, so -1 stands in for it.
        order.Add(position ? position->Index() : -1);
    }
    EXPECT_EQ(order, (List<int>{2, 1, 3, 0, -1})) << "a missing entry sorts last";
}

TEST_F(GridFormationTest, AFormationWhoseLeaderStandsOnNoCellDoesNotRun) {
    auto formations = Qarn::BattleGridFormations();
    EXPECT_EQ(formations->GetName(7), "GridFormation(7) not found");
    auto running = Qarn::Game()->ActiveGroup()->GridFormation();
    // This fixture puts no hero on a cell, so the formation has no place to start from and the
    // queries below must still answer.
    running->InitFormation(0, heroes[0]);
    EXPECT_FALSE(running->InFormation());
    EXPECT_FALSE(running->PositionsFilled(false, false, -1));
    EXPECT_TRUE(running->GetMoveToPositionCell(heroes[1]).IsNull());
}

TEST_F(GridFormationFillTest, APositionThatMayIgnoreItsRequirementTakesTheOnlyFreeCombatant) {
    // Nobody is tall. The second position may fall back to a combatant that fails its requirement
    // and gets the second hero, while the strict first one stays empty.
    RequireTall(AddPosition(1, 1), /*ignoreRequirements=*/false);
    RequireTall(AddPosition(-1, 2), /*ignoreRequirements=*/true);
    EXPECT_EQ(Start(), (List<Ref<Combatant>>{{}, heroes[1]}));
}

TEST_F(GridFormationFillTest, APositionTakesALaterHolderOnlyOfStrictlyLowerPriority) {
    auto tall = AddHero(1, 2);  // on the later position's cell
    tall->Variables()->Set("tall", true);
    struct Case {
        int laterPriority;
        List<Ref<Combatant>> holders;
    };
    // The first position has priority 2 and needs the tall hero. Against a later priority of 1 it
    // takes him, and the second hero fills the later position. At 2 or 3 the tall hero stays on
    // the later position, and the first remains empty because the second hero does not qualify.
    for (const auto& [laterPriority, holders] :
         {Case{1, {tall, heroes[1]}}, Case{2, {{}, tall}}, Case{3, {{}, tall}}}) {
        formation->position.Clear();
        auto first = AddPosition(1, 2);
        RequireTall(first, /*ignoreRequirements=*/false);
        first->fromPositions = true;
        AddPosition(-1, laterPriority);
        EXPECT_EQ(Start(), holders) << "later priority " << laterPriority;
        // Ended here so that the next case fills its new positions from scratch.
        running->EndFormation(-1);
    }
}

TEST_F(GridFormationFillTest, ALostLeaderIsKeptEndsTheFormationOrIsReplaced) {
    AddPosition(1, 0);
    formation->leader->onDeath = BattleGridFormationLeaderDeath::Keep;
    Start();
    heroes[0]->Status()->SetDeathState(CombatantDeathState::Dying);
    EXPECT_TRUE(running->InFormation()) << "a dead leader is kept";
    EXPECT_EQ(running->Leader(), heroes[0]);
    // The running formation has ID 0, so 7 does not match it.
    running->EndFormation(7);
    EXPECT_TRUE(running->InFormation()) << "another formation's id ends nothing";
    // Keep covers a leader's death but not his removal from the group, which still ends the
    // formation.
    running->CombatantRemoved(heroes[0]);
    EXPECT_FALSE(running->InFormation());
}

TEST_F(GridFormationFillTest, ADeadLeaderIsReplacedByTheFirstFreeMemberThenByAHolder) {
    auto third = AddHero(4, 4);
    formation->leader->onDeath = BattleGridFormationLeaderDeath::Select;
    formation->leader->newLeaderRequirement = Tall();  // nobody is tall
    // Lets a member who fails the tall requirement become leader; otherwise no case could find a
    // replacement.
    formation->leader->ignoreRequirements = true;
    struct Case {
        int positions;
        bool leaderFromPositions;
        Ref<Combatant> newLeader;
        List<Ref<Combatant>> holders;
    };
    // With one position the third hero is free and takes over. With two, both members hold
    // positions: if holders are allowed, the second hero leaves position 0 to lead and the third
    // keeps position 1; if not, nobody is left and the formation ends.
    for (const auto& [positions, leaderFromPositions, newLeader, holders] :
         {Case{1, false, third, {heroes[1]}}, Case{2, true, heroes[1], {{}, third}}, Case{2, false, {}, {}}}) {
        SCOPED_TRACE(testing::Message() << positions << " positions, from positions " << leaderFromPositions);
        // The previous case left the first hero dying, and he has to be alive again to lead the
        // next one.
        heroes[0]->Status()->SetDeathState(CombatantDeathState::Alive);
        formation->position.Clear();
        for (int i = 0; i < positions; i++) {
            AddPosition(i == 0 ? 1 : -1, 0);
        }
        formation->leader->fromPositions = leaderFromPositions;
        Start();
        heroes[0]->Status()->SetDeathState(CombatantDeathState::Dying);
        EXPECT_EQ(running->Leader(), newLeader);
        EXPECT_EQ(running->InFormation(), !newLeader.IsNull());
        // Without a new leader the formation is over, so there are no holders to compare.
        if (newLeader) {
            EXPECT_EQ(Holders(), holders) << "the emptied position is filled again where somebody is free";
        }
        running->EndFormation(-1);
    }
}

}  // namespace QarnFramework
