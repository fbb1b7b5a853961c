#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/grid/group_grid_formation.h"

namespace QarnFramework {

using GridFormationTest = GridTest;

TEST_F(GridFormationTest, PositionsSortByPriorityThenThoseThatTakeFromOthersThenByIndex) {
    struct Case {
        int priority;
        bool fromPositions;
    };
    List<Ref<GroupGridFormationPosition>> positions;
    int index = 0;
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
        order.Add(position ? position->Index() : -1);
    }
    EXPECT_EQ(order, (List<int>{2, 1, 3, 0, -1})) << "a missing entry sorts last";
}

TEST_F(GridFormationTest, AFormationWhoseLeaderStandsOnNoCellDoesNotRun) {
    auto formations = Qarn::BattleGridFormations();
    EXPECT_EQ(formations->GetName(7), "GridFormation(7) not found");
    auto running = Qarn::Game()->ActiveGroup()->GridFormation();
    running->InitFormation(0, heroes[0]);
    EXPECT_FALSE(running->InFormation());
    EXPECT_FALSE(running->PositionsFilled(false, false, -1));
    EXPECT_TRUE(running->GetMoveToPositionCell(heroes[1]).IsNull());
}

}  // namespace QarnFramework
