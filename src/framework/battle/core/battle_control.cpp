// Who is choosing, whose battle menu has the input, the cursor over combatants, and the control blocks of menus,
// actions and turns.

#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/pointer/drag_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

namespace {

// Gives an empty reference for a null combatant and for one without an object in the scene, so
// callers need a single test before they aim the camera.
Ref<Transform> ControlTransformOf(Ref<Combatant> combatant) {
    auto object = combatant ? combatant->WorldObject() : Ref<WorldObject>();
    return object ? object->GetTransform() : Ref<Transform>();
}

// Moves the chosen blocks by a signed step. A caller that adds 1 has to come back with -1 under
// the same flags, or a block stays behind.
void ChangeBlocks(int add, bool player, bool camera) {
    auto control = Qarn::Control();
    if (player) {
        control->SetBlockPlayer(add, /*notify=*/true);
    }
    if (camera) {
        control->SetBlockCamera(add, /*notify=*/true);
    }
}

}  // namespace

// Choosing combatants.

void Battle::AddChoosingCombatant(Ref<Combatant> combatant) {
    // Outside a running battle nobody is recorded as choosing, and the camera is left alone.
    if (!IsBattleRunning()) {
        return;
    }
    if (!choosingCombatants.Contains(combatant)) {
        choosingCombatants.Add(combatant);
    }
    // Runs even if the combatant was already in the list, so hasChoosingPlayer is fresh after each
    // call made in a running battle.
    CheckIsPlayerChoosing();
    if (!cameraSettings->IsNone()) {
        if (auto transform = ControlTransformOf(combatant)) {
            cameraSettings->SetSelectingUser(transform, transform);
        }
    }
}

void Battle::RemoveChoosingCombatant(Ref<Combatant> combatant) {
    // The running test comes first and short-circuits: without a running battle the combatant is
    // not taken out of the list either.
    if (IsBattleRunning() && choosingCombatants.Remove(combatant)) {
        CheckIsPlayerChoosing();
    }
}

void Battle::ClearChoosingCombatants() {
    choosingCombatants.Clear();
}

// Works out hasChoosingPlayer anew from the list instead of adjusting it, so one player leaving
// does not clear the flag while another still chooses. It has to be called after a change to the
// list.
void Battle::CheckIsPlayerChoosing() {
    hasChoosingPlayer = false;
    if (!IsBattleRunning()) {
        return;
    }
    for (auto combatant : choosingCombatants) {
        if (combatant->IsPlayerControlled()) {
            hasChoosingPlayer = true;
            return;
        }
    }
}

// Menu users.

void Battle::AddMenuUser(Ref<Combatant> combatant) {
    // A second call for the same user changes nothing, so each combatant holds one place in the
    // list and one RemoveMenuUser takes it out.
    if (menuUser.Contains(combatant)) {
        return;
    }
    menuUser.Add(combatant);
    // Only the first user takes the camera. Later ones queue behind the current user, and are
    // reached through ChangeMenuUserIndex or when users before them leave.
    if (menuUser.Count() == 1) {
        CheckMenuIndex();
        LookAtMenuUser();
    }
}

// Takes a user out and hands its turn control to the one the index then points at. The index
// itself does not move with the removal: with users A, B, C and index 1, removing B leaves index 1
// on C; with index 2, removing C makes it wrap to 0, which is A.
void Battle::RemoveMenuUser(Ref<Combatant> combatant) {
    if (!menuUser.Remove(combatant)) {
        return;
    }
    if (menuUser.IsEmpty()) {
        if (!cameraSettings->IsNone()) {
            // With no user left, the camera is told so by two empty transforms instead of keeping
            // the last one.
            cameraSettings->SetMenuUser({}, {});
        }
        return;
    }
    // The list is not empty here, so after this check GetMenuUser gives a combatant and the next
    // lines can use it without a null test.
    CheckMenuIndex();
    auto current = GetMenuUser();
    current->Battle()->BattleMenu()->Reset(/*call=*/true);
    if (currentSystem) {
        // The notes about allowed control are copied before they are cleared on the leaving
        // combatant; clearing first would hand on None, and AllowPlayerTurnControl could then no
        // longer match the lifted block when it puts it back.
        current->Battle()->SetTurnControlAllowed(combatant->Battle()->TurnControlAllowed());
        current->Battle()->SetTurnCameraControlAllowed(combatant->Battle()->TurnCameraControlAllowed());
        combatant->Battle()->SetTurnControlAllowed(AllowTurnControl::None);
        combatant->Battle()->SetTurnCameraControlAllowed(AllowTurnControl::None);
        // Set before TransferPlayerControl, which with reset off gives up unless the combatant is
        // the one the system is selecting for.
        currentSystem->SetSelectingCombatant(current);
        TransferPlayerControl(current, /*reset=*/false);
    }
    LookAtMenuUser();
}

void Battle::ClearMenuUsers() {
    // Walks a copy, so the loop stays valid if ending a menu takes its user out of menuUser.
    for (auto combatant : List<Ref<Combatant>>(menuUser)) {
        combatant->Battle()->EndBattleMenu(/*cancel=*/true);
    }
    menuUser = {};
    if (!cameraSettings->IsNone()) {
        cameraSettings->SetMenuUser({}, {});
    }
}

// Gives an empty reference when the index lies outside the list, which includes the empty list.
// Callers use that as the test for whether anybody has a battle menu.
Ref<Combatant> Battle::GetMenuUser() {
    return menuIndex >= 0 && menuIndex < menuUser.Count() ? menuUser[menuIndex] : Ref<Combatant>();
}

// Wraps to the other end instead of counting on by the overshoot. With three users, index 3
// becomes 0 and -1 becomes 2, but -5 becomes 2 as well. For an empty list the result is 0 or -1,
// both of which GetMenuUser answers with an empty reference.
void Battle::CheckMenuIndex() {
    if (menuIndex < 0) {
        menuIndex = menuUser.Count() - 1;
    } else if (menuIndex >= menuUser.Count()) {
        menuIndex = 0;
    }
}

void Battle::LookAtMenuUser() {
    if (cameraSettings->IsNone()) {
        return;
    }
    // A user without an object in the scene leaves the camera on whatever it showed before.
    if (auto transform = ControlTransformOf(GetMenuUser())) {
        cameraSettings->SetMenuUser(transform, transform);
    }
}

void Battle::ChangeMenuUserIndex(int change) {
    // With one user or none there is nobody to change to, so neither the sound nor a menu reset
    // happens.
    if (menuUser.Count() < 2) {
        return;
    }
    auto previous = GetMenuUser();
    auto previousMenu = previous->Battle()->BattleMenu();
    if (auto box = previousMenu->Box()) {
        box->Audio()->PlayUserChange();
    }
    // The old menu is reset without a call and the new one below with it, so just the menu that
    // takes over is called up.
    previousMenu->Reset(/*call=*/false);
    // Both values are read before they are cleared on the previous user, since they move on to the
    // next one. At most one of the two then counts as having its battle block lifted.
    const auto control = previous->Battle()->TurnControlAllowed();
    const auto cameraControl = previous->Battle()->TurnCameraControlAllowed();
    previous->Battle()->SetTurnControlAllowed(AllowTurnControl::None);
    previous->Battle()->SetTurnCameraControlAllowed(AllowTurnControl::None);

    menuIndex += change;
    CheckMenuIndex();
    auto current = GetMenuUser();
    current->Battle()->BattleMenu()->Reset(/*call=*/true);
    if (currentSystem) {
        current->Battle()->SetTurnControlAllowed(control);
        current->Battle()->SetTurnCameraControlAllowed(cameraControl);
        // The selection moves first, because TransferPlayerControl checks it when reset is off.
        currentSystem->SetSelectingCombatant(current);
        TransferPlayerControl(current, /*reset=*/false);
    }
    LookAtMenuUser();
}

void Battle::ChangeMenuAbilityLevel(int change) {
    if (auto user = GetMenuUser()) {
        user->Battle()->BattleMenu()->ChangeAbilityLevel(change);
    }
}

void Battle::BattleMenuCanceled(Ref<Combatant> combatant) {
    if (currentSystem) {
        currentSystem->BattleMenuCanceled(combatant);
    }
}

bool Battle::IsMenuBackAllowed() {
    // In the field, without a battle system, going back is allowed.
    return !currentSystem || currentSystem->IsMenuBackAllowed();
}

// Picks the switch for the info texts by where the fight takes place: the field setting without a
// running system, otherwise the one for the battle's type.
bool Battle::DisplayInfoTexts() {
    auto texts = Qarn::BattleTexts();
    if (!currentSystem) {
        return texts->infoInField;
    }
    switch (type) {
        case BattleSystemType::TurnBased:
            return texts->infoInTurnBased;
        case BattleSystemType::ActiveTime:
            return texts->infoInActiveTime;
        case BattleSystemType::RealTime:
            return texts->infoInRealTime;
        case BattleSystemType::Phase:
            return texts->infoPhase;
    }
    return false;
}

Ref<Combatant> Battle::SelectingCombatant() {
    return currentSystem ? currentSystem->SelectingCombatant() : Ref<Combatant>();
}

// The cursor.

bool Battle::CombatantClicked(Ref<Combatant> combatant) {
    // A menu user gets the click first and its answer is final: if the menu refuses the click, the
    // battle system is not asked.
    if (auto user = GetMenuUser()) {
        return user->Battle()->BattleMenu()->CombatantClicked(combatant);
    }
    return currentSystem && currentSystem->CombatantClicked(combatant);
}

bool Battle::CombatantCursorOver(Ref<Combatant> combatant) {
    // Compared before the field is overwritten; afterwards the two would be equal each time. An
    // empty combatant is a valid value and means that the cursor is over nobody.
    const bool changed = combatant != cursorOverCombatant;
    cursorOverCombatant = combatant;
    // Target information follows the cursor whether or not a menu takes the event below, and does
    // not affect the returned value.
    if (IsTargetSelectionActive()) {
        targetSettings->CursorOverTargetInformation(combatant, changed);
    }
    if (auto user = GetMenuUser()) {
        return user->Battle()->BattleMenu()->CombatantCursorOver(combatant, changed);
    }
    if (currentSystem) {
        // Without a menu user, the combatant the system is selecting for can still use the cursor,
        // as long as it is choosing and has a menu.
        auto selecting = currentSystem->SelectingCombatant();
        if (selecting && selecting->Actions()->IsChoosing()) {
            if (auto menu = selecting->Battle()->BattleMenu()) {
                return menu->CombatantCursorOver(combatant, changed);
            }
        }
    }
    return false;
}

void Battle::ResetCursorOverCombatant() {
    // With the field emptied, the next CombatantCursorOver for a combatant counts as a change,
    // even if it is the same one as before.
    cursorOverCombatant = {};
    if (auto gui = Qarn::GUI()) {
        gui->Drag()->CheckBattleCursorOver();
    }
}

void Battle::SetIsTargetSelectionActive(bool active) {
    // Counts nested selections instead of keeping a flag: on, on, off leaves 1, so selection is
    // still active until the second off. A surplus off stops at 0, so the next on still counts.
    targetSelectionActive = active ? targetSelectionActive + 1 : std::max(targetSelectionActive - 1, 0);
}

// Control.

void Battle::TransferPlayerControl(Ref<Combatant> combatant, bool reset) {
    // With reset off, gives the player control of the combatant's object; with reset on, takes it
    // back. Both need a running system with transferPlayerControl and a player combatant that is
    // not AI controlled.
    if (!currentSystem || !combatant || !currentSystem->transferPlayerControl) {
        return;
    }
    // Guards the taking of control only: a reset must also work after the selection has moved to
    // somebody else.
    if (!reset && currentSystem->SelectingCombatant() != combatant) {
        return;
    }
    auto object = combatant->WorldObject();
    if (!object || !combatant->IsPlayerControlled() || combatant->IsAIControlled()) {
        return;
    }
    auto control = Qarn::Control();
    if (!reset) {
        // Control is given back just when this combatant's object still holds it, so a late reset
        // does not take it from the combatant that got it next.
        control->SetControlledPlayer(object);
    } else if (control->ControlledPlayer() == object) {
        control->ResetControlledPlayer();
    }
}

void Battle::DoBattleMenuBlock(int add) {
    // A running system's own menu flags decide, and the field mode's flags otherwise. The source
    // is looked up on each call, so the lifting call has to come while the same system is set as
    // at the blocking call.
    if (currentSystem) {
        ChangeBlocks(add, currentSystem->playerBattleMenu, currentSystem->cameraBattleMenu);
    } else {
        auto field = systemSettings->fieldMode;
        ChangeBlocks(add, field->playerBattleMenu, field->cameraBattleMenu);
    }
}

void Battle::DoAllActionsBlock(int add) {
    // Since playerControl and cameraControl each hold a single mode, a control is blocked by the
    // whole battle, by all actions or by player actions, and not by two of them at once. In the
    // field this does nothing.
    if (currentSystem) {
        ChangeBlocks(add, currentSystem->playerControl == BattleControlBlock::AllActions,
                     currentSystem->cameraControl == BattleControlBlock::AllActions);
    }
}

void Battle::DoPlayerActionsBlock(int add) {
    // Unlike DoAllActionsBlock, this one also works in the field, where two plain flags take the
    // place of the modes.
    if (currentSystem) {
        ChangeBlocks(add, currentSystem->playerControl == BattleControlBlock::PlayerActions,
                     currentSystem->cameraControl == BattleControlBlock::PlayerActions);
    } else {
        auto field = systemSettings->fieldMode;
        ChangeBlocks(add, field->blockPlayerControl, field->blockCameraControl);
    }
}

// Lifts the block of the whole battle for a combatant in its turn, and restores it. With
// playerControl on Battle and playerControlAllowTurn on WhileChoosing, a call with -1 and
// WhileChoosing lowers the block and notes WhileChoosing on the combatant. The matching call with
// 1 raises it and notes None, so a repeated 1 finds no match and the block is not raised twice.
void Battle::AllowPlayerTurnControl(int add, Ref<Combatant> combatant, AllowTurnControl state) {
    if (!combatant || !currentSystem) {
        return;
    }
    // A system that lets the battle block neither control for this moment of the turn has nothing to look up.
    const bool blocksPlayer =
        currentSystem->playerControl == BattleControlBlock::Battle && state == currentSystem->playerControlAllowTurn;
    const bool blocksCamera =
        currentSystem->cameraControl == BattleControlBlock::Battle && state == currentSystem->cameraControlAllowTurn;
    if ((!blocksPlayer && !blocksCamera) || !combatant->WorldObject()) {
        return;
    }
    auto control = Qarn::Control();
    auto part = combatant->Battle();
    // Matters for lifting only. Restoring goes by the note on the combatant, so it still works
    // when the player has meanwhile gone on to control another object.
    const bool controlled = control->ControlledPlayer() == combatant->WorldObject();
    // A negative add lifts a battle block for the combatant in its turn and notes why; a positive one puts it back
    // only where it was lifted for the same reason.
    auto applies = [&](AllowTurnControl allowed) { return (add < 0 && controlled) || (add > 0 && allowed == state); };
    if (blocksPlayer && applies(part->TurnControlAllowed())) {
        control->SetBlockPlayer(add, /*notify=*/true);
        part->SetTurnControlAllowed(add < 0 ? state : AllowTurnControl::None);
    }
    // The player's block may have been told to someone who changed the system: the camera's is read anew.
    if (currentSystem->cameraControl == BattleControlBlock::Battle && state == currentSystem->cameraControlAllowTurn &&
        applies(part->TurnCameraControlAllowed())) {
        control->SetBlockCamera(add, /*notify=*/true);
        part->SetTurnCameraControlAllowed(add < 0 ? state : AllowTurnControl::None);
    }
}

bool Battle::CanUseMoveAI(Ref<Combatant> combatant) {
    return !MoveAIHindrance(combatant);
}

// Kept apart from the tests on a single combatant, since this hindrance holds for the system as a
// whole.
const char* Battle::SystemMoveAIBlock() const {
    return currentSystem && !currentSystem->allowMoveAI
               ? "the running battle system lets no move AI act (allowMoveAI is off)"
               : nullptr;
}

// Gives the reason why a combatant's move AI may not act, or a null pointer if it may;
// CanUseMoveAI turns that into yes or no. The first reason found wins. The texts are literals, so
// the pointer stays valid and must not be freed.
const char* Battle::MoveAIHindrance(Ref<Combatant> combatant) {
    if (!combatant->Object()->MoveAI()) {
        return "the combatant's object has no move AI";
    }
    auto group = Qarn::Game()->ActiveGroup();
    if (currentSystem) {
        if (const char* block = SystemMoveAIBlock()) {
            return block;
        }
        const bool inBattle = combatant->Battle()->InBattle();
        // Being in the battle blocks the AI, except in the combatant's own turn when
        // allowInTurnMoveAI is on. Combatants outside the battle pass this test and are held to
        // the range alone.
        if (currentSystem->blockInBattleMoveAI && inBattle &&
            !(currentSystem->allowInTurnMoveAI && combatant->Battle()->TurnState() == CombatantTurnState::InTurn)) {
            return currentSystem->allowInTurnMoveAI
                       ? "the combatant is in the battle out of its turn, and blockInBattleMoveAI is on"
                       : "the combatant is in the battle, and blockInBattleMoveAI is on";
        }
        // Comes after the turn test, so even a combatant allowed to act in its turn is stopped on
        // a grid.
        if (inBattle && grid) {
            return "the combatant is in a grid battle, where it moves from cell to cell";
        }
        if (!currentSystem->useMoveAIRange) {
            return nullptr;
        }
        // In a battle the range is measured from the spawned battle leader, while the field case
        // below measures from the group's leader.
        auto leader = group ? group->GetSpawnedBattleLeader() : Ref<Combatant>();
        if (!leader) {
            return "the player's group has no battle leader in the scene, within whose moveAIRange of the battle "
                   "system it would act";
        }
        return currentSystem->moveAIRange->InRange(combatant, leader)
                   ? nullptr
                   : "the combatant is beyond the battle system's moveAIRange from the player's battle leader";
    }
    if (!settings->useMoveAIRange) {
        return nullptr;
    }
    auto leader = group ? group->Leader() : Ref<Combatant>();
    if (!leader) {
        return "the player's group has no leader, within whose moveAIRange of the battle settings it would act";
    }
    return settings->moveAIRange->InRange(combatant, leader)
               ? nullptr
               : "the combatant is beyond the battle settings' moveAIRange from the player's leader";
}

// Tells whether a combatant that the player does not control has gone too far to stay in the
// battle. It only answers; taking the combatant out is left to the caller.
bool Battle::LeftBattleArena(Ref<Combatant> combatant) {
    if (!currentSystem || !currentSystem->useLeaveArenaNonPlayer || !combatant->Battle()->InBattle() || !battleArena ||
        combatant->IsPlayerControlled()) {
        return false;
    }
    auto object = combatant->WorldObject();
    if (!object) {
        return false;
    }
    const auto position = object->GetTransform()->Position();
    // The distance counts either from the player's leader or from the arena. If the chosen
    // reference point is missing the answer is false, so nobody is dropped for want of something
    // to measure from.
    if (currentSystem->leaveArenaDistanceToPlayer) {
        auto group = Qarn::Game()->ActiveGroup();
        auto leader = group ? group->Leader() : Ref<Combatant>();
        return leader && currentSystem->leaveArenaRangeNonPlayer->OutOfRange(position, leader);
    }
    auto arenaObject = battleArena->Object();
    return arenaObject &&
           currentSystem->leaveArenaRangeNonPlayer->OutOfRange(position, arenaObject->GetTransform()->Position());
}

}  // namespace QarnFramework
