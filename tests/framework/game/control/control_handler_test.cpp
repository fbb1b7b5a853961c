/*
 * Drives the control handler of a started game through its block counters, battle count, camera
 * event stack and key input, and checks what each leaves enabled. The fixture registers one
 * movement component as the player's control and one as the camera's, so a raised block shows up
 * as a disabled component. Blocks are counted, so a test must undo what it raises: the teardown
 * checks that none is left and that both components are enabled again. Tests of keys feed scripted
 * presses through PlayInput and set the game running first, since the pause key does nothing
 * otherwise.
 */
#include "framework/game/control/control_handler.h"

#include "engine/scene/engine_object.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/cameras/camera_event.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/no_blocks.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"

namespace QarnFramework::ControlHandlerTests {

/// Notes when it becomes the active camera event and when it stops being it.
class NotingCameraEvent : public CameraEvent {
    QARN_DECLARE(NotingCameraEvent);

public:
    // Not owned. It must be set before the event is added to the handler, since both overrides
    // dereference it without a check, and the string must outlive the last call.
    std::string* notes = nullptr;
    std::string name;

    void StartEvent() override { *notes += "+" + name; }
    void EndEvent() override { *notes += "-" + name; }
};

QARN_CLASS(NotingCameraEvent, CameraEvent) {}

namespace {

class ControlHandlerTest : public FrameworkTest {
protected:
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        // A key's position in this list is its number: 0 is the empty key and 1 the one on P,
        // which is what a pauseKey or memberPlusKey of 1 refers to.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Pause", KeyCode::P, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        auto controls = Make<GameControlsSettings>();
        controls->pauseKey = 1;
        // The scene change case below relies on this being off: it expects the player's control to
        // be disabled while the camera's stays enabled.
        controls->cameraControl->sceneChangeBlockControl = false;
        SetData(SettingsKind::GameControlsSettings, controls);
        Start();
        control = Qarn::Control();
        playerControl = NewObject("Player")->AddComponent<SimpleMove>();
        cameraControl = NewObject("Camera")->AddComponent<SimpleMove>();
        control->AddPlayerControl(playerControl);
        control->AddCameraControl(cameraControl);
        // Records the signed change of each report, not the resulting count, so a test can tell a
        // report of 0 from no report at all.
        control->BlockPlayerChanged() += Bind(control, [this](int change) { playerChanges.Add(change); });
        TestLog::TakeWarnings();
    }

    void TearDown() override {
        // A block raised but not lowered by a test fails here, even when the test's own
        // expectations passed.
        ExpectNoControlBlocks();
        EXPECT_TRUE(playerControl->IsEnabled() && cameraControl->IsEnabled());
        TestLog::TakeWarnings();
    }

    /// Whether the player's and the camera's controls are enabled.
    std::pair<bool, bool> Enabled() const { return {playerControl->IsEnabled(), cameraControl->IsEnabled()}; }

    Ref<ControlHandler> control;
    Ref<SimpleMove> playerControl;
    Ref<SimpleMove> cameraControl;
    // Filled by the subscription made in SetUp, and only by changes that are reported.
    List<int> playerChanges;
};

TEST_F(ControlHandlerTest, ABlockNeverFallsBelowZeroAndReportsWhatReallyChanged) {
    control->SetBlockPlayer(-1, /*notify=*/true);
    control->SetBlockPlayer(2, /*notify=*/true);
    control->SetBlockPlayer(-3, /*notify=*/true);
    control->SetBlockPlayer(1, /*notify=*/false);
    // From 0, -1 changes nothing and reports 0, and 2 reports 2. Then -3 can only take the count
    // from 2 to 0, so it reports -2. The last change was made without notifying, so it is missing
    // from the list although it does block.
    EXPECT_EQ(playerChanges, List<int>({0, 2, -2}));
    EXPECT_TRUE(control->Blocked());
    control->SetBlockPlayer(-1, /*notify=*/true);
}

TEST_F(ControlHandlerTest, EachBlockStopsItsOwnShareOfControl) {
    struct Case {
        const char* what;
        // Called with 1 to raise the block and with -1 to lower it again, so a setter listed here
        // must count rather than take a flag.
        void (ControlHandler::*raise)(int);
        // The player's control first, then the camera's, in the order that Enabled() returns them.
        std::pair<bool, bool> enabled;
        bool canInteract;
        bool menuBlocked;
    };
    for (const auto& [what, raise, enabled, canInteract, menuBlocked] : {
             // The rows differ in more than the disabled components: an event leaves both enabled
             // yet stops interaction, a scene change does the reverse for the player, and a menu
             // or shop does not count as blocking the menu.
             Case{"menu", &ControlHandler::SetMenuBlock, {false, false}, false, false},
             Case{"shop", &ControlHandler::SetShopBlock, {false, false}, false, false},
             Case{"scene change", &ControlHandler::SetChangingScene, {false, true}, true, true},
             Case{"event", &ControlHandler::SetEventBlock, {true, true}, false, true},
         }) {
        (control.Get()->*raise)(1);
        EXPECT_EQ(Enabled(), enabled) << what;
        EXPECT_EQ(control->CanInteract(), canInteract) << what;
        EXPECT_EQ(control->MenuBlocked(), menuBlocked) << what;
        (control.Get()->*raise)(-1);
        // Both must be enabled again before the next row, or its result would mix two blocks.
        EXPECT_EQ(Enabled(), std::make_pair(true, true)) << what;
    }
}

TEST_F(ControlHandlerTest, RestoringControlLiftsTheBlocksButNotTheBattleOnes) {
    control->SetBlockControl(2, /*notify=*/true);
    control->SetMenuBlock(1);
    control->SetChangingScene(1);
    control->SetBlockMoveAI(1);
    // Drops the reports made while raising the blocks, so that only those of RestoreControl are
    // compared.
    playerChanges.Clear();
    control->RestoreControl();
    EXPECT_EQ(Enabled(), std::make_pair(true, true));
    // The block of 2 is lifted in one report of -2. The menu and scene change blocks add no report
    // of their own.
    EXPECT_EQ(playerChanges, List<int>({-2}));
    EXPECT_TRUE(control->MoveAIBlocked());
    // RestoreControl leaves this block in place, so the test has to lower it itself.
    control->SetBlockMoveAI(-1);
}

TEST_F(ControlHandlerTest, TheBattleCountEndsTheBattleWhenItFallsBelowOne) {
    control->SetInBattle(2);
    control->SetInBattle(-1);
    EXPECT_TRUE(control->InBattle());
    EXPECT_TRUE(control->CanInteract()) << "a battle blocks nothing by itself";
    // The count is 1 here, and 1 - 5 stops at 0. If it went on to -4, the next +1 would give -3
    // and no battle would begin.
    control->SetInBattle(-5);
    EXPECT_FALSE(control->InBattle());
    control->SetInBattle(1);
    EXPECT_TRUE(control->InBattle()) << "it starts again from 0";
    control->ClearInBattle();
    EXPECT_FALSE(control->InBattle());
}

TEST_F(ControlHandlerTest, APlayerControlThatWasDestroyedIsDropped) {
    auto gone = NewObject()->AddComponent<SimpleMove>();
    control->AddPlayerControl(gone);
    // Registered a second time, so the handler meets a duplicate as well as a destroyed control
    // when it next walks its list.
    control->AddPlayerControl(gone);
    Engine::Destroy(gone->Object());
    Step();
    // Raising and lowering a block makes the handler go through its player controls, the destroyed
    // one included.
    control->SetBlockPlayer(1, /*notify=*/false);
    control->SetBlockPlayer(-1, /*notify=*/false);
    EXPECT_TRUE(playerControl->IsEnabled());
}

TEST_F(ControlHandlerTest, ADestroyedPlayerIsLetGoWithItsControlsWhenThePlayerChanges) {
    // Counted while the fixture's own two components are alive, so the comparison at the end sees
    // only what this test added.
    const int movesBefore = LiveCount<SimpleMove>();
    auto player = NewObject("Gone");
    control->SetControlledPlayer(player);
    control->AddPlayerControl(player->AddComponent<SimpleMove>());
    Engine::Destroy(player);
    // The test gives up its own reference, which leaves the handler as the one that could still
    // keep the component alive.
    player = {};
    Step();
    control->SetControlledPlayer({});
    EXPECT_TRUE(control->ControlledPlayer().IsNull());
    EXPECT_EQ(LiveCount<SimpleMove>(), movesBefore) << "the handler still holds the destroyed player's control";
}

TEST_F(ControlHandlerTest, CameraEventsStackWithTheLastOneActive) {
    std::string notes;
    auto event = [&notes](const std::string& name) {
        auto added = NewObject(name)->AddComponent<NotingCameraEvent>();
        added->notes = &notes;
        added->name = name;
        return added;
    };
    auto a = event("a"), b = event("b"), c = event("c");
    control->AddCameraEvent(a);
    control->AddCameraEvent(b);
    control->RemoveCameraEvent(b);
    // Adding a gives +a, adding b ends a first and gives -a+b, and removing b gives -b and starts
    // a again with +a.
    EXPECT_EQ(notes, "+a-a+b-b+a");
    control->AddCameraEvent(c);
    Engine::DestroyNow(c->Object());
    // Forgets what adding and destroying c noted. The order is now a below a destroyed c, so
    // clearing must skip c and end a.
    notes.clear();
    control->ClearCameraEvents();
    EXPECT_EQ(notes, "-a") << "the topmost one that still exists ends";
}

TEST_F(ControlHandlerTest, TheSameCameraTargetIsNoChange) {
    auto target = NewObject("Target");
    // The return value tells whether the target changed, so only the first of two equal calls
    // yields true.
    EXPECT_TRUE(control->SetCameraControlTarget(target, {}));
    EXPECT_FALSE(control->SetCameraControlTarget(target, {}));
    EXPECT_EQ(control->CameraControlTarget(), target);
}

TEST_F(ControlHandlerTest, OnlyTheBlockingMouseControlMayReact) {
    auto first = Make<MouseTouchControl>(true), second = Make<MouseTouchControl>(true);
    EXPECT_TRUE(control->IsMouseTouchAllowed(first) && control->IsMouseTouchAllowed(second));
    // Until a blocking control is set, both may react. Afterwards the choice goes by which object
    // it is, as the two are made alike.
    control->SetBlockingMouseTouch(first);
    EXPECT_TRUE(control->IsMouseTouchAllowed(first));
    EXPECT_FALSE(control->IsMouseTouchAllowed(second));
    control->SetBlockingMouseTouch({});
}

TEST_F(ControlHandlerTest, TheMemberKeysHandThePlayerOnInTheField) {
    Qarn::GameControls()->switchPlayer = true;
    // The same key number as pauseKey, so one press of P asks for both a pause and a change of
    // member.
    Qarn::GameControls()->memberPlusKey = 1;
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto first = Qarn::Combatants()->Create(0, group, false, false);
    auto second = Qarn::Combatants()->Create(0, group, false, false);
    // Each combatant gets its own world object, since the controlled player is compared with the
    // second one's at the end.
    first->Object()->SetWorldObjectSimple(NewObject("First"));
    second->Object()->SetWorldObjectSimple(NewObject("Second"));
    ASSERT_EQ(group->Leader(), first);
    Qarn::Game()->SetRunning(true);
    PlayInput("0 press P");
    EXPECT_EQ(group->Leader(), first) << "the pause key is the member key here, and pausing comes first";
    // Ends the pause begun by the first press, so that the last press meets a game that is not
    // paused.
    PlayInput("0 press P");
    // Key 0 is the empty one, so P no longer pauses and is left to the member change alone.
    Qarn::GameControls()->pauseKey = 0;
    PlayInput("0 press P");
    EXPECT_EQ(group->Leader(), second);
    EXPECT_EQ(control->ControlledPlayer(), second->Object()->WorldObject());
    Qarn::Game()->SetRunning(false);
}

TEST_F(ControlHandlerTest, ThePauseKeyPausesAndUnpausesTheRunningGame) {
    Qarn::Game()->SetRunning(true);
    PlayInput("0 press P");
    EXPECT_TRUE(Qarn::Game()->Paused());
    EXPECT_TRUE(control->Blocked()) << "a pause blocks control";
    PlayInput("0 press P");
    EXPECT_FALSE(Qarn::Game()->Paused());
    // The game is stopped while it is not paused, so the last press would show a pause if the key
    // still worked.
    Qarn::Game()->SetRunning(false);
    PlayInput("0 press P");
    EXPECT_FALSE(Qarn::Game()->Paused()) << "not while no game runs";
}

}  // namespace
}  // namespace QarnFramework::ControlHandlerTests
