/*
 * Runs an event step that gives battle actions to combatants and reads the outcome in two places:
 * probe steps that count how often they run, and each hero's next action. A shared helper builds
 * the step with a silent none action, step 1 as its exit and step 2 as its failure exit. Each test
 * adds the user selection and puts the step into a small event. Both tests loop over cases on the
 * same heroes, so each pass clears the next actions first.
 */
#include "framework/events/steps/battle/battle_action_use_steps.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/core/qarn.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class BattleActionUseStepsTest : public StepTest {
protected:
    /// Makes a silent none action for each of the first `users` actors.
    static Ref<UseBattleActionStep> UseNone(BattleActionAddType addType) {
        auto use = Next<UseBattleActionStep>(1);
        use->actionSettings->type = ActionSelectType::None;
        use->actionSettings->isSilent = true;
        use->addType = addType;
        use->useNextFail = true;
        use->nextFail = 2;
        return use;
    }
};

TEST_F(BattleActionUseStepsTest, ASubActionOutsideABattleEventIsDroppedButCountsAsFired) {
    struct Case {
        BattleActionAddType addType;
        bool scheduled;
    };
    StartGame();
    auto hero = Hero();
    for (auto [addType, scheduled] :
         {Case{BattleActionAddType::SubAction, false}, Case{BattleActionAddType::NextAction, true}}) {
        hero->Actions()->ClearNextActions();
        auto use = UseNone(addType);
        use->userObject = Actor(0);
        auto next = Next<ProbeCountStep>(-1);
        auto failed = Next<ProbeCountStep>(-1);
        Run({use, next, failed}, 1);
        EXPECT_EQ(next->runs, 1) << static_cast<int>(addType);
        EXPECT_EQ(failed->runs, 0) << static_cast<int>(addType);
        EXPECT_EQ(!hero->Actions()->GetNextAction().IsNull(), scheduled) << static_cast<int>(addType);
    }
}

TEST_F(BattleActionUseStepsTest, UsersAreServedTimeBetweenApartAndTheEventWaitsOnlyWhenAsked) {
    struct Case {
        bool waitBetween;
        bool doneAtOnce;
    };
    StartGame();
    List<Ref<Combatant>> heroes = {Hero(), Hero(), Hero()};
    for (auto [waitBetween, doneAtOnce] : {Case{true, false}, Case{false, true}}) {
        for (auto hero : heroes) {
            hero->Actions()->ClearNextActions();
        }
        auto use = UseNone(BattleActionAddType::NextAction);
        use->userObject = Make<EventObjectSetting>();
        use->userObject->type = EventObjectType::SelectedData;
        use->userObject->selectedData = Make<EventSelectedData>();
        use->userObject->selectedData->key = Make<EventString>("users");
        use->timeBetween = 2;
        use->waitBetween = waitBetween;
        auto next = Next<ProbeCountStep>(-1);
        auto event = Graph({use, next});
        // The selection looks its users up in the event's own selected data, so the list is stored
        // after the graph exists and before the event starts.
        use->userObject->selectedData->Change(event, List<Ref<Managed>>{heroes[0], heroes[1], heroes[2]},
                                              ListChangeType::Add);
        event->StartEvent(nullptr, nullptr);
        // Without waitBetween the following step runs inside StartEvent. With it, the step runs
        // once the third user has been served.
        EXPECT_EQ(next->runs, doneAtOnce ? 1 : 0) << waitBetween;
        EXPECT_TRUE(heroes[1]->Actions()->GetNextAction().IsNull()) << "the second user waits its turn";
        // With two seconds between them, the users are due at about 0, 2 and 4 seconds. This tick
        // ends at 2.5 and reaches the second, the next ends at 4.5 and reaches the third.
        TickFor(event, 2.5f);
        EXPECT_FALSE(heroes[1]->Actions()->GetNextAction().IsNull()) << waitBetween;
        EXPECT_TRUE(heroes[2]->Actions()->GetNextAction().IsNull()) << waitBetween;
        EXPECT_EQ(next->runs, doneAtOnce ? 1 : 0) << waitBetween;
        TickFor(event, 2.0f);
        EXPECT_FALSE(heroes[2]->Actions()->GetNextAction().IsNull()) << waitBetween;
        EXPECT_EQ(next->runs, 1) << "about four seconds for three users; " << waitBetween;
    }
}

}  // namespace
}  // namespace QarnFramework
