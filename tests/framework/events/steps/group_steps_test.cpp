/*
 * Runs small graphs of group and player steps and checks the state they leave in the active group,
 * the player handler or the event. The list given to Run is the graph: a step's next value is the
 * index of the step that follows it, and -1 ends the path. Probe steps count their runs, which
 * shows whether a path got that far. Every test starts the game first, because the groups and the
 * player are read from it.
 */
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/groups/active_group_steps.h"
#include "framework/events/steps/groups/player_group_steps.h"
#include "framework/events/steps/groups/player_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using GroupStepsTest = StepTest;

TEST_F(GroupStepsTest, ANewCompanionJoinsLeavesForTheInactiveMembersAndComesBack) {
    StartGame();
    auto group = Qarn::Game()->ActiveGroup();
    auto join = Next<JoinActiveGroupStep>(1);
    auto isMember = Make<IsMemberStep>();
    isMember->next = 2;
    // A failed check ends the graph before the leave step, so a join that did nothing shows up as
    // a probe count of 0.
    isMember->nextFail = -1;
    auto leave = Next<LeaveActiveGroupStep>(3);
    leave->destroyModel = false;
    auto isInactive = Make<IsMemberStep>();
    isInactive->isActive = false;
    isInactive->next = 4;
    auto reached = Next<ProbeCountStep>(-1);
    Run({join, isMember, leave, isInactive, reached});
    EXPECT_EQ(reached->runs, 1);
    EXPECT_EQ(group->Size(), 0);
    // Leaving must have kept the member as inactive, or the second join would have nobody to bring
    // back.
    ASSERT_EQ(group->GetInactiveGroup().Count(), 1);

    // A former member comes back rather than a new one being made.
    join->useInactive = true;
    Run({join});
    EXPECT_EQ(group->Size(), 1);
    EXPECT_TRUE(group->GetInactiveGroup().IsEmpty());
}

TEST_F(GroupStepsTest, PlayerGroupsAreMadeChosenAndRemovedAndGroupZeroStays) {
    StartGame();
    auto players = Qarn::Game()->PlayerHandler();
    auto create = Next<CreateGroupStep>(1);
    create->id = 2;
    auto choose = Next<ChangeActiveGroupStep>(2);
    choose->id = 2;
    Run({create, choose});
    EXPECT_TRUE(players->IsActiveGroup(2));

    // Removing group 0 has no effect but still goes on to step 1, which removes group 2 while it
    // is the active one; group 0 then becomes active again.
    auto removeFirst = Next<RemoveGroupStep>(1);
    removeFirst->id = 0;
    auto removeSecond = Next<RemoveGroupStep>(-1);
    removeSecond->id = 2;
    Run({removeFirst, removeSecond});
    EXPECT_TRUE(players->GroupExists(0));
    EXPECT_FALSE(players->GroupExists(2));
    EXPECT_TRUE(players->IsActiveGroup(0));
}

TEST_F(GroupStepsTest, TheSizeLimitIsChangedByItsOperatorAndDefaultsToNone) {
    StartGame();
    auto group = Qarn::Game()->ActiveGroup();
    group->SetSizeLimit(4);
    auto grow = Next<ChangeGroupSizeLimitStep>(1);
    grow->simpleOperator = SimpleOperator::Add;
    // The fraction is dropped: 4 + 2.9 has to pass the check against 6, where rounding up would
    // give 7.
    grow->value = Make<EventFloat>(2.9F);
    auto check = Make<CheckGroupSizeLimitStep>();
    check->check->value = Make<EventFloat>(6.0F);
    check->next = 2;
    auto reached = Next<ProbeCountStep>(-1);
    Run({grow, check, reached});
    EXPECT_EQ(reached->runs, 1);
    // A step left at its defaults sets the limit to -1, which stands for no limit.
    Run({Next<ChangeGroupSizeLimitStep>(-1)});
    EXPECT_EQ(group->SizeLimit(), -1);
}

TEST_F(GroupStepsTest, ThePlayerIsCheckedByCombatantAndATeleportEndsTheEvent) {
    StartGame();
    auto hero = Hero();
    Qarn::Game()->PlayerHandler()->SetPlayer(hero, /*moveOldBack=*/false);
    auto check = Make<CheckPlayerStep>();
    check->combatant = hero->RealID();
    check->next = 1;
    // Its next value names the probe at index 2, yet the probe must not run, since the teleport
    // stops the event.
    auto teleport = Next<TeleportToStep>(2);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Run({check, teleport, after});
    EXPECT_EQ(after->runs, 0);
    EXPECT_FALSE(event->Executing());
}

TEST_F(GroupStepsTest, AnActorJoinsTheOneGroupThatItsSelectionChoseOnce) {
    StartGame();
    auto hero = Hero();
    // A player group chosen at random among many: choosing twice would make a second group.
    auto chosen = Make<EventFloat>(1.0F);
    chosen->type = NumberValueType::Random;
    chosen->value2 = 100000.0F;
    auto join = Next<JoinActiveGroupStep>(-1);
    join->groupSelection->origin = GroupSelectionType::PlayerGroupID;
    join->groupSelection->playerGroupID = chosen;
    join->actor = true;
    join->usedObject = Actor(0);
    Run({join});
    auto players = Qarn::Game()->PlayerHandler();
    List<int> made;
    // Starts at 1 because group 0 exists without the step, and runs to the upper bound of the
    // random value so that no created group is missed.
    for (int id = 1; id <= 100000; ++id) {
        if (players->GroupExists(id)) {
            made.Add(id);
        }
    }
    // Stops the test here on any other count, as made[0] is read next.
    ASSERT_EQ(made.Count(), 1);
    EXPECT_EQ(hero->Group(), players->GetGroup(made[0]));
}

}  // namespace
}  // namespace QarnFramework
