/*
 * Runs menu steps inside small events and checks when each event goes on, using a probe step that
 * counts how often it is reached. The fixture starts a game with one registered screen, so a step
 * that calls a screen by default has one to open. Opening and closing happen in separate events,
 * which is why the tests let frames pass before they look at the probe. The last test only loads
 * older data into a step and runs nothing.
 */
#include "framework/events/steps/menus/menu_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/game/state/game_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class MenuStepsTest : public StepTest {
protected:
    void SetUp() override {
        StartGame();
        hero = Hero();
        Qarn::Game()->SetRunning(true);
        auto screens = Qarn::MenuScreens();
        screens->data = {Make<MenuScreen>("Party")};
        screens->data[0]->blockControlMaps = false;
        screens->SetRealIDs();
    }

    // Asks through an event of its own: success leads to the probe at index 1, failure to -1,
    // which ends the event. One probe run therefore means that a menu is open.
    static bool AnyMenuOpen() {
        auto open = Make<IsMenuOpenStep>();
        open->any = true;
        open->nextFail = -1;
        auto counted = Next<ProbeCountStep>(-1);
        open->next = 1;
        Run({open, counted});
        return counted->runs == 1;
    }

    Ref<Combatant> hero;
};

TEST_F(MenuStepsTest, AnEventWaitsForItsScreenUntilAStepClosesIt) {
    auto call = Make<CallMenuScreenStep>();
    call->setUser = true;
    call->userObject = Actor(0);
    call->next = 1;
    auto after = Next<ProbeCountStep>(-1);
    Run({call, after});
    Step(3);
    ASSERT_TRUE(AnyMenuOpen());
    EXPECT_EQ(Qarn::MenuScreens()->Get(0)->Combatant(), hero);
    EXPECT_EQ(after->runs, 0);
    // The first event is still held at its step 0, so a second event has to do the closing.
    auto close = Make<CloseMenuScreenStep>();
    Run({close});
    Step(3);
    EXPECT_EQ(after->runs, 1) << "a cleared screen lets its event go on";
    EXPECT_FALSE(AnyMenuOpen());
    EXPECT_EQ(Make<IsMenuOpenStep>()->GetNextName(1), "Closed");
}

TEST_F(MenuStepsTest, ASelectionFirstLetsAnEventThatDoesNotWaitGoOnOnce) {
    auto call = Make<CallMenuScreenStep>();
    call->setUser = true;
    call->selectCombatant = true;
    call->wait = false;
    call->userObject = Actor(0);
    call->next = 1;
    auto after = Next<ProbeCountStep>(-1);
    Run({call, after});
    EXPECT_EQ(after->runs, 1);
    // Further frames would show a second go-on if the screen or the selection caused one.
    Step(5);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MenuStepsTest, OlderExchangeDataNamesItsSourcesByUser) {
    auto data = Make<DataObject>();
    data->Set("isInventoryExchange", true);
    data->Set("inventoryIsUser", false);
    auto call = Make<CallMenuScreenStep>();
    call->SetData(data);
    EXPECT_EQ(call->inventorySource, CallMenuExchangeSource::Object);
    EXPECT_EQ(call->inventorySource2, CallMenuExchangeSource::User) << "a missing second flag reads as the user";
}

}  // namespace
}  // namespace QarnFramework
