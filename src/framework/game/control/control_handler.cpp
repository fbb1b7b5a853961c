/*
 * Decides from a set of counters whether the player and the camera may be controlled, and reads
 * the framework's own keys each frame. Whoever needs control stopped raises a counter and lowers
 * it again later; the setters then enable or disable the registered components and tell the
 * handlers. Blocked and CameraBlocked sum the counters up, and the enabling methods ask them
 * again, so no caller can switch controls on against another's block. Tick passes the input down a
 * fixed order, from the pause key to the control maps, and a step that uses it can end the tick.
 */
#include "framework/game/control/control_handler.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/cameras/camera_event.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/touch_control.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(ControlHandler, Managed) {
    QARN_HOLDS(cursorSettings, playerIC, playerControls, controlledPlayer, cameraControls, cameraControlTarget,
               cameraEvents, touchControl, blockingMouseTouch, lastTargetUser, blockPlayerChangedHandler,
               blockCameraChangedHandler, sceneChangeHandler, playerChangedHandler, sceneChangeInfoHandler);
}

namespace {

Ref<PlayerControlSettings> PlayerSettings() {
    return Qarn::GameControls()->playerControl;
}

Ref<CameraControlSettings> CameraSettings() {
    return Qarn::GameControls()->cameraControl;
}

bool HasInput(int keyID) {
    return Qarn::InputKeys()->Get(keyID)->GetButton();
}

/// The new value of a counter, which never falls below 0.
int Changed(int& counter, int add) {
    // What comes back is the change that took effect, not the one asked for: a counter at 1 given
    // -3 stops at 0 and returns -1. The handlers are told this number, so their own sums stay in
    // step with the counter.
    int old = counter;
    counter = std::max(0, counter + add);
    return counter - old;
}

// Gives an empty reference while the game has no camera, which callers have to test for.
Ref<WorldObject> CameraObject() {
    auto camera = Qarn::Game()->Camera();
    return camera ? camera->Object() : Ref<WorldObject>();
}

/// Enables the controls of one kind, dropping those that were destroyed.
void EnableControls(List<Ref<Component>>& controls, bool enable, bool onlyEnabledController) {
    for (int i = 0; i < controls.Count(); i++) {
        auto control = controls[i];
        // Stepping back after the removal keeps the next control from being skipped, since it
        // moves into the freed place: with the second of three gone, the third is now at index 1
        // and is visited there.
        if (!control) {
            controls.RemoveAt(i--);
            continue;
        }
        // Before a control is switched off, its character controller gets a last move of zero. For
        // the player's controls a disabled controller is left out; for the camera's it is moved
        // all the same.
        if (!enable) {
            auto controller = control->Object()->GetComponent<CharacterController>();
            if (controller && (!onlyEnabledController || controller->IsEnabled())) {
                controller->Move(Vector3());
            }
        }
        control->SetEnabled(enable);
    }
}

}  // namespace

void ControlHandler::InitCursor() {
    cursorSettings = Qarn::CursorSettings();
    if (cursorSettings) {
        cursorSettings->ShowCursor(CursorType::Default);
    }
}

// Goes back to the state before a game. The camera events are dropped without being ended, and as
// the list is empty by the time SetControlledPlayer clears it, none is ended there either.
// RestoreControl resets the remaining block counters, which is why only three are set here.
void ControlHandler::Clear() {
    playerIC = {};
    playerControls.Clear();
    cameraEvents.Clear();
    inBattle = 0;
    blockMoveAI = 0;
    blockControlMaps = 0;
    SetControlledPlayer({});
    cameraControlTarget = {};
    RestoreControl();
    InitCursor();
}

void ControlHandler::SceneLoaded() {
    cameraEvents.Clear();
    if (cursorSettings) {
        cursorSettings->ShowCursor(CursorType::Default);
    }
}

// The kinds of control in force

QarnFramework::PlayerControlType ControlHandler::PlayerControlType() {
    // The project's setting counts until an override is in force.
    return overridePlayerControl ? playerControlType : PlayerSettings()->type;
}

void ControlHandler::SetPlayerControlType(QarnFramework::PlayerControlType value) {
    if (value == PlayerControlType()) {
        return;
    }
    if (controlledPlayer) {
        // The order matters: the old control is removed while PlayerControlType() still reports
        // the old type, and the new one is added once it reports the new type.
        PlayerSettings()->RemoveControlComponent(controlledPlayer);
        playerControlType = value;
        overridePlayerControl = true;
        PlayerSettings()->AddControlComponent(controlledPlayer);
    } else {
        playerControlType = value;
    }
}

void ControlHandler::ResetPlayerControlType() {
    if (!overridePlayerControl) {
        return;
    }
    if (controlledPlayer) {
        // As in the setter, the override falls between the two calls, so the removal sees the
        // overriding type and the adding sees the project's.
        PlayerSettings()->RemoveControlComponent(controlledPlayer);
        overridePlayerControl = false;
        PlayerSettings()->AddControlComponent(controlledPlayer);
    } else {
        overridePlayerControl = false;
    }
}

QarnFramework::CameraControlType ControlHandler::CameraControlType() {
    return overrideCameraControl ? cameraControlType : CameraSettings()->type;
}

void ControlHandler::SetCameraControlType(QarnFramework::CameraControlType value) {
    if (value == CameraControlType()) {
        return;
    }
    // The same exchange as for the player, done on the object of the game's camera.
    if (auto camera = CameraObject()) {
        CameraSettings()->RemoveControlComponent(camera);
        cameraControlType = value;
        overrideCameraControl = true;
        CameraSettings()->AddControlComponent(camera);
    } else {
        cameraControlType = value;
    }
}

void ControlHandler::ResetCameraControlType() {
    if (!overrideCameraControl) {
        return;
    }
    if (auto camera = CameraObject()) {
        CameraSettings()->RemoveControlComponent(camera);
        overrideCameraControl = false;
        CameraSettings()->AddControlComponent(camera);
    } else {
        overrideCameraControl = false;
    }
}

// Registered controls

void ControlHandler::AddPlayerControl(Ref<Component> control) {
    // A control that registers during a block starts disabled, for instance one spawned while a
    // menu is open. Registering it twice changes nothing.
    if (!playerControls.Contains(control)) {
        playerControls.Add(control);
        control->SetEnabled(!Blocked());
    }
}

void ControlHandler::RemovePlayerControl(Ref<Component> control) {
    playerControls.Remove(control);
}

// True is only a request: while Blocked() holds, the controls stay off. Closing a menu with
// `blockPlayer` still at 1 gives nothing back to the player.
void ControlHandler::EnablePlayerControls(bool enable) {
    EnableControls(playerControls, enable && !Blocked(), /*onlyEnabledController=*/true);
}

void ControlHandler::AddCameraControl(Ref<Component> control) {
    if (!cameraControls.Contains(control)) {
        cameraControls.Add(control);
        control->SetEnabled(!CameraBlocked());
    }
}

void ControlHandler::RemoveCameraControl(Ref<Component> control) {
    cameraControls.Remove(control);
}

void ControlHandler::EnableCameraControls(bool enable) {
    EnableControls(cameraControls, enable && !CameraBlocked(), /*onlyEnabledController=*/false);
}

void ControlHandler::SetControlledPlayer(Ref<WorldObject> value) {
    // A destroyed player counts as none. Its controls went with it, and neither is kept any longer, or they would
    // keep its combatant alive.
    if (!controlledPlayer) {
        controlledPlayer = {};
        playerControls.RemoveIf([](const Ref<Component>& control) { return !control; });
    }
    Ref<WorldObject> old = controlledPlayer;
    if (value == old || (!value && !old)) {
        return;
    }
    // From here on the player really changes. The camera events end and the old player loses its
    // components before the new one gets any, and the handler is called last, when
    // `controlledPlayer` already holds the new object.
    ClearCameraEvents();
    if (old) {
        Qarn::GameControls()->RemovePlayerComponents(old);
    }
    controlledPlayer = value;
    if (value) {
        Qarn::GameControls()->AddPlayerComponents(value);
    }
    playerChangedHandler(value, old);
}

// A group without a leader leaves no player controlled.
void ControlHandler::ResetControlledPlayer() {
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    SetControlledPlayer(leader ? leader->WorldObject() : Ref<WorldObject>());
}

// The camera's target and events

bool ControlHandler::SetCameraControlTarget(Ref<WorldObject> target, Ref<CameraControlTargetTransition> transition) {
    // False means that nothing changed, and the transition is then not used.
    if (target == cameraControlTarget) {
        return false;
    }
    cameraControlTarget = target;
    for (auto control : cameraControls) {
        // Other kinds of components may be registered as camera controls; they have no target to
        // set and are passed over.
        if (auto camera = As<BaseCameraControl>(control)) {
            camera->SetCameraControlTarget(target, transition);
        }
    }
    return true;
}

void ControlHandler::ResetCameraControlTarget(Ref<CameraControlTargetTransition> transition) {
    for (auto control : cameraControls) {
        if (auto camera = As<BaseCameraControl>(control)) {
            camera->ResetCurrentCameraTarget(transition);
        }
    }
}

bool ControlHandler::IsCameraTargetTransition() {
    for (auto control : cameraControls) {
        if (auto camera = As<BaseCameraControl>(control); camera && camera->IsCameraTargetTransition()) {
            return true;
        }
    }
    return false;
}

// The events form a stack of which the last one runs. Adding A and then B ends A and starts B;
// removing B then starts A again. The running event is ended before the next one starts, so the
// two do not overlap.
void ControlHandler::AddCameraEvent(Ref<CameraEvent> event) {
    if (!event) {
        return;
    }
    if (!cameraEvents.IsEmpty() && cameraEvents.Last()) {
        cameraEvents.Last()->EndEvent();
    }
    cameraEvents.Add(event);
    event->StartEvent();
}

void ControlHandler::RemoveCameraEvent(Ref<CameraEvent> event) {
    if (!event) {
        return;
    }
    event->EndEvent();
    cameraEvents.Remove(event);
    if (!cameraEvents.IsEmpty() && cameraEvents.Last()) {
        cameraEvents.Last()->StartEvent();
    }
}

// Ends just the topmost event that still exists, because those beneath it were ended when another
// was added over them. Empty entries at the top are skipped.
void ControlHandler::ClearCameraEvents() {
    for (int i = cameraEvents.Count() - 1; i >= 0; i--) {
        if (auto event = cameraEvents[i]) {
            event->EndEvent();
            break;
        }
    }
    cameraEvents.Clear();
}

// What the blocks amount to

bool ControlHandler::CanInteract() {
    // Differs from Blocked() in two counters: a blocking event stops interactions, while a scene
    // change by itself does not.
    return blockPlayer == 0 && eventBlock == 0 && menuBlock == 0 && shopBlock == 0;
}

// The event counter is left out here. With `eventBlock` at 1 and the others at 0, the player's
// controls stay enabled although CanInteract() is false and MenuBlocked() is true. A scene change
// counts if the player's settings say so.
bool ControlHandler::Blocked() {
    return blockPlayer > 0 || (changingScene > 0 && PlayerSettings()->sceneChangeBlockControl) || menuBlock > 0 ||
           shopBlock > 0;
}

// Names one reason even if several hold, the shop before the menu before the event; the last text
// is what remains when none of the tested ones applies. The texts are literals, so the pointer
// stays valid.
const char* ControlHandler::Holder(bool withEvents) {
    if (InShop()) {
        return "a shop is open";
    }
    if (InMenu()) {
        return "a menu screen is open";
    }
    if (withEvents && InEvent()) {
        return "a blocking event, or a battle's start or end, runs";
    }
    return "a block on the player is raised, as an event, a dialogue, a battle or a scene change raises one";
}

std::string ControlHandler::BlockedWords(bool withEvents) {
    return std::string("the controls are blocked (") + Holder(withEvents) + ")";
}

// The camera has its own counter and its own setting for scene changes, so it can stay free while
// the player is blocked, and the other way round. Menus and shops block both.
bool ControlHandler::CameraBlocked() {
    return blockCamera > 0 || (changingScene > 0 && CameraSettings()->sceneChangeBlockControl) || menuBlock > 0 ||
           shopBlock > 0;
}

// A scene change counts here whatever the settings say. An open menu or shop does not count.
bool ControlHandler::MenuBlocked() {
    return blockPlayer > 0 || changingScene > 0 || eventBlock > 0;
}

// Blocks

void ControlHandler::RestoreControl() {
    // Kept for the handlers, which are told the change: two raised blocks on the player are
    // reported as -2.
    int oldPlayer = blockPlayer;
    int oldCamera = blockCamera;
    // All six counters must be at 0 before the controls are enabled, since the enabling methods
    // check the blocks again and would otherwise leave the controls off.
    blockPlayer = 0;
    blockCamera = 0;
    changingScene = 0;
    eventBlock = 0;
    menuBlock = 0;
    shopBlock = 0;
    EnablePlayerControls(true);
    EnableCameraControls(true);
    if (Application::IsPlaying()) {
        blockPlayerChangedHandler(-oldPlayer);
        blockCameraChangedHandler(-oldCamera);
    }
}

void ControlHandler::SetBlockControl(int add, bool notify) {
    SetBlockPlayer(add, notify);
    SetBlockCamera(add, notify);
}

// Blocks from several callers add up: with two raised and one lifted the controls are still off,
// and they return when the second is lifted too. Each raise therefore needs its own lift. `notify`
// holds back only the handler; the components are switched in either case.
void ControlHandler::SetBlockPlayer(int add, bool notify) {
    int change = Changed(blockPlayer, add);
    EnablePlayerControls(!Blocked());
    if (notify) {
        blockPlayerChangedHandler(change);
    }
}

void ControlHandler::SetBlockCamera(int add, bool notify) {
    int change = Changed(blockCamera, add);
    EnableCameraControls(!CameraBlocked());
    if (notify) {
        blockCameraChangedHandler(change);
    }
}

// The counter moves in any case, but the player and the camera are touched, and their handlers
// told, only where their settings let a scene change block them. The scene change handler is
// called each time, with whether a change is still going on.
void ControlHandler::SetChangingScene(int add) {
    int change = Changed(changingScene, add);
    if (PlayerSettings()->sceneChangeBlockControl) {
        EnablePlayerControls(!Blocked());
        blockPlayerChangedHandler(change);
    }
    if (CameraSettings()->sceneChangeBlockControl) {
        EnableCameraControls(!CameraBlocked());
        blockCameraChangedHandler(change);
    }
    sceneChangeHandler(changingScene > 0);
}

// `counter` is the menu's or the shop's own field, changed in place. The two are kept apart so
// that closing one cannot lift the block of the other.
void ControlHandler::ChangeScreenBlock(int& counter, int add) {
    int change = Changed(counter, add);
    EnablePlayerControls(!Blocked());
    EnableCameraControls(!CameraBlocked());
    blockPlayerChangedHandler(change);
    blockCameraChangedHandler(change);
}

void ControlHandler::SetMenuBlock(int add) {
    ChangeScreenBlock(menuBlock, add);
}

void ControlHandler::SetShopBlock(int add) {
    ChangeScreenBlock(shopBlock, add);
}

// Switches no component and calls no handler; the counter takes effect where it is asked for, as
// in CanInteract() and MenuBlocked().
void ControlHandler::SetEventBlock(int add) {
    Changed(eventBlock, add);
}

void ControlHandler::SetBlockMoveAI(int add) {
    Changed(blockMoveAI, add);
}

void ControlHandler::SetBlockControlMaps(int add) {
    Changed(blockControlMaps, add);
}

namespace {

bool RealTimeInBattleArea() {
    return Qarn::Battle()->IsRealTime() && Qarn::GameSettings()->playerGroup->onlyInBattleArea;
}

}  // namespace

void ControlHandler::SetInBattle(int add) {
    // Tested before the counter goes up, so the group is spawned at the first entry and not again
    // when a second one raises the counter to 2.
    if (add > 0 && inBattle == 0 && RealTimeInBattleArea()) {
        Qarn::Access()->Group()->SpawnGroup(Qarn::Game()->ActiveGroup(), /*onlyBattle=*/true,
                                            /*onlyNonCreated=*/false);
    }
    inBattle += add;
    // The battle is cleared once the last entry is taken back. A sum below 0 ends here too, and
    // ClearInBattle sets it to 0.
    if (inBattle < 1) {
        Qarn::Battle()->ClearBattle();
        ClearInBattle();
    }
}

void ControlHandler::ClearInBattle() {
    inBattle = 0;
    // The counterpart of the spawning in SetInBattle, under the same condition; the leader stays
    // in the scene.
    if (RealTimeInBattleArea()) {
        Qarn::Access()->Group()->DestroyInstances(Qarn::Game()->ActiveGroup(), /*includeLeader=*/false);
    }
}

// Switching members and battle menus

void ControlHandler::SwapPlayer(Ref<Combatant> player, Ref<Combatant> next, int change) {
    auto battle = Qarn::Battle();
    // The block for a player in action moves along with the control: it is lifted for the member
    // who is left and raised for the one taken over. If both are acting, the two calls cancel out.
    if (player->Actions()->ActionState() == CombatantActionState::InAction) {
        battle->DoPlayerActionsBlock(-1);
    }
    if (next->Actions()->ActionState() == CombatantActionState::InAction) {
        battle->DoPlayerActionsBlock(1);
    }
    if (battle->IsRealTime()) {
        player->Battle()->EndBattleMenu(/*cancel=*/true);
    }
    Qarn::Game()->PlayerHandler()->SetPlayer(next, change > 0);
    // The cached interaction controller belongs to the member just left. Emptied, it is looked up
    // again on the new player at the next use.
    playerIC = {};
}

void ControlHandler::SwitchMember(int change, Ref<Combatant> player, bool onlyBattle, bool notDead) {
    auto next = Qarn::Game()->ActiveGroup()->GetOffsetControllable(player, change, onlyBattle, notDead);
    // If no other member can be controlled, nothing changes, and a battle menu that is open stays
    // open.
    if (next && next != player) {
        SwapPlayer(player, next, change);
    }
}

void ControlHandler::SwitchBattleMenu(int change, Ref<Combatant> player, bool onlyBattle, bool notDead,
                                      bool switchPlayerRealTime) {
    auto battle = Qarn::Battle();
    // There are two ways to switch. In a real time battle where the player may be switched,
    // control goes to another member, who is then asked to choose an action. Otherwise the player
    // stays the same and only the menu moves to another user.
    if (battle->IsRealTime() && switchPlayerRealTime) {
        auto next = Qarn::Game()->ActiveGroup()->GetOffsetControllable(player, change, onlyBattle, notDead);
        if (next && next != player) {
            SwapPlayer(player, next, change);
            next->Actions()->ChooseAccess(/*newTurn=*/true, /*autoCallMenu=*/true);
        }
    } else {
        battle->ChangeMenuUserIndex(change);
    }
    // Done in both cases, even if no other member was found to switch to.
    Qarn::InputKeys()->ResetInputAxes(true);
}

// Interactions

Ref<QarnFramework::InteractionController> ControlHandler::InteractionController() {
    // Searched for once and then kept; an empty or destroyed one is looked up again. The result is
    // empty if there is no player or it has no such controller.
    if (!playerIC) {
        if (auto player = Qarn::Game()->GetPlayer()) {
            playerIC = player->GetComponentInChildren<QarnFramework::InteractionController>();
        }
    }
    return playerIC;
}

bool ControlHandler::CheckInteractionController(Ref<WorldObject> player) {
    if (!player) {
        return false;
    }
    if (!playerIC) {
        playerIC = player->GetComponentInChildren<QarnFramework::InteractionController>();
    }
    // True only if an interaction was really carried out, which is what lets Tick end there.
    return playerIC && playerIC->IsEnabled() && playerIC->Interact();
}

bool ControlHandler::InteractionsAvailable(InteractionType type, const std::string& customType) {
    auto controller = InteractionController();
    return controller && controller->InteractionAvailable(type, customType);
}

// The pointer

void ControlHandler::UpdateMousePosition() {
    // Kept to compare with the new position: `mouseMoved` tells whether the pointer has moved
    // since the last call, in GUI coordinates.
    Vector2 old = mousePosition;
    Vector3 gui = VectorHelper::ScreenToGUI(Input::MousePosition());
    mousePosition = Vector2(gui.x, gui.y);
    touchControl->Tick();
    mouseMoved = mousePosition != old;
    if (auto gui = Qarn::GUI()) {
        gui->UpdateCursorOver();
    }
}

// The frame's tick

void ControlHandler::Tick() {
    auto game = Qarn::Game();
    if (!game->Running()) {
        return;
    }
    auto controls = Qarn::GameControls();
    // Read before the test for a paused game, since the same key also ends the pause. Further down
    // it could pause the game but not resume it.
    if (HasInput(controls->pauseKey)) {
        game->PauseGame(!game->Paused(), controls->pauseTime, controls->freezePause);
        Qarn::InputKeys()->ResetInputAxes(true);
        return;
    }
    if (game->Paused() || InEvent()) {
        if (PlayTrace::Controls()) {
            TraceRefusedMapInput(game->Paused() ? "the game is paused"
                                                : "a blocking event, or a battle's start or end, runs");
        }
        return;
    }
    auto player = game->ActiveGroup()->Leader();
    if (!player) {
        return;
    }
    auto gui = Qarn::GUI();
    bool inMenu = gui && gui->IsControlShown();
    // Comes ahead of the steps that can end the tick, so target selection still runs in a frame in
    // which a member is switched.
    TickTargetSelection(player, inMenu);
    // Each of these returns true when it used a key press to switch, and the rest is then left
    // out. If the battle menu took the key, the member switch is not tried, so one press does not
    // switch twice.
    if (TickBattleMenuKeys(player) || TickMemberSwitch(player)) {
        return;
    }
    // The player's interaction controller goes first, and the interactions under the cursor are
    // tried only if it started none. If neither does, the tick goes on to the control maps.
    if (!Blocked() && HasInput(controls->interaction->interactKey)) {
        if (CheckInteractionController(player->WorldObject()) ||
            (controls->interaction->keyStartClick && game->Interactions()->UseCursorInteractions())) {
            return;
        }
    }
    TickControlMaps(player);
}

void ControlHandler::TickTargetSelection(Ref<Combatant> player, bool inMenu) {
    auto targets = Qarn::TargetSettings();
    for (int i = 0; i < targets->groupTargetSelection.Count(); i++) {
        targets->groupTargetSelection[i]->Tick(player, inMenu, i, player->Group()->SelectedTargets());
    }
    if (targets->individualTargetSelection.IsEmpty()) {
        return;
    }
    auto battle = Qarn::Battle();
    // Individual selections belong to whoever's battle menu is open, and to the leader outside a
    // battle or when the menu has no user. The group selections above go by the leader in any
    // case.
    Ref<Combatant> user = player;
    if (battle->IsBattleRunning()) {
        if (auto menuUser = battle->GetMenuUser()) {
            user = menuUser;
        }
    }
    // The cursors are set anew only when the user changes, not in each frame.
    if (user != lastTargetUser) {
        lastTargetUser = user;
        user->SelectedTargets()->SetCursors();
    }
    for (int i = 0; i < targets->individualTargetSelection.Count(); i++) {
        targets->individualTargetSelection[i]->Tick(user, inMenu, i, user->SelectedTargets());
    }
}

bool ControlHandler::TickBattleMenuKeys(Ref<Combatant> player) {
    auto battle = Qarn::Battle();
    if (!battle->IsBattleRunning() || !battle->MenuActive()) {
        return false;
    }
    auto controls = Qarn::GameControls();
    // The ability level keys return false on purpose: true means that the menu's user was switched
    // and would end the whole tick.
    if (HasInput(controls->abilityPlusKey)) {
        battle->ChangeMenuAbilityLevel(1);
        return false;
    }
    if (HasInput(controls->abilityMinusKey)) {
        battle->ChangeMenuAbilityLevel(-1);
        return false;
    }
    // Switching needs a battle system for which it is turned on, and at least two menus, as with
    // one there is nobody to switch to.
    bool systemSwitches = (controls->switchMenuActiveTime && battle->IsActiveTime()) ||
                          (controls->switchMenuRealTime && battle->IsRealTime());
    if (!controls->switchMenuUser || battle->MenuCount() < 2 || !systemSwitches) {
        return false;
    }
    // Plus is tested first, so with both keys pressed in the same frame the switch goes forward.
    for (int change : {1, -1}) {
        if (HasInput(change > 0 ? controls->memberPlusKey : controls->memberMinusKey)) {
            SwitchBattleMenu(change, player, controls->switchOnlyBattle, controls->switchNotDead,
                             controls->switchPlayer);
            return true;
        }
    }
    return false;
}

bool ControlHandler::TickMemberSwitch(Ref<Combatant> player) {
    auto controls = Qarn::GameControls();
    if (!controls->switchPlayer) {
        return false;
    }
    auto battle = Qarn::Battle();
    // The two cases exclude each other by whether the player is in battle. In the field the blocks
    // on the controls count; in a fight they are not asked, and the settings of the battle system
    // decide.
    bool inField = !player->Battle()->InBattle() && controls->switchField && !Blocked();
    bool systemAllowed = (controls->switchTurnBased && battle->IsTurnBased()) ||
                         (controls->switchActiveTime && battle->IsActiveTime()) ||
                         (controls->switchRealTime && battle->IsRealTime()) ||
                         (controls->switchPhase && battle->IsPhase());
    bool inFight = player->Battle()->InBattle() && InBattle() && battle->IsBattleRunning() && systemAllowed;
    if (!inField && !inFight) {
        return false;
    }
    for (int change : {1, -1}) {
        if (HasInput(change > 0 ? controls->memberPlusKey : controls->memberMinusKey)) {
            SwitchMember(change, player, controls->switchOnlyBattle, controls->switchNotDead);
            return true;
        }
    }
    return false;
}

void ControlHandler::TraceRefusedMapInput(const char* why) {
    auto group = Qarn::Game()->ActiveGroup();
    // Only reports the input for the trace and carries nothing out. Without a group or a leader
    // there is nobody to report for.
    if (auto player = group ? group->Leader() : Ref<Combatant>()) {
        player->TraceControlMapInput(why);
    }
}

void ControlHandler::TickControlMaps(Ref<Combatant> player) {
    if (ControlMapsBlocked()) {
        if (PlayTrace::Controls()) {
            TraceRefusedMapInput(
                "the control maps are blocked (an event, a battle action's event, a notification, a menu screen, a "
                "shop or an item box blocks them)");
        }
        return;
    }
    auto battle = Qarn::Battle();
    // A battle system that uses the control maps itself keeps them to itself while its battle
    // runs, so they are not ticked here as well.
    if (battle->IsBattleRunning() && battle->System() && battle->System()->UseControlMap()) {
        return;
    }
    player->ControlMapTick();
}

}  // namespace QarnFramework
