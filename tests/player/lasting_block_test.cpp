/*
 * Checks the text that LastingBlock gives: empty while nothing is held or while the player still
 * has something to act on, and otherwise a sentence that lists what is held. The tests raise a
 * block through the framework's handlers, read the text, change what is open or active, and read
 * it again. Each block that a test raises is taken back by the opposite call before the test ends.
 */
#include "player/lasting_block.h"

#include "framework/battle/grid/grid_commands_test.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "support/framework_test.h"

namespace Player {
namespace {

using namespace QarnFramework;

class LastingBlockTest : public FrameworkTest {
protected:
    // The member controller is made before this body runs, so the choice exists before the
    // framework starts.
    LastingBlockTest() { Start(); }

    Ref<GUIBox> Open() {
        auto box = Make<GUIBox>(Make<GUIBoxSetting>("waiting"));
        auto content = Make<ProbeContent>();
        content->SetControlInterface(controller);
        box->SetContent(content);
        box->InitIn();
        // One frame passes before the box is handed back, so a caller reads the text only after
        // the opening has had a step.
        Step();
        return box;
    }

    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(LastingBlockTest, ABlockLastsOnlyWhileNoBoxThatThePlayerCanUseIsShown) {
    EXPECT_EQ(LastingBlock(), "");
    Qarn::Control()->SetBlockPlayer(1, /*notify=*/true);
    EXPECT_EQ(LastingBlock(), "the player's control is held, and no box that the player can use is shown");
    auto box = Open();
    EXPECT_EQ(LastingBlock(), "") << "the box waits for the player";
    box->controlable = false;
    EXPECT_NE(LastingBlock(), "") << "a box that takes no input releases nothing";
    box->controlable = true;
    box->SetHidden(true);
    EXPECT_NE(LastingBlock(), "") << "nor does a hidden one";
    box->SetHidden(false);
    // The box goes out before the block is lifted, so the last check finds no usable box and rests
    // on the block count alone.
    box->SetOutDone();
    Step();
    Qarn::Control()->SetBlockPlayer(-1, /*notify=*/true);
    EXPECT_EQ(LastingBlock(), "");
}

TEST_F(LastingBlockTest, NamesEachBlockThatIsHeld) {
    Qarn::Control()->SetEventBlock(1);
    Qarn::GUI()->SetFocusBlocked(true);
    Qarn::Game()->PauseGame(/*pause=*/true, /*setPauseTime=*/false, /*setFreezePause=*/false);
    // The control is named first although the pause, the last call, is what holds it: the names do
    // not follow the order of the calls.
    EXPECT_EQ(LastingBlock(),
              "the player's control, an event, the focus of the boxes, the pause are held, and no box that the player "
              "can use is shown")
        << "the pause holds the control too";
    // There is no SetBlockPlayer call here; the empty text at the end shows that lifting the pause
    // gave the control back too.
    Qarn::Game()->PauseGame(/*pause=*/false, /*setPauseTime=*/false, /*setFreezePause=*/false);
    Qarn::GUI()->SetFocusBlocked(false);
    Qarn::Control()->SetEventBlock(-1);
    EXPECT_EQ(LastingBlock(), "");
}

using LastingBlockOnTheGridTest = GridCommandTest;

TEST_F(LastingBlockOnTheGridTest, AGridCommandThatWaitsForThePlayersCellHoldsNothing) {
    Qarn::Control()->SetBlockPlayer(1, /*notify=*/true);
    // The empty text below means something only if the block was reported beforehand.
    ASSERT_NE(LastingBlock(), "");
    GridSettings()->moveCommand->Start(heroes[0], {}, /*canCancel=*/true, QARN_BIND(probe, Ended));
    EXPECT_EQ(LastingBlock(), "") << "the keys and the pointer choose the cell, with no box shown";
    GridSettings()->moveCommand->Close(false);
    EXPECT_NE(LastingBlock(), "") << "once the move is closed the block lasts";

    GridSettings()->examine->alwaysActive = true;
    StartFight(BattleSystemType::RealTime);
    Step(2);
    // Without this guard the next check would also pass if examining had never become active,
    // since the player's control is still held.
    ASSERT_TRUE(GridSettings()->examine->IsAlwaysActiveOn());
    EXPECT_NE(LastingBlock(), "") << "examining that is always active waits for nobody";
    Qarn::Control()->SetBlockPlayer(-1, /*notify=*/true);
}

// A plain TEST without the fixture, so Start has not run and LastingBlock has to answer without a
// framework.
TEST(LastingBlockWithoutAGameTest, SaysNothingBeforeAProjectRuns) {
    EXPECT_EQ(LastingBlock(), "");
}

}  // namespace
}  // namespace Player
